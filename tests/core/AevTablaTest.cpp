// The yearly table of a lump-sum-taxed sole trader: the fill from a small
// company year, the opening values, the minimum bases of the worked examples,
// and the bases, their distribution over a quarter and the amounts payable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/aev/AevFazisok.h"
#include "core/aev/AevTabla.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "platform/InstallSettings.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx::test;

struct Napok {
    int tol, ig;
    Integer kod;
};

class AevTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
        jogviszony("2024.05.01");
        DRrek = dolgozoRekord(1);
        c.dolgozok = {DRrek};
        c.munkaadatok = {munkaadatRekord(1, 1, 1, "2024.05.01")};
    }
    void jogviszony(const std::string& belep, const std::string& kilep = URES_DATUM,
                    Integer jelleg = 7) {
        JVrek = jogviszonyRekord(1, 1, jelleg, belep, kilep);
        JVrek.atalanyadozo = 1;
    }
    // A stored month: one result of the relationship and its working time.
    void honap(int m, Double brutto, const std::vector<Napok>& napok = {}) {
        BJtype r = berjRekord(1, 1, 1, 1);
        r.brutto = brutto;
        c.berj[m].push_back(r);
        HMItype h = hmiHonap(1, 1, 1, 1, m);
        for (const Napok& n : napok) napKod(h, n.tol, n.ig, n.kod);
        c.hmid[m].push_back(h);
    }
    const AEVevesTablaTipus& tolt(int honapig, int aktho = 0, Double osszeg = 0) {
        c.iras();
        bool kesz = false;
        AEVevesTablaFeltoltes(1, 1, honapig, aktho, osszeg, kesz);
        EXPECT_TRUE(kesz);
        return AEVevesTabla;
    }
    CegEv c;
};

TEST_F(AevTeszt, WithoutDataEveryCellIsZero) {
    for (const AEVsorLeiras& s : AEVsorok()) (AEVevesTabla.*s.sor).fill(5);
    AEVevesTabla.VanAdat.fill(true);
    const AEVevesTablaTipus& t = tolt(12);
    ASSERT_EQ(AEVsorok().size(), 36u);
    for (const AEVsorLeiras& s : AEVsorok())
        for (int i = 0; i <= 16; ++i) ASSERT_EQ((t.*s.sor)[i], 0.0) << s.nev << " " << i;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_FALSE(t.VanAdat[m]);
        EXPECT_FALSE(t.NyitoHonap[m]);
        EXPECT_EQ(t.CSKmod[m], 0);
    }
}

TEST_F(AevTeszt, TaxFreePartAndTheFirstQuarters) {
    for (int m = 1; m <= 4; ++m) honap(m, 500000);
    const AEVevesTablaTipus& t = tolt(12);
    const Double adomentes[] = {500000, 500000, 500000, 244800, 0, 0};
    for (int m = 1; m <= 6; ++m) EXPECT_EQ(t.Adomentes[m], adomentes[m - 1]) << m;
    EXPECT_EQ(t.Adomentes[13], 1500000);
    EXPECT_EQ(t.Adomentes[14], 244800);
    EXPECT_EQ(t.Jovedelem[13], 1500000);
    EXPECT_EQ(t.GongyJovedelem[14], 2000000);
    EXPECT_EQ(t.SZJAalap[4], 255200);
    EXPECT_EQ(t.GongySZJAalap[16], 255200);
    EXPECT_EQ(t.SzamSZJA[4], 38280);
    // No tax base in the first quarter: the minimums are declared.
    for (int m = 1; m <= 3; ++m) {
        EXPECT_TRUE(t.VanAdat[m]);
        EXPECT_EQ(t.BevallottTBalap[m], 290800);
        EXPECT_EQ(t.BevallottSzocAlap[m], 327150);
        EXPECT_EQ(t.TBjarulek[m], 53798);
        EXPECT_EQ(t.SzamSzocAdo[m], 42530);
    }
    EXPECT_EQ(t.GongyMinTBalap[13], 872400);
    EXPECT_EQ(t.BevallottTBalap[13], 872400);
    EXPECT_EQ(t.BevallottTBalap[4], 290800);  // only April has data in the second quarter
    EXPECT_FALSE(t.VanAdat[5]);
    EXPECT_EQ(t.BevallottTBalap[5], 0);
}

