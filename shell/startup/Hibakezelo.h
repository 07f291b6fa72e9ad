// The application-wide handler of errors that no handler of the program
// caught: it tells the operator what happened, and the program goes on.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace lbx {

// The texts shown for an error, in the order they are shown: handed-over
// files placed whose folder could not be synced as such (kimenoFajlUzenet,
// kimenoFutasUzenet), an I/O error by its code, any other error by its
// message (a message of the program's platform layer that names an I/O error
// or a socket error).
std::vector<std::string> HibaUzenetek(const std::exception& e);
std::vector<std::string> HibaUzenetek(const std::string& uzenet);

void AlkalmazasHibakezelo(const std::exception& e);
void AlkalmazasHibakezelo(const std::string& uzenet);

}  // namespace lbx
