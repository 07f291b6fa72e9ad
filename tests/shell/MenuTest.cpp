// The main menu: its tree, the enabling by rights and the commands with
// their gates.
#include <gtest/gtest.h>

#include <set>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "platform/Clock.h"
#include "platform/InstallSettings.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/kezelo/Menupontok.h"
#include "shell/menu/Menufa.h"
#include "shell/menu/Parancsok.h"
#include "tests/shell/UrlapFelvevo.h"
#include "tests/support/TestKornyezet.h"
#include "shell/registry/szerzodes/BJRendezesForm.h"
#include "shell/registry/szerzodes/BJform.h"
#include "shell/registry/szerzodes/HBSZform.h"
#include "shell/registry/szerzodes/DRform.h"
#include "shell/registry/szerzodes/Nyomt.h"

namespace lbx::test {
namespace {

// Checks the menu and the command table against each other in both directions: a menu item naming
// an unknown command would do nothing when clicked, and a command missing from the menu could not
// be reached from it.
TEST(Menufa, EveryCommandIsOnTheMenuAndEveryItemWithAHandlerHasItsCommand) {
    std::set<std::string> menuban;
    for (const auto& p : Menufa())
        if (p.parancs) {
            menuban.insert(p.parancs);
            EXPECT_TRUE(Parancsok().count(p.parancs)) << p.parancs;
        }
    // The other direction: each registered command must have turned up among the names collected
    // above.
    for (const auto& [nev, _] : Parancsok()) EXPECT_TRUE(menuban.count(nev)) << nev;
    EXPECT_EQ(Menufa().front().felirat, std::string("Törzsadatok"));
    EXPECT_EQ(Menufa().back().komponens, std::string("Vge1"));
    // Items without a command: the always-disabled sheet and the one that does nothing.
    EXPECT_EQ(MenuPontKomponens("resjelenltiv1")->parancs, nullptr);
    EXPECT_EQ(MenuPontKomponens("Rszletesmunkaidnyilvntarts1")->parancs, nullptr);
}

// The rights list carries its own caption path for each item it switches. The path is rebuilt here
// from the menu tree and compared, so renaming or moving a menu item without changing the rights
// list fails.
TEST(Menufa, EveryItemTheRightsSwitchIsOnTheMenuUnderTheSameCaptions) {
    auto engedelyek = menuEngedelyek(101, 0);
    ASSERT_FALSE(engedelyek.empty());
    for (const MenuEngedely& e : engedelyek) {
        const MenuPont* p = MenuPontKomponens(e.komponens);
        ASSERT_NE(p, nullptr) << e.komponens;
        // The captions from the top menu down to the item.
        std::vector<std::string> utvonal{p->felirat};
        int szint = p->szint;
        // The tree is a flat array in which a parent stands before its children. Walking
        // backwards, the nearest item one level higher is the parent; its caption goes to the
        // front and the search continues for the next level. From level 2, for example, neighbours
        // of level 2 or deeper are passed over until a level 1 item is met, then the walk looks
        // for level 0. The comparison with data() stops it at the first item.
        for (const MenuPont* q = p; q != Menufa().data() && szint > 0;) {
            --q;
            if (q->szint == szint - 1) {
                utvonal.insert(utvonal.begin(), q->felirat);
                --szint;
            }
        }
        EXPECT_EQ(utvonal, e.utvonal) << e.komponens;
    }
}

// Gives each command test an opened company year and a recorder that notes the requested forms and
// supplies their answers. Without an answer set by the test, the recorder's own default applies.
class ParancsTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }
    // Turns on the developer environment for the rest of the test; some date and availability
    // gates below give way to it.
    void fejleszto() { installSettings().set(setting::FejlesztoiKornyezet, "1"); }
    UrlapFelvevo urlapok;
};

