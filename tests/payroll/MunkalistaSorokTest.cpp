/*
 * Turns work list rows into the text lines and check marks of the list box and handles what the
 * user does with them. The first tests give JRMlistaSor a record and a set of flags directly. The
 * fixture tests fill a.sorok by hand and call JRMlistaBetoltes, which makes a.listaSorok anew,
 * sets the check marks and may correct the rows themselves. The income tax tests go on to a double
 * click and a typed amount, and the last test takes the whole path from opening the computation
 * form to the list after a run.
 */
#include <gtest/gtest.h>

#include "core/legal/EvesOsszegek.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/NormSZ.h"
#include "payroll/worklist/Munkalista.h"
#include "platform/InstallSettings.h"
#include "tests/payroll/MunkalistaTeszt.h"

namespace lbx::test {
namespace {

std::string b(int n) { return std::string(n, ' '); }

// A wage row with factor 1 and a full income tax base. It has no computed value yet (sz_ert), so
// tests that need a valued row set it themselves.
JRtype alapber() {
    JRtype r = bertablaSor(12, 1, 1, "1101", 300000);
    r.nev.set("  Alapbér");
    r.noveli = true;
    r.szorzo = 1;
    r.SZJAalp = 100;
    return r;
}

// A line starts with the code filled to eight characters, a blank, and the name without its
// leading blanks filled to 40 characters: the 7 of "Alapbér" and 33 blanks.
const std::string ALAPBER_ELEJE = "1101     Alapbér" + b(33) + " ";

TEST(MunkalistaSorSzoveg, ColumnsBeforeAndAfterValuation) {
    MunkalistaJelzok j;
    j.minimalber = 290800;
    JRtype r = alapber();
    // Before valuation the amount column shows erteke, as there is no computed value yet. A factor
    // of 1 is left blank, while the factor 0 of the fund row below is printed.
    EXPECT_EQ(JRMlistaSor(r, j, true).szoveg, ALAPBER_ELEJE + "        0,00 " + b(7) + " " +
                                                  "  300'000,00 Ft " + b(9) + "           0");
    r.sz_alap = 300000;
    r.szorzo = 1.5;
    r.sz_ert = 450000;
    r.ktsgtip = 1;
    r.ktsg_ft = 1500;
    r.SZJAalp = 90;
    // The amount column now shows sz_ert, 300000 * 1.5 = 450000. The last column takes off the
    // cost before applying the tax base percentage: (450000 - 1500) * 90 % = 403650.
    EXPECT_EQ(JRMlistaSor(r, j, false).szoveg, ALAPBER_ELEJE + "  300'000,00    1,50 " +
                                                   "  450'000,00 Ft " + "    1'500" +
                                                   "     403'650");

    JRtype p = bertablaSor(12, 1, 1, "2202", 0);
    p.nev.set("Önkéntes nyugdíjpénztár");
    p.erteke = 3;
    p.egyseg = 1;
    EXPECT_EQ(JRMlistaSor(p, j, true).szoveg, "2202     Önkéntes nyugdíjpénztár" + b(17) + " " +
                                                  "        0,00    0,00 " + "        3,00 %  " +
                                                  b(9) + b(12));
}

// One mark at most replaces the cost and tax base columns, in the order three children, four
// children, under 25, under 30; code 9999 gets none even with all flags set. For 1182 only the
// part above the minimum wage is a tax base, 350000 - 290800 = 59200, and 200000 leaves the column
// blank. With jelleg 60 the percentage applies to the whole amount instead: 50 percent of 350000
// is 175000.
TEST(MunkalistaSorSzoveg, AllowanceMarksAndTheStudentMinimumWage) {
    struct Eset {
        const char* kod;
        bool anya4, szja25, szja30;
        Integer jelleg;
        double szjaalp, szert;
        std::string vege;  // cost and tax-base columns
        bool anya3 = false;
    } esetek[] = {
        {"1101", true, true, false, 0, 100, 300000, "  Anya 4 gyerm. kedv."},
        {"1101", false, true, true, 0, 100, 300000, "   25 év alatti kedv."},
        {"1101", false, false, true, 0, 100, 300000, "   30 év alatti kedv."},
        {"9999", true, true, true, 0, 100, 300000, b(14) + "300'000"},
        {"1182", false, false, false, 0, 100, 350000, b(15) + "59'200"},
        {"1182", true, false, false, 0, 100, 350000, "  Anya 4 gyerm. kedv."},
        {"1101", true, true, false, 0, 100, 300000, "  Anya 3 gyerm. kedv.", true},
        {"1182", false, false, false, 0, 100, 200000, b(21)},
        {"1182", false, false, false, 60, 50, 350000, b(14) + "175'000"},
    };
    for (const Eset& e : esetek) {
        // The flags are given by position: kind, four children, under 25, under 30, minimum wage,
        // three children.
        MunkalistaJelzok j{e.jelleg, e.anya4, e.szja25, e.szja30, 290800, e.anya3};
        JRtype r = alapber();
        r.kod.set(JobbraTolt(e.kod, 8));
        r.SZJAalp = e.szjaalp;
        r.sz_ert = e.szert;
        const std::string s = JRMlistaSor(r, j, false).szoveg;
        ASSERT_GE(s.size(), e.vege.size());
        EXPECT_EQ(s.substr(s.size() - e.vege.size()), e.vege) << e.kod;
    }
}

// Before valuation a row is checked even with a value of 0; afterwards a 0 clears the mark. 4301
// and 43021 stay checked at 0, and 2011 is unchecked in both states.
TEST(MunkalistaSorSzoveg, CheckMarks) {
    struct Eset {
        const char* kod;
        double szert;
        bool ujra, jelolt;
    } esetek[] = {
        {"1101", 0, true, true},  {"1101", 0, false, false}, {"1101", 5, false, true},
        {"4301", 0, false, true}, {"43021", 0, false, true}, {"2011", 5, false, false},
        {"2011", 0, true, false},
    };
    for (const Eset& e : esetek) {
        JRtype r = alapber();
        r.kod.set(JobbraTolt(e.kod, 8));
        r.sz_ert = e.szert;
        EXPECT_EQ(JRMlistaSor(r, {}, e.ujra).jelolt, e.jelolt) << e.kod << " " << e.szert;
    }
}

// The reliefs are tested against March: one ending on 2025.03.31 still counts and one starting on
// 2025.04.01 does not yet. The four-children flag is passed in by the caller, not looked up here.
TEST_F(MunkalistaTeszt, FlagsOfTheMonth) {
    a.JV.SZJA25kedv = 1;
    a.JV.SZJA25kezd.set("2025.01.01");
    a.JV.SZJA25vege.set("2025.03.31");
    a.JV.SZJA30kedv = 1;
    a.JV.SZJA30kezd.set("2025.04.01");
    a.JV.SZJA30vege.set("2025.12.31");
    const MunkalistaJelzok j = munkalistaJelzok(a, true);
    EXPECT_TRUE(j.szja25);
    EXPECT_FALSE(j.szja30);
    EXPECT_TRUE(j.anya4);
    EXPECT_EQ(j.minimalber, Minimalber(3));
}

TEST_F(MunkalistaTeszt, ShowingReadsTheMothersFlagAndReportsWrongSettings) {
    SZABtype sz = csaladRekord(12);
    sz.anya4kedv = 1;
    // The list loading reads the mother's flag from this family file of the year; nothing in `a`
    // carries it.
    rekordokIrasa(ev("CSALSZAB.DTA"), std::vector<SZABtype>{sz});
    a.JV.jelleg = 59;
    JRtype ekho = alapber();
    ekho.kod.set("1141    ");
    JRtype hallgato = alapber();
    hallgato.kod.set("1182    ");
    hallgato.EGBalap = 100;
    a.sorok = {{alapber(), true}, {ekho, true}, {hallgato, true}};
    ui->expectMessage(EKHO_UZENET).expectMessage(HALLGATO_TB_UZENET);
    JRMlistaBetoltes(a, false);
    ASSERT_EQ(a.listaSorok.size(), 3u);
    EXPECT_NE(a.listaSorok[0].find("  Anya 4 gyerm. kedv."), std::string::npos);
    // The correction is made in the row itself and not just in its text, so later steps work with
    // a base of 0.
    EXPECT_EQ(a.sorok[2].jr.EGBalap, 0);
    EXPECT_FALSE(a.sorok[0].jelolt);  // not valued
}

TEST_F(MunkalistaTeszt, MothersOfThreeAreMarkedFromOctober) {
    SZABtype sz = csaladRekord(12);
    sz.anya3kedv = 1;
    rekordokIrasa(ev("CSALSZAB.DTA"), std::vector<SZABtype>{sz});
    for (int honap : {9, 10}) {
        a.urlap.honap = honap;
        // The rows are set again for each month because loading changes their check marks.
        a.sorok = {{alapber(), true}};
        JRMlistaBetoltes(a, false);
        ASSERT_EQ(a.listaSorok.size(), 1u);
        EXPECT_EQ(a.listaSorok[0].find("  Anya 3 gyerm. kedv.") != std::string::npos, honap == 10)
            << honap;
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A 1182 row with a tax base of 0 percent is only reported. It stays checked, because its value of
// 300000 is not 0.
TEST_F(MunkalistaTeszt, StudentContractWithoutTaxAboveTheMinimumWageIsReported) {
    a.JV.jelleg = 60;
    JRtype r = alapber();
    r.kod.set("1182    ");
    r.SZJAalp = 0;
    r.sz_ert = 300000;
    a.sorok = {{r, true}};
    ui->expectMessage(HALLGATO_SZJA_UZENET);
    JRMlistaBetoltes(a, false);
    EXPECT_TRUE(a.sorok[0].jelolt);
}

// Two valued rows, the wage at index 0 and the income tax 6101 at index 1. The month's tax equals
// the tax row's value, so a change of the row can be followed in both places.
class MunkalistaSzjaTeszt : public MunkalistaTeszt {
  protected:
    void SetUp() override {
        MunkalistaTeszt::SetUp();
        JRtype szja = bertablaSor(12, 1, 1, "6101", 0);
        szja.sz_ert = 45000.4;
        JRtype ber = alapber();
        ber.sz_ert = 300000;
        a.sorok = {{ber, true}, {szja, true}};
        a.BJ.szjam = 45000.4;
    }
};

// The index -1 stands for no selected row. Opening a row also copies it into the shared JRrek
// buffer. The edit text is the rounded value, 45000.4 giving "45000".
TEST_F(MunkalistaSzjaTeszt, DoubleClickOpensOnlyTheIncomeTaxRow) {
    EXPECT_EQ(JRMlistaDblClick(a, -1), JRMdupla::semmi);
    EXPECT_EQ(JRMlistaDblClick(a, 0), JRMdupla::semmi);
    EXPECT_EQ(JRMlistaDblClick(a, 1), JRMdupla::szjaModositas);
    EXPECT_EQ(JRrek.kod.get(), "6101    ");
    EXPECT_EQ(JRMertekSzoveg(a.sorok[1].jr), "45000");
    // With this setting on, the wage row, which did nothing before, opens the pay item page.
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    EXPECT_EQ(JRMlistaDblClick(a, 0), JRMdupla::jogcimLap);
    EXPECT_EQ(JRrek.kod.get(), "1101    ");
}

// Apostrophes are accepted as thousand separators and a decimal comma is rounded to whole forints,
// 12345,6 giving 12346. Text that is not a number, such as "abc" or "1-2", counts as 0 just like
// an empty one. The month's tax moves by the difference between the new and the old value, so tax
// from elsewhere would be kept.
TEST_F(MunkalistaSzjaTeszt, TypedAmountReplacesTheTaxAndMovesTheMonthsTax) {
    struct Eset {
        const char* szoveg;
        double ertek;
    } esetek[] = {{"abc", 0}, {"50'000", 50000}, {"12345,6", 12346}, {"", 0}, {"1-2", 0}};
    for (const Eset& e : esetek) {
        const double elotte = a.BJ.szjam - a.sorok[1].jr.sz_ert;
        JRMszjaRogzites(a, 1, e.szoveg);
        EXPECT_EQ(a.sorok[1].jr.sz_ert, e.ertek) << e.szoveg;
        EXPECT_DOUBLE_EQ(a.BJ.szjam, elotte + e.ertek) << e.szoveg;
    }
    EXPECT_EQ(a.sorok[0].jr.sz_ert, 300000);
    const std::vector<JRtype> fajl =
        rekordokOlvasasa<JRtype>(szintUtvonal(Szint::P, "JRMUNKA.DTA"));
    ASSERT_EQ(fajl.size(), 2u);
    // The last text in the table was "1-2", so the work file holds 0 for the tax row.
    EXPECT_EQ(fajl[1].sz_ert, 0);
    ASSERT_EQ(a.listaSorok.size(), 2u);
    EXPECT_FALSE(a.sorok[1].jelolt);  // valued 0 now
}

// The computation form with the work list installed: built when the kind is
// chosen, every line checked; after a run the rows without a value are not.
TEST_F(MunkalistaTeszt, ComputationFormBuildsAndReloadsTheList) {
    // Has to come before the form is opened, as the opening is what builds the list.
    munkalistaTelepites();
    a.BJ.ssz = 12;
    a.BJ.jvssz = 1;
    a.BJ.JVMssz = 1;
    a.JV.tavdij = 100;
    bertabla({alapber()});
    sablon({bertablaSor(0, 0, 0, "4301", 0), bertablaSor(0, 0, 0, "3111", 0)});
    NormSZ f{a, {}, szabvanyosForrasok()};
    // The sources are replaced by fixed data for the same keys 12/1/1 and March, so the form finds
    // an employee with working time.
    f.forras.dolgozok = [] { return std::vector<DRtype>{dolgozoRekord(12)}; };
    f.forras.hmid = [](int) { return std::vector<HMItype>{hmiHonap(12, 1, 1, 0, 3)}; };
    NormSZnyitas(f);
    ASSERT_EQ(f.allapot.sorok.size(), 3u);
    ASSERT_EQ(f.allapot.listaSorok.size(), 3u);
    EXPECT_EQ(f.allapot.listaSorok[0].rfind("1101     Alapbér ", 0), 0u);
    for (const MunkaSor& s : f.allapot.sorok) EXPECT_TRUE(s.jelolt);

    SzamfejtesLepesek l;
    // This step values the first row only, which leaves the two template rows at 0 and lets their
    // check marks differ after the run.
    l.BruttoJovedelemSzamitas = [](SzamfejtesAllapot& x, bool) { x.sorok[0].jr.sz_ert = 300000; };
    SzamfejtesGombClick(f, l);
    EXPECT_TRUE(f.allapot.sorok[0].jelolt);
    EXPECT_TRUE(f.allapot.sorok[1].jelolt);   // 4301
    EXPECT_FALSE(f.allapot.sorok[2].jelolt);  // 3111 valued 0
    EXPECT_NE(f.allapot.listaSorok[0].find("  300'000,00 Ft"), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
