// Steps that other parts of the program provide and that are wired in as they
// arrive. Until then each has the default written beside it; tests may set
// them.
#pragma once

#include <functional>
#include <string>

struct JRtype;

namespace lbx::fuggo {

// Sorts the pay-item list assigned to BERDfile by code; default: left as it is.
extern std::function<void()> JogcimRendezes;
// Converts a previous-year pay-item record; default: none (the central list of
// the developer environment is then not made from last year's).
extern std::function<void(JRtype&)> JogcimRekKonvertalas;
// Refreshes the read copy of a data file under the program folder; default: nothing.
extern std::function<void(const std::string& fajl)> FileHelyire;

void alaphelyzet();  // back to the defaults

}  // namespace lbx::fuggo