TEST_F(ParancsTeszt, PlainCommandsShowTheirFormWithItsModeFields) {
    struct Eset {
        const char* parancs;
        const char* urlap;
        std::map<std::string, std::string> mezok;
    };
    // One row for each command: the form it must open and the exact fields it must pass. Many
    // commands share a form and differ just in a mode field such as mit, so a swapped number would
    // open the wrong function without any other sign.
    const Eset esetek[] = {
        {"Dolgozkadatai1Click", "TDRform", {}},
        {"Munkaszmokkezelse1Click", "TMunkaSZform", {}},
        {"N11T10411Click", "TABEVeForm", {{"nyomtatvany", "25T1041 bejelentés"}}},
        {"N11T10421Click", "TABEVeForm", {{"nyomtatvany", "25T1042 bejelentés"}}},
        {"ABEVexport11081Click", "TABEVeForm", {{"nyomtatvany", "2508 járulék bevallás"}}},
        {"bbesfoglalkoztatiadatbzis1Click", "TTFform", {}},
        {"Igazolsalevontjrulkokrl1Click", "TTobbJVvalForm", {{"mit", "5"}}},
        {"EKHOigazols1Click", "TTobbJVvalForm", {{"mit", "8"}}},
        {"Brkartonoknyomtatsa1Click", "TTobbJVvalForm", {{"mit", "1"}}},
        {"Szabadsgkartonnyomtatsa1Click", "TTobbJVvalForm", {{"mit", "2"}}},
        {"NYENYIlapnyomtatsa1Click", "TTobbJVvalForm", {{"mit", "3"}}},
        {"Rendszeressnemrendszeresjvedlemek1Click", "TTobbJVvalForm", {{"mit", "6"}}},
        {"EFOvesigazols1Click", "TTobbJVvalForm", {{"mit", "7"}}},
        {"Dolgozvesjogcmei1Click", "TTobbJVvalForm", {{"mit", "9"}}},
        {"Exportbankprogramfel1Click", "TBankExpForm", {{"melyik", "1"}, {"RBnormal", "1"}}},
        {"Hetibrexportbankprogramba1Click", "TBankExpForm", {{"melyik", "2"}, {"RBnormal", "1"}}},
        {"Havitroltsszestk1Click", "TBJlistaForm", {{"toroltlista", "0"}}},
        {"rlthavitroltsszestk1Click", "TBJlistaForm", {{"toroltlista", "1"}}},
        {"volltidjalapralltsa1Click", "TVegyesForm", {{"mit", "1"}}},
        {"Szabadsgcsaldiadatfjlellenrzse1Click", "TVegyesForm", {{"mit", "12"}}},
        {"Cgheztartozalapjogcmek1Click", "TJRform", {{"ok", "1"}, {"melyiket", "1"}}},
        {"Brjogcmekbelltsa1Click", "TJRform", {{"ok", "1"}, {"melyiket", "0"}}},
        {"Legutbbinyomtatsmegtekintse1Click", "TNyomt", {}},
        {"Dolgoztlevontnyugdjjrulktbla1Click", "TNyomtatasok.LevontNYJtable", {}},
        {"Hasznlatinapl1Click", "THNform", {}},
        {"Adatmentes1Click", "TMForm", {}},
        {"Nvjegypanel1Click", "TReklamForm", {}},
        {"Jogcmkdcsere1Click", "TJCSform", {}},
    };
    for (const auto& e : esetek) {
        // The recorder keeps collecting over the whole loop, so the count before the call is
        // needed to prove that the command made exactly one request.
        size_t elotte = urlapok.keresek().size();
        ASSERT_TRUE(MenuParancs(e.parancs)) << e.parancs;
        ASSERT_EQ(urlapok.keresek().size(), elotte + 1) << e.parancs;
        const UrlapKeres& k = urlapok.keresek().back();
        EXPECT_EQ(k.urlap, e.urlap) << e.parancs;
        EXPECT_TRUE(k.mutat) << e.parancs;
        // Whole maps are compared: an extra field fails just as a missing or wrong one does.
        EXPECT_EQ(k.mezok, e.mezok) << e.parancs;
    }
}

// A form with a contract struct receives typed values. The answer is given as text here, yet month
// "7" must arrive as the number 7 and "0" as false, both in the sorting step and in the register
// that follows it.
TEST_F(ParancsTeszt, FormsWithAContractGetTheirFieldsAsTheStruct) {
    MenuParancs("Legutbbinyomtatsmegtekintse1Click");
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::Nyomt>().Label1, "Legutóbbi nyomtatás eredménye");
    MenuParancs("Dolgozkadatai1Click");
    EXPECT_TRUE(urlapok.utolsoBe<szerzodes::DRform>().ok);
    urlapok.valasz("TBJform", true, {{"CBHonap", "7"}, {"CBfmod", "1"}, {"CBreszletes", "0"}});
    MenuParancs("Brjegyzk1Click");
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::BJRendezesForm>().honap, 7);
    // The register gets every value of the dialog.
    const szerzodes::BJertekek bj = urlapok.utolsoBe<szerzodes::BerjegyzekJelentes>();
    EXPECT_EQ(bj.CBHonap, 7);
    EXPECT_EQ(bj.CBfmod, 1);
    EXPECT_FALSE(bj.CBreszletes);
}

