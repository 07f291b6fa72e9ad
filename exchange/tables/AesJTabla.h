// "Adó és járulék tábla": per legal relationship, month by month, twenty-one
// income tax, contribution, social contribution tax, KIVA, EKHO and
// simplified-employment quantities of the stored payroll results; a sheet
// per month listing the relationships paid in it, and the summary sheet
// "Osszesito" of monthly, quarterly and yearly totals, saved active.
#pragma once

#include <string>
#include <vector>

#include "exchange/frame/XLStoltes.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

// The work file AesJTmunka.dta: 21 rows of 17 amounts (months, year; 13-16
// unused) per relationship.
using AesJTtype = XLSmunkaRekord<21, 17>;
static_assert(sizeof(AesJTtype) == 2928);
static_assert(offsetof(AesJTtype, nev) == 4 && offsetof(AesJTtype, jvssz) == 48);
static_assert(offsetof(AesJTtype, osszeg) == 56 && offsetof(AesJTtype, honapJelzo) == 2912);

inline constexpr const char* AESJT_MUNKA = "AesJTmunka.dta";
inline constexpr const char* AESJT_FAJLNEV = "Ado_es_jarulek_tabla.xlsx";

// The titles of the 21 rows.
extern const char* const AESJT_CIMEK[21];

// What one payroll result adds to month element e.
void AesJTeredmeny(AesJTtype& r, int e, const BJtype& b);

// The filler: rebuilds AesJTmunka.dta; its done flag.
bool AesJTablaOsszerak();
// The sheets of the work records.
void AesJTablaLapok(Workbook& wb, const std::vector<AesJTtype>& munka);
// The writer: the filler, the sheets, the save and its message.
bool AesJTablaXLSX(const XLSexportErtekek& p);

}  // namespace lbx
