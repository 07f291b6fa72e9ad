// The work-number list (master data), opened by the menu.
#pragma once

namespace lbx::szerzodes {

struct MunkaSZform {
    static constexpr const char* urlap = "TMunkaSZform";
    struct Be {
        bool ok = true;  // true: managing the work numbers; false: choosing one
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
