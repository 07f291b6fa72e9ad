// Report texts to workbooks and workbooks to the import work file. Written
// workbooks are read back with openpyxl, the import reads workbooks that
// libxlsxwriter wrote.
#include <gtest/gtest.h>

#include <xlsxwriter.h>

#include <cstdio>
#include <tuple>
#include <vector>

#include "core/excel/Excel.h"
#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/XlsxVisszaolvasas.h"

using namespace lbx;

namespace {

// Reads a workbook back with openpyxl; fails the test when it cannot.
test::XlsxLap readBack(const std::string& xlsx) {
    // A failed reading is recorded without stopping the test, and an empty sheet is returned when
    // there is none, so the caller never indexes an empty list.
    test::XlsxFuzet f = test::xlsxVisszaolvasas(xlsx);
    EXPECT_TRUE(f.ok) << "openpyxl could not read " << xlsx << ": " << f.hiba;
    return f.lapok.empty() ? test::XlsxLap{} : f.lapok[0];
}

class ExcelTest : public test::AdatTeszt {
  protected:
    // A test may install an opener that refers to its own local variables, so it is removed before
    // a later test could call it.
    void TearDown() override {
        setDesktopOpener(nullptr);
        AdatTeszt::TearDown();
    }
    // The work file the import writes. Its path is fixed, so a second import in the same test
    // replaces the first result.
    std::string munka() { return *dir / "prog/munka.txt"; }
};

}  // namespace

TEST_F(ExcelTest, ReportTextBecomesAWorkbookWithBoldHeaderAndWidths) {
    std::string txt = *dir / "xlsmunka.txt";
    // The first line holds only the number of header rows, here 2, and does not reach the
    // workbook: "Név" lands in A1. Cells are separated by tabs.
    test::writeFile(txt, fromUtf8("2\r\nNév\tÖsszeg\tMegjegyzés\r\n\tFt\t\r\n"
                                  "Kovács\t1234,5\t'0123\r\na\t\tb\r\n"));
    std::string xlsx = *dir / "ki.xlsx";
    ExcelbeMentes(txt, xlsx);
    test::XlsxLap rb = readBack(xlsx);

    EXPECT_EQ(rb.ertek("A1"), "s:Név");
    EXPECT_EQ(rb.ertek("C1"), "s:Megjegyzés");
    EXPECT_EQ(rb.ertek("B2"), "s:Ft");
    EXPECT_EQ(rb.ertek("A3"), "s:Kovács");
    // The decimal comma of the text becomes a real number in the cell.
    EXPECT_EQ(rb.ertek("B3"), "n:1234.5");
    EXPECT_EQ(rb.ertek("C3"), "s:0123");  // the leading "'" keeps it text
    EXPECT_EQ(rb.ertek("A4"), "s:a");
    // Two tabs in a row leave an empty cell, and the text after them stays in its own column.
    EXPECT_EQ(rb.ertek("B4"), "e:");
    EXPECT_EQ(rb.ertek("C4"), "s:b");
    // bold exactly over A1:D2
    for (const char* ref : {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2"})
        EXPECT_TRUE(rb.cella(ref).felkover) << ref;
    // The bold range ends with the header rows and one column past the three columns of data, so
    // row 3 and E1 are outside it.
    for (const char* ref : {"A3", "B3", "C4", "E1"}) EXPECT_FALSE(rb.cella(ref).felkover) << ref;
    // columns A-D 15 wide (the file stores the width with its padding), E default
    for (const char* col : {"A", "B", "C", "D"}) {
        // The stored width is a little above 15 because of the padding, so a range is checked and
        // not an exact value.
        EXPECT_GE(rb.szelesseg(col), 15) << col;
        EXPECT_LT(rb.szelesseg(col), 16) << col;
    }
    // The read-back gives 0 for a column without a width of its own.
    EXPECT_EQ(rb.szelesseg("E"), 0);
}

TEST_F(ExcelTest, RowsBeyondColumnZSetOnlyTheWidthsFromAA) {
    std::string txt = *dir / "szeles.txt";
    std::string sor;
    // 28 cells reach column AB. The formatted range goes one column further, to the 29th, which is
    // AC.
    for (int i = 1; i <= 28; ++i) sor += (i > 1 ? "\t" : "") + std::to_string(i);
    test::writeFile(txt, "1\n" + sor + "\n");
    ExcelbeMentes(txt, *dir / "szeles.xlsx");
    test::XlsxLap rb = readBack(*dir / "szeles.xlsx");
    EXPECT_EQ(rb.ertek("AB1"), "n:28");
    EXPECT_TRUE(rb.cella("AC1").felkover);  // W = 29: bold A1:AC1
    // With a range that passes Z, the width is set from AA to AC, and Z keeps the default.
    EXPECT_EQ(rb.szelesseg("Z"), 0);
    EXPECT_GE(rb.szelesseg("AA"), 15);
    EXPECT_GE(rb.szelesseg("AC"), 15);
    EXPECT_EQ(rb.szelesseg("AD"), 0);
}

TEST_F(ExcelTest, MissingTextDoesNothingAndAFailedSaveIsReported) {
    // A missing text file ends the call quietly, with no workbook made.
    ExcelbeMentes(*dir / "nincs.txt", *dir / "ki.xlsx");
    EXPECT_FALSE(fileExists(*dir / "ki.xlsx"));

    test::writeFile(*dir / "t.txt", "0\nx\n");
    // The expectation has to stand before the call. The save fails because the target folder does
    // not exist.
    ui->expectMessage("Az Excel fájl mentése nem történt meg!");
    ExcelbeMentes(*dir / "t.txt", *dir / "nincs/mappa/ki.xlsx");
}

TEST_F(ExcelTest, AnExistingWorkbookIsReplacedAndShownOnlyInTheDeveloperEnvironment) {
    std::vector<std::string> shown;
    // The opener only notes the path, so no program is started and the test can see whether the
    // workbook would have been shown.
    setDesktopOpener([&](const std::string& p) {
        shown.push_back(p);
        return true;
    });
    test::writeFile(*dir / "t.txt", fromUtf8("0\nelső\n"));
    test::writeFile(*dir / "ki.xlsx", "régi tartalom");
    ExcelbeMentes(*dir / "t.txt", *dir / "ki.xlsx");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(readBack(*dir / "ki.xlsx").ertek("A1"), "s:első");

    // The same call shows the workbook only after this setting, which is why the list was still
    // empty above.
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    ExcelbeMentes(*dir / "t.txt", *dir / "ki.xlsx");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], *dir / "ki.xlsx");
}

