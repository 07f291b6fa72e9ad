// The frame every spreadsheet export of the Excel export form follows: the
// table's filler, then its sheets written into a workbook model, then the
// save under EUtvonal + "/" + Efilenev with its two messages. The progress
// bar `csik` of the form is the Ui port's progress (0 to 100).
//
// Error policy: an I/O error of a data or work file stops the run with its
// message through the Ui port, and no workbook is written. A failed save
// shows "Az Excel fájl mentése nem történt meg!" with the file and the cause,
// and leaves no file of the name new (the workbook is written beside it and
// renamed over it); a workbook placed whose folder could not be synced is
// told as placed, with the cause (kimenoFajlUzenet).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/XLSexportErtekek.h"

namespace lbx {

class Workbook;

// The colours of the tables (automation values: red + 256 x green + 65536 x blue).
inline constexpr long XLS_FEJLEC_SZIN = 12639424;    // header and emphasised rows
inline constexpr long XLS_NEGYEDEV_SZIN = 13434879;  // quarter rows

// The progress window of an export run ("Feldolgozás", 0-100).
inline constexpr const char* XLS_CSIK_SZOVEG = "Feldolgozás";

// csik at round(pozicio / meret x 100) (nothing when meret is 0).
void csik(std::int64_t pozicio, std::int64_t meret);

// The path the workbook is saved under: EUtvonal + "/" + Efilenev.
std::string XLSutvonal(const XLSexportErtekek& p);

// One writer run: `toltes` (the filler; its done flag) and, when done, `iras`
// (header, data rows, finishing) into a new workbook; then the save and its
// message; ticked CBexcelLatszik opens the saved workbook with the desktop's
// program. True when the workbook was saved.
bool XLSexportFuttatas(const XLSexportErtekek& p, const std::function<bool()>& toltes,
                       const std::function<void(Workbook&)>& iras);

// Header texts in a row from a column on (0-based row and column), each in
// its own cell as text.
void XLSfejlec(Workbook& wb, int sor, int elsoOszlop, const std::vector<std::string>& szovegek);

}  // namespace lbx
