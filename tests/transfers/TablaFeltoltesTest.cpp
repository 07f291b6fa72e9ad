// The month build of the transfer table: the default lines of a new table,
// the identity pass, the cumulative rounding, where each payroll amount and
// pay item lands, the support reduction, the work-number share and the
// postal filter, and the stop on a record without its relationship.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "tests/support/RiportEv.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx::test {
namespace {

// Holds the path a test takes: ev is changed in memory, iras() or honapIras() writes it to the
// data files, epit() builds the table, and the helpers below read the table file afresh on each
// call. A change to ev that is not written out before epit() does not reach the build.
class TablaFeltoltesTeszt : public RiportTeszt {
  protected:
    // With the defaults the build is unfiltered: an empty work number means full amounts, an empty
    // postal code lets each employee in. alapra forces the identity pass even on a table that has
    // its 19 lines.
    static bool epit(int honap, bool alapra = false, const std::string& msz = "",
                     const std::string& irsz = "") {
        return TablaFeltoltes(
            {.honap = honap, .alapra = alapra, .munkaszam = msz, .iranyitoszam = irsz});
    }
    // The month's results and pay items and the relationships, into the
    // data folder (the rest as iras() left it).
    void honapIras(int m) {
        // Needs one earlier iras(), since only the month's BERJ and BERD and the relationships are
        // rewritten. A test that changes work data, employees or work-number shares has to call
        // iras() again.
        const std::string y = adatEvKonyvtar(EvSzam);
        rekordokIrasa(haviFajl(y, "BERJ", m), ev.berj[m]);
        rekordokIrasa(haviFajl(y, "BERD", m), ev.berd[m]);
        rekordokIrasa(pathJoin({y, "JOGVISZ.DTA"}), ev.jogviszonyok);
    }
    static std::vector<HTUtype> tabla() { return rekordokOlvasasa<HTUtype>(UTALfile.path()); }
    // Replaces the table file, which lets a test store names, revisions or transfers between two
    // builds as a user would.
    static void tablaIras(const std::vector<HTUtype>& t) { rekordokIrasa(UTALfile.path(), t); }
    // Slot k of month m of line n (the first record of the line).
    static double sz(int n, int m, int k) {
        for (const HTUtype& r : tabla())
            if (sorSzama(r) == n) return ertek(r, m, k);
        // ADD_FAILURE, because the fatal ASSERT macros cannot be used in a function that returns a
        // value. The test goes on with 0, so a missing line shows up as two failures.
        ADD_FAILURE() << "no line " << n;
        return 0;
    }
    // The month amounts of March by line 1-19.
    static std::vector<double> marcius() {
        // One element more than there are lines, so that the index is the line number itself; no
        // default line uses element 0.
        std::vector<double> v(UTAL_SOROK + 1, 0);
        // If a line number occurred twice the last record would count here, while sz() takes the
        // first.
        for (const HTUtype& r : tabla()) v[sorSzama(r)] = ertek(r, 3, HTU_HAVI);
        return v;
    }
};

TEST_F(TablaFeltoltesTeszt, ANewTableGetsTheNineteenDefaultLinesInOrder) {
    iras();
    ASSERT_EQ(UTALfile.path(), pathJoin({adatEvKonyvtar("2025"), "UTAL2025.DTA"}));
    ASSERT_TRUE(epit(3));
    const std::string b = readFile(UTALfile.path());
    // Stops the test on a wrong length, because the loop below indexes 19 records without a check
    // and the raw offsets further down count on 2232 bytes a record.
    ASSERT_EQ(b.size(), 19u * 2232u);
    const std::vector<HTUtype> t = tabla();
    for (int n = 1; n <= 19; ++n) {
        EXPECT_EQ(t[n - 1].kod.get(), JobbraTolt(std::to_string(n) + ".", 8));
        EXPECT_EQ(t[n - 1].nev.get(), BalLevagJobbraTolt(UTAL_ALAPSOROK[n - 1].nev, 60));
    }
    // Compared with its padding: 17 characters of account number and 8 blanks.
    EXPECT_EQ(t[0].bankszla.get(), "10032000-06055981" + std::string(8, ' '));
    EXPECT_EQ(t[0].adonem, 293);
    EXPECT_EQ(t[11].nev.get(), JobbraTolt("EV TB járulék ", 60));
    EXPECT_EQ(t[18].adonem, 193);
    EXPECT_EQ(t[18].bankszla.get(), "10032000-06056391" + std::string(8, ' '));

    // month m slot k at 104 + 160 (m - 1) + 8 k of the record
    ev.eredmeny(5, 1, 0).kozteher = 4321;
    iras();
    ASSERT_TRUE(epit(5));
    const std::string c = readFile(UTALfile.path());
    double x = 0;
    // Read from the raw bytes, so that the file layout is checked without help from HTUtype or
    // ertek(). Line "9." is record index 8 and May is month index 4: 8 x 2232 + 104 + 640 = 18600,
    // plus 8 bytes for each slot before this one. The stored 4.321 is the 4321 in thousands,
    // unrounded on this line.
    std::memcpy(&x, c.data() + 8 * 2232 + 104 + 160 * 4 + 8 * HTU_KEREKITETT, 8);
    EXPECT_DOUBLE_EQ(x, 4.321);
    // December, month index 11: the cumulative sum of May is carried to the end of the year
    // although only May has an amount, and it stays in whole units, not thousands.
    std::memcpy(&x, c.data() + 8 * 2232 + 104 + 160 * 11 + 8 * HTU_GONGYOLITETT, 8);
    EXPECT_EQ(x, 4321);
}

TEST_F(TablaFeltoltesTeszt, TheIdentityPassKeepsPlacesAndAmounts) {
    iras();
    std::vector<HTUtype> t;
    // 18 lines, "18." missing and the first two swapped, so that a pass which sorted the table or
    // rebuilt it from the defaults would be noticed.
    for (int n : {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}) {
        t.push_back(alapSor(n));
        // The line number doubles as a marker in the January revision: it shows later that the
        // amounts stayed with their own record.
        ertek(t.back(), 1, HTU_REVIZIO) = n;
    }
    t[0].nev.set("Átírt név");
    tablaIras(t);
    ASSERT_TRUE(epit(1));  // 18 lines: "18." goes last, "2." gets its name back
    t = tabla();
    ASSERT_EQ(t.size(), 19u);
    EXPECT_EQ(sorSzama(t[0]), 2);
    EXPECT_EQ(t[0].nev.get(), BalLevagJobbraTolt(UTAL_ALAPSOROK[1].nev, 60));
    EXPECT_EQ(ertek(t[0], 1, HTU_REVIZIO), 2);
    EXPECT_EQ(sorSzama(t[18]), 18);
    EXPECT_EQ(ertek(t[17], 1, HTU_REVIZIO), 19);

    // 19 lines: the identity pass runs only with alapra (an adonem of 0 included)
    t[1].nev.set("Saját név");
    // t[1] is line "1." because of the swapped start, so the defaults expected after the forced
    // pass are those of UTAL_ALAPSOROK[0].
    t[1].bankszla.set("11111111-22222222");
    ertek(t[1], 4, HTU_UTALT) = 77;
    t[2].adonem = 0;
    tablaIras(t);
    ASSERT_TRUE(epit(2));
    t = tabla();
    EXPECT_EQ(t[1].nev.get(), "Saját név");
    EXPECT_EQ(t[2].adonem, 0);
    ASSERT_TRUE(epit(2, true));
    t = tabla();
    EXPECT_EQ(t[2].adonem, 103);
    EXPECT_EQ(t[1].nev.get(), BalLevagJobbraTolt(UTAL_ALAPSOROK[0].nev, 60));
    EXPECT_EQ(t[1].bankszla.get(), "10032000-06055981" + std::string(8, ' '));
    // The forced pass resets name, account and adonem only; the April transfer and the January
    // marker of the same record stay.
    EXPECT_EQ(ertek(t[1], 4, HTU_UTALT), 77);
    EXPECT_EQ(ertek(t[1], 1, HTU_REVIZIO), 1);
}

// The amount due is the rounded cumulative sum less what earlier months already took. For 1400 a
// month the sums 1.4, 2.8 and 4.2 round to 1, 3 and 4, so 1, 2 and 1 are due. Halves go upward:
// 2.5 gives 3 and -2.5 gives -2.
TEST_F(TablaFeltoltesTeszt, TheAmountToTransferIsRoundedOnTheCumulativeSum) {
    struct Eset {
        std::vector<double> havi;  // January, February, ...
        // One element per month, in thousands. kerekites is the amount due less the month's own
        // rounding: February is due 2 while 1.4 alone rounds to 1, hence 1.
        std::vector<double> utalando, kerekites;
    };
    const Eset esetek[] = {
        {{1400, 1400, 1400}, {1, 2, 1}, {0, 1, 0}},
        {{2500}, {3}, {0}},
        {{-2500}, {-2}, {0}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.havi[0]);
        // iras() leaves the transfer table in place, so without this the months of the previous
        // case would still be in it.
        std::remove(UTALfile.path().c_str());
        ev.berj.clear();
        for (std::size_t m = 0; m < e.havi.size(); ++m)
            ev.eredmeny(static_cast<int>(m + 1), 1, 0).BerenKivSZJA = e.havi[m];
        iras();
        // Built in month order, as the amount due in a month rests on the sums of the months
        // before it. The checks come after the last build, so they also show that a later build
        // leaves earlier months right.
        for (std::size_t m = 0; m < e.havi.size(); ++m) ASSERT_TRUE(epit(static_cast<int>(m + 1)));
        for (std::size_t m = 0; m < e.havi.size(); ++m) {
            const int ho = static_cast<int>(m + 1);
            EXPECT_EQ(sz(3, ho, HTU_UTALANDO), e.utalando[m]) << ho;
            EXPECT_EQ(sz(3, ho, HTU_KEREKITES), e.kerekites[m]) << ho;
            // With no revision the build enters the whole amount due as transferred, which makes
            // the ratio 1.
            EXPECT_EQ(sz(3, ho, HTU_UTALT), e.utalando[m]) << ho;
            EXPECT_EQ(sz(3, ho, HTU_ARANY), 1) << ho;
        }
    }
    // line "9." unrounded
    ev.berj.clear();
    ev.eredmeny(1, 1, 0).kozteher = 12345;
    iras();
    ASSERT_TRUE(epit(1));
    EXPECT_DOUBLE_EQ(sz(9, 1, HTU_UTALANDO), 12.345);
    EXPECT_DOUBLE_EQ(sz(9, 1, HTU_KEREKITETT), 12.345);
    EXPECT_EQ(sz(9, 1, HTU_KEREKITES), 0);
    EXPECT_EQ(sz(9, 1, HTU_GONGYOLITETT), 12345);
}

TEST_F(TablaFeltoltesTeszt, RevisionsAndOtherMonthsTransfersSurviveABuild) {
    ev.eredmeny(2, 1, 0).BerenKivSZJA = 120000;
    ev.eredmeny(3, 1, 0).BerenKivSZJA = 50000;
    iras();
    ASSERT_TRUE(epit(2));
    ASSERT_TRUE(epit(3));
    // In a new table t[2] is line "3.", where BerenKivSZJA lands.
    std::vector<HTUtype> t = tabla();
    ertek(t[2], 2, HTU_REVIZIO) = 5;
    ertek(t[2], 2, HTU_UTALT) = 100;
    ertek(t[2], 3, HTU_REVIZIO) = -50;
    ertek(t[2], 3, HTU_UTALT) = 9;
    tablaIras(t);
    // March is the built month, so the 9 typed in as its transfer is replaced by 50 + (-50) = 0,
    // while its revision is kept.
    ASSERT_TRUE(epit(3));
    EXPECT_EQ(sz(3, 2, HTU_REVIZIO), 5);
    EXPECT_EQ(sz(3, 2, HTU_UTALT), 100);         // another month's transfer stays
    EXPECT_DOUBLE_EQ(sz(3, 2, HTU_ARANY), 0.8);  // 100 / (120 + 5)
    EXPECT_EQ(sz(3, 3, HTU_UTALT), 50 - 50);     // the built month: due + revision
    EXPECT_EQ(sz(3, 3, HTU_ARANY), 0);
    t = tabla();
    ertek(t[2], 3, HTU_UTALT) = 9;  // transferred while due + revision is 0
    tablaIras(t);
    // Building February leaves the March transfer alone but works out its ratio again. Where due
    // plus revision is 0 there is nothing to divide by: the ratio is 1 if something was
    // transferred and 0, as above, if nothing was.
    ASSERT_TRUE(epit(2));
    EXPECT_EQ(sz(3, 3, HTU_UTALT), 9);
    EXPECT_EQ(sz(3, 3, HTU_ARANY), 1);
}

struct Mezo {
    const char* nev;
    std::function<void(BJtype&)> beallit;
    Integer ssz;  // 1 kind 0, 3 a sole trader (kind 7)
    // 0 means that the amount reaches no line.
    int sor;
    double havi;
};

TEST_F(TablaFeltoltesTeszt, EachPayrollAmountLandsOnItsLine) {
    const Mezo esetek[] = {
        {"egbiztd",
         [](BJtype& b) { b.egbiztd = 1000, b.cskj_tegb = 50, b.cskj_pegb = 30, b.MEPJD = 200; }, 1,
         1, 1120},
        {"egbiztd 0", [](BJtype& b) { b.cskj_tegb = 50; }, 1, 0, 0},
        {"nyugdd", [](BJtype& b) { b.nyugdd = 2000, b.cskj_nyj = 100; }, 1, 2, 1900},
        {"SZJA", [](BJtype& b) { b.BerenKivSZJA = 300, b.EgyesMeghatSZJA = 200; }, 1, 3, 500},
        {"szjam", [](BJtype& b) { b.szjam = 5000, b.szjakem = 1000; }, 1, 4, 4000},
        {"euszolgd", [](BJtype& b) { b.euszolgd = 700; }, 1, 7, 700},
        {"SzocAdo",
         [](BJtype& b) {
             // 1300 - 300 + 50 + 25 = 1075. In the next case COVSzocKedv drops the 1300 altogether
             // and only the 50 remains.
             b.SzocAdo = 1300, b.SzocKedv = 300, b.BerenKivSzocho = 50, b.EgyesMeghatSzocho = 25;
         },
         1, 8, 1075},
        {"COVSzocKedv",
         [](BJtype& b) { b.SzocAdo = 1300, b.COVSzocKedv = 1, b.BerenKivSzocho = 50; }, 1, 8, 50},
        {"kozteher", [](BJtype& b) { b.kozteher = 800; }, 1, 9, 800},
        {"TBjarUj", [](BJtype& b) { b.TBjarUj = 1000, b.csalkedvjar_t = 100; }, 1, 0, 0},
        {"EV TBjarUj", [](BJtype& b) { b.TBjarUj = 1000, b.csalkedvjar_t = 100; }, 3, 12, 900},
        {"EV nyugdd", [](BJtype& b) { b.nyugdd = 2000, b.cskj_nyj = 100; }, 3, 13, 1900},
        {"EV egbiztd", [](BJtype& b) { b.egbiztd = 1000, b.cskj_tegb = 50, b.MEPJD = 20; }, 3, 14,
         970},
        {"EV SzocAdo",
         [](BJtype& b) {
             // For the sole trader COVSzocKedv has no effect and BerenKivSzocho is not added: 1300
             // - 300 = 1000.
             b.SzocAdo = 1300, b.SzocKedv = 300, b.COVSzocKedv = 1, b.BerenKivSzocho = 50;
         },
         3, 15, 1000},
        {"EV szjam", [](BJtype& b) { b.szjam = 5000, b.szjakem = 1000; }, 3, 16, 4000},
        {"EV SZJA", [](BJtype& b) { b.BerenKivSZJA = 300; }, 3, 3, 300},
        {"EV euszolgd", [](BJtype& b) { b.euszolgd = 700; }, 3, 7, 700},
        {"EV kozteher", [](BJtype& b) { b.kozteher = 800; }, 3, 9, 800},
    };
    iras();
    for (const Mezo& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Leaves one result in the month. The table itself is kept between cases, so comparing all
        // lines also proves that a build replaces the month's amounts instead of adding to them.
        ev.berj[3].clear();
        e.beallit(ev.eredmeny(3, e.ssz, 0));
        honapIras(3);
        ASSERT_TRUE(epit(3));
        std::vector<double> vart(UTAL_SOROK + 1, 0);
        vart[e.sor] = e.havi;
        vart[0] = 0;
        EXPECT_EQ(marcius(), vart);
    }
}

TEST_F(TablaFeltoltesTeszt, EachPayItemLandsOnItsLine) {
    struct Eset {
        const char* kod;
        Integer ssz;
        const char* fkod;
        // Line and signed amount; an empty list means that the item must not appear on any line.
        std::vector<std::pair<int, double>> sorok;
    };
    const Eset esetek[] = {
        {"2151", 1, "", {{2, 1000}}},
        {"6102", 1, "", {{4, 1000}}},
        {"6103", 1, "", {{4, 1000}}},
        {"6104", 1, "", {{4, 1000}}},
        {"6105", 1, "", {{4, 1000}}},
        {"6108", 1, "", {{4, 1000}}},
        {"3152", 1, "", {{5, 1000}}},
        {"3151", 1, "", {{6, 1000}}},
        {"6305", 1, "", {{6, -1000}}},
        {"2141", 1, "", {{6, 1000}}},
        {"2122", 1, "", {{8, 1000}}},
        {"2016", 1, "", {{10, 1000}}},
        {"2019", 1, "  ", {{10, 1000}}},
        {"2017", 1, "20", {{19, 1000}}},
        {"2011", 1, "", {{11, 1000}}},
        {"4104", 1, "", {{18, 1000}}},
        {"4301", 1, "", {}},
        {"2141", 3, "", {{6, 1000}}},
        {"2122", 3, "", {{8, 1000}}},
        {"2018", 3, "", {{10, 1000}}},
        {"2018", 3, "20", {{19, 1000}}},
        {"2011", 3, "", {{11, 1000}}},
        {"4301", 3, "", {{15, -1000}}},
        {"4302", 3, "", {{15, -1000}}},
        {"6103", 3, "", {{16, 1000}}},
        {"6108", 3, "", {{16, 1000}}},
        {"6102", 3, "", {}},
        {"2151", 3, "", {}},
        {"3151", 3, "", {}},
    };
    iras();
    // Each case starts from this copy, because sor() adds a pay item and fkod is overwritten;
    // otherwise the items of earlier cases would pile up.
    const RiportEv alap = ev;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.kod) + " " + std::to_string(e.ssz) + " '" + e.fkod + "'");
        ev = alap;
        for (JVtype& j : ev.jogviszonyok)
            if (j.ssz == e.ssz) j.fkod.set(e.fkod);
        ev.sor(3, e.ssz, e.kod, 1000.004);  // taken at 2 decimals
        honapIras(3);
        ASSERT_TRUE(epit(3));
        std::vector<double> vart(UTAL_SOROK + 1, 0);
        for (auto [n, x] : e.sorok) vart[n] = x;
        EXPECT_EQ(marcius(), vart);
    }
}

