/*
 * Hands out the fixed time when one is set and the local system time otherwise; the registered
 * reset clears the fixed time.
 */
#include "platform/Clock.h"

#include <ctime>

#include "platform/Alaphelyzet.h"

namespace lbx {
namespace {
std::optional<DateTime> fixedNow;
}

DateTime now() {
    if (fixedNow) return *fixedNow;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void setFixedNow(std::optional<DateTime> fixed) { fixedNow = fixed; }

namespace {
const AlaphelyzetResz clockAlaphelyzet(Reteg::platform, "ora", [] { setFixedNow(std::nullopt); });
}  // namespace

}  // namespace lbx
