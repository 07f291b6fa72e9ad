// Workbooks put together by hand, as a hostile or broken file arrives: the
// reader gives a reason or the right value, never a crash or unbounded memory.
#include <gtest/gtest.h>

#include <zip.h>

#include <cfloat>
#include <map>
#include <string>

#include "platform/XlsxReader.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

// The r:id ties the sheet to the relationship with the same Id in rels(). Packages made without a
// relationships part depend on the reader taking xl/worksheets/sheet1.xml as the first sheet.
const char* kWorkbook =
    "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

// The target goes in unescaped, so it must hold no character that is special in XML. An empty mode
// leaves the TargetMode attribute out altogether.
std::string rels(const std::string& target, const std::string& mode = "") {
    return "<Relationships><Relationship Id=\"rId1\" Target=\"" + target + "\"" +
           (mode.empty() ? "" : " TargetMode=\"" + mode + "\"") + "/></Relationships>";
}

// The rows go in as they are, so a case can also pass text that is not well-formed, such as a long
// run of "<".
std::string sheet(const std::string& rows) {
    return "<worksheet><sheetData>" + rows + "</sheetData></worksheet>";
}

// A package of the given parts (name -> content), compressed as usual.
void package(const std::string& path, const std::map<std::string, std::string>& parts) {
    // A failing ASSERT leaves only this helper; the calling test runs on and then meets the
    // incomplete package.
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    // The last argument, 0, leaves the buffers with the caller, and libzip reads them only at
    // zip_close. The loop therefore binds by reference: a copy of the text would be gone before
    // the package is written.
    for (const auto& [name, text] : parts) {
        zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::string repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

struct Read {
    bool ok;
    std::string error;
    XlsxSheet sheet;
};

// Each call opens into a new XlsxSheet, so no cell or reason of an earlier package can show up in
// the next case.
Read open(const std::string& path) {
    Read r;
    r.ok = r.sheet.open(path, &r.error);
    return r;
}

}  // namespace

// The scientific cases sit at the ends of double and at a carry: 9.9999 rounds to 10.00, which has
// to become 1,00E+01. DBL_MAX as a percentage overflows when multiplied by 100 and gives the error
// text, while 1e300, far beyond the calendar, falls back from the date code to the general format.
TEST(XlsxCrafted, ExtremeValuesUnderLongFormatsGiveTheirText) {
    struct Case {
        double v;
        const char* code;
        const char* shown;
    } cases[] = {
        {4.9e-324, "0.00E+00", "4,94E-324"},
        {DBL_MAX, "0.00E+00", "1,80E+308"},
        {9.9999, "0.00E+00", "1,00E+01"},
        {DBL_MAX, "0.00%", "#SZÁM!"},
        {1e300, "yyyy.mm.dd", "1E+300"},
        {2.5, "0.000000000000000000000000000000", "2,500000000000000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatNumber(c.v, c.code), c.shown) << c.code;
    // 600 decimal places: more than a spreadsheet takes, shown in the general format
    EXPECT_EQ(formatNumber(1.5, "0." + std::string(600, '0')), "1,5");
    // DBL_MAX has 309 digits before the decimal mark, exactly 103 groups of three, so the text
    // starts with a full group. With 102 separators and ",00" it is 414 characters long, and only
    // its two ends are compared.
    std::string wide = formatNumber(DBL_MAX, "#,##0.00");
    EXPECT_EQ(wide.substr(0, 8), "179 769 ");
    EXPECT_EQ(wide.substr(wide.size() - 3), ",00");
}

TEST(XlsxCrafted, LongFormatCellIsReadWithItsValue) {
    test::TempDir d;
    std::string styles =
        "<styleSheet><numFmts><numFmt numFmtId=\"200\" formatCode=\"0.00E+00\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"200\"/></cellXfs></styleSheet>";
    package(d / "a.xlsx", {{"xl/workbook.xml", kWorkbook},
                           {"xl/_rels/workbook.xml.rels", rels("worksheets/sheet1.xml")},
                           {"xl/styles.xml", styles},
                           {"xl/worksheets/sheet1.xml",
                            sheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>4.9E-324</v></c></row>")}});
    // The cell's s="1" is an index from 0 into cellXfs; it picks the second xf, whose numFmtId 200
    // leads to the scientific code. The value must also survive being parsed from text as the
    // smallest double.
    Read r = open(d / "a.xlsx");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.sheet.text(1, 1), "4,94E-324");
}

// Row and column limits are each crossed in two ways: by a written position (XFE is column 16385)
// and by a cell or row without one, which takes the place after its predecessor and so lands just
// past the last.
TEST(XlsxCrafted, OutOfBoundsCellsAndCountsAreRefusedWithTheirReason) {
    test::TempDir d;
    // The cell count case has one row more than fits: with a limit of 1 000 000 that is 1001 rows
    // of 1000 cells. The cells are empty, so they count even without a value.
    struct Case {
        const char* name;
        std::string rows;
        const char* reason;
    } cases[] = {
        {"row reference", "<row r=\"1\"><c r=\"A2147483647\"><v>1</v></c></row>",
         "hibás cellahivatkozás a munkalapon: A2147483647"},
        {"row beyond the sheet", "<row r=\"2147483648\"><c><v>1</v></c></row>",
         "hibás sorszám a munkalapon: 2147483648"},
        {"row after the last", "<row r=\"1048576\"/><row><c><v>1</v></c></row>",
         "a munkalap több mint 1 048 576 sort tartalmaz"},
        {"column", "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>",
         "hibás cellahivatkozás a munkalapon: XFE1"},
        {"column after the last", "<row r=\"1\"><c r=\"XFD1\"/><c><v>1</v></c></row>",
         "a munkalap egy sora több mint 16 384 cellát tartalmaz"},
        {"cell count", repeat("<row>" + repeat("<c/>", 1000) + "</row>", xlsxMaxCells / 1000 + 1),
         "a munkalapon több mint 1 000 000 cella van"},
    };
    for (const Case& c : cases) {
        package(d / "a.xlsx",
                {{"xl/workbook.xml", kWorkbook}, {"xl/worksheets/sheet1.xml", sheet(c.rows)}});
        Read r = open(d / "a.xlsx");
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.error, c.reason) << c.name;
        // A refused workbook must show no cell either, whatever was read before the fault was met.
        EXPECT_EQ(r.sheet.text(1, 1), "") << c.name;
    }
    // the last row and column of a sheet are still read
    package(d / "a.xlsx",
            {{"xl/workbook.xml", kWorkbook},
             {"xl/worksheets/sheet1.xml",
              sheet("<row r=\"1048576\"><c r=\"XFD1048576\" t=\"str\"><v>x</v></c></row>")}});
    Read r = open(d / "a.xlsx");
    ASSERT_TRUE(r.ok) << r.error;
    // The limits are inclusive: row 1048576 and column XFD, which is 16384, are one step inside
    // the positions refused above.
    EXPECT_EQ(r.sheet.text(1048576, 16384), "x");
}

TEST(XlsxCrafted, HugeSharedTextsAndMarkupAreRefusedBeforeTheyFillTheMemory) {
    test::TempDir d;
    // one shared string of 1 MB taken by 300 cells: 300 MB of cell text
    std::string shared = "<sst><si><t>" + std::string(1 << 20, 'x') + "</t></si></sst>";
    package(d / "a.xlsx", {{"xl/workbook.xml", kWorkbook},
                           {"xl/sharedStrings.xml", shared},
                           {"xl/worksheets/sheet1.xml",
                            sheet("<row>" + repeat("<c t=\"s\"><v>0</v></c>", 300) + "</row>")}});
    // What counts is the text after each cell has taken its copy of the shared string, not the
    // size of the file, which is small because the repeated characters compress well.
    Read r = open(d / "a.xlsx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "a munkafüzet szövegei együtt 256 MB-nál hosszabbak");

    // markup beyond what one part may hold is refused before it is parsed
    package(d / "b.xlsx", {{"xl/workbook.xml", kWorkbook},
                           {"xl/worksheets/sheet1.xml", sheet(std::string(13'000'000, '<'))}});
    // The part is only about 13 MB, far under the size limit, so it is the count of 13 million "<"
    // against the allowed 12 million that refuses it.
    r = open(d / "b.xlsx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "az első munkalap túl nagy (legfeljebb 256 MB, 12 millió jelölés)");
}

// A relative target starts from the xl folder, so "../xl/worksheets/sheet1.xml" goes up to the
// root of the package and back. A step above the root is refused even when the rest names an
// existing part, as in "/../xl/worksheets/sheet1.xml"; so are a drive letter, a backslash and an
// External target.
TEST(XlsxCrafted, SheetTargetsAreResolvedInsideThePackageOnly) {
    test::TempDir d;
    const std::string cell = sheet("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>jó</v></c></row>");
    struct Case {
        std::string target, mode;
        bool ok;
    } cases[] = {
        {"/xl/worksheets/sheet1.xml", "", true},  // absolute within the package
        {"worksheets/../worksheets/sheet1.xml", "", true},
        {"../xl/worksheets/sheet1.xml", "", true},
        {"../../etc/passwd", "", false},
        {"/../xl/worksheets/sheet1.xml", "", false},
        {"C:/Windows/win.ini", "", false},
        {"worksheets\\sheet1.xml", "", false},
        {"file:///etc/passwd", "External", false},
    };
    for (const Case& c : cases) {
        package(d / "a.xlsx", {{"xl/workbook.xml", kWorkbook},
                               {"xl/_rels/workbook.xml.rels", rels(c.target, c.mode)},
                               {"xl/worksheets/sheet1.xml", cell},
                               {"../evil.xml", cell},
                               {"/abs.xml", cell}});
        Read r = open(d / "a.xlsx");
        EXPECT_EQ(r.ok, c.ok) << c.target << " " << r.error;
        // The exact reason matters: it shows that the target itself was turned down, not that a
        // part was looked for and missed.
        if (c.ok)
            EXPECT_EQ(r.sheet.text(1, 1), "jó") << c.target;
        else
            EXPECT_EQ(r.error, "az első munkalap a munkafüzeten kívülre mutat") << c.target;
    }
    // a target naming the package's own "../" or absolute entries finds nothing
    for (const char* target : {"../../evil.xml", "/abs.xml"}) {
        package(d / "b.xlsx", {{"xl/workbook.xml", kWorkbook},
                               {"xl/_rels/workbook.xml.rels", rels(target)},
                               {"../evil.xml", cell},
                               {"/abs.xml", cell}});
        // There is no sheet1.xml in this package, so the sheet could come only from the oddly
        // named entries. "../../evil.xml" climbs out of the package, and "/abs.xml" means abs.xml
        // at its root, which is not the entry whose name includes the slash.
        Read r = open(d / "b.xlsx");
        EXPECT_FALSE(r.ok) << target;
    }
}
