/*
 * Opens the computation form on records held in memory, presses its buttons and checks the
 * captions, enabled flags and state left behind. The form gets its data through the callbacks in
 * f.forras, so a test first fills the fixture's lists and then calls NormSZnyitas, which must come
 * before the change and click handlers. Results are read from two places: f.v holds what the form
 * shows, f.allapot what the computation works on. Expected messages and questions are queued on ui
 * before the call that raises them.
 */
#include <gtest/gtest.h>

#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/NormSZ.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// The computation form over records held in the test: employee 12 with
// relationship 1 and work data 1, March 2025.
class NormSZTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        f.allapot.JV = jogviszonyRekord(12, 1, 0, "2025.01.01");
        f.allapot.JVM = munkaadatRekord(12, 1, 1, "2025.01.01");
        f.allapot.BJ.ssz = 12;
        f.allapot.BJ.jvssz = 1;
        f.allapot.BJ.JVMssz = 1;
        f.allapot.urlap.honap = 3;
        // The callbacks capture the fixture and read its members when called, so records a test
        // adds after SetUp, or changes between two openings, still reach the form.
        f.forras.berj = [this](int) { return berj; };
        f.forras.hmid = [this](int) { return hmid; };
        f.forras.dolgozok = [this] { return dolgozok; };
        f.forras.kivaHonap = [this](int) { return kiva; };
        // Appends one empty row a call instead of replacing the list, so the row count shows
        // whether the form emptied the list before building it again.
        f.forras.JRmunkaFeltolt = [](SzamfejtesAllapot& a) { a.sorok.push_back({}); };
        dolgozok = {nevesDolgozo12()};
    }
    static DRtype nevesDolgozo12() {
        DRtype d = dolgozoRekord(12);
        d.vez_nev1.set("Kiss");
        d.ker_nev1.set("Anna");
        return d;
    }
    NormSZ f;
    std::vector<BJtype> berj;
    std::vector<HMItype> hmid;
    std::vector<DRtype> dolgozok;
    bool kiva = false;
};

TEST_F(NormSZTeszt, NewNormalComputationWithWorkingTimeIsReadyToRun) {
    hmid = {hmiHonap(12, 1, 1, 0, 3)};
    NormSZnyitas(f);
    EXPECT_EQ(f.v.cim, "Számfejtés - (12) Kiss Anna 3. hónap / ÚJ");
    EXPECT_TRUE(f.allapot.urlap.RBnormal);
    EXPECT_TRUE(f.v.RBnormalEngedve);
    EXPECT_FALSE(f.v.IdoLabel);  // shown only for a stored computation's record
    EXPECT_EQ(f.v.napok[0], "31");
    EXPECT_TRUE(f.v.SzamfejtesGomb);
    EXPECT_FALSE(f.v.RogzitesGomb);
    EXPECT_EQ(f.allapot.sorok.size(), 1u);
    EXPECT_EQ(f.v.CBbertablaElemek, std::vector<std::string>{"Dolgozó bértáblája"});
    EXPECT_EQ(f.allapot.urlap.ervKezd, "2025.03.01");
    EXPECT_EQ(f.allapot.urlap.ervVege, "2025.03.31");
}

TEST_F(NormSZTeszt, WithoutWorkingTimeTheNormalComputationCannotRun) {
    NormSZnyitas(f);
    EXPECT_FALSE(f.v.SzamfejtesGomb);
    EXPECT_EQ(f.v.napok[10], "N.A.");
}

TEST_F(NormSZTeszt, StoredNormalComputationOfTheMonthMakesTheNewOneIndividual) {
    // A stored result with serial 1 and modszer 0 occupies the month's normal computation.
    BJtype tarolt = berjRekord(12, 1, 1, 1);
    tarolt.modszer = 0;
    berj = {tarolt};
    hmid = {hmiHonap(12, 1, 1, 0, 3)};
    NormSZnyitas(f);
    EXPECT_TRUE(f.allapot.urlap.RBegyedi);
    EXPECT_FALSE(f.allapot.urlap.RBnormal);
    EXPECT_FALSE(f.v.RBnormalEngedve);
    EXPECT_TRUE(f.v.CBbertablaEngedve);
    EXPECT_EQ(f.v.CBbertablaElemek.size(), 8u);
    // modszer follows the chosen list item: the first gives 1 here, and index 1 gives 2 in the
    // next test.
    EXPECT_EQ(f.allapot.BJ.modszer, 1);
    EXPECT_TRUE(f.v.SzamfejtesGomb);  // individual on the employee's wage table
    EXPECT_EQ(f.v.napok[0], "N.A.");
    EXPECT_EQ(f.v.napok[5], "");  // "Apa kieg" is left alone
    // The free working-time record in hmid is not taken over, because an individual computation
    // carries no working time.
    EXPECT_EQ(f.allapot.HMI.munkanap, 0);
}

