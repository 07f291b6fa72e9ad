// Opening a web address with the desktop's default program.
#pragma once

#include <functional>
#include <string>

namespace lbx {

// Only http:// and https:// addresses are opened (with xdg-open, given as an
// argument, never through a shell); false when refused or not started.
bool WebCimMegnyitas(const std::string& cim);
// Tests replace the starter; empty = xdg-open again.
void webInditoBeallitas(std::function<bool(const std::string&)> indito);

}  // namespace lbx
