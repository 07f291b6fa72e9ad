// The tax allowances table over the work file of the tax and allowance
// report: bold relationship rows, a row per month with any amount, the tax
// identifier as text.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "exchange/tables/SZJAkedvTabla.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using SZJAkedvTablaTeszt = XLStablaTeszt;

TEST_F(SZJAkedvTablaTeszt, RelationshipRowsMonthRowsAndTheTaxIdAsText) {
    ev.dolgozok[0].adoazon.set("8412345678");
    SZABtype cs = csaladRekord(2);
    cs.GYnv[0].set("Gyerek");
    cs.eltart[0] = 1;
    cs.mert[0] = 10000;
    ev.csaladok.push_back(cs);
    BJtype& jan = ev.eredmeny(1, 1, 300000);
    jan.adoalap = 300000;
    jan.csalkedv = 20000;
    jan.szjam = 45000;
    jan.szemkedva = 7000;
    ev.eredmeny(4, 1, 100000).SZJA25 = 1000;
    BJtype& feb = ev.eredmeny(2, 2, 400000);  // dependants, no January payroll
    feb.adoalap = 400000;
    feb.csalkedv = 33333;

    const XlsxFuzet f = futtatas(SZJAkedvTablaXLSX, SZJAKEDV_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("C1"), "s:Adóazonosító");
    EXPECT_EQ(l.ertek("P1"), "s:Levont SZJA előleg");
    EXPECT_TRUE(l.cella("P1").felkover);
    EXPECT_EQ(l.ertek("C2"), "s:8412345678");
    EXPECT_EQ(l.ertek("A2"), "n:1");
    EXPECT_EQ(l.ertek("D2"), "n:1");
    EXPECT_TRUE(l.cella("P2").felkover);
    EXPECT_EQ(l.ertek("F2"), "n:1000");
    EXPECT_EQ(l.ertek("I2"), "n:7000");
    EXPECT_EQ(l.ertek("L2"), "n:20000");
    EXPECT_EQ(l.ertek("P2"), "n:45000");
    EXPECT_EQ(l.ertek("C3"), "s:január");
    EXPECT_FALSE(l.cella("C3").felkover);
    EXPECT_EQ(l.ertek("A3"), "e:");
    EXPECT_EQ(l.ertek("J3"), "e:");
    EXPECT_EQ(l.ertek("K3"), "e:");
    EXPECT_EQ(l.ertek("C4"), "s:április");
    // Employee 2: the dependants on the bold row and a January row of them.
    EXPECT_EQ(l.ertek("A5"), "n:2");
    EXPECT_EQ(l.ertek("J5"), "n:1");
    EXPECT_EQ(l.ertek("K5"), "n:10000");
    EXPECT_EQ(l.ertek("C6"), "s:január");
    EXPECT_EQ(l.ertek("L6"), "n:0");
    EXPECT_EQ(l.ertek("C7"), "s:február");
    // Employees 3 and 5 without results: bold rows of zeros only.
    EXPECT_EQ(l.ertek("A8"), "n:3");
    EXPECT_EQ(l.ertek("E8"), "n:0");
    EXPECT_EQ(l.ertek("A9"), "n:5");
    EXPECT_EQ(utolsoSor(l), 9);
    EXPECT_EQ(l.cella("P9").igazitas, "left");
    for (int r = 2; r <= 9; ++r) {
        const std::string s = std::to_string(r);
        const std::string lv = l.ertek("L" + s), mv = l.ertek("M" + s);
        if (lv.rfind("n:", 0) != 0) continue;
        EXPECT_NEAR(std::stod(mv.substr(2)), std::stod(lv.substr(2)) * 0.15, 1e-6) << r;
    }
    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "szjakedv_tabla.txt"));
}

}  // namespace
}  // namespace lbx::test