namespace {

// Header row, then rows 2..rows+1 with three columns; with a gap at row gap.
void importFixture(const std::string& path, int rows, bool emptyA2 = false) {
    lxw_workbook* wb = workbook_new(path.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "yyyy.mm.dd");
    worksheet_write_string(ws, 0, 0, "Vezetéknév", nullptr);
    worksheet_write_string(ws, 0, 1, "Szám", nullptr);
    worksheet_write_string(ws, 0, 2, "Dátum", nullptr);
    for (int r = 1; r <= rows; ++r) {
        // Leaves only A2 blank. The other cells of that row are still written, so the row itself
        // is not empty.
        if (!(emptyA2 && r == 1)) {
            // The outer spaces show that the import trims texts, and the ő that it converts them
            // to the code page of the work file.
            std::string name = "  Név" + std::to_string(r) + "ő ";
            worksheet_write_string(ws, r, 0, name.c_str(), nullptr);
        }
        worksheet_write_number(ws, r, 1, r * 1.5, nullptr);
        // The row number serves as the day of March, so a fixture can have at most 31 rows.
        lxw_datetime dt = {2025, 3, r, 0, 0, 0};
        worksheet_write_datetime(ws, r, 2, &dt, date);
        // A column beyond the three that the tests ask for; it must not appear in the work file.
        worksheet_write_string(ws, r, 3, "negyedik oszlop", nullptr);
    }
    workbook_close(wb);
}

}  // namespace

TEST_F(ExcelTest, ImportReadsRowsFromTwoUntilColumnAIsEmpty) {
    importFixture(*dir / "be.xlsx", 4);
    bool ok = false;
    // A row limit of 0 sets no limit, so reading goes on until column A is empty. The 3 is the
    // number of columns taken.
    ExcelbolBeolvasas(*dir / "be.xlsx", ok, 0, 3);
    EXPECT_TRUE(ok);
    // Numbers are written with a decimal comma and without needless decimals: 2 * 1.5 gives "3". A
    // tab follows every cell, the last one included.
    EXPECT_EQ(toUtf8(test::readFile(munka())),
              "Név1ő\t1,5\t2025.03.01\t\r\n"
              "Név2ő\t3\t2025.03.02\t\r\n"
              "Név3ő\t4,5\t2025.03.03\t\r\n"
              "Név4ő\t6\t2025.03.04\t\r\n");
    // code page 1250 in the file
    EXPECT_NE(test::readFile(munka()).find("N\xE9v1\xF5\t"), std::string::npos);
}

