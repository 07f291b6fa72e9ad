/*
 * Opens a data file through the creating protocol, closes it, and only then refreshes its
 * program-folder copy.
 */
#include "reports/kiva/OlvasoMasolat.h"

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"

namespace lbx {

void olvasoMasolat(const std::string& adatfajl, std::size_t rekordMeret) {
    RecordFile f(rekordMeret);
    f.assign(adatfajl);
    nyitasProtokoll(f, IOHiba);
    f.close();
    FileHelyire(adatfajl, true);
}

}  // namespace lbx
