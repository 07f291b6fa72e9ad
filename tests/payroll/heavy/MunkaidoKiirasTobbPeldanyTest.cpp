// The hourly-performance step writes the computed working time into the
// month's free working-time record; held between its read of HMID<mm>.DTA
// and its write while another workstation stores a computation that claims
// that record, it does not write the claim away (real processes on one
// data folder).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/files/RecordFile.h"
#include "tests/payroll/BruttoTeszt.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

std::string hmid, kesz;
pid_t masik = -1;

// Held after the first whole read of the month's file (olvasasUtan): the
// other workstation claims the record (serial 3) as a storing does.
void masikFoglal(const std::string& path) {
    if (path != hmid) return;
    olvasasUtan = nullptr;
    masik = gyerekben([] {
        RecordFile f(sizeof(HMItype));
        f.assign(hmid);
        if (f.tryOpen(std::chrono::steady_clock::now() + std::chrono::seconds(5)) !=
            IOEredmeny::Rendben)
            throw std::runtime_error("HMID");
        f.exclusively([&] {
            HMItype r;
            f.seek(0);
            f.read(&r);
            r.hanyadik = 3;
            f.seek(0);
            f.write(&r);
        });
        writeFile(kesz, "1");
    });
    const auto vege = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (!std::filesystem::exists(kesz) && std::chrono::steady_clock::now() < vege)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST_F(BruttoTeszt, TheWorkingTimeWrittenBackLeavesAClaimMadeMeanwhile) {
    for (int k = 0; k < 5; ++k) a.HMI.nap[k].kod = 1;
    a.JVM.bermod = 4;
    hmid = hmidFajl(HONAP);
    for (int kor = 0; kor < 3; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        a.sorok.clear();
        rekordokIrasa(hmid, std::vector<HMItype>{a.HMI});
        a.HMIbeolvasott = a.HMI;
        dialogok.szorzok = {160, 105.5};
        hozzaad(sor("1101", 0, 2000));
        kesz = *dir / ("kesz" + std::to_string(kor));
        olvasasUtan = masikFoglal;
        futtatas();
        ASSERT_TRUE(bevar(masik));
        const HMItype r = rekordokOlvasasa<HMItype>(hmid).at(0);
        EXPECT_EQ(r.hanyadik, 3);
        EXPECT_EQ(r.ora[0].telj, 105.5);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lbx::test
