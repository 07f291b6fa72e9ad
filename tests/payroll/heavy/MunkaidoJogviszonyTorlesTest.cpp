// A working-time entry and the deletion of its relationship on two
// workstations, as real processes on one data folder, one of them held in
// its window while the other one runs: no working time is ever stored for a
// relationship that is gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Fajlok.h"
#include "masterdata/relations/JVlista.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "tests/payroll/MunkaidoTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

class MunkaidoJogviszonyTorles : public MunkaidoTeszt {
  protected:
    MemoriaMappa memoria;
    HMIallapot allapot;
    JVtype sor;

    void SetUp() override {
        MunkaidoTeszt::SetUp();
        rekordokIrasa(adat("HMID", 1), std::vector<HMItype>{hmiHonap(2, 1, 1, 0, 1)});
        rekordokIrasa(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"), std::vector<JVMtype>{});
        sor = JVrek;
        allapot = megnyitas(1);
        nap(15).kod = 2;
    }
    void rogzites() {
        AllandoValaszUi valasz(true);
        setUi(&valasz);
        HMIrogzites(allapot, "21", "0");
    }
    void torles() {
        AllandoValaszUi valasz(true);
        setUi(&valasz);
        JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
        JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
        JVtorles({"", 0, true, sor});
    }
    // Whether relationship 1/1 is in JOGVISZ.DTA and its working time in
    // HMID01.DTA.
    std::pair<bool, bool> megvan() const {
        const auto jv = rekordokOlvasasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
        const auto hmi = rekordokOlvasasa<HMItype>(adat("HMID", 1));
        return {std::any_of(jv.begin(), jv.end(),
                            [](const JVtype& r) { return r.ssz == 1 && r.jvssz == 1; }),
                std::any_of(hmi.begin(), hmi.end(),
                            [](const HMItype& r) { return r.ssz == 1 && r.jvssz == 1; })};
    }
};

// The entry held after it found the relationship, before its working time
// is written: the deletion waits for it and then finds the working time and
// keeps the relationship.
TEST_F(MunkaidoJogviszonyTorles, ADeletionWaitsForAnEntryInItsWindowAndKeepsTheRelationship) {
    ASSERT_TRUE(tartottOlvasasUtan(
        "HMID01.DTA", [this] { rogzites(); }, [this] { torles(); }));
    EXPECT_EQ(megvan(), std::make_pair(true, true));
}

// The deletion held after its check, the relationship not yet out: the entry
// waits for it and then finds the relationship gone.
TEST_F(MunkaidoJogviszonyTorles, AnEntryWaitsForTheDeletionInItsWindowAndIsRefused) {
    ASSERT_TRUE(tartottOlvasasUtan(
        "JOGVISZ.DTA", [this] { torles(); }, [this] { rogzites(); }));
    EXPECT_EQ(megvan(), std::make_pair(false, false));
}

}  // namespace
}  // namespace lbx::test
