// The start-up's folders, the lock file, the error handler and the registry
// of form openers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "core/files/EvZar.h"
#include "core/files/Globalis.h"
#include "core/files/KimenoFajl.h"
#include "core/files/RecordFile.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "core/records/Berrekordok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/DatumBeForm.h"
#include "shell/registry/szerzodes/HelpForm.h"
#include "shell/registry/szerzodes/JogcimRekKonvertalas.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/startup/Hibakezelo.h"
#include "shell/startup/Munkadir.h"
#include "shell/startup/Programadatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

const char* MAR_FUT = "A program már fut ezen a számítógépen!";
const char* MEGEROSITES = "Egészen biztosan nem fut a program";

// Whether the lock belongs to this process is state that outlives a single test, so TearDown gives
// the lock up first, while ProgramKonyvtar still names this test's folder, and only then lets the
// base class clean up.
class FutasJelzoTeszt : public AdatTeszt {
  protected:
    void TearDown() override {
        FutasJelzoTorles();
        AdatTeszt::TearDown();
    }
    std::string jelzo() const { return ProgramKonyvtar + "/prfutlbx25.dta"; }
};

TEST_F(FutasJelzoTeszt, MadeEmptyWhenNoneAndRemovedAgain) {
    FutasJelzoLetrehozas();
    ASSERT_TRUE(fileExists(jelzo()));
    // The lock carries no content; its existence alone is the signal.
    EXPECT_EQ(readFile(jelzo()), "");
    FutasJelzoTorles();
    EXPECT_FALSE(fileExists(jelzo()));
    EXPECT_EQ(IOHiba, lbx::IOEredmeny::Rendben);
}

// A lock left by an earlier run brings the same message twice and then a typed confirmation. "Nem"
// and a cancelled prompt both ask again, and "iGeN" ends the loop because the case of the letters
// doesn't count. After that the lock counts as this process's own.
TEST_F(FutasJelzoTeszt, StaleLockTwoMessagesThenTypedIgenInAnyCase) {
    writeFile(jelzo(), "");
    ui->expectMessage(MAR_FUT).expectMessage(MAR_FUT);
    ui->expectInput(MEGEROSITES, std::string("Nem"));
    ui->expectInput(MEGEROSITES, std::nullopt);
    ui->expectInput(MEGEROSITES, std::string("iGeN"));
    FutasJelzoLetrehozas();
    EXPECT_TRUE(fileExists(jelzo()));
    EXPECT_TRUE(SajatFutasJelzo());
}

// No message or prompt is scripted, although a lock file is already there. The "x" written
// beforehand shows that the file is really made anew: it must be empty afterwards.
TEST_F(FutasJelzoTeszt, DeveloperEnvironmentSkipsTheTestButStillMakesTheFile) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    writeFile(jelzo(), "x");
    FutasJelzoLetrehozas();
    EXPECT_EQ(readFile(jelzo()), "");
}

// Removal depends on having taken the lock in this process, not on the file being there, so a call
// before FutasJelzoLetrehozas leaves the file alone.
TEST_F(FutasJelzoTeszt, AnotherCopysLockIsNotRemovedBeforeOursExists) {
    writeFile(jelzo(), "");
    FutasJelzoTorles();
    EXPECT_TRUE(fileExists(jelzo()));
}

TEST_F(FutasJelzoTeszt, UncreatableLockIsAnIOError) {
    // The lock's path is built from ProgramKonyvtar, so pointing that at a folder that doesn't
    // exist makes the creation fail.
    ProgramKonyvtar = *dir / "nincs";
    EXPECT_THROW(FutasJelzoLetrehozas(), IOError);
}

class MunkadirTeszt : public AdatTeszt {
  protected:
    std::string P() const { return *dir / "prog"; }
};

// With no MUNKADIR.TXT the program folder serves as the data folder too, and munkadirUj tells the
// caller that the choice still has to be stored. Reading writes nothing; MunkadirIras does that as
// a separate step, and once the file exists a second read no longer reports a new folder.
TEST_F(MunkadirTeszt, FirstStartTakesTheProgramFolderAsDataFolderAndWritesItLater) {
    auto e = MunkadirBeolvas(P(), P());
    EXPECT_TRUE(e.vegzett);
    EXPECT_FALSE(e.lokalis);
    EXPECT_TRUE(e.munkadirUj);
    EXPECT_EQ(MunkaKonyvtar, P());
    EXPECT_EQ(ProgramKonyvtar, P());
    EXPECT_FALSE(fileExists(P() + "/MUNKADIR.TXT"));
    EXPECT_EQ(CegKonyvtar, "00000000");
    EXPECT_EQ(EvSzam, "2025");
    MunkadirIras(P() + "/");
    EXPECT_EQ(readFile(P() + "/MUNKADIR.TXT"), P() + "/\n");
    EXPECT_FALSE(MunkadirBeolvas(P(), P()).munkadirUj);
    EXPECT_THROW(MunkadirIras(*dir / "nincs"), IOError);
}

