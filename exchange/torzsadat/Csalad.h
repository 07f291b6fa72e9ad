// "Családi adatok (gyermekek adatai, beállított kedvezmények)": a row for
// every dependant slot with a name of every employee's family records, in
// employee-file order, then family-file order, then slot order.
#pragma once

#include <string>
#include <vector>

#include "core/records/Dolgozo.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

inline constexpr const char* CSALAD_FAJLNEV = "Csaladi_adatok.xlsx";

// Slot i's address: country, postal code, city, street, type, house number,
// building, staircase, floor and door, each trimmed, joined as the
// dependant's address is shown (blanks of missing parts kept).
std::string CsaladCim(const SZABtype& sz, int i);
void CsaladLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
               const std::vector<SZABtype>& csaladok);
bool CsaladXLSX(const XLSexportErtekek& p);

}  // namespace lbx
