// The sample export of the Excel export form (AlapExportMintaXLSX): the
// employee number and full name of every record of the employee file, under
// the headers "Nyilv. sz." and "Dolgozó neve" of a bold first row that runs
// to column Z. No entry of the form runs it; it is the step
// "TXLSexportForm.AlapExportMintaXLSX" of the registry.
#pragma once

#include <vector>

#include "core/records/Dolgozo.h"

namespace lbx {

class Workbook;
struct XLSexportErtekek;

void AlapExportMintaLap(Workbook& wb, const std::vector<DRtype>& dolgozok);
bool AlapExportMintaXLSX(const XLSexportErtekek& p);

}  // namespace lbx