// LONBRIX_HOME as the start-up takes it: a relative one from the folder the
// program was started in.
TEST_F(MunkadirTeszt, InstallationFolderFromLonbrixHomeRelativeToTheStartFolder) {
    // Saves the variable on construction and puts it back, or unsets it if there was none, when
    // the test's scope ends, so that later tests in the process see the environment unchanged.
    struct Kornyezet {
        std::optional<std::string> elozo;
        Kornyezet() {
            if (const char* h = std::getenv("LONBRIX_HOME")) elozo = h;
        }
        ~Kornyezet() {
            if (elozo)
                ::setenv("LONBRIX_HOME", elozo->c_str(), 1);
            else
                ::unsetenv("LONBRIX_HOME");
        }
    } visszaallitas;
    // The relative values are joined to /munka and then tidied: "../masik//hely" steps out of
    // /munka and loses the doubled slash, giving /masik/hely, and "./relhome/" loses its dot and
    // its closing slash. An absolute path ignores the start folder.
    const std::pair<const char*, std::string> esetek[] = {
        {"relhome", "/munka/relhome"},
        {"./relhome/", "/munka/relhome"},
        {"../masik//hely", "/masik/hely"},
        {"/opt/lonbrix", "/opt/lonbrix"},
    };
    for (const auto& [ertek, vart] : esetek) {
        ::setenv("LONBRIX_HOME", ertek, 1);
        EXPECT_EQ(TelepitesiKonyvtar("/munka"), vart) << ertek;
    }
    ::unsetenv("LONBRIX_HOME");
    // Without the variable the installation folder is Lonbrix under the user's home.
    const char* home = std::getenv("HOME");
    EXPECT_EQ(TelepitesiKonyvtar("/munka"), pathJoin({home ? home : "", "Lonbrix"}));
}

// The file's name is in lower case here and is still found. Only the first line counts, and its
// carriage return must not become part of the folder's name.
TEST_F(MunkadirTeszt, ReadsTheFirstLineWithWindowsLineEnds) {
    writeFile(P() + "/munkadir.txt", *dir / "adat" + "\r\nmasodik\r\n");
    auto e = MunkadirBeolvas(P(), P());
    EXPECT_TRUE(e.vegzett);
    EXPECT_EQ(MunkaKonyvtar, *dir / "adat");
}

// MUNKAD_2.TXT is the fallback for when the folder in MUNKADIR.TXT can't be reached. The result is
// still a finished start, but lokalis marks that it runs on the second folder.
TEST_F(MunkadirTeszt, UnreachableFolderFallsBackToTheLocalMode) {
    makeFolders(*dir / "helyi");
    writeFile(P() + "/MUNKADIR.TXT", *dir / "halozat\n");
    writeFile(P() + "/MUNKAD_2.TXT", *dir / "helyi\n");
    auto e = MunkadirBeolvas(P(), P());
    EXPECT_TRUE(e.vegzett);
    EXPECT_TRUE(e.lokalis);
    EXPECT_EQ(MunkaKonyvtar, *dir / "helyi");
}

// kilepes asks the caller to end the program. No message is scripted, which sets this case apart
// from the one below, where the second file is missing altogether.
TEST_F(MunkadirTeszt, BothFoldersUnreachableEndsWithoutAMessage) {
    writeFile(P() + "/MUNKADIR.TXT", *dir / "halozat\n");
    writeFile(P() + "/MUNKAD_2.TXT", *dir / "szinten_nincs\n");
    auto e = MunkadirBeolvas(P(), P());
    EXPECT_TRUE(e.kilepes);
    EXPECT_FALSE(e.vegzett);
}

TEST_F(MunkadirTeszt, NoSecondFileSaysSoAndEnds) {
    writeFile(P() + "/MUNKADIR.TXT", *dir / "halozat\n");
    ui->expectMessage("Nem találom a munka könyvtárt...");
    auto e = MunkadirBeolvas(P(), P());
    EXPECT_TRUE(e.kilepes);
    // The unreachable name must not stay behind in the global.
    EXPECT_EQ(MunkaKonyvtar, "");
}

