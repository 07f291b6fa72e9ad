// The list of maintenance-obligation splits (master data).
#pragma once

#include <string>

namespace lbx::szerzodes {

struct TKbontListaForm {
    static constexpr const char* urlap = "TTKbontListaForm";
    struct Be {
        std::string Caption;  // the window title; empty: the one it has
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
