// Commands of the menus "Törzsadatok" and "Havi teendők".
#include <cstdlib>
#include <string>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/records/Config.h"
#include "core/sort/Rendezesek.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/menu/ParancsSegedek.h"
#include "shell/menu/WyqUtvonal.h"
#include "shell/startup/Programadatok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/BJRendezesForm.h"
#include "shell/registry/szerzodes/BJform.h"
#include "shell/registry/szerzodes/DRform.h"
#include "shell/registry/szerzodes/HBSZform.h"
#include "shell/registry/szerzodes/MunkaSZform.h"
#include "shell/registry/szerzodes/TFform.h"

namespace lbx::parancs {
namespace {

// The form is chosen by its full name as text, usually with the year in front: if yy() gives "25",
// the caller's "08 járulék bevallás" arrives as "2508 járulék bevallás".
void abev(const std::string& nyomtatvany) { mutat("TABEVeForm", {{"nyomtatvany", nyomtatvany}}); }

void Belptetpaproknyomtatsa1Click() {
    // Text order is date order here, so 2025.01.01 is still held back and 2025.01.02 passes.
    // Before that day the form opens only when FejlesztoiKornyezet() is true, and then after a
    // reminder.
    if (MaiDatum < "2025.01.02") {
        if (!FejlesztoiKornyezet()) {
            ui().message(
                "Az adóelőleg nyilatkozatok előreláthatóan 2025.01.02 után lesznek elérhetőek.");
            return;
        }
        ui().message(
            "Kivenni a dátumkorlátozást az adóelőleg nyilatkozatról! Ügyfelek nem tudják "
            "indítani!");
    }
    mutat("TBelepNyilForm");
}

void T1011atadasClick() {
    if (FejlesztoiKornyezet())
        abev(yy() + "T1011U bejelentés");
    else
        ui().message("A nyomtatvány még nem elérhető.");
}

void Rendezssorszmra1Click() {
    showSortWindow();
    // Both sort commands put DOLGADAT in order first and run Jogviszonyrendezes last. The message
    // in between speaks of the first step only.
    DOLGADATsorszamRendezes();
    ui().message("A dolgozók sorszámra rendezése megtörtént.");
    Jogviszonyrendezes();
}

void Rendezsnvsorba1Click() {
    showSortWindow();
    DOLGADATnevsorRendezes();
    Jogviszonyrendezes();
}

// The payroll-result dialog TBJform for the signature sheet, the denomination
// list and the pay register: prepared, shown, put back; on OK the sort order
// of the month and the report.
struct BJdialogus {
    // elotte goes in with the opening of the dialog, utana as soon as it closes, whether accepted
    // or cancelled. jelentesUtan goes in only after an accepted dialog's report and may be empty.
    Mezok elotte, utana, jelentesUtan;
};

void bjJelentes(const BJdialogus& b, const std::string& jelentesNev, bool kpOpcio) {
    UrlapValasz d = mutat("TBJform", b.elotte);
    // Put back before the test of d.ok, so that a cancelled dialog gets it too. The answers are
    // already held in d and are not affected.
    UrlapBeallitas("TBJform", b.utana);
    if (!d.ok) return;
    // The dialog's values: its struct when it left one, else its fields.
    const szerzodes::BJertekek e =
        d.ki.has_value() ? szerzodesKi<szerzodes::BJform>(d) : szerzodes::bjErtekek(d.mezok);
    UrlapMegnyitas<szerzodes::BJRendezesForm>({.honap = e.CBHonap});
    // The fields are built anew from e, so the report gets the same set whichever way the dialog
    // returned its values. The month is added under the key "honap".
    Mezok m = szerzodes::bjMezok(e);
    m["honap"] = szam(e.CBHonap);
    std::string nev = jelentesNev;
    // The variant with amounts is a report of its own: "AlairoIv" becomes
    // "TNyomtatasok.AlairoIvOsszeggel". With kpOpcio false the check box has no effect on the
    // name.
    if (kpOpcio && e.CBkiirasOsszeggel) nev += "Osszeggel";
    UrlapKeres k{"TNyomtatasok." + nev, std::move(m), true};
    // The request carries the values twice, as text fields and as the struct; m has been moved
    // from by now, but e is still whole.
    k.be = e;
    UrlapMegnyitas(k);
    if (!b.jelentesUtan.empty()) UrlapBeallitas("TBJform", b.jelentesUtan);
}

// Every switch set in the first list, apart from Caption, has its counterpart in the second or
// third, because Cmletjegyzk1Click uses the same TBJform. A new switch needs one as well.
// CBreszletes even changes its meaning here, so its usual text is restored too. Caption needs no
// reset, as both commands set their own.
void Alrv1Click() {
    bjJelentes({{{"Caption", "Aláíró ív"},
                 {"CBosszMSZ.Enabled", "0"},
                 {"Emunkaszam.Enabled", "0"},
                 {"CBreszletes.Caption", "Dupla soremelés (aláíráshoz)"},
                 {"CBkilepettis.Enabled", "1"},
                 {"CBnemCsakKPsokat.Enabled", "1"},
                 {"CBkiirasOsszeggel.Enabled", "1"}},
                {{"CBkilepettis.Enabled", "0"},
                 {"CBosszMSZ.Enabled", "1"},
                 {"Emunkaszam.Enabled", "1"},
                 {"CBreszletes.Caption", "Munkáltatói fizetendők részletesen"}},
                {{"CBnemCsakKPsokat.Enabled", "0"}, {"CBkiirasOsszeggel.Enabled", "0"}}},
               "AlairoIv", true);
}

void Cmletjegyzk1Click() {
    bjJelentes({{{"Caption", "Címletjegyzék"},
                 {"CBosszMSZ.Enabled", "0"},
                 {"CBreszletes.Enabled", "0"},
                 {"Emunkaszam.Enabled", "0"},
                 {"CBkilepettis.Enabled", "1"}},
                {{"CBosszMSZ.Enabled", "1"},
                 {"CBreszletes.Enabled", "1"},
                 {"Emunkaszam.Enabled", "1"},
                 {"CBkilepettis.Enabled", "0"}},
                {}},
               "Cimletjegyzek", false);
}

// Both weekly reports come through here and differ only in the name put after "TNyomtatasok.". The
// dialog starts with the working date and an empty EMHirsz, and a cancel prints nothing.
void hetiJelentes(const std::string& jelentesNev) {
    const auto d = UrlapMegnyitas<szerzodes::HBSZform>({.EDatum = MaiDatum, .EMHirsz = ""});
    if (!d.ok) return;
    UrlapKeres k{
        "TNyomtatasok." + jelentesNev, {{"EDatum", d.ki.EDatum}, {"EMHirsz", d.ki.EMHirsz}}, true};
    k.be = szerzodes::HetiKifizetesNap{.mikor = d.ki.EDatum, .irszam = d.ki.EMHirsz};
    UrlapMegnyitas(k);
}

void Brszmfejts1Click() {
    haviFajlok({{&HMIDfile, "HMID"}});
    CONFIGfile.assign(szintUtvonal(Szint::Y, "CONFIG.DTA"));
    CONFIGnyitas();
    // CONFIGrek is global and is filled before TBSZform opens. With an empty CONFIG.DTA it is not
    // touched and keeps what it held before.
    if (CONFIGfile.count() > 0) CONFIGfile.read(&CONFIGrek);
    CONFIGfile.close();
    mutat("TBSZform");
}

void Nyilvntartnyomtatsa1Click() {
    UrlapValasz d = mutat("TTolIgDatumForm");
    if (!d.ok) return;
    NyomtatasKezdes();
    NyomtatasVege();
    mutat("THBform.ElszamoloTabla", {{"EKezd", d.mezok["EKezd"]}, {"EVege", d.mezok["EVege"]}});
}

// The month before the working date's month as the item of a month list
// whose item 0 is "Válasszon hónapot!"; January stays on January.
int elozoHonapTetel() {
    // Characters 5 and 6 of a "YYYY.MM.DD" date are the month: "2025.03.14" gives 3 and so item 2,
    // February, while "2025.01.10" stays at 1. MaiDatum must be filled by now, since std::stoi
    // throws when it finds no digits.
    int ho = std::stoi(MaiDatum.substr(5, 2));
    return ho <= 1 ? 1 : ho - 1;
}

void Feladsknyvelprogramnak1Click() {
    // The fields listed are set afresh at each opening, so nothing chosen earlier in them carries
    // over. EUtvonal is the remembered folder, or the company folder with a closing slash when
    // WyqUTV.TXT cannot be opened; an empty first line in that file gives an empty path.
    mutat("TWyqkonForm", {{"CBHonap", szam(elozoHonapTetel())},
                          {"CBosszesito_konyv", "1"},
                          {"Munkaszamra_bontva", "0"},
                          {"Munkaszamra_bontva.Enabled", "1"},
                          {"CBbankszamlais", "0"},
                          {"EUtvonal", WyqUtvonalBeolvasas()},
                          {"EIrszam", ""},
                          {"EMSZ", ""}});
}

void ABEVexport11581Click() {
    RendszerdatumBeolvasas();
    const std::string verzio = VERZIOSZAM;
    bool ertesites = MaiDatum < "2025.01.29";
    // Makes a six-digit date to compare as text: a VERZIOSZAM starting with "25" and a
    // ProgramDatum of "2025.01.15" give "250115".
    std::string epites =
        verzio.substr(0, 2) + ProgramDatum.substr(5, 2) + ProgramDatum.substr(8, 2);
    // Past the cut-off date the notice still comes up for an old build, if both tests hold. With
    // yy() "25", "250115" is below "250129", and characters 3 and 4 of the version must also be
    // below "25". The notice does not block anything: the form opens after it.
    if (epites < yy() + "0129" && verzio.substr(3, 2) < yy()) ertesites = true;
    if (ertesites)
        ui().message(
            "Tisztelt Partnerünk! \nA program jelenlegi verziója már elkészíti a bevallást, de "
            "annak tesztelése még folyamatban van. \nKérjük, hogy ha használja, azt nagy "
            "körültekintéssel tegye, amennyiben valamilyen hibát tapasztal, azt jelezze felénk, "
            "hogy mielőbb javítani tudjuk. \nA végleges verzió előreláthatóan 2025.01.29 napján "
            "lesz letölthető!");
    abev(yy() + "58 járulék bevallás");
}

}  // namespace

void torzsadatParancsok(Tabla& t) {
    t["Dolgozkadatai1Click"] = [] { UrlapMegnyitas<szerzodes::DRform>({.ok = true}); };
    t["Munkaszmokkezelse1Click"] = [] { UrlapMegnyitas<szerzodes::MunkaSZform>({.ok = true}); };
    t["Belptetpaproknyomtatsa1Click"] = Belptetpaproknyomtatsa1Click;
    t["N11T10411Click"] = [] { abev("25T1041 bejelentés"); };
    t["N11T10421Click"] = [] { abev("25T1042 bejelentés"); };
    t["T1011atadasClick"] = T1011atadasClick;
    t["Csoportosbremels1Click"] = [] { mutat("TBeremelesForm"); };
    t["vesszabadsgoklltsa1Click"] = [] { mutat("TSZABmodForm"); };
    t["Havimunkaidkeretesekfeltltse1Click"] = [] { mutat("TJVMoraBeallForm"); };
    t["Rendezssorszmra1Click"] = Rendezssorszmra1Click;
    t["Rendezsnvsorba1Click"] = Rendezsnvsorba1Click;
    t["bbesfoglalkoztatiadatbzis1Click"] = [] {
        UrlapMegnyitas<szerzodes::TFform>({.dolgozo = 0, .jogviszony = 0});
    };
}

// Registers the monthly commands in the same way as torzsadatParancsok does its own; the handlers
// that take a report or form name are wrapped in lambdas to fit the table.
void haviParancsok(Tabla& t) {
    t["Havimunkaszmbonts1Click"] = [] { mutat("THaviMSZform"); };
    t["Brszmfejts1Click"] = Brszmfejts1Click;
    t["Brszmfejtlapokkldsemailben1Click"] = [] { mutat("TBerlapMailForm"); };
    t["Kifizetsrgztse1Click"] = [] { mutat("THBform"); };
    t["Nyilvntartnyomtatsa1Click"] = Nyilvntartnyomtatsa1Click;
    t["Alrv1Click"] = Alrv1Click;
    t["Cmletjegyzk1Click"] = Cmletjegyzk1Click;
    t["Hatialrv1Click"] = [] { hetiJelentes("HetiAlairoIv"); };
    t["Heticmletjegyzk1Click"] = [] { hetiJelentes("HetiCimletjegyzek"); };
    t["Elszmolsnyomtatsa1Click"] = [] { mutat("THetiElszForm"); };
    t["Adotthaviutalsokrgztse1Click"] = [] { mutat("THaviTenyUtalasForm"); };
    t["Havirgztettadatokellenrzse1Click"] = [] { mutat("THibaEllForm"); };
    t["Feladsknyvelprogramnak1Click"] = Feladsknyvelprogramnak1Click;
    t["Havizrs1Click"] = [] { mutat("THaviZarasForm"); };
    // Opens its form at once, while the 58 form goes through ABEVexport11581Click and may show a
    // notice first.
    t["ABEVexport11081Click"] = [] { abev(yy() + "08 járulék bevallás"); };
    t["ABEVexport11581Click"] = ABEVexport11581Click;
}

}  // namespace lbx::parancs
