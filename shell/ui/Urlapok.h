// Creates the shell's own forms once, with the main window as their parent,
// and registers them in the registry of form openers.
#pragma once

class TFoform;

namespace lbx {
void shellUrlapokRegisztralasa(TFoform* foform);
}
