// The M30 year collection: the pay-item rules, the results of the months,
// the opening data and its message, the relationship selection, the
// simplified-employment check, the closing sums and the texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/records/Config.h"
#include "platform/InstallSettings.h"
#include "returns/m30/M30Gyujtes.h"
#include "tests/returns/M30Ev.h"

namespace lbx::test {
namespace {

using namespace lbx::m30;

// Adds pay items to the standard year of M30Teszt. A test fills ev and the opening rows first and
// then calls gyujtes, which writes the files and collects from them; a change made after that
// needs a new gyujtes to count.
class M30GyujtesTeszt : public M30Teszt {
  protected:
    // The item belongs to employee 1 in month ho. The reference lets the caller set further fields
    // such as SZJAalp, which has to happen before gyujtes writes the files.
    JRtype& tetel(int ho, const std::string& kod, double ertek, Integer jvssz = 1) {
        JRtype& r = ev.sor(ho, 1, kod, ertek);
        r.jvssz = jvssz;
        return r;
    }
};

TEST_F(M30GyujtesTeszt, AnEmployeeWithoutDataHasOnlyTheMonthTextsAndTheSumOfSectionOne) {
    const M30Tablak t = gyujtes(1);
    EXPECT_FALSE(t.VanNyito);
    for (int s = 1; s <= M30_SOROK; ++s)
        for (int c = 0; c < 6; ++c) {
            std::string vart;
            // The month rows and their total always carry a text, a 0 aligned right to 21
            // characters. The section one sum in row 16 is 9 characters wide, and all other cells
            // stay empty.
            if (s >= M30_ELSO_HONAPSOR && s <= M30_OSSZESEN_SOR) vart = std::string(20, ' ') + "0";
            if (s == 16 && c == D) vart = std::string(8, ' ') + "0";
            EXPECT_EQ(t.M30Szoveg[s][c], vart) << s << " " << c;
        }
    // The definition gives 33 codes before the months, so 901 to 912 land in rows 34 to 45. It has
    // no code for the total, so row 46 gets 913, and the last three codes follow in rows 47 to 49.
    EXPECT_EQ(t.M30Sorkod[1], "1");
    EXPECT_EQ(t.M30Sorkod[45], "912");
    EXPECT_EQ(t.M30Sorkod[46], "913");
    EXPECT_EQ(t.M30Sorkod[49], "289");
}

TEST_F(M30GyujtesTeszt, PayItemRulesFillTheirRows) {
    // One January item at a time: beallit adjusts the record before it is written, and vart lists
    // just the cells to check, not the whole table.
    struct Eset {
        const char* kod;
        double ertek;
        std::function<void(JRtype&)> beallit;
        std::vector<std::tuple<int, int, double>> vart;  // row, column, amount
    };
    auto semmi = [](JRtype&) {};
    // A month's row is 33 plus its number.
    const int m = 34;  // the March row is 36; these items are in January
    // Some of the sums: 1254 takes ten percent of 1000 as cost, leaving 900. 1707 frees 29080, ten
    // percent of the 290800 minimum wage, from 50000. 1182 counts only the part above 290800, so
    // 300000 gives 9200, and 1181 at exactly that amount gives 0. 9301 subtracts, 93013 adds and
    // 93011 does nothing. 1801 with SZJAalp 50 counts half.
    const std::vector<Eset> esetek{
        {"1101", 100000.4, semmi, {{1, D, 100000}, {16, D, 100000}}},
        {"1257", 1000, semmi, {{7, B, 1000}, {7, D, 1000}, {8, B, 1000}, {8, D, 1000}}},
        {"1254",
         1000,
         [](JRtype& r) { r.ktsgtip = 1; },
         {{7, B, 1000}, {12, B, 1000}, {12, C, 100}, {12, D, 900}}},
        {"1259", 2000, [](JRtype& r) { r.ktsg_sz = 10; }, {{7, C, 200}, {8, B, 2000}, {8, C, 200}}},
        {"61031", 700, semmi, {{19, D, 0}, {19, E, 700}, {23, E, 700}, {24, E, 700}}},
        {"6103", 700, semmi, {{19, D, 700}, {19, E, 700}}},
        {"93011", 800, semmi, {{1, D, 0}, {31, B, 0}}},
        {"9301", 800, semmi, {{1, D, -800}, {31, B, 800}}},
        {"93013", 800, semmi, {{1, D, 800}, {31, B, 800}}},
        {"1707", 50000, semmi, {{2, B, 50000}, {2, C, 29080}, {2, D, 20920}}},
        {"1182", 300000, semmi, {{5, D, 9200}}},
        {"1181", 290800, semmi, {{5, D, 0}}},
        {"128",
         1000,
         [](JRtype& r) { r.ktsg_ft = 200; },
         {{13, B, 1000}, {13, C, 200}, {13, D, 800}}},
        {"1958",
         1000,
         [](JRtype& r) { r.ktsg_ft = 200; },
         {{18, B, 1000}, {18, C, 800}, {23, C, 800}, {48, B, 800}}},
        {"1801", 1000, [](JRtype& r) { r.SZJAalp = 50; }, {{3, B, 500}, {3, D, 500}}},
        {"1701", 1000, [](JRtype& r) { r.SZJAalp = 0; }, {{2, B, 1000}, {2, C, 1000}, {2, D, 0}}},
        {"157", 1000.5, semmi, {{m, A, 1001}, {46, A, 1001}}},
        {"214", 1000, semmi, {{m, B, 1000}, {m, D, 1000}}},
        {"1811",
         5000,
         [](JRtype& r) { r.SZJAalp = 60; },
         {{14, B, 5000}, {14, C, 2000}, {14, D, 3000}, {33, B, 5000}, {m, B, 0}}},
        {"16012", 1000, semmi, {{1, D, 0}}},
        {"19521", 1000, semmi, {{32, A, 0}}},
        {"1952", 1000, semmi, {{32, A, 1000}}},
    };
    // The whole year is written once. Each round then replaces only the January read copy and
    // collects with ujraGyujtes, because gyujtes would write all files again first.
    adatok();
    for (const Eset& e : esetek) {
        JRtype r = berdSor(1, 1, 1, 1, e.kod, e.ertek);
        // The default is fully taxable; it is set before beallit so that a case can override it.
        r.SZJAalp = 100;
        e.beallit(r);
        rekordokIrasa(masolatEvUtvonal("BERD01.DTA"), std::vector<JRtype>{r});
        const M30Tablak t = ujraGyujtes(1);
        for (const auto& [s, c, x] : e.vart)
            EXPECT_EQ(t.M30Osszeg[s][c], x) << e.kod << " row " << s << " column " << c;
    }
}

TEST_F(M30GyujtesTeszt, ThePayingAgentsItemsAndTheOneSixteenRule) {
    tetel(2, "16012", 1000).SZJAalp = 100;
    // Without this setting the same item gives 0 in the table test above.
    CONFIGrek.kifizetohely = true;
    EXPECT_EQ(gyujtes(1).M30Osszeg[1][D], 1000);
}

TEST_F(M30GyujtesTeszt, AnElevenEighteenItemCountsNegativelyInItsMonth) {
    BJtype& b = ev.eredmeny(3, 1, 0);
    // The item is deducted from the month's contribution, 20000 - 5000 = 15000, and the yearly
    // total follows. In the table test, with no result in the month, the same code leaves the cell
    // at 0 and not below it.
    b.TBjarUj = 20000;
    tetel(3, "1811", 5000).SZJAalp = 100;
    const M30Tablak t = gyujtes(1);
    EXPECT_EQ(t.M30Osszeg[36][B], 15000);
    EXPECT_EQ(t.M30Osszeg[46][B], 15000);
    EXPECT_EQ(t.M30Szoveg[36][B], BalraTolt("15'000", 21));
}

TEST_F(M30GyujtesTeszt, TheResultsOfTheMonthsFillTheTaxAllowancesAndSectionFour) {
    BJtype& b = ev.eredmeny(2, 1, 300000);
    // Row 17 shows the tax less szjakem: 45000 - 5000 = 40000.
    b.szjam = 45000;
    b.szjakem = 5000;
    // The values 1 to 6 are all different, so the loop below notices if two allowances change
    // places among rows 25 to 30.
    b.anya4a = 1;
    b.SZJA25 = 2;
    b.SZJA30a = 3;
    b.szemkedva = 4;
    b.EHkedv = 5;
    b.csalkedv = 6;
    b.TBalapUj = 300000.5;
    b.aegbiztd = 0;
    b.COVDegbAlapKedv = 1.5;
    b.TBjarUj = 55500;
    b.csalkedvjar_t = 10000.5;
    // Set 6 below the 300000 of the result, of which 45000 is 15 percent. Row 47 is expected to
    // show 300000 and not this value.
    b.eredeti_adoalap = 299994;
    const M30Tablak t = gyujtes(1);
    EXPECT_EQ(t.M30Osszeg[17][B], 40000);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.M30Osszeg[25 + i][B], i + 1) << i;
    EXPECT_EQ(t.M30Osszeg[35][A], 300000 + 2);  // R(300000.5) + R(1.5): halves to even
    EXPECT_EQ(t.M30Osszeg[35][B], 55500);
    EXPECT_EQ(t.M30Osszeg[35][C], 10000);
    EXPECT_EQ(t.M30Osszeg[35][D], 45500);  // R(45499.5)
    EXPECT_EQ(t.M30Osszeg[46][D], 45500);
    EXPECT_EQ(t.M30Osszeg[47][B], 300000);
    EXPECT_EQ(t.M30Szoveg[17][B], "   40'000");
    EXPECT_EQ(t.M30Szoveg[35][A], BalraTolt("300'002", 21));
}

// The tax of 130003 at 13 percent gives a base of 1000023. The stored 1000000 is 23 away and is
// replaced by it; the stored 1000020 is only 3 away and is kept.
TEST_F(M30GyujtesTeszt, RowFortyNineTakesTheBaseFromTheTaxBeyondFiveForints) {
    for (const auto& [alap, vart] :
         std::vector<std::pair<double, double>>{{1000000, 1000023}, {1000020, 1000020}}) {
        // Removes the item of the former round, otherwise both would be summed.
        ev.berd.clear();
        JRtype& r = tetel(4, "2122", 130003);
        r.sz_alap = alap;
        const M30Tablak t = gyujtes(1);
        EXPECT_EQ(t.M30Osszeg[49][A], vart) << alap;
        EXPECT_EQ(t.M30Osszeg[49][B], 130003);
    }
}

TEST_F(M30GyujtesTeszt, QuestionsAndNoticesOfTheItems) {
    // The question is answered with yes, and the whole 4000 becomes cost, leaving 0 in column D.
    JRtype& k = tetel(5, "1802", 4000);
    k.SZJAalp = 0;
    // Two items with the same code but a single message. Their amounts add up to 4000, and half of
    // that, 2000, is the cost.
    tetel(5, "1703", 1000).SZJAalp = 50;
    tetel(6, "1703", 3000).SZJAalp = 50;
    JRtype& a = tetel(7, "1101", 1000);
    // The stored allowance is larger than the item's own 1000. The message tells of it, but the
    // income in row 1 stays 1000.
    a.anya4a = 5000;
    a.noveli = true;
    a.SZJAalp = 100;
    ui->expectAsk("Kiss Anna dolgozó, 05. hónap 1802 jogcím beállítása alapján", true);
    ui->expectMessage("Kiss Anna\nNem volt beállítva a ktsg a 1703 jogcímhez.");
    ui->expectMessage(
        "Hibásan tárolt 4 vagy több gyermekes anya kedvezmény! Dolgozó:\nKiss Anna\n7. hónap, "
        "Jogcímkód: \"1101\"");
    const M30Tablak t = gyujtes(1);
    EXPECT_EQ(t.M30Osszeg[2][C], 4000);
    EXPECT_EQ(t.M30Osszeg[2][D], 0);
    EXPECT_EQ(t.M30Osszeg[6][B], 4000);
    EXPECT_EQ(t.M30Osszeg[6][C], 2000);
    EXPECT_EQ(t.M30Osszeg[1][D], 1000);
}

TEST_F(M30GyujtesTeszt, OpeningDataGoesToItsRowsAndAnUnknownCodeIsReported) {
    // Codes are matched loosely: "1." finds row 1 and "0607" finds code 607 in row 25. Codes 22
    // and 176 are known, but their amounts are not taken over, since rows 16 and 23 are sums made
    // by the collection. 913 reaches the total row although the definition does not list it.
    nyito(1, "1.", {0, 0, 0, 50000});
    nyito(1, "22", {0, 0, 0, 99999});
    nyito(1, "176", {0, 99999});
    nyito(1, "913", {1000, 200});
    nyito(1, "0607", {0, 300});
    nyito(1, "777", {5});
    ADATBEtype& masik = nyito(1, "1", {0, 0, 0, 7});
    // A row of relationship 2: left out when relationship 1 is asked for, added by the second call
    // with 0, which gives 50000 + 7.
    masik.jvssz = 2;
    ui->expectMessage(
        "Hiba az adatlap nyitó adatainak betöltésekor(ADATLAP sor: \"777\"/TÁBLA: (49)\"289\"! "
        "Kérem, értesítse a Forgalmazót!");
    M30Tablak t = gyujtes(1, 1);
    EXPECT_TRUE(t.VanNyito);
    EXPECT_EQ(t.M30Osszeg[1][D], 50000);
    EXPECT_EQ(t.M30Osszeg[16][D], 50000);
    EXPECT_EQ(t.M30Osszeg[23][B], 0);
    EXPECT_EQ(t.M30Osszeg[46][A], 1000);
    EXPECT_EQ(t.M30Osszeg[46][B], 200);
    EXPECT_EQ(t.M30Osszeg[25][B], 300);
    // The second collection reads the unknown code again, so its message is due once more.
    ui->expectMessage("ADATLAP sor: \"777\"");
    t = gyujtes(1, 0);
    EXPECT_EQ(t.M30Osszeg[1][D], 50007);  // every relationship
}

TEST_F(M30GyujtesTeszt, OneRelationshipLeavesTheOthersOutButNotTheirSimplifiedEmployment) {
    // Relationship 2 is collected. The tax and pay of relationship 1 stay out, but its simplified
    // employment still counts: 7000 + 12000.
    ev.eredmeny(1, 1, 0).szjam = 100;  // relationship 1
    BJtype& efo = ev.eredmeny(2, 1, 0);
    efo.efjell = 3;
    efo.kifizj = 12000;
    BJtype& b = ev.eredmeny(3, 1, 0);
    b.jvssz = 2;
    b.szjam = 200;
    tetel(1, "1101", 5000).SZJAalp = 100;
    tetel(3, "1101", 7000, 2).SZJAalp = 100;
    // The result of simplified employment has no exempt amount: no warning asked for.
    M30Tablak t = gyujtes(1, 2, false);
    EXPECT_EQ(t.M30Osszeg[17][B], 200);
    EXPECT_EQ(t.M30Osszeg[1][D], 7000 + 12000);
    // Merging takes in all relationships in spite of the selection, so the tax becomes 300 and the
    // 5000 is added.
    v.CBjvOsszevon = true;
    t = gyujtes(1, 2, false);
    EXPECT_EQ(t.M30Osszeg[17][B], 300);
    EXPECT_EQ(t.M30Osszeg[1][D], 5000 + 7000 + 12000);
    v.CBjvOsszevon = false;
    // This switch leaves out the simplified employment of the other relationship, and only the
    // 7000 remains.
    v.CBegyszTilt = true;
    t = gyujtes(1, 2, false);
    EXPECT_EQ(t.M30Osszeg[1][D], 7000);
}

class M30EfoTeszt : public M30GyujtesTeszt {
  protected:
    // A simplified-employment result of two days in a job needing a
    // qualification, paying `kifizetes` with the exempt amount `ment`.
    void efo(double kifizetes, double ment) {
        // The record shares its leading numbers 1, 1, 2 with the payroll record made below, and
        // that is how the need for a qualification reaches the check. Each call adds one more of
        // both.
        ev.munkaadatok.push_back(munkaadatRekord(1, 1, 2, "2025.01.01"));
        ev.munkaadatok.back().vegzIgeny = 2;
        BJtype& b = berjRekordFelvetel();
        b.efjell = 1;
        b.efkezd.set("03");
        b.efvege.set("04");
        b.kifizj = kifizetes;
        b.EFOment = ment;
    }
    BJtype& berjRekordFelvetel() {
        BJtype b = berjRekord(1, 1, 2, 1);
        // Month 6, which the detailed message shows as 06.
        ev.berj[6].push_back(b);
        return ev.berj[6].back();
    }
    static constexpr const char* FIGYELMEZTETES =
        "Kiss Anna dolgozó EFO tárolt adataiban hiba lehetséges!";
};

TEST_F(M30EfoTeszt, TheExemptAmountOfTwoDaysNeedingAQualification) {
    struct Eset {
        double kifizetes, ment;
        bool hiba;
    };
    // The limit for two days is 41704. The exempt amount should be the smaller of payment and
    // limit: 30000 of 30000 is right, 30000 of 35000 is too little, and 41705 is one forint too
    // much.
    for (const Eset& e : std::vector<Eset>{{50000, 41704, false},
                                           {30000, 30000, false},
                                           {35000, 30000, true},
                                           {50000, 41705, true}}) {
        // Undoes the former round. efo appends to both lists, so the results are cleared and the
        // work data is cut back to five.
        ev.berj.clear();
        ev.munkaadatok.resize(5);
        efo(e.kifizetes, e.ment);
        if (e.hiba) ui->expectMessage(FIGYELMEZTETES);
        const M30Tablak t = gyujtes(1);
        // The warning does not change the sum: the stored amount is deducted even when it is
        // wrong, as in 50000 - 41705 = 8295.
        EXPECT_EQ(t.M30Osszeg[1][D], e.kifizetes - std::min(e.ment, e.kifizetes)) << e.ment;
        EXPECT_TRUE(ui->done()) << e.kifizetes << " " << e.ment;
    }
}

TEST_F(M30EfoTeszt, TheWarningComesOnceAndNotWhenSwitchedOff) {
    // Two wrong results, yet one warning for the employee. The second collection has messages
    // switched off and must stay silent over the same data.
    efo(50000, 41705);
    efo(50000, 41705);
    ui->expectMessage(FIGYELMEZTETES);
    gyujtes(1);
    EXPECT_TRUE(ui->done());
    gyujtes(1, 0, false);
}

TEST_F(M30EfoTeszt, WithoutTheQualificationSetTheSchoolDecidesAndTheDeveloperSeesTheDetail) {
    efo(50000, 34788);  // two days of 17 394: eight grades at most
    // Overrides the 2 set by efo, so the employee's schooling decides. With isk_vegz 2 the limit
    // is 34788 and the data is right; with 4 it is 41704, and the same amount is too small.
    ev.munkaadatok.back().vegzIgeny = 0;
    ev.dolgozok[0].isk_vegz = 2;
    gyujtes(1);
    ev.dolgozok[0].isk_vegz = 4;
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    ui->expectMessage(
        "Kiss Anna 06. hó 03-04 hiba! Ment.: 34'788,00 EFO max mentesített:       41'704 Kifiz.: "
        "50'000,00");
    ui->expectMessage(FIGYELMEZTETES);
    gyujtes(1);
}

TEST_F(M30EfoTeszt, AnExemptAmountAboveThePaymentsIsCutToThem) {
    // The exempt amount is cut to the 20000 paid, so the income is 0 and never negative, and no
    // warning is expected.
    efo(20000, 41704);
    const M30Tablak t = gyujtes(1);
    EXPECT_EQ(t.M30Osszeg[1][D], 0);
}

}  // namespace
}  // namespace lbx::test
