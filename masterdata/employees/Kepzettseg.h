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
// The qualification of DRrek's list line `sor` into DKrek, to open its sheet
// or choose it: found again by what the line showed, never by the line's
// record number alone. Its place; -1 (the operator told) when it is gone.
std::int64_t kepzettsegMegnyitas(const std::string& sor);
// Stores the sheet's texts for DRrek's employee under the file's exclusive
// lock: appended (pozicio -1) or written over the record the sheet opened
// (`megnyitott`, from record pozicio), found again by its bytes; one gone or
// changed meanwhile is refused with a message and nothing is written
// (false). Texts are trimmed; the certificate number is kept in upper case.
bool kepzettsegTarolas(int pozicio, DKtype megnyitott, const std::string& vegz,
                       const std::string& kiad, const std::string& irat);

inline constexpr const char* KEPZETTSEG_ELTUNT_MEGNYITAS =
    "A képzettséget időközben törölték vagy módosították. Frissítse a listát!";
inline constexpr const char* KEPZETTSEG_ELTUNT_MENTES =
    "A képzettséget időközben törölték vagy módosították, ezért nem mentettem. Frissítse a "
    "listát!";
// Removes the qualification of the list line `sor` of DRrek, found again by
// what the line showed under the file's exclusive lock, never by the line's
// record number; the later records move one place down. One no longer there
// is refused with a message (eltunt).
TorlesEredmeny kepzettsegTorles(const std::string& sor);

}  // namespace lbx
