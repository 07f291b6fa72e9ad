// Lines of a reference source file: comments ("#") and blank lines dropped,
// line ends (also CR LF) removed, each kept with its line number.
#pragma once

#include <string>
#include <vector>

namespace lbx {

struct Forrassor {
    int szam = 0;
    std::string szoveg;
};

// ReferenciaHiba when the file cannot be read.
std::vector<Forrassor> forrasSorok(const std::string& fajl);
// The fields of a line between the separators, each trimmed of blanks.
std::vector<std::string> mezokreBontas(const std::string& sor, char elvalaszto);

}  // namespace lbx
