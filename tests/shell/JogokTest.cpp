/*
 * Checks who may do what: rights are stored per operator, company and right number, then asked
 * back through KezeloJogEllenorzes or shown as ticked lists. Company 0 stands for all companies
 * and right 0 for access itself, and how these records override each other is fixed by a table of
 * cases. Rights go through JLST.DTA and operators through ULST.DTA, both in MunkaKonyvtar, so what
 * one call stores the next one reads from disk. The password tests cover the salted hash alone,
 * then its place in the operator record, where the name is encoded too. The list tests change
 * rights by clicks and load the list again to see the effect.
 */
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "platform/Paths.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "shell/kezelo/KezeloAdmin.h"
#include "shell/kezelo/Kezelok.h"
#include "tests/shell/ShellTeszt.h"

using namespace lbx;

namespace {

class Jogok : public test::ShellTeszt {};

// A stored right; the order of the records within a case matters, since a repeated key can be
// decided by its first or its last record.
struct JogRek {
    int kezelo, ceg, jog;
    bool engedely;
};
// A question to the rights check with the answer it must give.
struct Kerdes {
    int kezelo, ceg, jog;
    bool vart;
};
struct Eset {
    const char* nev;
    std::vector<JogRek> rekordok;
    std::vector<Kerdes> kerdesek;
};

}  // namespace

TEST_F(Jogok, RightsCheckTable) {
    // Traced for the second case: operator 5 has an all-companies access record, so the refusal
    // stored for company 0 and right 19 counts everywhere. Companies 7 and 9 are refused right 19,
    // although company 7 has its own granting record. Right 18 has no record and stays granted,
    // and operator 6 is not touched by the records of operator 5.
    const Eset esetek[] = {
        {"no record grants everything", {}, {{5, 0, 0, true}, {5, 7, 19, true}, {3, 2, 23, true}}},
        {"all-companies right counts once the all-companies access record exists",
         {{5, 0, 0, true}, {5, 0, 19, false}, {5, 7, 19, true}},
         {{5, 7, 19, false},
          {5, 0, 19, false},
          {5, 9, 19, false},
          {5, 7, 18, true},
          {6, 7, 19, true}}},
        {"an all-companies access record that refuses still makes the right count",
         {{5, 0, 0, false}, {5, 0, 19, false}},
         {{5, 7, 19, false}}},
        {"the last all-companies record of the right decides",
         {{5, 0, 0, true}, {5, 0, 19, false}, {5, 0, 19, true}},
         {{5, 7, 19, true}}},
        {"without the access record only company 0 is refused",
         {{5, 0, 19, false}},
         {{5, 0, 19, false}, {5, 7, 19, true}}},
        {"company records grant or refuse; the first one decides",
         {{5, 7, 19, false}, {5, 8, 19, true}, {5, 7, 19, true}},
         {{5, 7, 19, false}, {5, 8, 19, true}, {5, 9, 19, true}}},
        {"access refused for one company, granted again by all-companies access",
         {{5, 7, 0, false}},
         {{5, 7, 0, false}, {5, 8, 0, true}}},
        {"all-companies access added after a refusal opens the company",
         {{5, 7, 0, false}, {5, 0, 0, true}},
         {{5, 7, 0, true}, {5, 0, 0, true}}},
        {"all-companies access refused: company access follows its own record",
         {{5, 0, 0, false}, {5, 7, 0, true}},
         {{5, 7, 0, true}, {5, 0, 0, false}, {5, 8, 0, true}}},
        {"the system operator is always allowed",
         {{101, 7, 0, false}, {101, 0, 0, false}, {101, 0, 19, false}},
         {{101, 7, 0, true}, {101, 7, 19, true}, {101, 0, 3, true}}},
        {"the forgotten-password entry and nobody hold no right",
         {},
         {{100, 0, 0, false}, {100, 7, 1, false}, {0, 7, 0, false}, {102, 0, 0, false}}},
    };
    for (const Eset& e : esetek) {
        // Each case starts without a rights file; records left by the case before would change its
        // answers.
        std::remove(pathJoin({MunkaKonyvtar, "JLST.DTA"}).c_str());
        for (const JogRek& r : e.rekordok) jog(r.kezelo, r.ceg, r.jog, r.engedely);
        for (const Kerdes& k : e.kerdesek)
            EXPECT_EQ(KezeloJogEllenorzes(k.kezelo, k.ceg, k.jog), k.vart)
                << e.nev << ": operator " << k.kezelo << ", company " << k.ceg << ", right "
                << k.jog;
    }
}

