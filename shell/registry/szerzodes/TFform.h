// The further employments of one relationship, or of every one (master data).
#pragma once

namespace lbx::szerzodes {

struct TFform {
    static constexpr const char* urlap = "TTFform";
    struct Be {
        int dolgozo = 0;     // employee serial; 0 with jogviszony 0: every employee
        int jogviszony = 0;  // relationship serial
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
