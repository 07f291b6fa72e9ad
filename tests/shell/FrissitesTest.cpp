// The message wall, the update check against a loopback HTTP server, and the
// start-up notices.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/files/Globalis.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/net/Http.h"
#include "shell/startup/Programadatok.h"
#include "shell/update/Frissitolista.h"
#include "shell/update/Uzenofal.h"
#include "tests/support/HttpSzerver.h"
#include "tests/support/RendszerProgram.h"
#include "tests/shell/UrlapFelvevo.h"
#include "tests/support/TestKornyezet.h"
#include "shell/registry/szerzodes/HelpForm.h"

namespace lbx::test {
namespace {

// Runs the start-up update check, the message wall and the start-up notices against temporary
// folders and a loopback HTTPS server. The tests steer the code through files in the program and
// work folders, the install settings and the global dates, then look at the files left behind.
// szerver() has to write the lists, start the server and store its address before ellenorzes()
// runs the check. ui holds the messages a test expects, while urlapok records the forms that were
// shown and can answer for them.
class FrissitesTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        ProgramDatum = "2025.04.14";
        // The lambda reads the member at each call, so a test may set offline after SetUp and
        // still be seen as offline.
        offlineTesztBeallitas([this] { return offline; });
        makeFolders(*dir / "srv");
        makeFolders(*dir / "tls");
    }
    // The server offers these lists; the automatic check is switched on.
    void szerver(const std::string& verzio, bool fajllista = true) {
        writeFile(*dir / "srv/lbx25ver.txt", verzio + "\r\n");
        // Without the file list the server still offers a version, so the first download works and
        // the second one fails.
        if (fajllista) {
            writeFile(*dir / "srv/filelist.txt", "Lonbrix2025\r\n");
            writeFile(*dir / "srv/filelist.sig", std::string(64, 's'));
        }
        srv = std::make_unique<HttpsSzerver>(*dir / "srv", *dir / "tls", "");
        // A failed ASSERT returns from this helper only: the settings below stay unset, the test
        // is marked failed and its body carries on.
        ASSERT_TRUE(srv->fut());
        installSettings().set(setting::FrissitoSzerver1, srv->cim() + "/");
        installSettings().set(setting::TovabbiCAfajl, srv->tanusitvany());
        automatikus();
    }
    // The switch is one byte of value 1, not the digit character '1'.
    void automatikus() { writeFile(P("intbeall.dta"), std::string(1, '\1')); }
    std::string P(const std::string& nev) const { return ProgramKonyvtar + "/" + nev; }
    bool ellenorzes() {
        // volt is dropped here; a test that needs it calls VanElerhetoFrissites itself.
        bool vegzett = false, volt = false;
        VanElerhetoFrissites(vegzett, volt);
        return vegzett;
    }

    bool offline = false;
    // Null until szerver() has run, so srv->cim() may be used only after that call.
    std::unique_ptr<HttpsSzerver> srv;
    UrlapFelvevo urlapok;
};

TEST_F(FrissitesTeszt, EqualVersionBeforeTheNextUpdateDateShowsNothing) {
    // With ProgramDatum 2025.04.14 this version counts as equal, while 25.04.0520 in the tests
    // below counts as newer.
    szerver("25.04.0414");
    EXPECT_TRUE(ellenorzes());
    EXPECT_TRUE(urlapok.mutatott().empty());
    EXPECT_FALSE(fileExists(P("lbx25ver.txt")));  // read and erased
    EXPECT_EQ(readFile(P("filelist.txt")), "Lonbrix2025\r\n");
}

TEST_F(FrissitesTeszt, NewerVersionLeadsToTheUpdateForm) {
    szerver("25.04.0520");
    EXPECT_TRUE(ellenorzes());
    // ASSERT, because the lines below read the recorded form and make no sense if it was never
    // shown.
    ASSERT_EQ(urlapok.mutatott(), std::vector<std::string>{"TSajatFTPform"});
    EXPECT_EQ(urlapok.utolso("TSajatFTPform").mezok.at("LabelNet"), "25.04.0520 verzió");
    // The field must be absent here; it appears, as "1", only in the unattended run tested further
    // down.
    EXPECT_EQ(urlapok.utolso("TSajatFTPform").mezok.count("automatikus"), 0u);
}

