// "KIVA tábla": per legal relationship except simplified employment, month
// by month, the gross income, the fringe benefits, the KIVA allowances by
// allowance code and the KIVA base; one sheet with a bold year row per
// relationship, a row per paid month and a row per quarter with a paid month.
#pragma once

#include <vector>

#include "exchange/frame/XLStoltes.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

// The work file KIVAtmunka.dta: 13 rows of 17 amounts (months, year,
// quarters 13-16) per relationship.
using KIVATtype = XLSmunkaRekord<13, 17>;
static_assert(sizeof(KIVATtype) == 1840);
static_assert(offsetof(KIVATtype, nev) == 4 && offsetof(KIVATtype, jvssz) == 48);
static_assert(offsetof(KIVATtype, osszeg) == 56 && offsetof(KIVATtype, honapJelzo) == 1824);

inline constexpr const char* KIVAT_MUNKA = "KIVAtmunka.dta";
inline constexpr const char* KIVAT_FAJLNEV = "KIVA_tabla.xlsx";

// What one payroll result adds to month element e.
void KIVATeredmeny(KIVATtype& r, int e, const BJtype& b);

bool KIVATablaOsszerak();
void KIVATablaLap(Workbook& wb, const std::vector<KIVATtype>& munka);
bool KIVATablaXLSX(const XLSexportErtekek& p);

}  // namespace lbx
