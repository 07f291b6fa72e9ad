// One call per family of payroll forms.
#include "payroll/ui/Urlapok.h"

#include "payroll/ui/worktime/MunkaidoUrlapok.h"

namespace lbx {

void payrollUrlapokRegisztralasa(QWidget* szulo) { munkaidoUrlapokRegisztralasa(szulo); }

}  // namespace lbx
