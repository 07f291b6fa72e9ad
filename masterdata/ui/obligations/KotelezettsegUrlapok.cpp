#include "masterdata/ui/obligations/KotelezettsegUrlapok.h"

#include "masterdata/ui/obligations/TKbontListaForm.h"
#include "masterdata/ui/obligations/TKform.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/TKbontListaForm.h"

namespace lbx {

void kotelezettsegUrlapokRegisztralasa(QWidget* szulo) {
    auto* tk = new TTKform(szulo);
    auto* bontasok = new TTKbontListaForm(szulo);
    urlapNyitoRegisztralas(kotelezettsegUrlap::TTKform, [tk](const UrlapKeres& k) {
        UrlapValasz v;
        if (k.mutat) v.ok = tk->exec() == QDialog::Accepted;
        return v;
    });
    urlapNyitoRegisztralas<szerzodes::TKbontListaForm>(
        [bontasok](const szerzodes::TKbontListaForm::Be& be, bool mutat) {
            SzerzodesValasz<szerzodes::TKbontListaForm> v;
            if (!be.Caption.empty()) bontasok->setWindowTitle(qs(be.Caption));
            if (mutat) v.ok = bontasok->exec() == QDialog::Accepted;
            return v;
        });
}

}  // namespace lbx
