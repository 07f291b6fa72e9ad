// Storing a computation: serials, stamps, rows, weekly advances, the
// working-time mark and the garnishment posting.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "payroll/charges/TartasiRogzites.h"
#include "platform/InstallSettings.h"
#include "tests/payroll/RogzitesTeszt.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

class RogzitesTeszt : public RogzitesAlap {};

TEST(PRverBelyeg, VersionAndProgramDateMonthDay) {
    // The version part 25.04 stays even for an all-zero date, so it does not come from the date;
    // just the month and day do, 04.15 giving 0415.
    EXPECT_EQ(PRverBelyeg("2025.04.15"), "25.04.0415");
    EXPECT_EQ(PRverBelyeg("0000.00.00"), "25.04.0000");
}

TEST_F(RogzitesTeszt, TheCustomerVariantStampsTheYearWithZeros) {
    struct Eset {
        int ugyfelKod;
        const char* kodok;
        // Three cases: no customer codes set, a code on the list and a code missing from it. Being
        // on the list keeps the year 25 and turns the remaining digits into zeros.
        const char* belyeg;
    } esetek[] = {{0, "", "25.04.0415"}, {17, "5,17", "25.00.0000"}, {18, "5,17", "25.04.0415"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.ugyfelKod);
        UgyfelKod = e.ugyfelKod;
        installSettings().set(setting::PRverUgyfelKodok, e.kodok);
        EXPECT_EQ(SzamfejtesPRver(ROGZ_PROGRAMDATUM), e.belyeg);
    }
    RogzitesMunkamenet m(ROGZ_HONAP);
    SzamfejtesAllapot a = allapot({sor("1101", 400000)});
    // The loop left the code at 18 and the list at "5,17", so setting 17 is enough to get the
    // zeroed stamp in the stored files.
    UgyfelKod = 17;
    SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
    const auto berj = rekordokOlvasasa<BJtype>(evFajl("BERJ"));
    ASSERT_EQ(berj.size(), 1u);
    EXPECT_EQ(berj[0].PRver.get(), "25.00.0000");
    const auto berd = rekordokOlvasasa<JRtype>(evFajl("BERD"));
    // An empty file would let the loop below pass without checking a row.
    ASSERT_FALSE(berd.empty());
    for (const JRtype& r : berd) EXPECT_EQ(r.PRver.get(), "25.00.0000");
}

TEST_F(RogzitesTeszt, SerialsStampsRowsAndWorkingTimeMark) {
    // Replaces the three free records of SetUp. Employee 9 comes first, so marking simply the
    // first free record would be noticed.
    rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(9, 1, 1, 0, ROGZ_HONAP),
                                                       hmiHonap(5, 1, 1, 0, ROGZ_HONAP)});
    // Both storings go through this one session, so the second has to count the serial the first
    // has just handed out.
    RogzitesMunkamenet m(ROGZ_HONAP);
    SzamfejtesAllapot a = allapot({sor("1101", 400000), sor("6101", 60000)});
    EXPECT_EQ(SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).hanyadik, 1);
    // A bonus on other work data, as an individual computation: serial 2,
    // no working time to claim and no message.
    SzamfejtesAllapot b = allapot({sor("1401", 50000)}, 2, 3);
    // Serials run through the whole relationship and do not restart with the work data: work data
    // 2 gets serial 2 although nothing was stored for it before.
    EXPECT_EQ(SzamfejtesRogzites(b, m, ROGZ_PROGRAMDATUM).hanyadik, 2);

    const auto berj = rekordokOlvasasa<BJtype>(evFajl("BERJ"));
    ASSERT_EQ(berj.size(), 2u);
    EXPECT_EQ(berj[0].hanyadik, 1);
    EXPECT_EQ(berj[1].hanyadik, 2);
    EXPECT_EQ(berj[1].JVMssz, 2);
    EXPECT_EQ(berj[0].PRver.get(), "25.04.0415");
    // A literal time, so the test relies on its environment holding the clock at this moment. The
    // operator's code and name below are the ones SetUp puts into the globals.
    EXPECT_EQ(berj[0].rogzido.get(), "2025.03.14 09:05:07");
    EXPECT_EQ(berj[0].rogzito, 7);
    EXPECT_EQ(berj[0].rogznev.get(), "Kovács Anna");
    EXPECT_EQ(berj[0].ervkezd.get(), "2025.03.01");
    EXPECT_EQ(berj[0].brutto, 400000);

    const auto berd = rekordokOlvasasa<JRtype>(evFajl("BERD"));
    ASSERT_EQ(berd.size(), 3u);
    for (const JRtype& r : berd) {
        // The rows were built with employee, relationship and serial 0; storing fills these in
        // from the computed state.
        EXPECT_EQ(r.ssz, 5);
        EXPECT_EQ(r.PRver.get(), "25.04.0415");
    }
    // The first computation wrote two rows, so index 1 is its last and index 2 belongs to the
    // bonus.
    EXPECT_EQ(berd[1].hanyadik, 1);
    EXPECT_EQ(berd[2].hanyadik, 2);
    EXPECT_EQ(berd[2].JVMssz, 2);

    const auto hmid = rekordokOlvasasa<HMItype>(evFajl("HMID"));
    EXPECT_EQ(hmid[0].hanyadik, 0);  // another employee's
    EXPECT_EQ(hmid[1].hanyadik, 1);

    // The read copies are refreshed.
    EXPECT_EQ(
        rekordokOlvasasa<BJtype>(haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", ROGZ_HONAP)).size(),
        2u);
}

