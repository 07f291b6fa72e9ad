// The start-up dialogue: the login outcomes, the company choice and the
// opening of its year, and every path that ends the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/kezelo/Menupontok.h"
#include "shell/startup/Foablak.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/startup/Indulas.h"
#include "shell/startup/MesterJelszo.h"
#include "shell/startup/Programadatok.h"
#include "tests/shell/UrlapFelvevo.h"
#include "tests/support/TestKornyezet.h"
#include "shell/registry/szerzodes/DatumBeForm.h"

namespace lbx::test {
namespace {

// The main window's caption, which the login's log entries also end with.
const char* FELIRAT = "Lonbrix 25.04.0000 verzió";

// Drives the start-up in its two steps: SetUp runs FormCreate, and each test scripts the prompts
// and forms and then calls FormActivate. The scripted ui supplies messages and typed answers,
// urlapok records the forms opened and answers them, and naplo collects the log entries. Tests
// that need other installation settings load them and call FormCreate again.
class IndulasTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        foablakBeallitas(nullptr);
        setNaploFigyelo([this](const std::string& s) { naplo.push_back(s); });
        // The program folder is also the data folder, as at a first start.
        P = ProgramKonyvtar;
        ASSERT_TRUE(FormCreate({P, P, P + "/nincs_ilyen_program"}));
        ASSERT_EQ(foablak().felirat, FELIRAT);
    }
    void TearDown() override {
        // A test may end with the lock held, so it is given up before the base class takes the
        // folder away.
        FutasJelzoTorles();
        AdatTeszt::TearDown();
    }
    // The register enters company 7 ("Minta Kft", folder CEG00001).
    static UrlapValasz belepes() {
        // Stands in for the company register by leaving behind the globals that the start reads
        // once the form has closed. The name is padded with spaces on purpose: the log entries
        // expected below have it trimmed.
        ZorqYrek.cegkod = 7;
        ZorqYrek.nev.set("  Minta Kft  ");
        ZorqYrek.konyvt.set("CEG00001");
        CegKonyvtar = "CEG00001";
        return UrlapValasz{true, true, {}};
    }
    void cegValasztas() { urlapok.amikor("TZorqY", belepes); }
    // The operator file holds n active operators.
    void kezelok(int n) {
        // The file is a plain run of ULSTtype records. The codes count from 1, and the fields not
        // set here stay zero.
        std::string b;
        for (int i = 0; i < n; ++i) {
            ULSTtype r{};
            r.kod = i + 1;
            r.aktiv = 1;
            b.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        writeFile(P + "/ULST.DTA", b);
    }
    bool jelzoVan() const { return fileExists(P + "/prfutlbx25.dta"); }
    // The first start's password of operator 1, typed twice.
    void elsoJelszo(const std::string& j = "Titok#25") {
        ui->expectSecret(ELSO_JELSZO_KERES, j).expectSecret(ELSO_JELSZO_ISMET, j);
    }

    std::string P;
    std::vector<std::string> naplo;
    UrlapFelvevo urlapok;
};

// The first start of this version makes the mail settings' secret and
// rewrites the companies' older mail settings files; a later start leaves
// the files to the opening of their company.
TEST_F(IndulasTeszt, TheFirstStartOfThisVersionRewritesTheOlderMailSettings) {
    kezelok(1);
    const std::string telepites = *dir / "TELEPITES.TXT";
    writeFile(telepites, "JelszoKulcs=" + std::string(49, 'k') + "\nKodTitok=titok\n");
    // Makes a mail settings file of the older form: the sender's name is encoded with
    // JelszoKodolas and jelszoForma stays 0. A changed jelszoForma afterwards shows that the file
    // was rewritten.
    auto regiFajl = [&](const std::string& ceg) {
        SMTPtype r{};
        r.MailKuldoNev.setRaw(JelszoKodolas("Regi Kuldo"));
        const std::string f = pathJoin({MunkaKonyvtar, ceg, "EMC2.DTA"});
        makeFolders(folderOf(f));
        writeFile(f, std::string(reinterpret_cast<const char*>(&r), sizeof r));
        return f;
    };
    auto forma = [](const std::string& f) {
        // Reads the one byte at the field's place in the record straight from the file, without
        // going through the code that loads the settings.
        return static_cast<unsigned char>(readFile(f)[offsetof(SMTPtype, jelszoForma)]);
    };
    ASSERT_TRUE(installSettings().load(telepites)) << installSettings().error();
    // The settings file has no LevelTitok, so loading makes one. That is what marks the first
    // start of this version.
    ASSERT_TRUE(installSettings().madeAtLoad(setting::LevelTitok));
    const std::string elso = regiFajl("CEG00009");
    ASSERT_TRUE(FormCreate({P, P, P + "/nincs_ilyen_program"}));
    EXPECT_EQ(forma(elso), SMTP_JELSZO_LEZART);

    // The secret is now in the file, so this load makes none, and FormCreate must leave the second
    // company's older file as it is.
    ASSERT_TRUE(installSettings().load(telepites)) << installSettings().error();
    const std::string masodik = regiFajl("CEG00010");
    ASSERT_TRUE(FormCreate({P, P, P + "/nincs_ilyen_program"}));
    EXPECT_EQ(forma(masodik), 0u);
}

TEST_F(IndulasTeszt, CreateSetsTheWorkingDateAndTheFolders) {
    EXPECT_EQ(MaiDatum, "2025.03.14");
    EXPECT_EQ(foablak().datum, "2025.03.14");
    EXPECT_EQ(MunkaKonyvtar, P);
    // The third path given to FormCreate points to nothing, and the program's date is expected as
    // zeros.
    EXPECT_EQ(ProgramDatum, "0000.00.00");
    EXPECT_EQ(foablak().forraskod, "2025.4");
}

// Follows the whole good path: no operator file, a password typed twice, a company chosen. It then
// checks what the start leaves behind: operator 1 logged in, the lock held, two log entries, the
// year's files made in the company's folder and the menu filled.
TEST_F(IndulasTeszt, FirstStartEntersOperatorOneAndOpensTheChosenCompany) {
    elsoJelszo();
    cegValasztas();
    EXPECT_TRUE(FormActivate());
    EXPECT_EQ(KezeloKod, 1);
    EXPECT_EQ(foablak().kezeloNev, "Kezelő 1.");
    EXPECT_TRUE(foablak().bejelentkezve);
    EXPECT_TRUE(jelzoVan());
    EXPECT_EQ(naplo, (std::vector<std::string>{std::string("Belépés a rendszerbe - ") + FELIRAT,
                                               "Cég kiválasztva: Minta Kft"}));
    // Only forms really shown are listed here. THMIform has its fields set, as checked below,
    // without being shown.
    EXPECT_EQ(urlapok.mutatott(), std::vector<std::string>{"TZorqY"});
    EXPECT_TRUE(fileExists(P + "/CEG00001/2025/DOLGADAT.DTA"));
    EXPECT_TRUE(fileExists(P + "/CEG00001/2025/CONFIG.DTA"));
    EXPECT_EQ(urlapok.utolso("THMIform").mezok.at("ImageLedolg"), P + "/gombledo.bmp");
    EXPECT_FALSE(foablak().menu.empty());
    // Later activations do nothing.
    EXPECT_TRUE(FormActivate());
    // The register isn't opened a second time, so the count stays at 1.
    EXPECT_EQ(urlapok.mutatott().size(), 1u);
}

TEST_F(IndulasTeszt, EveryEndingPathLogsRemovesTheLockAndStopsAtOnce) {
    // One way for the start to end early. The fields up to hozzaferes set the scene, and naplo,
    // urlapok and uzenet are what must come of it; a null uzenet means that no message is
    // expected.
    struct Eset {
        const char* nev;
        int aktiv;        // active operators
        int kezelo;       // what the login dialog leaves behind
        bool cegOk;       // the register closed with a company
        bool hozzaferes;  // right 0 for it
        std::vector<std::string> naplo;
        std::vector<std::string> urlapok;
        const char* uzenet;
    };
    const std::string f = FELIRAT;
    // The operator code left by the login decides the path: 0 is a failed login and ends before
    // the register, 100 is the entry with the security password and goes to TKezeloForm instead of
    // the register, and 5 is an ordinary operator, who gets as far as the register.
    const Eset esetek[] = {
        {"failed login",
         1,
         0,
         true,
         true,
         {"Sikertelen belépési kísérlet - " + f},
         {"TKezeloValForm"},
         HIBAS_BELEPES_UZENET},
        {"forgotten password",
         1,
         100,
         true,
         true,
         {"Biztonsági jelszóval belépés - " + f},
         {"TKezeloValForm", "TKezeloForm"},
         nullptr},
        {"refused access",
         1,
         5,
         true,
         false,
         {"Belépés a rendszerbe - " + f, "Sikertelen hozzáférési kísérlet: Minta Kft"},
         {"TKezeloValForm", "TZorqY"},
         "Sajnos Ön nem fér hozzá ehhez a céghez."},
        {"register closed",
         1,
         5,
         false,
         true,
         {"Belépés a rendszerbe - " + f},
         {"TKezeloValForm", "TZorqY"},
         nullptr},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        naplo.clear();
        // A new recorder for each case, so that its list holds this case's forms alone. The log
        // and KezeloKod are reset for the same reason.
        UrlapFelvevo felvevo;
        KezeloKod = 0;
        kezelok(e.aktiv);
        writeFile(P + "/JLST.DTA", "");
        // Sets the right of operator 5 to company 7, the one that belepes enters, to 0. JLST.DTA
        // was emptied just before, so the other cases start without this entry.
        if (!e.hozzaferes) KezeloJogBeallitas(5, 7, 0, false);
        felvevo.amikor("TKezeloValForm", [&] {
            KezeloKod = e.kezelo;
            KezeloNev = "Teszt Elek";
            return UrlapValasz{true, true, {}};
        });
        if (e.cegOk)
            felvevo.amikor("TZorqY", belepes);
        else
            felvevo.valasz("TZorqY", false);
        if (e.uzenet) ui->expectMessage(e.uzenet);
        // An ended start doesn't count as done: the next round's FormActivate runs the dialogue
        // again from the login.
        EXPECT_FALSE(FormActivate());
        EXPECT_FALSE(jelzoVan());
        EXPECT_EQ(naplo, e.naplo);
        EXPECT_EQ(felvevo.mutatott(), e.urlapok);
    }
}

// The lock is dealt with before anyone logs in: its two messages and the confirmation are scripted
// ahead of the password. Closing the register without a company then ends the program, and the
// lock taken over must be gone.
TEST_F(IndulasTeszt, StaleLockAsksBeforeTheLogin) {
    writeFile(P + "/prfutlbx25.dta", "");
    ui->expectMessage("A program már fut").expectMessage("A program már fut");
    ui->expectInput("Egészen biztosan nem fut a program", std::string("igen"));
    elsoJelszo();
    urlapok.valasz("TZorqY", false);
    EXPECT_FALSE(FormActivate());
    EXPECT_FALSE(jelzoVan());
}

TEST_F(IndulasTeszt, DeveloperEnvironmentSystemOperatorNeedsTheMasterPassword) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    installSettings().set(setting::MesterJelszo, hashPassword("Mester#8", 1000));
    // Three ways to fail: a password that differs from the stored one only in the case of a
    // letter, an empty one and a cancelled prompt. All three leave no operator, log a failed
    // attempt and open no form.
    const std::optional<std::string> rossz[] = {std::string("mester#8"), std::string(""),
                                                std::nullopt};
    for (const auto& jelszo : rossz) {
        SCOPED_TRACE(jelszo.value_or("(cancelled)"));
        naplo.clear();
        KezeloKod = 0;
        ui->expectAsk("Belépés rendszer operátorként?", true);
        ui->expectSecret("Kérem a mesterjelszót vagy a napi kódot:", jelszo);
        EXPECT_FALSE(FormActivate());
        EXPECT_EQ(KezeloKod, 0);
        EXPECT_EQ(naplo, std::vector<std::string>{std::string("Sikertelen belépési kísérlet - ") +
                                                  FELIRAT});
        EXPECT_FALSE(jelzoVan());
        EXPECT_TRUE(urlapok.mutatott().empty());
    }
}

