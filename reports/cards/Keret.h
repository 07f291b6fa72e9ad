// The line-drawing characters of the print file as the cards draw their
// boxes with them (the preview draws each as a line piece one cell wide).
#pragma once

#include <string>

#include "core/text/Szovegek.h"

namespace lbx::keret {

inline const std::string FUGG = "\x14";        // 20 vertical
inline const std::string JOBB_T = "\x15";      // 21 right-hand T
inline const std::string JOBB_FELSO = "\x16";  // 22 top-right corner
inline const std::string BAL_ALSO = "\x17";    // 23 bottom-left corner
inline const std::string ALSO_T = "\x18";      // 24 bottom T
inline const std::string FELSO_T = "\x19";     // 25 top T
inline const std::string BAL_T = "\x1a";       // 26 left-hand T
inline const std::string KERESZT = "\x1c";     // 28 cross
inline const std::string JOBB_ALSO = "\x1d";   // 29 bottom-right corner
inline const std::string BAL_FELSO = "\x1e";   // 30 top-left corner

// n horizontal pieces (character 27).
inline std::string vonal(int n) { return KarakterIsmetles(U'\x1b', n); }

}  // namespace lbx::keret
