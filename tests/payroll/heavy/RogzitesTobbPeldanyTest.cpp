// Storing and deleting computations as real processes on one data folder: a
// storing killed right before each of its writes in turn, and a copy deleting
// computations while another stores the same relationships.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/records/EredmenyKulcsok.h"
#include "payroll/storing/SzamfejtesTorles.h"
#include "tests/payroll/RogzitesTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

class RogzitesTobbPeldany : public RogzitesAlap {
  protected:
    MemoriaMappa memoria;

    static constexpr std::size_t SOROK = 3;

    void honapAlaphelyzet(std::vector<BJtype> berj = {}, std::vector<JRtype> berd = {},
                          std::vector<HMItype> hmid = {}) {
        rekordokIrasa(evFajl("BERJ"), berj);
        rekordokIrasa(evFajl("BERD"), berd);
        rekordokIrasa(evFajl("HMID"), hmid);
    }
    SzamfejtesAllapot szamfejtes(Integer ssz) {
        SzamfejtesAllapot a =
            allapot({sor("1101", 400000), sor("6101", 60000), sor("2121", 52000)});
        a.JV.ssz = a.JVM.ssz = a.DR.ssz = a.BJ.ssz = ssz;
        return a;
    }

    struct Honap {
        std::vector<BJtype> berj;
        std::vector<JRtype> berd;
        std::vector<HMItype> hmid;
    };
    Honap honap() const {
        return {rekordokOlvasasa<BJtype>(evFajl("BERJ")), rekordokOlvasasa<JRtype>(evFajl("BERD")),
                rekordokOlvasasa<HMItype>(evFajl("HMID"))};
    }
    static bool van(const Honap& h, Integer ssz, Integer hanyadik) {
        for (const BJtype& b : h.berj)
            if (b.ssz == ssz && b.jvssz == 1 && b.hanyadik == hanyadik) return true;
        return false;
    }
    // Every stored result has its rows and nothing else is on disk: no mark,
    // no row and no working-time claim without a result.
    void rendben(const Honap& h) {
        EXPECT_EQ(std::filesystem::file_size(evFajl("BERJ")) % sizeof(BJtype), 0u);
        std::map<std::tuple<Integer, Integer, Integer>, std::size_t> sorok;
        for (const JRtype& r : h.berd) ++sorok[{r.ssz, r.jvssz, r.hanyadik}];
        for (const BJtype& b : h.berj) EXPECT_EQ((sorok[{b.ssz, b.jvssz, b.hanyadik}]), SOROK);
        EXPECT_EQ(h.berd.size(), h.berj.size() * SOROK);
        for (const HMItype& m : h.hmid) {
            if (m.hanyadik != 0) {
                EXPECT_TRUE(van(h, m.ssz, m.hanyadik)) << m.hanyadik;
            }
        }
    }
};

// A storing killed right before its n-th write, for every n in turn: the month
// holds the computation whole or not at all, and the next storing and a
// deletion work.
TEST_F(RogzitesTobbPeldany, StoringKilledBeforeEachWriteLeavesTheComputationWholeOrNone) {
    int olesek = 0;
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("killed before write " + std::to_string(n));
        honapAlaphelyzet({}, {},
                         {hmiHonap(5, 1, 1, 0, ROGZ_HONAP), hmiHonap(5, 1, 1, 0, ROGZ_HONAP)});
        const OlesVege v = irasElottMegolve(n, [&] {
            RogzitesMunkamenet m(ROGZ_HONAP);
            SzamfejtesAllapot a = szamfejtes(5);
            SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
        });
        ASSERT_NE(v, OlesVege::Hibas);
        if (v == OlesVege::Lefutott) {
            rendben(honap());
            break;
        }
        ++olesek;

        // As readers see it: the result with all its rows, or no row at all.
        Honap h = honap();
        const bool egesz = van(h, 5, 1);
        const std::vector<JRtype> lathato = eredmenyesSorok(h.berd, h.berj);
        EXPECT_EQ(lathato.size(), egesz ? SOROK : 0u);
        if (egesz) {
            EXPECT_EQ(h.hmid[0].hanyadik, 1);
            EXPECT_EQ(h.hmid[1].hanyadik, 0);
        }

        RogzitesMunkamenet m(ROGZ_HONAP);
        SzamfejtesAllapot a = szamfejtes(5);
        EXPECT_EQ(SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).hanyadik, egesz ? 2 : 1);
        h = honap();
        rendben(h);
        ASSERT_EQ(h.berj.size(), egesz ? 2u : 1u);
        EXPECT_EQ(h.hmid[egesz ? 1 : 0].hanyadik, egesz ? 2 : 1);

        JVtype jv{};
        jv.ssz = 5;
        jv.jvssz = 1;
        EXPECT_TRUE(SzamfejtesTorles(h.berj.back(), jv, ROGZ_HONAP, false));
        h = honap();
        rendben(h);
        EXPECT_EQ(h.berj.size(), egesz ? 1u : 0u);
        if (HasFailure()) return;
    }
    // The mark, the rows, the working-time claim and the result at least.
    EXPECT_GE(olesek, 4);
}

