// The KIVA work file (see KIVAtabla.h).
#include "reports/kiva/KIVAtabla.h"

#include <cstring>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"

namespace lbx {

RecordFile KIVATABLAfile(sizeof(KIVAtype));
KIVAtype KIVArek;

namespace {

const AlaphelyzetResz kivaTablaAlaphelyzet(Reteg::reports, "kiva tabla", [] {
    KIVATABLAfile.close();
    // The empty name unbinds the file; reading and writing both assign the path again before use.
    KIVATABLAfile.assign({});
    KIVAnullazas(KIVArek);
});

}  // namespace

// The pad fields are cleared too, so whole records written out carry no stray bytes. KIVAtype must
// stay free of members that own memory.
void KIVAnullazas(KIVAtype& r) { std::memset(static_cast<void*>(&r), 0, sizeof r); }

// Built from EvSzam on each call, so a change of the open year is followed.
std::string KIVATABLAutvonal() { return pathJoin({masolatEvKonyvtar(EvSzam), "kivatabla.dta"}); }

void KIVAtablaIras(const std::vector<KIVAtype>& sorok) {
    KIVATABLAfile.setWorkFile(true);
    KIVATABLAfile.assign(KIVATABLAutvonal());
    ZarasVegen z(KIVATABLAfile);
    KIVATABLAfile.replaceAll(sorok);
}

std::vector<KIVAtype> KIVAtablaOlvasas() {
    KIVATABLAfile.assign(KIVATABLAutvonal());
    ZarasVegen z(KIVATABLAfile);
    nyitasProtokoll(KIVATABLAfile, IOHiba);
    return KIVATABLAfile.readAll<KIVAtype>();
}

}  // namespace lbx