TEST_F(TablaFeltoltesTeszt, TheSupportReductionOfLineSevenIgnoresTheShare) {
    // The new employee needs a relationship as well as the results, because a result without one
    // stops the build.
    JVtype jv = jogviszonyRekord(6, 1, 55, "2024.01.01");
    jv.aktiv = 1;
    ev.jogviszonyok.push_back(jv);
    JVMtype m = munkaadatRekord(6, 1, 1, "2024.01.01");
    m.TamNFA = 1;
    m.TamKezd.setRaw("2021.03.15");
    m.mhirsz.set("1111");
    ev.munkaadatok.push_back(m);
    ev.dolgozok.push_back(nevesDolgozo(6, "Varga", "Gizi", "8410000006"));
    BJtype b = berjRekord(6, 1, 1, 1);
    b.euszolgd = 2000;
    ev.berj[3].push_back(b);
    // The base of the reduction: 11800 x 0.25 x 15 / 31 = 1427.4, taken as 1427. If the 5000 below
    // were counted too, it would be 2032.
    ev.berd[3].push_back(berdSor(6, 1, 1, 1, "3121", 11800));
    ev.berd[3].push_back(berdSor(6, 1, 1, 2, "3121", 5000));  // another payroll: not this one
    ev.mszh[3].push_back(mszhRekord(6, 1, "A12", 100));
    iras();
    ASSERT_TRUE(epit(3));
    EXPECT_EQ(sz(7, 3, HTU_HAVI), 2000 - 1427);  // 15 / 31 x 11 800 x 0.25 (+ 0)
    // The share of the 2000 is 0 but the reduction is still taken in full, which leaves the line
    // negative.
    ASSERT_TRUE(epit(3, false, "A1"));           // "A1" takes no share of "A12"
    EXPECT_EQ(sz(7, 3, HTU_HAVI), -1427);
    ASSERT_TRUE(epit(3, false, "", "2"));  // the postal filter keeps it out
    EXPECT_EQ(sz(7, 3, HTU_HAVI), 0);

    // a support start without a year: the message, nothing reduced
    ev.munkaadatok.back().TamKezd.setRaw("    .03.15");
    iras();
    ui->expectMessage("Hibás a támogatás kezdetének beállítása Varga Gizi dolgozó esetében");
    ASSERT_TRUE(epit(3));
    EXPECT_EQ(sz(7, 3, HTU_HAVI), 2000);
}