TEST_F(FrissitesTeszt, UpdateFormNotBuiltYetSaysSo) {
    szerver("25.04.0520");
    urlapok.hianyzik("TSajatFTPform");
    ui->expectMessage("Ez a funkció még nem érhető el.");
    EXPECT_TRUE(ellenorzes());
}

// The date of the next expected update alone announces nothing: only a
// version list with a newer version does.
TEST_F(FrissitesTeszt, DateAloneAnnouncesNoUpdate) {
    // No version list exists and no server is set up during these checks. MaiDatum then stays at
    // 2026.12.16, so the equal version below is also judged on a late date.
    for (const char* nap : {"2025.05.19", "2026.12.16"}) {
        MaiDatum = nap;
        EXPECT_TRUE(ellenorzes());
    }
    szerver("25.04.0414");
    EXPECT_TRUE(ellenorzes());
    EXPECT_TRUE(urlapok.mutatott().empty());
}

// A newer version read from a list not fetched in this run: the notice with
// its text file, or, without that file, a message naming the version and
// never the help window's fallback text.
TEST_F(FrissitesTeszt, NewerVersionNotFetchedNowShowsTheNoticeOnlyWithItsText) {
    // The list is put in place by hand and automatikus() is not called, so nothing is downloaded.
    writeFile(P("lbx25ver.txt"), "25.05.0520\r\n");
    ui->expectMessage(FrissitesElerhetoSzoveg("25.05.0520"));
    EXPECT_TRUE(ellenorzes());
    EXPECT_TRUE(urlapok.mutatott().empty());
    // Proves that the message came from the first check, before the second half starts, which
    // expects a form and no message.
    EXPECT_TRUE(ui->done()) << ui->report();

    // Written again because the check erases the version list it has read.
    writeFile(P("lbx25ver.txt"), "25.05.0520\r\n");
    writeFile(P(FRISSITES_HELP), "Megjelent a 25.05-ös verzió.\r\n");
    EXPECT_TRUE(ellenorzes());
    ASSERT_EQ(urlapok.mutatott(), std::vector<std::string>{"THelpForm"});
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::HelpForm>().Caption, "Frissítés érhető el!");
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::HelpForm>().helpfilenev, "frishelp.txt");
    EXPECT_FALSE(urlapok.utolsoBe<szerzodes::HelpForm>().torolheto);
    EXPECT_FALSE(fileExists(P("lbx25ver.txt")));
}

TEST_F(FrissitesTeszt, UnreachableServerIsReportedAndTheStartUpGoesOn) {
    // A free port has no listener, so the connection itself fails and no HTTP answer comes back.
    std::string cim = "https://127.0.0.1:" + std::to_string(szabadPort());
    installSettings().set(setting::FrissitoSzerver1, cim);
    automatikus();
    // The address was stored without a closing slash, yet the message has one before the file
    // name; szerver() stores it with the slash.
    ui->expectMessage("HTTP hiba: " + cim + "/lbx25ver.txt " + P("lbx25ver.txt"));
    EXPECT_TRUE(ellenorzes());
    EXPECT_TRUE(urlapok.mutatott().empty());
    EXPECT_FALSE(fileExists(P("lbx25ver.txt")));
}

TEST_F(FrissitesTeszt, NoServerSetIsSaidSoNamingTheSetting) {
    installSettings().set(setting::FrissitoSzerver1, "");
    automatikus();
    ui->expectMessage(
        "Nincs beállítva frissítési szerver: a TELEPITES.TXT FrissitoSzerver1 "
        "beállítása üres.");
    EXPECT_TRUE(ellenorzes());
    EXPECT_TRUE(urlapok.mutatott().empty());
    // An empty address must stop the check before a download is tried, so no HTTP error may follow
    // the message.
    for (const std::string& s : ui->shown()) EXPECT_EQ(s.find("HTTP hiba"), std::string::npos);
}