TEST_F(ParancsTeszt, ReportRunsOnlyAfterTheDialogClosedWithOK) {
    // The first dialog is cancelled, so no report may follow it.
    urlapok.valasz("TEgyJogcDolgForm", false);
    MenuParancs("Egyjogcmdolgozkra1Click");
    // The second one is accepted. Its extra field x must not reach the report, which gets Ejkod
    // and Eirsz alone.
    urlapok.valasz("TEgyJogcDolgForm", true, {{"Ejkod", "10000"}, {"Eirsz", "1011"}, {"x", "y"}});
    MenuParancs("Egyjogcmdolgozkra1Click");
    EXPECT_EQ(urlapok.mutatott(), (std::vector<std::string>{"TEgyJogcDolgForm", "TEgyJogcDolgForm",
                                                            "TNyomtatasok.JogcimDolgozokra"}));
    EXPECT_EQ(urlapok.utolso("TNyomtatasok.JogcimDolgozokra").mezok,
              (std::map<std::string, std::string>{{"Ejkod", "10000"}, {"Eirsz", "1011"}}));
}

TEST_F(ParancsTeszt, MissingFormSaysNotAvailableAndStopsTheCommand) {
    urlapok.hianyzik("TJHOform");
    ui->expectMessage("Ez a funkció még nem érhető el.");
    MenuParancs("Brszmfejtseksszestlistja1Click");
    // The request that restores the caption is recorded after the missing form, but it shows
    // nothing and so is absent from mutatott. Without that step the changed caption would stay on
    // the form for the next command that uses it.
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TJHOform"});
    // The caption is put back all the same.
    EXPECT_EQ(urlapok.keresek().back().mezok.at("Caption"), "Jogcím havi összesítő");
}

TEST_F(ParancsTeszt, SignatureSheetPreparesTheDialogAndPicksTheReport) {
    // CBkiirasOsszeggel is 1 here, and the report that runs is the one with the amounts.
    urlapok.valasz("TBJform", true,
                   {{"CBHonap", "3"}, {"CBkiirasOsszeggel", "1"}, {"CBnemCsakKPsokat", "0"}});
    MenuParancs("Alrv1Click");
    EXPECT_EQ(urlapok.mutatott(), (std::vector<std::string>{"TBJform", "TBJRendezesForm",
                                                            "TNyomtatasok.AlairoIvOsszeggel"}));
    // The requests are checked by position, so their order is part of the test. The dialog is
    // shown with borrowed captions first, a hidden request then puts the usual caption back, and
    // sorting month 3 comes after that. Any request added in between shifts the indexes.
    const auto& k = urlapok.keresek();
    EXPECT_EQ(k[0].mezok.at("Caption"), "Aláíró ív");
    EXPECT_EQ(k[0].mezok.at("CBreszletes.Caption"), "Dupla soremelés (aláíráshoz)");
    EXPECT_FALSE(k[1].mutat);
    EXPECT_EQ(k[1].mezok.at("CBreszletes.Caption"), "Munkáltatói fizetendők részletesen");
    EXPECT_EQ(szerzodesBe<szerzodes::BJRendezesForm>(k[2]).honap, 3);
    EXPECT_EQ(k[3].mezok.at("CBnemCsakKPsokat"), "0");
    EXPECT_EQ(k[4].mezok.at("CBkiirasOsszeggel.Enabled"), "0");
}

