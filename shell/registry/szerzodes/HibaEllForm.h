// The stored-data check of a month (maintenance), run first by the transfer
// list, the tax-authority export and the monthly closing.
#pragma once

namespace lbx::szerzodes {

struct HibaEllForm {
    static constexpr const char* urlap = "THibaEllForm";
    struct Be {
        int CBhonap = -1;  // the month to examine (1-12); -1: the form proposes one
    };
    struct Ki {
        bool ok = false;  // a run of the month ended with every finding repaired or none
    };
};

}  // namespace lbx::szerzodes