TEST_F(FrissitesTeszt, MissingFileListIsAnHTTPErrorAndLeavesNoFileBehind) {
    szerver("25.04.0414", false);
    ui->expectMessage("HTTP hiba: " + srv->cim() + "/filelist.txt");
    EXPECT_TRUE(ellenorzes());
    EXPECT_FALSE(fileExists(P("filelist.txt")));
    // The .part file holds an unfinished download and must not stay behind after a failure.
    EXPECT_FALSE(fileExists(P("filelist.txt.part")));
}

TEST_F(FrissitesTeszt, ListOverTheLimitIsRefusedAndTheOldOneKept) {
    // Known old content lets the test tell a kept list from a replaced one.
    writeFile(P("filelist.txt"), "korabbi\r\n");
    szerver("25.04.0414");
    // One byte over the limit. This must come after szerver(), which writes its own short list to
    // the same file.
    writeFile(*dir / "srv/filelist.txt", std::string(LISTA_MAX_BAJT + 1, 'x'));
    ui->expectMessage("A frissítési lista (" + srv->cim() +
                      "/filelist.txt) nagyobb 1 MB-nál; nem töltöttem le, a korábbi megmaradt.");
    EXPECT_TRUE(ellenorzes());
    EXPECT_EQ(readFile(P("filelist.txt")), "korabbi\r\n");
    EXPECT_FALSE(fileExists(P("filelist.txt.part")));
    // exactly at the limit it is taken
    writeFile(*dir / "srv/filelist.txt", std::string(LISTA_MAX_BAJT, 'x'));
    writeFile(*dir / "srv/lbx25ver.txt", "25.04.0414\r\n");
    EXPECT_TRUE(ListaBetoltesHTTP());
    EXPECT_EQ(readFile(P("filelist.txt")).size(), static_cast<std::size_t>(LISTA_MAX_BAJT));
}

TEST_F(FrissitesTeszt, HttpsServerIsNeverLeftForPlainHttp) {
    writeFile(*dir / "srv/lbx25ver.txt", "25.04.0520\r\n");
    // The plain server offers the same folder, so a followed redirect would succeed and overwrite
    // the target, which the checks below would notice.
    HttpSzerver sima(*dir / "srv");
    ASSERT_TRUE(sima.fut());
    makeFolders(*dir / "tls");
    // The last argument is where paths under /at/ are redirected: here to the plain server, and
    // with "" further down back to the HTTPS server itself.
    HttpsSzerver biztos(*dir / "srv", *dir / "tls", sima.cim() + "/");
    ASSERT_TRUE(biztos.fut());
    HttpBeallitas b;
    b.caFajl = biztos.tanusitvany();
    const std::string cel = P("lbx25ver.txt");
    std::string hiba;

    // This direct download shows that server and certificate work, so the later failure can only
    // come from the redirect.
    ASSERT_TRUE(HttpLetoltes(biztos.cim() + "/lbx25ver.txt", cel, hiba, b)) << hiba;
    EXPECT_EQ(readFile(cel), "25.04.0520\r\n");

    writeFile(cel, "korabbi");
    HttpHiba fajta = HttpHiba::Nincs;
    EXPECT_FALSE(HttpLetoltes(biztos.cim() + "/at/lbx25ver.txt", cel, hiba, b, &fajta));
    EXPECT_EQ(fajta, HttpHiba::Letoltes);
    EXPECT_EQ(readFile(cel), "korabbi");
    EXPECT_FALSE(fileExists(cel + ".part"));
    // from https to https a redirect is still followed
    makeFolders(*dir / "tls2");
    HttpsSzerver onmaga(*dir / "srv", *dir / "tls2", "");
    ASSERT_TRUE(onmaga.fut());
    // The second server has its own certificate in tls2, so the client settings must change with
    // it.
    b.caFajl = onmaga.tanusitvany();
    EXPECT_TRUE(HttpLetoltes(onmaga.cim() + "/at/lbx25ver.txt", cel, hiba, b)) << hiba;
    EXPECT_EQ(readFile(cel), "25.04.0520\r\n");
}

