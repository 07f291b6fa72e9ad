// Whole-file reads and writes of the backup routines.
#pragma once

#include <optional>
#include <string>

#include "core/files/IOEredmeny.h"

namespace lbx {

// The whole file, read under a check that no other copy holds it locked for
// writing; nullopt with the I/O result in `hiba` otherwise.
std::optional<std::string> csomagFajlOlvasas(const std::string& utvonal,
                                             IOEredmeny* hiba = nullptr);
// Creates (or empties) the file and writes the bytes; false on any error.
bool csomagFajlIras(const std::string& utvonal, const std::string& adat);
// Replaces a data file in one step through the record layer (locked, side
// file renamed over it); throws lbx::IOError on failure.
void adatFajlCsere(const std::string& utvonal, const std::string& adat);
// The same with the bytes of the file `forras`, copied in blocks.
void adatFajlCsereFajlbol(const std::string& utvonal, const std::string& forras);

}  // namespace lbx
