// Opening a web address with the desktop's default program.
#pragma once

#include <string>

namespace lbx {

// Only http:// and https:// addresses are opened; false (with a message)
// when refused or the browser could not be started.
bool WebCimMegnyitas(const std::string& cim);

}  // namespace lbx
