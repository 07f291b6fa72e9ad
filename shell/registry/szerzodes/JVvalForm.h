// The relationship chooser (master data); the chosen relationship is left in JVrek.
#pragma once

namespace lbx::szerzodes {

struct JVvalForm {
    static constexpr const char* urlap = "TJVvalForm";
    struct Be {
        int szures = 0;  // which relationships are offered (0: all)
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
