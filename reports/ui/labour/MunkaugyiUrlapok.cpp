/*
 * Creates the labour dialogs once and registers openers that run them and, with the report host,
 * handlers that print from their values. Where dialogusNyito is used, the request's settings are
 * applied first, then FormActivate, exec and the read-back follow. Dialog and report meet only in
 * the controls: a handler reads what the last run left there, accepted or not. The pointers are
 * also published through munkaugyiDialogusok, so a registration that copies them has to come after
 * this one.
 */
#include "reports/ui/labour/MunkaugyiUrlapok.h"

#include <QCheckBox>
#include <QWidget>
#include <map>
#include <string>

#include "platform/Alaphelyzet.h"
#include "reports/labour/HaviStat.h"
#include "reports/labour/MunkaidoTablak.h"
#include "reports/labour/SzabadsagAllitas.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/labour/MunkaugyiForms.h"
#include "reports/ui/labour/SZABmodForm.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/SzabadsagAllitasLista.h"

namespace lbx {

namespace {

// Non-owning pointers; the forms belong to their Qt parent. Empty until
// munkaugyiUrlapokRegisztralasa fills them.
MunkaugyiDialogusokMutatok dialogusok;
// The registered reset only forgets the pointers; it does not delete the forms, and lambdas that
// captured a form keep their own copy.
const AlaphelyzetResz dialogusokAlaphelyzet(Reteg::reports, "munkaugyi dialogusok",
                                            [] { dialogusok = {}; });

std::string jel(bool b) { return b ? "1" : "0"; }

// The menu's settings: "<box>" ticks, "<control>.Enabled" and
// "<control>.Visible" set the state of the named controls.
void beallitas(const std::map<std::string, QWidget*>& vezerlok,
               const std::map<std::string, std::string>& mezok) {
    for (const auto& [nev, ertek] : mezok) {
        // For "CBreszletes.Enabled" p is 11 and the name looked up is "CBreszletes". Without a dot
        // p is npos, and substr then gives the whole name.
        const std::size_t p = nev.find('.');
        auto it = vezerlok.find(nev.substr(0, p));
        // Names outside the map are skipped, so a control can be reached only if its opener lists
        // it.
        if (it == vezerlok.end()) continue;
        // Exactly "1" means on; any other text, "true" or an empty one included, switches off.
        const bool be = ertek == "1";
        if (p == std::string::npos) {
            // A bare name acts on check boxes only; for another kind of widget the cast gives null
            // and nothing happens.
            if (auto* c = qobject_cast<QCheckBox*>(it->second)) c->setChecked(be);
        } else if (nev.compare(p, std::string::npos, ".Enabled") == 0) {
            it->second->setEnabled(be);
        } else if (nev.compare(p, std::string::npos, ".Visible") == 0) {
            it->second->setVisible(be);
        }
    }
}

// The opener of a dialog: the menu's settings, the activation, the modal
// run, the values back as `ki` and as string fields.
template <class Form, class Mezok>
UrlapNyito dialogusNyito(Form* f, std::map<std::string, QWidget*> vezerlok, Mezok mezok) {
    // The map and the converter are captured by value because the opener is called after this
    // function has returned; the form must stay alive that long.
    return [f, vezerlok, mezok](const UrlapKeres& k) {
        // Runs even when the dialog is not to be shown, so a request can prepare the controls
        // alone. It also precedes FormActivate, which may overwrite a tick, as THonapBeForm does
        // with CBreszletes.
        beallitas(vezerlok, k.mezok);
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        f->FormActivate();
        v.ok = f->exec() == QDialog::Accepted;
        // Read after cancelling as well; `ok` alone tells the two cases apart.
        const auto e = f->ertekek();
        v.mezok = mezok(e);
        v.ki = e;
        return v;
    };
}

}  // namespace

const MunkaugyiDialogusokMutatok& munkaugyiDialogusok() { return dialogusok; }

void munkaugyiUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* hstat = new THStatForm(szulo);
    auto* honapBe = new THonapBeForm(szulo);
    auto* evesStat = new TEvesStatForm(szulo);
    auto* ft = new TFTform(szulo);
    auto* szabMod = new TSZABmodForm(szulo);
    dialogusok = {hstat, honapBe, evesStat, ft};

