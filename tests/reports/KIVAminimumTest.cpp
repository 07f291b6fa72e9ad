// The KIVA base floor of a company member: the wage minimum, the lost days and
// the month without a working-time record.
#include <gtest/gtest.h>

#include "core/legal/EvesOsszegek.h"
#include "core/text/Szovegek.h"
#include "reports/kiva/KIVAminimum.h"

namespace lbx::test {
namespace {

TEST(KIVAminimumAlap, FloorOfTheMonth) {
    struct Eset {
        double W;
        int napok, kiesok;
        double vart;
    };
    const double mb = Minimalber(3);
    const double gb = GarantaltBerminimum(3);
    const Eset esetek[] = {
        {mb, 31, 0, 327150},                  // whole month, no qualification
        {mb, 31, 10, 229005},                 // the days left count more than the lost ones
        {mb, 30, 10, 218100},                 // both ways 193 866.67
        {mb, 31, 31, 0},                      // every day lost
        {mb, 0, 0, 0},                        // no working-time record
        {gb, 31, 0, Kerekit(0, gb * 1.125)},  // qualification needed
    };
    for (const Eset& e : esetek)
        EXPECT_DOUBLE_EQ(KIVAminimumAlap(e.W, e.napok, e.kiesok), e.vart)
            << e.W << " " << e.napok << " " << e.kiesok;
}

}  // namespace
}  // namespace lbx::test