TEST_F(AevTeszt, StoredResultsAddUpWithinAMonth) {
    honap(2, 300000);
    honap(2, 100000);
    c.berj[2][0].CSKbeirt = 350000;
    c.berj[2][1].CSKbeirt = 50000;
    c.berj[2][0].SZJAKt25 = 1000;
    c.berj[2][1].SZJAKt25 = 2000;
    c.berj[2][1].SZJAKCSKmod = 50;
    c.berj[2][1].hanyadik = 2;
    c.hmid[2][1].hanyadik = 2;
    const AEVevesTablaTipus& t = tolt(12);
    EXPECT_EQ(t.Jovedelem[2], 400000);
    EXPECT_EQ(t.SZJA25Kedv[2], 0);  // capped to the month's tax base, which is 0
    EXPECT_EQ(t.CsaladiKedvBeirt[2], 400000);
    EXPECT_EQ(t.CsaladiKedvMax[2], 50000);  // the second result's, against both incomes
    EXPECT_EQ(t.CSKmod[2], 50);
    EXPECT_EQ(t.MaradekCsaladiKedv[2], 0);  // mode 50: nothing left for the contribution
    EXPECT_EQ(t.MaxJarKedv[2], 0);
    EXPECT_EQ(t.MinTBalap[2], 2 * 290800.0);  // one minimum for each result
}

TEST_F(AevTeszt, MonthBeingComputedTakesTheRelationshipsReliefs) {
    honap(3, 100000);
    c.berj[3][0].SZJAKt25 = 1234;
    c.berj[3][0].SZJAKt30 = 4321;
    c.iras();
    JVrek.SZJA25kedv = 1;
    JVrek.SZJA25osszeg = 50000;
    JVrek.SZJA25kezd.setRaw("2025.01.01");  // no end date: covers no month
    JVrek.SZJA30kedv = 1;
    JVrek.SZJA30osszeg = 30000;
    JVrek.SZJA30kezd.setRaw("2025.03.01");
    JVrek.SZJA30vege.setRaw("2025.12.31");
    JVrek.SzemKedvTip = 1;
    JVrek.EHfajta = 1;
    JVrek.EHosszeg = 5000;
    JVrek.EHkezd.setRaw("2025.04.01");
    JVrek.EHvege.setRaw("2025.12.31");
    AEVevesTablaTipus t{};
    lbx::aev::jovedelmek(t, 1, 1, 3, 3, 400000);
    EXPECT_EQ(t.Jovedelem[3], 500000);
    EXPECT_EQ(t.SZJA25Kedv[3], 1234);
    EXPECT_EQ(t.SZJA30Kedv[3], 30000);
    EXPECT_EQ(t.SzemKedv[3], 96900);
    EXPECT_EQ(t.EHKedv[3], 0);

    // Nothing stored yet: the month has data through the amount alone.
    t = AEVevesTablaTipus{};
    lbx::aev::jovedelmek(t, 1, 1, 0, 3, 400000);
    EXPECT_EQ(t.Jovedelem[3], 400000);
    EXPECT_TRUE(t.VanAdat[3]);
    EXPECT_EQ(t.SZJA30Kedv[3], 30000);
    EXPECT_EQ(t.CsaladiKedvMax[3], 0);
}

TEST_F(AevTeszt, MothersOfFourPayNoIncomeTax) {
    SZABtype sz = csaladRekord(1);
    sz.anya4kedv = 1;
    c.csaladok = {csaladRekord(2), sz};
    honap(1, 2000000);
    const AEVevesTablaTipus& t = tolt(12);
    EXPECT_EQ(t.SZJAalap[1], 255200);
    EXPECT_EQ(t.Anya4Kedv[1], 255200);
    EXPECT_EQ(t.MaradekSZJAalap[1], 0);
    EXPECT_EQ(t.TenySZJAalap[1], 0);
    EXPECT_EQ(t.SzamSZJA[13], 0);
    // The contribution bases still follow the income-tax base.
    EXPECT_EQ(t.BevallottTBalap[1], 290800);
    EXPECT_EQ(t.GongyTBalap[13], 290800);
}

// --- Opening values -----------------------------------------------------------------

AEVtype nyitoRekord(int honap3, int honap2, int honap1, int negyedev) {
    AEVtype r{};
    r.ssz = 1;
    r.jvssz = 1;
    r.honap3 = honap3;
    r.honap2 = honap2;
    r.honap1 = honap1;
    r.negyedev = negyedev;
    for (int oszlop = 0; oszlop < 4; ++oszlop)
        for (int sor = 1; sor <= 50; ++sor) AEVcella(r, oszlop, sor) = 1000 * oszlop + sor;
    return r;
}

