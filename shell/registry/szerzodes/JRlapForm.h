// The pay-item sheet (master data) showing the record in JRrek. A caller that
// only shows a stored row leaves `rogzitheto` false: the save button is
// disabled while the sheet is shown.
#pragma once

namespace lbx::szerzodes {

struct JRlapForm {
    static constexpr const char* urlap = "TJRlapForm";
    struct Be {
        bool rogzitheto = false;  // the save button enabled
        int melyiket = 0;         // the list mode the sheet belongs to
        int pozicio = 0;          // the record's number in its file (-1: a new one)
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
