#include "shell/ShellHorgok.h"

namespace lbx {

ShellHorgok& horgok() {
    static ShellHorgok h;
    return h;
}

void programBefejezes() {
    if (horgok().futasJelzoTorles) horgok().futasJelzoTorles();
    if (horgok().programVege) horgok().programVege();
}

}  // namespace lbx
