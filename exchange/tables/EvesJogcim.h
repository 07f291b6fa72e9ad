// "Jogcímek éves táblázata": the year's amounts of every pay-item code of the
// company year for all legal relationships, January to December and their
// total, a row per code, from the periodic pay-item table.
#pragma once

namespace lbx {

class Workbook;
struct XLSexportErtekek;

inline constexpr const char* EVESJOGCIM_FAJLNEV = "Eves_jogcim_tabla.xlsx";

// The sheet of IJTtabla: every filled row, at least one.
void EvesJogcimLap(Workbook& wb);
// IJTtabla built for every relationship without a postcode filter (the
// dialog's own choice is left alone), then the sheet.
bool EvesJogcimXLSX(const XLSexportErtekek& p);

}  // namespace lbx