// The system operator enters with code 101 and may choose the working date. The date form is
// offered the current date as Kiindulas, and the EDatum it returns replaces both MaiDatum and the
// date in the main window.
TEST_F(IndulasTeszt, DeveloperEnvironmentOffersTheSystemOperatorAndTheWorkingDate) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    installSettings().set(setting::MesterJelszo, hashPassword("Mester#8", 1000));
    ui->expectAsk("Belépés rendszer operátorként?", true);
    // The spaces round the typed password are ignored.
    ui->expectSecret("Kérem a mesterjelszót vagy a napi kódot:", std::string(" Mester#8 "));
    cegValasztas();
    urlapok.valasz<szerzodes::DatumBeForm>(true, {.EDatum = "2025.06.30"});
    EXPECT_TRUE(FormActivate());
    EXPECT_EQ(KezeloKod, 101);
    EXPECT_EQ(KezeloNev, "Sys Op");
    EXPECT_EQ(urlapok.utolsoBe<szerzodes::DatumBeForm>().Kiindulas, "2025.03.14");
    EXPECT_EQ(MaiDatum, "2025.06.30");
    EXPECT_EQ(foablak().datum, "2025.06.30");
}

TEST_F(IndulasTeszt, OverdueBackupIsShownAfterTheOpening) {
    elsoJelszo();
    cegValasztas();
    // Written before the start, so the opening finds a year that already has data instead of
    // making a new one.
    writeFile(P + "/CEG00001/2025/DOLGADAT.DTA", std::string(1512, '\0'));  // no backup yet
    EXPECT_TRUE(FormActivate());
    EXPECT_EQ(urlapok.mutatott().back(), "TMentFigyForm");
}

