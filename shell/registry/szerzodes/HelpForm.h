// The help text window (shell), opened by every subsystem.
#pragma once

#include <string>

namespace lbx::szerzodes {

struct HelpForm {
    static constexpr const char* urlap = "THelpForm";
    struct Be {
        std::string Caption = "Segítség";
        std::string helpfilenev;  // the help text file shown
        bool torolheto = false;   // shows the check box "CBtorolheto"
    };
    struct Ki {
        bool CBtorolheto = false;  // its state when the window closed
    };
};

}  // namespace lbx::szerzodes
