// The date entry (shell) asked at the start when the working date is in doubt.
#pragma once

#include <string>

namespace lbx::szerzodes {

struct DatumBeForm {
    static constexpr const char* urlap = "TDatumBeForm";
    struct Be {
        std::string Kiindulas;  // the date offered first
    };
    struct Ki {
        std::string EDatum;  // the date entered (only with OK)
    };
};

}  // namespace lbx::szerzodes
