/*
 * Holds the shared log buffer, zeroed at start, on request and by a registered reset step.
 */
#include "core/records/Naplo.h"

#include <cstring>

#include "platform/Alaphelyzet.h"

namespace lbx {

HNtype HNrek{};

void HNnullazas() { std::memset(&HNrek, 0, sizeof HNrek); }

namespace {
const AlaphelyzetResz naploAlaphelyzet(Reteg::core, "rekordpufferek", [] { HNrek = {}; });
}  // namespace

}  // namespace lbx
