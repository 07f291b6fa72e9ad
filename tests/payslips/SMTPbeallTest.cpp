// The company's mail settings: the default and the taken-over record, what
// saving trims, strips and cuts, and the ports that are refused without a
// byte written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "payslips/mail/SMTPbeallitas.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"
#include "tests/payslips/SMTPregiForma.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

class SMTPbeallTeszt : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        test::szabvanyosFajlnevek();
    }
    static std::string emc2() { return test::readFile(szintUtvonal(Szint::C, "EMC2.DTA")); }
    static SMTPbeallMezok kitoltott() {
        SMTPbeallMezok m;
        m.ESMTPhostNev = " smtp.example.hu ";
        m.ESMTPhostport = "465";
        m.ESMTPuserNev = "berlap@example.hu  ";
        m.ESMTPpwd = " Jelszó-1 ";
        m.EMailKuldoNev = "  Árvíztűrő Ügyintéző ";
        m.EMailKuldoCim = "ber@example.hu";
        m.CBtitkosit = 1;
        m.CBkapcsolat = 1;
        return m;
    }
    // The five texts of an older file named after `nev`: the host
    // smtp.<nev>.hu, the user <nev>, the password titok-<nev>, the sender
    // `kuldoNev` at <nev>@example.hu.
    static SMTPszovegek mintaSzovegek(const std::string& nev, const std::string& kuldoNev) {
        return {"smtp." + nev + ".hu", nev, "titok-" + nev, kuldoNev, nev + "@example.hu"};
    }
    // The five texts in one line, host|user|password|sender name|sender address.
    static std::string sorban(const SMTPszovegek& o) {
        return o.host + "|" + o.felhasznalo + "|" + o.jelszo + "|" + o.kuldoNev + "|" + o.kuldoCim;
    }
    static std::string sorban(const SMTPbeallMezok& m) {
        return sorban(SMTPszovegek{m.ESMTPhostNev, m.ESMTPuserNev, m.ESMTPpwd, m.EMailKuldoNev,
                                   m.EMailKuldoCim});
    }
    // The record the bytes of EMC2.DTA hold.
    static SMTPtype rekord(const std::string& bajtok) {
        SMTPtype r{};
        std::memcpy(&r, bajtok.data(), sizeof r);
        return r;
    }
};

TEST_F(SMTPbeallTeszt, ACompanyWithoutSettingsGetsTheDefaultRecord) {
    const SMTPbeallMezok m = SMTPbeallBetoltes();
    EXPECT_EQ(m.ESMTPhostNev + m.ESMTPuserNev + m.ESMTPpwd + m.EMailKuldoNev + m.EMailKuldoCim, "");
    EXPECT_EQ(m.ESMTPhostport, "587");
    EXPECT_EQ(m.CBtitkosit, 0);
    EXPECT_EQ(m.CBkapcsolat, 0);
    EXPECT_EQ(m.CBhitelesites, 0);
    const std::string b = emc2();
    ASSERT_EQ(b.size(), 276u);
    EXPECT_EQ(static_cast<unsigned char>(b[52]) | static_cast<unsigned char>(b[53]) << 8, 587);
}

