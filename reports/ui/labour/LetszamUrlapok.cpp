/*
 * Connects two headcount dialogs to the form registry and five reports to the report host. An
 * opener activates its dialog, runs it modally and returns the control values both as a struct in
 * `ki` and as strings in `mezok`. The report handlers do not open a dialog: they read the controls
 * as the last run left them, a cancelled run included.
 */
#include "reports/ui/labour/LetszamUrlapok.h"

#include <map>
#include <string>

#include "reports/labour/DolgSzabLista.h"
#include "reports/labour/NegyedevesStat.h"
#include "reports/labour/NevesZaroLetszam.h"
#include "reports/labour/Oratabla.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/labour/LetszamForms.h"
#include "reports/ui/labour/MunkaugyiForms.h"
#include "reports/ui/labour/MunkaugyiUrlapok.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void letszamUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* ledolgOra = new TLedolgOraForm(szulo);
    auto* nevesStat = new TNevesStatForm(szulo);

    urlapNyitoRegisztralas("TLedolgOraForm", [ledolgOra](const UrlapKeres& k) {
        UrlapValasz v;
        // Without `mutat` the dialog is neither activated nor shown, and the answer keeps its
        // default values.
        if (!k.mutat) return v;
        v.megnyilt = true;
        ledolgOra->FormActivate();
        ledolgOra->exec();
        // The outcome comes from the form's own flag, which FormActivate clears and Rendben sets;
        // the result of exec is not used.
        v.ok = ledolgOra->ok;
        const LedolgOraErtekek e = ledolgOra->ertekek();
        v.mezok = {{"CBkezdoHo", std::to_string(e.CBkezdoHo)},
                   {"CBzaroHo", std::to_string(e.CBzaroHo)},
                   {"CBmunkaido", std::to_string(e.CBmunkaido)}};
        v.ki = e;
        return v;
    });
    urlapNyitoRegisztralas("TNevesStatForm", [nevesStat](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        nevesStat->FormActivate();
        v.ok = nevesStat->exec() == QDialog::Accepted;
        const NevesStatErtekek e = nevesStat->ertekek();
        v.mezok = {{"CBnev", std::to_string(e.CBnev)}, {"EIRSZ", e.EIRSZ}};
        v.ki = e;
        return v;
    });

    nyomtatasokJelentes(host, "Oratabla", [ledolgOra](const UrlapKeres& k) {
        const LedolgOraErtekek e = ledolgOra->ertekek();
        Oratabla(keresEgesz(k, "CBkezdoHo", e.CBkezdoHo), keresEgesz(k, "CBzaroHo", e.CBzaroHo),
                 keresEgesz(k, "CBmunkaido", e.CBmunkaido));
    });
    nyomtatasokJelentes(host, "NevesZaroLetszam", [nevesStat](const UrlapKeres& k) {
        const NevesStatErtekek e = nevesStat->ertekek();
        NevesZaroLetszam(keresEgesz(k, "CBnev", e.CBnev), keresMezo(k, "EIRSZ", e.EIRSZ));
    });

    // The menu hands over the period alone: the rest is the dialog's.
    TEvesStatForm* evesStat = munkaugyiDialogusok().evesStat;
    // Both pointers are copied into the handlers once, at registration. Were the labour dialogs
    // not registered by then, the handlers would keep null and run on default-constructed values,
    // even after a later registration.
    THonapBeForm* honapBe = munkaugyiDialogusok().honapBe;
    nyomtatasokJelentes(host, "NegyedevesStat", [evesStat](const UrlapKeres& k) {
        const EvesStatErtekek e = evesStat ? evesStat->ertekek() : EvesStatErtekek{};
        NegyedevesStat(keresEgesz(k, "CBidoszak", e.CBidoszak), e);
    });
    nyomtatasokJelentes(host, "EvesStat", [evesStat](const UrlapKeres&) {
        EvesStat(evesStat ? evesStat->ertekek() : EvesStatErtekek{});
    });
    nyomtatasokJelentes(host, "DolgSzabLista", [honapBe](const UrlapKeres&) {
        HonapBeErtekek e = honapBe ? honapBe->ertekek() : HonapBeErtekek{};
        // Only this copy changes: the list gets false whatever the check box shows.
        e.CBreszletes = false;
        DolgSzabLista(e);
    });
}

}  // namespace lbx
