#include "core/files/Nyitas.h"

#include <chrono>
#include <thread>

#include "platform/Alaphelyzet.h"

namespace lbx {

int nyitasKiserletek = NYITAS_KISERLETEK;
int nyitasSzunetMs = NYITAS_SZUNET_MS;

void nyitasProtokoll(RecordFile& f, int& result, const std::function<void(RecordFile&)>& onCreate) {
    int failures = 0;
    for (;;) {
        result = f.tryOpen();
        if (result == 0) return;
        if (result == 2) {
            f.create();
            if (onCreate) onCreate(f);
            f.close();
            result = f.tryOpen();
            if (result == 0) return;
        }
        if (++failures >= nyitasKiserletek) throw IOError(result, f.path());
        if (nyitasSzunetMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
    }
}

void nyitasAlapRekorddal(RecordFile& f, int& result, const std::function<void()>& alap,
                         const void* buffer) {
    nyitasProtokoll(f, result, [&](RecordFile& uj) {
        alap();
        uj.write(buffer);
    });
}

namespace {
const AlaphelyzetResz alaphelyzet(Reteg::core, "nyitas", [] {
    nyitasKiserletek = NYITAS_KISERLETEK;
    nyitasSzunetMs = NYITAS_SZUNET_MS;
});
}  // namespace

}  // namespace lbx
