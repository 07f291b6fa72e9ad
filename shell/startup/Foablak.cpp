#include "shell/startup/Foablak.h"

namespace lbx {
namespace {
Foablak alap;
Foablak* aktualis = &alap;
}  // namespace

Foablak& foablak() { return *aktualis; }

void foablakBeallitas(Foablak* f) {
    if (!f) alap = Foablak{};
    aktualis = f ? f : &alap;
}

}  // namespace lbx
