// The operator choice and login (shell).
#pragma once

namespace lbx::szerzodes {

struct KezeloValForm {
    static constexpr const char* urlap = "TKezeloValForm";
    struct Be {
        int mit = 1;  // 1: the login at the start; other values: the changes of operator
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
