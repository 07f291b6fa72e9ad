/*
 * Compares the byte layout and reset defaults of settings records with tables of member, offset
 * and expected value, then sends two of these records through real files. The table functions feed
 * the shared checkers, which take the global record buffers together with their reset functions.
 * The file tests assign a path, open through the record's own opening function and read into a
 * local record, so the compared values come from disk and not from the global buffer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/records/Beallitasrekordok.h"
#include "tests/support/TestKornyezet.h"
#include "tests/core/RekordTabla.h"

using namespace lbx;
using lbx::test::nullazasEllenorzes;
using lbx::test::readFile;
using lbx::test::rekordEllenorzes;
using lbx::test::szemettel;

namespace {

// Each row names a member, its byte offset and, for most kinds, the value expected after a reset.
// The row macros take the record type from the local alias R. Filler has its own rows because the
// offsets depend on it: lev_utca starts at 600 and takes 26 bytes, so pad626 covers 626 and 627
// before the integer lev_jell at 628.
std::vector<test::Mezo> abevTabla() {
    using R = ABEVCONFtype;
    return {
        MT(adoazon, 0, ""),     MT(allamp, 11, ""),     MT(torzs_sz, 15, ""),
        MT(adoszam, 36, ""),    MT(jogeado, 50, ""),    MT(ures1, 64, ""),
        MB(kulfoldi, 76, 0),    MT(kulf_all, 77, ""),   MT(ures2, 81, ""),
        MT(ostermsz, 95, ""),   MT(csalgazd, 116, ""),  MT(reg_szam, 137, ""),
        MT(ures3, 158, ""),     MM(ures4, 179),         MM(ures5, 190),
        MT(titulus1, 201, ""),  MT(vez_nev1, 209, ""),  MT(ker_nev1, 250, ""),
        MT(titulus2, 291, ""),  MT(vez_nev2, 299, ""),  MT(ker_nev2, 340, ""),
        MT(cegnev, 381, ""),    MT(azonosito, 422, ""), MT(all_irsz, 463, ""),
        MT(all_varos, 468, ""), MT(all_utca, 494, ""),  MI(all_jell, 520, 0),
        MT(all_hazsz, 524, ""), MT(all_epul, 533, ""),  MT(all_lh, 542, ""),
        MT(all_em, 551, ""),    MT(all_ajto, 560, ""),  MT(lev_irsz, 569, ""),
        MT(lev_varos, 574, ""), MT(lev_utca, 600, ""),  MP(pad626, 626),
        MI(lev_jell, 628, 0),   MT(lev_hazsz, 632, ""), MT(lev_epul, 641, ""),
        MT(lev_lh, 650, ""),    MT(lev_em, 659, ""),    MT(lev_ajto, 668, ""),
        MT(th_irsz, 677, ""),   MT(th_varos, 682, ""),  MT(th_utca, 708, ""),
        MP(pad734, 734),        MI(th_jell, 736, 0),    MT(th_hazsz, 740, ""),
        MT(th_epul, 749, ""),   MT(th_lh, 758, ""),     MT(th_em, 767, ""),
        MT(th_ajto, 776, ""),   MT(telefon, 785, ""),   MT(email, 808, ""),
        MT(uinev, 849, ""),     MT(szlaszam, 890, ""),  MT(banknev, 931, ""),
        MT(asz_nev, 972, ""),   MT(asz_tel, 1013, ""),  MT(asz_asz, 1054, ""),
        MT(MNYPaszN, 1075, ""), MT(ures6, 1116, ""),    MT(ures7, 1157, ""),
        MT(ures8, 1198, ""),    MT(ures9, 1239, ""),    MT(ures10, 1280, ""),
        MT(ures11, 1301, ""),   MT(ures12, 1322, ""),   MT(ures13, 1343, ""),
        MT(ures14, 1364, ""),   MT(ures15, 1375, ""),   MT(ures16, 1386, ""),
        MT(ures17, 1397, ""),   MI(ures18, 1408, 0),    MI(ures19, 1412, 0),
        MI(ures20, 1416, 0),    MI(ures21, 1420, 0),
    };
}

// The port is the only member whose default is neither empty nor 0. One filler byte at 51 puts it
// on the even offset 52, and it takes two bytes, since SMTPuserNev follows at 54.
std::vector<test::Mezo> smtpTabla() {
    using R = SMTPtype;
    return {
        MT(SMTPhostNev, 0, ""),    MP(salt51, 51),          MW(SMTPhostport, 52, 587),
        MT(SMTPuserNev, 54, ""),   MT(SMTPpwd, 105, ""),    MT(MailKuldoNev, 156, ""),
        MT(MailKuldoCim, 207, ""), MP(salt258, 258),        MI(titkosit, 260, 0),
        MI(kapcsolat, 264, 0),     MI(hitelesites, 268, 0), MB(jelszoForma, 272, 0),
        MP(salt273, 273),
    };
}

std::vector<test::Mezo> kontTabla() {
    using R = KONTtype;
    return {
        MT(Jogcim, 0, ""),  MT(Nev, 9, ""),     MT(tar, 60, ""),
        MT(Kov, 69, ""),    MT(ures1, 78, ""),  MT(FigyMSZ, 87, ""),
        MT(tovabb, 96, ""), MT(ures2, 105, ""), MZ(ures3, 114),
    };
}

// Several members are arrays of six, and a row gives only the offset of the first element: keplet
// runs from 76 to 1282, which is 6 * 201 bytes, and szures from 1336 to 1582, which is 6 * 41.
// XLSlap resets to 1, not 0.
std::vector<test::Mezo> tabladefTabla() {
    using R = TABLADEFtype;
    return {
        MT(kod, 0, ""),      MT(nev, 9, ""),       MB(engedelyezve, 70, 0), MT(keplet, 76, ""),
        MT(atsor, 1282, ""), MT(szures, 1336, ""), MP(pad1582, 1582),       MI(XLSlap, 1584, 1),
        MT(ures, 1608, ""),  MT(XLSsor, 1674, ""), MT(XLSosz, 1692, ""),    MP(pad1710, 1710),
    };
}

// ertek holds six doubles, 48 bytes from 80 to 128. nev ends at 78, so two filler bytes bring the
// first double to a multiple of 8.
std::vector<test::Mezo> adatbeTabla() {
    using R = ADATBEtype;
    return {
        MI(ssz, 0, 0), MI(jvssz, 4, 0),  MT(kod, 8, ""),           MT(nev, 17, ""),
        MP(pad78, 78), MD(ertek, 80, 0), MB(engedelyezve, 128, 0), MP(pad134, 134),
    };
}

class Beallitas : public test::AdatTeszt {
  protected:
    void SetUp() override {
        // The base set-up has to run before a company year is opened on top of it.
        AdatTeszt::SetUp();
        cegEv();
    }
};

}  // namespace

TEST(BeallitasRekord, LayoutsAndResetDefaults) {
    nullazasEllenorzes(ABEVCONFrek, ABEVCONFnullazas, abevTabla());
    nullazasEllenorzes(SMTPrek, SMTPnullazas, smtpTabla());
    nullazasEllenorzes(KONTrek, KONTnullazas, kontTabla());
    nullazasEllenorzes(TABLADEFrek, TABLADEFnullazas, tabladefTabla());
    // The table checks first elements only, so these two lines also pin the element size:
    // keplet[5] lies at 76 + 1005 = 1081 and szures[3] at 1336 + 123 = 1459.
    EXPECT_EQ(offsetof(TABLADEFtype, keplet[5]), 76u + 201 * 5);
    EXPECT_EQ(offsetof(TABLADEFtype, szures[3]), 1336u + 41 * 3);
    // No reset function is passed here, so only the layout of this type is checked.
    rekordEllenorzes<ADATBEtype>(adatbeTabla());
}

TEST_F(Beallitas, MissingTaxpayerDataFileGetsTheDefaultRecord) {
    // Garbage in the global buffer proves that the defaults come from a reset during opening and
    // not from a buffer that happened to be empty.
    szemettel(ABEVCONFrek);
    ABEVCONFfile.assign(szintUtvonal(Szint::Y, "ABEVCONF.DTA"));
    ABEVCONFnyitas();
    EXPECT_EQ(IOHiba, lbx::IOEredmeny::Rendben);
    ASSERT_EQ(ABEVCONFfile.count(), 1);
    ABEVCONFtype r;
    ABEVCONFfile.read(&r);
    ABEVCONFfile.close();
    EXPECT_EQ(r.adoazon.hossz, 0);
    EXPECT_EQ(r.cegnev.hossz, 0);
    EXPECT_EQ(r.ures4.get(), URES_DATUM);
    EXPECT_EQ(r.ures5.get(), URES_DATUM);
    EXPECT_EQ(r.th_jell, 0);
    // The buffer held garbage: the new record is still written with padding 0.
    std::string bytes = readFile(szintUtvonal(Szint::Y, "ABEVCONF.DTA"));
    EXPECT_EQ(bytes.substr(626, 2), std::string(2, '\0'));
    EXPECT_EQ(bytes.substr(734, 2), std::string(2, '\0'));
}

TEST_F(Beallitas, MailTextsComeBackThroughTheScrambler) {
    EMC2file.assign(szintUtvonal(Szint::C, "EMC2.DTA"));
    EMCnyitas();
    // The same function scrambles here and restores the text below, so applying it twice must give
    // back the input.
    SMTPrek.SMTPhostNev.setRaw(JelszoKodolas("smtp.example.org"));
    SMTPrek.SMTPpwd.setRaw(JelszoKodolas("Titok-123"));
    // Puts the write on the first record, wherever opening left the position.
    EMC2file.seek(0);
    EMC2file.write(&SMTPrek);
    EMC2file.close();
    std::string bytes = readFile(szintUtvonal(Szint::C, "EMC2.DTA"));
    EXPECT_EQ(bytes.find("Titok-123"), std::string::npos);  // not in the clear

    SMTPtype r{};
    EMCnyitas();
    EMC2file.read(&r);
    EMC2file.close();
    EXPECT_EQ(JelszoKodolas(r.SMTPhostNev.raw()), "smtp.example.org");
    EXPECT_EQ(JelszoKodolas(r.SMTPpwd.raw()), "Titok-123");
    // This test never sets the port, so 587 is the reset default, carried through the file
    // unscrambled.
    EXPECT_EQ(r.SMTPhostport, 587);
}
