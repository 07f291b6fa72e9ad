/*
 * Creates four dialogs under szulo, registers an opener for each and reports two printouts to the
 * host. The dialogs live on between requests, and the printouts read their controls when they run,
 * so a printout uses the state its dialog was left in.
 */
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

// A dialog shown modally from its defaults; OK is its accepting button.
template <class D>
UrlapNyito dialogusNyito(D* d) {
    // The reply stays at its default unless the request asks for showing. TIJTform does not accept
    // itself, so its ok comes back false.
    return [d](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        d->FormActivate();
        v.ok = d->exec() == QDialog::Accepted;
        return v;
    };
}

}  // namespace

void tablaUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* netKalk = new TNetKalkForm(szulo);
    urlapNyitoRegisztralas("TNetKalkForm", dialogusNyito(netKalk));

    auto* ijt = new TIJTform(szulo);
    urlapNyitoRegisztralas("TIJTform", dialogusNyito(ijt));

    auto* caf = new TCafAdoForm(szulo);
    urlapNyitoRegisztralas("TCafAdoForm", dialogusNyito(caf));
    nyomtatasokJelentes(host, "CafAdotablaUj",
                        [caf](const UrlapKeres&) { CafAdotablaUj(caf->ertekek()); });

    auto* jovJar = new TJovJarForm(szulo);
    // Has its own opener because the reply must also tell print from export: ok and excelbe travel
    // as "1" or "0" beside the text fields, which are filled in after a cancel too.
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
        // Period and filters come from the dialog, the rest from the request, under other names
        // than the opener's reply uses: Emunkaszam there is munkaszam here, EUtvonal is utvonal.
        // nyomtat falls back to "1", so printing is on unless the request says otherwise.
        JovedelemEsJarulekTabla(jovJar->ertekek(), keresMezo(k, "munkaszam"),
                                keresMezo(k, "nyomtat", "1") == "1", keresMezo(k, "excelbe") == "1",
                                keresMezo(k, "utvonal"));
    });
}

}  // namespace lbx