// A deletion killed right before its n-th write, for every n in turn, with
// and without the working time: once the next copy has repaired the month
// (and deleted the computation again where it was still there), each log
// holds what left the month exactly once.
TEST_F(RogzitesTobbPeldany, DeletionKilledBeforeEachWriteLogsWhatTheMonthLostOnce) {
    const BJtype bj = berjRekord(5, 1, 1, 1);
    std::vector<JRtype> sorok;
    for (std::size_t k = 0; k < SOROK; ++k)
        sorok.push_back(berdSor(5, 1, 1, 1, "1101", 100 + static_cast<double>(k)));
    const HMItype hmi = hmiHonap(5, 1, 1, 1, ROGZ_HONAP);
    JVtype jv{};
    jv.ssz = 5;
    jv.jvssz = 1;
    for (const bool munkaidoIs : {false, true}) {
        int olesek = 0;
        for (int n = 1; n <= 40; ++n) {
            SCOPED_TRACE(std::string(munkaidoIs ? "with" : "without") +
                         " the working time, killed before write " + std::to_string(n));
            honapAlaphelyzet({bj}, {berdSor(6, 1, 1, 1, "1101", 1), sorok[0], sorok[1], sorok[2]},
                             {hmi});
            for (const char* naplo : {"TBRJ", "TBRD", "HMTR"})
                rekordokIrasa(evFajl(naplo), std::vector<char>{});
            const OlesVege v =
                irasElottMegolve(n, [&] { SzamfejtesTorles(bj, jv, ROGZ_HONAP, munkaidoIs); });
            ASSERT_NE(v, OlesVege::Hibas);
            const bool megolve = v == OlesVege::Megolve;
            if (megolve) {
                ++olesek;
                RecordFile berj(sizeof(BJtype));
                berj.assign(evFajl("BERJ"));
                ASSERT_EQ(berj.tryOpen(), IOEredmeny::Rendben);
                berj.exclusively([&] { felbeMaradtJavitas(berj, ROGZ_HONAP); });
                berj.close();
                if (van(honap(), 5, 1)) {
                    EXPECT_TRUE(SzamfejtesTorles(bj, jv, ROGZ_HONAP, munkaidoIs));
                }
            }
            const Honap h = honap();
            EXPECT_TRUE(h.berj.empty());
            ASSERT_EQ(h.berd.size(), 1u);
            EXPECT_EQ(h.berd[0].ssz, 6);
            const std::vector<BJtype> tbrj = rekordokOlvasasa<BJtype>(evFajl("TBRJ"));
            ASSERT_EQ(tbrj.size(), 1u);
            EXPECT_EQ(std::make_tuple(tbrj[0].ssz, tbrj[0].jvssz, tbrj[0].hanyadik),
                      std::make_tuple(5, 1, 1));
            EXPECT_EQ(tbrj[0].torlido.raw().substr(0, 10), MaiDatum);
            const std::vector<JRtype> tbrd = rekordokOlvasasa<JRtype>(evFajl("TBRD"));
            ASSERT_EQ(tbrd.size(), SOROK);
            for (std::size_t k = 0; k < SOROK; ++k) {
                EXPECT_EQ(std::memcmp(&tbrd[k], &sorok[k], sizeof(JRtype)), 0) << k;
            }
            // The working time is gone to its log or freed, never both.
            const std::vector<HMItype> hmtr = rekordokOlvasasa<HMItype>(evFajl("HMTR"));
            EXPECT_EQ(h.hmid.size() + hmtr.size(), 1u);
            if (h.hmid.size() == 1) {
                EXPECT_EQ(h.hmid[0].hanyadik, 0);
            }
            if (!munkaidoIs) {
                EXPECT_EQ(h.hmid.size(), 1u);
            }
            if (!megolve) {
                EXPECT_EQ(h.hmid.size(), munkaidoIs ? 0u : 1u);
                break;
            }
            if (HasFailure()) return;
        }
        // The mark, the result, its log, the working time, the rows' log and
        // the rows at least.
        EXPECT_GE(olesek, 6);
    }
}

// One copy deletes the stored computation of 100 relationships while another
// stores a new one for each: every computation stored is whole, 20 rounds.
TEST_F(RogzitesTobbPeldany, DeletingWhileAnotherCopyStoresKeepsEveryNewComputationWhole) {
    constexpr Integer N = 100;
    std::vector<Integer> sszek;
    for (Integer i = 1; i <= N; ++i) sszek.push_back(i);
    torzsadat(sszek);
    for (int kor = 0; kor < 20; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        std::vector<BJtype> berj;
        std::vector<JRtype> berd;
        std::vector<HMItype> hmid;
        for (Integer i = 1; i <= N; ++i) {
            berj.push_back(berjRekord(i, 1, 1, 1));
            for (std::size_t k = 0; k < SOROK; ++k) berd.push_back(berdSor(i, 1, 1, 1, "1101", 1));
            hmid.push_back(hmiHonap(i, 1, 1, 1, ROGZ_HONAP));
        }
        honapAlaphelyzet(berj, berd, hmid);
        ASSERT_TRUE(parhuzamosan(2, [&](int p) {
            if (p == 0) {
                // A storing that comes before the deletion of the same
                // relationship finds its working time claimed and says so.
                AllandoValaszUi valasz(true);
                setUi(&valasz);
                RogzitesMunkamenet m(ROGZ_HONAP);
                for (Integer i = 1; i <= N; ++i) {
                    SzamfejtesAllapot a = szamfejtes(i);
                    SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
                }
                return;
            }
            for (Integer i = 1; i <= N; ++i) {
                JVtype jv{};
                jv.ssz = i;
                jv.jvssz = 1;
                if (!SzamfejtesTorles(berjRekord(i, 1, 1, 1), jv, ROGZ_HONAP, false))
                    throw std::runtime_error("not deleted: " + std::to_string(i));
            }
        }));
        const Honap h = honap();
        rendben(h);
        ASSERT_EQ(h.berj.size(), static_cast<std::size_t>(N));
        for (const BJtype& b : h.berj) EXPECT_EQ(b.brutto, 400000) << b.ssz;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lbx::test
