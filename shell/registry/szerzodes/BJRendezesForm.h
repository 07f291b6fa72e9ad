// The sort order of a month's payroll results (shell), asked before a list.
#pragma once

namespace lbx::szerzodes {

struct BJRendezesForm {
    static constexpr const char* urlap = "TBJRendezesForm";
    struct Be {
        int honap = 1;  // the month sorted
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
