/*
 * Keeps one cafeteria list dialog and registers its opener, which runs it modally, or returns an
 * empty answer if showing was not requested.
 */
#include "transfers/ui/cafeteria/CafListaUrlapok.h"

#include "shell/registry/UrlapNyitok.h"
#include "transfers/ui/cafeteria/CafListaForm.h"

namespace lbx {

void cafListaUrlapokRegisztralasa(QWidget* szulo) {
    auto* form = new TCafListaForm(szulo);
    urlapNyitoRegisztralas("TCafListaForm", [form](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = form->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