TEST_F(Jogok, StoringARightRewritesItsFirstRecord) {
    KezeloJogBeallitas(5, 7, 19, false);
    KezeloJogBeallitas(5, 7, 18, false);
    KezeloJogBeallitas(5, 7, 19, true);
    // Three calls leave two records: the third one finds the record of company 7 and right 19 and
    // rewrites it instead of adding another.
    EXPECT_EQ(test::readFile(pathJoin({MunkaKonyvtar, "JLST.DTA"})).size(), 2 * sizeof(JLSTtype));
    EXPECT_TRUE(KezeloJogEllenorzes(5, 7, 19));
    EXPECT_FALSE(KezeloJogEllenorzes(5, 7, 18));
    // Right 10 is stored like any other.
    KezeloJogBeallitas(5, 7, 10, false);
    EXPECT_FALSE(KezeloJogEllenorzes(5, 7, 10));
}

TEST_F(Jogok, RightNames) {
    EXPECT_EQ(JogNev(0), "Hozzáférés engedélyezve");
    // Number 6 lies inside the range but has no name; 24 and -1 lie outside it. All three give an
    // empty text, so a caller can tell an unused number by that.
    EXPECT_EQ(JogNev(6), "");
    EXPECT_EQ(JogNev(21), "Feladás könyvelő progrmanak");
    EXPECT_EQ(JogNev(23), "Adatimport");
    EXPECT_EQ(JogNev(24), "");
    EXPECT_EQ(JogNev(-1), "");
}

TEST_F(Jogok, StoredPasswordIsASaltedHashOfThirtyCharacters) {
    // Equal passwords give different hashes, so a check cannot compare two stored texts; it has to
    // hash the typed password with the salt kept in the stored one.
    std::string a = kezeloJelszoHash("Titok1"), b = kezeloJelszoHash("Titok1");
    EXPECT_EQ(a.size(), 30u);
    EXPECT_NE(a, b);  // salted
    EXPECT_TRUE(kezeloJelszoEgyezik("Titok1", a));
    EXPECT_TRUE(kezeloJelszoEgyezik("Titok1", b));
    EXPECT_FALSE(kezeloJelszoEgyezik("titok1", a));
    EXPECT_FALSE(kezeloJelszoEgyezik("", a));
    // Anything that is not a stored hash never matches, not even itself.
    for (std::string t : {std::string("Titok1"), std::string(30, ' '), std::string(),
                          "#0" + a.substr(2), a.substr(0, 29) + "!"})
        EXPECT_FALSE(kezeloJelszoEgyezik(t, t)) << t;
    // Outer blanks aside, the password is taken exactly as typed.
    ULSTtype r{};
    // Neither sign fits a single-byte Central European code page. If the password were converted
    // before hashing, both could turn into a question mark, and the two refusals below would
    // become matches.
    kezeloJelszoBeallitas(r, " jelszó\u263A ");
    EXPECT_TRUE(kezeloJelszoHelyes(r, "jelszó\u263A"));
    EXPECT_FALSE(kezeloJelszoHelyes(r, "jelszó\u263B"));
    EXPECT_FALSE(kezeloJelszoHelyes(r, "jelszó?"));
    // The cost is a global setting written into the second character of the hash, so a stored
    // password tells with what cost it has to be checked.
    kezeloJelszoKoltseg = 3;
    EXPECT_EQ(kezeloJelszoHash("x")[1], '3');
}

