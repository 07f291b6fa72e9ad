/*
 * Builds one entry-papers dialog and registers its opener: a showing request refreshes and runs it
 * modally, and `ok` means it closed as accepted; without `mutat` nothing opens.
 */
#include "certificates/ui/entry/BelepNyilUrlapok.h"

#include "certificates/ui/entry/BelepNyilForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void belepNyilUrlapokRegisztralasa(QWidget* szulo) {
    auto* belep = new TBelepNyilForm(szulo);
    urlapNyitoRegisztralas("TBelepNyilForm", [belep](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        belep->FormActivate();
        v.ok = belep->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