TEST_F(SMTPbeallTeszt, TheOlderFileHandsOverItsSixValuesAsStored) {
    SMTPtype regi{};
    regi.SMTPhostNev.setRaw(JelszoKodolas("smtp.regi.hu"));
    regi.SMTPhostport = 2525;
    regi.SMTPuserNev.setRaw(JelszoKodolas("regi"));
    regi.SMTPpwd.setRaw(JelszoKodolas("titok"));
    regi.MailKuldoNev.setRaw(JelszoKodolas("Regi Kuldo"));
    regi.MailKuldoCim.setRaw(JelszoKodolas("regi@example.hu"));
    std::string bajtok(reinterpret_cast<const char*>(&regi), EMC_REGI_MERET);
    test::writeFile(szintUtvonal(Szint::C, "EMC.DTA"), bajtok);
    EMCnyitas();
    EMC2file.close();
    // Taken over as stored; the first reading rewrites it sealed.
    EXPECT_EQ(emc2().substr(0, EMC_REGI_MERET), bajtok);
    const SMTPbeallMezok m = SMTPbeallBetoltes();
    EXPECT_EQ(m.ESMTPhostNev, "smtp.regi.hu");
    EXPECT_EQ(m.ESMTPhostport, "2525");
    EXPECT_EQ(m.ESMTPuserNev, "regi");
    EXPECT_EQ(m.ESMTPpwd, "titok");
    EXPECT_EQ(m.EMailKuldoNev, "Regi Kuldo");
    EXPECT_EQ(m.EMailKuldoCim, "regi@example.hu");
    EXPECT_EQ(m.CBtitkosit, 0);
    EXPECT_EQ(m.CBkapcsolat, 0);
    const std::string b = emc2();
    EXPECT_EQ(static_cast<unsigned char>(b[offsetof(SMTPtype, jelszoForma)]), SMTP_JELSZO_LEZART);
    EXPECT_EQ(b.find(JelszoKodolas("smtp.regi.hu")), std::string::npos);
    EXPECT_EQ(b.substr(offsetof(SMTPtype, SMTPhostport), 2), bajtok.substr(52, 2));
}

TEST_F(SMTPbeallTeszt, SavingTrimsStripsAccentsOfTheSenderAndCutsToFifty) {
    SMTPbeallBetoltes();
    SMTPbeallMezok m = kitoltott();
    m.ESMTPhostNev = std::string(60, 'h');
    ASSERT_TRUE(SMTPbeallMentes(m));
    const SMTPbeallMezok v = SMTPbeallBetoltes();
    EXPECT_EQ(v.ESMTPhostNev, std::string(50, 'h'));
    EXPECT_EQ(v.ESMTPhostport, "465");
    EXPECT_EQ(v.ESMTPuserNev, "berlap@example.hu");
    EXPECT_EQ(v.ESMTPpwd, "Jelszó-1");
    EXPECT_EQ(v.EMailKuldoNev, "Arvizturo Ugyintezo");
    EXPECT_EQ(v.EMailKuldoCim, "ber@example.hu");
    EXPECT_EQ(v.CBtitkosit, 1);
    EXPECT_EQ(v.CBkapcsolat, 1);
    // Stored scrambled: never the plain password.
    EXPECT_EQ(emc2().find("Jelsz"), std::string::npos);
    const MailBeallitas b = MailBeallitasOlvasas();
    EXPECT_EQ(b.port, 465);
    EXPECT_EQ(b.jelszo, "Jelszó-1");
    EXPECT_EQ(SMTPkapcsolatPort(1), "465");
    EXPECT_EQ(SMTPkapcsolatPort(0), "587");

    // Nothing chosen in a list is stored as -1.
    m = kitoltott();
    m.CBtitkosit = -1;
    ASSERT_TRUE(SMTPbeallMentes(m));
    EXPECT_EQ(SMTPbeallBetoltes().CBtitkosit, -1);
}

// A stored text whose scrambled form ends in a blank reads back whole; a load
// followed by a save keeps every text and draws a new salt.
TEST_F(SMTPbeallTeszt, AScrambledFormWithBlanksAtItsEndsSurvivesLoadAndSave) {
    SMTPbeallMezok m = kitoltott();
    m.ESMTPuserNev = std::string(50, 'a');
    ASSERT_TRUE(SMTPbeallMentes(m));
    const std::size_t hol = offsetof(SMTPtype, SMTPuserNev) + 1;
    std::string elotte = emc2();
    const std::string tarolt = elotte.substr(hol, 50);
    // The plain character whose scrambled byte is a blank, as the last one.
    std::string nyilt;
    for (std::size_t n = 50; n >= 2 && nyilt.empty(); --n) {
        const char c = static_cast<char>(tarolt[n - 1] ^ 'a' ^ ' ');
        if (c > ' ' && c < 0x7f) nyilt = std::string(n - 1, 'a') + c;
    }
    ASSERT_FALSE(nyilt.empty());
    // The record as a save of that text under this salt writes it.
    elotte[hol - 1] = static_cast<char>(nyilt.size());
    elotte[hol + nyilt.size() - 1] = ' ';
    std::fill(elotte.begin() + static_cast<std::ptrdiff_t>(hol + nyilt.size()),
              elotte.begin() + static_cast<std::ptrdiff_t>(hol + 50), '\0');
    test::writeFile(szintUtvonal(Szint::C, "EMC2.DTA"), elotte);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPuserNev, nyilt);
    ASSERT_TRUE(SMTPbeallMentes(SMTPbeallBetoltes()));
    const std::string utana = emc2();
    EXPECT_NE(test::rekordSo(utana), test::rekordSo(elotte));
    EXPECT_NE(utana.substr(hol, 50), elotte.substr(hol, 50));
    const SMTPbeallMezok v = SMTPbeallBetoltes();
    EXPECT_EQ(v.ESMTPuserNev, nyilt);
    EXPECT_EQ(v.ESMTPhostNev, "smtp.example.hu");
    EXPECT_EQ(v.ESMTPpwd, "Jelszó-1");
    EXPECT_EQ(v.EMailKuldoNev, "Arvizturo Ugyintezo");
}

