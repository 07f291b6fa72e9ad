// The one source of "now". Tests fix it; the program reads the system clock.
#pragma once

#include <optional>

namespace lbx {

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

DateTime now();
void setFixedNow(std::optional<DateTime> fixed);  // nullopt = system clock again

}  // namespace lbx
