#include "core/files/Nyitas.h"

#include <chrono>
#include <thread>

#include "platform/Alaphelyzet.h"

namespace lbx {

int nyitasKiserletek = NYITAS_KISERLETEK;
int nyitasSzunetMs = NYITAS_SZUNET_MS;

namespace {
void szunet() {
    if (nyitasSzunetMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
}
}  // namespace

void nyitasProtokoll(RecordFile& f, IOEredmeny& result,
                     const std::function<void(RecordFile&)>& onCreate) {
    int failures = 0;
    for (;;) {
        result = f.tryOpen();
        if (result == IOEredmeny::Rendben) return;
        if (result == IOEredmeny::NincsFajl) {
            // A copy that created it first wins; its file is opened below.
            if (onCreate)
                f.createWith(onCreate);
            else
                f.create();
            f.close();
            result = f.tryOpen();
            if (result == IOEredmeny::Rendben) return;
        }
        if (++failures >= nyitasKiserletek) throw IOError(result, f.path());
        szunet();
    }
}

void nyitasAlapRekorddal(RecordFile& f, IOEredmeny& result, const std::function<void()>& alap,
                         const void* buffer) {
    nyitasProtokoll(f, result, [&](RecordFile& uj) {
        alap();
        uj.write(buffer);
    });
}

void letezoNyitas(RecordFile& f) {
    for (int i = 1;; ++i) {
        IOEredmeny r = f.tryOpen();
        if (r == IOEredmeny::Rendben) return;
        if (i >= nyitasKiserletek) throw IOError(r, f.path());
        szunet();
    }
}

namespace {
const AlaphelyzetResz nyitasAlaphelyzet(Reteg::core, "nyitas", [] {
    nyitasKiserletek = NYITAS_KISERLETEK;
    nyitasSzunetMs = NYITAS_SZUNET_MS;
});
}  // namespace

}  // namespace lbx
