// One call per family of payslip forms.
#include "payslips/ui/Urlapok.h"

#include "payslips/frame/BerlapHivasok.h"

namespace lbx {

void payslipsUrlapokRegisztralasa(QWidget*) { berlapHivasokRegisztralasa(); }

}  // namespace lbx
