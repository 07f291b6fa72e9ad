// The sender's own data of the two mail forms: sajattxt.txt of the program
// folder, three lines (address, name, telephone), code page 1250.
#pragma once

#include <string>

namespace lbx {

struct SajatAdat {
    std::string cim;
    std::string nev;
    std::string telefon;
};

inline constexpr const char* SAJAT_ADAT_FAJL = "sajattxt.txt";

// Reads the file into `a` (a missing third line leaves the telephone as it
// is); a file that cannot be opened is written at once from `a`.
void SajatAdatBeolvasas(SajatAdat& a);
// Rewrites the file with the three fields.
void SajatAdatTarolas(const SajatAdat& a);

}  // namespace lbx
