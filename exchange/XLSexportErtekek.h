// What the Excel export form TXLSexportForm hands to an export: the output
// folder and file name, whether the saved workbook is shown, and the period
// combo (read only by the exports that cover a chosen period).
#pragma once

#include <string>

namespace lbx {

struct XLSexportErtekek {
    std::string EUtvonal;         // output folder
    std::string Efilenev;         // output file name
    bool CBexcelLatszik = false;  // "Szeretném látni az EXCEL-t"
    // 0 "Válasszon!", 1-12 one month, 13 "Egész éves legyűjtés".
    int CBidoszak = 13;
};

}  // namespace lbx
