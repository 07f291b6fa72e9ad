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
inline constexpr const char* UTAL_ELTUNT_MEGNYITAS =
    "A sort időközben törölték vagy módosították, ezért nem nyitottam meg. Frissítse a listát!";
inline constexpr const char* UTAL_ELTUNT_MENTES =
    "A sort időközben törölték vagy módosították, ezért nem mentettem. Frissítse a listát!";
// The table line the list line `sor` (line n) of month m showed, into `r`,
// to open the row sheet: found again by what the line showed
// (mutatottSorHelye), never by the line's number alone. Its record number
// now; -1 after UTAL_ELTUNT_MEGNYITAS when it is gone or changed.
int UtalasSorMegnyitas(const std::string& sor, int n, int m, HTUtype& r);
// Storing the row sheet: revizio and utalt of month m, and arany by the
// sheet's rule (0 when due + revision is 0); the line written back over the
// line the sheet opened (`megnyitott`, as loaded from record `pozicio`),
// found again by its bytes under the file's exclusive lock
// (megnyitottFelulirasa). False (nothing written, `r` as before) after
// UTAL_ELTUNT_MENTES when another workstation rebuilt, deleted or changed it
// meanwhile.
bool UtalasSorRogzites(HTUtype& r, HTUtype megnyitott, int pozicio, int m, double revizio,
                       double utalt);

// "Alapra áll": asks for the confirmation (the preset "Nem"); "IGEN" in any
// letter case empties the table and builds January to month m with the
// default lines, then says so. False when nothing was done or a build stopped
// (the table then as it was).
bool UtalasAlapraAllitas(int m);

}  // namespace lbx
