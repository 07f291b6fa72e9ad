// Commands of the menu "Lekérdezések".
#include <cstdlib>
#include <string>
#include <tuple>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "platform/Clock.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/menu/ParancsSegedek.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/BJRendezesForm.h"
#include "shell/registry/szerzodes/BJform.h"
#include "shell/registry/szerzodes/Nyomt.h"

namespace lbx::parancs {
namespace {

// One chooser serves several certificates and lists, and `mit` tells it which was asked for. The
// menu below passes 1 to 3 and 5 to 9, each from a single command.
void tobbJV(int mit) { mutat("TTobbJVvalForm", {{"mit", szam(mit)}}); }

void Brjegyzk1Click() {
    // The form is shared, so the cost-centre fields are switched off and emptied for this register
    // only.
    UrlapValasz d = mutat("TBJform", {{"CBosszMSZ.Enabled", "0"},
                                      {"CBosszMSZ", "0"},
                                      {"Emunkaszam.Enabled", "0"},
                                      {"Emunkaszam", ""},
                                      {"Caption", "Bérjegyzék"}});
    // The fields are enabled again before the answer is looked at, so a cancelled dialog restores
    // the form too.
    UrlapBeallitas("TBJform", {{"CBosszMSZ.Enabled", "1"},
                               {"CBosszMSZ", "1"},
                               {"Emunkaszam.Enabled", "1"},
                               {"Emunkaszam", ""}});
    if (!d.ok) return;
    // Every value of the dialog goes to the register: its struct when it left
    // one, else its fields.
    const szerzodes::BJertekek e =
        d.ki.has_value() ? szerzodesKi<szerzodes::BJform>(d) : szerzodes::bjErtekek(d.mezok);
    // The sorting form gets the month just chosen and runs before the register. Its answer is not
    // looked at, so the register follows however that form is closed.
    UrlapMegnyitas<szerzodes::BJRendezesForm>({.honap = e.CBHonap});
    // The request carries the dialog's values twice, as the struct and as text fields, with the
    // month added once more under the name "honap".
    UrlapKeres k = szerzodesKeres<szerzodes::BerjegyzekJelentes>(e, true);
    k.mezok = szerzodes::bjMezok(e);
    k.mezok["honap"] = szam(e.CBHonap);
    UrlapMegnyitas(k);
}

void Brszmfejtseksszestlistja1Click() {
    UrlapValasz d = mutat("TJHOform", {{"Caption", "Bérszámfejtés összesítő"}});
    // TJHOform also serves the monthly summary command, which passes no caption of its own, so the
    // usual one must be put back, on cancel as well.
    UrlapBeallitas("TJHOform", {{"Caption", "Jogcím havi összesítő"}});
    if (d.ok) mutat("TNyomtatasok.BerszamfejtesekOsszListaja");
}

void Dolgozkszabadsgsszesttblja1Click() {
    // The detail box is hidden and cleared, as this list does not offer the choice; it is made
    // visible again before the test for OK.
    UrlapValasz d = mutat("THonapBeForm", {{"CBreszletes.Visible", "0"}, {"CBreszletes", "0"}});
    UrlapBeallitas("THonapBeForm", {{"CBreszletes.Visible", "1"}});
    if (d.ok) mutat("TNyomtatasok.DolgSzabLista");
}

void Jvedelemsjrulktbla1Click() {
    UrlapValasz d = mutat("TJovJarForm");
    if (!d.ok) return;
    // The text is passed on through Levag, so the report gets it in trimmed form.
    const std::string msz = Levag(d.mezok["Emunkaszam"]);
    bool excelbe = d.mezok["excelbe"] == "1";
    // Printing and Excel exclude each other: "1" in `excelbe` gives "0" in `nyomtat`, and the
    // reverse. The path is joined and passed in both cases.
    mutat("TNyomtatasok.JovedelemEsJarulekTabla",
          {{"munkaszam", msz},
           {"nyomtat", jelzo(!excelbe)},
           {"excelbe", jelzo(excelbe)},
           {"utvonal", pathJoin({d.mezok["EUtvonal"], d.mezok["Efilenev"]})}});
}

void artsiktelezettsgek1Click() {
    bool reszletes = ui().ask("Részletes listát nyomtassak?");
    // The preview opens only when the list really ran, otherwise it would have nothing new to
    // show.
    if (mutat("TListaKeszForm.TartKotLista", {{"reszletes", jelzo(reszletes)}}).megnyilt)
        mutat("TNyomt");
}

void Arnyosszolglatiidlista1Click() {
    UrlapBeallitas("TListaKeszForm", {{"Feladat", "Adatok összegyűjtése..."}});
    // The result is kept in a variable so that the task label can be cleared first, whether or not
    // the list ran.
    bool futott = mutat("TListaKeszForm.AranyosSzolgalatiIdo").megnyilt;
    UrlapBeallitas("TListaKeszForm", {{"Feladat", ""}});
    if (futott) mutat("TNyomt");
}

void Havinegyedvessvesltszmkeresetszmfejts1Click() {
    UrlapValasz d = mutat("TEvesStatForm");
    if (!d.ok) return;
    NyomtatasKezdes();
    NyomtatasVege();
    mutat("TNyomtatasok.NegyedevesStat", {{"CBidoszak", d.mezok["CBidoszak"]}});
}

void Haviegyenrtkesmunkagyistatisztika1Click() {
    // The form is shared with the other monthly statistics command, which enables these two boxes.
    // Each of the two sets their state when it opens the form, so nothing is restored afterwards.
    UrlapValasz d =
        mutat("THStatForm",
              {{"CBreszletes.Enabled", "0"}, {"CBkiesoTilt.Enabled", "0"}, {"CBkiesoTilt", "0"}});
    if (!d.ok) return;
    ui().message(
        "Tisztelt Felhasználónk!\nA kimutatás nagymértékben függ az Ön által a dolgozóhoz "
        "megadott beállításoktól. Éppen ezért kérjük, hogy ha bármilyen módosítást végez a "
        "dolgozók alap-, illetve jogviszony-adataiban, ezután manuálisan ellenőrizze a rendszer "
        "működését (számoljon utána). A jelentést csak ezután küldje be.");
    mutat("TNyomtatasok.UjHaviStat");
}

// The day from which the M30 forms open outside the developer environment.
constexpr int M30_NYITAS[3] = {2026, 1, 15};

// The two M30 commands: the computer's date decides.
void m30(const std::string& urlapNev) {
    const DateTime most = now();
    // Needs a numeric EvSzam, as std::stoi throws otherwise, even in the developer environment.
    int ev = std::stoi(EvSzam);
    // Tuples compare by year, then month, then day: 2026.1.14 is too early, while 2026.1.15 and
    // 2027.1.1 both pass. Comparing the parts separately would refuse the latter.
    const bool nyitva = std::make_tuple(most.year, most.month, most.day) >=
                        std::make_tuple(M30_NYITAS[0], M30_NYITAS[1], M30_NYITAS[2]);
    // The developer environment comes first and skips both date limits, after a message.
    if (FejlesztoiKornyezet()) {
        ui().message("FIGYELEM! Kivenni a korlátozásokat, csak nekem nyomtatódik!");
        // The form name is the open year's two digits followed by the given name: in 2025, "M30
        // igazolás" becomes "25M30 igazolás".
        mutat("TABEVeForm", {{"nyomtatvany", yy() + urlapNev}});
    } else if (most.year <= ev) {
        // Tested before the opening day, so a form for the current year stays closed even after
        // that day: with 2026 open in March 2026 the operator is told to wait for 2027.
        ui().message("A nyomtatvány a " + std::to_string(ev + 1) + ". évben lesz csak elérhető.");
    } else if (nyitva) {
        mutat("TABEVeForm", {{"nyomtatvany", yy() + urlapNev}});
    } else {
        // The date in this text is written out by hand, so a change of M30_NYITAS has to be
        // repeated here.
        ui().message("A nyomtatvány előreláthatóan 2026.01.15 után lesz elérhető.");
    }
}

}  // namespace

void lekerdezesParancsok(Tabla& t) {
    // The chooser leaves its choice in the global JVrek, so the form is opened without any field;
    // cancelling the chooser ends the command.
    t["Keresetiigazols1Click"] = [] {
        if (jogviszonyValasztas()) mutat("TKerIgForm");
    };
    t["Igazolsalevontjrulkokrl1Click"] = [] { tobbJV(5); };
    t["Jvedelemigazolsegyb1Click"] = [] {
        if (jogviszonyValasztas()) mutat("TUjKerigForm");
    };
    t["EKHOigazols1Click"] = [] { tobbJV(8); };
    t["Brjegyzk1Click"] = Brjegyzk1Click;
    t["Brszmfejtseksszestlistja1Click"] = Brszmfejtseksszestlistja1Click;
    t["Cafeteriautalslista1Click"] = [] { mutat("TCafListaForm"); };
    t["Brkartonoknyomtatsa1Click"] = [] { tobbJV(1); };
    t["Rendszeressnemrendszeresjvedlemek1Click"] = [] { tobbJV(6); };
    // The names in the last list must match the dialog's field names exactly, since they are
    // looked up in its answer and handed on under the same names.
    t["Egyjogcmdolgozkra1Click"] = [] {
        jelentes("TEgyJogcDolgForm", "JogcimDolgozokra", {}, {"Ejkod", "Eirsz"});
    };
    t["Dolgozvesjogcmei1Click"] = [] { tobbJV(9); };
    // With no field list, only the dialog's OK counts here: none of its values is passed to the
    // report.
    t["Jogcmhavisszest1Click"] = [] { jelentes("TJHOform", "JogcimHaviOsszesito"); };
    t["vesjogcmtbla1Click"] = [] { mutat("TIJTform"); };
    t["Dolgozkszabadsgsszesttblja1Click"] = Dolgozkszabadsgsszesttblja1Click;
    t["Szabadsgkartonnyomtatsa1Click"] = [] { tobbJV(2); };
    // This command and the next use the same dialog and the same two month fields; only the report
    // differs.
    t["Rszletesfoglalkoztatsitbla1Click"] = [] {
        jelentes("TFTform", "FoglalkoztatoTabla", {}, {"CBhonaptol", "CBhonapig"});
    };
    t["Kiesidktbla1Click"] = [] {
        jelentes("TFTform", "KiesoIdoTabla", {}, {"CBhonaptol", "CBhonapig"});
    };
    t["Foglalkoztatsinaptrnyomtatsa1Click"] = [] {
        ui().message(
            "FIGYELEM! Jelenleg ez még egy fejlesztés alatt álló lekérdezés, ezért egyenlőre "
            "csak tesztelésre, kiegészítő info nyerésére használja! Visszajelzéseket szívesen "
            "fogadunk!");
        mutat("TFoglNaptForm");
    };
    t["Jrulksadtbla1Click"] = [] { mutat("TAJTform"); };
    t["Adsjralapsrtktbla1Click"] = [] { mutat("TAesJform"); };
    t["Cafeteriaadtbla1Click"] = [] { jelentes("TCafAdoForm", "CafAdotablaUj"); };
    t["Jvedelemsjrulktbla1Click"] = Jvedelemsjrulktbla1Click;
    // A yes or no question stands in for a dialog. Both answers start the report, no simply giving
    // the undetailed form.
    t["Adkadkedvezmnyektblja1Click"] = [] {
        bool reszletes = ui().ask("Részletesen, havi bontásban?");
        mutat("TNyomtatasok.AdokesKedvezmenyek", {{"reszletes", jelzo(reszletes)}});
    };
    t["Szochoskedvezmnytbla1Click"] = [] { mutat("TSzochoForm"); };
    t["Dolgoztlevontnyugdjjrulktbla1Click"] = [] { mutat("TNyomtatasok.LevontNYJtable"); };
    t["NYENYIlapnyomtatsa1Click"] = [] { tobbJV(3); };
    t["artsiktelezettsgek1Click"] = artsiktelezettsgek1Click;
    // Three commands in a row ask for a month with the same form and hand over just CBHonap.
    t["Dolgozkhavimunkaszmbeosztsa1Click"] = [] {
        jelentes("THonapValForm", "MSZmegosztas", {}, {"CBHonap"});
    };
    t["Bruttbrekmunkaszmonknt1Click"] = [] {
        jelentes("THonapValForm", "MSZberek", {}, {"CBHonap"});
    };
    t["Havibradatokmunkaszmszerint1Click"] = [] {
        jelentes("THonapValForm", "BeradatokKoltsegviselonkent", {}, {"CBHonap"});
    };
    t["EFOvesigazols1Click"] = [] { tobbJV(7); };
    t["EFOidszakiigazols1Click"] = [] { mutat("TEFOidoszakiForm"); };
    t["Egyszerstettfoglalkoztats1Click"] = [] { mutat("TEFtablaForm"); };
    // Both boxes are enabled explicitly, because the form's other command leaves them disabled.
    t["Havimunkagyistatisztika1Click"] = [] {
        jelentes(
            "THStatForm", "HaviStat",
            {{"CBreszletes.Enabled", "1"}, {"CBkiesoTilt.Enabled", "1"}, {"CBkiesoTilt", "0"}});
    };
    t["Havinegyedvessvesltszmkeresetszmfejts1Click"] = Havinegyedvessvesltszmkeresetszmfejts1Click;
    t["Negyedveszrltszm1Click"] = [] {
        jelentes("TNevesStatForm", "NevesZaroLetszam", {}, {"EIRSZ", "CBnev"});
    };
    t["Munkagyirszleteslista1Click"] = [] { mutat("TMunkaugyiForm"); };
    t["Ledolgozottratbla1Click"] = [] {
        jelentes("TLedolgOraForm", "Oratabla", {}, {"CBkezdoHo", "CBzaroHo", "CBmunkaido"});
    };
    t["Adottidszakbanfluktuci1Click"] = [] { mutat("TBeKilepForm"); };
    t["Arnyosszolglatiidlista1Click"] = Arnyosszolglatiidlista1Click;
    t["Haviegyenrtkesmunkagyistatisztika1Click"] = Haviegyenrtkesmunkagyistatisztika1Click;
    t["Munkagyitbla1Click"] = [] {
        ui().message(
            "A kimutatás készítése, adatgyűjtésekkel bővítése még folyamatban van. Kis türelmet "
            "kérünk a végleges verzió elkészültéig.");
        mutat("TMunkaTablaForm");
    };
    t["M30flapoknyomtatsa1Click"] = [] { m30("M30 (nyomtatás)"); };
    t["M30exportNYKbaflapokEKHO1Click"] = [] { m30("M30 igazolás"); };
    // No report runs before this preview, and the label tells the operator that the result is that
    // of the last printing.
    t["Legutbbinyomtatsmegtekintse1Click"] = [] {
        UrlapMegnyitas<szerzodes::Nyomt>({.Label1 = "Legutóbbi nyomtatás eredménye"});
    };
}

}  // namespace lbx::parancs
