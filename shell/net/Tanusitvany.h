// The certificates a TLS connection of the program trusts: the system's, and
// besides them those of an extra file (the installation's TovabbiCAfajl).
#pragma once

#include <string>

namespace lbx {

// Sets the trusted certificates of the libcurl handle `curl` (a CURL*): the
// system's bundle and the PEM certificates of `caFajl`. An empty `caFajl`
// leaves the system's alone. False, with `hiba`, when the file cannot be read.
bool TovabbiTanusitvanyok(void* curl, const std::string& caFajl, std::string& hiba);

// The installation's extra certificate file (empty: none).
std::string TovabbiCAfajl();

}  // namespace lbx
