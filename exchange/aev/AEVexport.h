// The flat-rate sole trader's yearly table (AEVevesTabla) as a workbook of
// one sheet: a row per quantity, a column per month and per quarter; and the
// Excel export form's entry that finds the company's flat-rate sole trader,
// lets the operator choose the relationship and writes the table.
#pragma once

#include <string>

namespace lbx {

class Workbook;
struct XLSexportErtekek;

// The sheet of the table as it stands (rows 1-39, columns A-Q).
void AEVlap(Workbook& wb);

// The table written under `fajlnev` (filled first for JVrek when
// `generaljontablat`); its message. True when the workbook was saved.
bool AEVexportXLSX(const std::string& fajlnev, bool generaljontablat);

// The form's entry 2: the last flat-rate sole trader of the relationship file
// in JVrek and DRrek, the chooser over its employee's relationships, then the
// table under EUtvonal + "/" + Efilenev. True when the workbook was saved.
bool Atalanyadozo(const XLSexportErtekek& p);

}  // namespace lbx
