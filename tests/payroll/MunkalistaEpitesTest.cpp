/*
 * Builds the work list of one monthly computation and checks which pay items it takes, in what
 * order and with which values. The usual path is that a test writes record files into the
 * temporary folders with the fixture's writers, adjusts the state `a`, calls JRmunkaFeltolt and
 * compares a.sorok. Calling JRmunkaFeltolt again rebuilds the list from the files instead of
 * adding to it, so one test can change a source or a field and run it twice. Dialog messages have
 * to be announced on `ui` before the call that raises them.
 */
#include <gtest/gtest.h>

#include "core/files/Masolas.h"
#include "core/records/Munkaido.h"
#include "payroll/worklist/Munkalista.h"
#include "tests/payroll/MunkalistaTeszt.h"

namespace lbx::test {
namespace {

using Kodok = std::vector<std::string>;

// Only year and month are compared, so the day never matters: a start on 2025.03.31 is valid in
// 2025.03 and one on 2025.04.01 is not, while an end on 2025.03.01 still covers the month. An
// empty text and URES_DATUM both mean an open bound.
TEST(MunkalistaErvenyesseg, YearMonthTextsDecide) {
    struct Eset {
        const char *kezd, *vege;
        bool ervenyes;
    } esetek[] = {
        {"", "", true},
        {URES_DATUM, URES_DATUM, true},
        {"2025.03.31", "", true},
        {"2025.04.01", "", false},
        {"", "2025.03.01", true},
        {"", "2025.02.28", false},
        {"2024.01.01", "2025.12.31", true},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(honapbanErvenyes(e.kezd, e.vege, "2025.03"), e.ervenyes)
            << e.kezd << " - " << e.vege;
}

TEST_F(MunkalistaTeszt, WageTableRowsOfTheRelationshipValidInTheMonthAreTaken) {
    // Each row differs from a plain one in a single point: `jovo` starts after March, `mult` ends
    // before it, `maszk` has open bounds, `most` starts in the middle of the month and `masik`
    // belongs to work data 2.
    JRtype jovo = sor("1102", 1), mult = sor("1103", 1), maszk = sor("1104", 1),
           most = sor("1105", 1), masik = sor("1106", 1);
    jovo.idkezd.set("2025.04.01");
    mult.idvege.set("2025.02.28");
    maszk.idkezd.set(URES_DATUM);
    maszk.idvege.set(URES_DATUM);
    most.idkezd.set("2025.03.15");
    masik.JVMssz = 2;
    bertabla({sor("1101", 300000), jovo, mult, maszk, most, masik});
    JRmunkaFeltolt(a);
    // Codes are stored filled with blanks to eight characters, and the rows keep the order of the
    // wage table.
    EXPECT_EQ(kodok(), (Kodok{"1101    ", "1104    ", "1105    "}));
    EXPECT_EQ(a.sorok[0].jr.erteke, 300000);
}

TEST_F(MunkalistaTeszt, TemplateItemsAreAddedOnceAndNeverWhenBlocked) {
    bertabla({sor("1101", 300000), sor("1201", 7000)});
    JRtype tiltott = sor("1201", 0);
    rekordokIrasa(ev("BERTILTO.DTA"), std::vector<JRtype>{tiltott, sor("3111", 0)});
    // The value 5 differs from the wage table's 300000 and 7000, so a template row that displaced
    // a wage table row of the same code would show up.
    sablon({idegen("1101", 5), idegen("1201", 5), idegen("3111", 5), idegen("3121", 7)});
    JRmunkaFeltolt(a);
    // 1101 keeps the wage table's value; the blocked 1201 still comes from the
    // wage table, the blocked 3111 not at all; the template row gets the keys.
    EXPECT_EQ(kodok(), (Kodok{"1101    ", "1201    ", "3121    "}));
    EXPECT_EQ(a.sorok[0].jr.erteke, 300000);
    // The template rows are written with keys 0, so 12, 1 and 1 can only come from the building of
    // the list.
    EXPECT_EQ(a.sorok[2].jr.ssz, 12);
    EXPECT_EQ(a.sorok[2].jr.jvssz, 1);
    EXPECT_EQ(a.sorok[2].jr.JVMssz, 1);
}

// The relationship kind 5 reads template 03. Item 3121 is dropped in both runs although the wage
// table does not hold it, whereas the test above keeps it for a relationship of kind 0.
TEST_F(MunkalistaTeszt, TemplateExclusionsOfKindPensionerAndMonth) {
    a.JV = jogviszonyRekord(12, 1, 5, "2025.01.01");
    a.JV.fkod.set("03-123-250101-001");  // own-right pensioner
    sablon({idegen("1101", 1), idegen("3121", 1), idegen("2019", 1), idegen("2011", 1)}, "03");
    JRmunkaFeltolt(a);
    EXPECT_EQ(kodok(), Kodok{"1101    "});

    // The template file stays as written above; only the month and the pensioner code change
    // before the list is rebuilt.
    a.urlap.honap = 12;
    a.JV.fkod.set("");
    JRmunkaFeltolt(a);
    // No pensioner, December: 2019 and 2011 stay (3151/2121 are not in the
    // central list).
    EXPECT_EQ(kodok(), (Kodok{"1101    ", "2019    ", "2011    "}));
    EXPECT_FALSE(a.sorok[2].jelolt);  // 2011 is never checked
}

// The 8500 of 12102 is taken as a net amount and grossed up: 10000 less 15 percent is 8500. The
// 12102 row then carries 10000 and 12103 carries 8500. The name "Adó" shows that the 12103 row is
// made from the central item, so the 999 of the wage table's own 12103 is lost.
TEST_F(MunkalistaTeszt, GrossedUpBonusIsSplitWithTheCentral12103Item) {
    bertabla({sor("12102", 8500), sor("12103", 999)});
    JRtype k = idegen("12103");
    k.nev.set("Adó");
    kozponti({idegen("1101"), k});
    JRmunkaFeltolt(a);
    ASSERT_EQ(kodok(), (Kodok{"12102   ", "12103   "}));
    EXPECT_EQ(a.sorok[0].jr.erteke, 10000);
    EXPECT_EQ(a.sorok[1].jr.erteke, 8500);
    EXPECT_EQ(a.sorok[1].jr.nev.get(), "Adó");
    EXPECT_EQ(a.sorok[1].jr.ssz, 12);

    // Without a central 12103 there is nothing to split with: 12102 keeps its 8500, and the 12103
    // of the wage table is still left out.
    kozponti({idegen("1101")});
    JRmunkaFeltolt(a);
    ASSERT_EQ(kodok(), Kodok{"12102   "});
    EXPECT_EQ(a.sorok[0].jr.erteke, 8500);
}

// Kind 51 reads template 18. The cost type 1 with 10 percent is turned into type 3 with 0 percent,
// and a message tells the user. Only bases of exactly 90 are raised to 100 here; the EGBalap of 50
// shows that other percentages are kept.
TEST_F(MunkalistaTeszt, ItemisedCostOfLettingSetsTheNinetyPercentBasesToFull) {
    a.JV = jogviszonyRekord(12, 1, 51, "2025.01.01");
    JRtype r = idegen("1259");
    r.ktsgtip = 1;
    r.ktsg_sz = 10;
    r.Szocalap = r.SZJAalp = 90;
    r.EGBalap = 50;
    sablon({r}, "18");
    ui->expectMessage(JR1259_UZENET);
    JRmunkaFeltolt(a);
    ASSERT_EQ(a.sorok.size(), 1u);
    const JRtype& j = a.sorok[0].jr;
    EXPECT_EQ(j.ktsgtip, 3);
    EXPECT_EQ(j.ktsg_sz, 0);
    EXPECT_EQ(j.Szocalap, 100);
    EXPECT_EQ(j.SZJAalp, 100);
    EXPECT_EQ(j.EGBalap, 50);
}

// With nemkedvnyugd set, the list is completed from the central file although the code marks a
// pensioner. 2121 is already there from the template, so its 13 stays and the central value 1 is
// not used; 3151 is added and 3152 is not.
TEST_F(MunkalistaTeszt, PensionerWhoPaysContributionsGetsThemFromTheCentralList) {
    a.JV = jogviszonyRekord(12, 1, 5, "2025.01.01");
    a.JV.nemkedvnyugd = 1;
    a.JV.fkod.set("03-123-250101-001");
    sablon({idegen("2121", 13)}, "03");
    kozponti({idegen("2121", 1), idegen("3151", 18.5), idegen("3152", 1)});
    ui->expectMessage(NEMKEDVNYUGD_UZENET);
    JRmunkaFeltolt(a);
    EXPECT_EQ(kodok(), (Kodok{"2121    ", "3151    "}));
    EXPECT_EQ(a.sorok[0].jr.erteke, 13);
}

// Both rows start with every base at 100. The row that adds to the gross loses the four
// contribution bases but keeps its income tax base, and the deducting 9301 row is left as it was.
TEST_F(MunkalistaTeszt, OwnRightPensionerPaysNoContributionsOnAddingRows) {
    a.JV = jogviszonyRekord(12, 1, 4, "2025.01.01");
    a.JV.fkod.set("07-123-250101-001");
    JRtype r = sor("1101", 1);
    r.Szocalap = r.Koralap = r.NYJalap = r.EGBalap = r.SZJAalp = 100;
    JRtype levono = r;
    levono.kod.set("9301    ");
    levono.noveli = false;
    bertabla({r, levono});
    JRmunkaFeltolt(a);
    ASSERT_EQ(a.sorok.size(), 2u);
    // One sum checks the four bases together.
    EXPECT_EQ(a.sorok[0].jr.Szocalap + a.sorok[0].jr.Koralap + a.sorok[0].jr.NYJalap +
                  a.sorok[0].jr.EGBalap,
              0);
    EXPECT_EQ(a.sorok[0].jr.SZJAalp, 100);
    EXPECT_EQ(a.sorok[1].jr.EGBalap, 100);
}

// Adds a company pay item list with the fund items, from which the building takes the rows for the
// fund memberships written by each test. 1101 is in that list too but never appears in the
// results, so the company items serve as patterns and are not listed by themselves.
class MunkalistaPenztarTeszt : public MunkalistaTeszt {
  protected:
    void SetUp() override {
        // The base class goes first because `ceges` writes into the year folder that it prepares.
        MunkalistaTeszt::SetUp();
        JRtype kieg = idegen("2203");
        kieg.Szocalap = kieg.EGBalap = 100;
        // These two settings are given so that the tests can see them survive on the 2203 row,
        // while the employee's 2202 row has them cleared.
        kieg.noveli = true;
        kieg.mibol = 4;
        JRtype m = idegen("2201");
        m.Szocalap = 100;
        ceges({idegen("1101"), idegen("2202"), m, kieg, idegen("3201"), idegen("3203")});
    }
    // Makes an open-ended membership of employee 12. The record is copied from the shared NYPrek
    // after it is reset, so nothing set by an earlier record carries over. The kind defaults to 1,
    // the one the pension fund file is expected to accept.
    static NYPtype tag(double mjarsz, double mjarft, Integer jelleg = 1) {
        NYPnullazas();
        NYPtype t = NYPrek;
        t.ssz = 12;
        t.jelleg = jelleg;
        t.kezd.set(URES_DATUM);
        t.vege.set(URES_DATUM);
        t.mjarsz = mjarsz;
        t.mjarft = mjarft;
        return t;
    }
};

TEST_F(MunkalistaPenztarTeszt, EmployerSupplementInPercent) {
    // Three memberships are written but one counts: the second has kind 0 and `lejart` ended in
    // February.
    NYPtype lejart = tag(3, 0);
    lejart.vege.set("2025.02.28");
    rekordokIrasa(ev("DOLGNYP.DTA"), std::vector<NYPtype>{tag(3, 0), tag(5, 0, 0), lejart});
    JRmunkaFeltolt(a);
    ASSERT_EQ(kodok(), (Kodok{"2201    ", "2203    "}));
    const JRtype &m = a.sorok[0].jr, &k = a.sorok[1].jr;
    EXPECT_EQ(m.erteke, 3);
    EXPECT_EQ(m.szamol, 6);
    EXPECT_EQ(m.egyseg, 1);
    EXPECT_EQ(m.ssz, 12);
    // A percentage fee makes 2203 a percentage too. It points to the 2201 row through ajogc with
    // ajszaz 100 instead of carrying an amount of its own.
    EXPECT_EQ(k.erteke, 66.5);
    EXPECT_EQ(k.szamol, 3);
    EXPECT_EQ(k.egyseg, 1);
    EXPECT_EQ(k.ajogc.get(), "2201    ");
    EXPECT_EQ(k.ajszaz, 100);
    // Only the employee's rows get the gross and the deduction.
    EXPECT_TRUE(k.noveli);
    EXPECT_EQ(k.mibol, 4);
}

// One membership can hold both an employee fee in percent (djarsz 2 gives 2202) and an employer
// fee in forints (mjarft 10000 gives 2201 and 2203). The supplement is 66.5 percent of the fee, so
// 10000 gives 6650.
TEST_F(MunkalistaPenztarTeszt, EmployerSupplementInForintsAndForAPensioner) {
    NYPtype t = tag(0, 10000);
    t.djarsz = 2;
    rekordokIrasa(ev("DOLGNYP.DTA"), std::vector<NYPtype>{t});
    JRmunkaFeltolt(a);
    ASSERT_EQ(kodok(), (Kodok{"2202    ", "2201    ", "2203    "}));
    EXPECT_EQ(a.sorok[0].jr.erteke, 2);
    EXPECT_EQ(a.sorok[0].jr.szamol, 6);
    EXPECT_FALSE(a.sorok[0].jr.noveli);
    EXPECT_EQ(a.sorok[0].jr.mibol, 0);
    EXPECT_EQ(a.sorok[1].jr.erteke, 10000);
    EXPECT_EQ(a.sorok[1].jr.egyseg, 0);
    EXPECT_EQ(a.sorok[2].jr.erteke, 6650);
    EXPECT_EQ(a.sorok[2].jr.Szocalap, 100);

    // The same membership for a pensioner: the supplement rises from 66.5 to 85 percent, a
    // difference of 18.5 points, so 10000 gives 8500. The contribution bases of both employer rows
    // fall from 100 to 0.
    a.JV.fkod.set("03-123-250101-001");
    JRmunkaFeltolt(a);
    EXPECT_EQ(a.sorok[2].jr.erteke, 8500);
    EXPECT_EQ(a.sorok[1].jr.Szocalap, 0);
    EXPECT_EQ(a.sorok[2].jr.EGBalap, 0);
}

// Fund rows are appended without looking for the same code, so 3201 stands twice: once from the
// template with 1 and once from the membership with 4000. The supplement follows the 66.5 percent
// rule, 4000 giving 2660.
TEST_F(MunkalistaPenztarTeszt, HealthFundRowsAreAppendedBesideListedOnes) {
    sablon({idegen("3201", 1)});
    NYPtype t = tag(0, 4000, 0);  // no kind test for health funds
    rekordokIrasa(ev("DOLGEGP.DTA"), std::vector<NYPtype>{t});
    JRmunkaFeltolt(a);
    ASSERT_EQ(kodok(), (Kodok{"3201    ", "3201    ", "3203    "}));
    EXPECT_EQ(a.sorok[1].jr.erteke, 4000);
    EXPECT_EQ(a.sorok[2].jr.erteke, 2660);
}

TEST_F(MunkalistaTeszt, UnsettledWeeklyAdvancesAreTakenBack) {
    // What is still to be taken back from an advance is elszam less levonas less visszavonva.
    auto eloleg = [](const char* datum, double elszam, double levonas, double visszavonva) {
        HBtype h{};
        HBnullazas(h);
        h.ssz = 12;
        h.jvssz = 1;
        h.datum.set(datum);
        h.elszam = elszam;
        h.levonas = levonas;
        h.visszavonva = visszavonva;
        return h;
    };
    HBtype masik = eloleg("2025.03.07", 9000, 0, 0);
    masik.jvssz = 2;
    // Only the first record leaves something for March: 30000 - 5000 = 25000. The second is fully
    // taken back, the third is dated in April and `masik` belongs to relationship 2.
    rekordokIrasa(ev("HETIBER.DTA"), std::vector<HBtype>{eloleg("2025.03.07", 30000, 5000, 0),
                                                         eloleg("2025.03.14", 20000, 0, 20000),
                                                         eloleg("2025.04.04", 7000, 0, 0), masik});
    JRmunkaFeltolt(a);
    // This code is not filled to eight characters, unlike those read from the pay item files.
    ASSERT_EQ(kodok(), Kodok{"900129"});
    const JRtype& j = a.sorok[0].jr;
    EXPECT_EQ(j.nev.get(), JobbraTolt(HETIBER_VISSZAVONAS, 50));
    EXPECT_EQ(j.mibol, 1);
    EXPECT_EQ(j.szamol, 8);
    EXPECT_FALSE(j.noveli);
    EXPECT_EQ(j.erteke, 25000);
    EXPECT_EQ(j.sz_alap, 25000);

    // When nothing remains (30000 - 30000 = 0), no row is made, not even one of value 0.
    rekordokIrasa(ev("HETIBER.DTA"), std::vector<HBtype>{eloleg("2025.03.07", 30000, 0, 30000)});
    JRmunkaFeltolt(a);
    EXPECT_TRUE(a.sorok.empty());
}

// Kind 19 reads template 13. The template holds outdated rates of 15 for both items, and the
// building puts 18.5 and 13 in their place and clears the foglalk mark of 2141.
TEST_F(MunkalistaTeszt, YearRulesAndTheWrittenWorkFile) {
    a.JV = jogviszonyRekord(12, 1, 19, "2025.01.01");
    JRtype felsz = idegen("2141", 15);
    felsz.foglalk = true;
    sablon({felsz, idegen("2121", 15)}, "13");
    JRmunkaFeltolt(a);
    ASSERT_EQ(a.sorok.size(), 2u);
    // The name is one character longer than the field: it is cut to 50.
    EXPECT_EQ(a.sorok[0].jr.nev.get(), "Felszolgálási díj után fizetendő társ.bizt. járulé");
    EXPECT_EQ(a.sorok[0].jr.erteke, 18.5);
    EXPECT_FALSE(a.sorok[0].jr.foglalk);
    EXPECT_EQ(a.sorok[1].jr.erteke, 13);
    // The work file is read back to show that it is written after the rates are replaced: it holds
    // 13, not the template's 15.
    const std::vector<JRtype> fajl =
        rekordokOlvasasa<JRtype>(szintUtvonal(Szint::P, "JRMUNKA.DTA"));
    ASSERT_EQ(fajl.size(), 2u);
    EXPECT_EQ(fajl[1].erteke, 13);
    EXPECT_EQ(a.listaSorok.size(), 2u);
}

// For fajta 0 the number in the file name depends on jelleg and on the ekho flag: jelleg 5 gives
// 03 without the flag and 00 with it. The other kinds each have a number of their own. Only the
// name is checked, so no template file is needed.
TEST_F(MunkalistaTeszt, TemplateOfEachKind) {
    struct Eset {
        int fajta;
        Integer jelleg, ekho;
        const char* nn;
    } esetek[] = {{0, 0, 0, "01"}, {0, 5, 0, "03"}, {0, 0, 1, "12"}, {0, 2, 1, "12"},
                  {0, 1, 1, "41"}, {0, 4, 1, "34"}, {0, 5, 1, "00"}, {1, 0, 0, "16"},
                  {2, 0, 0, "14"}, {3, 0, 0, "15"}, {4, 0, 0, "17"}, {5, 0, 0, "18"},
                  {6, 0, 0, "33"}, {7, 0, 1, "42"}};
    for (const Eset& e : esetek) {
        a.urlap.CBbertabla = e.fajta;
        a.JV.jelleg = e.jelleg;
        a.JV.EKHOs = e.ekho;
        EXPECT_EQ(JRfileNevBeall(a), adat(std::string("BT") + e.nn + "2025.DTA"))
            << e.fajta << "/" << e.jelleg << "/" << e.ekho;
    }
}

// CBbertabla 2 reads template 14 alone: the 1101 row is in the wage table and valid for the
// relationship, yet it is not listed.
TEST_F(MunkalistaTeszt, IndividualKindsTakeNeitherWageTableNorFunds) {
    bertabla({sor("1101", 300000)});
    sablon({idegen("1401", 1)}, "14");
    a.urlap.CBbertabla = 2;
    JRmunkaFeltolt(a);
    EXPECT_EQ(kodok(), Kodok{"1401    "});
}

}  // namespace
}  // namespace lbx::test
