// The workbook model's sheets, formats, widths and autofit, read back with
// openpyxl as a spreadsheet program sees them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/Workbook.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/XlsxVisszaolvasas.h"

namespace lbx::test {
namespace {

XlsxFuzet mentesEsOlvasas(const Workbook& wb, const TempDir& d) {
    const std::string path = d / "f.xlsx";
    std::string hiba;
    EXPECT_TRUE(wb.write(path, &hiba)) << hiba;
    XlsxFuzet f = xlsxVisszaolvasas(path);
    EXPECT_TRUE(f.ok) << f.hiba;
    return f;
}

TEST(WorkbookFormatok, ColoursColumnNamesAndAlignmentConstants) {
    EXPECT_EQ(szinRgb(12639424), 0xC0DCC0u);
    EXPECT_EQ(szinRgb(13434879), 0xFFFFCCu);
    EXPECT_EQ(szinRgb(255), 0xFF0000u);
    const std::pair<int, const char*> nevek[] = {{1, "A"},   {26, "Z"},  {27, "AA"},  {52, "AZ"},
                                                 {53, "BA"}, {71, "BS"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [n, nev] : nevek) EXPECT_EQ(oszlopNev(n), nev) << n;
    EXPECT_EQ(Workbook::horizontal(XL_BALRA), Workbook::HAlign::Left);
    EXPECT_EQ(Workbook::horizontal(XL_KOZEPRE), Workbook::HAlign::Center);
    EXPECT_EQ(Workbook::horizontal(XL_JOBBRA), Workbook::HAlign::Right);
    EXPECT_EQ(Workbook::vertical(XL_FELUL), Workbook::VAlign::Top);
    EXPECT_EQ(Workbook::vertical(XL_KOZEPRE), Workbook::VAlign::Center);
}

TEST(WorkbookFormatok, EveryPropertyReadsBackAndALaterSettingReplacesTheEarlier) {
    TempDir d;
    Workbook wb;
    wb.setText(0, 0, "=1+1");
    wb.setNumber(0, 1, 1234.5);
    wb.setBoolean(0, 2, true);
    wb.setBoolean(0, 3, false);
    wb.setFormula(0, 4, "=B1*2", 2469);
    wb.setText(1, 0, "hosszú szöveg");
    wb.setBold(0, 0, 1, 1);
    wb.setFill(0, 0, 0, 4, szinRgb(12639424));
    wb.setFill(0, 1, 0, 1, szinRgb(13434879));  // replaces the earlier fill of B1
    wb.setFontColor(1, 0, 1, 0, 0xFF0000);
    wb.setHorizontalAlignment(0, 0, 0, 0, Workbook::HAlign::Left);
    wb.setHorizontalAlignment(0, 1, 0, 1, Workbook::HAlign::Center);
    wb.setHorizontalAlignment(0, 2, 0, 2, Workbook::HAlign::Right);
    wb.setVerticalAlignment(1, 0, 1, 0, Workbook::VAlign::Top);
    wb.setWrap(1, 0, 1, 0);
    wb.setRightBorder(0, 1, 0, 1);
    wb.setBorders(2, 2, 2, 2);
    wb.setCurrency(0, 1, 0, 1);
    wb.setColumnWidth(3, 4, 20);

    const XlsxFuzet f = mentesEsOlvasas(wb, d);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.nev, "Munka1");
    EXPECT_EQ(l.ertek("A1"), "s:=1+1");
    EXPECT_EQ(l.cella("A1").formula, "");
    EXPECT_EQ(l.ertek("B1"), "n:1234.5");
    EXPECT_EQ(l.ertek("C1"), "b:True");
    EXPECT_EQ(l.ertek("D1"), "b:False");
    EXPECT_EQ(l.ertek("E1"), "n:2469");
    EXPECT_EQ(l.cella("E1").formula, "=B1*2");
    EXPECT_EQ(l.ertek("A2"), "s:hosszú szöveg");

    EXPECT_TRUE(l.cella("A1").felkover);
    EXPECT_TRUE(l.cella("B2").felkover);  // an empty cell of the range keeps it
    EXPECT_FALSE(l.cella("C1").felkover);
    EXPECT_EQ(l.cella("A1").kitoltes, "C0DCC0");
    EXPECT_EQ(l.cella("B1").kitoltes, "FFFFCC");
    EXPECT_EQ(l.cella("A2").kitoltes, "");
    EXPECT_EQ(l.cella("A2").betuszin, "FF0000");
    EXPECT_EQ(l.cella("A1").igazitas, "left");
    EXPECT_EQ(l.cella("B1").igazitas, "center");
    EXPECT_EQ(l.cella("C1").igazitas, "right");
    EXPECT_EQ(l.cella("A2").fuggoleges, "top");
    EXPECT_TRUE(l.cella("A2").tordeles);
    EXPECT_EQ(l.cella("B1").vonalJobb, "thin");
    EXPECT_EQ(l.cella("B1").vonalBal, "");
    for (const std::string& v : {l.cella("C3").vonalBal, l.cella("C3").vonalJobb,
                                 l.cella("C3").vonalFent, l.cella("C3").vonalLent})
        EXPECT_EQ(v, "thin");
    // Every property set on B1 stays: bold, fill, centre, line, currency.
    EXPECT_TRUE(l.cella("B1").felkover);
    EXPECT_EQ(l.cella("B1").szamformatum, "#,##0.00 \"Ft\"");
    EXPECT_EQ(l.cella("A1").szamformatum, "General");
    // libxlsxwriter stores a width w as about w + 0.71.
    EXPECT_NEAR(l.szelesseg("D"), 20.71, 0.02);
    EXPECT_NEAR(l.szelesseg("E"), 20.71, 0.02);
    EXPECT_EQ(l.szelesseg("A"), 0);
}

TEST(WorkbookFormatok, SheetsInOrderWithTheActiveOneAndAutofitUnderLaterWidths) {
    TempDir d;
    Workbook wb;
    wb.setSheetName("Osszesito");
    EXPECT_EQ(wb.addSheet(), 1);
    EXPECT_EQ(wb.sheetName(1), "Munka1");  // the first free number
    wb.setSheetName("januar");
    wb.setText(0, 0, "egy");
    wb.setText(1, 0, "hosszabb szöveg");
    wb.setNumber(0, 1, 12345678);
    wb.setText(0, 2, "x");
    wb.autofit();
    wb.setColumnWidth(2, 2, 30);  // set after the autofit: it wins
    EXPECT_EQ(wb.addSheet(), 2);
    EXPECT_EQ(wb.sheetName(2), "Munka1");
    wb.setSheetName("februar");
    wb.activateSheet(0);
    wb.setText(0, 0, "összesen");

    const XlsxFuzet f = mentesEsOlvasas(wb, d);
    ASSERT_EQ(f.lapok.size(), 3u);
    EXPECT_EQ(f.lapok[0].nev, "Osszesito");
    EXPECT_EQ(f.lapok[1].nev, "januar");
    EXPECT_EQ(f.lapok[2].nev, "februar");
    EXPECT_EQ(f.aktiv, 0);
    EXPECT_EQ(f.lapok[0].ertek("A1"), "s:összesen");
    const XlsxLap& j = f.lap("januar");
    EXPECT_EQ(j.ertek("A2"), "s:hosszabb szöveg");
    EXPECT_NEAR(j.szelesseg("A"), 15 + 2 + 0.71, 0.02);  // the longest text of A
    EXPECT_NEAR(j.szelesseg("B"), 8 + 2 + 0.71, 0.02);
    EXPECT_NEAR(j.szelesseg("C"), 30.71, 0.02);
    EXPECT_EQ(f.lapok[2].cellak.size(), 0u);
}

TEST(WorkbookFormatok, AFailedWriteLeavesNoFileOfTheName) {
    TempDir d;
    Workbook wb;
    wb.setText(0, 0, "a");
    std::string hiba;
    // A folder the program may not write (the superuser writes any folder:
    // there a folder that is a file stands in for it).
    const std::string mappa = d / "csakolvas";
    if (::geteuid() == 0) {
        writeFile(mappa, "");
    } else {
        makeFolders(mappa);
        ASSERT_EQ(::chmod(mappa.c_str(), 0555), 0);
    }
    EXPECT_FALSE(wb.write(mappa + "/f.xlsx", &hiba));
    EXPECT_FALSE(hiba.empty());
    if (::geteuid() != 0) {
        ::chmod(mappa.c_str(), 0755);
        EXPECT_TRUE(std::filesystem::is_empty(mappa));
    }
    // A folder under the name: nothing is written, and the folder stays.
    makeFolders(d / "mappa.xlsx");
    EXPECT_FALSE(wb.write(d / "mappa.xlsx", &hiba));
    EXPECT_TRUE(std::filesystem::is_directory(d / "mappa.xlsx"));
    // A sheet name the file cannot hold is refused, and nothing is left.
    wb.setSheetName("a/b");
    EXPECT_FALSE(wb.write(d / "g.xlsx", &hiba));
    EXPECT_FALSE(std::filesystem::exists(d / "g.xlsx"));
    int fajlok = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(d.path())) ++fajlok;
    EXPECT_EQ(fajlok, 2);  // csakolvas and mappa.xlsx only
}

// A name holding a NUL byte is refused whole: nothing is written under the
// name cut there, and that name, when it exists, is no file of this one.
TEST(WorkbookFormatok, ANameHoldingANulByteIsRefusedWhole) {
    TempDir d;
    Workbook wb;
    wb.setText(0, 0, "a");
    const std::string nulos = d / ("proba.xlsx" + std::string(1, '\0') + "x");
    std::string hiba;
    EXPECT_FALSE(wb.write(nulos, &hiba));
    EXPECT_FALSE(hiba.empty());
    EXPECT_TRUE(std::filesystem::is_empty(d.path()));
    writeFile(d / "proba.xlsx", "eredeti");
    EXPECT_FALSE(fileExists(nulos));
    EXPECT_FALSE(folderExists(d.path() + std::string(1, '\0')));
    EXPECT_FALSE(wb.write(nulos, &hiba));
    EXPECT_EQ(readFile(d / "proba.xlsx"), "eredeti");
}
}  // namespace
}  // namespace lbx::test