TEST_F(NormSZTeszt, IndividualKindsResetTheWorkingTimeAndRunWithoutIt) {
    BJtype tarolt = berjRekord(12, 1, 1, 1);
    berj = {tarolt};
    NormSZnyitas(f);
    // A value is planted so that the reset by CBbertablaChange can be seen; after the opening it
    // would be 0 anyway.
    f.allapot.HMI.munkanap = 20;
    f.allapot.urlap.CBbertabla = 1;  // "Osztalék kifizetés"
    CBbertablaChange(f);
    EXPECT_EQ(f.allapot.BJ.modszer, 2);
    EXPECT_EQ(f.allapot.HMI.munkanap, 0);
    EXPECT_TRUE(f.v.SzamfejtesGomb);
}

TEST_F(NormSZTeszt, ReopenedStoredComputationIsReadOnlyWithItsOwnWorkingTime) {
    // A serial other than 0 makes the opening treat BJ as stored.
    f.allapot.BJ.hanyadik = 2;
    hmid = {hmiHonap(12, 1, 1, 0, 3), hmiHonap(12, 1, 1, 2, 3)};
    // The two records differ in their serial, so the 19 shows that the one with serial 2 was
    // picked and not the free one before it.
    hmid[1].munkanap = 19;
    f.forras.taroltSorok = [] { return std::vector<JRtype>(3); };
    NormSZnyitas(f);
    EXPECT_FALSE(f.v.RBnormalEngedve);
    EXPECT_FALSE(f.v.RBegyediEngedve);
    EXPECT_TRUE(f.v.IdoLabel);
    EXPECT_EQ(f.v.napok[1], "19");
    EXPECT_FALSE(f.v.SzamfejtesGomb);
    EXPECT_TRUE(f.v.NyomtatGomb);
    EXPECT_EQ(f.allapot.sorok.size(), 3u);
    EXPECT_EQ(f.v.CBbertablaElemek, std::vector<std::string>{"Tárolt adatok"});
}

TEST_F(NormSZTeszt, MissingEmployeeKeepsTheFormButClearsTheEmployeeAndBlocksTheRun) {
    dolgozok = {nevesDolgozo12()};
    // The one employee on offer is now 99, so the search for 12 fails.
    dolgozok[0].ssz = 99;
    f.allapot.DR = nevesDolgozo12();  // left from an earlier opening
    f.allapot.DR.ssz = 12;
    hmid = {hmiHonap(12, 1, 1, 0, 3)};
    ui->expectMessage(DOLGOZO_NINCS);
    NormSZnyitas(f);
    EXPECT_EQ(f.allapot.DR.ssz, 0);
    EXPECT_EQ(f.allapot.DR.vez_nev1.get(), "");
    EXPECT_FALSE(f.v.SzamfejtesGomb);
    // The working time is loaded all the same, so the disabled run button comes from the missing
    // employee.
    EXPECT_EQ(f.v.napok[0], "31");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NormSZTeszt, SplitOfTheSocialContributionTaxBase) {
    kiva = true;
    NormSZnyitas(f);
    EXPECT_FALSE(f.v.megosztasEngedve);
    EXPECT_EQ(f.v.szocSzaz, "0");
    EXPECT_EQ(f.v.kivaSzaz, "100");
    kiva = false;
    NormSZnyitas(f);
    EXPECT_EQ(f.v.szocSzaz, "100");
    EXPECT_EQ(f.v.kivaSzaz, "0");

    // Both the company setting and the relationship's own flag are set before the split becomes
    // editable.
    f.allapot.CONFIG.kombi = 1;
    f.allapot.JV.tobbesJV = 1;
    NormSZnyitas(f);
    EXPECT_TRUE(f.v.megosztasEngedve);
    // While typing, the other side is the plain remainder: 100 - 62.345 = 37.655. Leaving the
    // field rounds to two decimals, 62.35, and takes the remainder from the rounded value, 37.65,
    // so the two still add up to 100.
    ESzocSzazChange(f, "62.345");
    EXPECT_EQ(f.v.kivaSzaz, "37,655");
    ESzocSzazExit(f, "62.345");
    EXPECT_EQ(f.v.szocSzaz, "62,35");
    EXPECT_EQ(f.v.kivaSzaz, "37,65");
    EXPECT_DOUBLE_EQ(f.allapot.urlap.szocSzaz, 62.35);

    // A stored shared computation offers its own split, whole numbers.
    f.allapot.BJ.hanyadik = 1;
    // 200000 of 300000 is 66.67 %, shown as 67, and the remainder is 33.
    f.allapot.BJ.SzocAlap = 200000;
    f.allapot.BJ.KIVAa = 100000;
    NormSZnyitas(f);
    EXPECT_EQ(f.v.szocSzaz, "67");
    EXPECT_EQ(f.v.kivaSzaz, "33");
}

