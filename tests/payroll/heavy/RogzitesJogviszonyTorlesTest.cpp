// A storing and the deletion of its relationship on two workstations, as
// real processes on one data folder, one of them held in its window while
// the other one runs: no result is ever stored for a relationship that is
// gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/files/EviEredmenyek.h"
#include "core/files/Fajlok.h"
#include "masterdata/relations/JVlista.h"
#include "tests/payroll/RogzitesTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/payroll/heavy/AblakJelzes.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

constexpr int KOROK = 3;

class RogzitesJogviszonyTorles : public TarolasTorlesMellett {
  protected:
    // Employees 5 and 6, each with relationship 1; working time only for
    // 6/1 (one with working time cannot be deleted), so a storing of 5/1
    // stores with the operator told the working time is missing.
    void korKezdete(int kor) {
        jelzesMappa = *dir / ("jelzes" + std::to_string(kor));
        std::filesystem::create_directories(jelzesMappa);
        torzsadat({5, 6});
        rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{});
        rekordokIrasa(evFajl("BERD"), std::vector<JRtype>{});
        rekordokIrasa(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"), std::vector<JVMtype>{});
        rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(6, 1, 1, 0, ROGZ_HONAP)});
        for (const char* n : {"TORLJOGV.DTA", "TORLJOGVMUNK.DTA"})
            std::filesystem::remove(szintUtvonal(Szint::Y, n));
    }
    // Process 1 deletes relationship 5/1 from the list line it read before.
    void verseny(bool rogzitesVar) {
        const JVtype jv = rekordokOlvasasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"))[0];
        ASSERT_EQ(jv.ssz, 5);
        TarolasTorlesMellett::verseny(rogzitesVar, {sor("1101", 400000)}, [&] {
            JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
            JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
            return JVtorles({"", 0, true, jv}) == TorlesEredmeny::torolve;
        });
    }
    // Every stored result's relationship is there; employee 6's result is.
    void rendben() {
        const auto jogviszonyok = rekordokOlvasasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
        bool hatos = false;
        for (const BJtype& b : rekordokOlvasasa<BJtype>(evFajl("BERJ"))) {
            hatos = hatos || b.ssz == 6;
            auto jogviszony = [&](const JVtype& j) { return j.ssz == b.ssz && j.jvssz == b.jvssz; };
            EXPECT_TRUE(std::any_of(jogviszonyok.begin(), jogviszonyok.end(), jogviszony)) << b.ssz;
        }
        EXPECT_TRUE(hatos);
    }
};

// The deletion held between its check and the relationship's removal: the
// storing waits for it and then finds the relationship gone.
TEST_F(RogzitesJogviszonyTorles, AStoringWaitsForTheDeletionInItsWindowAndIsRefused) {
    for (int kor = 0; kor < KOROK; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        korKezdete(kor);
        verseny(false);
        EXPECT_EQ(readFile(jelzes("torles")), "T");
        EXPECT_EQ(readFile(jelzes("rogzites")),
                  std::string("-[") + ROGZITES_JOGVISZONY_NINCS + "]");
        rendben();
        if (HasFailure()) return;
    }
}

// The storing held before it takes the month's lock while the deletion runs
// whole: the storing then finds the relationship gone.
TEST_F(RogzitesJogviszonyTorles, AStoringHeldWhileTheRelationshipIsDeletedIsRefused) {
    for (int kor = 0; kor < KOROK; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        korKezdete(kor);
        verseny(true);
        EXPECT_EQ(readFile(jelzes("torles")), "T");
        EXPECT_EQ(readFile(jelzes("rogzites")),
                  std::string("-[") + ROGZITES_JOGVISZONY_NINCS + "]");
        rendben();
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lbx::test
