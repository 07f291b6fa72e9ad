// The obligation list of one employee: its lines in file order (the order of
// deduction), reading a chosen record, deleting one into its log and moving
// one before or after another of the same employee.
#pragma once

#include <string>
#include <vector>

#include "core/records/Kotelezettseg.h"
#include "core/records/RekordSegito.h"

namespace lbx {

struct ListaElem {
    std::string sor;
    bool jelolt = false;
    std::vector<char> rekord{};  // the bytes of the record shown, where the line deletes
};

inline constexpr const char* TK_FEJSOR =
    "Hat. kelte Határozat sorszáma   Kedvezményezett neve  Teljes össz.    Hátra van Lev.% "
    "Havi min.";
inline constexpr const char* TK_DEAKTIVALT = "*** DEAKTIVÁLT LETILTÁS! ***";
inline constexpr const char* TK_TOROLT_FAJL = "TOROLTTARTASIKOT.DTA";

// The window caption for the employee in DRrek.
std::string TKformCaption();

// Still something to deduct: a full amount above 0 with an outstanding amount
// other than 0, or no full amount (exactly 0) with a percentage or a monthly
// minimum other than 0.
bool TKmegLevonando(const TKtype& r);
// Paid off (drawn green): a full amount above 0 and nothing outstanding.
bool TKkifizetve(const TKtype& r);
std::string TKlistaSor(const TKtype& r, int rekordszam);

// The lines of the employee's obligations, from the refreshed read copy.
std::vector<ListaElem> TKlistaFeltoltes(Integer ssz);

// Reads record `rekordszam` of TARTASIKOT.DTA into TKrek; false when it is gone.
bool TKrekordOlvasas(int rekordszam);
// Deletes the obligation of the list line `valasztott`, found again by
// employee, decision number and date under TARTASIKOT.DTA's exclusive lock
// (never by the line's record number): appended whole to
// TOROLTTARTASIKOT.DTA, logged as "<number> törlés", then TARTASIKOT.DTA is
// compacted. TKrek holds the deleted record. Its splits and movements stay.
// One no longer there is refused with a message (eltunt).
TorlesEredmeny TKtorles(const ListaElem& valasztott);
// Exchanges the places of the obligations of two neighbouring list lines
// (`felso` above `also`), found again by employee, decision number and date
// under TARTASIKOT.DTA's exclusive lock, never by the lines' record numbers;
// every other record stays. Refused with a message (false, nothing changed)
// when either is gone or changed, or they no longer stand next to each other
// in that order among the employee's records.
bool TKcsere(const ListaElem& felso, const ListaElem& also);

}  // namespace lbx
