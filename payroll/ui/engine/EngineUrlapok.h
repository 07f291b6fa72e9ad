// Registers the forms of the payroll list and the computation in the
// registry of form openers.
#pragma once

class QWidget;

namespace lbx {
void payrollEngineUrlapokRegisztralasa(QWidget* szulo);
}
