// Qualifications of an employee (dolgkepz.dta of the company folder, the same
// in every year): the list lines of DRrek's employee, storing the sheet's
// record and deleting one without a log.
#pragma once

#include <string>
#include <vector>

#include "core/records/Munkaadat.h"
#include "core/records/RekordSegito.h"

namespace lbx {

inline constexpr const char* KEPZETTSEG_FEJSOR =
    "Végzettség megnevezése         Okirat kibocsátó     Okirat sorszáma";

// "(<number>) <name> dolgozó képzettsége(i)" of DRrek.
std::string kepzettsegCaption();
std::vector<std::string> kepzettsegListaSorok();

// Reads record `rekordszam` into DKrek; false when there is none.
bool kepzettsegBetoltes(int rekordszam);
inline constexpr const char* KEPZETTSEG_ELTUNT_MEGNYITAS =
    "A képzettséget időközben törölték vagy módosították, ezért nem nyitottam meg. Frissítse a "
    "listát!";
inline constexpr const char* KEPZETTSEG_ELTUNT_MENTES =
    "A képzettséget időközben törölték vagy módosították, ezért nem mentettem. Frissítse a "
    "listát!";
// The qualification of DRrek's list line `sor` into DKrek, to open or
// choose it: found again by what the line showed (mutatottSorHelye), never
// by its record number alone. Its record number now; -1 after
// KEPZETTSEG_ELTUNT_MEGNYITAS when it is gone or changed.
int kepzettsegMegnyitas(const std::string& sor);
// Stores the sheet's texts for DRrek's employee: appended (pozicio -1) or
// over the record the sheet opened (`megnyitott`, as loaded from record
// pozicio), found again by its bytes under the file's exclusive lock
// (megnyitottFelulirasa). Texts are trimmed; the certificate number is kept
// in upper case. False (nothing written, DKrek as before) after
// KEPZETTSEG_ELTUNT_MENTES when another workstation deleted or changed it.
bool kepzettsegTarolas(int pozicio, DKtype megnyitott, const std::string& vegz,
                       const std::string& kiad, const std::string& irat);
// Removes the qualification of the list line `sor` of DRrek, found again by
// what the line showed under the file's exclusive lock, never by the line's
// record number; the later records move one place down. One no longer there
// is refused with a message (eltunt).
TorlesEredmeny kepzettsegTorles(const std::string& sor);

}  // namespace lbx