TEST_F(SMTPbeallTeszt, APortThatIsNoWholeNumberFromOneTo65535WritesNothing) {
    SMTPbeallBetoltes();
    ASSERT_TRUE(SMTPbeallMentes(kitoltott()));
    const std::string elotte = emc2();
    for (const char* port : {"70000", "58,7", "0", "65536", "-25", "", "abc"}) {
        SMTPbeallMezok m = kitoltott();
        m.ESMTPhostNev = "masik.example.hu";
        m.ESMTPhostport = port;
        ui->expectMessage("nem 1 és 65535 közötti egész szám");
        EXPECT_FALSE(SMTPbeallMentes(m)) << port;
        EXPECT_EQ(emc2(), elotte) << port;
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The stored password: sealed with a fresh nonce at every save, its length
// and a former password's tail hidden, unreadable under another key or
// after a changed byte, never the scramble of the other texts.
TEST_F(SMTPbeallTeszt, ThePasswordIsSealedAndOpensOnlyUnderItsKey) {
    const std::string jelszoFajl = szintUtvonal(Szint::C, SMTP_JELSZO_FAJL);
    SMTPbeallMezok m = kitoltott();
    m.ESMTPpwd = "Hosszu-Regi-Jelszo-1234567890";
    ASSERT_TRUE(SMTPbeallMentes(m));
    m.ESMTPpwd = "Jelszó-1";
    ASSERT_TRUE(SMTPbeallMentes(m));
    const std::string elso = emc2();
    ASSERT_EQ(elso.size(), 276u);
    const std::string mezo = elso.substr(offsetof(SMTPtype, SMTPpwd), 51);
    EXPECT_EQ(static_cast<unsigned char>(mezo[0]), 50u);  // the length does not show
    EXPECT_EQ(static_cast<unsigned char>(elso[offsetof(SMTPtype, jelszoForma)]),
              SMTP_JELSZO_LEZART);
    const std::string so = elso.substr(51, 1) + elso.substr(258, 2) + elso.substr(273, 3);
    EXPECT_NE(so, std::string(6, '\0'));
    // Neither scramble of the other texts turns the field back, nor a part of it.
    const std::string vissza = JelszoKodolas(mezo.substr(1));
    EXPECT_EQ(vissza.find("Jelsz"), std::string::npos);
    EXPECT_EQ(vissza.find("1234567890"), std::string::npos);
    EXPECT_EQ(elso.find("1234567890"), std::string::npos);
    // The side file holds the new pair and the previous one.
    EXPECT_EQ(test::readFile(jelszoFajl).size(), 2 * SMTP_JELSZO_PAR);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "Jelszó-1");
    EXPECT_EQ(MailBeallitasOlvasas().jelszo, "Jelszó-1");

    // The same password saved again is stored in other bytes, under a new salt.
    ASSERT_TRUE(SMTPbeallMentes(m));
    EXPECT_NE(emc2().substr(offsetof(SMTPtype, SMTPpwd), 51), mezo);
    EXPECT_NE(test::rekordSo(emc2()), so);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "Jelszó-1");

    // A changed byte or another installation's key opens nothing.
    std::string b = emc2();
    b[offsetof(SMTPtype, SMTPpwd) + 7] ^= 1;
    test::writeFile(szintUtvonal(Szint::C, "EMC2.DTA"), b);
    ui->expectMessage(SMTP_IDEGEN_BETOLTES);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "");
    ui->expectAsk(SMTP_IDEGEN_FELULIRAS, true);
    ASSERT_TRUE(SMTPbeallMentes(m));
    installSettings().set(setting::LevelTitok, std::string(49, 'k'));
    ui->expectMessage(SMTP_IDEGEN_BETOLTES);
    const SMTPbeallMezok v = SMTPbeallBetoltes();
    EXPECT_EQ(v.ESMTPpwd, "");
    EXPECT_EQ(v.ESMTPhostport, "465");
}

