// The German and English payslips.
#include "payslips/worktime/BerlapMunkaido.h"

namespace lbx {

void BerszamfejtoLapNemet(int) {}
void BerszamfejtoLapAngol(int) {}

}  // namespace lbx
