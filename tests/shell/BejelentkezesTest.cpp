/*
 * Exercises operator login and what depends on it: editing operators, changing one's own password,
 * and the menu rights. KezeloBelepes is the centre. It checks name and password against the
 * operator file and leaves its result in the globals KezeloKod, KezeloNev and ULSTrek, from which
 * the later calls work. Tests therefore log in or select an operator first, and queue each
 * expected message before the call that shows it. What was stored is checked by logging in again
 * or by reading the file back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Secrets.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/KezeloAdmin.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/kezelo/Menupontok.h"
#include "tests/shell/ShellTeszt.h"

using namespace lbx;

namespace {

class Bejelentkezes : public test::ShellTeszt {
  protected:
    void SetUp() override {
        // The codes follow the order of creation, 1, 2 and 3, at file positions 0, 1 and 2. The
        // second operator is inactive.
        ShellTeszt::SetUp();
        kezelo("Kovács Éva", "Alma1");
        kezelo("Nagy Péter", "Korte2", false);
        kezelo("Szabó Anna", "Szilva3");
    }
    std::string elfelejtettKod() { return std::to_string(napiJelszoKod(2025, 3, 14)); }
};

}  // namespace

TEST_F(Bejelentkezes, LoginRules) {
    installSettings().set(setting::MesterJelszo, hashPassword("Mester#8", 1000));
    struct Eset {
        std::string nev, jelszo;
        int kod;
        std::string kezeloNev;
    };
    // Codes 1 to 99 are operators, 0 is a refused login, 100 the day's code and 101 the master
    // password. A refused login still leaves a name in KezeloNev, cut to 30 characters: forty x
    // become thirty.
    const Eset esetek[] = {
        {"Kovács Éva", "Alma1", 1, "Kovács Éva"},
        {"  KOVÁCS ÉVA ", " Alma1  ", 1, "Kovács Éva"},  // name: case and blanks; password: blanks
        {"kovács éva", "alma1", 0, "kovács éva"},        // password case counts
        {"Kovács Éva", "Szilva3", 0, "Kovács Éva"},      // another operator's password
        {"Nagy Péter", "Korte2", 0, "Nagy Péter"},       // inactive
        {"Szabó Anna", "Szilva3", 3, "Szabó Anna"},
        {"Senki", "", 0, "Senki"},
        {std::string(40, 'x'), "", 0, std::string(30, 'x')},
        {"Bárki", elfelejtettKod(), 100, "Elfelejtett jelszó"},
        {"Bárki", "Mester#8", 101, "Sys Op"},
        {"Kovács Éva", "Mester#8", 101, "Sys Op"},
    };
    for (const Eset& e : esetek) {
        // 55 belongs to no case, so a login that left KezeloKod untouched would fail here instead
        // of passing on the previous case's value.
        KezeloKod = 55;
        KezeloBelepes(e.nev, e.jelszo);
        EXPECT_EQ(KezeloKod, e.kod) << e.nev << " / " << e.jelszo;
        EXPECT_EQ(KezeloNev, e.kezeloNev) << e.nev << " / " << e.jelszo;
        if (e.kod >= 1 && e.kod <= 99) {
            const Integer kod = ULSTrek.kod;  // a packed field: compared by value
            EXPECT_EQ(kod, e.kod);
        }
    }
}

namespace {
// Returns the whole operator file as raw bytes, so comparing two calls shows a change in any
// field, including those the tests do not name.
std::string ulstBajtok() {
    ULSTnyitas();
    auto recs = ULSTfile.readAll<ULSTtype>();
    ULSTfile.close();
    return std::string(reinterpret_cast<const char*>(recs.data()), recs.size() * sizeof(ULSTtype));
}
}  // namespace

TEST_F(Bejelentkezes, EarlierInstallationsPasswordLetsInOnceThenIsKeptAsAHash) {
    const ULSTtype regi = regiKezelo("Régi Rózsa", "Tavasz1ő");
    const std::string elotte = ulstBajtok();
    KezeloBelepes("Régi Rózsa", "tavasz1ő");  // letter case counts here too
    EXPECT_EQ(KezeloKod, 0);
    EXPECT_EQ(ulstBajtok(), elotte);

    // The first right password logs in and rewrites the record in the same call; the refused
    // attempt above had to leave the file as it was.
    KezeloBelepes(" régi rózsa", " Tavasz1ő ");
    EXPECT_EQ(KezeloKod, Integer(regi.kod));
    EXPECT_EQ(KezeloNev, "Régi Rózsa");
    ULSTnyitas();
    ULSTtype most{};
    // The record of code n stands at position n - 1, here and in the other tests that read the
    // file directly.
    ULSTfile.seek(regi.kod - 1);
    ULSTfile.read(&most);
    ULSTfile.close();
    EXPECT_FALSE(kezeloJelszoRegiAlak(most));
    EXPECT_EQ(most.nev.raw(), regi.nev.raw());
    EXPECT_EQ(most.aktiv, 1);
    // Decoding the password field must not bring the text back. The search leaves out the last,
    // accented letter, so its conversion between code pages cannot hide a match.
    EXPECT_EQ(toUtf8(KezeloDekodolas(most.jelszo.raw())).find("Tavasz1"), std::string::npos);

    KezeloBelepes("Régi Rózsa", "Tavasz1ő");  // the hash lets in from now on
    EXPECT_EQ(KezeloKod, Integer(regi.kod));
    KezeloBelepes("Régi Rózsa", "Tavasz1");
    EXPECT_EQ(KezeloKod, 0);
}

TEST_F(Bejelentkezes, WrongPasswordDoesTheSameWorkForEveryName) {
    installSettings().set(setting::MesterJelszo, hashPassword("Mester#8", 1000));
    regiKezelo("Régi Rózsa", "Tavasz1");
    // Counts the password derivations one refused login costs, as the difference of a running
    // counter. Hashing done earlier, as for the master password above, does not enter it.
    auto munka = [](const std::string& nev) {
        unsigned long long elotte = passwordDerivations();
        KezeloBelepes(nev, "rossz jelszó");
        EXPECT_EQ(KezeloKod, 0) << nev;
        return passwordDerivations() - elotte;
    };
    const unsigned long long letezo = munka("Kovács Éva");
    EXPECT_GE(letezo, 2u);  // the operator's hash and the master password
    // With equal work, the time a refusal takes does not tell whether a name exists, is inactive
    // or is still in the earlier form.
    for (const char* nev : {"Senki Sándor", "", "Nagy Péter", "Régi Rózsa"})
        EXPECT_EQ(munka(nev), letezo) << nev;  // unknown, empty, inactive, earlier form
}

TEST_F(Bejelentkezes, MasterPasswordUnsetLetsNobodyIn) {
    // Login drops outer blanks from the password, so two blanks and an empty text amount to the
    // same input. Either would match if an unset master password were compared at all.
    for (std::string s : {std::string(), std::string("  ")}) {
        installSettings().set(setting::MesterJelszo, s);
        KezeloBelepes("Senki", "");
        EXPECT_EQ(KezeloKod, 0);
        KezeloBelepes("Senki", s);
        EXPECT_EQ(KezeloKod, 0);
    }
}

TEST_F(Bejelentkezes, NewOperatorsUpToNinetyNine) {
    EXPECT_FALSE(UjKezelo("   ", "x"));  // empty name: nothing stored
    ASSERT_TRUE(UjKezelo("K4", ""));
    ULSTnyitas();
    ULSTtype r;
    ULSTfile.seek(3);
    ULSTfile.read(&r);
    // Codes 5 to 98 are appended directly from the fourth operator's record, 94 in all, which
    // leaves UjKezelo room for exactly one more.
    for (int i = 5; i <= 98; ++i) {
        r.kod = i;
        kezeloNevBeallitas(r, "K" + std::to_string(i));
        ULSTfile.append(&r);
    }
    ULSTfile.close();
    ASSERT_TRUE(UjKezelo("K99", ""));
    // Operator codes end at 99, since 100 and 101 already mark the two logins that have no
    // operator record.
    ui->expectMessage("Nem lehet több kezelőt felvinni. Lépjen kapcsolatba a forgalmazóval!");
    EXPECT_FALSE(UjKezelo("Századik", "x"));
    ULSTnyitas();
    EXPECT_EQ(ULSTfile.count(), 99);
    ULSTfile.seek(98);
    ULSTfile.read(&r);
    ULSTfile.close();
    EXPECT_EQ(Integer(r.kod), 99);
    KezeloBelepes("k99", "");  // a new operator without a password logs in with an empty one
    EXPECT_EQ(KezeloKod, 99);
}

TEST_F(Bejelentkezes, EditingAnOperatorNeverNeedsItsPassword) {
    // The login leaves the third operator's record in ULSTrek, and that is the record
    // KezeloModositas edits.
    KezeloBelepes("Szabó Anna", "Szilva3");
    ui->expectMessage(URES_NEV_UZENET);
    EXPECT_FALSE(KezeloModositas("  ", "Uj"));
    ui->expectMessage("Módosítás tárolva.");
    EXPECT_TRUE(KezeloModositas("Szabó Anna Mária", ""));  // empty field keeps the password
    KezeloBelepes("Szabó Anna Mária", "Szilva3");
    EXPECT_EQ(KezeloKod, 3);
    ui->expectMessage("Módosítás tárolva.");
    EXPECT_TRUE(KezeloModositas("Szabó Anna", "Uj4"));
    KezeloBelepes("Szabó Anna", "Szilva3");
    EXPECT_EQ(KezeloKod, 0);
    KezeloBelepes("Szabó Anna", "Uj4");
    EXPECT_EQ(KezeloKod, 3);
    // The file holds three records, so code 42 has no place to be written back to.
    ULSTrek.kod = 42;
    ui->expectMessage("Nem sikerült a visszaírás!");
    EXPECT_FALSE(KezeloModositas("Valaki", ""));
}

// The users' form opened Szabó Anna for editing; before the clerk stored,
// a colleague at another workstation changed her record. What the clerk
// left as shown keeps the colleague's value; a field both changed refuses
// the store with nothing written, and the dialog's record stays as opened.
TEST_F(Bejelentkezes, AnEditKeepsWhatAColleagueStoredSinceTheFormOpened) {
    // Plays the colleague inside the same process. Both sides share the global ULSTrek, so the
    // clerk's opened record is saved and put back; without that the clerk's store would start from
    // the colleague's fresh record.
    auto kollega = [&](const std::function<void()>& valtoztat) {
        const ULSTtype nyitott = ULSTrek;  // this workstation's form
        valtoztat();
        ULSTrek = nyitott;
    };
    auto atnevezes = [&](const std::string& nev, const std::string& jelszo) {
        kollega([&] {
            // A failed ASSERT_TRUE leaves just this inner function, so kollega still puts the
            // clerk's record back.
            ASSERT_TRUE(KezeloKivalasztas(2));
            ui->expectMessage("Módosítás tárolva.");
            ASSERT_TRUE(KezeloModositas(nev, jelszo));
        });
    };
    auto belep = [](const std::string& nev, const std::string& jelszo) {
        KezeloBelepes(nev, jelszo);
        return int(KezeloKod);
    };

    // The colleague renamed her; the clerk gives a new password only.
    ASSERT_TRUE(KezeloKivalasztas(2));
    atnevezes("Szabó Anna Mária", "");
    ui->expectMessage("Módosítás tárolva.");
    EXPECT_TRUE(KezeloModositas("Szabó Anna", "Uj4"));  // the name as shown
    // One login proves both halves: the name comes from the colleague, the password from the
    // clerk.
    EXPECT_EQ(belep("Szabó Anna Mária", "Uj4"), 3);
    EXPECT_EQ(kezeloNeve(ULSTrek), "Szabó Anna Mária");

    // The colleague switched her off in the users list; the clerk renames.
    ASSERT_TRUE(KezeloKivalasztas(2));
    kollega([] { KListaClick(2, false); });
    ui->expectMessage("Módosítás tárolva.");
    EXPECT_TRUE(KezeloModositas("Szabó Anna", ""));
    // Name and password are right, so the refusal shows that the clerk's rename did not switch her
    // on again.
    EXPECT_EQ(belep("Szabó Anna", "Uj4"), 0);  // off
    kollega([] { KListaClick(2, true); });
    EXPECT_EQ(belep("Szabó Anna", "Uj4"), 3);

    // Both renamed her, differently: refused.
    ASSERT_TRUE(KezeloKivalasztas(2));
    atnevezes("Szabó Anna Mária", "");
    const std::string kollegaUtan = ulstBajtok();
    ui->expectMessage(KEZELO_MODOSITVA);
    EXPECT_FALSE(KezeloModositas("Szabó Annamária", ""));
    EXPECT_EQ(ulstBajtok(), kollegaUtan);
    EXPECT_EQ(kezeloNeve(ULSTrek), "Szabó Anna");  // as the form opened it
    // Both set a password: refused.
    ASSERT_TRUE(KezeloKivalasztas(2));
    atnevezes("Szabó Anna Mária", "Masik6");
    const std::string jelszoUtan = ulstBajtok();
    ui->expectMessage(KEZELO_MODOSITVA);
    EXPECT_FALSE(KezeloModositas("Szabó Anna Mária", "Sajat7"));
    EXPECT_EQ(ulstBajtok(), jelszoUtan);
    EXPECT_EQ(belep("Szabó Anna Mária", "Masik6"), 3);
    // Both gave the same name: nothing to refuse.
    ASSERT_TRUE(KezeloKivalasztas(2));
    atnevezes("Szabó A.", "");
    ui->expectMessage("Módosítás tárolva.");
    EXPECT_TRUE(KezeloModositas("Szabó A.", "Sajat7"));
    EXPECT_EQ(belep("Szabó A.", "Sajat7"), 3);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Bejelentkezes, OwnPasswordChangeInThreeSteps) {
    KezeloBelepes("Kovács Éva", "Alma1");
    // The administration showed another operator last: the logged-in one still changes.
    ULSTnyitas();
    ULSTfile.seek(2);
    ULSTfile.read(&ULSTrek);
    ULSTfile.close();

    // lepes takes the text typed for one step. It returns true when the dialog is finished,
    // whether the password was stored or refused, and false while it stays open. Blank input
    // repeats the same step, so hanyadik, counted from 1, stays at 2 below.
    SajatJelszoValtas v;
    EXPECT_EQ(v.felirat(), "Kérem az aktuális jelszót!");
    ui->expectMessage("Aktuális jelszó helyes!");
    EXPECT_FALSE(v.lepes(" Alma1 "));
    EXPECT_EQ(v.felirat(), "Kérem az új jelszót!");
    ui->expectMessage(URES_JELSZO_UZENET);
    EXPECT_FALSE(v.lepes("  "));
    EXPECT_EQ(v.hanyadik, 2);
    ui->expectMessage("Kérem, ismételje meg az új jelszót!");
    EXPECT_FALSE(v.lepes("Barack5 "));
    ui->expectMessage(URES_JELSZO_UZENET);
    EXPECT_FALSE(v.lepes(""));
    ui->expectMessage("Az új jelszót mentettem!");
    EXPECT_TRUE(v.lepes("Barack5"));
    EXPECT_EQ(naplo, std::vector<std::string>{"Saját jelszó módosítása"});

    KezeloBelepes("Kovács Éva", "Barack5");
    EXPECT_EQ(KezeloKod, 1);
    // This operator's record was in ULSTrek during the change, so her old password must still
    // work.
    KezeloBelepes("Szabó Anna", "Szilva3");
    EXPECT_EQ(KezeloKod, 3);
}

TEST_F(Bejelentkezes, OwnPasswordChangeFailures) {
    KezeloBelepes("Kovács Éva", "Alma1");
    SajatJelszoValtas rossz;
    ui->expectMessage("Hibás saját jelszó!");
    EXPECT_TRUE(rossz.lepes("Szilva3"));  // another operator's password is not one's own

    SajatJelszoValtas elteres;
    ui->expectMessage("Aktuális jelszó helyes!").expectMessage("ismételje");
    elteres.lepes("Alma1");
    elteres.lepes("Uj1");
    ui->expectMessage("Hibás a jelszó megismétlése. Nem mentettem a változást!");
    EXPECT_TRUE(elteres.lepes("uj1"));
    KezeloBelepes("Kovács Éva", "Alma1");
    EXPECT_EQ(KezeloKod, 1);
    EXPECT_TRUE(naplo.empty());

    KezeloKod = RENDSZER_KEZELO;  // the system operator has no record of its own
    SajatJelszoValtas rendszer;
    // ULSTrek still holds the record this password belongs to, but the change goes by KezeloKod
    // and refuses.
    ui->expectMessage("Hibás saját jelszó!");
    EXPECT_TRUE(rendszer.lepes("Alma1"));
}

TEST_F(Bejelentkezes, MenuFollowsTheRights) {
    std::vector<MenuEngedely> alkalmazott;
    setMenuAlkalmazo([&](const std::vector<MenuEngedely>& m) { alkalmazott = m; });
    // A component missing from the list is reported as a failure of its own; its false alone would
    // pass for a disabled item.
    auto allapot = [&](const std::string& komponens) {
        for (const auto& m : alkalmazott)
            if (m.komponens == komponens) return m.engedelyezve;
        ADD_FAILURE() << komponens;
        return false;
    };
    // Rights are stored per operator and company, so the open company has to be set before the
    // login works out the menu. Operator 1 loses rights 19 and 17 in company 7.
    ZorqYrek.cegkod = 7;
    jog(1, 7, 19, false);
    jog(1, 7, 17, false);
    KezeloBelepes("Kovács Éva", "Alma1");
    EXPECT_FALSE(allapot("Brszmfejts1"));
    EXPECT_FALSE(allapot("Munkaszmokkezelse1"));
    EXPECT_FALSE(allapot("Havimunkaszmbonts1"));
    EXPECT_TRUE(allapot("Haviteendk1"));
    EXPECT_FALSE(allapot("Brjogcmekbelltsa1"));  // system operator only
    EXPECT_FALSE(allapot("resjelenltiv1"));      // always disabled

    KezeloBelepes("Szabó Anna", "Szilva3");
    // No denial is stored for this operator, and a right without an entry counts as granted.
    EXPECT_TRUE(allapot("Brszmfejts1"));

    KezeloBelepes("Senki", elfelejtettKod());
    for (const auto& m : alkalmazott) EXPECT_FALSE(m.engedelyezve) << m.komponens;

    installSettings().set(setting::MesterJelszo, hashPassword("Mester#8", 1000));
    KezeloBelepes("", "Mester#8");
    EXPECT_EQ(KezeloNev, "Sys Op");
    EXPECT_TRUE(allapot("Adattblkbelltsa1"));
    EXPECT_TRUE(allapot("Brszmfejts1"));
    EXPECT_FALSE(allapot("resjelenltiv1"));
    ASSERT_EQ(alkalmazott.front().utvonal,
              (std::vector<std::string>{"Beállítások", "Kezelők &jogosultságainak beállítása"}));
}
