// Minimum contribution bases of the yearly table: the worked examples of
// entry, exit and lost days, the guaranteed-minimum question and the start
// month.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/aev/AevTabla.h"
#include "core/files/Globalis.h"
#include "platform/InstallSettings.h"
#include "tests/core/AevTesztAlap.h"

namespace lbx::test {

namespace {

using namespace lbx::test;

struct MinEset {
    const char* nev;
    const char* belep;
    const char* kilep;
    Integer jelleg;
    const char* ervKezd;
    Integer vegzIgeny;
    Integer iskVegz;
    int honap;
    std::vector<Napok> napok;
    std::optional<bool> valasz;  // the answer to the guaranteed-minimum question
    Double T, S;
};

const char* const KERDES = "Számoljak a garantált bérminimummal?";

TEST_F(AevTeszt, MinimumBasesOfTheWorkedExamples) {
    // clang-format off
    const MinEset esetek[] = {
        {"entry on 03.15 with 14 days outside", "2025.03.15", URES_DATUM, 7, "2025.03.15", 1, 0, 3,
         {{1, 14, 10}}, {}, 164787, 185385},
        {"exit on 06.20", "2024.05.01", "2025.06.20", 7, "2024.05.01", 1, 0, 6,
         {{21, 30, 10}}, {}, 193867, 218100},
        {"exit on the month's last day", "2024.05.01", "2025.03.31", 7, "2024.05.01", 1, 0, 3,
         {}, {}, 290800, 327150},
        {"3 days of unpaid leave", "2024.05.01", URES_DATUM, 7, "2024.05.01", 1, 0, 5,
         {{12, 14, 3}}, {}, 271413, 305340},
        {"nothing lost", "2024.05.01", URES_DATUM, 53, "2024.05.01", 1, 0, 5,
         {}, {}, 290800, 327150},
        {"days outside only, no exit", "2024.05.01", URES_DATUM, 7, "2024.05.01", 1, 0, 4,
         {{1, 10, 10}}, {}, 290800, 327150},
        {"days outside are not deducted", "2024.05.01", URES_DATUM, 7, "2024.05.01", 1, 0, 4,
         {{1, 10, 10}, {15, 16, 3}}, {}, 271413, 305340},
        {"entry month without lost days", "2025.03.01", URES_DATUM, 7, "2025.03.01", 1, 0, 3,
         {}, {}, 290800, 327150},
        {"every day outside, entry month", "2025.03.15", URES_DATUM, 7, "2025.03.15", 1, 0, 3,
         {{1, 31, 10}}, {}, 0, 0},
        {"qualification needed", "2024.05.01", URES_DATUM, 7, "2024.05.01", 2, 0, 5,
         {}, {}, 348800, 392400},
        {"question answered Yes", "2024.05.01", URES_DATUM, 7, "2024.05.01", 0, 4, 5,
         {}, true, 348800, 392400},
        {"question answered No", "2024.05.01", URES_DATUM, 7, "2024.05.01", 0, 6, 5,
         {}, false, 290800, 327150},
        {"no question below secondary school", "2024.05.01", URES_DATUM, 7, "2024.05.01", 0, 3, 5,
         {}, {}, 290800, 327150},
        {"kind 22", "2024.05.01", URES_DATUM, 22, "2024.05.01", 2, 0, 5,
         {}, {}, 0, 0},
        {"kind 52 is still asked", "2024.05.01", URES_DATUM, 52, "2024.05.01", 0, 4, 5,
         {}, true, 0, 0},
    };
    // clang-format on
    for (const MinEset& e : esetek) {
        for (bool tarolt : {true, false}) {
            SCOPED_TRACE(std::string(e.nev) + (tarolt ? ", stored" : ", being computed"));
            jogviszony(e.belep, e.kilep, e.jelleg);
            DRrek = dolgozoRekord(1, e.iskVegz);
            JVMtype w = munkaadatRekord(1, 1, 1, e.ervKezd);
            w.vegzIgeny = e.vegzIgeny;
            c = CegEv{};
            c.mindenHonap();
            c.munkaadatok = {w};
            honap(e.honap, 100000, e.napok);
            if (!tarolt) {
                JVMrek = w;
                HMIrek = c.hmid[e.honap].back();
                c.berj[e.honap].clear();
                c.hmid[e.honap].clear();
            }
            if (e.valasz) ui->expectAsk(KERDES, *e.valasz);
            const AEVevesTablaTipus& t =
                tarolt ? tolt(e.honap) : tolt(e.honap - 1, e.honap, 100000);
            EXPECT_EQ(t.MinTBalap[e.honap], e.T);
            EXPECT_EQ(t.MinSzocAlap[e.honap], e.S);
            EXPECT_TRUE(ui->done()) << ui->report();
        }
    }
}

TEST_F(AevTeszt, QuestionComesForEveryStoredResultAndAgainForTheMonthComputed) {
    DRrek = dolgozoRekord(1, 5);
    c.munkaadatok[0].vegzIgeny = 0;
    honap(1, 100000);
    honap(2, 100000);
    honap(2, 100000);
    c.berj[2][1].hanyadik = c.hmid[2][1].hanyadik = 2;
    JVMrek = c.munkaadatok[0];
    HMIrek = hmiHonap(1, 1, 1, 1, 3);
    ui->expectAsk(KERDES, true)
        .expectAsk(KERDES, false)
        .expectAsk(KERDES, true)
        .expectAsk(KERDES, false);
    const AEVevesTablaTipus& t = tolt(2, 3, 100000);
    EXPECT_EQ(t.MinTBalap[1], 348800);
    EXPECT_EQ(t.MinTBalap[2], 290800 + 348800);
    EXPECT_EQ(t.MinTBalap[3], 290800);
    EXPECT_EQ(t.GongyMinTBalap[13], 348800 + 639600 + 290800);
}

TEST_F(AevTeszt, StartMonthAfterTheStoredMonths) {
    jogviszony("2025.05.10");
    honap(3, 100000);  // before the start month: not read for minimums
    JVMrek = c.munkaadatok[0];
    HMIrek = hmiHonap(1, 1, 1, 1, 6);
    const AEVevesTablaTipus& t = tolt(3, 6, 100000);
    EXPECT_TRUE(t.VanAdat[3]);
    EXPECT_EQ(t.MinTBalap[3], 0);
    EXPECT_EQ(t.MinTBalap[6], 290800);
    EXPECT_EQ(t.GongyMinTBalap[5], 0);
    EXPECT_EQ(t.GongyMinTBalap[6], 290800);
}

TEST_F(AevTeszt, StoredResultWithoutWorkDataStillMarksItsMonth) {
    honap(2, 100000);
    c.berj[2][0].JVMssz = 5;
    const AEVevesTablaTipus& t = tolt(12);
    EXPECT_TRUE(t.VanAdat[2]);
    EXPECT_EQ(t.MinTBalap[2], 0);
}

TEST_F(AevTeszt, ExitMonthShareIsShownInTheDeveloperEnvironment) {
    lbx::installSettings().set(lbx::setting::FejlesztoiKornyezet, "1");
    jogviszony("2024.05.01", "2025.06.20");
    JVMrek = c.munkaadatok[0];
    HMIrek = hmiHonap(1, 1, 1, 1, 6);
    napKod(HMIrek, 21, 30, 10);
    ui->expectMessage("AEVevestablafeltoltes kilépés hónapjában\n20 9693,33333333333");
    EXPECT_EQ(tolt(5, 6, 100000).MinTBalap[6], 193867);
}

}  // namespace

}  // namespace lbx::test