// Workstation B with a LevelTitok of its own opens the settings workstation
// A stored: the seal's tag opens under no key of B, so B is told, sees the
// texts empty (never noise) and replaces A's record only when it confirms.
TEST_F(SMTPbeallTeszt, SettingsOfAnotherInstallationShowEmptyAndStayUnlessReplaced) {
    ASSERT_TRUE(SMTPbeallMentes(kitoltott()));
    const std::string jelszoFajl = szintUtvonal(Szint::C, SMTP_JELSZO_FAJL);
    const std::string emc = emc2(), oldal = test::readFile(jelszoFajl);
    const std::string a = installSettings().get(setting::LevelTitok);
    installSettings().set(setting::LevelTitok, std::string(49, 'b'));

    ui->expectMessage(SMTP_IDEGEN_BETOLTES);
    SMTPbeallMezok m = SMTPbeallBetoltes();
    EXPECT_EQ(sorban(m), "||||");
    EXPECT_EQ(m.ESMTPhostport, "465");
    EXPECT_EQ(m.CBtitkosit, 1);
    const MailBeallitas b = MailBeallitasOlvasas();
    EXPECT_FALSE(b.nyitott);
    EXPECT_EQ(b.host + b.felhasznalo + b.jelszo + b.kuldoNev + b.kuldoCim, "");

    m.ESMTPpwd = "B-jelszava";
    ui->expectAsk(SMTP_IDEGEN_FELULIRAS, false);
    EXPECT_FALSE(SMTPbeallMentes(m));
    EXPECT_EQ(emc2(), emc);
    EXPECT_EQ(test::readFile(jelszoFajl), oldal);
    ui->expectAsk(SMTP_IDEGEN_FELULIRAS, true);
    ASSERT_TRUE(SMTPbeallMentes(m));
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "B-jelszava");
    EXPECT_TRUE(MailBeallitasOlvasas().nyitott);

    installSettings().set(setting::LevelTitok, a);
    ui->expectMessage(SMTP_IDEGEN_BETOLTES);
    EXPECT_EQ(sorban(SMTPbeallBetoltes()), "||||");
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The sender's name stands in the From: of every payslip mail. Whoever knows
// it and holds both files learns no byte of the installation's mail secret
// from the stored name, nor another text, and the password stays closed to
// him.
TEST_F(SMTPbeallTeszt, AKnownSenderNameAndBothFilesGiveNoByteOfTheKey) {
    const std::string kulcs = installSettings().get(setting::LevelTitok);
    ASSERT_EQ(kulcs.size(), 49u);
    SMTPbeallMezok m = kitoltott();
    m.EMailKuldoNev = "Minta Kereskedelmi Kft Berszamfejtesi Osztaly Budapest Fo ut";
    ASSERT_EQ(m.EMailKuldoNev.size(), 60u);
    ASSERT_TRUE(SMTPbeallMentes(m));
    const std::string emc = emc2();
    const std::string oldal = test::readFile(szintUtvonal(Szint::C, SMTP_JELSZO_FAJL));
    const std::string nev = m.EMailKuldoNev.substr(0, 50);
    const std::string mezo = emc.substr(offsetof(SMTPtype, MailKuldoNev) + 1, 50);
    std::string kinyert(50, '\0');
    for (std::size_t i = 0; i < 50; ++i) kinyert[i] = static_cast<char>(mezo[i] ^ nev[i]);
    EXPECT_NE(kinyert.substr(0, 49), kulcs);
    std::vector<std::size_t> reszek;
    for (std::size_t i = 0; i + 6 <= kulcs.size(); ++i)
        if ((kinyert + emc + oldal).find(kulcs.substr(i, 6)) != std::string::npos)
            reszek.push_back(i);
    EXPECT_TRUE(reszek.empty()) << reszek.size() << " six-byte pieces of the key found";
    // Nor does it turn back the host or the user name.
    const std::string host = emc.substr(1, 15),
                      user = emc.substr(offsetof(SMTPtype, SMTPuserNev) + 1, 17);
    std::string h, u;
    for (std::size_t i = 0; i < host.size(); ++i) h += static_cast<char>(host[i] ^ kinyert[i]);
    for (std::size_t i = 0; i < user.size(); ++i) u += static_cast<char>(user[i] ^ kinyert[i]);
    EXPECT_NE(h, "smtp.example.hu");
    EXPECT_NE(u, "berlap@example.hu");
    // The recovered bytes as the key open nothing.
    installSettings().set(setting::LevelTitok, kinyert.substr(0, 49));
    ui->expectMessage(SMTP_IDEGEN_BETOLTES);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "");
    EXPECT_EQ(emc2(), emc);
    installSettings().set(setting::LevelTitok, kulcs);
    const SMTPbeallMezok v = SMTPbeallBetoltes();
    EXPECT_EQ(v.ESMTPpwd, "Jelszó-1");
    EXPECT_EQ(v.EMailKuldoNev, nev);
    // Both files are the owner's only, as the installation file.
    for (const char* f : {"EMC2.DTA", SMTP_JELSZO_FAJL})
        EXPECT_EQ(std::filesystem::status(szintUtvonal(Szint::C, f)).permissions() &
                      std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << f;
}

