// The company's mail settings: the default and the taken-over record, what
// saving trims, strips and cuts, and the ports that are refused without a
// byte written.
#include <gtest/gtest.h>

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "payslips/mail/SMTPbeallitas.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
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
    const SMTPbeallMezok m = SMTPbeallBetoltes();
    EXPECT_EQ(m.ESMTPhostNev, "smtp.regi.hu");
    EXPECT_EQ(m.ESMTPhostport, "2525");
    EXPECT_EQ(m.ESMTPuserNev, "regi");
    EXPECT_EQ(m.ESMTPpwd, "titok");
    EXPECT_EQ(m.EMailKuldoNev, "Regi Kuldo");
    EXPECT_EQ(m.EMailKuldoCim, "regi@example.hu");
    EXPECT_EQ(m.CBtitkosit, 0);
    EXPECT_EQ(m.CBkapcsolat, 0);
    // All but the password, which the first reading seals.
    const std::string b = emc2();
    EXPECT_EQ(b.substr(0, offsetof(SMTPtype, SMTPpwd)),
              bajtok.substr(0, offsetof(SMTPtype, SMTPpwd)));
    EXPECT_EQ(b.substr(offsetof(SMTPtype, MailKuldoNev), EMC_REGI_MERET - 156),
              bajtok.substr(offsetof(SMTPtype, MailKuldoNev)));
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

TEST_F(SMTPbeallTeszt, AScrambledFormWithBlanksAtItsEndsSurvivesLoadAndSave) {
    const std::string kulcs = installSettings().get(setting::JelszoKulcs);
    // Plain characters whose scrambled bytes are blanks.
    std::string nyilt = std::string(1, static_cast<char>(kulcs[0] ^ ' ')) + "abc" +
                        std::string(1, static_cast<char>(kulcs[4] ^ ' '));
    SMTPbeallBetoltes();
    SMTPrek.SMTPuserNev.setRaw(JelszoKodolas(nyilt));
    EMCnyitas();
    EMC2file.seek(0);
    EMC2file.write(&SMTPrek);
    EMC2file.close();
    const std::string elotte = emc2();
    ASSERT_EQ(elotte[55], ' ');
    ASSERT_TRUE(SMTPbeallMentes(SMTPbeallBetoltes()));
    EXPECT_EQ(emc2().substr(0, offsetof(SMTPtype, SMTPpwd)),
              elotte.substr(0, offsetof(SMTPtype, SMTPpwd)));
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
    EXPECT_EQ(elso.substr(273), std::string(3, '\0'));
    // Neither scramble of the other texts turns the field back, nor a part of it.
    const std::string vissza = JelszoKodolas(mezo.substr(1));
    EXPECT_EQ(vissza.find("Jelsz"), std::string::npos);
    EXPECT_EQ(vissza.find("1234567890"), std::string::npos);
    EXPECT_EQ(elso.find("1234567890"), std::string::npos);
    // The side file holds the new pair and the previous one.
    EXPECT_EQ(test::readFile(jelszoFajl).size(), 2 * SMTP_JELSZO_PAR);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "Jelszó-1");
    EXPECT_EQ(MailBeallitasOlvasas().jelszo, "Jelszó-1");

    // The same password saved again is stored in other bytes.
    ASSERT_TRUE(SMTPbeallMentes(m));
    EXPECT_NE(emc2().substr(offsetof(SMTPtype, SMTPpwd), 51), mezo);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "Jelszó-1");

    // A changed byte or another installation's key opens nothing.
    std::string b = emc2();
    b[offsetof(SMTPtype, SMTPpwd) + 7] ^= 1;
    test::writeFile(szintUtvonal(Szint::C, "EMC2.DTA"), b);
    EXPECT_EQ(SMTPbeallBetoltes().ESMTPpwd, "");
    ASSERT_TRUE(SMTPbeallMentes(m));
    installSettings().set(setting::JelszoKulcs, std::string(49, 'k'));
    const SMTPbeallMezok v = SMTPbeallBetoltes();
    EXPECT_EQ(v.ESMTPpwd, "");
    EXPECT_EQ(v.ESMTPhostport, "465");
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
    EXPECT_EQ(JelszoKodolas(b.substr(1, 12)), "smtp.regi.hu");
    const SMTPbeallMezok m = SMTPbeallBetoltes();
    EXPECT_EQ(m.ESMTPpwd, "titok-regi");
    EXPECT_EQ(emc2(), b);  // rewritten once
}

// A save cut short after the side file was rewritten leaves the stored record
// with its own pair still in the side file.
TEST_F(SMTPbeallTeszt, ASaveCutShortBeforeTheRecordStillOpensTheStoredPassword) {
    SMTPbeallMezok m = kitoltott();
    ASSERT_TRUE(SMTPbeallMentes(m));
    EMCnyitas();
    EMC2file.exclusively([] {
        SMTPtype uj = SMTPrek;
        SMTPjelszoLezaras(uj, "masik-jelszo");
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
