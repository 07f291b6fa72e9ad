// The yearly table of a lump-sum-taxed sole trader filled from a small
// company year: income, tax-free part, reliefs and the opening values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/aev/AevFazisok.h"
#include "core/aev/AevTabla.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "tests/core/AevTesztAlap.h"

namespace lbx::test {

namespace {

using namespace lbx::test;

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

TEST_F(AevTeszt, MothersOfThreePayNoIncomeTaxFromOctober) {
    SZABtype sz = csaladRekord(1);
    sz.anya3kedv = 1;
    c.csaladok = {sz};
    honap(9, 2000000);
    honap(10, 500000);
    const AEVevesTablaTipus& t = tolt(12);
    EXPECT_EQ(t.SZJAalap[9], 255200);
    EXPECT_EQ(t.Anya4Kedv[9], 0);
    EXPECT_EQ(t.MaradekSZJAalap[9], 255200);
    EXPECT_EQ(t.SZJAalap[10], 500000);
    EXPECT_EQ(t.Anya4Kedv[10], 500000);
    EXPECT_EQ(t.MaradekSZJAalap[10], 0);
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
        int csaladi = 4;
        EXPECT_EQ(lbx::aev::elokeszitesEsNyitas(t, csaladi), e.k);
        EXPECT_EQ(csaladi, 0);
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

}  // namespace

}  // namespace lbx::test
