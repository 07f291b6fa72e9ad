// The month's transfer table as its form shows and edits it: the list line
// of a table line, the row sheet's rules (the transferred amount a revision
// proposes, what storing changes) and the rebuild of the table from January.
#pragma once

#include <string>
#include <vector>

#include "core/records/Kotelezettseg.h"

namespace lbx {

// The column header above the list; the name column is as wide as a
// line's name can be (its 60 characters), so every name shows whole.
inline constexpr const char* UTAL_LISTA_FEJLEC =
    "Kód      Megnevezés                                                   Havi eFt Kerek "
    "Revizio Utalt eFt Arány%";

// The list line of a table line for month m.
std::string UtalasListaSor(const HTUtype& r, int m);
// The lines of the whole table for month m, in file order (the line index
// is the record number).
std::vector<std::string> UtalasListaSorok(int m);
// Whether the table holds no line yet (the list then builds the month first).
bool UtalasTablaUres();

// Record n of the table (open, read, close); false when there is none.
bool UtalasSorOlvasas(int n, HTUtype& r);

// The transferred amount a typed revision v proposes on the row sheet: due +
// v, in whole forints on the forint lines, to 2 decimals on the others.
double UtalasJavasoltUtalt(const HTUtype& r, int m, double v);
// Storing the row sheet: revizio and utalt of month m, and arany by the
// sheet's rule (0 when due + revision is 0); the line written back at
// record `pozicio` under the file's lock.
void UtalasSorRogzites(HTUtype& r, int pozicio, int m, double revizio, double utalt);

// "Alapra áll": asks for the confirmation (the preset "Nem"); "IGEN" in any
// letter case empties the table and builds January to month m with the
// default lines, then says so. False when nothing was done or a build stopped.
bool UtalasAlapraAllitas(int m);

}  // namespace lbx
