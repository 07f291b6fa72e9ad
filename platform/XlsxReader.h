// Reading the first sheet of an XLSX workbook: every cell's text as a
// spreadsheet shows it with a Hungarian locale (shared and inline strings,
// numbers through their number format with "," as the decimal mark, dates
// as "yyyy.mm.dd", booleans as "IGAZ"/"HAMIS", error values as stored,
// formulas by their stored result). Texts are UTF-8.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace lbx {

// A workbook is refused above these: cells of the first sheet and shared
// strings each, and the bytes of all their texts together.
inline constexpr std::size_t xlsxMaxCells = 1'000'000;
inline constexpr std::size_t xlsxMaxText = std::size_t{256} << 20;

class XlsxSheet {
  public:
    // Opens path and loads its first sheet; false with a reason (in the
    // operator's language) when the file is no readable workbook or is beyond
    // the bounds above, a row beyond 1 048 576 or a column beyond XFD among them.
    bool open(const std::string& path, std::string* error = nullptr);

    // Text of the cell at row, col (both from 1); empty for a cell not there.
    std::string text(int row, int col) const;

  private:
    std::map<std::pair<int, int>, std::string> texts_;
};

// The text of a number under a number format code (the code as stored in
// the workbook; "General" or empty for the general format). date1904 selects
// the date system of the workbook.
std::string formatNumber(double value, const std::string& formatCode, bool date1904 = false);
// The format code of a built-in number format id ("" when the id has none).
std::string builtinNumberFormat(int id);

}  // namespace lbx
