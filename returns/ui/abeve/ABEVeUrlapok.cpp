#include "returns/ui/abeve/ABEVeUrlapok.h"

#include "returns/ui/abeve/ABEVeForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void abeveUrlapokRegisztralasa(QWidget* szulo) {
    auto* abeve = new TABEVeForm(szulo);
    // The menu hands over the form to export in `nyomtatvany`.
    urlapNyitoRegisztralas("TABEVeForm", [abeve](const UrlapKeres& k) {
        UrlapValasz v;
        abeve->nyomtatvany = keresMezo(k, "nyomtatvany");
        if (!k.mutat) return v;
        v.megnyilt = true;
        abeve->exec();
        return v;
    });
}

}  // namespace lbx
