/*
 * Registers the leaver's certificate dialog and the contribution certificate for the shell. The
 * dialog is created once under szulo and refreshed by FormActivate before each exec; the
 * certificate prints straight from the values of its request.
 */
#include "certificates/ui/termination/KilepoUrlapok.h"

#include "certificates/termination/JarulekIgazolas.h"
#include "certificates/ui/termination/KilepoForm.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/KilepoForm.h"

namespace lbx {

void kilepoUrlapokRegisztralasa(QWidget* szulo) {
    auto* kilepo = new TKilepoForm(szulo);
    urlapNyitoRegisztralas("TKilepoForm", [kilepo](const UrlapKeres& k) {
        UrlapValasz v;
        // A request that does not ask for showing gets the default answer and leaves the dialog
        // untouched.
        if (!k.mutat) return v;
        v.megnyilt = true;
        kilepo->FormActivate();
        v.ok = kilepo->exec() == QDialog::Accepted;
        return v;
    });
    // The multi-relationship selector's certificates, in the job it began.
    urlapNyitoRegisztralas<szerzodes::KilepoJarulekIgNyomt>(
        [](const szerzodes::KilepoJarulekIgNyomt::Be& be, bool) {
            JarulekIgNyomt(be.peldany, {be.helyseg, be.kelte}, be.munkaltatoit);
            SzerzodesValasz<szerzodes::KilepoJarulekIgNyomt> v;
            v.megnyilt = true;
            v.ok = true;
            return v;
        });
}

}  // namespace lbx