// Records another workstation writes meanwhile reach the indexes: no serial
// is handed out twice and a working-time record added later is found.
TEST_F(RogzitesTeszt, IndexesFollowWhatOthersWroteMeanwhile) {
    // The session is opened before the other writes and kept, so its indexes are already out of
    // date when the second storing starts.
    RogzitesMunkamenet m(ROGZ_HONAP);
    SzamfejtesAllapot a = allapot({});
    ASSERT_EQ(SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).hanyadik, 1);
    {
        RecordFile f(sizeof(BJtype));
        f.assign(evFajl("BERJ"));
        ASSERT_EQ(f.tryOpen(), IOEredmeny::Rendben);
        // Serial 7 leaves a gap after 1, which tells apart counting the records from taking the
        // highest serial.
        BJtype masik = berjRekord(5, 1, 1, 7);
        f.append(&masik);
    }
    // Writes the file anew with two free records instead of three, so positions remembered from
    // the first storing no longer hold.
    rekordokIrasa(evFajl("HMID"), std::vector<HMItype>(2, hmiHonap(5, 1, 1, 0, ROGZ_HONAP)));
    SzamfejtesAllapot b = allapot({});
    // The highest serial on file is now the foreign 7, so the next one is 8.
    EXPECT_EQ(SzamfejtesRogzites(b, m, ROGZ_PROGRAMDATUM).hanyadik, 8);
    // Of two equal free records the first in the file is claimed.
    EXPECT_EQ(rekordokOlvasasa<HMItype>(evFajl("HMID"))[0].hanyadik, 8);
    // The record-at-a-time path gives the same serial.
    RogzitesMunkamenet r(ROGZ_HONAP, true);
    SzamfejtesAllapot c = allapot({});
    // The 8 stored through the other session is seen as well, which gives 9.
    EXPECT_EQ(SzamfejtesRogzites(c, r, ROGZ_PROGRAMDATUM).hanyadik, 9);
}

// A working-time record another copy frees in place while a series runs
// (the file's size stays) is found by the series' next storing.
TEST_F(RogzitesTeszt, SeriesFindsAWorkingTimeRecordAnotherCopyFreed) {
    // Employee 5's record starts out claimed by serial 1, matching the result written to BERJ
    // below, so at first there is nothing free for that employee.
    rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(9, 1, 1, 0, ROGZ_HONAP),
                                                       hmiHonap(5, 1, 1, 1, ROGZ_HONAP)});
    rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{berjRekord(5, 1, 1, 1)});
    // SetUp put just employee 5 into the master files; the first storing below is for employee 9,
    // who needs a record there too.
    torzsadat({5, 9});
    RogzitesMunkamenet m(ROGZ_HONAP);
    SzamfejtesAllapot a = allapot({});
    // The state carries the employee number in four records, and they have to agree.
    a.JV.ssz = a.JVM.ssz = a.DR.ssz = a.BJ.ssz = 9;
    // Has the session store once while employee 5's record is still claimed, so whatever it
    // remembers of the file dates from before the change.
    ASSERT_EQ(SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).hanyadik, 1);
    ASSERT_TRUE(bevar(gyerekben([&] {
        RecordFile f(sizeof(HMItype));
        f.assign(evFajl("HMID"));
        if (f.tryOpen() != IOEredmeny::Rendben) throw std::runtime_error("HMID");
        HMItype r;
        // Record numbers start at 0, so 1 is employee 5's record.
        f.seek(1);
        f.read(&r);
        r.hanyadik = 0;
        // Positioned again, because reading has moved past the record and the write would
        // otherwise land behind it.
        f.seek(1);
        f.write(&r);
    })));
    SzamfejtesAllapot b = allapot({});
    EXPECT_EQ(SzamfejtesRogzites(b, m, ROGZ_PROGRAMDATUM).hanyadik, 2);
    // Serial 1 is taken by the result in BERJ, so the freed record is claimed with 2.
    EXPECT_EQ(rekordokOlvasasa<HMItype>(evFajl("HMID"))[1].hanyadik, 2);
}

