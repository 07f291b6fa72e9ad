// A small workbook model that stands in for a spreadsheet application driven
// by automation: named sheets of cells (texts, numbers, Boolean values,
// formulas with their computed value), cell formats set over ranges, column
// widths and an autofit, saved as an XLSX file.
//
// Rows and columns count from 0 here; texts are UTF-8. A new workbook holds
// one sheet, "Munka1"; sheets added later go after the last one. The cell
// and format calls act on the current sheet (selectSheet, addSheet and
// activateSheet choose it); the active sheet is the one a spreadsheet shows
// when it opens the saved file.
//
// A range is the rectangle between its two corners, given in either order.
// Formats over a range: every cell of the range keeps the properties set on
// it before, and a later setting of one property replaces the earlier one.
// Cells of the range that hold nothing keep the format as empty formatted
// cells.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lbx {

// A colour as an automation interface writes it (red + 256 x green + 65536 x
// blue) turned into 0xRRGGBB: 12639424 -> 0xC0DCC0, 13434879 -> 0xFFFFCC.
std::uint32_t szinRgb(long automationSzin);

// The number format of the "Currency" cell style.
inline constexpr const char* PENZNEM_FORMATUM = "#,##0.00 \"Ft\"";
// The number format of a date cell.
inline constexpr const char* DATUM_FORMATUM = "yyyy.mm.dd";

// The automation constants of the alignments.
inline constexpr int XL_BALRA = -4131;
inline constexpr int XL_KOZEPRE = -4108;
inline constexpr int XL_JOBBRA = -4152;
inline constexpr int XL_FELUL = -4160;
inline constexpr int XL_ALUL = -4107;

// The name of a 1-based column: 1 -> "A", 26 -> "Z", 27 -> "AA", 71 -> "BS".
std::string oszlopNev(int oszlop);

class Workbook {
  public:
    enum class HAlign : std::uint8_t { General, Left, Center, Right };
    enum class VAlign : std::uint8_t { Bottom, Center, Top };
    // From the automation constants above (anything else: General / Bottom).
    static HAlign horizontal(int automationErtek);
    static VAlign vertical(int automationErtek);

    Workbook();

    // --- sheets -------------------------------------------------------------
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    // A new sheet after the last one ("Munka<n>", the first free n); it
    // becomes the current and the active sheet, as a spreadsheet does.
    int addSheet();
    // The sheet the cell and format calls act on (0-based).
    void selectSheet(int index);
    int currentSheet() const { return current_; }
    // Makes a sheet the active one (and the current one).
    void activateSheet(int index);
    int activeSheet() const { return active_; }
    void setSheetName(std::string name);  // of the current sheet
    const std::string& sheetName(int index) const;

    // --- cells of the current sheet -----------------------------------------
    // A text cell; a text that is a date as the program writes dates
    // (readsAsDate) becomes a date cell shown as yyyy.mm.dd, as a
    // spreadsheet takes a typed date.
    void setText(int row, int col, std::string text);
    void setNumber(int row, int col, double value);
    void setBoolean(int row, int col, bool value);
    // The formula is stored with its computed value (readers that do not
    // calculate show the value).
    void setFormula(int row, int col, std::string formula, double value);
    // Typed input as a spreadsheet takes it: a text that reads as a number
    // becomes a number cell, a date a date cell (as setText), a leading "'"
    // keeps the rest as text, and an empty text leaves the cell empty.
    void setTyped(int row, int col, std::string_view typed);

    // --- formats over a range (inclusive) ------------------------------------
    void setBold(int firstRow, int firstCol, int lastRow, int lastCol, bool on = true);
    void setFontColor(int firstRow, int firstCol, int lastRow, int lastCol, std::uint32_t rgb);
    void setFill(int firstRow, int firstCol, int lastRow, int lastCol, std::uint32_t rgb);
    void setHorizontalAlignment(int firstRow, int firstCol, int lastRow, int lastCol, HAlign a);
    void setVerticalAlignment(int firstRow, int firstCol, int lastRow, int lastCol, VAlign a);
    void setWrap(int firstRow, int firstCol, int lastRow, int lastCol, bool on = true);
    // A thin line on the right edge of every cell of the range.
    void setRightBorder(int firstRow, int firstCol, int lastRow, int lastCol);
    // Thin lines on all four edges of every cell of the range.
    void setBorders(int firstRow, int firstCol, int lastRow, int lastCol);
    void setNumberFormat(int firstRow, int firstCol, int lastRow, int lastCol, std::string format);
    // The "Currency" cell style: the number format PENZNEM_FORMATUM.
    void setCurrency(int firstRow, int firstCol, int lastRow, int lastCol);

    // Width in characters of the default font, as a spreadsheet counts it.
    void setColumnWidth(int firstCol, int lastCol, double width);
    // Every column of the current sheet that holds a value gets the width of
    // its longest shown text; widths set afterwards replace it.
    void autofit();
    // The width set on a column of the current sheet (0: the default).
    double columnWidth(int col) const;

    // Writes the workbook as the file `path`, made or emptied: the side file
    // that its caller then places under the file's name (a handed-over
    // workbook is saved by core's kimenoMunkafuzet). False with a reason when
    // it cannot be written, and nothing is left under `path` then (a path
    // holding a NUL byte is refused: nothing is written).
    bool write(const std::string& path, std::string* error = nullptr) const;

    // Reads back what the model holds (mainly for tests and callers that
    // build further on a sheet).
    // A date cell holds its day number in `number` and the date as written
    // in `text`; it is saved as that number in the format DATUM_FORMATUM
    // unless the cell has a number format of its own.
    enum class Kind { Empty, Text, Number, Formula, Boolean, Date };
    struct Format {
        bool bold = false;
        std::optional<std::uint32_t> fontColor;
        std::optional<std::uint32_t> fill;
        HAlign halign = HAlign::General;
        VAlign valign = VAlign::Bottom;
        bool wrap = false;
        bool rightBorder = false;
        bool borders = false;
        std::string numberFormat;  // empty: General
        bool operator==(const Format&) const = default;
    };
    struct Cell : Format {
        Kind kind = Kind::Empty;
        std::string text;   // the text, or the formula
        double number = 0;  // the number, the formula's value, 1/0 of a Boolean
    };
    const Cell* cell(int row, int col) const;  // of the current sheet

    struct Sheet {
        std::string name;
        std::map<std::pair<int, int>, Cell> cells;
        std::map<int, double> widths;
    };

  private:
    Cell& at(int row, int col);
    void setLiteralText(int row, int col, std::string text);
    template <class F>
    void overRange(int firstRow, int firstCol, int lastRow, int lastCol, F&& f);
    std::vector<Sheet> sheets_;
    int current_ = 0;
    int active_ = 0;
};

// A text that a spreadsheet takes as a number when it is typed in: an
// optional sign, digits with one decimal mark ("," or "."), an optional
// exponent, blanks around it allowed.
bool readsAsNumber(std::string_view text, double& value);

// A date as the program writes dates, "yyyy.mm.dd" (exactly so, no blanks),
// that is a day of the calendar from 1900.01.01 to 9999.12.31; `day` gets
// its day number in a spreadsheet's 1900 date system (1900.01.01 is 1, and
// from 1900.03.01 on the count takes the system's 1900.02.29 in).
bool readsAsDate(std::string_view text, double& day);

}  // namespace lbx