TEST_F(ParancsTeszt, PayoutDocumentsGetEveryValueOfTheDialog) {
    // The dialog's answers are text; the report's struct must carry each of them converted to its
    // own type. The flags are all "0", so a flag that was dropped in favour of a true default
    // would be noticed.
    urlapok.valasz("TBJform", true,
                   {{"CBHonap", "5"},
                    {"EMHirsz", "10"},
                    {"CBfmod", "1"},
                    {"CBjelleg", "3"},
                    {"CBber", "2"},
                    {"CBreszletes", "0"},
                    {"ENyomtDatum", "2025.06.01"},
                    {"CBegyszFogl", "0"},
                    {"CBkilepettis", "0"},
                    {"CBnemCsakKPsokat", "0"}});
    MenuParancs("Cmletjegyzk1Click");
    const auto be = urlapok.utolsoBe<szerzodes::CimletjegyzekJelentes>();
    EXPECT_EQ(be.CBHonap, 5);
    EXPECT_EQ(be.EMHirsz, "10");
    EXPECT_EQ(be.CBfmod, 1);
    EXPECT_EQ(be.CBjelleg, 3);
    EXPECT_EQ(be.CBber, 2);
    EXPECT_FALSE(be.CBreszletes);
    EXPECT_EQ(be.ENyomtDatum, "2025.06.01");
    EXPECT_FALSE(be.CBegyszFogl);
    EXPECT_FALSE(be.CBkilepettis);
    EXPECT_FALSE(be.CBnemCsakKPsokat);

    // A dialog that leaves its struct is read from the struct.
    urlapok.valasz<szerzodes::BJform>(true, {.CBHonap = 2, .CBkiirasOsszeggel = true});
    MenuParancs("Alrv1Click");
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::AlairoIvOsszeggelJelentes>().CBHonap, 2);

    // The weekly list takes different names for the same values: EDatum arrives as mikor and
    // EMHirsz as irszam.
    urlapok.valasz<szerzodes::HBSZform>(true, {.EDatum = "2025.03.07", .EMHirsz = "10"});
    MenuParancs("Heticmletjegyzk1Click");
    const auto heti = urlapok.utolsoBe<szerzodes::HetiCimletjegyzekJelentes>();
    EXPECT_EQ(heti.mikor, "2025.03.07");
    EXPECT_EQ(heti.irszam, "10");
}

TEST_F(ParancsTeszt, EntryPapersWaitForTheSecondOfJanuary) {
    // One day before the limit the command stops at its message and opens no form.
    MaiDatum = "2025.01.01";
    ui->expectMessage("Az adóelőleg nyilatkozatok előreláthatóan 2025.01.02 után");
    MenuParancs("Belptetpaproknyomtatsa1Click");
    EXPECT_TRUE(urlapok.mutatott().empty());

    // In the developer environment the same date no longer blocks: a reminder about the
    // restriction appears and the form opens.
    fejleszto();
    ui->expectMessage("Kivenni a dátumkorlátozást az adóelőleg nyilatkozatról!");
    MenuParancs("Belptetpaproknyomtatsa1Click");
    // On 2 January itself the form opens. No message is expected although the developer setting is
    // still on, because the limit has been reached.
    MaiDatum = "2025.01.02";
    MenuParancs("Belptetpaproknyomtatsa1Click");
    EXPECT_EQ(urlapok.mutatott(), (std::vector<std::string>{"TBelepNyilForm", "TBelepNyilForm"}));
}

TEST_F(ParancsTeszt, T1011UOnlyInTheDeveloperEnvironment) {
    // Outside the developer environment the command ends with this message; after the switch the
    // same command opens the form.
    ui->expectMessage("A nyomtatvány még nem elérhető.");
    MenuParancs("T1011atadasClick");
    fejleszto();
    MenuParancs("T1011atadasClick");
    EXPECT_EQ(urlapok.utolso("TABEVeForm").mezok.at("nyomtatvany"), "25T1011U bejelentés");
}

