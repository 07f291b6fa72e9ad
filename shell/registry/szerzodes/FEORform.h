// The occupation-code chooser (master data).
#pragma once

#include <string>

namespace lbx::szerzodes {

struct FEORform {
    static constexpr const char* urlap = "TFEORform";
    struct Be {};
    struct Ki {
        std::string eredmeny;  // the chosen code line; empty: none chosen
    };
};

}  // namespace lbx::szerzodes
