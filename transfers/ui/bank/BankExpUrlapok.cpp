/*
 * Keeps one bank export dialog for the whole run and registers its opener, which takes presets
 * from the request and then shows it modally.
 */
#include "transfers/ui/bank/BankExpUrlapok.h"

#include <QRadioButton>

#include "shell/registry/UrlapNyitok.h"
#include "transfers/ui/bank/BankExpForm.h"

namespace lbx {

void bankExpUrlapokRegisztralasa(QWidget* szulo) {
    auto* form = new TBankExpForm(szulo);
    urlapNyitoRegisztralas("TBankExpForm", [form](const UrlapKeres& k) {
        form->melyik = keresEgesz(k, "melyik", form->melyik);
        // Only 1 has an effect; otherwise the earlier choice stays.
        if (keresEgesz(k, "RBnormal", 0) == 1) form->RBnormal->setChecked(true);
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = form->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
