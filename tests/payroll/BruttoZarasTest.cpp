/*
 * Checks the closing stages of the gross computation in isolation: bruttoSorZaras on a single
 * valued row, and bruttoZaras on the month once its rows are done. Since bruttoElokeszites is not
 * called, values it would derive, such as the minimum base or the remaining allowance, are written
 * into f by hand. The row stage corrects the row and adds it to the running totals in a.BJ; the
 * closing stage works on those totals and on the rows in a.sorok. Totals build up from call to
 * call within a test, so expected sums depend on the earlier calls. Operator questions are queued
 * on ui before the call that raises them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/payroll/BruttoTeszt.h"

namespace lbx::test {
namespace {

// The finish of one valued row, without the preparation and the loop.
class BruttoSorTeszt : public BruttoTeszt {
  protected:
    // Built before SetUp fills a, yet later changes to a still reach the row finish, because the
    // run works on a itself and not on a copy taken here.
    BruttoFutas f{a, HONAP};
    // The row is passed by value, so the caller has to use the returned one to see the
    // corrections; the totals stay behind in a.BJ.
    JRtype zaras(JRtype r, double ertek) {
        r.sz_ert = ertek;
        bruttoSorZaras(f, r);
        return r;
    }
};

TEST_F(BruttoSorTeszt, BaseWageBelowTheMinimumIsRaisedOnlyWhenTheOperatorAgrees) {
    struct Eset {
        std::optional<std::string> valasz;
        double ertek, jovkieg;
    };
    // Agreeing raises the wage and records the difference, 290800 - 250000 = 40800, in jovkieg.
    // Without an answer the wage stays under the minimum and nothing is recorded.
    for (const Eset& e : {Eset{"290800", 290800, 40800}, Eset{std::nullopt, 250000, 0}}) {
        ui->expectInput("Mivel a bér nem éri el a minimálbért, megemeljem erre az összegre?",
                        e.valasz);
        JRtype r = zaras(sor("1101", 0, 250000), 250000);
        EXPECT_EQ(r.sz_ert, e.ertek);
        EXPECT_EQ(r.jovkieg, e.jovkieg);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

// The minimum of a part-time job is its share of the full-time minimum by the
// weekly hours, taken once; an hourly wage is held to the hourly minimum for
// the hours of the days paid. The question proposes the minimum.
TEST_F(BruttoSorTeszt, MinimumOfPartTimeAndHourlyWages) {
    struct Eset {
        const char* nev;
        int bermod, szint;
        double hetiOra, napiOra;
        int munkanap;
        double ertek, minimum;
    };
    // Weekly hours of 20 / 40 halve the monthly minimums 290800 and 348800 to 145400 and 174400.
    // Hourly wages use workdays times daily hours: 22 x 8 = 176 h at 1672 Ft is 294272, at the
    // guaranteed 2005 Ft it is 352880, and 21 x 4 = 84 h at 1672 Ft is 140448.
    for (const Eset& e : {
             Eset{"4 hours a day, monthly", 0, 1, 20, 4, 21, 120000, 145400},
             Eset{"4 hours a day, guaranteed", 0, 2, 20, 4, 21, 150000, 174400},
             Eset{"full-time hourly 1 660 Ft x 176 h", 1, 1, 40, 8, 22, 292160, 294272},
             Eset{"full-time hourly, guaranteed", 1, 2, 40, 8, 22, 300000, 352880},
             Eset{"part-time hourly 1 600 Ft x 84 h", 1, 1, 20, 4, 21, 134400, 140448},
         }) {
        SCOPED_TRACE(e.nev);
        a.JVM.bermod = e.bermod;
        a.JVM.vegzIgeny = e.szint;
        a.JVM.Hora = e.hetiOra;
        a.JVM.NapiOra = e.napiOra;
        honap(e.munkanap, e.munkanap);
        const std::string kerdes =
            e.szint == 2 ? "nem éri el a garantált bérminimumot" : "nem éri el a minimálbért";
        // Runs before any question is queued, because a wage equal to the minimum must not raise
        // one.
        EXPECT_EQ(zaras(sor("1101", 0, 0), e.minimum).jovkieg, 0) << "the minimum itself passes";
        ui->expectInput(kerdes, TizedesSzoveg(e.minimum));
        // The list of proposed values grows through the loop, so its size is noted first. The
        // ASSERT then makes sure that back() belongs to this call and not to an earlier case.
        const std::size_t elotte = ui->inputDefaults().size();
        JRtype r = zaras(sor("1101", 0, 0), e.ertek);
        ASSERT_EQ(ui->inputDefaults().size(), elotte + 1);
        EXPECT_EQ(ui->inputDefaults().back(), TizedesSzoveg(e.minimum));
        EXPECT_EQ(r.sz_ert, e.minimum);
        EXPECT_EQ(r.jovkieg, e.minimum - e.ertek);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

// A typo in the answer is named and asked again, not taken as 0.
TEST_F(BruttoSorTeszt, ATypoInTheAnsweredMinimumIsAskedAgain) {
    a.JVM.Hora = 20;
    a.JVM.NapiOra = 4;
    // The first answer ends in two letters O instead of zeros, so it cannot be read as a number
    // and the same question has to come back.
    ui->expectInput("nem éri el a minimálbért", std::string("1454OO"))
        .expectMessage("a beírt érték nem szám („1454OO”)!")
        .expectInput("nem éri el a minimálbért", std::string("145400"));
    // One forint under the half-time minimum of 145400, so a supplement of exactly 1 shows that
    // the second answer was the one used.
    JRtype r = zaras(sor("1101", 0, 145399), 145399);
    EXPECT_EQ(r.jovkieg, 1);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoSorTeszt, TeachersAndGuaranteedMinimumLevel) {
    JRtype tanar = sor("1101", 0, 250000);
    // A leftover supplement that must be cleared. With TVhataly set there is no question either,
    // although 250000 is below the minimum wage.
    tanar.jovkieg = 5;
    a.JV.TVhataly = 1;
    EXPECT_EQ(zaras(tanar, 250000).jovkieg, 0);
    a.JV.TVhataly = 0;
    // With vegzIgeny at 0 the level comes from the employee's isk_vegz. The 300000 wage is already
    // over the plain minimum of 290800, so only the guaranteed 348800 can raise the question, and
    // the supplement is 48800.
    a.JVM.vegzIgeny = 0;
    a.DR.isk_vegz = 3;
    ui->expectInput("nem éri el a garantált bérminimumot", std::string("348800"));
    EXPECT_EQ(zaras(sor("1101", 0, 300000), 300000).jovkieg, 48800);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoSorTeszt, BenefitsAreRoundedUpToFiveForintsWithAMessageEveryTime) {
    struct Eset {
        double v, vart;
        const char* szoveg;
    };
    // Rounding goes away from zero to a multiple of five, so -12341 becomes -12345. Amounts that
    // are already multiples, 12345 and 12340, stay as they are but still produce the message.
    for (Eset e : {Eset{12341, 12345, "(12'341 Ft) kerekítettem az összeget (12'345 Ft-ra)!"},
                   Eset{12346, 12350, "(12'350 Ft-ra)"}, Eset{12345, 12345, "(12'345 Ft-ra)"},
                   Eset{12340, 12340, "(12'340 Ft-ra)"}, Eset{-12341, -12345, "(-12'345 Ft-ra)"}}) {
        SCOPED_TRACE(e.v);
        ui->expectMessage(e.szoveg);
        EXPECT_EQ(zaras(sor("16011", 8, 0), e.v).sz_ert, e.vart);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
    // The total collects the rounded values, and the negative row lowers it: 37035 in all.
    EXPECT_EQ(a.BJ.csaltam, 12345 + 12350 + 12345 + 12340 - 12345);
}

TEST_F(BruttoSorTeszt, StudentContractIsTaxedOnlyAboveTheMinimumWage) {
    zaras(sor("1182", 0, 0), 350000);
    // Only 350000 - 290800 = 59200 is taxed. The second row lies below the minimum wage and adds
    // nothing, so the exemption was not used up by the first; the gross still takes both rows in
    // full.
    EXPECT_EQ(a.BJ.adoalap, 59200);
    zaras(sor("1182", 0, 0), 250000);
    EXPECT_EQ(a.BJ.adoalap, 59200);
    EXPECT_EQ(a.BJ.brutto, 600000);
}

TEST_F(BruttoSorTeszt, IndependentIncomeWithoutItemisedCostGetsTenPercent) {
    JRtype r = sor("1255", 8, 0);
    r.ktsgtip = 1;
    // The code is quoted with its blank padding to eight characters, as it is stored in the row.
    ui->expectMessage("10% költséghányadra kell állítani a \"1255    \" jogcímet!");
    r = zaras(r, 100000);
    EXPECT_EQ(r.ktsg_sz, 10);
    EXPECT_EQ(r.ktsg_ft, 10000);
    // The 10% cost, 10000, comes off before tax: 100000 - 10000 = 90000.
    EXPECT_EQ(a.BJ.adoalap, 90000);
    EXPECT_EQ(a.BJ.ktsg_ft, 10000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoSorTeszt, UnderTwentyFiveAllowanceIsUsedUpRowByRow) {
    f.szja25 = true;
    // The first row takes all 50000 and leaves 10000 of its 60000 taxable. Nothing remains for the
    // second, so its whole 30000 is taxed and the base reaches 40000.
    f.maradek25 = 50000;
    JRtype elso = zaras(sor("1150", 8, 0), 60000);
    EXPECT_EQ(elso.SZJA25, 50000);
    EXPECT_EQ(a.BJ.adoalap, 10000);
    JRtype masodik = zaras(sor("1150", 8, 0), 30000);
    EXPECT_EQ(masodik.SZJA25, 0);
    EXPECT_EQ(a.BJ.adoalap, 40000);
    EXPECT_EQ(a.BJ.SZJA25, 50000);
    EXPECT_EQ(f.maradek25, 0);
}

TEST_F(BruttoSorTeszt, FlatRateSoleTraderAddsOnlyToThePensionBase) {
    // The row built by sor carries 100% for every base, so the zero bases below result from this
    // kind of relationship with atalanyadozo set, not from the row's settings.
    a.JV.jelleg = 7;
    a.JV.atalanyadozo = 1;
    zaras(sor("1150", 8, 0), 100000);
    EXPECT_EQ(a.BJ.anyugdd, 100000);
    EXPECT_EQ(a.BJ.SzocAlap, 0);
    EXPECT_EQ(a.BJ.TBalapUj, 0);
    EXPECT_EQ(a.BJ.brutto, 100000);
}

// --- After the last row ---------------------------------------------------------

class BruttoZarasTeszt : public BruttoTeszt {
  protected:
    void SetUp() override {
        BruttoTeszt::SetUp();
        f.honapSzoveg = "2025.03";
    }
    BruttoFutas f{a, HONAP};
};

TEST_F(BruttoZarasTeszt, SoleTraderMinimumBasesFollowTheDaysInEmployment) {
    struct Eset {
        const char* belep;
        int kieso, nemJogviszony;
        const char* tb;
        const char* szoc;
    };
    // Joining on the 16th leaves 15 of 30 days, so the base is 290800 / 2 = 145400. For someone
    // employed since 2020 the five days do not reduce it. The second limit is 112.5% of the first:
    // 163575 and 327150.
    for (Eset e : {Eset{"2025.03.16", 15, 15, "havi 145'400 Ft.", "havi 163'575 Ft."},
                   Eset{"2020.01.01", 5, 5, "havi 290'800 Ft.", "havi 327'150 Ft."}}) {
        SCOPED_TRACE(e.belep);
        a.JV.jelleg = 7;
        a.JV.belep.set(e.belep);
        a.JVM.ErvKezd.set(e.belep);
        // Cleared in each pass, since the closing step fills in 8 and the check below would
        // otherwise pass on the earlier value.
        a.JVM.NapiOra = 0;
        honap(21, 10, 30);
        szamlalo(hmiSzamlalo::kieso) = e.kieso;
        szamlalo(hmiSzamlalo::nemJogviszony) = e.nemJogviszony;
        // Reset for the same reason: the previous pass has raised SzocAlap to 200000.
        a.BJ.brutto = a.BJ.TBalapUj = a.BJ.SzocAlap = 100000;
        ui->expectInput(std::string("A vállalkozó TB. alapja kisebb, mint ") + e.tb, std::nullopt);
        ui->expectInput(std::string("A vállalkozó szoc.hozzájár. alapja kisebb, mint ") + e.szoc,
                        std::string("200000"));
        bruttoZaras(f);
        EXPECT_EQ(a.BJ.TBalapUj, 100000);
        // The operator's figure is taken as given, even in the second case, where it is below the
        // proposed 327150. The unanswered question leaves its base at 100000.
        EXPECT_EQ(a.BJ.SzocAlap, 200000);
        EXPECT_EQ(a.JVM.NapiOra, 8) << "the daily-hours default for the later steps";
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

TEST_F(BruttoZarasTeszt, EmployeeBelowTheMinimumBaseGetsTheEmployersTopUp) {
    f.minTBalap = 87240;
    a.BJ.TBalapUj = 50000;
    ui->expectAsk("A foglalkoztatott TB. alapja kisebb, mint havi 87'240 Ft.", true);
    bruttoZaras(f);
    // The gap, 87240 - 50000 = 37240, is booked separately as the employer's part, and the base
    // itself is not raised.
    EXPECT_EQ(a.BJ.JarkiegA, 37240);
    EXPECT_EQ(a.BJ.TBalapUj, 50000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoZarasTeszt, SecondPassFillsIncomeGroupsAndTakesTheFeeOutOfGross) {
    // Left unticked on purpose: the income groups are summed from the row's value whether or not
    // it is selected.
    JRtype& egy = hozzaad(sor("1257", 8, 0), false);
    egy.sz_ert = 100000.4;
    hozzaad(sor("1257", 8, 0)).sz_ert = 50000.6;
    hozzaad(sor("1258", 8, 0)).sz_ert = 7000;
    hozzaad(sor("157", 8, 0)).sz_ert = 3000;
    JRtype& tagdij = hozzaad(sor("93013", 8, 0));
    tagdij.sz_ert = -1000.4;
    a.BJ.brutto = 200000;
    bruttoZaras(f);
    EXPECT_EQ(a.BJ.ingatlan, 100000 + 50001);
    EXPECT_EQ(a.BJ.ingo, 7000);
    EXPECT_EQ(a.BJ.felszolg, 3000);
    EXPECT_EQ(tagdij.sz_ert, -1000);
    // The fee stands in the gross as a negative amount, so taking it out raises the gross from
    // 200000 to 201000; egyeble receives it as a positive 1000.
    EXPECT_EQ(a.BJ.brutto, 201000);
    EXPECT_EQ(a.BJ.egyeble, 1000);
}

TEST_F(BruttoZarasTeszt, NegativeBasesAreReportedOnceAndKept) {
    a.JV.jelleg = 4;  // no minimum social-security base question for this kind
    a.BJ.adoalap = -1;
    a.BJ.TBalapUj = -2;
    a.BJ.SzocAlap = -3;
    // One message covers all three negative bases, and the closing step does not reset them to 0.
    ui->expectMessage("Súlyos hiba a beállításokban! Az adóalap negatív!");
    bruttoZaras(f);
    EXPECT_EQ(a.BJ.adoalap, -1);
    EXPECT_EQ(a.BJ.SzocAlap, -3);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
