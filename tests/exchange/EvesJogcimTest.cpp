// The yearly pay-item table over the periodic pay-item table: every filled
// row, at least one, the total of the twelve months; built for everyone.
#include <gtest/gtest.h>

#include "core/files/KimenoFajl.h"
#include "core/text/Szovegek.h"
#include "exchange/tables/EvesJogcim.h"
#include "platform/Workbook.h"
#include "reports/payitems/IdoszakiJogcimTabla.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using EvesJogcimTeszt = XLStablaTeszt;

// Checks the yearly pay-item sheet from two sides. The first test runs the full export on pay rows
// of three employees; the second fills the global table IJTtabla and its counter IJTdarab by hand
// and calls the sheet builder alone.
TEST_F(EvesJogcimTeszt, EveryCodeOfTheYearForEveryoneWithItsTotal) {
    ev.sor(1, 1, "1101", 100000);
    ev.sor(2, 2, "1101", 50000);
    ev.sor(2, 3, "4101", 700);
    ev.hordozoEredmenyek();
    const XlsxFuzet f = futtatas(EvesJogcimXLSX, EVESJOGCIM_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("A1"), "s:Jogcímkód");
    EXPECT_EQ(l.ertek("C1"), "s:Január");
    EXPECT_EQ(l.ertek("N1"), "s:December");
    EXPECT_EQ(l.ertek("O1"), "s:Összesen");
    EXPECT_TRUE(l.cella("O1").felkover);
    // IJTdarab still holds the count of the run that has just ended, so the sheet is measured
    // against the table it was built from.
    EXPECT_EQ(utolsoSor(l), IJTdarab + 1);
    bool volt = false;
    for (int r = 2; r <= IJTdarab + 1; ++r) {
        const std::string s = std::to_string(r);
        double ossz = 0;
        // The first two characters are the type tag "n:", which stod could not read. Columns 3 to
        // 14 are C to N, January to December.
        for (int o = 3; o <= 14; ++o) ossz += std::stod(l.ertek(cellaHivatkozas(o, r)).substr(2));
        EXPECT_EQ(l.ertek("O" + s), "n:" + FixpontosSzoveg(ossz, 0, 0)) << r;
        EXPECT_EQ(l.cella("P" + s).igazitas, "left") << r;
        if (l.ertek("A" + s).find("1101") != std::string::npos) {
            volt = true;
            EXPECT_EQ(l.ertek("C" + s), "n:100000");
            EXPECT_EQ(l.ertek("D" + s), "n:50000");
            // Employees 1 and 2 fall into one row for the code: 100000 in January and 50000 in
            // February.
            EXPECT_EQ(l.ertek("O" + s), "n:150000");
        }
    }
    EXPECT_TRUE(volt);
    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "eves_jogcim.txt"));
}

TEST_F(EvesJogcimTeszt, AnEmptyTableGivesOneRowAndEveryFilledRowIsWritten) {
    for (int n : {0, 600}) {
        IJTtabla.assign(static_cast<std::size_t>(n), IJTtype{});
        for (int i = 0; i < n; ++i) {
            IJTtabla[i].kod = std::to_string(1000 + i);
            // A row has an amount in one month only, so its total equals i. The last one, i = 599,
            // is code 1599 in sheet row 601.
            IJTtabla[i].honap[i % 12].osszeg = i;
        }
        // The table and its counter are separate and have to be set together.
        IJTdarab = n;
        Workbook wb;
        EvesJogcimLap(wb);
        ASSERT_TRUE(kimenoMunkafuzet(wb, *dir / "ki/e.xlsx"));
        const XlsxFuzet f = xlsxVisszaolvasas(*dir / "ki/e.xlsx");
        ASSERT_TRUE(f.ok) << f.hiba;
        const XlsxLap& l = f.lapok[0];
        if (n == 0) {
            // An empty table still gives one row, with blank code and name and zeros from C to the
            // total in O.
            EXPECT_EQ(l.ertek("A2"), "e:");
            EXPECT_EQ(l.ertek("B2"), "e:");
            for (int o = 3; o <= 15; ++o) EXPECT_EQ(l.ertek(cellaHivatkozas(o, 2)), "n:0") << o;
            EXPECT_EQ(utolsoSor(l), 2);
        } else {
            EXPECT_EQ(utolsoSor(l), 601);
            EXPECT_EQ(l.ertek("A601"), "s:1599");
            EXPECT_EQ(l.ertek("O601"), "n:599");
        }
    }
}

}  // namespace
}  // namespace lbx::test