// The second argument is the folder where the program is expected to be. A difference from the
// first one produces the warning with both paths, but the read still finishes.
TEST_F(MunkadirTeszt, ProgramOutsideItsInstallationFolderIsOnlyWarned) {
    ui->expectMessage("Figyelem! A program nem a helyéről (" + (*dir / "Lonbrix") +
                      ") fut! Hívja a forgalmazót!\nSaját útvonal : \"" + P() + "\"");
    auto e = MunkadirBeolvas(P(), *dir / "Lonbrix");
    EXPECT_TRUE(e.vegzett);
}

// The same mismatch as above, but in this mode it brings no warning: ProgramKonyvtar takes the
// installation folder exactly as given, closing slash included, while the data folder stays the
// one the program runs from.
TEST_F(MunkadirTeszt, DeveloperEnvironmentTakesTheInstallationFolder) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    makeFolders(*dir / "Lonbrix");
    auto e = MunkadirBeolvas(P(), *dir / "Lonbrix/");
    EXPECT_TRUE(e.vegzett);
    EXPECT_EQ(ProgramKonyvtar, *dir / "Lonbrix/");
    EXPECT_EQ(MunkaKonyvtar, P());
}

TEST(Hibakezelo, TextsByTheErrorMessage) {
    const std::string n21 = "I/O error 21: Nem létező meghajtó, vagy útvonal. Adjon meg másikat!";
    const std::string n32 = "Hálózati hozzáférési hiba (I/O error 32).";
    const std::string sock = "Hiba történt az internetes kommunikációban.";
    const std::string alt = "Hiba történt. Kérem, írja fel pontosan";
    struct Eset {
        std::string uzenet;
        std::vector<std::string> elejuk;
    };
    // Each row pairs an error text with the beginnings of the messages it must give, in order.
    // Case and inner spaces don't matter, so "i/o ERROR 3 2" is read as code 32. A text that fits
    // two rules gives two messages, the I/O one first, and one that fits none gives the general
    // text.
    const Eset esetek[] = {
        {IOError(lbx::IOEredmeny::Foglalt, "/adat/DOLGADAT.DTA").what(), {n32}},
        {IOError(lbx::IOEredmeny::NemKeszEszkoz, "/media/x").what(), {n21}},
        {"i/o ERROR 3 2", {n32}},
        {"Socket Error # 10061 Connection refused", {sock}},
        {"I/O error 21 after Socket Error", {n21, sock}},
        {"Access violation at address 0", {alt}},
        {IOError(lbx::IOEredmeny::Megtagadva, "/adat/JLST.DTA").what(), {alt}},
    };
    for (const auto& e : esetek) {
        auto ki = HibaUzenetek(e.uzenet);
        ASSERT_EQ(ki.size(), e.elejuk.size()) << e.uzenet;
        // rfind with position 0 finds a match only at the start, so comparing it with 0 tests for
        // a prefix.
        for (size_t i = 0; i < ki.size(); ++i)
            EXPECT_EQ(ki[i].rfind(e.elejuk[i], 0), 0u) << e.uzenet << " -> " << ki[i];
    }
    // The general text quotes the original message, so what the user writes down contains the real
    // error.
    EXPECT_NE(HibaUzenetek("Access violation")[0].find("\nÜzenet: \"Access violation\""),
              std::string::npos);
    // An I/O error is told by its code, never by the text of its file name.
    EXPECT_EQ(HibaUzenetek(IOError(IOEredmeny::Foglalt, "/adat/x.DTA"))[0].rfind(n32, 0), 0u);
    EXPECT_EQ(HibaUzenetek(IOError(IOEredmeny::NemKeszEszkoz, "/x"))[0].rfind(n21, 0), 0u);
    // A write the year lock refused tells why, not "network error".
    EXPECT_EQ(
        HibaUzenetek(EvZarHiba(evZarElutasitasSzoveg("a(z) X cég 2025. évének visszatöltése"),
                               "/adat/CEG/EVZAR2025.LCK")),
        std::vector<std::string>{evZarElutasitasSzoveg("a(z) X cég 2025. évének visszatöltése")});
    // The path contains "I/O error 32" but the code is Megtagadva, so a search in the text would
    // choose the network message; the overload taking the exception gives the general one.
    auto hamis = HibaUzenetek(IOError(IOEredmeny::Megtagadva, "/adat/I/O error 32/x.DTA"));
    ASSERT_EQ(hamis.size(), 1u);
    EXPECT_EQ(hamis[0].rfind(alt, 0), 0u);
    // A handed-over file under its name whose folder's sync failed (EIO).
    const IOError eio(static_cast<IOEredmeny>(1000 + EIO), "/ki/KONTIROZ.DTA");
    // EIO is 5 on Linux, hence the code 1005 in the message. The user must learn that the file
    // itself did arrive, which the general text wouldn't say.
    EXPECT_EQ(HibaUzenetek(KimenoFutasHiba(eio, 1, 1, false)),
              std::vector<std::string>{
                  "A fájl a helyére került (/ki/KONTIROZ.DTA), de a mappát nem sikerült lemezre "
                  "írni, így egy áramszünet után hiányozhat. A mentés megismétlése rendbe teszi "
                  "a mappát. A hiba: /ki (I/O error 1005)."});
    // With 0 instead of 1 as the second argument the special wording is gone and the same error
    // gets the general text.
    EXPECT_EQ(HibaUzenetek(KimenoFutasHiba(eio, 0, 1, false))[0].rfind(alt, 0), 0u);
}

