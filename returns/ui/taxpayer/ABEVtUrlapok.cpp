/*
 * Registers the opener of the taxpayer data form: one dialog serves all requests, and ok is true
 * only when it closes as accepted.
 */
#include "returns/ui/taxpayer/ABEVtUrlapok.h"

#include "returns/ui/taxpayer/ABEVtForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void abevtUrlapokRegisztralasa(QWidget* szulo) {
    auto* abevt = new TABEVtForm(szulo);
    urlapNyitoRegisztralas("TABEVtForm", [abevt](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = abevt->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
