// "Szocadó  kedvezmények": every pay item of the wage table BERTABLA.DTA whose
// code begins with "44", in the table's order, with its employee (the first
// employee record of the number; an item without one gives no row) and the
// allowance's code in the 08 return.
#pragma once

#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

inline constexpr const char* SZOCHOKEDV_FAJLNEV = "Beallitott_szocado_kedvezmenyek.xlsx";

void SzochoKedvLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
                   const std::vector<JRtype>& bertabla);
bool SzochoKedvXLSX(const XLSexportErtekek& p);

}  // namespace lbx
