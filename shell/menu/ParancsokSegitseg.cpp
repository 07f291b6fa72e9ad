// Commands of the menus "Segítség" (with "Karbantartó feladatok") and "Vége".
#include <cstdio>
#include <string>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "core/sort/Rendezesek.h"
#include "core/records/Jogviszony.h"
#include "platform/CsikFutas.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/menu/ParancsSegedek.h"
#include "shell/net/WebCim.h"
#include "shell/startup/Kilepes.h"
#include "shell/update/Uzenofal.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/FEORform.h"
#include "shell/registry/szerzodes/TKbontListaForm.h"

namespace lbx::parancs {
namespace {

void KziknyvmegnyitsaInternetrl1Click() {
    if (!ui().askYes("Ehhez a funkcióhoz internet kapcsolat szükséges. Megnyithatom?")) return;
    WebCimMegnyitas(installSettings().get(setting::KezikonyvCim));
}

void Adattblkfrisstse1Click() {
    // The year's DVER file is removed only when the program folder and the working folder are two
    // different places. Where both names lead to one folder the file stays. The result of the
    // removal is not looked at, so the form opens in either case.
    if (findPath(ProgramKonyvtar) != findPath(MunkaKonyvtar)) {
        std::string dver = findPath(pathJoin({MunkaKonyvtar, "DVER" + EvSzam + ".DTA"}));
        if (fileExists(dver)) std::remove(dver.c_str());
    }
    UrlapBeallitas("TAutoFrisForm", {{"VerzioKiiras", "Kézi indítás"}});
    mutat("TAutoFrisForm");
}

// Tells whether the year-level DOLGADAT.DTA holds a record. The count has to be taken before the
// close. The global DOLGADATfile is left closed but still assigned to the year-level path.
bool vanDolgozo() {
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    DOLGADATnyitas();
    bool van = DOLGADATfile.count() > 0;
    DOLGADATfile.close();
    return van;
}

void Adatokimportlsa1Click() {
    if (vanDolgozo()) {
        // With workers on file the import needs consent: a plain question up to and including
        // 2025.02.15, the permission code from the next day on. The dates are zero-padded from
        // year to day, so text order is date order: "2025.02.09" gets the question, "2025.02.16"
        // the code. An empty file skips both.
        if (MaiDatum <= "2025.02.15") {
            if (!ui().ask("Ezzel a menüponttal törli a teljes " + EvSzam +
                          "-es évet és felülírja az előzővel a törzsadatokat. A művelet nem "
                          "visszavonható. Amennyiben van már rögzített számfejtése, dolgozója, "
                          "stb. erre az évre, inkább kérjen segítséget a Forgalmazótól. "
                          "Megértette a leírtakat? Válaszoljon \"YES\" gombbal, ha végre akarja "
                          "hajtani a törzsadatok átmásolását!"))
                return;
        } else if (!EngedelykodKeres()) {
            return;
        }
    }
    // vanDolgozo closed the file, so it is opened again here and stays open for as long as the
    // form runs.
    DOLGADATnyitas();
    mutat("TAdatImportForm");
    DOLGADATfile.close();
}

// Maintenance job behind the day's permission code, with its explanation.
void vedettKarbantartas(int mit, const char* magyarazat = nullptr) {
    // The code comes first: a refusal ends the command before the explanation appears. The
    // explanation is a message and not a question, so once it is shown the job runs.
    if (!EngedelykodKeres()) return;
    if (magyarazat) ui().message(magyarazat);
    karbantartas(mit);
}

void Dolgozktemelsemsikcgbl1Click() {
    if (!EngedelykodKeres()) return;
    // The answer decides only whether TMForm comes first. TDListaImportForm opens after yes and
    // after no, and what TMForm returned is not looked at.
    if (ui().ask("Előtte készítsünk biztonsági mentést? A művelet nem visszavonható!"))
        mutat("TMForm");
    mutat("TDListaImportForm");
}

void Elzvesidegennyelvjogcmbelltsoktvtele1Click() {
    std::string elozo = elozoEv();
    // The previous year appears twice in the path: if elozoEv() gives "2024", the file sought is
    // 2024/JOGC2024.DTA under the company folder. Without it there is nothing to copy, and the
    // command ends before the overwrite question.
    std::string fajl = pathJoin({szintKonyvtar(Szint::C), elozo, "JOGC" + elozo + ".DTA"});
    if (!fileExists(findPath(fajl))) {
        ui().message("Nincs előző éves adat!");
        return;
    }
    if (ui().ask("Egészen biztosan felülírhatom az idei éves idegen nyelvű szövegeket a céges "
                 "alaplistában?"))
        mutat("TJRform.ElozoeviIdegennyelvuBeallMasolas");
    else
        ui().message("Nem történt másolás.");
}

void Kontrozsalaplista1Click() {
    // The dialog works on whatever the global KONTfile points to. It is turned to the working
    // folder's list for the dialog and back to the year-level file of the same name afterwards;
    // without the last step later users of KONTfile would go on with the base list.
    KONTfile.assign(pathJoin({MunkaKonyvtar, "KONT" + EvSzam + ".DTA"}));
    mutat("TTKbeallForm");
    KONTfile.assign(szintUtvonal(Szint::Y, "KONT" + EvSzam + ".DTA"));
}

// TKbontListaForm serves two files: TKBfile and the caption are switched to the deleted items for
// this one showing. Both are put back afterwards, because artsiktelezettsgbontsoklistja1Click
// opens the same form without giving a caption or a file.
void rlttartktbontsbellts1Click() {
    if (!FejlesztoiKornyezet()) return;
    TKBfile.assign(szintUtvonal(Szint::C, "TOROLTTARTKOTBONTAS.DTA"));
    TARTKOTBONTAS2nyitas();
    TKBfile.close();
    UrlapMegnyitas<szerzodes::TKbontListaForm>(
        {.Caption = "Törölt tartási kötelezettség bontások listázása"});
    UrlapBeallitas<szerzodes::TKbontListaForm>(
        {.Caption = "Tartási kötelezettség bontások listázása"});
    TKBfile.assign(szintUtvonal(Szint::C, "TARTKOTBONTAS2.DTA"));
}

void Adatokrendezse1Click() {
    if (!ui().ask("Indíthatom a táblák rendezését?")) return;
    {
        // The inner block ends the life of this object before the closing message is shown.
        CsikFutas rendezes(RENDEZES_SZOVEG, 0);
        HaviFileokRendezese();
    }
    ui().message("A rendezés megtörtént!");
}

void Bankszmlaadatoktemelseelzvrl1Click() {
    if (!EngedelykodKeres()) return;
    DOLGADATnyitas();
    // The outcome is kept in a variable so that DOLGADATfile is closed after success and failure
    // alike, and before the message waits for the user.
    bool futott = mutat("TAdatImportForm.ElozoEviBankok").ok;
    DOLGADATfile.close();
    if (futott) ui().message("Az átemelés megtörtént!");
}

}  // namespace

// Only registers the handlers under their command names; none of them runs here. The lambdas
// capture nothing, so dates, files and settings are read at the moment of the click.
void segitsegParancsok(Tabla& t) {
    t["Nvjegypanel1Click"] = [] { mutat("TReklamForm"); };
    t["Programfrisstsletltse1Click"] = [] { Programfrisstsletltse1Click(); };
    t["KziknyvmegnyitsaInternetrl1Click"] = KziknyvmegnyitsaInternetrl1Click;
    t["Adattblkfrisstse1Click"] = Adattblkfrisstse1Click;

    t["Adatokimportlsa1Click"] = Adatokimportlsa1Click;
    t["Elzvicsaldisszabadatokjratltse1Click"] = [] {
        if (!ui().ask("Ezzel a menüponttal törölheti az idei szabadság és család adatokat és "
                      "újratöltheti azokat az előző évről. Egészen biztos benne, hogy ezt "
                      "szeretné? A művelet nem visszavonható!"))
            return;
        mutat("TVegyesForm", {{"mit", "10"}, {"Caption", "Előző évi családi adatok átvétele"}});
        // TVegyesForm is shared with other tasks, so its general caption is put back once this one
        // is done.
        UrlapBeallitas("TVegyesForm", {{"Caption", "Ellenőrző eljárások"}});
    };
    t["Dolgozktemelsemsikcgbl1Click"] = Dolgozktemelsemsikcgbl1Click;
    t["DolgozkimportlsaXLStblbl1Click"] = [] { mutat("TXLSimportForm"); };
    t["Brjogcmekbelltsa1Click"] = [] {
        JVnullazas();
        mutat("TJRform", {{"ok", "1"}, {"melyiket", "0"}});
    };
    t["Cgeslistajratlts1Click"] = [] {
        if (ui().ask("Biztosan törölhetem a céges listát és átvehetem az alapbeállítást?"))
            mutat("TJRform.CegesNyitas");
    };
    t["Kontrozsalaplista1Click"] = Kontrozsalaplista1Click;
    t["Elzvesidegennyelvjogcmbelltsoktvtele1Click"] = Elzvesidegennyelvjogcmbelltsoktvtele1Click;
    t["Alapbrtblkbelltsa1Click"] = [] {
        if (FejlesztoiKornyezet()) mutat("TBertablaForm");
    };
    t["Adattblkbelltsa1Click"] = [] { mutat("TTablaValForm"); };
    t["FEORkeresztblabetlts1Click"] = [] { UrlapMegnyitas<szerzodes::FEORform>(); };
    // This command and rlthavitroltsszestk1Click open the same form and differ only in
    // toroltlista. Both set it explicitly, so neither depends on which of them ran before.
    t["Havitroltsszestk1Click"] = [] { mutat("TBJlistaForm", {{"toroltlista", "0"}}); };
    t["Havitroltmunkaidk1Click"] = [] { mutat("THMItarForm"); };
    t["Havirszletezk1Click"] = [] { mutat("THJRform"); };
    t["Hetibradatbzis1Click"] = [] { mutat("THBlForm"); };
    t["artsiktelezettsgekadatbzis1Click"] = [] { mutat("TTKDBform"); };
    t["artsiktelezettsgellenrzse1Click"] = [] {
        vedettKarbantartas(3,
                           "A program ellenőrzi a tartási kötelezettségeket, hogy van-e hozzájuk "
                           "tartozó jogviszony. Azokat törli, amikhez nincs és rendezi az "
                           "összesítőt.");
    };
    t["artsiktelezettsgbontottadatbzis1Click"] = [] {
        // When FejlesztoiKornyezet() is false this command answers with a message, while
        // Alapbrtblkbelltsa1Click and rlttartktbontsbellts1Click simply return.
        if (FejlesztoiKornyezet())
            mutat("TTKBAform");
        else
            ui().message(
                "A feladat nem hajtható végre. Kérem, vegye fel a kapcsolatot a forgalmazóval.");
    };
    t["Csaldtmogatsellenrzse1Click"] = [] {
        vedettKarbantartas(5,
                           "A program a tárolt számfejtések tételeiből újraszámolja a "
                           "családtámogatás összesítőit. Tételt nem töröl, a lezárt "
                           "számfejtéseket nem módosítja.");
    };
    t["rlthavitroltsszestk1Click"] = [] { mutat("TBJlistaForm", {{"toroltlista", "1"}}); };
    t["Adattblkintegritsellenrzse1Click"] = [] {
        if (EngedelykodKeres()) mutat("TAdathibaJavForm");
    };
    t["rlttartktbontsbellts1Click"] = rlttartktbontsbellts1Click;
    t["artsiktelezettsgbontsoklistja1Click"] = [] {
        if (EngedelykodKeres()) UrlapMegnyitas<szerzodes::TKbontListaForm>();
    };
    // The restores ask for no permission code: the menu of the maintenance
    // tasks is open only to the operators with its right.
    t["rltdolgozvisszalltsa1Click"] = [] { mutat("TDolgVisszaForm"); };
    t["rltjogviszonyvisszalltsa1Click"] = [] { mutat("TJogvVisszaForm"); };
    t["rltdolgozadatainakarchivlsa1Click"] = [] { vedettKarbantartas(2); };
    t["rltjogviszonykiegsztadathelyrelltsa1Click"] = [] { vedettKarbantartas(6); };
    t["HibsJVJVMadatokeltvoltsa1Click"] = [] { vedettKarbantartas(11); };
    // Job 1 here and job 12 below call karbantartas directly; the other numbered jobs of this
    // table go through vedettKarbantartas and ask for the code.
    t["volltidjalapralltsa1Click"] = [] { karbantartas(1); };
    t["Adatokrendezse1Click"] = Adatokrendezse1Click;
    t["Jogcmkdcsere1Click"] = [] { mutat("TJCSform"); };
    t["Hozottszabadsgadatokalapra1Click"] = [] { vedettKarbantartas(4); };
    t["Bankszmlaadatoktemelseelzvrl1Click"] = Bankszmlaadatoktemelseelzvrl1Click;
    t["Szabadsgcsaldiadatfjlellenrzse1Click"] = [] { karbantartas(12); };
    t["Dolgozszemlyesadatokexportja1Click"] = [] {
        if (EngedelykodKeres()) mutat("TAdatExportForm");
    };

    t["Vge1Click"] = [] { Vge1Click(); };
}

}  // namespace lbx::parancs
