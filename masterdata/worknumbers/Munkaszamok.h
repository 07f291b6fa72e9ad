// The year's work numbers (MSZAMOK.DTA): the lines of the list, reading a
// record by its number, deletion with its usage-log line and the storing of
// the work-number sheet.
#pragma once

#include <string>
#include <vector>

#include "core/records/Munkaadat.h"
#include "core/records/RekordSegito.h"

namespace lbx {

inline constexpr const char* MSZ_NINCS_KIJELOLVE =
    "Először jelölje ki a listában, melyiket töröljük!";
inline constexpr const char* MSZ_TORLES_KERDES = "Biztosan törölhetem a munkaszámot a listából?";

// "<number padded to 8> <name> <account>         [<record number>]".
std::string MSZlistaSor(const MSZtype& r, int rekordszam);
// Every record's line in file order; sorted by its text when `rendezett`.
std::vector<std::string> MSZlistaBetoltes(bool rendezett);
// Record n into MSZrek; false when there is none.
bool MSZolvasas(int rekordszam);
inline constexpr const char* MSZ_ELTUNT_MEGNYITAS =
    "A munkaszámot időközben törölték vagy módosították, ezért nem nyitottam meg. Frissítse a "
    "listát!";
inline constexpr const char* MSZ_ELTUNT_MENTES =
    "A munkaszámot időközben törölték vagy módosították, ezért nem mentettem. Frissítse a "
    "listát!";
// The work number of the list line `sor` into MSZrek, to open or choose it:
// found again by what the line showed (mutatottSorHelye), never by its
// record number alone. Its record number now; -1 after MSZ_ELTUNT_MEGNYITAS
// when it is gone or changed.
int MSZmegnyitas(const std::string& sor);
// The name of the first record with this (trimmed) work number; empty when
// there is none.
std::string MSZnev(const std::string& kod);
// Asks, then finds the work number of the list line `sor` again by what the
// line showed under MSZAMOK.DTA's exclusive lock (never by the line's record
// number), logs and removes it. One no longer there is refused with a
// message (eltunt).
TorlesEredmeny MSZtorles(const std::string& sor);

// The sheet's controls as texts.
struct MSZlapAdatok {
    std::string kod, nev, bank;
};
MSZlapAdatok MUSZrekFeltoltes(const MSZtype& r);
// MSZrek from the sheet, then appended (pozicio -1) or over the record the
// sheet opened (`megnyitott`, as loaded from record pozicio), found again by
// its bytes under the file's exclusive lock (megnyitottFelulirasa), logged.
// False (nothing written, MSZrek as before) after MSZ_ELTUNT_MENTES when
// another workstation deleted or changed it meanwhile.
bool MSZrogzites(const MSZlapAdatok& a, MSZtype megnyitott, int pozicio);

}  // namespace lbx
