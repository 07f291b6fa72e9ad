#include "transfers/ui/list/UtalasListaUrlapok.h"

#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/MHVU.h"
#include "transfers/list/MHVU.h"

namespace lbx {

void utalasListaUrlapokRegisztralasa(QWidget*) {
    urlapNyitoRegisztralas<szerzodes::MHVU>([](const szerzodes::MHVU::Be& be, bool) {
        SzerzodesValasz<szerzodes::MHVU> v;
        v.megnyilt = true;
        v.ok = MHVU(be);
        return v;
    });
}

}  // namespace lbx