// The two commands wait for different moments: printing for the year 2026, the export for 15
// January 2026. The dates come from the fixed clock, not from MaiDatum.
TEST_F(ParancsTeszt, M30FormsByTheComputersDate) {
    ui->expectMessage("A nyomtatvány a 2026. évben lesz csak elérhető.");
    MenuParancs("M30flapoknyomtatsa1Click");
    // One minute before midnight on the 14th is still too early, so the gate opens with the change
    // of day.
    setFixedNow(DateTime{2026, 1, 14, 23, 59, 0});
    ui->expectMessage("A nyomtatvány előreláthatóan 2026.01.15 után lesz elérhető.");
    MenuParancs("M30exportNYKbaflapokEKHO1Click");
    EXPECT_TRUE(urlapok.mutatott().empty());
    // From the day the message names on, both commands open the form, with no
    // reminder of the developer environment.
    setFixedNow(DateTime{2026, 1, 15, 8, 0, 0});
    MenuParancs("M30exportNYKbaflapokEKHO1Click");
    EXPECT_EQ(urlapok.utolso("TABEVeForm").mezok.at("nyomtatvany"), "25M30 igazolás");
    setFixedNow(DateTime{2026, 12, 16, 8, 0, 0});
    MenuParancs("M30flapoknyomtatsa1Click");
    EXPECT_EQ(urlapok.utolso("TABEVeForm").mezok.at("nyomtatvany"), "25M30 (nyomtatás)");
    // Makes sure that both earlier messages were used up before the developer part begins, so that
    // the reminder expected next cannot be mixed up with them.
    EXPECT_TRUE(ui->done()) << ui->report();
    fejleszto();
    // In the developer environment the reminder comes even in December 2026, long after the form
    // became available, and the form opens all the same.
    ui->expectMessage("FIGYELEM! Kivenni a korlátozásokat");
    MenuParancs("M30exportNYKbaflapokEKHO1Click");
    EXPECT_EQ(urlapok.utolso("TABEVeForm").mezok.at("nyomtatvany"), "25M30 igazolás");
}

TEST_F(ParancsTeszt, PostingPreselectsThePreviousMonthButJanuaryStays) {
    for (auto [datum, tetel] :
         {std::pair{"2025.01.20", "1"}, {"2025.05.03", "4"}, {"2025.12.31", "11"}}) {
        MaiDatum = datum;
        MenuParancs("Feladsknyvelprogramnak1Click");
        EXPECT_EQ(urlapok.utolso("TWyqkonForm").mezok.at("CBHonap"), tetel) << datum;
    }
    EXPECT_EQ(urlapok.utolso("TWyqkonForm").mezok.at("EUtvonal"), szintKonyvtar(Szint::C) + "/");
    // Until a path has been saved, the company folder with a closing slash is offered. The saved
    // path takes its place, and the line end read with it must not get into the field.
    writeFile(szintUtvonal(Szint::C, "WyqUTV.TXT"), "/kontir/ki\r\n");
    MenuParancs("Feladsknyvelprogramnak1Click");
    EXPECT_EQ(urlapok.utolso("TWyqkonForm").mezok.at("EUtvonal"), "/kontir/ki");
}

TEST_F(ParancsTeszt, ImportOfThePreviousYearGuardsAYearWithEmployees) {
    MenuParancs("Adatokimportlsa1Click");  // no employee: straight to the takeover
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TAdatImportForm"});

    // From here on the year has employee data, so the takeover would overwrite something and has
    // to be guarded.
    writeFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), std::string(1512, '\0'));
    // Up to 15 February a plain question protects the year; the answer no ends the command.
    MaiDatum = "2025.02.15";
    ui->expectAsk("Ezzel a menüponttal törli a teljes 2025-es évet", false);
    MenuParancs("Adatokimportlsa1Click");
    // From the 16th a permission code is asked for instead, and a wrong one is refused.
    MaiDatum = "2025.02.16";
    ui->expectSecret("Kérem adja meg az engedélykódot:", std::string("0"));
    ui->expectMessage("Hibás kód");
    MenuParancs("Adatokimportlsa1Click");
    // The one form shown is still that of the first run, so neither refusal let the takeover
    // start. The employee file, looked into by the guard, must be left closed as well.
    EXPECT_EQ(urlapok.mutatott().size(), 1u);
    EXPECT_FALSE(DOLGADATfile.isOpen());
}

TEST_F(ParancsTeszt, RefusedPermissionCodeEndsTheMaintenanceJobSilently) {
    // No code is given at all here, in contrast to the wrong code of the import above, and the
    // command answers with a denial and opens nothing.
    ui->expectSecret("engedélykódot", std::nullopt).expectMessage("Hozzáférés megtagadva");
    MenuParancs("artsiktelezettsgellenrzse1Click");
    EXPECT_TRUE(urlapok.mutatott().empty());
}