// The first start asks operator 1's password twice: an empty one or two
// that differ ask again; the one stored is the one the login then takes.
TEST_F(IndulasTeszt, FirstStartSetsOperatorOnesPasswordTypedTwice) {
    // Each refused entry goes back to the first prompt. Two different entries are refused after
    // the repeat, while a blank one and one of 21 characters are refused at once, without a
    // repeat. The last pair differs only in outer spaces and is accepted.
    ui->expectSecret(ELSO_JELSZO_KERES, std::string("Titok#25"))
        .expectSecret(ELSO_JELSZO_ISMET, std::string("Titok#26"))
        .expectMessage(JELSZO_ELTER_UZENET)
        .expectSecret(ELSO_JELSZO_KERES, std::string("  "))
        .expectMessage(URES_JELSZO_UZENET)
        .expectSecret(ELSO_JELSZO_KERES, std::string(21, 'x'))
        .expectMessage(JELSZO_HOSSZU_UZENET)
        .expectSecret(ELSO_JELSZO_KERES, std::string("Titok#25"))
        .expectSecret(ELSO_JELSZO_ISMET, std::string(" Titok#25 "));
    cegValasztas();
    EXPECT_TRUE(FormActivate());
    EXPECT_EQ(KezeloKod, 1);
    EXPECT_EQ(KezeloNev, "Kezelő 1.");
    // A wrong password doesn't just fail: it clears the operator who was logged in, so KezeloKod
    // drops from 1 to 0 until the right one is given.
    KezeloBelepes("Kezelő 1.", "Titok#26");
    EXPECT_EQ(KezeloKod, 0);
    KezeloBelepes("Kezelő 1.", "Titok#25");
    EXPECT_EQ(KezeloKod, 1);
}

