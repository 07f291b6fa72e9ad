// The options of the T1011 registration (returns), asked by the export form
// before it builds the registration file.
#pragma once

#include <string>

namespace lbx::szerzodes {

struct T1011form {
    static constexpr const char* urlap = "TT1011form";
    struct Be {};
    struct Ki {
        int CBjellege = 0;     // the kind of the registration, 0-3
        std::string Ekezd;     // start date, yyyy.mm.dd or the empty date
        std::string EVege;     // end date
        std::string EKelt;     // date of signing
        std::string EHelyseg;  // place of signing
    };
};

}  // namespace lbx::szerzodes
