// One setting of the installation file (TELEPITES.TXT) stored by a running
// program or a terminal command, under the file's lock.
#pragma once

#include <string>

namespace lbx {

// Reads the installation file `fajl` afresh, sets `kulcs` to `ertek` and
// rewrites it (owner-only, 0600), all under the file's exclusive lock: what
// another copy of the program stored in it meanwhile stays. A missing file is
// created. False, `hiba` telling why (the file, or the reading's error), when
// it cannot be read or written.
bool telepitesiBeallitasTarolas(const std::string& fajl, const std::string& kulcs,
                                const std::string& ertek, std::string& hiba);

}  // namespace lbx
