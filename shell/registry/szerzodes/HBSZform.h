// The weekly payment dialog (payroll, "Heti bér lekérdezés"): the date of the
// weekly payments and a workplace postal-code prefix, for the settlement
// sheets of the ticked relationships, the weekly signature sheet and the
// weekly denomination list. OK is answered only with "Rendben".
#pragma once

#include <string>

namespace lbx::szerzodes {

struct HBSZform {
    static constexpr const char* urlap = "THBSZform";
    struct Be {
        std::string EDatum;   // the date offered (callers pass the working date)
        std::string EMHirsz;  // the postal-code prefix offered (callers pass empty)
    };
    struct Ki {
        std::string EDatum;   // the date as entered, yyyy.mm.dd
        std::string EMHirsz;  // the postal-code prefix as entered; may be empty
    };
};

}  // namespace lbx::szerzodes
