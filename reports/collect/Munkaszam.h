// The work-number test of every collection, report and transfer that narrows
// to one work number.
#pragma once

#include <string_view>

namespace lbx {

// True when the stored work number and the wanted one are the same once the
// blanks at both ends are removed: "A1" does not take "A12". (Postal codes
// still match by their beginning.)
bool MunkaszamEgyezik(std::string_view tarolt, std::string_view keresett);

}  // namespace lbx
