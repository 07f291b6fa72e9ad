// The read copy of a data file of the company year for the KIVA and tax
// tables: the file made empty in the data folder when it is missing (the
// open-or-create protocol), then its copy under the program folder refreshed.
#pragma once

#include <cstddef>
#include <string>

namespace lbx {

void olvasoMasolat(const std::string& adatfajl, std::size_t rekordMeret);

}  // namespace lbx
