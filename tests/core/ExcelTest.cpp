// Report texts to workbooks and workbooks to the import work file. Written
// workbooks are read back with openpyxl, the import reads workbooks that
// libxlsxwriter wrote.
#include <gtest/gtest.h>

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "core/excel/Excel.h"
#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

struct Readback {
    std::map<std::string, std::string> value;  // "A1" -> "n:12" / "s:text"
    std::map<std::string, bool> bold;
    std::map<std::string, double> width;  // column letter -> width (0 = default)
};

// Reads a workbook with openpyxl (the system's Python).
Readback readBack(const std::string& xlsx, const std::string& dir) {
    std::string script = dir + "/readback.py";
    test::writeFile(
        script,
        "import sys, openpyxl\n"
        "from openpyxl.utils import get_column_letter\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "for row in ws.iter_rows():\n"
        "    for c in row:\n"
        "        v = c.value\n"
        "        k = 'e' if v is None else ('n' if isinstance(v, (int, float)) else 's')\n"
        "        if isinstance(v, float) and v.is_integer(): v = int(v)\n"
        "        print('C', c.coordinate, int(bool(c.font.b)), k + ':' + ('' if v is None else "
        "str(v)))\n"
        "for i in range(1, 60):\n"
        "    l = get_column_letter(i)\n"
        "    d = ws.column_dimensions.get(l)\n"
        "    print('W', l, d.width if d is not None and d.customWidth else 0)\n");
    std::string cmd = "/usr/bin/python3 '" + script + "' '" + xlsx + "'";
    Readback rb;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return rb;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        std::istringstream in(s);
        std::string tag, ref;
        in >> tag >> ref;
        if (tag == "C") {
            int b = 0;
            in >> b;
            std::string rest;
            std::getline(in, rest);
            rb.bold[ref] = b != 0;
            rb.value[ref] = rest.substr(1);
        } else if (tag == "W") {
            double w = 0;
            in >> w;
            rb.width[ref] = w;
        }
    }
    EXPECT_EQ(::pclose(p), 0) << "openpyxl could not read " << xlsx;
    return rb;
}

class ExcelTest : public test::AdatTeszt {
  protected:
    void TearDown() override {
        setDesktopOpener(nullptr);
        AdatTeszt::TearDown();
    }
    std::string munka() { return *dir / "prog/munka.txt"; }
};

}  // namespace

