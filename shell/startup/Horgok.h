// Connects the shell's hooks (the register, the login dialog, the operator
// administration, the opening of a year, the backup reminder, the main window
// and the end of the program) to the forms and routines that answer them.
#pragma once

namespace lbx {
void ShellHorgokBeallitasa();
}
