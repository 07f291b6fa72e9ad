// The absence-fee operations in use.
#include "payroll/engine/TavolletiDij.h"

namespace lbx {

namespace {

// Stands in while nothing is installed, so callers need no null check.
class NullaTavolletiDij final : public TavolletiDijSzamito {
  public:
    double Megerosites(SzamfejtesAllapot&, int) override { return 0; }
    double Orakbol(SzamfejtesAllapot&, int, double) override { return 0; }
    double Alap(SzamfejtesAllapot&, int) override { return 0; }
};

NullaTavolletiDij& nullaTavolletiDij() {
    static NullaTavolletiDij sz;
    return sz;
}

// Not owned: whoever installs it must keep it alive while it is in use.
TavolletiDijSzamito* telepitettTavolletiDij = nullptr;

}  // namespace

// A SzamfejtesAllapot stores this address when it is constructed, so a later installation does not
// reach existing states.
TavolletiDijSzamito& tavolletiDijSzamito() {
    return telepitettTavolletiDij ? *telepitettTavolletiDij : nullaTavolletiDij();
}

void tavolletiDijSzamitoBeallitas(TavolletiDijSzamito* sz) { telepitettTavolletiDij = sz; }

}  // namespace lbx
