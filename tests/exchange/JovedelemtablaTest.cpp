// The income table: the month table a row per relationship, the year table
// a bold row per relationship with its paid months; simplified employment
// only in the EFO columns; the set columns.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "exchange/tables/Jovedelemtabla.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Checks the income table in its two forms, built from one set of results: the table of a single
// month and the table of the whole year. SetUp puts the results into ev, and futtatasHonap writes
// them to disk, runs the export for the period asked for and reads the workbook back. The amounts
// are chosen so that each sum or difference in a column can be recognised by its number.
class JovedelemtablaTeszt : public XLStablaTeszt {
  protected:
    void SetUp() override {
        XLStablaTeszt::SetUp();
        BJtype& jan = ev.eredmeny(1, 1, 300000);
        jan.betegsz = 20000;
        jan.TBjarUj = 55500;
        jan.szjam = 45000;
        jan.nettohoz = 1000;
        jan.egyeble = 3000;
        jan.KIVAa = 300000;
        jan.KIVAk = 12000;
        // Same month and relationship as jan, so both results share one row: 3000 + 500 = 3500 in
        // R2, and a single January row in the year table.
        ev.eredmeny(1, 1, 100000, 2).egyeble = 500;  // a second work data adds in
        BJtype& mar = ev.eredmeny(3, 2, 200000);
        mar.szjam = 30000;
        // The table shows the tax less the allowance: 26000 - 1000 = 25000 in Y3.
        mar.SzocAdo = 26000;
        mar.SzocKedv = 1000;
        BJtype& efo = ev.eredmeny(3, 4, 0);
        efo.efjell = 1;
        // Z adds the daily pay and the other payment, 10000 + 500 = 10500, while AA takes the 1000
        // of kozteher alone.
        efo.EFOnapidij = 10000;
        efo.kifizj = 500;
        efo.kozteher = 1000;
        efo.szjam = 777;  // not a column of a simplified result
    }
    // Period cb is a month number, or 13 or 0 for the whole year. The records are written and the
    // message is announced before the export runs, as it reads the files and reports its end.
    // EXPECT is used throughout because a gtest ASSERT cannot stand in a function that returns a
    // value.
    XlsxFuzet futtatasHonap(int cb, const std::string& nev) {
        iras();
        ui->expectMessage("A kimeneti fájl mentése megtörtént.");
        XLSexportErtekek p = ertekek(nev);
        p.CBidoszak = cb;
        EXPECT_TRUE(JovedelemtablaXLSX(p));
        XlsxFuzet f = xlsxVisszaolvasas(*dir / ("ki/" + nev));
        EXPECT_TRUE(f.ok) << f.hiba;
        return f;
    }
};

TEST_F(JovedelemtablaTeszt, MonthTableHasOneUnboldRowPerRelationship) {
    const XlsxFuzet f = futtatasHonap(3, "Jovedelem_tabla_marcius.xlsx");
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("D1"), "s:Bruttó bér");
    EXPECT_EQ(l.ertek("AG1"), "s:EKHO után fizetendő munk.");
    EXPECT_TRUE(l.cella("AG1").felkover);
    // AG is the last column; nothing may be written to the right of it.
    EXPECT_EQ(l.ertek("AH1"), "e:");
    // Employees 1, 2, 3, 4, 5 (relationship 9 has no employee).
    EXPECT_EQ(utolsoSor(l), 6);
    for (int r = 2; r <= 6; ++r) {
        EXPECT_FALSE(l.cella("A" + std::to_string(r)).felkover) << r;
        EXPECT_EQ(l.cella("AG" + std::to_string(r)).igazitas, "left") << r;
    }
    EXPECT_EQ(l.ertek("A2"), "n:1");
    // A relationship without a result in the month keeps its row with zeros, so row r belongs to
    // employee r - 1 here.
    EXPECT_EQ(l.ertek("D2"), "n:0");  // unpaid in March
    EXPECT_EQ(l.ertek("A3"), "n:2");
    EXPECT_EQ(l.ertek("D3"), "n:200000");
    EXPECT_EQ(l.ertek("N3"), "n:30000");
    EXPECT_EQ(l.ertek("Y3"), "n:25000");
    // The simplified result: only Z and AA.
    EXPECT_EQ(l.ertek("A5"), "n:4");
    EXPECT_EQ(l.ertek("Z5"), "n:10500");
    EXPECT_EQ(l.ertek("AA5"), "n:1000");
    EXPECT_EQ(l.ertek("N5"), "n:0");
    EXPECT_EQ(l.ertek("Q5"), "n:0");
    EXPECT_EQ(l.ertek("B6"), "s:Fekete Ede");
    EXPECT_EQ(l.cella("A1").igazitas, "left");
}

TEST_F(JovedelemtablaTeszt, YearTableBoldRowsAndPaidMonths) {
    // Both 13 and 0 ask for the year table and have to give the same cells; the stored fingerprint
    // is compared once, for 13.
    for (int cb : {13, 0}) {
        const XlsxFuzet f = futtatasHonap(cb, JOVT_FAJLNEV);
        const XlsxLap& l = f.lapok[0];
        EXPECT_EQ(l.ertek("A2"), "n:1");
        EXPECT_TRUE(l.cella("A2").felkover);
        EXPECT_TRUE(l.cella("AG2").felkover);
        EXPECT_FALSE(l.cella("AH2").felkover);
        EXPECT_EQ(l.ertek("D2"), "n:380000");  // 300000 - 20000 + 100000
        EXPECT_EQ(l.ertek("E2"), "n:20000");
        EXPECT_EQ(l.ertek("R2"), "n:3500");
        EXPECT_EQ(l.ertek("AB2"), "n:300000");
        // The base less the allowance: 300000 - 12000 = 288000.
        EXPECT_EQ(l.ertek("AD2"), "n:288000");
        // The one paid month of employee 1.
        EXPECT_EQ(l.ertek("B3"), "s:január");
        EXPECT_EQ(l.ertek("A3"), "e:");
        EXPECT_EQ(l.ertek("C3"), "e:");
        EXPECT_FALSE(l.cella("B3").felkover);
        EXPECT_EQ(l.ertek("A4"), "n:2");
        EXPECT_EQ(l.ertek("B5"), "s:március");
        EXPECT_EQ(l.ertek("A6"), "n:3");  // no result: no month row
        EXPECT_EQ(l.ertek("A7"), "n:4");
        EXPECT_EQ(l.ertek("B8"), "s:március");
        EXPECT_EQ(l.ertek("A9"), "n:5");
        // One heading, five relationship rows and three month rows, one each for employees 1, 2
        // and 4: 1 + 5 + 3 = 9.
        EXPECT_EQ(utolsoSor(l), 9);
        for (int r = 2; r <= 9; ++r) {
            const std::string s = std::to_string(r);
            EXPECT_EQ(l.ertek("T" + s), "n:0") << r;
            // With T at zero on all rows, U has to repeat S on the bold rows and the month rows
            // alike.
            EXPECT_EQ(l.ertek("U" + s), l.ertek("S" + s)) << r;
        }
        if (cb == 13) {
            EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "jovedelem_tabla.txt"));
        }
    }
}

}  // namespace
}  // namespace lbx::test
