// The monthly transfer list of the report host (transfers): run with the
// values the transfer-list dialog gave back.
#pragma once

#include "shell/registry/szerzodes/MHVUform.h"

namespace lbx::szerzodes {

struct MHVU {
    static constexpr const char* urlap = "TNyomtatasok.MHVU";
    using Be = MHVUertekek;
    struct Ki {};
};

}  // namespace lbx::szerzodes