TEST_F(FrissitesTeszt, PlainHttpServerAddressIsRefused) {
    installSettings().set(setting::FrissitoSzerver1, "http://127.0.0.1:1/");
    automatikus();
    ui->expectMessage("A frissítési szerver címe (http://127.0.0.1:1/) nem https:// kezdetű");
    EXPECT_TRUE(ellenorzes());
    EXPECT_FALSE(fileExists(P("lbx25ver.txt")));
}

// The program replaces its file only where the user may write the file and
// its folder; a package in a system folder is not the user's to replace.
TEST_F(FrissitesTeszt, TheProgramFileIsReplaceableOnlyWhereTheUserMayWriteIt) {
    const std::string sajat = *dir / "sajat/bin/Lonbrix2025";
    writeFile(sajat, "program");
    EXPECT_TRUE(ProgramFajlCserelheto(sajat));
    // A missing path and an empty one give a plain false, not an error.
    EXPECT_FALSE(ProgramFajlCserelheto(*dir / "nincs/bin/Lonbrix2025"));
    EXPECT_FALSE(ProgramFajlCserelheto(""));
    RendszerProgram rendszer(*dir, "usr/bin");
    rendszer.masikFelhasznalokent([&] { EXPECT_FALSE(ProgramFajlCserelheto(rendszer.fajl())); });
}

// An installation the package manager keeps: the start-up looks for no
// update and the menu command says who updates it; nothing is fetched.
TEST_F(FrissitesTeszt, AnInstallationThePackageManagerKeepsFetchesNothing) {
    // A newer version is offered on purpose: if the check did fetch, the update form and the list
    // files would show it.
    szerver("25.04.0520");
    RendszerProgram rendszer(*dir, "usr/bin");
    ProgramFajlBeallitas(rendszer.fajl());
    rendszer.masikFelhasznalokent([&] {
        EXPECT_TRUE(ellenorzes());
        // Expected only after the check has run, because the check itself must stay silent and the
        // message belongs to the menu command.
        ui->expectMessage(CSOMAGKEZELO_FRISSIT_UZENET);
        Programfrisstsletltse1Click();
    });
    EXPECT_TRUE(urlapok.mutatott().empty());
    EXPECT_FALSE(fileExists(P("lbx25ver.txt")));
    EXPECT_FALSE(fileExists(P("filelist.txt")));
}

TEST_F(FrissitesTeszt, OfflineComputerIsToldAndTheCheckGoesOn) {
    automatikus();
    offline = true;
    ui->expectMessage("Nem érem el az internetet!");
    EXPECT_TRUE(ellenorzes());
}

TEST_F(FrissitesTeszt, AutomaticDownloadBlockedByThreeFailedConnections) {
    szerver("25.04.0520");
    // An empty file is enough: its presence turns on the unattended download.
    writeFile(MunkaKonyvtar + "/automatafrissites.dta", "");
    std::int32_t harom = 3;
    // The counter is stored as the four raw bytes of a 32-bit integer, not as text.
    writeFile(P("inthiba.dta"), std::string(reinterpret_cast<char*>(&harom), 4));
    ui->expectMessage("Nem tudom letölteni a frissítéseket. ÉRTESÍTSE A RENDSZERGAZDÁT!");
    EXPECT_TRUE(ellenorzes());
    EXPECT_TRUE(urlapok.mutatott().empty());
    EXPECT_TRUE(fileExists(P("filelist.txt")));  // the lists were still fetched
}