// An older file of the installation (a company not opened since the update,
// a backup's copy) gives JelszoKulcs back from its known sender name. Beside
// a file of this form with the same sender name it gives no byte of the
// installation's mail secret, and neither the older key nor the keys the
// older form derived from it open this form's password or texts.
TEST_F(SMTPbeallTeszt, AnOlderAndANewFileAndTheSenderNameGiveNoByteOfTheNewKey) {
    const std::string kulcs = installSettings().get(setting::JelszoKulcs);
    const std::string titok = installSettings().get(setting::LevelTitok);
    ASSERT_EQ(titok.size(), 49u);
    ASSERT_NE(titok, kulcs);
    const std::string nev = "Minta Kereskedelmi Kft Berszamfejtesi Osztaly Bp 1";
    ASSERT_EQ(nev.size(), 50u);
    SMTPszovegek sz;
    sz.host = "smtp.example.hu";
    sz.jelszo = "Regi-Jelszo-42";
    sz.kuldoNev = nev;
    test::kodoltIras(SMTPtype{}, sz, pathJoin({MunkaKonyvtar, "MASIK"}));
    SMTPbeallMezok m = kitoltott();
    m.EMailKuldoNev = nev;
    ASSERT_TRUE(SMTPbeallMentes(m));

    const std::string regi = test::readFile(pathJoin({MunkaKonyvtar, "MASIK", "EMC2.DTA"}));
    const std::string emc = emc2();
    const std::string oldal = test::readFile(szintUtvonal(Szint::C, SMTP_JELSZO_FAJL));
    const std::size_t hol = offsetof(SMTPtype, MailKuldoNev) + 1;
    // The older form gives the older key whole.
    std::string regiKulcs(49, '\0');
    for (std::size_t i = 0; i < 49; ++i) regiKulcs[i] = static_cast<char>(regi[hol + i] ^ nev[i]);
    ASSERT_EQ(regiKulcs, kulcs);
    // No six bytes of the secret stand in the files, in what the name turns
    // back, nor in what the older key turns back.
    std::string ujbol(50, '\0'), kulccsal(50, '\0');
    for (std::size_t i = 0; i < 50; ++i) {
        ujbol[i] = static_cast<char>(emc[hol + i] ^ nev[i]);
        kulccsal[i] = static_cast<char>(emc[hol + i] ^ (i < 49 ? regiKulcs[i] : 0));
    }
    const std::string minden = regi + emc + oldal + ujbol + kulccsal;
    std::size_t reszek = 0;
    for (std::size_t i = 0; i + 6 <= titok.size(); ++i)
        reszek += minden.find(titok.substr(i, 6)) != std::string::npos;
    EXPECT_EQ(reszek, 0u) << "six-byte pieces of the secret found";
    EXPECT_EQ(minden.find("Jelsz"), std::string::npos);
    // The older form's own derivation from the older key opens nothing.
    const std::string so = test::rekordSo(emc);
    EXPECT_NE(test::soKeveres(emc.substr(hol, 50), "EMC2.DTA MailKuldoNev", regiKulcs, so), nev);
    const std::string titkos = emc.substr(offsetof(SMTPtype, SMTPpwd) + 1, 50);
    for (std::size_t i = 0; i + SMTP_JELSZO_PAR <= oldal.size(); i += SMTP_JELSZO_PAR) {
        const std::string par = oldal.substr(i, SMTP_JELSZO_PAR);
        const std::string lezart =
            par.substr(0, GCM_NONCE_BYTES) + titkos + par.substr(GCM_NONCE_BYTES);
        EXPECT_FALSE(openAesGcm(regiKulcs, "EMC2JELSZO.DTA SMTPpwd", lezart, so));
        EXPECT_FALSE(openAesGcm(regiKulcs, "EMC2.DTA SMTPpwd", lezart));
    }
    // Nor does the older key taken for the secret.
    installSettings().set(setting::LevelTitok, regiKulcs);
    ui->expectMessage(SMTP_IDEGEN_BETOLTES);
    const SMTPbeallMezok v = SMTPbeallBetoltes();
    EXPECT_EQ(v.ESMTPpwd, "");
    EXPECT_NE(v.EMailKuldoNev, nev);
    EXPECT_NE(v.ESMTPhostNev, "smtp.example.hu");
    EXPECT_EQ(emc2(), emc);
    installSettings().set(setting::LevelTitok, titok);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "Jelszó-1");
}

