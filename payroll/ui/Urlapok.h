// Registers the forms of the working time and payroll computation with the
// registry of form openers; main calls it beside the other subsystems'.
#pragma once

class QWidget;

namespace lbx {

void payrollUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
