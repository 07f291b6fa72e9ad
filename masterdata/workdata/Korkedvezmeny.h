// The early-retirement occupation list of the work-data sheet (CBkorkedv):
// item 0 "Nem korkedvezményes munkakör", then the statutory occupations by
// five-digit code in ascending order. The wrapped end of the 07003 item
// stands as an item of its own, so every later code is one index further
// down; stored indexes (JVMtype.korkedv) rely on that.
#pragma once

#include <string>
#include <vector>

namespace lbx {

inline constexpr int KORKEDV_DB = 740;

// The 740 item texts, index = stored value.
const std::vector<std::string>& korkedvLista();

}  // namespace lbx
