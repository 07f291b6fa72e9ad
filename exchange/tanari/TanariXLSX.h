// The teacher payroll accounting workbook of one school: two sheets, "Base"
// and "Extended", one row per employee and month with payroll results (the
// employee-file order month after month), the three master-data texts kept in
// the education identifier, the month's gross pay, taxes, net pay and social
// contribution tax, the pay-item groups by code prefix and, on Extended, the
// month's working-time day counts and the daily absence fee; a total row of
// SUM formulas closes each sheet.
//
// The month files are read from work copies in the program folder made at the
// start (BERJ<mm>MUNKA.DTA and the read copies), each once and indexed.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/records/Berrekordok.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

// Where the export looks up the records of a month: the results of an
// employee, the work data and the working time of a result (the first record
// in file order with its keys) and the sums of its pay-item rows by group.
class TanariForras {
  public:
    virtual ~TanariForras() = default;
    // Month m's files: BERJ<mm>MUNKA.DTA, the copies of BERD<mm> and HMID<mm>.
    virtual void honap(int m) = 0;
    // The month's results of the employee in file order.
    virtual void eredmenyek(Integer ssz, const std::function<void(const BJtype&)>& f) = 0;
    // The first work data of the three keys in the copy of JOGVMUNK.DTA.
    virtual const JVMtype* munkaadat(Integer ssz, Integer jvssz, Integer JVMssz) = 0;
    // The first working-time record of the result's four keys.
    virtual const HMItype* munkaido(const BJtype& b) = 0;
    // The pay-item rows of the result's four keys summed in file order by
    // group (TanariCsoport).
    virtual std::array<double, 8> csoportok(const BJtype& b) = 0;
};
// The export's own source: each file read once and indexed.
std::unique_ptr<TanariForras> indexeltTanariForras();
// The files of month m the sources read.
std::string tanariBerjMunka(int m);
std::string tanariMasolat(const std::string& prefix, int m);  // "BERD", "HMID"
std::string tanariJogvmunk();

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
// Its two sheets in wb: the copies made, the rows read through `forras`.
// Raises the record layer's I/O errors.
void TanariMunkafuzet(Workbook& wb, const XLSexportErtekek& p, TanariForras& forras);

}  // namespace lbx
