// The payroll-register family of forms in the registry.
#pragma once

class QWidget;
class TNyomtatasok;

namespace lbx {

// The dialog, and with a host the register behind it.
void regiszterUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host = nullptr);

}  // namespace lbx
