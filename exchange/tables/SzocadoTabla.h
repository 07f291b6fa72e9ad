// "Szociális hozzájárulási adó és igénybe vett kedvezmények": per legal
// relationship except simplified employment, month by month, the social
// contribution tax with its base, the tax of the fringe benefits, separately
// taxed income, the deducted tax, the allowances by allowance code and the
// employer's net tax; one sheet with a bold year row per relationship and a
// row per paid month.
#pragma once

#include <vector>

#include "exchange/frame/XLStoltes.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

// The work file SZOCtmunka.dta: 21 rows of 13 amounts (months, year).
using SZOCTtype = XLSmunkaRekord<21, 13>;
static_assert(sizeof(SZOCTtype) == 2256);
static_assert(offsetof(SZOCTtype, nev) == 4 && offsetof(SZOCTtype, jvssz) == 48);
static_assert(offsetof(SZOCTtype, osszeg) == 56 && offsetof(SZOCTtype, honapJelzo) == 2240);

inline constexpr const char* SZOCT_MUNKA = "SZOCtmunka.dta";
inline constexpr const char* SZOCT_FAJLNEV = "Szocado_es_kedvezmenyek.xlsx";

void SZOCTeredmeny(SZOCTtype& r, int e, const BJtype& b);

bool SzocadoTablaOsszerak();
void SzocadoTablaLap(Workbook& wb, const std::vector<SZOCTtype>& munka);
bool SzocadoTablaXLSX(const XLSexportErtekek& p);

}  // namespace lbx