TEST_F(AdatTeszt, HandlerShowsTheTextsAndReturns) {
    ui->expectMessage("Hálózati hozzáférési hiba (I/O error 32)");
    AlkalmazasHibakezelo(IOError(lbx::IOEredmeny::Foglalt, "x"));
}

TEST_F(AdatTeszt, RegistryOpensRegisteredFormsAndOffersNothingElse) {
    urlapNyitokTorlese();
    std::map<std::string, std::string> kapott;
    urlapNyitoRegisztralas("TDRform", [&](const UrlapKeres& k) {
        kapott = k.mezok;
        // The answer is built with its first flag false, yet the caller below finds both megnyilt
        // and ok true.
        return UrlapValasz{false, true, {{"valasz", "x"}}};
    });
    auto v = UrlapMegnyitas("TDRform", {{"ok", "1"}});
    EXPECT_TRUE(v.megnyilt);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(kapott["ok"], "1");
    EXPECT_EQ(v.mezok["valasz"], "x");

    ui->expectMessage(NEM_ELERHETO);
    EXPECT_FALSE(UrlapMegnyitas("TKilepoForm").megnyilt);
    UrlapBeallitas("TKilepoForm", {{"Caption", "x"}});  // silently ignored
    EXPECT_FALSE(RutinFuttatas("JogcimRendezes"));
    // The opener holds a reference to this test's local map, so it must leave the registry before
    // the test returns.
    urlapNyitokTorlese();
}

// The typed calls share their openers with the calls by name. Opening passes mutat as true and
// UrlapBeallitas passes it as false, so one opener serves both and can tell a form to be shown
// from one that only has its fields set.
TEST_F(AdatTeszt, ContractFormsCarryTheirFieldStructsBothWays) {
    urlapNyitokTorlese();
    std::vector<std::pair<std::string, bool>> kapott;
    urlapNyitoRegisztralas<szerzodes::DatumBeForm>(
        [&](const szerzodes::DatumBeForm::Be& be, bool mutat) {
            kapott.emplace_back(be.Kiindulas, mutat);
            SzerzodesValasz<szerzodes::DatumBeForm> v;
            v.ok = mutat;
            if (mutat) v.ki.EDatum = "2025.06.30";
            return v;
        });
    auto v = UrlapMegnyitas<szerzodes::DatumBeForm>({.Kiindulas = "2025.03.14"});
    EXPECT_TRUE(v.megnyilt);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.ki.EDatum, "2025.06.30");
    UrlapBeallitas<szerzodes::DatumBeForm>({.Kiindulas = "2025.01.01"});
    UrlapMegnyitas("TDatumBeForm");  // by name only (a menu item): the contract's defaults
    // Three calls reached the opener in this order. The last came by name without fields, so
    // Kiindulas is the struct's empty default.
    EXPECT_EQ(kapott, (std::vector<std::pair<std::string, bool>>{
                          {"2025.03.14", true}, {"2025.01.01", false}, {"", true}}));

    ui->expectMessage(NEM_ELERHETO);
    EXPECT_FALSE(UrlapMegnyitas<szerzodes::HelpForm>().megnyilt);
    EXPECT_FALSE(RutinFuttatas<szerzodes::JogcimRekKonvertalas>());
    // A routine without an opener reports false; once registered it reports true. The record
    // travels as a pointer, so the opener must see the caller's own JRtype and not a copy.
    JRtype* atadott = nullptr;
    urlapNyitoRegisztralas<szerzodes::JogcimRekKonvertalas>(
        [&](const szerzodes::JogcimRekKonvertalas::Be& be, bool) {
            atadott = be.rek;
            return SzerzodesValasz<szerzodes::JogcimRekKonvertalas>{};
        });
    JRtype rek{};
    EXPECT_TRUE(RutinFuttatas<szerzodes::JogcimRekKonvertalas>({.rek = &rek}));
    EXPECT_EQ(atadott, &rek);
    urlapNyitokTorlese();
}

}  // namespace
}  // namespace lbx::test
