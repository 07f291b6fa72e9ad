// The two spreadsheet routines of the reports and imports, over the workbook
// stand-in of the platform layer (platform/Workbook.h, platform/XlsxReader.h).
//
// ExcelbeMentes turns a TAB-separated report text (code page 1250; first
// line: the number of header rows) into an XLSX workbook: every further line
// is a sheet row, a cell text that reads as a number becomes a number cell
// and a leading "'" keeps a text as text; the header rows are bold and the
// columns 15 wide. In the developer environment the saved workbook is shown
// with the desktop's default program.
//
// ExcelbolBeolvasas writes the first sheet of a workbook, from row 2 on, into
// the work file munka.txt of the program folder (code page 1250, CRLF line
// ends): one line per row, each cell's text trimmed, at most 255 characters,
// followed by a TAB. A workbook that cannot be read raises WorkbookError for
// the program-wide handler, as a failing spreadsheet application would.
// A cell whose text no record field may hold (a control character, TAB and
// line ends included, or a character code page 1250 lacks) is named in
// `hibasCellak`: the work file carries a blank for a TAB or line end and "?"
// for a missing character, so the work file alone does not show them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace lbx {

struct WorkbookError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void ExcelbeMentes(const std::string& szovegFajl, const std::string& munkafuzet);
// A cell of the sheet (row from 2, column from 1 = A) and the first
// character in its text that no record field may hold.
struct HibasCella {
    int sor = 0;
    int oszlop = 0;
    char32_t karakter = 0;
};

void ExcelbolBeolvasas(const std::string& munkafuzet, bool& ok, int limit, int oszlopok,
                       std::vector<HibasCella>* hibasCellak = nullptr);

}  // namespace lbx
