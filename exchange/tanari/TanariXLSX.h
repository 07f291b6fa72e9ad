// The teacher payroll accounting workbook of one school: two sheets, "Base"
// and "Extended", one row per employee and month with payroll results (the
// employee-file order month after month), the three master-data texts kept in
// the education identifier, the month's gross pay, taxes, net pay and social
// contribution tax, the pay-item groups by code prefix and, on Extended, the
// month's working-time day counts and the daily absence fee; a total row of
// SUM formulas closes each sheet.
//
// The month files are read from work copies in the program folder made at the
// start (BERJ<mm>MUNKA.DTA and the read copies), each once.
#pragma once

#include <string>

#include "core/records/Mezok.h"

namespace lbx {

struct XLSexportErtekek;

// The education identifier split: "any text#iSams;category;subcategory".
struct TanariAzonosito {
    std::string iSams, kategoria, alkategoria;
};
TanariAzonosito TanariAzonositoBontas(const std::string& okt_azon);

// The group column of Extended (0-based sheet column) a pay-item code adds
// to, -1 for none.
int TanariCsoport(const std::string& kod);

// The export of the form's entry 14. True when the workbook was saved.
bool TanariXLSXbe(const XLSexportErtekek& p);

}  // namespace lbx
