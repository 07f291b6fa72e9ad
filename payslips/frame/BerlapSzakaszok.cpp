// The blocks of the payslip that are still to come: each writes nothing
// until its own part takes its place.
#include "payslips/worktime/BerlapMunkaido.h"

namespace lbx {

void BerlapEgyszerusitett(BerlapAllapot&) {}
void BerlapBrutto(BerlapAllapot&) {}
void BerlapLevonasok(BerlapAllapot&) {}
void BerlapMunkaltatoi(BerlapAllapot&) {}
void BerszamfejtoLapNemet(int) {}
void BerszamfejtoLapAngol(int) {}

}  // namespace lbx
