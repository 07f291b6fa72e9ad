/*
 * Runs the main window's commands for changing the company, the operator and the password, with
 * the window itself replaced by hooks. Each test fills the queues cegek and belepesek with the
 * answers of the dialogs, clicks a command, and then looks at the counters, the journal and the
 * globals that the hooks and the command left behind. The fixture starts with operator 1 logged in
 * and company 1 open, so a test shows either a change from that state or its return. Commands that
 * end the session are recognised by programVege, as the hook counts instead of closing anything.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "platform/InstallSettings.h"
#include "platform/Secrets.h"
#include "shell/CegKezeloValtas.h"
#include "shell/ShellHorgok.h"
#include "shell/ceg/CegLista.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/Kezelok.h"
#include "tests/shell/ShellTeszt.h"

using namespace lbx;

namespace {

// Entering the company of register line `i` as the list shows it now.
bool belepes(int i) {
    const auto r = ZorqYinput(i);
    return r && CegBelepes(&*r);
}

const char* FELIRAT = "Lonbrix 25.04.0414 verzió";

// The main window around the commands: the register and the login dialog
// answer from queues, the rest is counted.
class Valtas : public test::ShellTeszt {
  protected:
    void SetUp() override {
        ShellTeszt::SetUp();
        cegFajl(CEGEK_FAJL, {ceg(1, "Egy Kft", "EGY"), ceg(2, "Kettő Bt", "KETTO"),
                             ceg(3, "Három Zrt", "HAROM")});
        kezelo("Kovács Éva", "Alma1");
        kezelo("Szabó Anna", "Szilva3");
        ShellHorgok& h = horgok();
        // Takes one queued line for each time the register is shown, so a test must queue as many
        // answers as it expects showings. An index without a record, such as -1, gives false and
        // stands for cancelling.
        h.cegValasztas = [this] {
            int i = cegek.front();
            cegek.pop_front();
            const auto r = ZorqYinput(i);
            return r && CegBelepes(&*r);
        };
        h.kezeloValasztas = [this](int mit) {
            EXPECT_EQ(mit, 1);
            auto [nev, jelszo] = belepesek.front();
            belepesek.pop_front();
            // The marker name skips the login, so KezeloKod and ULSTrek stay as they were, as
            // after a cancelled dialog.
            if (nev != "<mégse>") KezeloBelepes(nev, jelszo);
        };
        h.kezeloBeallitas = [this] {
            ++adminMutatva;
            ULSTrek = ULSTtype{};  // the form leaves the last shown operator here
        };
        // Receives the company the command settled on; true reports that the opening was finished.
        h.megnyitas = [this] {
            megnyitott.push_back(ZorqYrek.cegkod);
            return true;
        };
        h.mentesEsedekes = [this] { return mentesEsedekes; };
        h.mentesFigyelmeztetes = [this] { ++mentesMutatva; };
        h.futasJelzoTorles = [this] { ++zarolasTorolve; };
        h.programVege = [this] { ++programVege; };
        h.ablakFelirat = [] { return std::string(FELIRAT); };
        h.konyveltCegNev = [this](const std::string& s) { cegNev = s; };
        h.kezeloNevKiiras = [this](const std::string& s) { userNeve = s; };
        // Kovács Éva logged in, company 1 open.
        KezeloBelepes("Kovács Éva", "Alma1");
        ASSERT_TRUE(belepes(0));
    }

    std::deque<int> cegek;
    std::deque<std::pair<std::string, std::string>> belepesek;
    std::vector<Integer> megnyitott;
    bool mentesEsedekes = false;
    int mentesMutatva = 0, zarolasTorolve = 0, programVege = 0, adminMutatva = 0;
    std::string cegNev, userNeve;
};

}  // namespace

TEST_F(Valtas, RefusalsShowTheRegisterAgainUntilAPermittedCompany) {
    jog(1, 2, 0, false);
    jog(1, 3, 0, false);
    // These are register lines, not codes: companies 2 and 3 are refused in turn, then company 1
    // is let in. Right 0 is the access to the company itself.
    cegek = {1, 2, 0};
    ui->expectMessage("Sajnos Ön nem fér hozzá ehhez a céghez.")
        .expectMessage("Sajnos Ön nem fér hozzá ehhez a céghez.");
    jog(1, 1, 0, true);
    Knyveltcgmveletek1Click();
    EXPECT_EQ(megnyitott, std::vector<Integer>{1});
    EXPECT_TRUE(cegek.empty());
    EXPECT_TRUE(naplo.empty());  // the command writes no entry of its own

    KezeloJogBeallitas(1, 3, 0, true);
    ui->expectMessage("Sajnos Ön nem fér hozzá ehhez a céghez.");
    // Company 3 has just been permitted, so one refusal is left before it opens. The refused
    // company 2 does not get into megnyitott.
    cegek = {1, 2};
    Knyveltcgmveletek1Click();
    EXPECT_EQ(megnyitott, (std::vector<Integer>{1, 3}));
    EXPECT_EQ(CegKonyvtar, "HAROM");
    EXPECT_EQ(cegNev, "Három Zrt");
}

TEST_F(Valtas, CancelAfterARefusalKeepsTheOpenCompany) {
    jog(1, 2, 0, false);
    // The register enters company 2 before the right is checked, which already changes ZorqYrek,
    // CegKonyvtar and the shown name. After the cancel all three have to be those of company 1
    // again.
    cegek = {1, -1};
    ui->expectMessage("Sajnos Ön nem fér hozzá ehhez a céghez.");
    Knyveltcgmveletek1Click();
    EXPECT_TRUE(megnyitott.empty());
    EXPECT_EQ(Integer(ZorqYrek.cegkod), 1);
    EXPECT_EQ(CegKonyvtar, "EGY");
    EXPECT_EQ(cegNev, "Egy Kft");
    EXPECT_EQ(programVege, 0);
}

TEST_F(Valtas, BackupReminderAfterTheOpeningOutsideTheDeveloperEnvironment) {
    mentesEsedekes = true;
    cegek = {1};
    Knyveltcgmveletek1Click();
    EXPECT_EQ(mentesMutatva, 1);
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    cegek = {1};
    Knyveltcgmveletek1Click();
    EXPECT_EQ(mentesMutatva, 1);
    // With the developer setting back at 0, the unfinished opening is what is left to hold the
    // reminder back.
    installSettings().set(setting::FejlesztoiKornyezet, "0");
    horgok().megnyitas = [] { return false; };  // the opening did not finish
    cegek = {0};
    Knyveltcgmveletek1Click();
    EXPECT_EQ(mentesMutatva, 1);
}

TEST_F(Valtas, AnotherOperatorLogsIn) {
    belepesek = {{"Szabó Anna", "Szilva3"}};
    Msikkezelbejelentlezse1Click();
    EXPECT_EQ(KezeloKod, 2);
    EXPECT_EQ(userNeve, "Szabó Anna");
    EXPECT_EQ(naplo, std::vector<std::string>{std::string("Belépés a rendszerbe - ") + FELIRAT});
    EXPECT_EQ(programVege, 0);
}

TEST_F(Valtas, FailedLoginEndsTheProgram) {
    belepesek = {{"Szabó Anna", "rossz"}};
    Msikkezelbejelentlezse1Click();
    EXPECT_EQ(KezeloKod, 0);
    // The window shows the name that was typed, although no operator is logged in.
    EXPECT_EQ(userNeve, "Szabó Anna");
    EXPECT_EQ(naplo,
              std::vector<std::string>{std::string("Sikertelen belépési kísérlet - ") + FELIRAT});
    EXPECT_EQ(zarolasTorolve, 1);
    EXPECT_EQ(programVege, 1);
}

TEST_F(Valtas, RefusedAccessToTheOpenCompanyEndsTheProgram) {
    // The login itself succeeds, and the right is checked afterwards against the company already
    // open. That is why two journal entries are expected.
    jog(2, 1, 0, false);
    belepesek = {{"Szabó Anna", "Szilva3"}};
    ui->expectMessage("Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!");
    Msikkezelbejelentlezse1Click();
    EXPECT_EQ(naplo, (std::vector<std::string>{std::string("Belépés a rendszerbe - ") + FELIRAT,
                                               "Sikertelen hozzáférési kísérlet: Egy Kft"}));
    EXPECT_EQ(zarolasTorolve, 1);
    EXPECT_EQ(programVege, 1);
}

TEST_F(Valtas, CancelledLoginKeepsTheOperatorAndChecksItAgain) {
    // A cancelled dialog goes through the same steps as a login: the entry is written and the
    // access of the operator who stayed is checked again, so a right withdrawn meanwhile ends the
    // program.
    belepesek = {{"<mégse>", ""}};
    Msikkezelbejelentlezse1Click();
    EXPECT_EQ(KezeloKod, 1);
    EXPECT_EQ(userNeve, "Kovács Éva");
    EXPECT_EQ(naplo, std::vector<std::string>{std::string("Belépés a rendszerbe - ") + FELIRAT});
    EXPECT_EQ(programVege, 0);

    jog(1, 1, 0, false);  // meanwhile the access was taken away
    belepesek = {{"<mégse>", ""}};
    ui->expectMessage("Ön nem fér hozzá az aktuális céghez.");
    Msikkezelbejelentlezse1Click();
    EXPECT_EQ(programVege, 1);
}

TEST_F(Valtas, SystemOperatorPassesEveryCompany) {
    installSettings().set(setting::MesterJelszo, hashPassword("Mester#8", 1000));
    jog(1, 1, 0, false);
    // Neither this denial, stored under operator 0 and company 0, nor the one for operator 1 holds
    // back the system operator.
    jog(0, 0, 0, false);
    belepesek = {{"", "Mester#8"}};
    Msikkezelbejelentlezse1Click();
    EXPECT_EQ(KezeloKod, RENDSZER_KEZELO);
    EXPECT_EQ(userNeve, "Sys Op");
    EXPECT_EQ(programVege, 0);
}

TEST_F(Valtas, ForgottenPasswordReachesTheAdministrationOnly) {
    belepesek = {{"Bárki", std::to_string(napiJelszoKod(2025, 3, 14))}};
    Msikkezelbejelentlezse1Click();
    // The administration opens once and the program ends after it, so this login does not lead on
    // to the company.
    EXPECT_EQ(adminMutatva, 1);
    EXPECT_EQ(naplo,
              std::vector<std::string>{std::string("Biztonsági jelszóval belépés - ") + FELIRAT});
    EXPECT_EQ(zarolasTorolve, 1);
    EXPECT_EQ(programVege, 1);
}

TEST_F(Valtas, OwnPasswordAfterTheAdministration) {
    // The hook empties ULSTrek, so the command has to read the logged-in operator's record again
    // afterwards.
    Kezelkbelltsa1Click();
    EXPECT_EQ(adminMutatva, 1);
    EXPECT_EQ(Integer(ULSTrek.kod), 1);  // the logged-in operator's record is back
    EXPECT_EQ(naplo, std::vector<std::string>{"Belépés a kezelők táblájába"});

    int mit = 0;
    horgok().kezeloValasztas = [&](int m) {
        mit = m;
        SajatJelszoValtas v;
        ui->expectMessage("helyes").expectMessage("ismételje").expectMessage("mentettem");
        v.lepes("Alma1");
        v.lepes("Uj5");
        v.lepes("Uj5");
    };
    Sajtjelszmdostsa1Click();
    // The same hook serves both dialogs: 1 asks for a login, 3 for the change of one's own
    // password.
    EXPECT_EQ(mit, 3);
    KezeloBelepes("Kovács Éva", "Uj5");
    EXPECT_EQ(KezeloKod, 1);
    KezeloBelepes("Szabó Anna", "Szilva3");
    EXPECT_EQ(KezeloKod, 2);
}
