// The payslip of the result in the buffers (payslips), called by the payroll
// list and the payslip mail and PDF forms inside a print job they began.
#pragma once

#include <string>

#include "core/records/Mezok.h"

namespace lbx::szerzodes {

struct BerszamfejtoLap {
    static constexpr const char* urlap = "TNyomtatasok.BerszamfejtoLap";
    struct Be {
        int honap = 1;
        int nyelv = 1;  // 1 Hungarian, 2 German, 3 English
        bool betekinto = false;
        std::string TervUtalasNap = URES_DATUM;
    };
    struct Ki {
        bool nyomtatva = false;  // something was written
    };
};

}  // namespace lbx::szerzodes
