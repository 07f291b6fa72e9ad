/*
 * Registers an opener that runs one reused TBeKilepForm modally; a request without `mutat` gets a
 * default answer, and no control values are returned.
 */
#include "reports/ui/labour/MunkaListaUrlapok.h"

#include "reports/ui/labour/BeKilepForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void munkaListaUrlapokRegisztralasa(QWidget* szulo) {
    auto* beKilep = new TBeKilepForm(szulo);
    urlapNyitoRegisztralas("TBeKilepForm", [beKilep](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        beKilep->FormActivate();
        v.ok = beKilep->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
