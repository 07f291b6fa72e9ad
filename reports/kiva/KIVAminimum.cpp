/*
 * Turns a monthly wage minimum into the rounded KIVA floor, keeping the larger of two reductions
 * by lost days.
 */
#include "reports/kiva/KIVAminimum.h"

#include <algorithm>

#include "core/text/Szovegek.h"

namespace lbx {

double KIVAminimumAlap(double W, int napok, int kiesoNapok) {
    if (kiesoNapok == napok) return 0;
    double napi = W / 30;
    double v = W - napi * kiesoNapok;
    // With W 300000 and 10 lost days, 31 days give max(200000, 210000) = 210000, but 28 days keep
    // 200000 against 180000.
    if (kiesoNapok > 0) v = std::max(v, napi * (napok - kiesoNapok));
    return Kerekit(0, v * 1.125);
}

}  // namespace lbx