TEST_F(ExcelTest, ImportStopsBeforeTheRowLimitAndOnAnEmptyA2) {
    importFixture(*dir / "be.xlsx", 8);
    bool ok = false;
    // The limit names the first row that is not read: 5 gives rows 2 to 4, although the sheet has
    // data down to row 9.
    ExcelbolBeolvasas(*dir / "be.xlsx", ok, 5, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(toUtf8(test::readFile(munka())), "Név1ő\t\r\nNév2ő\t\r\nNév3ő\t\r\n");  // rows 2-4

    // Rows 3 and 4 have names, but the empty A2 ends the reading at once. That still counts as
    // success, and the work file of the import above is replaced by an empty one.
    importFixture(*dir / "ures.xlsx", 3, true);
    ok = false;
    ExcelbolBeolvasas(*dir / "ures.xlsx", ok, 0, 3);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fileExists(munka()));
    EXPECT_EQ(test::readFile(munka()), "");
}

TEST_F(ExcelTest, ImportCutsLongTextsAndKeepsTheLineStructure) {
    std::string xlsx = *dir / "hosszu.xlsx";
    lxw_workbook* wb = workbook_new(xlsx.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    std::string hosszu(300, 'x');
    // The text is now 301 characters long. The ű takes two bytes in UTF-8, so the result shows
    // that the cut counts characters: 255 remain, the ű and 254 x.
    hosszu = "ű" + hosszu;
    worksheet_write_string(ws, 1, 0, hosszu.c_str(), nullptr);
    // A tab or line break inside a cell would read as a separator in the work file, so each
    // becomes a space.
    worksheet_write_string(ws, 1, 1, "két\tsor\negy cellában", nullptr);
    workbook_close(wb);

    bool ok = false;
    ExcelbolBeolvasas(xlsx, ok, 0, 2);
    EXPECT_TRUE(ok);
    std::string line = toUtf8(test::readFile(munka()));
    EXPECT_EQ(line, "ű" + std::string(254, 'x') + "\tkét sor egy cellában\t\r\n");
}

// Cells that no record field may hold are named with their row, column and
// first such character; the work file keeps its form.
TEST_F(ExcelTest, ImportNamesTheCellsWithCharactersNoRecordFieldHolds) {
    std::string xlsx = *dir / "vezerlo.xlsx";
    lxw_workbook* wb = workbook_new(xlsx.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 1, 0, "Jó", nullptr);
    worksheet_write_string(ws, 1, 1, "két\tsor", nullptr);
    worksheet_write_string(ws, 1, 2, "Ωmega", nullptr);
    worksheet_write_string(ws, 2, 0, "Vég\x1aJel", nullptr);
    worksheet_write_string(ws, 2, 1, "\x01 szélén \x1b", nullptr);  // trimmed off
    worksheet_write_string(ws, 2, 2, "Zoë ŁĘ€", nullptr);
    worksheet_write_string(ws, 3, 0, "Tiszta", nullptr);
    workbook_close(wb);

    bool ok = false;
    // The list starts with a false entry, to show that the import empties it before adding its
    // own.
    std::vector<HibasCella> h{{9, 9, U'x'}};
    ExcelbolBeolvasas(xlsx, ok, 0, 3, &h);
    EXPECT_TRUE(ok);
    ASSERT_EQ(h.size(), 3u);
    // Rows and columns are counted from 1, as in the sheet, while the writing calls count from 0:
    // the cell written at 1, 1 is reported as 2, 2. The tab is named although the work file gets a
    // space in its place.
    EXPECT_EQ(std::tie(h[0].sor, h[0].oszlop, h[0].karakter), std::tuple(2, 2, U'\t'));
    EXPECT_EQ(std::tie(h[1].sor, h[1].oszlop, h[1].karakter), std::tuple(2, 3, U'Ω'));
    EXPECT_EQ(std::tie(h[2].sor, h[2].oszlop, h[2].karakter), std::tuple(3, 1, U'\x1a'));
    // The Ω has no place in code page 1250 and becomes "?", while the control character inside
    // "Vég\x1aJel" stays. Missing cells of the last row still get their tabs.
    EXPECT_EQ(toUtf8(test::readFile(munka())),
              "Jó\tkét sor\t?mega\t\r\nVég\x1aJel\tszélén\tZoë ŁĘ€\t\r\nTiszta\t\t\t\r\n");
}

TEST_F(ExcelTest, AnUnreadableWorkbookRaisesAndLeavesTheWorkFile) {
    test::writeFile(munka(), "régi\t\r\n");
    test::writeFile(*dir / "rossz.xlsx", "nem zip");
    // Starts as true, so the check below proves that the failing import sets it to false before
    // the exception leaves it.
    bool ok = true;
    EXPECT_THROW(ExcelbolBeolvasas(*dir / "rossz.xlsx", ok, 0, 3), WorkbookError);
    EXPECT_FALSE(ok);
    // The earlier work file must survive a failed import unchanged.
    EXPECT_EQ(test::readFile(munka()), "régi\t\r\n");
}

// The read-back routine the workbook tests share: formulas with their stored
// value, formats, several sheets, merged ranges, and a file that is no workbook.
TEST_F(ExcelTest, ReadBackSeesFormulasFormatsSheetsAndRefusesNonWorkbooks) {
    std::string xlsx = *dir / "olvas.xlsx";
    lxw_workbook* wb = workbook_new(xlsx.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Első");
    lxw_worksheet* ws2 = workbook_add_worksheet(wb, "Második");
    lxw_format* ketTized = workbook_add_format(wb);
    format_set_num_format(ketTized, "0.00");
    format_set_italic(ketTized);
    worksheet_write_number(ws, 0, 0, 0.1, ketTized);
    worksheet_write_number(ws, 1, 0, 2, nullptr);
    // The library does not calculate formulas, so the result 0.1 + 2 = 2.1 is stored beside the
    // formula, and the read-back gives both.
    worksheet_write_formula_num(ws, 2, 0, "=SUM(A1:A2)", nullptr, 2.1);
    worksheet_write_string(ws, 0, 2, "tab\there", nullptr);
    worksheet_merge_range(ws, 4, 0, 4, 2, "összevont", nullptr);
    worksheet_set_row(ws, 4, 30, nullptr);
    worksheet_write_string(ws2, 1, 1, "b", nullptr);
    workbook_close(wb);

    test::XlsxFuzet f = test::xlsxVisszaolvasas(xlsx);
    ASSERT_TRUE(f.ok) << f.hiba;
    ASSERT_EQ(f.lapok.size(), 2u);
    const test::XlsxLap& l = f.lap("Első");
    EXPECT_EQ(l.ertek("A1"), "n:0.1");
    EXPECT_EQ(l.cella("A1").szamformatum, "0.00");
    EXPECT_TRUE(l.cella("A1").dolt);
    EXPECT_EQ(l.ertek("A3"), "n:2.1");
    EXPECT_EQ(l.cella("A3").formula, "=SUM(A1:A2)");
    EXPECT_EQ(l.ertek("C1"), "s:tab\there");
    EXPECT_EQ(l.osszevonasok, std::vector<std::string>{"A5:C5"});
    // Row heights are keyed by the sheet's own row number: the row written as 4 is row 5.
    EXPECT_EQ(l.sorMagassag.at(5), 30);
    // A row is returned with its gaps, so the unwritten B1 appears as an empty cell between A1 and
    // C1.
    EXPECT_EQ(l.sor(1), (std::vector<std::string>{"n:0.1", "e:", "s:tab\there"}));
    EXPECT_EQ(f.lap("Második").ertek("B2"), "s:b");
    EXPECT_EQ(f.lap("Második").maxSor, 2);
    EXPECT_THROW(f.lap("Harmadik"), std::out_of_range);

    test::writeFile(*dir / "nem.xlsx", "nem zip");
    test::XlsxFuzet rossz = test::xlsxVisszaolvasas(*dir / "nem.xlsx");
    // A file that is no workbook is reported through ok and hiba, not by an exception, unlike an
    // unknown sheet name.
    EXPECT_FALSE(rossz.ok);
    EXPECT_FALSE(rossz.hiba.empty());
}
