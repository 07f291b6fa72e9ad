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
inline constexpr const char* TD_ELTUNT_MEGNYITAS =
    "A sort időközben törölték vagy módosították, ezért nem nyitottam meg. Frissítse a listát!";
inline constexpr const char* TD_ELTUNT_MENTES =
    "A sort időközben törölték vagy módosították, ezért nem mentettem. Frissítse a listát!";
// The row of the list line `valasztott` into TABLADEFrek, to open its sheet:
// found again by its bytes (mutatottMegnyitasa), never by the line's record
// number alone. Its record number now; -1 after TD_ELTUNT_MEGNYITAS when it
// is gone or changed.
int TDmegnyitas(const TDsor& valasztott);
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
// Stores the sheet: appended (pozicio < 0, refused when the code exists; the
// check and the append under the file's lock) or over the row the sheet
// opened (`megnyitott`, as loaded from record pozicio), found again by its
// bytes under the file's exclusive lock (megnyitottFelulirasa): one another
// workstation deleted or changed meanwhile is refused with TD_ELTUNT_MENTES.
// A sheet number that is no whole number is reported and nothing is stored.
// True when stored; refused, TABLADEFrek is as before.
bool TDrogzites(const TDlapAdatok& a, TABLADEFtype megnyitott, int pozicio);

}  // namespace lbx
