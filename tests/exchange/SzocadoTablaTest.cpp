// The social contribution tax table: the gross pay as the base, the
// allowances by their code, the net tax, bold year rows and month rows.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "exchange/tables/SzocadoTabla.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using SzocadoTablaTeszt = XLStablaTeszt;

TEST_F(SzocadoTablaTeszt, TheGrossPayTheAllowancesByCodeAndTheNetTax) {
    BJtype& jan = ev.eredmeny(1, 1, 200000);
    jan.SzocAlap = 190000;  // not the base of the table
    jan.SzocAdo = 26000;
    jan.SzocKedv = 3000;
    jan.SzocKedvKod = 4402;  // no column of its own: "Egyéb jogcím"
    jan.EgyesMeghatAlap = 1000;
    jan.BerenKivAlap = 500;
    jan.EgyesMeghatSzocho = 130;
    jan.BerenKivSzocho = 65;
    jan.kulonal = 10;
    jan.LevSzocho = 20;
    ev.eredmeny(1, 1, 0).SzocKedvKod = 4401;  // no allowance amount: nothing in J
    BJtype& apr = ev.eredmeny(4, 2, 100000);
    apr.SzocAdo = 13000;
    apr.SzocKedv = 1000;
    apr.SzocKedvKod = 4421;
    ev.eredmeny(4, 4, 90000).SzocAdo = 11700;  // simplified employment

    const XlsxFuzet f = futtatas(SzocadoTablaXLSX, SZOCT_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("E1"), "s:Szocadó összege");
    EXPECT_EQ(l.ertek("G1"), "s:Szocadó összege");
    EXPECT_EQ(l.ertek("V2"), "s:(áthúzódó)");
    EXPECT_EQ(l.cella("X1").igazitas, "center");
    EXPECT_TRUE(l.cella("X2").felkover);

    EXPECT_EQ(l.sor(3), (std::vector<std::string>{
                            "n:1",   "s:Kiss Anna", "n:1",  "n:200000", "n:26000", "n:1500",
                            "n:195", "n:10",        "n:20", "n:0",      "n:0",     "n:0",
                            "n:0",   "n:0",         "n:0",  "n:0",      "n:0",     "n:0",
                            "n:0",   "n:0",         "n:0",  "n:3000",   "n:0",     "n:23000"}));
    EXPECT_TRUE(l.cella("A3").felkover);
    EXPECT_EQ(l.cella("A3").kitoltes, "");
    EXPECT_EQ(l.cella("A3").igazitas, "");
    EXPECT_EQ(l.ertek("B4"), "s:január");
    EXPECT_EQ(l.ertek("D4"), "n:200000");
    EXPECT_FALSE(l.cella("D4").felkover);
    EXPECT_EQ(l.ertek("A5"), "n:2");
    EXPECT_EQ(l.ertek("U5"), "n:1000");
    EXPECT_EQ(l.ertek("X5"), "n:12000");
    EXPECT_EQ(l.ertek("B6"), "s:április");
    EXPECT_EQ(l.ertek("A7"), "n:3");
    EXPECT_EQ(l.ertek("A8"), "n:5");
    EXPECT_EQ(utolsoSor(l), 8);  // no row of employee 4
    EXPECT_EQ(l.cella("D3").szamformatum, "#,##0.00 \"Ft\"");
    EXPECT_EQ(l.cella("X8").szamformatum, "#,##0.00 \"Ft\"");
    EXPECT_NEAR(l.szelesseg("X"), 25.71, 0.02);

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "szocado_tabla.txt"));
}

}  // namespace
}  // namespace lbx::test
