// A storing and the deletion of its employee on two workstations, as real
// processes on one data folder, one of them held in its window while the
// other one runs: no result is ever stored for an employee who is gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/files/EviEredmenyek.h"
#include "masterdata/employees/DolgozoLista.h"
#include "tests/payroll/RogzitesTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/payroll/heavy/AblakJelzes.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

constexpr int KOROK = 3;

class RogzitesDolgozoTorles : public TarolasTorlesMellett {
  protected:
    void SetUp() override {
        RogzitesAlap::SetUp();
        torzsadat({5, 6});
    }
    void korKezdete(int kor) {
        jelzesMappa = *dir / ("jelzes" + std::to_string(kor));
        std::filesystem::create_directories(jelzesMappa);
        torzsadat({5, 6});
        rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{});
        rekordokIrasa(evFajl("BERD"), std::vector<JRtype>{});
        rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(6, 1, 1, 0, ROGZ_HONAP),
                                                           hmiHonap(5, 1, 1, 0, ROGZ_HONAP)});
        for (const char* n : {"TORLDOLG.DTA", "TORLJOGV.DTA", "TORLJOGVMUNK.DTA"})
            std::filesystem::remove(szintUtvonal(Szint::Y, n));
    }
    // Process 1 deletes employee 5 from the list it read before.
    void verseny(bool rogzitesVar) {
        const DRtype dr = rekordokOlvasasa<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA"))[0];
        ASSERT_EQ(dr.ssz, 5);
        TarolasTorlesMellett::verseny(rogzitesVar, {sor("1101", 400000), sor("6101", 60000)}, [&] {
            return DolgozoTorles({"", dr}) == TorlesEredmeny::torolve;
        });
    }
    // Every stored result's employee, relationship and working time are
    // there (employee 6's is, always); true when a result of employee 5 is
    // stored.
    bool rendben() {
        const auto dolgozok = rekordokOlvasasa<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
        const auto jogviszonyok = rekordokOlvasasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
        const auto hmid = rekordokOlvasasa<HMItype>(evFajl("HMID"));
        bool otos = false;
        for (const BJtype& b : rekordokOlvasasa<BJtype>(evFajl("BERJ"))) {
            otos = otos || b.ssz == 5;
            auto dolgozo = [&](const DRtype& d) { return d.ssz == b.ssz; };
            auto jogviszony = [&](const JVtype& j) { return j.ssz == b.ssz && j.jvssz == b.jvssz; };
            auto munkaido = [&](const HMItype& h) {
                return h.ssz == b.ssz && h.jvssz == b.jvssz && h.hanyadik == b.hanyadik;
            };
            EXPECT_TRUE(std::any_of(dolgozok.begin(), dolgozok.end(), dolgozo)) << b.ssz;
            EXPECT_TRUE(std::any_of(jogviszonyok.begin(), jogviszonyok.end(), jogviszony)) << b.ssz;
            EXPECT_TRUE(std::any_of(hmid.begin(), hmid.end(), munkaido)) << b.ssz;
        }
        return otos;
    }
};

// The deletion held between its check and the employee's removal: the
// storing waits for it (it cannot get on within the window) and then finds
// the employee gone.
TEST_F(RogzitesDolgozoTorles, AStoringWaitsForTheDeletionInItsWindowAndIsRefused) {
    for (int kor = 0; kor < KOROK; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        korKezdete(kor);
        verseny(false);
        EXPECT_EQ(readFile(jelzes("torles")), "T");
        EXPECT_EQ(readFile(jelzes("rogzites")), std::string("-[") + ROGZITES_DOLGOZO_NINCS + "]");
        EXPECT_FALSE(rendben());
        if (HasFailure()) return;
    }
}

// The storing held after the computation, before it takes the month's lock,
// while the deletion runs whole: the storing then finds the employee gone.
TEST_F(RogzitesDolgozoTorles, AStoringHeldWhileTheEmployeeIsDeletedIsRefused) {
    for (int kor = 0; kor < KOROK; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        korKezdete(kor);
        verseny(true);
        EXPECT_EQ(readFile(jelzes("torles")), "T");
        EXPECT_EQ(readFile(jelzes("rogzites")), std::string("-[") + ROGZITES_DOLGOZO_NINCS + "]");
        EXPECT_FALSE(rendben());
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lbx::test
