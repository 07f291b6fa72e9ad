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

class RogzitesDolgozoTorles : public RogzitesAlap {
  protected:
    MemoriaMappa memoria;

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
    // Process 0 stores employee 5's computation, process 1 deletes the
    // employee from the list it read before; `kimenet` gets what each told.
    void verseny(bool rogzitesVar) {
        const DRtype dr = rekordokOlvasasa<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA"))[0];
        ASSERT_EQ(dr.ssz, 5);
        ASSERT_TRUE(parhuzamosan(2, [&](int p) {
            AllandoValaszUi valasz(true);
            setUi(&valasz);
            std::string k;
            // The storing's series has read the master files before (employee
            // 6 stored first): it finds the deletion by looking again.
            RogzitesMunkamenet m(ROGZ_HONAP);
            if (p == 0) {
                SzamfejtesAllapot hatos = allapot({sor("1101", 400000)});
                hatos.DR.ssz = hatos.JV.ssz = hatos.JVM.ssz = hatos.BJ.ssz = 6;
                if (!SzamfejtesRogzites(hatos, m, ROGZ_PROGRAMDATUM).tarolva)
                    throw std::runtime_error("employee 6 not stored");
            }
            const bool tartott = (p == 0) == rogzitesVar;
            if (tartott) {
                (p == 0 ? rogzitesZarElott : torlesEllenorzesUtan) = ablakban;
            } else if (!var("ablakban", std::chrono::seconds(10))) {
                throw std::runtime_error("the other process never reached its window");
            }
            if (p == 0) {
                SzamfejtesAllapot a = allapot({sor("1101", 400000), sor("6101", 60000)});
                k = SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).tarolva ? "R" : "-";
            } else {
                k = DolgozoTorles({"", dr}) == TorlesEredmeny::torolve ? "T" : "-";
            }
            for (const std::string& u : valasz.uzenetek) k += "[" + u + "]";
            writeFile(jelzes(p == 0 ? "rogzites" : "torles"), k);
            if (!tartott) jelez("masik-kesz");
        }));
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
