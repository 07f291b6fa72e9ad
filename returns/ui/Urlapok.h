// Registers the forms of the tax-authority returns with the registry of form
// openers; main calls it beside the other subsystems'.
#pragma once

class QWidget;

namespace lbx {

void returnsUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