// The form the builds before the installation's mail secret wrote (every text
// under salted keys of JelszoKulcs) is read once and rewritten in this form.
TEST_F(SMTPbeallTeszt, TheFormKeyedByTheOlderKeyIsReadOnceAndRewritten) {
    const SMTPszovegek sz = mintaSzovegek("kulcsos", "Kulcsos Kuldo");
    SMTPbeallBetoltes();
    test::kulcsLezartIras(SMTPrek, sz, szintKonyvtar(Szint::C));
    const std::string regi = emc2();
    SMTPtype r = rekord(regi);
    SMTPforma f{};
    EXPECT_EQ(SMTPszovegekOlvasas(r, &f).kuldoNev, sz.kuldoNev);
    EXPECT_EQ(f, SMTPforma::KulcsLezart);
    EXPECT_EQ(sorban(SMTPbeallBetoltes()),
              "smtp.kulcsos.hu|kulcsos|titok-kulcsos|Kulcsos Kuldo|kulcsos@example.hu");
    const std::string b = emc2();
    EXPECT_EQ(static_cast<unsigned char>(b[offsetof(SMTPtype, jelszoForma)]), SMTP_JELSZO_LEZART);
    EXPECT_NE(test::rekordSo(b), test::rekordSo(regi));
    r = rekord(b);
    SMTPszovegekOlvasas(r, &f);
    EXPECT_EQ(f, SMTPforma::Lezart);
    // Under the older key the rewritten record opens nothing.
    const std::string kulcs = installSettings().get(setting::JelszoKulcs);
    installSettings().set(setting::LevelTitok, kulcs);
    EXPECT_EQ(SMTPszovegekOlvasas(r, &f).jelszo, "");
    EXPECT_EQ(f, SMTPforma::Nyitatlan);
}

