// The employee list (master data), opened by the menu.
#pragma once

namespace lbx::szerzodes {

struct DRform {
    static constexpr const char* urlap = "TDRform";
    struct Be {
        bool ok = true;  // true: managing the employees; false: choosing one (left in DRrek)
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