TEST_F(RogzitesTeszt, WithdrawalSettlesAdvancesInFileOrder) {
    const std::string hetiber = szintUtvonal(Szint::Y, "HETIBER.DTA");
    rekordokIrasa(hetiber, std::vector<HBtype>{
                               eloleg(5, 1, "2025.03.07", 20000, 0),
                               eloleg(5, 1, "2025.02.28", 20000, 0),  // another month
                               eloleg(5, 2, "2025.03.07", 20000, 0),  // another relationship
                               eloleg(5, 1, "2025.03.14", 25000, 5000, "2025.03.10"),
                           });
    SzamfejtesAllapot a = allapot({sor("1101", 400000), sor("900129", 30000)});
    // The 30000 of row 900129 is used up in file order. The first advance takes its full 20000;
    // the last matching one takes the remaining 10000 on top of the 5000 already withdrawn, giving
    // 15000 of its 25000.
    RogzitesMunkamenet m(ROGZ_HONAP);
    SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
    const auto h = rekordokOlvasasa<HBtype>(hetiber);
    EXPECT_EQ(h[0].visszavonva, 20000);
    EXPECT_EQ(h[0].vvdatum.get(), "2025.03.14");
    EXPECT_EQ(h[1].visszavonva, 0);
    EXPECT_EQ(h[2].visszavonva, 0);
    EXPECT_EQ(h[3].visszavonva, 15000);
}

TEST_F(RogzitesTeszt, NoWithdrawalLeavesTheAdvancesFileAlone) {
    const std::string hetiber = szintUtvonal(Szint::Y, "HETIBER.DTA");
    const std::vector<HBtype> elotte{eloleg(5, 1, "2025.03.07", 20000, 0)};
    rekordokIrasa(hetiber, elotte);
    // Comparing bytes also covers the fields the other checks never read.
    const std::string bajtok = readFile(hetiber);
    SzamfejtesAllapot a = allapot({sor("1101", 400000)});
    RogzitesMunkamenet m(ROGZ_HONAP);
    SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
    EXPECT_EQ(readFile(hetiber), bajtok);
}

// The garnishment work files of the run become applied splits, movements
// and lower outstanding amounts.
class LetiltasKonyvelesTeszt : public RogzitesAlap {
  protected:
    // Both files are written at level P, where the posting looks for the run's results. A test
    // that does not call this has no movements to post.
    void munkafajlok(const std::vector<TKMtype>& mozg, const std::vector<TKBtype>& bont) {
        rekordokIrasa(szintUtvonal(Szint::P, "TKMID.DTA"), mozg);
        rekordokIrasa(szintUtvonal(Szint::P, "TKBONTMUN.DTA"), bont);
    }
    // The state holds a plain wage row and no deduction row: the posted amounts come from the work
    // files alone.
    RogzitesEredmeny rogzites() {
        SzamfejtesAllapot a = allapot({sor("1101", 400000)});
        RogzitesMunkamenet m(ROGZ_HONAP);
        return SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
    }
};

