// The employer's part of the monthly return 2508: the cover sheet
// (UjAelolap) and, in the last month of a quarter, the sheet 2508A-01-01 of
// the quarter's taxes on fringe benefits and certain specified benefits in
// thousand forints (UjA0101). Both add field lines; the driver writes the
// header. ABEVCONFrek holds the taxpayer data read by the driver.
#pragma once

#include <string>

#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"

namespace lbx {

// Empties the lines, sets info to the month number + ". hónap" and writes the
// cover sheet of month m (1-12).
void UjAelolap(ABEVeVezerlok& v, int m, MezoSorok& sorok, std::string& info,
               bool CegbenCsakEFOvolt);

// The quarterly sheet of the quarter ending in month m (3, 6, 9 or 12), over
// every legal relationship of the company.
void UjA0101(ABEVeVezerlok& v, int m, MezoSorok& sorok);

// The rounding of the quarterly sheet, in thousand forints: a tax sum t(x)
// and the tax of a pay-item group at the rate of its kind g(x, rate).
double A0101adoEzer(double x);
double A0101csoportAdo(double x, double kulcs);

}  // namespace lbx
