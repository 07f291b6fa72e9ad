// The workbook stand-in: typed input, number formats, and reading sheets
// that libxlsxwriter wrote.
#include <gtest/gtest.h>

#include <xlsxwriter.h>

#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/XlsxVisszaolvasas.h"

using namespace lbx;

// A comma or a point serves as the decimal mark, but only once: "-3,5" gives -3.5 while "1,2,3"
// stays text. Blanks around the number, a sign, leading zeros and a complete exponent are
// accepted; a sign alone or an exponent without digits ("1e") is not.
TEST(Workbook, TypedInputBecomesNumberOnlyWhenItReadsAsOne) {
    struct Case {
        const char* typed;
        bool number;
        double value;
    } cases[] = {
        {"12", true, 12},         {"-3,5", true, -3.5}, {"0.25", true, 0.25}, {" 7 ", true, 7},
        {"1e3", true, 1000},      {"+4", true, 4},      {"0123", true, 123},  {"1,2,3", false, 0},
        {"2025.03.14", false, 0}, {"12 Ft", false, 0},  {"1'234", false, 0},  {"-", false, 0},
        {",", false, 0},          {"1e", false, 0},     {"abc", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so a call that returns true without storing its result fails the
        // comparison below.
        double v = -99;
        EXPECT_EQ(readsAsNumber(c.typed, v), c.number) << c.typed;
        if (c.number) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.typed;
        }
    }
    Workbook wb;
    // The apostrophe forces text and is dropped from it, which keeps the leading zero that "0123"
    // loses in the next cell, where it counts as 123.
    wb.setTyped(0, 0, "'0123");
    wb.setTyped(0, 1, "0123");
    // Empty input makes no cell at all, so cell() gives null for it and its result has to be
    // tested before use.
    wb.setTyped(0, 2, "");
    ASSERT_NE(wb.cell(0, 0), nullptr);
    EXPECT_EQ(wb.cell(0, 0)->kind, Workbook::Kind::Text);
    EXPECT_EQ(wb.cell(0, 0)->text, "0123");
    EXPECT_EQ(wb.cell(0, 1)->kind, Workbook::Kind::Number);
    EXPECT_EQ(wb.cell(0, 2), nullptr);
}

