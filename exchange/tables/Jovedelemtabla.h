// "Bruttó jövedelem/levonások/nettó jövedelem tábla": per legal relationship,
// month by month, thirty quantities of the payroll results (gross pay, sick
// pay, contributions, tax bases, allowances and tax, net pay, social
// contribution tax, simplified employment, KIVA, EKHO); one sheet of the
// chosen month (a row per relationship) or of the year (a bold year row per
// relationship and a row per paid month).
#pragma once

#include <vector>

#include "exchange/frame/XLStoltes.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

// The work file jovtmunka.dta: 30 rows of 13 amounts per relationship.
using JOVTtype = XLSmunkaRekord<30, 13>;
static_assert(sizeof(JOVTtype) == 3192);
static_assert(offsetof(JOVTtype, nev) == 4 && offsetof(JOVTtype, jvssz) == 48);
static_assert(offsetof(JOVTtype, osszeg) == 56 && offsetof(JOVTtype, honapJelzo) == 3176);

inline constexpr const char* JOVT_MUNKA = "jovtmunka.dta";
inline constexpr const char* JOVT_FAJLNEV = "Jovedelem_tabla.xlsx";

// What one payroll result adds to month element e, the set rows of the
// month recomputed.
void JOVTeredmeny(JOVTtype& r, int e, const BJtype& b);

bool JovTablaFeltolt();
// The sheet: the month table of month `honap` (1-12), the year table else.
void JovedelemtablaLap(Workbook& wb, const std::vector<JOVTtype>& munka, int honap);
bool JovedelemtablaXLSX(const XLSexportErtekek& p);

}  // namespace lbx
