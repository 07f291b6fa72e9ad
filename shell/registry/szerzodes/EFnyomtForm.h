// The summary certificate of simplified employment, which the
// multi-relationship printing runs inside a print job it has begun for the
// relationship it loaded into JVrek, continuing the page state of the job.
#pragma once

#include <string>

namespace lbx::szerzodes {

struct EFnyomtEFOnyomtatas {
    static constexpr const char* urlap = "TEFnyomtForm.EFOnyomtatas";
    struct Be {
        int melyikho = 1;                    // first month
        int maxho = 12;                      // last month
        int lap = 1;                         // page number so far
        int sor = 0;                         // line counter so far
        std::string kezddat = "0000.00.00";  // engagements from this date
        std::string vegedat = "9999.99.99";  // up to this date
    };
    struct Ki {
        int lap = 1;
        int sor = 0;
    };
};

}  // namespace lbx::szerzodes
