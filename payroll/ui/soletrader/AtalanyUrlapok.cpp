#include "payroll/ui/soletrader/AtalanyUrlapok.h"

#include "core/text/Szovegek.h"
#include "payroll/soletrader/Atalanyadozo.h"
#include "payroll/ui/soletrader/AEVjovSzamForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void atalanyUrlapokRegisztralasa(QWidget* szulo) {
    atalanyadozoTelepites();
    auto* jov = new TAEVjovSzamForm(szulo);
    // "szazalek" in, "jovedelem" out (0 after "Mégse").
    urlapNyitoRegisztralas("TAEVjovSzamForm", [jov](const UrlapKeres& k) {
        UrlapValasz v;
        jov->szazalek = SzamErtek(keresMezo(k, "szazalek", "0"));
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = jov->exec() == QDialog::Accepted;
        v.mezok["jovedelem"] = TizedesSzoveg(jov->jovedelem);
        return v;
    });
}

}  // namespace lbx