// A date as the program writes it goes into the sheet as a date cell shown
// as yyyy.mm.dd, as a spreadsheet takes it typed in; the empty date, a day
// the calendar lacks and any other shape stay text, and so does a date
// after a leading "'". Read back from the saved file: the cell's kind, its
// value and its format, and the text the workbook reader gives.
TEST(Workbook, ADateBecomesADateCellAndAnythingElseStaysText) {
    struct Case {
        const char* szoveg;
        // The day number of the 1900 date system, which counts a 29 February 1900 that the
        // calendar lacks: 1900.02.28 is 59 but 1900.03.01 is 61.
        double nap;  // 0: stays text
        const char* iso;
    } cases[] = {
        {"1980.05.06", 29347, "1980-05-06"},
        {"2025.03.14", 45730, "2025-03-14"},
        {"2024.02.29", 45351, "2024-02-29"},
        {"1900.01.01", 1, "1900-01-01"},
        {"1900.02.28", 59, "1900-02-28"},
        {"1900.03.01", 61, "1900-03-01"},
        {"9999.12.31", 2958465, "9999-12-31"},
        {"    .  .  ", 0, ""},
        {"2025.02.29", 0, ""},
        {"2025.04.31", 0, ""},
        {"2025.13.01", 0, ""},
        {"2025.00.10", 0, ""},
        {"2025.01.00", 0, ""},
        {"1899.12.31", 0, ""},
        {"2025.1.01", 0, ""},
        {" 2025.01.01", 0, ""},
        {"2025.01.01 ", 0, ""},
        {"2025-01-01", 0, ""},
        {"2025.01.0x", 0, ""},
    };
    Workbook wb;
    int sor = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szoveg);
        double nap = -1;
        EXPECT_EQ(readsAsDate(c.szoveg, nap), c.nap > 0);
        if (c.nap > 0) {
            EXPECT_EQ(nap, c.nap);
        }
        // Each case fills one row of three cells. The first two must come out as dates when the
        // case is one, which is what o < 2 selects below; the third is text in either case.
        wb.setText(sor, 0, c.szoveg);
        wb.setTyped(sor, 1, c.szoveg);
        wb.setTyped(sor, 2, std::string("'") + c.szoveg);
        for (int o = 0; o < 3; ++o) {
            const Workbook::Cell* cella = wb.cell(sor, o);
            ASSERT_NE(cella, nullptr);
            EXPECT_EQ(cella->kind,
                      c.nap > 0 && o < 2 ? Workbook::Kind::Date : Workbook::Kind::Text);
            // A date cell keeps the text it was entered with beside its kind, and the apostrophe
            // of the third column is gone from the text.
            EXPECT_EQ(cella->text, c.szoveg);
        }
        ++sor;
    }
    // The alignment is set over date and text cells alike, so the read-back below also shows that
    // the format of a date does not displace another property of its cell.
    wb.setHorizontalAlignment(0, 0, sor - 1, 2, Workbook::HAlign::Left);
    wb.autofit();
    // Autofit adds 2 to the longest text of the column, so the padded dates, which stayed text,
    // give 11 + 2; a plain date alone would need 10 + 2.
    EXPECT_EQ(wb.columnWidth(0), 13);  // " 2025.01.01" and "2025.01.01 " are 11 long
    // The index addSheet returns is selected, so the calls below work on the second sheet and
    // leave the cells of the first as they are.
    wb.selectSheet(wb.addSheet());
    wb.setText(0, 0, "2025.03.14");
    wb.setNumberFormat(0, 0, 0, 0, "yyyy. mm. dd.");  // a format of its own holds
    wb.autofit();
    // The width follows the entered text, 10 + 2 = 12, and not the 13 characters of "2025. 03.
    // 14." that the cell's own format shows.
    EXPECT_EQ(wb.columnWidth(0), 12);

    test::TempDir dir;
    const std::string ut = dir / "datumok.xlsx";
    ASSERT_TRUE(wb.write(ut));
    const test::XlsxFuzet f = test::xlsxVisszaolvasas(ut);
    ASSERT_TRUE(f.ok) << f.hiba;
    XlsxSheet olvaso;
    ASSERT_TRUE(olvaso.open(ut));
    for (int i = 0; i < sor; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.szoveg);
        for (int o = 0; o < 3; ++o) {
            // The workbook counts rows and columns from 0, the read-back helper and XlsxSheet from
            // 1, hence the + 1. Row i belongs to case i because sor grew by one for each case.
            const test::XlsxCella& cella = f.lapok[0].cella(test::cellaHivatkozas(o + 1, i + 1));
            if (c.nap > 0 && o < 2) {
                EXPECT_EQ(cella.tipus, 'd');
                // openpyxl reads a date cell as a date with a time; the day number is whole, so
                // the time is midnight.
                EXPECT_EQ(cella.szoveg, std::string(c.iso) + "T00:00:00");
                EXPECT_EQ(cella.szamformatum, "yyyy.mm.dd");
            } else {
                EXPECT_EQ(cella.tipus, 's');
                EXPECT_EQ(cella.szoveg, c.szoveg);
            }
            EXPECT_EQ(cella.igazitas, "left");
            // XlsxSheet gives the same text for a date cell as for a text cell, since yyyy.mm.dd
            // shows the day in the form it was entered.
            EXPECT_EQ(olvaso.text(i + 1, o + 1), c.szoveg);
        }
    }
    EXPECT_EQ(f.lapok[1].cella("A1").szamformatum, "yyyy. mm. dd.");
    EXPECT_EQ(f.lapok[1].cella("A1").tipus, 'd');
}

