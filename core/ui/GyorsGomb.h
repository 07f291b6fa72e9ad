// A button pressed by its Alt key (the underlined letter of its caption) is
// pressed as a click presses it: the focus goes to the button first, so the
// field it leaves runs its own leaving check and fill, and the button is
// pressed only when that check let the focus go. A button a click gives no
// focus is pressed at once, as a click would press it.
#pragma once

namespace lbx {

// Installs the rule on the running application (once, by
// urlapSzabalyokTelepitese).
void gyorsGombSzabalyTelepitese();

}  // namespace lbx
