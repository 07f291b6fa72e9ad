// The yearly leave re-setting list of the reports ("TNyomtatasok.
// SzabadsagAllitasLista"), run in the report host; the year-opening takeover
// starts it with the recomputed leave written and the carry-over cleared.
#pragma once

namespace lbx::szerzodes {

struct SzabadsagAllitasLista {
    static constexpr const char* urlap = "TNyomtatasok.SzabadsagAllitasLista";
    struct Be {
        bool tarol = false;           // the recomputed base and child extra leave written
        bool hozottNullazas = false;  // the opening carry-over cleared
        bool egyebNullazas = false;   // the other extra leave cleared in a written record
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
