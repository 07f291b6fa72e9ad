// Steps that other parts of the program provide and that are wired in as they
// arrive. Until then each has the default written beside it; tests may set
// them.
#pragma once

#include <functional>
#include <string>

namespace lbx::fuggo {

// The rights check of the operator file (operator, company code, right).
// Default: granted, as for an operator without any rights record.
extern std::function<bool(int kezelo, int ceg, int jog)> KezeloJogEllenorzes;
// The open company's code (cegkod of the chosen register record); default 0.
extern std::function<int()> NyitottCegKod;
// One usage-log entry; default: nothing is written.
extern std::function<void(const std::string& szoveg)> HNiras;

void alaphelyzet();  // back to the defaults

}  // namespace lbx::fuggo
