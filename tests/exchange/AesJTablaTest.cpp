// The tax and contribution table: the month sheets list only the
// relationships paid that month, simplified employment only as "EFO
// közteher", the summary with its quarters and total, saved active.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "exchange/tables/AesJTabla.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Runs the tax and contribution export on a year of made-up results and checks the workbook that
// comes back. A test puts its results into the year held by the base fixture, then futtatas runs
// the export under the table's own file name and returns the sheets, whose cells are compared as
// tagged text such as "n:91000". The summary is sheet 0 and the months are sheets 1 to 12, and the
// loops rely on that order. The failing run calls the export directly, as it leaves no workbook to
// read.
class AesJTablaTeszt : public XLStablaTeszt {
  protected:
    XlsxFuzet futtatas() { return XLStablaTeszt::futtatas(AesJTablaXLSX, AESJT_FAJLNEV); }
};

// Sheet names carry no accents, unlike the month names inside the summary ("január"). Month m is
// at index m - 1 here but at index m among the sheets, where the summary takes place 0.
const std::vector<std::string> HONAPOK = {"januar",     "februar", "marcius",  "aprilis",
                                          "majus",      "junius",  "julius",   "augusztus",
                                          "szeptember", "oktober", "november", "december"};

TEST_F(AesJTablaTeszt, MonthSheetsListThePaidRelationshipsAndTheSummaryIsActive) {
    // A name that looks like a formula must arrive as plain text: B2 is checked both for its value
    // and for an empty formula.
    ev.dolgozok[0].vez_nev1.set("=1+1");
    ev.dolgozok[0].ker_nev1.set("");
    for (int m : {3, 4}) {
        BJtype& b = ev.eredmeny(m, 1, 100000);
        // The amounts differ so that a wrong source field shows up in the cell: 90000 + 1000 gives
        // the 91000 of D2, 18500 - 1500 the 17000 of M2, and 50000 - 20000 the 30000 of T2.
        b.eredeti_adoalap = 90000;
        b.SZJA25 = 1000;
        b.csalkedv = 2000;
        b.adoalap = 80000;
        b.szjam = 12000;
        b.szjakem = 500;
        b.TBalapUj = 100000;
        b.TBjarUj = 18500;
        b.cskj_TBJ = 1500;
        b.SzocAlap = 100000;
        b.SzocAdo = 13000;
        b.SzocKedv = 3000;
        b.KIVAa = 50000;
        b.KIVAk = 20000;
        b.EKHOalap = 7;
    }
    // Two computations of one month share a row: S2 of April is 20000 + 5000 = 25000, which leaves
    // 25000 in T2, and the sheet still ends at row 2.
    ev.eredmeny(4, 1, 1).KIVAk = 5000;   // a further computation of April
    BJtype& efo = ev.eredmeny(3, 4, 0);  // simplified employment
    efo.efjell = 1;
    efo.kozteher = 1500;
    efo.SzocAdo = 999;               // not taken from a simplified result
    ev.eredmeny(5, 1, 1).jvssz = 7;  // no such relationship: ignored

    const XlsxFuzet f = futtatas();
    ASSERT_EQ(f.lapok.size(), 13u);
    EXPECT_EQ(f.lapok[0].nev, "Osszesito");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(f.lapok[m].nev, HONAPOK[m - 1]);
    EXPECT_EQ(f.aktiv, 0);

    for (int m = 1; m <= 12; ++m) {
        const XlsxLap& l = f.lapok[m];
        EXPECT_EQ(l.ertek("A1"), "s:Nyilv. sz.") << m;
        EXPECT_EQ(l.ertek("X1"), "s:EFO közteher");
        EXPECT_EQ(l.cella("X1").kitoltes, "C0DCC0");
        EXPECT_TRUE(l.cella("X1").felkover);
        EXPECT_NEAR(l.szelesseg("D"), 20.71, 0.02);
        EXPECT_NEAR(l.szelesseg("X"), 20.71, 0.02);
        // March has the header, the ordinary row and the simplified one; April has the header and
        // one row; the result in May matches no relationship, so May keeps its header alone.
        const int sorok = m == 3 ? 3 : m == 4 ? 2 : 1;
        EXPECT_EQ(utolsoSor(l), sorok) << m;
    }
    const XlsxLap& marc = f.lap("marcius");
    EXPECT_EQ(marc.sor(2)[0], "n:1");
    EXPECT_EQ(marc.ertek("B2"), "s:=1+1");
    EXPECT_EQ(marc.cella("B2").formula, "");
    EXPECT_EQ(marc.ertek("D2"), "n:91000");  // base + allowances
    EXPECT_EQ(marc.ertek("E2"), "n:3000");
    EXPECT_EQ(marc.ertek("F2"), "n:78000");
    EXPECT_EQ(marc.ertek("K2"), "n:18500");
    EXPECT_EQ(marc.ertek("M2"), "n:17000");
    EXPECT_EQ(marc.ertek("T2"), "n:30000");  // KIVA base less the allowance
    EXPECT_EQ(marc.cella("D2").szamformatum, "#,##0.00 \"Ft\"");
    EXPECT_EQ(marc.cella("A2").igazitas, "left");
    EXPECT_EQ(marc.cella("D2").igazitas, "");
    // The simplified result: only X of its row.
    EXPECT_EQ(marc.ertek("A3"), "n:4");
    EXPECT_EQ(marc.ertek("X3"), "n:1500");
    // Columns 4 to 23 are D to W, so the 999 set as SzocAdo would be caught here.
    for (int o = 4; o < 24; ++o) EXPECT_EQ(marc.ertek(cellaHivatkozas(o, 3)), "n:0") << o;
    const XlsxLap& apr = f.lap("aprilis");
    EXPECT_EQ(apr.ertek("A2"), "n:1");
    EXPECT_EQ(apr.ertek("R2"), "n:50000");
    EXPECT_EQ(apr.ertek("S2"), "n:25000");
    EXPECT_EQ(apr.ertek("T2"), "n:25000");

    const XlsxLap& o = f.lapok[0];
    // One header, twelve months, four quarters and the total make 18 rows. A quarter follows its
    // three months, so April is in row 6 and the quarters are in rows 5, 9, 13 and 17.
    EXPECT_EQ(o.maxSor, 18);
    EXPECT_EQ(o.ertek("A1"), "s:Hónap");
    EXPECT_EQ(o.ertek("V1"), "s:EFO közteher");
    EXPECT_EQ(o.cella("V1").igazitas, "center");
    EXPECT_EQ(o.cella("A1").igazitas, "left");
    EXPECT_EQ(o.ertek("A2"), "s:január");
    EXPECT_EQ(o.ertek("A5"), "s:I. negyedév");
    EXPECT_EQ(o.cella("A5").kitoltes, "FFFFCC");
    EXPECT_EQ(o.cella("V5").kitoltes, "FFFFCC");
    EXPECT_EQ(o.ertek("A17"), "s:IV. negyedév");
    EXPECT_EQ(o.ertek("A18"), "s:Összesen");
    EXPECT_TRUE(o.cella("A18").felkover);
    EXPECT_EQ(o.cella("A18").kitoltes, "C0DCC0");
    // The summary has one label column where the month sheets have three, so its B holds what D
    // holds there, and its V matches X.
    EXPECT_EQ(o.ertek("B4"), "n:91000");  // March
    EXPECT_EQ(o.ertek("B5"), "n:91000");  // first quarter
    EXPECT_EQ(o.ertek("B6"), "n:91000");  // April
    EXPECT_EQ(o.ertek("B9"), "n:91000");  // second quarter
    // The total adds the months and not the quarter rows: 2 x 91000 = 182000, where counting the
    // quarters too would give 364000.
    EXPECT_EQ(o.ertek("B18"), "n:182000");
    EXPECT_EQ(o.ertek("V4"), "n:1500");
    EXPECT_EQ(o.ertek("V18"), "n:1500");
    EXPECT_EQ(o.ertek("M18"), "n:26000");  // computed szocho, not the simplified one
    for (int s = 2; s <= 18; ++s)
        for (int c = 2; c <= 22; ++c)
            EXPECT_EQ(o.cella(cellaHivatkozas(c, s)).szamformatum, "#,##0.00 \"Ft\"")
                << cellaHivatkozas(c, s);
    EXPECT_NEAR(o.szelesseg("B"), 20.71, 0.02);
    EXPECT_GT(o.szelesseg("A"), 10);  // autofit of the month names

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "aesj_tabla.txt"));

    // The work file: every relationship, the year totals.
    const std::vector<AesJTtype> w = XLSmunkaOlvasas<AesJTtype>(AESJT_MUNKA);
    // Relationships without a result are kept in the work file, though the month sheets leave them
    // out.
    ASSERT_EQ(w.size(), 5u);
    // Index 16 counts from column D, so it is T: 30000 of March and 25000 of April.
    EXPECT_EQ(w[0].osszeg[16][XLS_EV], 55000);
    EXPECT_EQ(w[0].osszeg[0][13], 0);
}

