// Qualifications of an employee (dolgkepz.dta of the company folder, the same
// in every year): the list lines of DRrek's employee, storing the sheet's
// record and deleting one without a log.
#pragma once

#include <string>
#include <vector>

#include "core/records/RekordSegito.h"

namespace lbx {

inline constexpr const char* KEPZETTSEG_FEJSOR =
    "Végzettség megnevezése         Okirat kibocsátó     Okirat sorszáma";

// "(<number>) <name> dolgozó képzettsége(i)" of DRrek.
std::string kepzettsegCaption();
std::vector<std::string> kepzettsegListaSorok();

// Reads record `rekordszam` into DKrek; false when there is none.
bool kepzettsegBetoltes(int rekordszam);
// Stores the sheet's texts for DRrek's employee: appended (pozicio -1) or
// written over record pozicio. Texts are trimmed; the certificate number is
// kept in upper case.
void kepzettsegTarolas(int pozicio, const std::string& vegz, const std::string& kiad,
                       const std::string& irat);
// Removes the qualification of the list line `sor` of DRrek, found again by
// what the line showed under the file's exclusive lock, never by the line's
// record number; the later records move one place down. One no longer there
// is refused with a message (eltunt).
TorlesEredmeny kepzettsegTorles(const std::string& sor);

}  // namespace lbx