TEST_F(AevTeszt, OpeningValuesArePlacedByTheirMonths) {
    struct {
        const char* nev;
        const char* belep;
        AEVtype rekord;
        int k;
        std::vector<int> nyito, vanAdat;
        // (month, GongyJovedelem, TenySZJAalap) expected
        std::vector<std::array<Double, 3>> cellak;
    } esetek[] = {
        {"entry in May",
         "2025.05.10",
         nyitoRekord(5, 4, 0, 3),
         5,
         {5},
         {3, 4},
         {{5, 3003, 3016}, {4, 2003, 2016}, {3, 3, 0}}},
        {"the quarter overwrites column 2",
         "2025.04.10",
         nyitoRekord(4, 1, 0, 3),
         4,
         {4},
         {3},
         {{4, 3003, 3016}, {3, 3, 2016}, {2, 0, 0}}},
        {"only column 0 without honap3",
         "2025.04.10",
         nyitoRekord(0, 0, 0, 3),
         0,
         {},
         {3},
         {{3, 3, 0}}},
        {"began on 1 January: never loaded",
         "2025.01.01",
         nyitoRekord(5, 4, 0, 3),
         0,
         {},
         {},
         {{5, 0, 0}, {3, 0, 0}}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        jogviszony(e.belep);
        rekordokIrasa(lbx::szintUtvonal(lbx::Szint::Y, "AEVNYITO.DTA"),
                      std::vector<AEVtype>{e.rekord});
        AEVevesTablaTipus t{};
        t.GongyJovedelem.fill(7);
        bool csaladi = true;
        EXPECT_EQ(lbx::aev::elokeszitesEsNyitas(t, csaladi), e.k);
        EXPECT_FALSE(csaladi);
        for (int m = 1; m <= 12; ++m) {
            bool nyito = std::find(e.nyito.begin(), e.nyito.end(), m) != e.nyito.end();
            bool van = std::find(e.vanAdat.begin(), e.vanAdat.end(), m) != e.vanAdat.end();
            EXPECT_EQ(t.NyitoHonap[m], nyito) << m;
            EXPECT_EQ(t.VanAdat[m], van) << m;
        }
        for (const auto& cella : e.cellak) {
            int m = static_cast<int>(cella[0]);
            EXPECT_EQ(t.GongyJovedelem[m], cella[1]) << m;
            EXPECT_EQ(t.TenySZJAalap[m], cella[2]) << m;
        }
    }
}

TEST_F(AevTeszt, OpeningBufferWithoutARecord) {
    jogviszony("2025.05.10");
    AEVrek.honap3 = 5;
    AEVrek.negyedev = 3;
    AEVcella(AEVrek, 3, 3) = 1744800;
    c.munkaadatok = {munkaadatRekord(1, 1, 1, "2025.05.10")};
    honap(1, 500000);
    const AEVevesTablaTipus& t = tolt(12);
    EXPECT_EQ(AEVrek.honap3, 0);
    EXPECT_EQ(AEVrek.negyedev, 0);
    EXPECT_EQ(AEVrek.ssz, 1);
    EXPECT_FALSE(t.NyitoHonap[5]);
    EXPECT_EQ(t.Adomentes[1], 500000);  // consumed from January
}

TEST_F(AevTeszt, TaxFreeRemainderAfterTheOpeningRecord) {
    jogviszony("2025.05.10");
    c.munkaadatok = {munkaadatRekord(1, 1, 1, "2025.05.10")};
    honap(5, 500000, {{1, 9, 10}});
    honap(6, 500000);
    struct {
        Double elozo;  // income before the entry, cell (3, 3)
        Double majus, junius;
    } esetek[] = {{1000000, 500000, 244800}, {1744800, 0, 0}, {2000000, 0, 0}};
    for (const auto& e : esetek) {
        AEVtype r = nyitoRekord(5, 4, 0, 3);
        AEVcella(r, 3, 3) = e.elozo;
        c.nyitok = {r};
        const AEVevesTablaTipus& t = tolt(12);
        EXPECT_EQ(t.Adomentes[4], 0) << e.elozo;
        EXPECT_EQ(t.Adomentes[5], e.majus) << e.elozo;
        EXPECT_EQ(t.Adomentes[6], e.junius) << e.elozo;
        EXPECT_EQ(AEVrek.honap3, 5);
        // The cumulative income starts from the same cell.
        EXPECT_EQ(t.GongyJovedelem[5], e.elozo + 500000);
        EXPECT_EQ(t.GongyJovedelem[6], e.elozo + 1000000);
    }
}

// --- Minimum bases ----------------------------------------------------------------------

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
    const MinEset esetek[] = {
        {"entry on 03.15 with 14 days outside",
         "2025.03.15",
         URES_DATUM,
         7,
         "2025.03.15",
         1,
         0,
         3,
         {{1, 14, 10}},
         {},
         164787,
         185385},
        {"exit on 06.20",
         "2024.05.01",
         "2025.06.20",
         7,
         "2024.05.01",
         1,
         0,
         6,
         {{21, 30, 10}},
         {},
         193867,
         218100},
        {"exit on the month's last day",
         "2024.05.01",
         "2025.03.31",
         7,
         "2024.05.01",
         1,
         0,
         3,
         {},
         {},
         290800,
         327150},
        {"3 days of unpaid leave",
         "2024.05.01",
         URES_DATUM,
         7,
         "2024.05.01",
         1,
         0,
         5,
         {{12, 14, 3}},
         {},
         271413,
         305340},
        {"nothing lost",
         "2024.05.01",
         URES_DATUM,
         53,
         "2024.05.01",
         1,
         0,
         5,
         {},
         {},
         290800,
         327150},
        {"days outside only, no exit",
         "2024.05.01",
         URES_DATUM,
         7,
         "2024.05.01",
         1,
         0,
         4,
         {{1, 10, 10}},
         {},
         290800,
         327150},
        {"days outside are not deducted",
         "2024.05.01",
         URES_DATUM,
         7,
         "2024.05.01",
         1,
         0,
         4,
         {{1, 10, 10}, {15, 16, 3}},
         {},
         271413,
         305340},
        {"entry month without lost days",
         "2025.03.01",
         URES_DATUM,
         7,
         "2025.03.01",
         1,
         0,
         3,
         {},
         {},
         290800,
         327150},
        {"every day outside, entry month",
         "2025.03.15",
         URES_DATUM,
         7,
         "2025.03.15",
         1,
         0,
         3,
         {{1, 31, 10}},
         {},
         0,
         0},
        {"qualification needed",
         "2024.05.01",
         URES_DATUM,
         7,
         "2024.05.01",
         2,
         0,
         5,
         {},
         {},
         348800,
         392400},
        {"question answered Yes",
         "2024.05.01",
         URES_DATUM,
         7,
         "2024.05.01",
         0,
         4,
         5,
         {},
         true,
         348800,
         392400},
        {"question answered No",
         "2024.05.01",
         URES_DATUM,
         7,
         "2024.05.01",
         0,
         6,
         5,
         {},
         false,
         290800,
         327150},
        {"no question below secondary school",
         "2024.05.01",
         URES_DATUM,
         7,
         "2024.05.01",
         0,
         3,
         5,
         {},
         {},
         290800,
         327150},
        {"kind 22", "2024.05.01", URES_DATUM, 22, "2024.05.01", 2, 0, 5, {}, {}, 0, 0},
        {"kind 52 is still asked",
         "2024.05.01",
         URES_DATUM,
         52,
         "2024.05.01",
         0,
         4,
         5,
         {},
         true,
         0,
         0},
    };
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

TEST_F(AevTeszt, KindFiftyTwoWithoutOpeningDeclaresNothing) {
    jogviszony("2024.05.01", URES_DATUM, 52);
    honap(1, 3000000);
    honap(2, 3000000);
    const AEVevesTablaTipus& t = tolt(12);
    EXPECT_GT(t.SzamSZJA[13], 0);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(t.MinTBalap[i], 0) << i;
        EXPECT_EQ(t.TenyTBalap[i], 0) << i;
        EXPECT_EQ(t.GongySzocAlap[i], 0) << i;
        EXPECT_EQ(t.BevallottTBalap[i], 0) << i;
        EXPECT_EQ(t.BevallottSzocAlap[i], 0) << i;
        EXPECT_EQ(t.TBfizetendo[i], 0) << i;
        EXPECT_EQ(t.SzocFizetendo[i], 0) << i;
    }
}