// The two restores open at once, with no permission code; what keeps them
// from an operator is the right of the maintenance menu they stand in.
TEST_F(ParancsTeszt, TheRestoresOpenWithoutThePermissionCodeUnderTheMaintenanceRight) {
    MenuParancs("rltdolgozvisszalltsa1Click");
    MenuParancs("rltjogviszonyvisszalltsa1Click");
    EXPECT_EQ(urlapok.mutatott(), (std::vector<std::string>{"TDolgVisszaForm", "TJogvVisszaForm"}));
    // Right 8 is withdrawn from operator 5 alone. Operator 6 has no setting and keeps the
    // maintenance menu, so a missing entry counts as granted; 101 has it too.
    KezeloJogBeallitas(5, 0, 8, false);
    for (const auto& [kezelo, vart] :
         {std::pair{101, true}, std::pair{5, false}, std::pair{6, true}}) {
        // Without this flag the loop would also pass if the maintenance menu were absent from the
        // list, since nothing would then be compared.
        bool talalt = false;
        for (const MenuEngedely& e : menuEngedelyek(kezelo, 0)) {
            if (e.komponens != "Karbantartfeladatok1") continue;
            talalt = true;
            EXPECT_EQ(e.engedelyezve, vart) << kezelo;
        }
        EXPECT_TRUE(talalt);
    }
}

TEST_F(ParancsTeszt, CentralPostingListIsShownAndTheCompanysListIsAssignedBack) {
    MenuParancs("Kontrozsalaplista1Click");
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TTKbeallForm"});
    // While the central list is being edited the global file object serves that list; afterwards
    // it must name the company's own file of the year again, or later postings would work on the
    // wrong list.
    EXPECT_EQ(KONTfile.path(), szintUtvonal(Szint::Y, "KONT2025.DTA"));
}

TEST_F(ParancsTeszt, ForeignNamesOfLastYearNeedLastYearsList) {
    ui->expectMessage("Nincs előző éves adat!");
    MenuParancs("Elzvesidegennyelvjogcmbelltsoktvtele1Click");
    // An empty file is enough to pass the first gate. The command then asks before overwriting,
    // and the no leads to the message that nothing was copied.
    writeFile(szintKonyvtar(Szint::C) + "/2024/JOGC2024.DTA", "");
    ui->expectAsk("Egészen biztosan felülírhatom", false).expectMessage("Nem történt másolás.");
    MenuParancs("Elzvesidegennyelvjogcmbelltsoktvtele1Click");
    EXPECT_TRUE(urlapok.mutatott().empty());
}

TEST_F(ParancsTeszt, Return58NoticeWhileTheFinalVersionIsDue) {
    MaiDatum = "2025.01.28";
    // The notice does not stop the command: the form still opens after it.
    ui->expectMessage("Tisztelt Partnerünk! ");
    MenuParancs("ABEVexport11581Click");
    EXPECT_EQ(urlapok.utolso("TABEVeForm").mezok.at("nyomtatvany"), "2558 járulék bevallás");
}

TEST_F(ParancsTeszt, CustomerModulesOnlyForTheirCustomers) {
    ui->expectMessage("Ebben a menüpontban egyedi bővítőmodulok érhetőek el.");
    MenuParancs("EgyediBovitoModulok");
    // Customer 17 is on the list "3,17", so the module's form opens; before these two settings the
    // same command gave just the general message.
    UgyfelKod = 17;
    installSettings().set(setting::EgyediPDFugyfelKodok, "3,17");
    MenuParancs("EgyediBovitoModulok");
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TBerLapokEgyediPDFform"});
}

// The menu's own questions are asked with the answer Enter gives them: the
// manual on the internet goes on with what was just chosen ("Igen"), the
// detailed list is a choice ("Nem").
TEST_F(ParancsTeszt, TheMenusQuestionsAreAskedWithTheAnswerEnterGivesThem) {
    // The two expectations differ in the default button they require: expectAskYes wants yes on
    // Enter, expectAsk does not. Both questions are answered no here.
    ui->expectAskYes("Ehhez a funkcióhoz internet kapcsolat szükséges. Megnyithatom?", false);
    MenuParancs("KziknyvmegnyitsaInternetrl1Click");
    ui->expectAsk("Részletes listát nyomtassak?", false);
    MenuParancs("artsiktelezettsgek1Click");
    ASSERT_FALSE(urlapok.keresek().empty());
    // The list is the very first request recorded, so the declined manual opened no form. The no
    // to the detailed list does not cancel the printing; it arrives as reszletes 0.
    EXPECT_EQ(urlapok.keresek()[0].urlap, "TListaKeszForm.TartKotLista");
    EXPECT_EQ(urlapok.keresek()[0].mezok.at("reszletes"), "0");
}

}  // namespace
}  // namespace lbx::test
