#include "core/records/Naplo.h"

#include <cstring>

namespace lbx {

HNtype HNrek{};

void HNnullazas() { std::memset(&HNrek, 0, sizeof HNrek); }

}  // namespace lbx