TEST_F(TablaFeltoltesTeszt, TheShareAndThePostalCodeNarrowTheAmounts) {
    ev.eredmeny(4, 1, 0).BerenKivSZJA = 1000;
    ev.sor(4, 1, "2122", 333.33);
    ev.eredmeny(4, 2, 0).BerenKivSZJA = 500;  // workplace 2000
    // Neither the "A12" that merely begins with "A1" nor the second "A1" may count: the share is
    // 40, not 30, 90 or 130. Employee 2 has only "B" and adds nothing.
    ev.mszh[4] = {mszhRekord(1, 1, "A12", 30), mszhRekord(1, 1, "A1", 40),
                  mszhRekord(1, 1, "A1", 90), mszhRekord(2, 1, "B", 100)};
    iras();
    ASSERT_TRUE(epit(4, false, "A1"));  // the first whole match, 40 %
    EXPECT_EQ(sz(3, 4, HTU_HAVI), 400);
    // Pay items are shared too, and rounded to 2 decimals afterwards: 0.4 x 333.33 = 133.332 gives
    // 133.33.
    EXPECT_EQ(sz(8, 4, HTU_HAVI), Kerekit(2, 0.4 * 333.33));
    ASSERT_TRUE(epit(4, false, "", "1"));  // postal codes match by their beginning
    EXPECT_EQ(sz(3, 4, HTU_HAVI), 1000);
    ASSERT_TRUE(epit(4, false, "", "2000"));
    EXPECT_EQ(sz(3, 4, HTU_HAVI), 500);
    ASSERT_TRUE(epit(4));
    EXPECT_EQ(sz(3, 4, HTU_HAVI), 1500);
}

