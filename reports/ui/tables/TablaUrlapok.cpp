#include "reports/ui/tables/TablaUrlapok.h"

#include <string>

#include "reports/tables/CafAdoTabla.h"
#include "reports/tables/JovedelemJarulek.h"
#include "reports/ui/calculator/NetKalkForm.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/tables/CafAdoForm.h"
#include "reports/ui/tables/IJTform.h"
#include "reports/ui/tables/JovJarForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

std::string jelzo(bool b) { return b ? "1" : "0"; }

}  // namespace

void tablaUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* netKalk = new TNetKalkForm(szulo);
    urlapNyitoRegisztralas("TNetKalkForm", [netKalk](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        netKalk->FormActivate();
        netKalk->exec();
        v.ok = true;
        return v;
    });

    auto* ijt = new TIJTform(szulo);
    urlapNyitoRegisztralas("TIJTform", [ijt](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        ijt->FormActivate();
        v.ok = ijt->exec() == QDialog::Accepted;
        return v;
    });

    auto* caf = new TCafAdoForm(szulo);
    urlapNyitoRegisztralas("TCafAdoForm", [caf](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        caf->FormActivate();
        v.ok = caf->exec() == QDialog::Accepted;
        return v;
    });
    nyomtatasokJelentes(host, "CafAdotablaUj",
                        [caf](const UrlapKeres&) { CafAdotablaUj(caf->ertekek()); });

    auto* jovJar = new TJovJarForm(szulo);
    urlapNyitoRegisztralas("TJovJarForm", [jovJar](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        jovJar->FormActivate();
        jovJar->exec();
        v.ok = jovJar->ok;
        const JovJarErtekek e = jovJar->ertekek();
        v.mezok = {{"Emunkaszam", e.Emunkaszam},
                   {"excelbe", jelzo(jovJar->excelbe)},
                   {"ok", jelzo(jovJar->ok)},
                   {"EUtvonal", e.EUtvonal},
                   {"Efilenev", e.Efilenev}};
        return v;
    });
    nyomtatasokJelentes(host, "JovedelemEsJarulekTabla", [jovJar](const UrlapKeres& k) {
        JovedelemEsJarulekTabla(jovJar->ertekek(), keresMezo(k, "munkaszam"),
                                keresMezo(k, "nyomtat", "1") == "1", keresMezo(k, "excelbe") == "1",
                                keresMezo(k, "utvonal"));
    });
}

}  // namespace lbx
