// Converting a previous-year pay-item record to this year (a later subsystem);
// without it the central list of the developer environment is not made from
// last year's.
#pragma once

namespace lbx {
struct JRtype;
}

namespace lbx::szerzodes {

struct JogcimRekKonvertalas {
    static constexpr const char* urlap = "JogcimRekKonvertalas";
    struct Be {
        JRtype* rek = nullptr;  // converted in place
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
