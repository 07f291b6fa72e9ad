/*
 * Holds the one shared hook table and ends the program through it, skipping hooks that are empty.
 */
#include "shell/ShellHorgok.h"

#include "platform/Alaphelyzet.h"

namespace lbx {

ShellHorgok& horgok() {
    static ShellHorgok h;
    return h;
}

void programBefejezes() {
    if (horgok().futasJelzoTorles) horgok().futasJelzoTorles();
    if (horgok().programVege) horgok().programVege();
}

namespace {
const AlaphelyzetResz shellHorgokAlaphelyzet(Reteg::shell, "shell horgok", [] { horgok() = {}; });
}  // namespace

}  // namespace lbx
