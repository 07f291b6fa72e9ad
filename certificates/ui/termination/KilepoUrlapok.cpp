#include "certificates/ui/termination/KilepoUrlapok.h"

namespace lbx {

void kilepoUrlapokRegisztralasa(QWidget* /*szulo*/) {}

}  // namespace lbx
