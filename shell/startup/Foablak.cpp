/*
 * Holds the pointer to the main window in use, which is never null: passing nullptr clears the
 * plain window's fields and selects it again.
 */
#include "shell/startup/Foablak.h"

#include "platform/Alaphelyzet.h"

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

namespace {
const AlaphelyzetResz foablakAlaphelyzet(Reteg::shell, "foablak",
                                         [] { foablakBeallitas(nullptr); });
}  // namespace

}  // namespace lbx