TEST_F(ExcelTest, ReportTextBecomesAWorkbookWithBoldHeaderAndWidths) {
    std::string txt = *dir / "xlsmunka.txt";
    test::writeFile(txt, fromUtf8("2\r\nNév\tÖsszeg\tMegjegyzés\r\n\tFt\t\r\n"
                                  "Kovács\t1234,5\t'0123\r\na\t\tb\r\n"));
    std::string xlsx = *dir / "ki.xlsx";
    ExcelbeMentes(txt, xlsx);
    Readback rb = readBack(xlsx, dir->path());

    EXPECT_EQ(rb.value["A1"], "s:Név");
    EXPECT_EQ(rb.value["C1"], "s:Megjegyzés");
    EXPECT_EQ(rb.value["B2"], "s:Ft");
    EXPECT_EQ(rb.value["A3"], "s:Kovács");
    EXPECT_EQ(rb.value["B3"], "n:1234.5");
    EXPECT_EQ(rb.value["C3"], "s:0123");  // the leading "'" keeps it text
    EXPECT_EQ(rb.value["A4"], "s:a");
    EXPECT_EQ(rb.value["B4"], "e:");
    EXPECT_EQ(rb.value["C4"], "s:b");
    // bold exactly over A1:D2
    for (const char* ref : {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2"})
        EXPECT_TRUE(rb.bold[ref]) << ref;
    for (const char* ref : {"A3", "B3", "C4", "E1"}) EXPECT_FALSE(rb.bold[ref]) << ref;
    // columns A-D 15 wide (the file stores the width with its padding), E default
    for (const char* col : {"A", "B", "C", "D"}) {
        EXPECT_GE(rb.width[col], 15) << col;
        EXPECT_LT(rb.width[col], 16) << col;
    }
    EXPECT_EQ(rb.width["E"], 0);
}

TEST_F(ExcelTest, RowsBeyondColumnZSetOnlyTheWidthsFromAA) {
    std::string txt = *dir / "szeles.txt";
    std::string sor;
    for (int i = 1; i <= 28; ++i) sor += (i > 1 ? "\t" : "") + std::to_string(i);
    test::writeFile(txt, "1\n" + sor + "\n");
    ExcelbeMentes(txt, *dir / "szeles.xlsx");
    Readback rb = readBack(*dir / "szeles.xlsx", dir->path());
    EXPECT_EQ(rb.value["AB1"], "n:28");
    EXPECT_TRUE(rb.bold["AC1"]);  // W = 29: bold A1:AC1
    EXPECT_EQ(rb.width["Z"], 0);
    EXPECT_GE(rb.width["AA"], 15);
    EXPECT_GE(rb.width["AC"], 15);
    EXPECT_EQ(rb.width["AD"], 0);
}

TEST_F(ExcelTest, MissingTextDoesNothingAndAFailedSaveIsReported) {
    ExcelbeMentes(*dir / "nincs.txt", *dir / "ki.xlsx");
    EXPECT_FALSE(fileExists(*dir / "ki.xlsx"));

    test::writeFile(*dir / "t.txt", "0\nx\n");
    ui->expectMessage("Az Excel fájl mentése nem történt meg!");
    ExcelbeMentes(*dir / "t.txt", *dir / "nincs/mappa/ki.xlsx");
}

TEST_F(ExcelTest, AnExistingWorkbookIsReplacedAndShownOnlyInTheDeveloperEnvironment) {
    std::vector<std::string> shown;
    setDesktopOpener([&](const std::string& p) {
        shown.push_back(p);
        return true;
    });
    test::writeFile(*dir / "t.txt", fromUtf8("0\nelső\n"));
    test::writeFile(*dir / "ki.xlsx", "régi tartalom");
    ExcelbeMentes(*dir / "t.txt", *dir / "ki.xlsx");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(readBack(*dir / "ki.xlsx", dir->path()).value["A1"], "s:első");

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
        if (!(emptyA2 && r == 1)) {
            std::string name = "  Név" + std::to_string(r) + "ő ";
            worksheet_write_string(ws, r, 0, name.c_str(), nullptr);
        }
        worksheet_write_number(ws, r, 1, r * 1.5, nullptr);
        lxw_datetime dt = {2025, 3, r, 0, 0, 0};
        worksheet_write_datetime(ws, r, 2, &dt, date);
        worksheet_write_string(ws, r, 3, "negyedik oszlop", nullptr);
    }
    workbook_close(wb);
}

}  // namespace

TEST_F(ExcelTest, ImportReadsRowsFromTwoUntilColumnAIsEmpty) {
    importFixture(*dir / "be.xlsx", 4);
    bool ok = false;
    ExcelbolBeolvasas(*dir / "be.xlsx", ok, 0, 3);
    EXPECT_TRUE(ok);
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
    ExcelbolBeolvasas(*dir / "be.xlsx", ok, 5, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(toUtf8(test::readFile(munka())), "Név1ő\t\r\nNév2ő\t\r\nNév3ő\t\r\n");  // rows 2-4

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
    hosszu = "ű" + hosszu;
    worksheet_write_string(ws, 1, 0, hosszu.c_str(), nullptr);
    worksheet_write_string(ws, 1, 1, "két\tsor\negy cellában", nullptr);
    workbook_close(wb);

    bool ok = false;
    ExcelbolBeolvasas(xlsx, ok, 0, 2);
    EXPECT_TRUE(ok);
    std::string line = toUtf8(test::readFile(munka()));
    EXPECT_EQ(line, "ű" + std::string(254, 'x') + "\tkét sor egy cellában\t\r\n");
}

TEST_F(ExcelTest, AnUnreadableWorkbookRaisesAndLeavesTheWorkFile) {
    test::writeFile(munka(), "régi\t\r\n");
    test::writeFile(*dir / "rossz.xlsx", "nem zip");
    bool ok = true;
    EXPECT_THROW(ExcelbolBeolvasas(*dir / "rossz.xlsx", ok, 0, 3), WorkbookError);
    EXPECT_FALSE(ok);
    EXPECT_EQ(test::readFile(munka()), "régi\t\r\n");
}
