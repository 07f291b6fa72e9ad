// Registers the bank export form with the registry of form openers.
#pragma once

class QWidget;

namespace lbx {

void bankExpUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
