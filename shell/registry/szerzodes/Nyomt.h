// The print-result form (shell) shown after a printout.
#pragma once

#include <string>

namespace lbx::szerzodes {

struct Nyomt {
    static constexpr const char* urlap = "TNyomt";
    struct Be {
        std::string Label1;  // the line above the buttons; empty: the one it has
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
