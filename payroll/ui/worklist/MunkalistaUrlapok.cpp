#include "payroll/ui/worklist/MunkalistaUrlapok.h"

#include "payroll/ui/worklist/JRMform.h"
#include "payroll/worklist/Munkalista.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void munkalistaUrlapokRegisztralasa(QWidget* szulo) {
    munkalistaTelepites();
    auto* jrm = new TJRMform(szulo);
    // "kod", "nev" and "ertek" in; "ertek" out when "Rögzítés" was pressed.
    urlapNyitoRegisztralas("TJRMform", [jrm](const UrlapKeres& k) {
        UrlapValasz v;
        jrm->kod = keresMezo(k, "kod");
        jrm->nev = keresMezo(k, "nev");
        jrm->ertek = keresMezo(k, "ertek");
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = jrm->exec() == QDialog::Accepted;
        if (v.ok) v.mezok["ertek"] = jrm->ertek;
        return v;
    });
}

}  // namespace lbx
