// Registers the certificate forms with the registry of form openers; main
// calls it beside the other subsystems'.
#pragma once

class QWidget;

namespace lbx {

void certificatesUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
