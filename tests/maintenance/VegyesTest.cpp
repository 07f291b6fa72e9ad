// The check form's dispatch and its routines on single fields, the
// leave-and-family file and the stored payroll totals.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "maintenance/repair/Vegyes.h"
#include "platform/Paths.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

using vegyes::RendbenGombClick;
using vegyes::Utana;

// Drives the check form's routines by their number and compares the files before and after.
// SetUp() writes one shared set of records for two employees, with repeated leave records, a
// closed result and payroll rows that belong to no stored result, so that each routine finds both
// records to change and records to leave alone. The tests queue the expected dialogs on ui, click,
// and read the files back. The returned Utana value tells whether the form closes or stays open.
class Vegyes : public JavitoTeszt {
  protected:
    void SetUp() override {
        JavitoTeszt::SetUp();
        ev.dolgozok = {dolgozoRekord(5), dolgozoRekord(7)};
        // Employee 5 comes three times and one record has the number 0, so compaction has two of
        // five records to keep. The values set below tell the first two records of 5 apart.
        for (Integer ssz : {5, 5, 7, 0, 5}) ev.csaladok.push_back(csaladRekord(ssz));
        ev.csaladok[0].nyito = 4;
        ev.csaladok[1].kivettszab = 2;
        JVtype jv = jogviszonyRekord(5, 1, 1, "2025.01.01");
        jv.tavdij = 70.0;
        ev.jogviszonyok = {jv, jogviszonyRekord(7, 1, 1, "2025.01.01")};
        BJtype a = berjRekord(5, 1, 1, 1), b = berjRekord(7, 1, 1, 1),
               lezart = berjRekord(5, 1, 1, 2);
        // Both fields start from the same amount, since the union dues must come off each of them.
        a.brutto = a.egyeble = 300000;
        // Employee 7 has no allowance row under this result, so the 777 must turn into 0.
        b.csaltam = 777;
        lezart.zdatum.set("2025.04.05");
        lezart.brutto = 100000;
        lezart.csaltam = 12;
        ev.berj[3] = {a, b, lezart};
        // For 5/1/1/1 the rows give 1000 + 500 = 1500 of family allowance and 1500 + 500 = 2000 of
        // union dues. The 999 belongs to 7/1/1/2, which has no result, and the 40 and 800 to the
        // closed one, so these three must change nothing.
        ev.berd[3] = {berdSor(5, 1, 1, 1, "16011", 1000),   berdSor(5, 1, 1, 1, "93013", 1500),
                      berdSor(5, 1, 1, 1, "16013001", 500), berdSor(5, 1, 1, 1, "10000", 300000),
                      berdSor(5, 1, 1, 1, "93013", 500),    berdSor(7, 1, 1, 2, "16011", 999),
                      berdSor(5, 1, 1, 2, "16012", 40),     berdSor(5, 1, 1, 2, "93013", 800)};
        ev.iras();
    }
};

TEST_F(Vegyes, NoToTheFirstQuestionChangesNothingAndKeepsTheFormOpen) {
    const auto elotte = pillanatkep();
    for (int mit : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}) {
        ui->expectAsk("Biztosan indíthatom?", false);
        EXPECT_EQ(RendbenGombClick(mit), Utana::Marad) << mit;
    }
    // These numbers have no routine behind them: even a yes changes nothing and leaves the form
    // open.
    for (int mit : {0, 8, 9, 13}) {
        ui->expectAsk("Biztosan indíthatom?", true);
        EXPECT_EQ(RendbenGombClick(mit), Utana::Marad) << mit;
    }
    EXPECT_EQ(pillanatkep(), elotte);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Tries both ends of the captioned range, 1 and 4, and the numbers just outside it, 0 and 5.
TEST_F(Vegyes, CaptionsOnlyForTheFirstFour) {
    EXPECT_EQ(vegyes::FormActivateFelirat(1), "Távolléti díj alapra állítás");
    EXPECT_EQ(vegyes::FormActivateFelirat(4), "Hozott szabadság adatok alapra állítása");
    for (int mit : {0, 5, 12}) EXPECT_FALSE(vegyes::FormActivateFelirat(mit)) << mit;
}

TEST_F(Vegyes, AbsenceFeeToHundredAfterTheSecondQuestionWithItsSafetyCopy) {
    const std::string regi = readFile(Y("JOGVISZ.DTA"));
    // A no to the second question closes the form, unlike a no to the first, but still changes
    // nothing. The file therefore still equals regi when the second run copies it.
    ui->expectAsk("Biztosan indíthatom?", true).expectAsk("100-ra állítja", false);
    EXPECT_EQ(RendbenGombClick(1), Utana::Bezar);
    EXPECT_EQ(readFile(Y("JOGVISZ.DTA")), regi);

    ui->expectAsk("Biztosan indíthatom?", true)
        .expectAsk("100-ra állítja", true)
        .expectMessage("A távolléti díj százalékértékét alpra állítottam.");
    EXPECT_EQ(RendbenGombClick(1), Utana::Bezar);
    for (const JVtype& jv : rekordokOlvasasa<JVtype>(Y("JOGVISZ.DTA"))) EXPECT_EQ(jv.tavdij, 100.0);
    EXPECT_EQ(readFile(Y("AUTOMENT/JOGVISZ.001")), regi);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Vegyes, CarriedLeaveToZero) {
    ui->expectAsk("Biztosan indíthatom?", true).expectMessage("Végeztem.");
    EXPECT_EQ(RendbenGombClick(4), Utana::Bezar);
    const auto szab = rekordokOlvasasa<SZABtype>(Y("CSALSZAB.DTA"));
    // The record with number 0 is reset like the others and not removed; dropping it is left to
    // the compaction.
    ASSERT_EQ(szab.size(), 5u);
    for (const SZABtype& s : szab) EXPECT_EQ(s.nyito + s.kivettszab + s.kivettOra, 0);
    EXPECT_TRUE(fileExists(Y("AUTOMENT/CSALSZAB.001")));
}

