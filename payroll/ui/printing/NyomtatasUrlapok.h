// Registers the dialogs of printing and marking from the payroll list.
#pragma once

class QWidget;

namespace lbx {

void berlistaNyomtatasUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