// --- Bases and amounts on a table filled by hand ---------------------------------------------

class AlapTeszt : public AevTeszt {
  protected:
    // Monthly income-tax bases and minimums of months 1..n, with data.
    void adatok(const std::vector<Double>& szjaAlap, const std::vector<Double>& minimum,
                bool szoc) {
        for (std::size_t i = 0; i < szjaAlap.size(); ++i) {
            int m = static_cast<int>(i) + 1;
            t.VanAdat[m] = true;
            t.SZJAalap[m] = szjaAlap[i];
            (szoc ? t.MinSzocAlap : t.MinTBalap)[m] = minimum[i];
        }
        for (int m = 1; m <= 12; ++m) t.GongySZJAalap[m] = t.GongySZJAalap[m - 1] + t.SZJAalap[m];
        lbx::aev::gongyMinimumok(t, 1, 0, ny);
    }
    AEVevesTablaTipus t{};
    AEVtype ny{};
};

TEST_F(AlapTeszt, SocialContributionTaxAtTheMinimum) {
    adatok({200000, 200000, 200000}, {327150, 327150, 327150}, true);
    lbx::aev::szocAlapok(t, 0, 7, ny);
    lbx::aev::fizetendok(t);
    const Double G[] = {327150, 654300, 981450};
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(t.TenySzocAlap[m], 327150);
        EXPECT_EQ(t.GongySzocAlap[m], G[m - 1]);
        EXPECT_EQ(t.BevallottSzocAlap[m], 327150);
        EXPECT_EQ(t.SzamSzocAdo[m], 42530);  // 42 529.5 rounded away from zero
    }
    EXPECT_EQ(t.GongySzocAlap[13], 981450);
    EXPECT_EQ(t.BevallottSzocAlap[13], 981450);
}

