// The developer's pack of the distributed data ("&Csomagolás (saját)" of the
// wage-table form): the package datacsom.dta made anew in the developer's
// folder and every distributed file of that folder appended to it through
// the maintenance pack (TMForm.OsszePakol).
#pragma once

#include <string>
#include <vector>

namespace lbx {

// The developer's folder, under the program folder.
inline constexpr const char* CSOMAGOLAS_MAPPA = "csomagolas";
inline constexpr const char* CSOMAGOLAS_FAJL = "datacsom.dta";
inline constexpr const char* CSOMAGOLAS_KESZ = "OK. Összepakolva.";
inline constexpr const char* CSOMAGOLAS_HIANY = "Nem került a csomagba:";
inline constexpr const char* CSOMAGOLAS_NINCS_MAPPA = "Nem találom a csomagolás mappáját: ";

// The files of the pack in their order, as bare names: the 44 wage tables
// bt01<year>.dta .. bt44<year>.dta, adatlap<year>.def, the emblem bitmap,
// the help texts of the list forms, feortabl.dta, jogc<year>.dta,
// kont<year>.dta, irszam.dta and the three images.
std::vector<std::string> BertablaCsomagFajlok(const std::string& ev);

// Packs the files of the developer's folder of the open year. False when the
// pack cannot be made or a file could not be packed; the message names them.
bool BertablaCsomagolas();

}  // namespace lbx
