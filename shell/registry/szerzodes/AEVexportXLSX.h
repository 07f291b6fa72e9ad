// The flat-rate sole trader's yearly table written to a workbook (spreadsheet
// exports): for the relationship in JVrek, filled first when asked.
#pragma once

#include <string>

namespace lbx::szerzodes {

struct AEVexportXLSX {
    static constexpr const char* urlap = "TXLSexportForm.AEVexportXLSX";
    struct Be {
        std::string fajlnev;           // the workbook's full path
        bool generaljontablat = true;  // false: the table as it stands
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