TEST_F(TablaFeltoltesTeszt, ARecordWithoutItsRelationshipLeavesTheTableAsItWas) {
    ev.eredmeny(3, 1, 0).BerenKivSZJA = 1000;
    iras();
    ASSERT_TRUE(epit(3));
    const std::string elotte = readFile(UTALfile.path());
    // The orphan stands after a valid record, so the build meets it when it already has amounts in
    // hand.
    ev.berj[3].push_back(berjRekord(8, 1, 1, 1));
    // Changed from 1000 so that a partly stored build would alter the file; with equal amounts the
    // comparison could pass by chance.
    ev.berj[3][0].BerenKivSZJA = 2000;
    iras();
    ui->expectMessage(
        "Súlyos hiba! Havi utalás lista feltöltésekor nem találom a rögzített havi összesítő "
        "adathoz tartozó jogviszonyt (8/1)!");
    // alapra is set so that the identity pass, too, is shown to store nothing when the build
    // stops.
    EXPECT_FALSE(epit(3, true));
    EXPECT_EQ(readFile(UTALfile.path()), elotte);

    // Without the orphan result the build gets as far as the pay items. Employee 1 exists, but
    // only with another relationship number, so both numbers have to match.
    ev.berj[3].pop_back();
    ev.berd[3].push_back(berdSor(1, 2, 1, 1, "2122", 10));
    iras();
    ui->expectMessage(
        "Súlyos hiba! Havi utalás lista feltöltésekor nem találom a rögzített havi részletező "
        "adathoz tartozó jogviszonyt (1/2)!");
    EXPECT_FALSE(epit(3));
    EXPECT_EQ(readFile(UTALfile.path()), elotte);
}

}  // namespace
}  // namespace lbx::test