TEST_F(Jogok, OperatorFileHoldsNoNameOrPasswordInClear) {
    kezelo("Kovács Éva", "Jelszo99");
    std::string bajtok = test::readFile(pathJoin({MunkaKonyvtar, "ULST.DTA"}));
    // The record is copied out of these bytes below, so a shorter file must stop the test here.
    ASSERT_EQ(bajtok.size(), sizeof(ULSTtype));
    for (std::string clear : {fromUtf8("Kovács"), std::string("Jelszo99")})
        EXPECT_EQ(bajtok.find(clear), std::string::npos) << clear;
    ULSTtype r;
    std::memcpy(&r, bajtok.data(), sizeof r);
    EXPECT_EQ(Integer(r.kod), 1);
    EXPECT_EQ(r.aktiv, 1);
    EXPECT_EQ(r.nev.hossz, 30);
    EXPECT_EQ(r.jelszo.hossz, 30);
    EXPECT_EQ(kezeloNeve(r), "Kovács Éva");
    EXPECT_TRUE(kezeloJelszoHelyes(r, " Jelszo99 "));
    // The encoding has to be reversible for any byte, so the sample holds 0xFF and a zero; the
    // length 6 is given because a plain literal would end at the zero.
    EXPECT_EQ(KezeloDekodolas(KezeloKodolas(std::string("\xff\x00 abc", 6))),
              std::string("\xff\x00 abc", 6));
}

TEST_F(Jogok, AdministrationListsShowTheShownOperatorsRights) {
    kezelo("Első", "a");
    kezelo("Második", "b", false);
    cegFajl(CEGEK_FAJL, {ceg(7, "Hetes Kft", "HETES"), ceg(8, "Nyolcas Bt", "NYOLC")});
    KezeloKod = RENDSZER_KEZELO;

    auto k = KListaBetoltes();
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].szoveg, "  1 " + JobbraTolt("Első", 30));
    EXPECT_TRUE(k[0].bejelolt);
    EXPECT_FALSE(k[1].bejelolt);
    KListaClick(1, true);
    EXPECT_TRUE(KListaBetoltes()[1].bejelolt);
    EXPECT_EQ(Integer(ULSTrek.kod), 2);

    auto c = CListaBetoltes(2);
    // Two companies and the all-companies line before them.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].szoveg, MINDEN_CEG_SOR);
    EXPECT_EQ(c[1].szoveg, "   7 Hetes Kft            12345678-2-07");
    EXPECT_TRUE(c[0].bejelolt);  // nothing stored: granted
    // While all-companies access is granted, a tick on a single company would change nothing, so
    // its line is disabled. Taking that access away below enables the company lines, which remain
    // ticked because no company has a refusing record yet.
    EXPECT_FALSE(c[1].engedelyezett);
    CListaClick(2, c[0], false);  // all-companies access taken away
    c = CListaBetoltes(2);
    EXPECT_FALSE(c[0].bejelolt);
    EXPECT_TRUE(c[1].engedelyezett);
    EXPECT_TRUE(c[1].bejelolt);
    CListaClick(2, c[1], false);
    EXPECT_FALSE(CListaBetoltes(2)[1].bejelolt);
    // Refusing company 7 leaves company 8 in the next line as it was.
    EXPECT_TRUE(CListaBetoltes(2)[2].bejelolt);

    FListaClick(2, 8, 19, false);
    FListaClick(2, 8, 0, false);  // line 0 is set in the company list only
    auto f = FListaBetoltes(2, 8);
    // Rights 0 to 23, one line each, so a line's index is its right number.
    ASSERT_EQ(f.size(), 24u);
    EXPECT_FALSE(f[0].engedelyezett);
    EXPECT_TRUE(f[0].bejelolt);
    EXPECT_FALSE(f[19].bejelolt);
    EXPECT_TRUE(f[18].bejelolt);
    EXPECT_TRUE(FListaBetoltes(1, 8)[19].bejelolt);  // another operator is untouched
}
