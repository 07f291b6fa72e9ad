// Reading numbers typed by the operator or read from files: kept for the
// callers that include it; the routines live with the other text helpers.
#pragma once

#include "core/text/Szovegek.h"

namespace lbx {}  // namespace lbx
