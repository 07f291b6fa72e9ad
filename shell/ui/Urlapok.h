// Registers the shell's own forms in the registry of form openers.
#pragma once

namespace lbx {
void shellUrlapokRegisztralasa();
}