TEST_F(AlapTeszt, TBAboveTheMinimum) {
    adatok({1000000, 1000000, 1000000}, {290800, 290800, 290800}, false);
    lbx::aev::TBalapok(t, 0, 7, ny);
    lbx::aev::fizetendok(t);
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(t.ElviTBalap[m], 1000000);
        EXPECT_EQ(t.TenyTBalap[m], 1000000);
        EXPECT_EQ(t.BevallottTBalap[m], 1000000);
        EXPECT_EQ(t.TBjarulek[m], 185000);
    }
    EXPECT_EQ(t.TBjarulek[13], 555000);
}

TEST_F(AlapTeszt, QuarterBaseSpreadOverTheMonthsWithData) {
    struct {
        const char* nev;
        std::vector<bool> van;
        std::vector<Double> vart;
    } esetek[] = {
        {"each month at least its minimum", {true, true, true}, {300000, 250000, 50000}},
        {"what is left goes evenly", {true, false, true}, {425000, 0, 175000}},
        {"one month takes the whole quarter", {false, true, false}, {0, 600000, 0}},
        {"no month with data", {false, false, false}, {0, 0, 0}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        t = AEVevesTablaTipus{};
        adatok({300000, 250000, 50000}, {300000, 100000, 0}, true);
        for (int m = 1; m <= 3; ++m) t.VanAdat[m] = e.van[m - 1];
        lbx::aev::szocAlapok(t, 0, 7, ny);
        for (int m = 1; m <= 3; ++m) EXPECT_EQ(t.BevallottSzocAlap[m], e.vart[m - 1]) << m;
        EXPECT_EQ(t.TenySzocAlap[13], 600000);
    }
}

TEST_F(AlapTeszt, BaseFallingBackAfterAQuarterEnd) {
    adatok({300000, 300000, 300000, -300000, 0, 0}, {290800, 290800, 290800, 0, 0, 0}, false);
    lbx::aev::TBalapok(t, 0, 7, ny);
    EXPECT_EQ(t.GongyTBalap[3], 900000);
    EXPECT_EQ(t.ElviTBalap[4], 0);
    EXPECT_EQ(t.ElviTBalap[5], 0);
    EXPECT_EQ(t.TenyTBalap[6], -27600);   // negative: the cumulative base comes down
    EXPECT_EQ(t.GongyTBalap[6], 872400);  // the larger of 600 000 and the minimums
}

TEST_F(AlapTeszt, ContributionReliefAndSocialTaxRelief) {
    struct {
        Double maxJarKedv, bevallott, jovedelem;
        Double tenyJarKedv, fizetendo;
    } esetek[] = {
        {30000, 270270.27, 200000, 30000, 20000},  // contribution 50 000
        {30000, 135135.14, 200000, 25000, 0},      // contribution 25 000
        {30000, 270270.27, 100000, 18500, 31500},  // capped by 18.5 % of the income
    };
    for (const auto& e : esetek) {
        t = AEVevesTablaTipus{};
        t.MaxJarKedv[2] = e.maxJarKedv;
        t.BevallottTBalap[2] = e.bevallott;
        t.Jovedelem[2] = e.jovedelem;
        t.BevallottSzocAlap[2] = 100000;
        t.SzocAdoKedv[2] = 3000;
        lbx::aev::fizetendok(t);
        EXPECT_EQ(t.TenyJarKedv[2], e.tenyJarKedv);
        EXPECT_EQ(t.TBfizetendo[2], e.fizetendo);
        EXPECT_EQ(t.TBfizetendo[13], e.fizetendo);
        EXPECT_EQ(t.SzocAdoKedv[13], 3000);
        EXPECT_EQ(t.SzocFizetendo[13], t.SzamSzocAdo[13] - t.SzocAdoKedv[13]);
        EXPECT_EQ(t.SzocFizetendo[13], 10000);
    }
}

}  // namespace
