// The small-business tax table: a bold year row per relationship (simplified
// employment left out), the paid months, the quarters with a paid month, and
// the allowances by their code.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "exchange/tables/KIVATabla.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using KIVATablaTeszt = XLStablaTeszt;

TEST_F(KIVATablaTeszt, RowsOfTheRelationshipsMonthsAndQuartersWithTheAllowancesByCode) {
    BJtype& feb = ev.eredmeny(2, 1, 300000);
    feb.KIVAa = 300000;
    feb.KIVAk = 5000;
    feb.KIVAkk = 6;  // no column of its own: "Egyéb kedvezmények"
    feb.BerenKivAlap = 1000;
    feb.EgyesMeghatAlap = 2000;
    ev.eredmeny(2, 1, 0).KIVAkk = 4;  // no allowance amount: nothing in G
    BJtype& maj = ev.eredmeny(5, 2, 100000);
    maj.KIVAa = 100000;
    maj.KIVAk = 7000;
    maj.KIVAkk = 9;
    ev.eredmeny(3, 4, 50000).KIVAa = 50000;  // simplified employment

    const XlsxFuzet f = futtatas(KIVATablaXLSX, KIVAT_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.nev, "Munka1");
    EXPECT_EQ(l.ertek("C1"), "s:Jogv. ssz.");
    EXPECT_EQ(l.ertek("F1"), "s:Nem KIVA alap");
    EXPECT_EQ(l.ertek("O2"), "s:(áthúzódó)");
    EXPECT_EQ(l.cella("P1").igazitas, "center");
    EXPECT_TRUE(l.cella("G2").felkover);

    EXPECT_EQ(l.sor(3)[0], "n:1");
    EXPECT_EQ(l.ertek("B3"), "s:Kiss Anna");
    EXPECT_TRUE(l.cella("P3").felkover);
    EXPECT_EQ(l.cella("A3").kitoltes, "C0DCC0");
    EXPECT_EQ(l.ertek("D3"), "n:300000");
    EXPECT_EQ(l.ertek("E3"), "n:3000");
    EXPECT_EQ(l.ertek("F3"), "n:0");
    EXPECT_EQ(l.ertek("G3"), "n:0");
    EXPECT_EQ(l.ertek("O3"), "n:5000");
    EXPECT_EQ(l.ertek("P3"), "n:295000");
    EXPECT_EQ(l.ertek("B4"), "s:február");
    EXPECT_EQ(l.ertek("A4"), "e:");
    EXPECT_FALSE(l.cella("B4").felkover);
    EXPECT_EQ(l.ertek("B5"), "s:I. negyedév");
    for (int o = 4; o <= 16; ++o)
        EXPECT_EQ(l.ertek(cellaHivatkozas(o, 5)), l.ertek(cellaHivatkozas(o, 4))) << o;
    EXPECT_EQ(l.cella("B5").kitoltes, "FFFFCC");
    EXPECT_EQ(l.cella("P5").kitoltes, "FFFFCC");
    EXPECT_EQ(l.cella("A5").kitoltes, "");
    EXPECT_EQ(l.ertek("A6"), "n:2");
    EXPECT_EQ(l.ertek("H6"), "n:7000");
    EXPECT_EQ(l.ertek("B7"), "s:május");
    EXPECT_EQ(l.ertek("B8"), "s:II. negyedév");
    // No result in the year: the bold row of zeros, no month or quarter row.
    EXPECT_EQ(l.ertek("A9"), "n:3");
    EXPECT_EQ(l.ertek("D9"), "n:0");
    EXPECT_EQ(l.ertek("A10"), "n:5");
    EXPECT_EQ(utolsoSor(l), 10);  // kind 48 (employee 4) has no row
    EXPECT_EQ(l.cella("A10").igazitas, "left");
    EXPECT_EQ(l.cella("D3").szamformatum, "#,##0.00 \"Ft\"");
    EXPECT_EQ(l.cella("P10").szamformatum, "#,##0.00 \"Ft\"");
    EXPECT_EQ(l.cella("D2").szamformatum, "General");
    EXPECT_NEAR(l.szelesseg("D"), 25.71, 0.02);
    EXPECT_NEAR(l.szelesseg("P"), 25.71, 0.02);

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "kiva_tabla.txt"));
    // A second run gives the same figures.
    EXPECT_EQ(xlsxLenyomat(futtatas(KIVATablaXLSX, KIVAT_FAJLNEV)), xlsxLenyomat(f));
}

}  // namespace
}  // namespace lbx::test
