// Registers the payslip routines and forms with the registry of form
// openers; main calls it beside the other subsystems'.
#pragma once

class QWidget;

namespace lbx {

void payslipsUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