TEST_F(FrissitesTeszt, AutomaticDownloadRunsTheUpdateFormUnattended) {
    szerver("25.04.0520");
    writeFile(MunkaKonyvtar + "/automatafrissites.dta", "");
    // The prepared answer closes the form with true and sets both fields to "1", which is what
    // makes volt true below.
    urlapok.valasz("TSajatFTPform", true, {{"sikeres_letoltes", "1"}, {"volt_letoltes", "1"}});
    bool vegzett = false, volt = false;
    VanElerhetoFrissites(vegzett, volt);
    EXPECT_TRUE(volt);
    EXPECT_EQ(urlapok.utolso("TSajatFTPform").mezok.at("automatikus"), "1");
}

TEST_F(FrissitesTeszt, SecondServerIsTakenFromTheServerSettings) {
    szerver("25.04.0520");
    // The working address must be copied to the second setting before the first is overwritten
    // with a dead port.
    installSettings().set(setting::FrissitoSzerver2,
                          installSettings().get(setting::FrissitoSzerver1));
    installSettings().set(setting::FrissitoSzerver1,
                          "https://127.0.0.1:" + std::to_string(szabadPort()));
    std::string rek(112, '\0');
    // A first byte of 1 in this 112-byte record selects the second server; the rest stays zero.
    rek[0] = 1;
    writeFile(P("SERVCONF.DTA"), rek);
    EXPECT_TRUE(ellenorzes());
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TSajatFTPform"});
}

TEST_F(FrissitesTeszt, MessageWallShownWhileItHoldsTextAndEmptiedOnRequest) {
    bool vegzett = false, volt = false;
    // An empty wall file shows no form but still counts as finished.
    writeFile(P("fennor_ufal25.txt"), "");
    UzenoFal(vegzett, volt);
    EXPECT_TRUE(vegzett);
    EXPECT_TRUE(urlapok.mutatott().empty());

    writeFile(P("fennor_ufal25.txt"), "Új verzió!\r\n");
    // The form is accepted with the box unticked, so the text must survive; the same answer with
    // the box ticked empties the file.
    urlapok.valasz<szerzodes::HelpForm>(true, {.CBtorolheto = false});
    UzenoFal(vegzett, volt);
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::HelpForm>().Caption, "Üzenőfal");
    EXPECT_TRUE(urlapok.utolsoBe<szerzodes::HelpForm>().torolheto);
    EXPECT_EQ(readFile(P("fennor_ufal25.txt")), "Új verzió!\r\n");
    urlapok.valasz<szerzodes::HelpForm>(true, {.CBtorolheto = true});
    UzenoFal(vegzett, volt);
    EXPECT_EQ(readFile(P("fennor_ufal25.txt")), "");
    // The test never writes this file, so it must come from running the wall.
    EXPECT_TRUE(fileExists(P("SERVCONF.DTA")));
}

TEST_F(FrissitesTeszt, SystemMessageUntilTheFifteenthOfJanuary) {
    writeFile(P("uzenet2501.dta"), "Figyelem\r\n");
    // The 15th is still inside the period and the 16th is not. The 10th would be, but uzi2501.dta
    // then exists and holds the notice back, so three calls give one form.
    MaiDatum = "2025.01.15";
    IndulasiErtesitesek();
    MaiDatum = "2025.01.16";
    IndulasiErtesitesek();
    MaiDatum = "2025.01.10";
    writeFile(P("uzi2501.dta"), "");
    IndulasiErtesitesek();
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TRendszerUzenetForm"});
}

TEST_F(FrissitesTeszt, MenuCommandOfflineStillOpensTheUpdateForm) {
    offline = true;
    ui->expectMessage("Nincs internet");
    Programfrisstsletltse1Click();
    // Offline no version number is known, so the label keeps only its fixed ending.
    EXPECT_EQ(urlapok.utolso("TSajatFTPform").mezok.at("LabelNet"), " verzió");
}

}  // namespace
}  // namespace lbx::test
