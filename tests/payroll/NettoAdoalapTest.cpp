/*
 * Checks two steps of the net pay computation: taking membership fees off the income tax base, and
 * sorting cafeteria rows into benefit bases with their taxes. Each test puts rows into a.sorok and
 * starting amounts into a.BJ, calls the step, and reads the results back from the rows' sz_ert and
 * the totals in a.BJ. Tests that run a step more than once empty a.BJ in between, so that the
 * totals of one run do not enter the next.
 */
#include <gtest/gtest.h>

#include "payroll/net/NettoLepesek.h"
#include "tests/payroll/NettoTeszt.h"

namespace lbx::test {
namespace {

using NettoAdoalapTeszt = NettoTeszt;

TEST_F(NettoAdoalapTeszt, MembershipFeesComeOffTheTaxBaseAndTheExemptAmountsOnceItIsUsedUp) {
    struct Eset {
        int egyseg;
        double erteke, adoalap, szja25, szja30;
        double ertek, adoalapUtana, szja25Utana, szja30Utana;
    };
    // A fee of 1 percent of 300000 is 3000. Once the base is used up, the fee also comes off each
    // exempt amount that covers it: 5000 - 3000 = 2000 and 1500 - 1500 = 0, while 2000 is less
    // than the fee and stays.
    const Eset esetek[] = {
        {1, 1, 2000, 5000, 2000, 3000, 0, 2000, 2000},        // 1 % of 300'000; base used up
        {1, 1, 100000, 5000, 5000, 3000, 97000, 5000, 5000},  // base left: exempt amounts kept
        {0, 1500, 1000, 1500, 1500, 1500, 0, 0, 0},           // a forint fee
        {0, 1500, -400, 5000, 0, 1500, -400, 5000, 0},        // a negative base is left alone
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.erteke);
        a.sorok.clear();
        a.BJ = BJtype{};
        a.BJ.brutto = 300000;
        a.BJ.adoalap = e.adoalap;
        a.BJ.SZJA25 = e.szja25;
        a.BJ.SZJA30a = e.szja30;
        // This row is added unchecked on purpose: the fee is valued all the same.
        sor(nettoSor("9301", e.egyseg, e.erteke), false);
        sor(nettoSor("93013", 0, -700));
        if (e.adoalapUtana < 0) ui->expectMessage("Az SZJA alap negatív!");
        AdoalapSzamitas2022(a);
        // The blank after the code tells this row from 93013.
        EXPECT_EQ(kod("9301 ").sz_ert, e.ertek) << "valued checked or not";
        EXPECT_EQ(a.BJ.adoalap, e.adoalapUtana);
        EXPECT_EQ(a.BJ.SZJA25, e.szja25Utana);
        EXPECT_EQ(a.BJ.SZJA30a, e.szja30Utana);
        // The fee is booked in both of these totals.
        EXPECT_EQ(a.BJ.erdekkep, e.ertek);
        EXPECT_EQ(a.BJ.egyeble, e.ertek);
        EXPECT_EQ(kod("93013").sz_ert, 0) << "93013 is neither valued nor taken off";
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A row that increases the pay and names the tax base as its source (mibol 5) brings up an error
// message, but the computation goes on and adds it: 100000 + 2500 = 102500.
TEST_F(NettoAdoalapTeszt, AnIncreasingRowOnTheTaxBaseIsAddedWithItsErrorMessage) {
    a.BJ.adoalap = 100000;
    JRtype r = nettoSor("1234", 0, 0);
    r.noveli = true;
    r.mibol = 5;
    r.sz_ert = 2500;
    sor(r);
    ui->expectMessage("(hibakód: JR=5)!");
    AdoalapSzamitas2022(a);
    EXPECT_EQ(a.BJ.adoalap, 102500);
    EXPECT_TRUE(ui->done()) << ui->report();
}

class NettoKafeteriaTeszt : public NettoTeszt {
  protected:
    // Adds a cafeteria row and returns it for further settings. Use the reference before the next
    // row is added, since a.sorok may then move its elements.
    JRtype& kafeteria(const std::string& k, double erteke, int egyseg = 0, int szamol = 8) {
        JRtype r = nettoSor(k, egyseg, erteke, szamol);
        r.noveli = true;
        r.mibol = 1;
        return sor(r);
    }
};

// The part typed in stays a fringe benefit and the rest, 500000 - 450000 = 50000, becomes a
// specified one. The taxes of the fringe part are 15 percent, 67500, and 13 percent, 58500.
TEST_F(NettoKafeteriaTeszt, SzepCardAboveTheLimitSplitsIntoFringeAndSpecifiedBenefit) {
    kafeteria("8503", 500000);
    ui->expectInput("Széchenyi kártya kedvezményes alap:", "450000");
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(a.BJ.BerenKivAlap, 450000);
    EXPECT_EQ(a.BJ.EgyesMeghatAlap, 50000);
    EXPECT_EQ(a.BJ.BerenKivSZJA, 67500);
    EXPECT_EQ(a.BJ.BerenKivSzocho, 58500);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoKafeteriaTeszt, SzepCardCancelKeepsTheDefaultAndATypedPartIsTaken) {
    kafeteria("8503", 500000);
    // An empty answer stands for a cancelled prompt, after which the offered 450000 is used.
    ui->expectInput("Széchenyi kártya kedvezményes alap:", std::nullopt);
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(a.BJ.BerenKivAlap, 450000);
    a.BJ = BJtype{};
    ui->expectInput("Széchenyi kártya kedvezményes alap:", "300000");
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(a.BJ.BerenKivAlap, 300000);
    EXPECT_EQ(a.BJ.EgyesMeghatAlap, 200000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The taxes are taken on 118 percent of the base: 118000 * 15 % = 17700 and 118000 * 13 % = 15340.
// A KIVA share of 25 percent moves 25000 to KIVAcE and leaves 75000, so the second tax falls to
// 11505. The income tax stays at 17700, as it is computed before the share is moved.
TEST_F(NettoKafeteriaTeszt, SpecifiedBenefitTaxesOn118PercentAndTheKivaShareAfterTheIncomeTax) {
    struct Eset {
        double kiva;
        double szocho, kivacE, marad;
    };
    const Eset esetek[] = {{0, 15340, 0, 100000}, {100, 0, 100000, 0}, {25, 11505, 25000, 75000}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kiva);
        a.sorok.clear();
        a.BJ = BJtype{};
        a.urlap.kivaSzaz = e.kiva;
        kafeteria("8501", 100000);
        CafeteriaAlapSzamitas2022(a, true);
        EXPECT_EQ(a.BJ.EgyesMeghatSZJA, 17700) << "on the whole base";
        EXPECT_EQ(a.BJ.EgyesMeghatSzocho, e.szocho);
        EXPECT_EQ(a.BJ.KIVAcE, e.kivacE);
        EXPECT_EQ(a.BJ.EgyesMeghatAlap, e.marad);
    }
}

// Open KIVA dates cover the month. The income tax, 40000 * 15 % = 6000, is computed first; then
// the whole base goes to KIVAcB, so nothing is left for the social contribution tax.
TEST_F(NettoKafeteriaTeszt, KivaMonthOfASharedEmploymentTakesTheWholeBaseToKiva) {
    a.CONFIG.kombi = true;
    a.CONFIG.adomod = 1;
    a.CONFIG.kivakezd.set(URES_DATUM);
    a.CONFIG.kivavege.set(URES_DATUM);
    kafeteria("85041", 40000);
    ui->expectMessage("a Cafeteriák esetében törlöm szocadó alapot.");
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(a.BJ.BerenKivSZJA, 6000);
    EXPECT_EQ(a.BJ.KIVAcB, 40000);
    EXPECT_EQ(a.BJ.BerenKivAlap, 0);
    EXPECT_EQ(a.BJ.BerenKivSzocho, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Only 85051 goes to the fringe base; the other rows add up to 27000 in the specified one. The net
// pay gets 1000 + 2000 from the 8505 codes because nettohoz8505 is set, and 5000 from 8598.
TEST_F(NettoKafeteriaTeszt, RowsGoToTheirBasesAndSomeAlsoToTheNetPay) {
    a.CONFIG.nettohoz8505 = 1;
    kafeteria("85051", 1000);
    kafeteria("85052", 2000);
    kafeteria("8509", 3000);
    kafeteria("8519", 4000);
    kafeteria("8598", 5000);
    kafeteria("8599", 6000);
    JRtype& jeloletlen = kafeteria("85042", 7000);
    a.sorok.back().jelolt = false;
    jeloletlen.sz_ert = 7000;  // valued before: still counts
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(a.BJ.BerenKivAlap, 1000);
    EXPECT_EQ(a.BJ.EgyesMeghatAlap, 2000 + 3000 + 4000 + 5000 + 6000 + 7000);
    EXPECT_EQ(a.BJ.nettohoz, 1000 + 2000 + 5000) << "8505... by the setting, 8598 always";
}

// The row is 50 percent of the tax base of 1005, which is 502.5. After valuation its unit is 0, so
// it is a forint amount from then on.
TEST_F(NettoKafeteriaTeszt, PercentageRowIsRoundedToEvenAndKeptAsAForintAmount) {
    a.BJ.adoalap = 1005;
    kafeteria("8599", 50, 1, 5);
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(kod("8599").sz_ert, 502) << "502.5 to even";
    EXPECT_EQ(kod("8599").egyseg, 0);
}

TEST_F(NettoKafeteriaTeszt, MultiplierIsAskedAndACancelledPromptLeavesTheRowUnvalued) {
    JRtype& r = kafeteria("8501", 10000);
    r.szkeres = true;
    // The scripted answers: 1.5 values the row at 10000 * 1.5 = 15000, and 0 stands for a
    // cancelled prompt.
    dialogok.szorzok = {1.5, 0};
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(kod("8501").sz_ert, 15000);
    EXPECT_EQ(kod("8501").szorzo, 1.5);
    // The earlier value has to be cleared, or the 15000 of the first run would hide that the
    // second leaves the row unvalued.
    a.sorok.front().jr.sz_ert = 0;
    a.BJ = BJtype{};
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(kod("8501").sz_ert, 0);
    EXPECT_EQ(a.BJ.EgyesMeghatAlap, 0);
    // The multiplier kept in the row does not spare the second question.
    EXPECT_EQ(dialogok.szorzoKerdesek, 2);
}

// The row is reported and left at 0, so it adds nothing to a base.
TEST_F(NettoKafeteriaTeszt, ACafeteriaCodeNotUsableThisYearIsReported) {
    kafeteria("8502", 1000);
    ui->expectMessage("nem használható idén (8502). Használja helyette");
    CafeteriaAlapSzamitas2022(a, true);
    EXPECT_EQ(kod("8502").sz_ert, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
