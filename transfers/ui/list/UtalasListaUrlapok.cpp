/*
 * Registers the monthly transfer list as a typed command: the opener runs MHVU through the report
 * host and returns its result in ok.
 */
#include "transfers/ui/list/UtalasListaUrlapok.h"

#include "reports/ui/host/Nyomtatasok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/MHVU.h"
#include "transfers/list/MHVU.h"

namespace lbx {

void utalasListaUrlapokRegisztralasa(QWidget* szulo) {
    TNyomtatasok* host = nyomtatasokPeldany(szulo);
    // The unnamed bool is ignored.
    urlapNyitoRegisztralas<szerzodes::MHVU>([host](const szerzodes::MHVU::Be& be, bool) {
        SzerzodesValasz<szerzodes::MHVU> v;
        v.megnyilt = true;
        host->futtatas([&] { v.ok = MHVU(be); });
        return v;
    });
}

}  // namespace lbx
