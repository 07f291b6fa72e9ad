// The application-wide handler of errors that no handler of the program
// caught: it tells the operator what happened, and the program goes on.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace lbx {

// The texts shown for an error message, in the order they are shown. An I/O
// error's message names its code ("I/O error 32: <file>").
std::vector<std::string> HibaUzenetek(const std::string& uzenet);

void AlkalmazasHibakezelo(const std::exception& e);
void AlkalmazasHibakezelo(const std::string& uzenet);

}  // namespace lbx
