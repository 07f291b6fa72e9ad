// Registers the forms of the transfers with the registry of form openers;
// main calls it beside the other subsystems'.
#pragma once

class QWidget;

namespace lbx {

void transfersUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
