// The builder of one person's 2508 M sheets.
#include "returns/m2508/Egy2508M.h"

namespace lbx {

void UjEgy2508M(ABEVeVezerlok&, const Export2508Honap&, const DRtype&, const SZABtype&,
                Egy2508MEredmeny& e, bool&) {
    e.vegzett = true;
}

}  // namespace lbx