TEST_F(AesJTablaTeszt, AYearWithoutResultsGivesHeadersAndEighteenRowsOfZeros) {
    const XlsxFuzet f = futtatas();
    ASSERT_EQ(f.lapok.size(), 13u);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(utolsoSor(f.lapok[m]), 1);
    const XlsxLap& o = f.lapok[0];
    EXPECT_EQ(o.maxSor, 18);
    for (int s = 2; s <= 18; ++s) EXPECT_EQ(o.ertek(cellaHivatkozas(22, s)), "n:0");
    // A second run gives the same workbook.
    const std::string elso = xlsxLenyomat(f);
    // The second run starts with the first run's output already in place, and nothing of it may
    // add to the sums.
    EXPECT_EQ(xlsxLenyomat(futtatas()), elso);
}

TEST_F(AesJTablaTeszt, AMonthFileThatCannotBeReadStopsTheRunWithItsMessageAndNoWorkbook) {
    iras();
    const std::string berj = haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 5);
    std::filesystem::remove(berj);
    // The path still exists but cannot be read as a file. The real file has to be removed first,
    // or the folder could not take its name.
    makeFolders(berj);  // a folder in the place of the file
    ui->expectMessage("BERJ05.DTA");
    EXPECT_FALSE(AesJTablaXLSX(ertekek(AESJT_FAJLNEV)));
    EXPECT_FALSE(std::filesystem::exists(*dir / ("ki/" + std::string(AESJT_FAJLNEV))));
    // The progress display must be closed on the failing path as well.
    EXPECT_FALSE(ui->progressOpen());
}

}  // namespace
}  // namespace lbx::test
