// "Éves SZJA tábla és kedvezmények dolgozónként ill. összesítve": the year's
// personal income tax allowances, tax bases and tax advance of every legal
// relationship (a bold row) with a row per month holding any amount, read
// from the work file the report of tax and allowances builds.
#pragma once

#include <vector>

namespace lbx {

class Workbook;
struct SZJAKEDVtype;
struct XLSexportErtekek;

inline constexpr const char* SZJAKEDV_FAJLNEV = "Eves_SZJA_tabla.xlsx";

void SZJAkedvTablaLap(Workbook& wb, const std::vector<SZJAKEDVtype>& munka);
// szjakedvmunka.dta rebuilt by the report's collection, then the sheet.
bool SZJAkedvTablaXLSX(const XLSexportErtekek& p);

}  // namespace lbx
