// The row definitions of the year's data table (<data folder>\ADATLAP<year>.DEF):
// the list lines, storing a row (a new row's code must be new), deletion,
// moving a row and the sort by code.
#pragma once

#include <string>
#include <vector>

#include "core/records/Beallitasrekordok.h"

#include "core/records/RekordSegito.h"

namespace lbx {

inline constexpr const char* TD_VAN_KOD = "Van már ilyen kód!";
inline constexpr const char* TD_NINCS_SOR = "Először válasszon tételsort!";
inline constexpr const char* TD_TORLES_KERDES = "Biztosan töröljem?";
inline constexpr const char* TD_RENDEZES_KERDES = "Rendezés?";
inline constexpr const char* TD_NEM_EGESZ = "A lap sorszáma csak egész szám lehet!";

// Points ADATLAPDEFfile at <data folder>\<fnev>.DEF.
void TDfajlBeallitas(const std::string& fnev);
// The line of a row; `jelolt` is set for a heading ("\" before the name).
std::string TDlistaSor(const TABLADEFtype& r, int rekordszam, bool& jelolt);
struct TDsor {
    std::string szoveg;
    bool jelolt = false;
    TABLADEFtype rekord{};  // the row the line shows
};
std::vector<TDsor> TDlistaBetoltes();
bool TDolvasas(int rekordszam);
// Asks, then removes the row of the list line `valasztott` (no log), found
// again by its bytes under the definition file's exclusive lock, never by the
// line's record number; a row deleted or changed meanwhile is refused with a
// message (eltunt).
TorlesEredmeny TDtorles(const TDsor& valasztott);
// Swaps the row of list line `sor` of `sorok` with the one before (fel) or
// after it, both found again by their bytes under the definition file's
// exclusive lock (never by the lines' record numbers). The line to select:
// the moved row's new place; `sor` unchanged at either end of the list, and when the
// rows no longer stand next to each other as the list showed them (refused
// with a message, nothing changed).
int TDmozgatas(const std::vector<TDsor>& sorok, int sor, bool fel);
// Asks, then sorts the file by the stored codes. True when asked Yes.
bool TDrendezes();

// The sheet's controls as texts, column by column.
struct TDlapAdatok {
    std::string kod, nev;
    bool engedelyezve[ADATLAP_OSZLOPOK] = {};
    std::string keplet[ADATLAP_OSZLOPOK], atsor[ADATLAP_OSZLOPOK], szures[ADATLAP_OSZLOPOK];
    std::string XLSlap[ADATLAP_OSZLOPOK], XLSsor[ADATLAP_OSZLOPOK], XLSosz[ADATLAP_OSZLOPOK];
};
TDlapAdatok TDlapBetoltes(const TABLADEFtype& r);
// Stores the sheet: appended (pozicio < 0, refused when the code exists) or
// over record pozicio. A sheet number that is no whole number is reported and
// nothing is stored. True when stored.
bool TDrogzites(const TDlapAdatok& a, int pozicio);

}  // namespace lbx