TEST_F(LetiltasKonyvelesTeszt, LastSplitTakesTheRoundingDifference) {
    // H/2 stands first so that the obligation has to be found by its number and not by its
    // position.
    rekordokIrasa(cegFajl("TARTASIKOT.DTA"),
                  std::vector<TKtype>{kotelezettseg("H/2", 90000, 50000),
                                      kotelezettseg("H/1", 100000, 80000)});
    rekordokIrasa(
        cegFajl("TARTKOTBONTAS2.DTA"),
        std::vector<TKBtype>{bontas("H/1", 1, 0, 50000, 40000), bontas("H/1", 2, 0, 50000, 40000)});
    // The movement is 10001 and each half 5000.50. The first half is rounded up to 5001 and the
    // last gets what is left, 10001 - 5001 = 5000; rounding both would post 10002.
    munkafajlok({mozgas("H/1", 10001, 1, 0)},
                {bontas("H/1", 1, 5000.50, 50000, 40000), bontas("H/1", 2, 5000.50, 50000, 40000)});
    EXPECT_TRUE(rogzites().arvaMozgasok.empty());

    const auto tkba = rekordokOlvasasa<TKBtype>(cegFajl("TKBA2025.DTA"));
    ASSERT_EQ(tkba.size(), 2u);
    EXPECT_EQ(tkba[0].levont, 5001);
    EXPECT_EQ(tkba[1].levont, 5000);
    // The work file's splits carry no relationship, serial, year or month; these are filled in
    // when the split is posted.
    EXPECT_EQ(tkba[1].jvssz, 1);
    EXPECT_EQ(tkba[1].hanyadik, 1);
    EXPECT_EQ(tkba[1].ev, 2025);
    EXPECT_EQ(tkba[1].honap, ROGZ_HONAP);
    const auto reszek = rekordokOlvasasa<TKBtype>(cegFajl("TARTKOTBONTAS2.DTA"));
    // Each part falls by its own rounded amount, 40000 - 5001 and 40000 - 5000, so together they
    // fall by exactly the 10001 taken off the obligation.
    EXPECT_EQ(reszek[0].hatra_van, 34999);
    EXPECT_EQ(reszek[1].hatra_van, 35000);
    const auto kot = rekordokOlvasasa<TKtype>(cegFajl("TARTASIKOT.DTA"));
    EXPECT_EQ(kot[0].hatra, 50000);
    EXPECT_EQ(kot[1].hatra, 80000 - 10001);
    const auto mozg = rekordokOlvasasa<TKMtype>(cegFajl("TARTKOTMOZG.DTA"));
    ASSERT_EQ(mozg.size(), 1u);
    EXPECT_EQ(mozg[0].osszeg, 10001);
    EXPECT_EQ(mozg[0].hanyadik, 1);
}

TEST_F(LetiltasKonyvelesTeszt, NotReducingPartKeepsTheDebtAndAddsANegativeMovement) {
    rekordokIrasa(cegFajl("TARTASIKOT.DTA"),
                  std::vector<TKtype>{kotelezettseg("H/1", 100000, 80000)});
    // The last argument marks the second split as not reducing the debt. Of the 30000 deducted,
    // 20000 lowers the outstanding 80000 to 60000.
    munkafajlok({mozgas("H/1", 30000)},
                {bontas("H/1", 1, 20000, 0, 0), bontas("H/1", 2, 10000, 0, 0, true)});
    rogzites();
    EXPECT_EQ(rekordokOlvasasa<TKtype>(cegFajl("TARTASIKOT.DTA"))[0].hatra, 60000);
    const auto mozg = rekordokOlvasasa<TKMtype>(cegFajl("TARTKOTMOZG.DTA"));
    ASSERT_EQ(mozg.size(), 2u);
    EXPECT_EQ(mozg[0].osszeg, 30000);
    // The two movements add up to 20000, the amount the debt really fell by, so movements and
    // outstanding amount stay in step.
    EXPECT_EQ(mozg[1].osszeg, -10000);
}

// The obligation was deleted after the run: the deduction stays in the
// result, so its movement is stored all the same and the operator is told.
TEST_F(LetiltasKonyvelesTeszt, OrphanMovementIsStoredAndReported) {
    rekordokIrasa(cegFajl("TARTASIKOT.DTA"),
                  std::vector<TKtype>{kotelezettseg("H/2", 100000, 80000)});
    munkafajlok({mozgas("H/1", 25000)}, {});
    ui->expectMessage(tartasiArvaUzenet(mozgas("H/1", 25000)));
    const RogzitesEredmeny e = rogzites();
    ASSERT_EQ(e.arvaMozgasok.size(), 1u);
    const auto mozg = rekordokOlvasasa<TKMtype>(cegFajl("TARTKOTMOZG.DTA"));
    ASSERT_EQ(mozg.size(), 1u);
    EXPECT_EQ(mozg[0].osszeg, 25000);
    // The orphan movement still gets the serial of the computation, which ties it to the stored
    // result.
    EXPECT_EQ(mozg[0].hanyadik, 1);
    // The employee's other obligation must not take over the orphan's amount.
    EXPECT_EQ(rekordokOlvasasa<TKtype>(cegFajl("TARTASIKOT.DTA"))[0].hatra, 80000);
}

TEST_F(LetiltasKonyvelesTeszt, NoMovementWorkFileSkipsThePosting) {
    // Neither work file nor company file has been written here, and the storing still goes
    // through.
    rogzites();
    EXPECT_TRUE(rekordokOlvasasa<TKMtype>(cegFajl("TARTKOTMOZG.DTA")).empty());
    EXPECT_TRUE(rekordokOlvasasa<TKBtype>(cegFajl("TKBA2025.DTA")).empty());
}

}  // namespace
}  // namespace lbx::test
