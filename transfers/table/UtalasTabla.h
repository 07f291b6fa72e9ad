// The monthly transfer table of the state obligations (UTAL<yyyy>.DTA, one
// HTUtype line per obligation): the nineteen default lines, the slots of a
// month and the rules shared by the builder, the row sheet and the printouts.
//
// Units: slots 0 (havi) and 2 (gongyolitett) are forints on every line; the
// rest are thousand forints except on the forint lines "12."-"16." (the sole
// traders' obligations), where revizio and utalt are forints.
#pragma once

#include "core/records/Kotelezettseg.h"

namespace lbx {

// Slots of a month (the second index of HTUtype::ertek).
inline constexpr int HTU_HAVI = 0;
inline constexpr int HTU_UTALANDO = 1;
inline constexpr int HTU_GONGYOLITETT = 2;
inline constexpr int HTU_KEREKITETT = 3;
inline constexpr int HTU_KEREKITES = 4;
inline constexpr int HTU_REVIZIO = 5;
inline constexpr int HTU_UTALT = 7;
inline constexpr int HTU_ARANY = 8;

// The number of lines of a complete table.
inline constexpr int UTAL_SOROK = 19;

// The identity of a default line: name, account (17 significant characters)
// and tax-type code.
struct UtalAlapsor {
    const char* nev;
    const char* szamla;
    Integer adonem;
};
// Lines 1-19 at index 0-18.
extern const UtalAlapsor UTAL_ALAPSOROK[UTAL_SOROK];

// The default line n (1-19) in HTUrek: HTUnullazas, then code "n." padded to
// 8, the name, the account padded to 25 and the tax-type code; outside 1-19
// only the reset and the code.
void SorAlapadat(int n);
// The same into a record of its own (the bytes nothing reads zeroed).
HTUtype alapSor(int n);

// The line number 1-19 whose code ("1.", ..., "19.") the line's code begins
// with; 0 for none.
int sorSzama(const HTUtype& r);
// Lines "12."-"16.": amounts in forints.
bool forintSor(int n);
inline bool forintSor(const HTUtype& r) { return forintSor(sorSzama(r)); }

// The slot k of month m (1-12).
inline double& ertek(HTUtype& r, int m, int k) { return r.ertek[m - 1][k]; }
inline double ertek(const HTUtype& r, int m, int k) { return r.ertek[m - 1][k]; }

// The amount due of month m: havi on the forint lines, utalando elsewhere.
double esedekes(const HTUtype& r, int m);

// The ratio transferred / d (d = due + revision), 3 decimals; 0 when nothing
// was transferred; `nullaD` when d is 0 (the builder stores 1 there, the row
// sheet 0).
double arany(double utalt, double d, double nullaD);
inline constexpr double ARANY_NULLA_EPITO = 1;
inline constexpr double ARANY_NULLA_LAP = 0;

}  // namespace lbx
