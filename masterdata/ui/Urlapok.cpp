// One call per family of master-data forms; each family registers its own.
#include "masterdata/ui/Urlapok.h"

namespace lbx {

void masterdataUrlapokRegisztralasa(QWidget* szulo) {
    (void)szulo;
}

}  // namespace lbx
