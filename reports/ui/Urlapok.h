// Registers the report forms with the registry of form openers; main calls
// it beside the other subsystems'.
#pragma once

class QWidget;

namespace lbx {

void reportsUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
