// The one ordered list of the subsystems' form registrations. Each
// subsystem's `_ui` library exports one registration function; they run in
// the order of the subsystems, so a later subsystem may replace an opener an
// earlier one put in place.
#pragma once

#include <vector>

class TFoform;

namespace lbx {

struct UrlapRegisztralo {
    const char* alrendszer;  // folder of the subsystem
    void (*regisztralas)(TFoform& foform);
};

const std::vector<UrlapRegisztralo>& urlapRegisztralok();

// Registers the forms of every subsystem, with the main window as parent.
void UrlapokRegisztralasa(TFoform& foform);

}  // namespace lbx
