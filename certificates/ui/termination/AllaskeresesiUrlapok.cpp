/*
 * Registers the openers through which the shell reaches the job-seeker dialog and two leaver's
 * certificates. One dialog, created here as a child of szulo, is kept and refilled at each shown
 * opening. The base-pay request and the two certificate openers run without a window of their own
 * here and answer megnyilt and ok as true once their routine returns.
 */
#include "certificates/ui/termination/AllaskeresesiUrlapok.h"

#include "certificates/termination/Allaskeresesi.h"
#include "certificates/termination/EKHOigazolas.h"
#include "certificates/termination/UjEgbiztIgazolas.h"
#include "certificates/ui/termination/MNL2010Form.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/KilepoForm.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

void allaskeresesiUrlapokRegisztralasa(QWidget* szulo) {
    auto* mnl = new TMNL2010Form(szulo);
    urlapNyitoRegisztralas("TMNL2010Form", [mnl](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        mnl->FormActivate();
        mnl->exec();
        // FormActivate cleared ok before exec, so leaving with Mégse or Esc answers false.
        v.ok = mnl->ok;
        return v;
    });
    // The base pay alone, without showing the dialog.
    urlapNyitoRegisztralas("TMNL2010Form.AlapbertKeres", [](const UrlapKeres&) {
        // Just the Ealapber field of the shared MNL2010mezok is written; its other fields keep
        // what they held.
        MNL2010mezok.Ealapber = AlapbertKeres();
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = true;
        return v;
    });
    // The menu's income certificate ("mit" = the copies) in the job it began,
    // issued in the company's town on the working date.
    urlapNyitoRegisztralas("TKilepoForm.UjEgbiztIgazolas", [](const UrlapKeres& k) {
        UjEgbiztIgazolas(keresEgesz(k, "mit", 1), {Levag(ZorqYrek.varos.get()), MaiDatum});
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
