// Entry of a relationship's data-table values (<company year>\<fnev>.DTA): the
// rows being edited, built from the stored rows of the relationship in JVrek
// or, with none, from the definitions; their list lines; storing them and
// clearing the relationship's rows, each rewriting the value file in one step.
#pragma once

#include <string>
#include <vector>

#include "core/records/Beallitasrekordok.h"

namespace lbx {

inline constexpr const char* AB_NINCS_SOR = "Válasszon ki egy adatsort!";
inline constexpr const char* AB_ALAPRA_KERDES =
    "Amennyiben folytatjuk, minden, korábban rögzített adat törlődik ebből a táblából. Biztosan "
    "folytassuk?";
inline constexpr const char* AB_KILEPES_KERDES = "Egészen biztosan kilépünk rögzítés nélkül?";

// The rows being edited; a row's index is its record number in the list.
std::vector<ADATBEtype> ListaLetrehozas(const std::string& fnev);
std::vector<std::string> ADATBElistaBetoltes(const std::vector<ADATBEtype>& sorok);
// The six value texts into row pozicio (a text that is no number gives 0).
void ADATBEsorIras(std::vector<ADATBEtype>& sorok, int pozicio,
                   const std::string (&ertekek)[ADATLAP_OSZLOPOK]);
// The relationship's rows replaced by these, at the end of the file.
void ADATBErogzites(const std::string& fnev, const std::vector<ADATBEtype>& sorok);
// Asks, then removes the relationship's rows. True when removed.
bool ADATBEalapraAll(const std::string& fnev);

}  // namespace lbx