TEST_F(NormSZTeszt, ClosingAsksOnlyAfterARunThatWasNotStored) {
    hmid = {hmiHonap(12, 1, 1, 0, 3)};
    NormSZnyitas(f);
    EXPECT_TRUE(NormSZbezarhato(f));
    // Default steps are enough here, since the test needs the button states after a run and no
    // amounts.
    SzamfejtesGombClick(f, SzamfejtesLepesek{});
    EXPECT_TRUE(f.v.RogzitesGomb);
    EXPECT_FALSE(f.v.SzamfejtesGomb);
    // The answers are used in order: the no keeps the form open, the yes lets it close.
    ui->expectAsk(BEZARAS_KERDES, false).expectAsk(BEZARAS_KERDES, true);
    EXPECT_FALSE(NormSZbezarhato(f));
    EXPECT_TRUE(NormSZbezarhato(f));
    // Stored: nothing to ask.
    f.v.RogzitesGomb = false;
    EXPECT_TRUE(NormSZbezarhato(f));
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NormSZTeszt, RecomputeRebuildsTheWorkListOnlyOnYes) {
    hmid = {hmiHonap(12, 1, 1, 0, 3)};
    NormSZnyitas(f);
    SzamfejtesGombClick(f, SzamfejtesLepesek{});
    // With a second row in the list, a rebuild shows as a drop from 2 to 1, while a refused
    // question leaves 2.
    f.allapot.sorok.push_back({});
    ui->expectAsk(UJRA_KERDES, false).expectAsk(UJRA_KERDES, true);
    EXPECT_FALSE(UjraGombClick(f));
    EXPECT_EQ(f.allapot.sorok.size(), 2u);
    EXPECT_TRUE(UjraGombClick(f));
    EXPECT_EQ(f.allapot.sorok.size(), 1u);
    EXPECT_TRUE(f.v.SzamfejtesGomb);
    EXPECT_FALSE(f.v.RogzitesGomb);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The totals block shows the run's amounts; after "Újra számfejt" zeros
// until the next run.
TEST_F(NormSZTeszt, RecomputeShowsZeroTotalsUntilTheNextRun) {
    hmid = {hmiHonap(12, 1, 1, 0, 3)};
    NormSZnyitas(f);
    SzamfejtesGombClick(f, SzamfejtesLepesek{});
    // The default steps compute no gross, so it is put in by hand.
    f.allapot.BJ.brutto = 400000;
    const std::vector<std::string> szamolt = NormSZosszegek(f);
    // Makes sure the amounts are visible at all; without this the zero totals below would prove
    // nothing.
    EXPECT_NE(szamolt, NormSZosszegek(NormSZ{}));
    ui->expectAsk(UJRA_KERDES, true);
    ASSERT_TRUE(UjraGombClick(f));
    BJtype ures{};
    EXPECT_EQ(NormSZosszegek(f), BJrekKiiras(ures, 3));
    SzamfejtesGombClick(f, SzamfejtesLepesek{});
    f.allapot.BJ.brutto = 400000;  // what the run's steps compute
    EXPECT_EQ(NormSZosszegek(f), szamolt);
}

// The caption follows the computation's serial: "ÚJ" until it is stored.
TEST_F(NormSZTeszt, CaptionShowsTheSerialOnceStored) {
    hmid = {hmiHonap(12, 1, 1, 0, 3)};
    NormSZnyitas(f);
    EXPECT_EQ(f.v.cim, "Számfejtés - (12) Kiss Anna 3. hónap / ÚJ");
    // Changing the serial does not touch the caption by itself, so NormSZcimFrissites is called
    // after it.
    f.allapot.BJ.hanyadik = 2;
    NormSZcimFrissites(f);
    EXPECT_EQ(f.v.cim, "Számfejtés - (12) Kiss Anna 3. hónap / 2");
}

}  // namespace
}  // namespace lbx::test
