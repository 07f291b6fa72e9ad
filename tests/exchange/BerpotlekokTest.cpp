// The wage supplements table: which codes are supplements, one row per code
// in the order first met, the months summed over every employee.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "exchange/frame/XLStoltes.h"
#include "exchange/tables/Berpotlekok.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using BerpotlekokTeszt = XLStablaTeszt;

// Checks which pay codes count as supplements and how the export gathers them. The tests enter pay
// rows by month and employee, run the export and read the sheet back. Rows with the same code
// merge into one, where multipliers and amounts are summed month by month.
TEST_F(BerpotlekokTeszt, SupplementCodes) {
    for (const char* k : {"110", "1102", "11020", "1120", "119", "1260", "112     "})
        EXPECT_TRUE(Berpotlek(k)) << k;
    // 1101 and 11015 are refused although 110, 1102 and 11020 pass. Trailing blanks do not matter,
    // but a leading one does.
    for (const char* k : {"1101", "11015", "111", "1180", "11", "", "2110", " 110"})
        EXPECT_FALSE(Berpotlek(k)) << k;
}

TEST_F(BerpotlekokTeszt, OneRowPerCodeWithTheMonthsSummed) {
    ev.sor(1, 1, "1101", 100);
    ev.sor(1, 1, "11015", 100);
    ev.sor(1, 1, "110", 10).szorzo = 1;
    ev.sor(1, 2, "1102", 20).szorzo = 0.5;
    JRtype& a = ev.sor(3, 1, "1120", 30);
    // Stored without padding, and met first, so A4 shows "1120" while the other codes keep their
    // blanks up to eight characters.
    a.kod.setRaw("1120");
    a.szorzo = 2;
    ev.sor(3, 2, "1120", 40).szorzo = 3;  // "1120    ": the same code
    ev.sor(3, 3, "119", 1);
    JRtype& j = ev.sor(6, 3, "1260", 60);
    j.szorzo = 1.5;
    j.nev.set("Éjszakai pótlék");

    const XlsxFuzet f = futtatas(BerpotlekokXLSX, BERP_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("A1"), "s:Jogcím");
    // A month takes two columns from C on, multiplier then amount: month m is at 2m + 1 and 2m +
    // 2, so August starts at 17, which is Q.
    EXPECT_EQ(l.ertek("Q1"), "s:Aug-i szorzó");
    EXPECT_EQ(l.ertek("Z1"), "s:Decemberi összeg");
    EXPECT_TRUE(l.cella("Z1").felkover);
    EXPECT_EQ(utolsoSor(l), 6);
    EXPECT_EQ(l.ertek("A2"), "s:110     ");
    EXPECT_EQ(l.ertek("C2"), "n:1");
    EXPECT_EQ(l.ertek("D2"), "n:10");
    EXPECT_EQ(l.ertek("A3"), "s:1102    ");
    EXPECT_EQ(l.ertek("C3"), "n:0.5");
    EXPECT_EQ(l.ertek("A4"), "s:1120");
    // The multipliers are added like the amounts: 2 + 3 = 5 beside 30 + 40 = 70.
    EXPECT_EQ(l.ertek("G4"), "n:5");
    EXPECT_EQ(l.ertek("H4"), "n:70");
    EXPECT_EQ(l.ertek("A5"), "s:119     ");
    EXPECT_EQ(l.ertek("A6"), "s:1260    ");
    EXPECT_EQ(l.ertek("B6"), "s:Éjszakai pótlék");
    for (int o = 3; o <= 12; ++o) EXPECT_EQ(l.ertek(cellaHivatkozas(o, 6)), "n:0") << o;
    EXPECT_EQ(l.ertek("M6"), "n:1.5");
    EXPECT_EQ(l.ertek("N6"), "n:60");
    for (const char* c : {"A1", "A6", "Z6", "D4"}) EXPECT_EQ(l.cella(c).igazitas, "left") << c;
    EXPECT_FALSE(l.cella("A2").felkover);
    EXPECT_EQ(l.cella("D2").szamformatum, "General");

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "berpotlekok.txt"));
}

TEST_F(BerpotlekokTeszt, AYearWithoutSupplementsGivesTheHeaderOnly) {
    // 1101 is no supplement, so neither the sheet nor the work file gets a row.
    ev.sor(2, 1, "1101", 100);
    const XlsxFuzet f = futtatas(BerpotlekokXLSX, BERP_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    EXPECT_EQ(utolsoSor(f.lapok[0]), 1);
    EXPECT_EQ(XLSmunkaOlvasas<BERPtype>(BERP_MUNKA).size(), 0u);
}

}  // namespace
}  // namespace lbx::test
