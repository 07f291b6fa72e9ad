#include "core/records/Naplo.h"

#include <cstring>

#include "platform/Alaphelyzet.h"

namespace lbx {

HNtype HNrek{};

void HNnullazas() { std::memset(&HNrek, 0, sizeof HNrek); }

namespace {
const AlaphelyzetResz alaphelyzet(Reteg::core, "rekordpufferek", [] {
    HNrek = {};
});
}  // namespace

}  // namespace lbx
