// The payout documents in the registry (see KifizetesiJelentesek.h).
#include "payslips/ui/payout/KifizetesiJelentesek.h"

#include "payslips/payout/AlairoIv.h"
#include "payslips/payout/Cimletjegyzek.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/BJform.h"

namespace lbx {

namespace {

// A report step: runs the writer when asked to show, answers OK.
template <class C>
void kifizJelentes(void (*iro)(const typename C::Be&)) {
    urlapNyitoRegisztralas<C>([iro](const typename C::Be& be, bool mutat) {
        SzerzodesValasz<C> v;
        v.megnyilt = true;
        if (!mutat) return v;
        iro(be);
        v.ok = true;
        return v;
    });
}

}  // namespace

void kifizetesiJelentesekRegisztralasa() {
    kifizJelentes<szerzodes::AlairoIvJelentes>(&AlairoIv);
    kifizJelentes<szerzodes::AlairoIvOsszeggelJelentes>(&AlairoIvOsszeggel);
    kifizJelentes<szerzodes::CimletjegyzekJelentes>(&Cimletjegyzek);
    kifizJelentes<szerzodes::HetiAlairoIvJelentes>(&HetiAlairoIv);
    kifizJelentes<szerzodes::HetiCimletjegyzekJelentes>(&HetiCimletjegyzek);
}

}  // namespace lbx
