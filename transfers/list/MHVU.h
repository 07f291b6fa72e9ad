// The monthly transfer list command ("Havi utalás lista"): refreshes the read
// copies, warns about earlier months of the transfer table never built,
// empties the feed files and runs the transfer list for the whole company,
// for one work number, or once per work number of the month's shares (in
// order of work number, the pages running on), then shows the print file.
#pragma once

#include <string>
#include <vector>

#include "core/records/Munkaadat.h"
#include "shell/registry/szerzodes/MHVUform.h"

namespace lbx {

using szerzodes::MHVUertekek;

// False when a run stopped on the transfer table (the feed files and
// dolgozoutalas.dta are then left empty and no preview is shown).
bool MHVU(const MHVUertekek& e);

// The work numbers of the month's share file, each once, as the year's
// work-number file holds them (a number it lacks is left out), sorted by
// work number; written to MSZAMmunkafile.DTA of the year's program folder.
std::vector<MSZtype> MSZAMmunkarendezes(int honap);

inline constexpr const char* UTAL_TABLA_HIANY_EGY =
    "Korábbi időszakban nincs feltöltve az utalás tábla így lehet, hogy a kerekítés hibát ad!";
inline constexpr const char* UTAL_TABLA_HIANY_TOBB =
    "Korábbi időszakban nincsenek feltöltve az utalás táblában hónapok, így lehet, hogy a "
    "kerekítés hibát ad!";
inline constexpr const char* UTAL_TABLA_HIANY_KEREM =
    "Kérem, futtassa a havi teendők menüben az \"Adott havi utalások rögzítése\" menüpontot, "
    "azon belül a \"Feltöltés\"-t!";

}  // namespace lbx
