// The work-number test (see Munkaszam.h).
#include "reports/collect/Munkaszam.h"

#include "core/text/Szovegek.h"

namespace lbx {

bool MunkaszamEgyezik(std::string_view tarolt, std::string_view keresett) {
    return Levag(tarolt) == Levag(keresett);
}

}  // namespace lbx
