#include "masterdata/ui/obligations/KotelezettsegUrlapok.h"

#include "masterdata/ui/obligations/TKbontListaForm.h"
#include "masterdata/ui/obligations/TKform.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void kotelezettsegUrlapokRegisztralasa(QWidget* szulo) {
    auto* tk = new TTKform(szulo);
    auto* bontasok = new TTKbontListaForm(szulo);
    urlapNyitoRegisztralas(kotelezettsegUrlap::TTKform, [tk](const UrlapKeres& k) {
        UrlapValasz v;
        if (k.mutat) v.ok = tk->exec() == QDialog::Accepted;
        return v;
    });
    urlapNyitoRegisztralas(kotelezettsegUrlap::TTKbontListaForm, [bontasok](const UrlapKeres& k) {
        UrlapValasz v;
        auto it = k.mezok.find(kotelezettsegUrlap::Caption);
        if (it != k.mezok.end()) bontasok->setWindowTitle(qs(it->second));
        if (k.mutat) v.ok = bontasok->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace lbx
