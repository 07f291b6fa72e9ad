// The report run (see RiportFutas.h).
#include "reports/host/RiportFutas.h"

#include <utility>

#include "core/files/RecordFile.h"
#include "core/legal/EvesOsszegek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

// Keeps the state of a report run from its start to its clean-up. The runs form a stack: futo
// points at the innermost, and each run remembers the one it replaced. Progress and label changes
// are filtered against the last value shown. Both vege and the destructor end in zaras, which does
// its work once.
RiportFutas* futo = nullptr;
RiportCimkeKijelzo cimkeKijelzo;

const AlaphelyzetResz riportFutasAlaphelyzet(Reteg::reports, "riport futas", [] {
    futo = nullptr;
    cimkeKijelzo = nullptr;
});

// The callers rule out a meret of zero before dividing. Position 1 of 8 is 12.5 and gives 12, as
// an exact half goes to the even number.
int csikErtek(std::int64_t pozicio, std::int64_t meret) {
    return static_cast<int>(
        parosKerekites(static_cast<double>(pozicio) / static_cast<double>(meret) * 100));
}

}  // namespace

RiportFutas::RiportFutas(bool fekvo) : elozo_(futo) {
    if (fekvo) NyomtElforgatas = true;
    futo = this;
    // A constructor that throws gets no destructor call, so the clean-up has to be started here
    // before the error goes on.
    try {
        NyomtatasKezdes();
        csikAblak_.emplace("Feldolgozás", 100);
    } catch (...) {
        zaras();
        throw;
    }
}

RiportFutas::~RiportFutas() { zaras(); }

RecordFile& RiportFutas::fajl(RecordFile& f) {
    fajlok_.push_back(&f);
    return f;
}

void RiportFutas::vegen(std::function<void()> lepes) { lepesek_.push_back(std::move(lepes)); }

void RiportFutas::csik(std::int64_t pozicio, std::int64_t meret) {
    if (meret <= 0) return;
    const int uj = csikErtek(pozicio, meret);
    if (uj == csik_) return;
    csik_ = uj;
    ui().progressStep(uj);
}

void RiportFutas::cimke(const std::string& szoveg) {
    if (szoveg == cimke_) return;
    cimke_ = szoveg;
    if (cimkeKijelzo) cimkeKijelzo(cimke_);
}

bool RiportFutas::kivaHonap(int honap) {
    auto it = kiva_.find(honap);
    if (it == kiva_.end()) it = kiva_.emplace(honap, KIVAhonap(honap)).first;
    return it->second;
}

double RiportFutas::lapKapacitas(Betumeret b) {
    const double l = NYCONFrek.maxsor;
    const double pica = NYCONFrek.pica;
    switch (b) {
        case Betumeret::Elite:
            // A zero size in the settings would divide by zero, so the plain maxsor is used
            // instead.
            return NYCONFrek.elite ? l * pica / NYCONFrek.elite : l;
        case Betumeret::Surit:
            return NYCONFrek.surit ? l * pica / NYCONFrek.surit : l;
        case Betumeret::Pica:
            break;
    }
    return l;
}

void RiportFutas::vege() {
    NyomtatasVege();
    csikZaras();
    NyomtMegmutatas();
    zaras();
}

RiportFutas* RiportFutas::aktualis() { return futo; }

void RiportFutas::csikZaras() noexcept {
    if (csikAblak_) csikAblak_->zaras();
}

void RiportFutas::zaras() noexcept {
    // After vege the destructor comes here again; the flag keeps the steps from running twice.
    if (zarva_) return;
    zarva_ = true;
    for (auto it = lepesek_.rbegin(); it != lepesek_.rend(); ++it) {
        // Each step is shielded on its own, so that one failure neither skips the remaining
        // clean-up nor leaves this noexcept function.
        try {
            (*it)();
        } catch (...) {
        }
    }
    for (RecordFile* f : fajlok_) f->close();
    try {
        cimke(RIPORT_CIMKE_ALAP);
    } catch (...) {
    }
    try {
        NyomtatFile.close();
    } catch (...) {
    }
    csikZaras();
    NyomtElforgatas = false;
    // A run that is not the innermost leaves the pointer alone.
    if (futo == this) futo = elozo_;
}

RiportCimkeKijelzo riportCimkeKijelzes(RiportCimkeKijelzo kijelzo) {
    std::swap(cimkeKijelzo, kijelzo);
    return kijelzo;
}

void riportCsik(std::int64_t pozicio, std::int64_t meret) {
    if (RiportFutas* f = RiportFutas::aktualis()) {
        f->csik(pozicio, meret);
    } else if (meret > 0) {
        ui().progressStep(csikErtek(pozicio, meret));
    }
}

void HianyosListaMegjegyzes() {
    NyomtatFile.writeln(NyKiemelBe + HIANYOS_LISTA_SZOVEG + NyKiemelKi);
}

}  // namespace lbx
