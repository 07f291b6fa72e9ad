#include "core/files/EviEredmenyek.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

TorlesAblakHorog torlesEllenorzesUtan = nullptr;

namespace {
const AlaphelyzetResz EviEredmenyekAlaphelyzet(Reteg::core, "torles-ablak",
                                               [] { torlesEllenorzesUtan = nullptr; });
}  // namespace

struct EviEredmenyekZarva::Honap {
    RecordFile f{sizeof(BJtype)};
    std::unique_ptr<RecordFile::Lock> zar;
};

EviEredmenyekZarva::EviEredmenyekZarva() = default;

EviEredmenyekZarva::~EviEredmenyekZarva() {
    // Given back in the reverse order.
    for (auto it = honapok_.rbegin(); it != honapok_.rend(); ++it) {
        if (!*it) continue;
        (*it)->zar.reset();
        (*it)->f.close();
    }
}

int EviEredmenyekZarva::keres(const std::function<bool(const BJtype&)>& talalat,
                              const std::function<void(int)>& honapElott) {
    const std::string ev = adatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m) {
        if (honapElott) honapElott(m);
        std::unique_ptr<Honap>& h = honapok_[static_cast<std::size_t>(m - 1)];
        if (!h) {
            h = std::make_unique<Honap>();
            h->f.assign(haviFajl(ev, "BERJ", m));
            nyitasProtokoll(h->f, IOHiba);
            h->zar = std::make_unique<RecordFile::Lock>(h->f, LockKind::Shared);
        }
        RecordView v = h->f.view();
        for (std::size_t i = 0; i < v.count(); ++i)
            if (talalat(v.as<BJtype>(i))) return m;
    }
    return 0;
}

}  // namespace lbx