// A fresh installation, as the program starts it: the installation file
// without its secrets, no MUNKADIR.TXT, the shipped tables beside the program.
void frissTelepites(const std::string& P, const std::string& szallitott,
                    const std::string& beallitasok = "") {
    writeFile(P + "/TELEPITES.TXT", "UgyfelKod=5\n" + beallitasok);
    writeFile(szallitott + "/JOGC2025.DTA", std::string(40, 'j'));
    // SecretsWrite::later keeps the newly made secrets in memory, so the file stays as written
    // until the start stores them. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_TRUE(installSettings().load(P + "/TELEPITES.TXT", SecretsWrite::later))
        << installSettings().error();
}

// Every file and folder under a folder, with the files' bytes.
std::map<std::string, std::string> tartalom(const std::string& mappa) {
    // Keyed by relative path, so two states compare equal whatever order the folder is read in.
    // Folders are entered too, which means that even a new empty one shows up as a difference.
    std::map<std::string, std::string> m;
    for (const auto& e : std::filesystem::recursive_directory_iterator(mappa)) {
        const std::string nev = e.path().lexically_relative(mappa).string();
        m[nev] = e.is_directory() ? "(mappa)" : readFile(e.path().string());
    }
    return m;
}

// Cancel at either prompt ends the program and leaves the program folder
// (the data folder too) exactly as it was: nothing is written before operator
// 1 has a password.
TEST_F(IndulasTeszt, FirstStartCancelEndsTheProgramAndChangesNothing) {
    frissTelepites(P, *dir / "share/lonbrix/2025");
    // Written out by hand instead of being read from the disk, so anything that SetUp's own
    // FormCreate had left in the folder would show up as well.
    const std::map<std::string, std::string> elotte{{"TELEPITES.TXT", "UgyfelKod=5\n"}};
    ASSERT_TRUE(FormCreate({P, P, P + "/nincs_ilyen_program"}));
    EXPECT_EQ(tartalom(P), elotte);
    // Round 0 cancels the first prompt and round 1 the repeat, after a good first entry.
    for (int hol = 0; hol < 2; ++hol) {
        SCOPED_TRACE(hol);
        naplo.clear();
        if (hol == 0) {
            ui->expectSecret(ELSO_JELSZO_KERES, std::nullopt);
        } else {
            ui->expectSecret(ELSO_JELSZO_KERES, std::string("Titok#25"))
                .expectSecret(ELSO_JELSZO_ISMET, std::nullopt);
        }
        EXPECT_FALSE(FormActivate());
        EXPECT_EQ(KezeloKod, 0);
        EXPECT_FALSE(jelzoVan());
        // Cancelling isn't logged as a failed login, unlike a wrong password.
        EXPECT_TRUE(naplo.empty());
        EXPECT_TRUE(urlapok.mutatott().empty());
        EXPECT_EQ(tartalom(P), elotte);
    }
}

