// "Dolgozók törzsadatai": a row per employee record in file order with the
// personal master data (A to BR), and the employee's bank accounts valid on
// the working date in BS: the first in the employee's row, each further one
// in a row of its own below.
#pragma once

#include <string>
#include <vector>

#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

inline constexpr const char* TORZSADAT_FAJLNEV = "Torzsadatok.xlsx";

// The account text of BS: the domestic number, or the IBAN when that is
// empty or the empty account; leading blanks removed, padded to 26.
std::string TorzsadatSzamla(const DBtype& db);
void TeljesTorzsadatLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
                        const std::vector<DBtype>& szamlak, const std::string& datum);
bool TeljesTorzsadatXLSX(const XLSexportErtekek& p);

}  // namespace lbx