// The format codes use the point for decimals and the comma for groups, whatever the language; the
// result has the comma and the space, so -1234.5 under "#,##0.00" is "-1 234,50". A comma at the
// end of the digits divides by 1000 (2500000 gives "2 500"), and an empty code acts as General.
TEST(NumberFormat, TextsAsAHungarianSpreadsheetShowsThem) {
    // Under date and time codes v counts days and its fraction is the time: 0.75 is 18:00, and
    // 1.25 under [h] is 30 hours rather than 6. Sections split by ";" are for positive, negative
    // and zero values, and the second one shows no sign of its own: -5 under "0;(0)" is "(5)".
    struct Case {
        double v;
        const char* code;
        const char* shown;
    } cases[] = {
        {0, "General", "0"},
        {12, "General", "12"},
        {-3.5, "", "-3,5"},
        {1.0 / 3, "General", "0,333333333"},
        {8123456789, "General", "8123456789"},
        {123456789012.0, "General", "1,23457E+11"},
        {1e-10, "General", "1E-10"},
        {3.14159, "0.00", "3,14"},
        {1234567, "#,##0", "1 234 567"},
        {-1234.5, "#,##0.00", "-1 234,50"},
        {0.256, "0%", "26%"},
        {12345, "000000000", "000012345"},
        {123456789, "000 000 000", "123 456 789"},
        {1500, "#,##0 \"Ft\"", "1 500 Ft"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;\"nulla\"", "nulla"},
        {12345, "0.00E+00", "1,23E+04"},
        {2500000, "#,##0,", "2 500"},
        {45730, "yyyy.mm.dd", "2025.03.14"},
        {45730.75, "yyyy.mm.dd hh:mm", "2025.03.14 18:00"},
        {0.5, "h:mm", "12:00"},
        {1.25, "[h]:mm", "30:00"},
        {45730, "yyyy. mmmm d.", "2025. március 14."},
        {45730, "dddd", "péntek"},
        {61, "yyyy.mm.dd", "1900.03.01"},
        {1, "yyyy.mm.dd", "1900.01.01"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatNumber(c.v, c.code), c.shown) << c.code;
    EXPECT_EQ(formatNumber(45730, builtinNumberFormat(14)), "2025.03.14");
    // The third argument selects the 1904 date system, where day 0 is 1904.01.01; in the 1900
    // system above, day 1 is 1900.01.01.
    EXPECT_EQ(formatNumber(0, "yyyy.mm.dd", true), "1904.01.01");
}

namespace {

// A workbook with every kind of cell the reader knows, written by libxlsxwriter.
void fixture(const std::string& path) {
    lxw_workbook* wb = workbook_new(path.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Adatok");
    lxw_worksheet* second = workbook_add_worksheet(wb, "Masik");
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "yyyy.mm.dd");
    lxw_format* builtinDate = workbook_add_format(wb);
    // A built-in format is stored in the file by its index alone, without a code, so the reader
    // has to supply the code for 14 itself.
    format_set_num_format_index(builtinDate, 14);
    lxw_format* money = workbook_add_format(wb);
    format_set_num_format(money, "#,##0.00");
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);

    worksheet_write_string(ws, 0, 0, "Név", bold);
    worksheet_write_string(ws, 1, 0, "  Kovács Ödön  ", nullptr);
    worksheet_write_number(ws, 1, 1, 42, nullptr);
    worksheet_write_number(ws, 1, 2, 1234.5, money);
    lxw_datetime dt = {2025, 3, 14, 0, 0, 0};
    worksheet_write_datetime(ws, 1, 3, &dt, date);
    worksheet_write_datetime(ws, 1, 4, &dt, builtinDate);
    worksheet_write_boolean(ws, 1, 5, 1, nullptr);
    worksheet_write_boolean(ws, 1, 6, 0, nullptr);
    // libxlsxwriter does not calculate: the last argument is the result stored beside the formula.
    // The reader is expected to show that result, "AB" here and 84 (42 * 2) for the next cell.
    worksheet_write_formula_str(ws, 1, 7, "=\"A\"&\"B\"", nullptr, "AB");
    worksheet_write_formula_num(ws, 1, 8, "=B2*2", nullptr, 84);
    lxw_rich_string_tuple r1 = {bold, (char*)"Fél"};
    lxw_rich_string_tuple r2 = {nullptr, (char*)"kövér"};
    // The runs end at the null pointer. They differ in format only, and the reader has to join
    // their texts into one, "Félkövér".
    lxw_rich_string_tuple* runs[] = {&r1, &r2, nullptr};
    worksheet_write_rich_string(ws, 1, 9, runs, nullptr);
    // libxlsxwriter counts from 0, so this is AB3, read back as row 3, column 28. The cells
    // skipped before it must read as empty text.
    worksheet_write_string(ws, 2, 27, "AB oszlop", nullptr);
    // A different text in A1 of the second sheet makes the test fail if the reader takes the wrong
    // sheet.
    worksheet_write_string(second, 0, 0, "nem ez", nullptr);
    // The file is written only at the close, which also frees the workbook with its sheets and
    // formats; none of the pointers above may be used afterwards.
    workbook_close(wb);
}

}  // namespace

TEST(XlsxSheet, ReadsTheFirstSheetAsItIsShown) {
    test::TempDir d;
    fixture(d / "a.xlsx");
    XlsxSheet s;
    std::string err;
    ASSERT_TRUE(s.open(d / "a.xlsx", &err)) << err;
    struct Shown {
        int row, col;
        const char* text;
    } expected[] = {
        {1, 1, "Név"},       {2, 1, "  Kovács Ödön  "},  // trimming is the caller's
        {2, 2, "42"},        {2, 3, "1 234,50"},        {2, 4, "2025.03.14"}, {2, 5, "2025.03.14"},
        {2, 6, "IGAZ"},      {2, 7, "HAMIS"},           {2, 8, "AB"},         {2, 9, "84"},
        {2, 10, "Félkövér"}, {3, 28, "AB oszlop"},      {3, 1, ""},
    };
    for (const Shown& e : expected)
        EXPECT_EQ(s.text(e.row, e.col), e.text) << e.row << "," << e.col;
    // A position beyond the cells of the sheet gives an empty text, not an error.
    EXPECT_EQ(s.text(99, 99), "");
}

TEST(XlsxSheet, AFileThatIsNoWorkbookIsRefused) {
    test::TempDir d;
    test::writeFile(d / "x.xlsx", "ez nem munkafüzet");
    XlsxSheet s;
    std::string err;
    EXPECT_FALSE(s.open(d / "x.xlsx", &err));
    EXPECT_FALSE(err.empty());
    // A missing file is refused like a damaged one. The reason is not checked again, because err
    // could still hold the one from the first call.
    EXPECT_FALSE(s.open(d / "nincs.xlsx", &err));
}