TEST_F(Vegyes, CompactionKeepsTheFirstOfEachEmployeeAndLogsTheLaterOnes) {
    const std::string regi = readFile(Y("CSALSZAB.DTA"));
    // Two of five records remain, which is the 40%.
    ui->expectAsk("Biztosan indíthatom?", true)
        .expectMessage("A karbantartás megtörtént (40%-os tömörítési arány).");
    EXPECT_EQ(RendbenGombClick(12), Utana::Bezar);
    const auto szab = rekordokOlvasasa<SZABtype>(Y("CSALSZAB.DTA"));
    ASSERT_EQ(szab.size(), 2u);
    EXPECT_EQ(szab[0].ssz, 5);
    EXPECT_EQ(szab[0].nyito, 4);  // the first record of 5 is the one kept
    EXPECT_EQ(szab[1].ssz, 7);
    const auto hibas = rekordokOlvasasa<SZABtype>(Y("CSALSZABhibasak.DTA"));
    // The second and the last record of 5 are logged. The one with number 0 is neither kept nor
    // logged.
    ASSERT_EQ(hibas.size(), 2u);
    EXPECT_EQ(hibas[0].kivettszab, 2);
    EXPECT_EQ(hibas[1].ssz, 5);
    EXPECT_EQ(readFile(Y("CSALSZAB_20250410_093005.DTA")), regi);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Vegyes, AFailedCopyStopsTheCompactionWithNothingChanged) {
    // A folder takes the name that the copy would get. It is made before the snapshot, so it is
    // not seen as a change.
    makeFolders(Y("CSALSZAB_20250410_093005.DTA"));  // the copy cannot be written
    const auto elotte = pillanatkep();
    ui->expectAsk("Biztosan indíthatom?", true)
        .expectMessage("Nem sikerült biztonsági másolatot készíteni a(z) CSALSZAB.DTA");
    RendbenGombClick(12);
    EXPECT_EQ(pillanatkep(), elotte);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// With no records there is nothing to divide by, so the ratio is given as 100%.
TEST_F(Vegyes, CompactionOfAnEmptyFileIsAHundredPercent) {
    rekordokIrasa(Y("CSALSZAB.DTA"), std::vector<SZABtype>{});
    ui->expectAsk("Biztosan indíthatom?", true)
        .expectMessage("A karbantartás megtörtént (100%-os tömörítési arány).");
    RendbenGombClick(12);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Vegyes, LeaveDataOfLastYearReplaceThisYearsOnlyWhenThereAreAny) {
    const std::string ideiRegi = readFile(Y("CSALSZAB.DTA"));
    const std::string tavalyi = pathJoin({adatEvKonyvtar("2024"), "CSALSZAB.DTA"});
    ui->expectAsk("Biztosan indíthatom?", true).expectMessage("hiányzik vagy üres");
    EXPECT_EQ(RendbenGombClick(10), Utana::Marad);
    EXPECT_EQ(readFile(Y("CSALSZAB.DTA")), ideiRegi);
    // Looking for last year's file must not create it, or a later run would find an empty one.
    EXPECT_FALSE(fileExists(tavalyi));

    rekordokIrasa(tavalyi, std::vector<SZABtype>{csaladRekord(3)});
    ui->expectAsk("Biztosan indíthatom?", true).expectMessage("Végeztem.");
    RendbenGombClick(10);
    // This year's file becomes a byte-for-byte copy of last year's; its own records survive only
    // in the .001 copy.
    EXPECT_EQ(readFile(Y("CSALSZAB.DTA")), readFile(tavalyi));
    EXPECT_EQ(readFile(Y("AUTOMENT/CSALSZAB.001")), ideiRegi);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Vegyes, FamilyAllowanceIsTheSumOfItsRowsAndClosedResultsStay) {
    ui->expectAsk("Biztosan indíthatom?", true);
    EXPECT_EQ(RendbenGombClick(5), Utana::Bezar);
    const auto berj = rekordokOlvasasa<BJtype>(Y("BERJ03.DTA"));
    ASSERT_EQ(berj.size(), 3u);
    EXPECT_EQ(berj[0].csaltam, 1500);  // 16011 and 16013..., not another result's row
    EXPECT_EQ(berj[1].csaltam, 0);
    EXPECT_EQ(berj[2].csaltam, 12);            // closed: left as it was
    EXPECT_TRUE(fileExists(Y("BERJ07.DTA")));  // month files are created where opened
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Vegyes, UnionDuesComeOffGrossAtEachRun) {
    // The dues are taken from the stored gross, so a repeated run deducts them again: 300000 -
    // 2000 = 298000, then 296000. Only the open result of employee 5 has such rows, hence one
    // corrected record each time.
    for (double vart : {298000.0, 296000.0}) {
        ui->expectAsk("Biztosan indíthatom?", true).expectMessage("1 rekord javítva");
        EXPECT_EQ(RendbenGombClick(7), Utana::Marad);
        const auto berj = rekordokOlvasasa<BJtype>(Y("BERJ03.DTA"));
        EXPECT_EQ(berj[0].brutto, vart);
        EXPECT_EQ(berj[0].egyeble, vart);
        EXPECT_EQ(berj[2].brutto, 100000);  // closed
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