    urlapNyitoRegisztralas(
        "THStatForm",
        dialogusNyito(
            hstat, {{"CBreszletes", hstat->CBreszletes}, {"CBkiesoTilt", hstat->CBkiesoTilt}},
            [](const HStatErtekek& e) {
                // As text, a combo box is its position and a check box "1" or "0", the form
                // beallitas accepts for a tick.
                return std::map<std::string, std::string>{{"CBhonap", std::to_string(e.CBhonap)},
                                                          {"EMSZ", e.EMSZ},
                                                          {"CBezerFt", jel(e.CBezerFt)},
                                                          {"EDatum", e.EDatum},
                                                          {"EIRSZ", e.EIRSZ},
                                                          {"CBreszletes", jel(e.CBreszletes)},
                                                          {"CBkiesoTilt", jel(e.CBkiesoTilt)}};
            }));
    urlapNyitoRegisztralas("THonapBeForm",
                           dialogusNyito(honapBe, {{"CBreszletes", honapBe->CBreszletes}},
                                         [](const HonapBeErtekek& e) {
                                             return std::map<std::string, std::string>{
                                                 {"CBhoKezd", std::to_string(e.CBhoKezd)},
                                                 {"CBhoVege", std::to_string(e.CBhoVege)},
                                                 {"EMHirsz", e.EMHirsz},
                                                 {"CBkilepettis", jel(e.CBkilepettis)},
                                                 {"CBreszletes", jel(e.CBreszletes)}};
                                         }));
    urlapNyitoRegisztralas("TEvesStatForm",
                           dialogusNyito(evesStat, {{"CBkiesoTilt", evesStat->CBkiesoTilt}},
                                         [](const EvesStatErtekek& e) {
                                             return std::map<std::string, std::string>{
                                                 {"CBidoszak", std::to_string(e.CBidoszak)},
                                                 {"EMSZ", e.EMSZ},
                                                 {"EIrsz", e.EIrsz},
                                                 {"CBezerFt", jel(e.CBezerFt)},
                                                 {"CBkiesoTilt", jel(e.CBkiesoTilt)}};
                                         }));
    // With an empty map no request field can touch this dialog's controls.
    urlapNyitoRegisztralas("TFTform", dialogusNyito(ft, {}, [](const FTertekek& e) {
                               return std::map<std::string, std::string>{
                                   {"CBhonaptol", std::to_string(e.CBhonaptol)},
                                   {"CBhonapig", std::to_string(e.CBhonapig)},
                                   {"CBjelleg", std::to_string(e.CBjelleg)},
                                   {"CBfMod", std::to_string(e.CBfMod)},
                                   {"CBbermod", std::to_string(e.CBbermod)},
                                   {"CBgongyolitve", jel(e.CBgongyolitve)},
                                   {"EIRSZ", e.EIRSZ}};
                           }));
    // Registered without dialogusNyito: the answer carries neither `ki` nor fields, and the
    // request's settings are not applied.
    urlapNyitoRegisztralas("TSZABmodForm", [szabMod](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        szabMod->FormActivate();
        v.ok = szabMod->exec() == QDialog::Accepted;
        return v;
    });

    // The monthly labour reports read the dialog's last values.
    nyomtatasokJelentes(host, "HaviStat",
                        [hstat](const UrlapKeres&) { HaviStat(hstat->ertekek()); });
    nyomtatasokJelentes(host, "UjHaviStat",
                        [hstat](const UrlapKeres&) { UjHaviStat(hstat->ertekek()); });

    // The tables read the month range handed over and the dialog's filters.
    nyomtatasokJelentes(host, "KiesoIdoTabla", [ft](const UrlapKeres& k) {
        // e is passed whole besides the range, so its own month fields can differ from the two
        // arguments before it.
        const FTertekek e = ft->ertekek();
        KiesoIdoTabla(keresEgesz(k, "CBhonaptol", e.CBhonaptol),
                      keresEgesz(k, "CBhonapig", e.CBhonapig), e);
    });
    nyomtatasokJelentes(host, "FoglalkoztatoTabla", [ft](const UrlapKeres& k) {
        const FTertekek e = ft->ertekek();
        FoglalkoztatoTabla(keresEgesz(k, "CBhonaptol", e.CBhonaptol),
                           keresEgesz(k, "CBhonapig", e.CBhonapig), e);
    });
    nyomtatasokJelentes(host, "SzabadsagAllitasLista", [](const UrlapKeres& k) {
        // No dialog is involved here; the arguments come from the request's typed contract.
        const auto be = szerzodesBe<szerzodes::SzabadsagAllitasLista>(k);
        SzabadsagAllitasLista(be.tarol, be.hozottNullazas, be.egyebNullazas);
    });
}

}  // namespace lbx
