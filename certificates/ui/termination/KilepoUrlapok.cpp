#include "certificates/ui/termination/KilepoUrlapok.h"

#include "certificates/ui/termination/KilepoForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void kilepoUrlapokRegisztralasa(QWidget* szulo) {
    auto* kilepo = new TKilepoForm(szulo);
    urlapNyitoRegisztralas("TKilepoForm", [kilepo](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        kilepo->FormActivate();
        v.ok = kilepo->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
