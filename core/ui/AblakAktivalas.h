// The keyboard after a window closes: when a form or a message box closes,
// the window that was active when it opened is activated again (while a
// modal window is still open, the topmost of them), so that typing and the
// Alt keys go on there without a click. The window manager alone does not
// always hand the activation back, and then no window of the program has
// the keyboard.
#pragma once

namespace lbx {

// Installs the rule on the running application (once, by
// urlapSzabalyokTelepitese).
void ablakAktivalasTelepitese();

}  // namespace lbx
