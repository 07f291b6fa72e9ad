// The payroll-register family of forms in the registry.
#pragma once

class QWidget;

namespace lbx {

void regiszterUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
