// Steps that other parts of the program provide and that are wired in as they
// arrive. Until then each has the default written beside it; tests may set
// them.
#pragma once

#include <functional>

namespace lbx {
struct JRtype;
}

namespace lbx::fuggo {

// Converts a previous-year pay-item record; default: none (the central list of
// the developer environment is then not made from last year's).
extern std::function<void(JRtype&)> JogcimRekKonvertalas;

void alaphelyzet();  // back to the defaults

}  // namespace lbx::fuggo
