// The one reset of all program state, back to a fresh start. Each family of
// state (program-wide globals, record buffers and files, hidden statics,
// hooks, the registry of form openers, installation settings, the clock)
// registers the routine that resets its own part, in the file that owns the
// state, with a namespace-scope AlaphelyzetResz:
//
//     namespace {
//     const AlaphelyzetResz reszem(Reteg::core, "nyomtatas", [] { NyomtatFile.assign({}); });
//     }
//
// A part is linked into a program exactly when the state it resets is, so
// every binary resets everything it holds. Each routine touches only its own
// state; the parts run layer by layer, lowest first (in registration order
// within a layer), so a higher layer may put back the wiring it installs into
// a lower one at start-up. Tests start and end with mindenAlaphelyzet.
#pragma once

#include <string>
#include <vector>

namespace lbx {

// The layers in build order; a later subsystem takes the next number.
enum class Reteg { platform, core, shell, masterdata, payroll, payslips, reports, maintenance };

class AlaphelyzetResz {
  public:
    AlaphelyzetResz(Reteg reteg, const char* csalad, void (*visszaallitas)());
};

// Runs every registered reset.
void mindenAlaphelyzet();

// The families registered so far, in registration order.
std::vector<std::string> alaphelyzetCsaladok();

}  // namespace lbx
