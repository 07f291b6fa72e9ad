// Leaving the program: closing the main window and the menu command "Vége".
#pragma once

namespace lbx {

// Closing the main window; true when it may close (the operator said Yes).
bool FormCloseQuery();
// The menu command: on Yes the lock file goes and the program ends at once.
void Vge1Click();

}  // namespace lbx