// Once the password is given twice, the start writes what it held back: the
// installation file with its new secrets, MUNKADIR.TXT, the shipped tables;
// then operator 1.
TEST_F(IndulasTeszt, FirstStartWritesItsFilesOnceOperatorOneHasAPassword) {
    frissTelepites(P, *dir / "share/lonbrix/2025");
    ASSERT_TRUE(FormCreate({P, P, P + "/nincs_ilyen_program"}));
    elsoJelszo();
    // The register is closed without a company, so FormActivate returns false; the files checked
    // below must be there all the same, because they are written right after the password and
    // before a company is chosen.
    urlapok.valasz("TZorqY", false);
    EXPECT_FALSE(FormActivate());
    EXPECT_EQ(readFile(P + "/MUNKADIR.TXT"), P + "\n");
    EXPECT_EQ(readFile(P + "/JOGC2025.DTA"), std::string(40, 'j'));
    const std::string telepites = readFile(P + "/TELEPITES.TXT");
    // The line that was there stays at the front and the secrets follow, each on a line of its
    // own. Their values must equal the ones in memory, or the next start would work with different
    // secrets.
    EXPECT_EQ(telepites.rfind("UgyfelKod=5\n", 0), 0u) << telepites;
    for (const char* titok : {setting::JelszoKulcs, setting::KodTitok, setting::LevelTitok})
        EXPECT_NE(telepites.find(std::string("\n") + titok + "=" + installSettings().get(titok)),
                  std::string::npos)
            << titok;
    KezeloBelepes(ELSO_KEZELO_NEV, "Titok#25");
    EXPECT_EQ(KezeloKod, 1);
}

