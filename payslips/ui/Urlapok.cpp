// One call per family of payslip forms.
#include "payslips/ui/Urlapok.h"

#include "payslips/frame/BerlapHivasok.h"
#include "payslips/ui/KuldesUrlapok.h"

namespace lbx {

void payslipsUrlapokRegisztralasa(QWidget* szulo) {
    berlapHivasokRegisztralasa();
    berlapKuldesUrlapokRegisztralasa(szulo);
}

}  // namespace lbx
