// A small workbook model that stands in for a spreadsheet application driven
// by automation: one sheet of cells (texts, numbers, formulas with their
// computed value), bold cells and column widths, saved as an XLSX file.
// Rows and columns count from 0 here; texts are UTF-8.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace lbx {

class Workbook {
  public:
    void setText(int row, int col, std::string text);
    void setNumber(int row, int col, double value);
    // The formula is stored with its computed value (readers that do not
    // calculate show the value).
    void setFormula(int row, int col, std::string formula, double value);
    // Typed input as a spreadsheet takes it: a text that reads as a number
    // becomes a number cell, a leading "'" keeps the rest as text, and an
    // empty text leaves the cell empty.
    void setTyped(int row, int col, std::string_view typed);

    // Formats over a range (inclusive); cells of the range that hold nothing
    // keep the format as empty formatted cells.
    void setBold(int firstRow, int firstCol, int lastRow, int lastCol);
    // Width in characters of the default font, as a spreadsheet counts it.
    void setColumnWidth(int firstCol, int lastCol, double width);

    // Saves the workbook; false with a reason when the file cannot be written.
    bool save(const std::string& path, std::string* error = nullptr) const;

    // Reads back what the model holds (mainly for tests and callers that
    // build further on a sheet).
    enum class Kind { Empty, Text, Number, Formula };
    struct Cell {
        Kind kind = Kind::Empty;
        std::string text;  // the text, or the formula
        double number = 0;
        bool bold = false;
    };
    const Cell* cell(int row, int col) const;

  private:
    Cell& at(int row, int col);
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
};

// A text that a spreadsheet takes as a number when it is typed in: an
// optional sign, digits with one decimal mark ("," or "."), an optional
// exponent, blanks around it allowed.
bool readsAsNumber(std::string_view text, double& value);

}  // namespace lbx