// The start rewrites every older file of the data folder's companies, and
// the copies a restore left in their year folders; a file of this form keeps
// its bytes and becomes its owner's only.
TEST_F(SMTPbeallTeszt, TheFirstStartRewritesEveryCompanysOlderFiles) {
    const SMTPszovegek sz = mintaSzovegek("regi", "Regi Kuldo");
    ASSERT_TRUE(SMTPbeallMentes(kitoltott()));
    const std::string harmadik = pathJoin({MunkaKonyvtar, "HARMADIK"});
    std::filesystem::create_directories(harmadik);
    for (const char* n : {"EMC2.DTA", SMTP_JELSZO_FAJL})
        std::filesystem::copy_file(szintUtvonal(Szint::C, n), pathJoin({harmadik, n}));
    const std::string ujForma = test::readFile(pathJoin({harmadik, "EMC2.DTA"}));
    // As an earlier restore left it: readable to others.
    namespace fs = std::filesystem;
    fs::permissions(pathJoin({harmadik, "EMC2.DTA"}),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read);

    const std::vector<std::string> regiek = {
        szintKonyvtar(Szint::C), szintKonyvtar(Szint::Y), pathJoin({MunkaKonyvtar, "MASIK"}),
        pathJoin({MunkaKonyvtar, "MASIK", "2024"}), pathJoin({MunkaKonyvtar, "KULCSOS"})};
    for (std::size_t i = 0; i + 1 < regiek.size(); ++i) test::kodoltIras(SMTPtype{}, sz, regiek[i]);
    test::kulcsLezartIras(SMTPtype{}, sz, regiek.back());

    const SMTPtelepitesEredmeny e = SMTPtelepitesAtalakitas(MunkaKonyvtar);
    EXPECT_EQ(e.atalakitva, 5);
    EXPECT_EQ(e.maradt, 0);
    EXPECT_EQ(test::readFile(pathJoin({harmadik, "EMC2.DTA"})), ujForma);
    EXPECT_EQ(fs::status(pathJoin({harmadik, "EMC2.DTA"})).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    for (const std::string& mappa : regiek) {
        SCOPED_TRACE(mappa);
        const std::string b = test::readFile(pathJoin({mappa, "EMC2.DTA"}));
        ASSERT_EQ(b.size(), sizeof(SMTPtype));
        EXPECT_EQ(static_cast<unsigned char>(b[offsetof(SMTPtype, jelszoForma)]),
                  SMTP_JELSZO_LEZART);
        // Read with its own side file in the company's place.
        test::writeFile(szintUtvonal(Szint::C, SMTP_JELSZO_FAJL),
                        test::readFile(pathJoin({mappa, SMTP_JELSZO_FAJL})));
        const SMTPtype r = rekord(b);
        SMTPforma f{};
        EXPECT_EQ(sorban(SMTPszovegekOlvasas(r, &f)),
                  "smtp.regi.hu|regi|titok-regi|Regi Kuldo|regi@example.hu");
        EXPECT_EQ(f, SMTPforma::Lezart);
        EXPECT_NE(JelszoKodolas(r.MailKuldoNev.raw()), sz.kuldoNev);
        for (const char* n : {"EMC2.DTA", SMTP_JELSZO_FAJL})
            EXPECT_EQ(std::filesystem::status(pathJoin({mappa, n})).permissions() &
                          std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << n;
    }
    EXPECT_EQ(SMTPtelepitesAtalakitas(MunkaKonyvtar).atalakitva, 0);
}

TEST_F(SMTPbeallTeszt, AScrambledPasswordOfAnOlderFileIsRewrittenSealedOnItsFirstReading) {
    SMTPbeallBetoltes();
    SMTPrek.SMTPpwd.setRaw(JelszoKodolas("titok-regi"));
    SMTPrek.SMTPhostNev.setRaw(JelszoKodolas("smtp.regi.hu"));
    EMCnyitas();
    EMC2file.seek(0);
    EMC2file.write(&SMTPrek);
    EMC2file.close();
    EXPECT_EQ(MailBeallitasOlvasas().jelszo, "titok-regi");
    const std::string b = emc2();
    EXPECT_EQ(static_cast<unsigned char>(b[offsetof(SMTPtype, jelszoForma)]), SMTP_JELSZO_LEZART);
    EXPECT_EQ(JelszoKodolas(b.substr(offsetof(SMTPtype, SMTPpwd) + 1, 50)).find("titok"),
              std::string::npos);
    EXPECT_NE(JelszoKodolas(b.substr(1, 12)), "smtp.regi.hu");
    const SMTPbeallMezok m = SMTPbeallBetoltes();
    EXPECT_EQ(m.ESMTPpwd, "titok-regi");
    EXPECT_EQ(m.ESMTPhostNev, "smtp.regi.hu");
    EXPECT_EQ(emc2(), b);  // rewritten once
}

// The form of the earlier builds (texts scrambled with the key's own bytes,
// the password sealed unsalted) is read once and rewritten; a record an
// earlier build saved again over this form (its gaps kept) is read as that
// build wrote it.
TEST_F(SMTPbeallTeszt, TheEarlierSealedFormIsReadOnceAndRewritten) {
    SMTPszovegek regi = mintaSzovegek("regi", "Regi Kuldo");
    SMTPbeallBetoltes();
    for (int kor = 0; kor < 2; ++kor) {
        SCOPED_TRACE(kor);
        EMCnyitas();
        EMC2file.seek(0);
        EMC2file.read(&SMTPrek);
        EMC2file.close();
        test::regiLezartIras(SMTPrek, regi);
        SMTPtype r = rekord(emc2());
        SMTPforma f{};
        EXPECT_EQ(SMTPszovegekOlvasas(r, &f).jelszo, regi.jelszo);
        EXPECT_EQ(f, SMTPforma::RegiLezart);
        EXPECT_EQ(sorban(SMTPbeallBetoltes()),
                  "smtp.regi.hu|regi|" + regi.jelszo + "|" + regi.kuldoNev + "|regi@example.hu");
        const std::string b = emc2();
        r = rekord(b);
        EXPECT_NE(JelszoKodolas(r.MailKuldoNev.raw()), regi.kuldoNev);
        SMTPszovegekOlvasas(r, &f);
        EXPECT_EQ(f, SMTPforma::Lezart);
        // The earlier pair stays beside the new one until the next save.
        EXPECT_EQ(test::readFile(szintUtvonal(Szint::C, SMTP_JELSZO_FAJL)).size(),
                  2 * SMTP_JELSZO_PAR);
        EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, regi.jelszo);
        EXPECT_EQ(emc2(), b);  // rewritten once
        regi.jelszo = "titok-masodik";
        regi.kuldoNev = "Masodik Kuldo";
    }
}

// A save cut short after the side file was rewritten leaves the stored record
// with its own pair still in the side file.
TEST_F(SMTPbeallTeszt, ASaveCutShortBeforeTheRecordStillOpensTheStoredPassword) {
    SMTPbeallMezok m = kitoltott();
    ASSERT_TRUE(SMTPbeallMentes(m));
    EMCnyitas();
    EMC2file.exclusively([] {
        SMTPtype uj = SMTPrek;
        SMTPszovegek sz;
        sz.jelszo = "masik-jelszo";
        SMTPszovegekTarolas(uj, sz);
    });
    EMC2file.close();
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "Jelszó-1");
}

TEST_F(SMTPbeallTeszt, TheFirstSaveOnACompanyWithoutTheFileStoresTheValues) {
    ASSERT_FALSE(fileExists(findPath(szintUtvonal(Szint::C, "EMC2.DTA"))));
    ASSERT_TRUE(SMTPbeallMentes(kitoltott()));
    const SMTPbeallMezok v = SMTPbeallBetoltes();
    EXPECT_EQ(v.ESMTPhostNev, "smtp.example.hu");
    EXPECT_EQ(v.ESMTPhostport, "465");
    EXPECT_EQ(v.ESMTPpwd, "Jelszó-1");
    EXPECT_EQ(v.CBtitkosit, 1);
}

}  // namespace