// The system operator of the developer environment coming into a fresh
// installation writes the start's files too.
TEST_F(IndulasTeszt, FreshInstallationEnteredByTheSystemOperatorWritesItsFilesThen) {
    // Here the system operator's entry takes the place of operator 1's password as the moment when
    // the held-back files are written. FormCreate alone must not have written them yet.
    frissTelepites(P, *dir / "share/lonbrix/2025",
                   "FejlesztoiKornyezet=1\nMesterJelszo=" + hashPassword("Mester#8", 1000) + "\n");
    ASSERT_TRUE(FormCreate({P, P, P + "/nincs_ilyen_program"}));
    EXPECT_FALSE(fileExists(P + "/MUNKADIR.TXT"));
    ui->expectAsk("Belépés rendszer operátorként?", true);
    ui->expectSecret("Kérem a mesterjelszót vagy a napi kódot:", std::string("Mester#8"));
    urlapok.valasz("TZorqY", false);
    EXPECT_FALSE(FormActivate());
    EXPECT_EQ(readFile(P + "/MUNKADIR.TXT"), P + "\n");
    EXPECT_TRUE(fileExists(P + "/JOGC2025.DTA"));
    // Nobody gave operator 1 a password, so the operator file isn't made.
    EXPECT_FALSE(fileExists(P + "/ULST.DTA"));
}

// `--mesterjelszo`: asked twice, a mismatch or an empty one changes nothing;
// the stored salted hash (owner-only file, the other settings kept) is what
// the developer environment's system-operator entry then takes.
TEST_F(IndulasTeszt, MasterPasswordCommandStoresAHashTheDeveloperEntryAccepts) {
    const std::string f = P + "/TELEPITES.TXT";
    writeFile(f, "FejlesztoiKornyezet=1\nUgyfelKod=5\n");
    // Builds a reader that ignores the prompt, hands out the given answers one by one and then
    // reports the end of the input with nullopt. The list sits behind a shared pointer so that
    // copies of the reader go on from the same place.
    auto olvaso = [](std::vector<std::string> valaszok) {
        auto sor = std::make_shared<std::vector<std::string>>(std::move(valaszok));
        return [sor](const std::string&) -> std::optional<std::string> {
            if (sor->empty()) return std::nullopt;
            std::string v = sor->front();
            sor->erase(sor->begin());
            return v;
        };
    };
    std::ostringstream ki;
    EXPECT_EQ(MesterJelszoParancs(f, olvaso({"Mester#9", "Mester#8"}), ki), 1);
    EXPECT_EQ(MesterJelszoParancs(f, olvaso({"   "}), ki), 1);
    EXPECT_EQ(MesterJelszoParancs(f, olvaso({"Mester#9"}), ki), 1);  // the input ended
    EXPECT_EQ(readFile(f), "FejlesztoiKornyezet=1\nUgyfelKod=5\n");
    // Two lines for three refusals: an input that ends before the repeat returns 1 as well, but
    // prints nothing.
    EXPECT_EQ(ki.str(), std::string(MESTERJELSZO_ELTER) + "\n" + MESTERJELSZO_URES + "\n");

    // The two entries differ only in their outer spaces, so they count as the same password and
    // the command returns 0.
    EXPECT_EQ(MesterJelszoParancs(f, olvaso({" Mester#9", "Mester#9 "}), ki), 0);
    const std::string szoveg = readFile(f);
    EXPECT_NE(szoveg.find("UgyfelKod=5\n"), std::string::npos);
    // The stored value is recognised by its p1$ prefix, and the password itself must not appear
    // anywhere in the file.
    EXPECT_NE(szoveg.find("MesterJelszo=p1$"), std::string::npos);
    EXPECT_EQ(szoveg.find("Mester#9"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // The mask keeps the permission bits only: read and write for the owner, nothing for the group
    // or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The command worked on the file, so the settings in memory must be loaded again before the
    // login can see the new hash.
    ASSERT_TRUE(installSettings().load(f));
    ui->expectAsk("Belépés rendszer operátorként?", true);
    ui->expectSecret("Kérem a mesterjelszót vagy a napi kódot:", std::string("Mester#9"));
    cegValasztas();
    // The date form is answered with a refusal, which doesn't stop the start: the company still
    // opens.
    urlapok.valasz<szerzodes::DatumBeForm>(false, {});
    EXPECT_TRUE(FormActivate());
    EXPECT_EQ(KezeloKod, 101);
}

}  // namespace
}  // namespace lbx::test
