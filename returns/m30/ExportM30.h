// The drivers of the annual income certificate M30: the import files (one
// per employee with a checked list line, the two list files of the group
// import) and the check of the year's 1254 items without cost that both the
// export and the printed certificate run first. The export form calls them
// with its folder ending in a separator and its counter at 0.
#pragma once

#include <string>

#include "core/records/Mezok.h"
#include "returns/m30/M30Gyujtes.h"

namespace lbx {

struct ABEVeVezerlok;

// The employee (characters 1-4) and the relationship (characters 6-9, 0 for
// every relationship) of a list line; -1 where the text is no number.
Integer M30ListaDolgozo(const std::string& sor);
Integer M30ListaJogviszony(const std::string& sor);

// Makes every month file of BERJ and BERD exist in the data folder and
// refreshes their read copies.
void M30HaviMasolatok();
// Rewrites hiba.dta of the program folder with the year's 1254 items whose
// 10 % cost share has no cost (read copies of BERD); true when there was
// one. The progress bar follows the months.
bool M30Hiba1254Ellenorzes();

// The export. forras: where the collection takes the records from (the read
// copies through the employee indexes when empty). With no line checked it
// says M30_NINCS_KIJELOLT and writes nothing.
void ExportM30(ABEVeVezerlok& v, const M30Forras& forras = {});
inline constexpr const char* M30_NINCS_KIJELOLT =
    "Nincs kijelölt dolgozó, nem készült export. Jelölje ki a listában, kinek készüljön az "
    "igazolás!";

}  // namespace lbx
