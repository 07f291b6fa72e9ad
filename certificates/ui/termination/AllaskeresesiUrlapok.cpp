#include "certificates/ui/termination/AllaskeresesiUrlapok.h"

#include "certificates/termination/Allaskeresesi.h"
#include "certificates/termination/EKHOigazolas.h"
#include "certificates/ui/termination/MNL2010Form.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/KilepoForm.h"

namespace lbx {

void allaskeresesiUrlapokRegisztralasa(QWidget* szulo) {
    auto* mnl = new TMNL2010Form(szulo);
    urlapNyitoRegisztralas("TMNL2010Form", [mnl](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        mnl->FormActivate();
        mnl->exec();
        v.ok = mnl->ok;
        return v;
    });
    // The base pay alone, without showing the dialog.
    urlapNyitoRegisztralas("TMNL2010Form.AlapbertKeres", [](const UrlapKeres&) {
        MNL2010mezok.Ealapber = AlapbertKeres();
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = true;
        return v;
    });
    urlapNyitoRegisztralas<szerzodes::KilepoEKHOigazolas>(
        [](const szerzodes::KilepoEKHOigazolas::Be& be, bool) {
            EKHOigazolas(be.peldany, {be.helyseg, be.kelte});
            SzerzodesValasz<szerzodes::KilepoEKHOigazolas> v;
            v.megnyilt = true;
            v.ok = true;
            return v;
        });
}

}  // namespace lbx
