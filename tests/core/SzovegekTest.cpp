// Text, number and amount helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/text/AtadasiMezo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"

namespace lbx::test {

namespace {

// ki holds the result itself, so the calls run while the table is being built, before the first
// comparison; nev labels the row in a failure report.
struct SzovegEset {
    std::string nev, ki, vart;
};

void ellenoriz(const std::vector<SzovegEset>& esetek) {
    for (const auto& e : esetek) EXPECT_EQ(e.ki, e.vart) << e.nev;
}

TEST(Kitoltes, PaddingTrimmingAndCentring) {
    // Widths count characters, and a longer text stays whole except in BalLevagJobbraTolt(), which
    // cuts it. Kozepre() adds a blank on both sides at a time, so "ab" at width 5 grows to 4 and
    // then to 6 characters. Levag() removes blanks but not tabs.
    ellenoriz({
        {"pad right", JobbraTolt("ab", 4), "ab  "},
        {"pad right counts letters, not bytes", JobbraTolt("Ős", 4), "Ős  "},
        {"pad right keeps a longer text", JobbraTolt("abcdef", 3), "abcdef"},
        {"pad left", BalraTolt("ab", 4), "  ab"},
        {"pad left counts letters", BalraTolt("űé", 3), " űé"},
        {"zeros", NullaTolt("123", 5), "00123"},
        {"zeros keep a longer text", NullaTolt("123456", 5), "123456"},
        {"left trim, cut, pad", BalLevagJobbraTolt("  Kovács Anna", 6), "Kovács"},
        {"left trim and pad", BalLevagJobbraTolt("  ab", 4), "ab  "},
        {"centre adds on both sides at once", Kozepre("ab", 5), "  ab  "},
        {"centre to the exact width", Kozepre("ab", 4), " ab "},
        {"centre keeps a longer text", Kozepre("abcdef", 3), "abcdef"},
        {"trim blanks only", Levag("  \tab \t "), "\tab \t"},
        {"trim all blanks", Levag("    "), ""},
        {"trim right", JobbLevag("  ab  "), "  ab"},
        {"repeat", KarakterIsmetles('-', 3), "---"},
        {"repeat nothing", KarakterIsmetles('-', -2), ""},
        {"repeat a letter", KarakterIsmetles(U'═', 2), "══"},
    });
}

TEST(Kitoltes, SingleByteArgumentIsCutTo255Characters) {
    std::string hosszu(300, 'x');
    EXPECT_EQ(JobbraTolt(hosszu, 10).size(), 255u);
    // The limit is in characters, not bytes: 255 letters é take 510 bytes in UTF-8.
    EXPECT_EQ(lbx::utf8Length(Levag(KarakterIsmetles(U'é', 300))), 255u);
    // A character that the ANSI page lacks reads as '?'.
    EXPECT_EQ(JobbraTolt("a\u4e2d", 3), "a? ");
}

TEST(Kitoltes, CharacterFilters) {
    // CsakBetuk() drops the accented á altogether instead of turning it into a plain a.
    ellenoriz({
        {"letters", CsakBetuk("Kovács János 12."), "KovcsJnos"},
        {"digits", CsakSzamjegyek("1'234,5 Ft"), "12345"},
    });
    // SzamSzoveg() looks at which characters occur, not at whether they form a number: a dot and a
    // comma together pass, while a blank or an empty text does not.
    EXPECT_TRUE(SzamSzoveg("-1.234,5"));
    EXPECT_FALSE(SzamSzoveg(""));
    EXPECT_FALSE(SzamSzoveg("12 3"));
}

TEST(Szamok, SzamBeolvasNormalises) {
    // The result uses a decimal comma. Two dots give "0", but a single dot beside a comma is
    // changed as well, so "1.234,5" comes out with two commas and SzamErtek() reads it as 0.
    ellenoriz({
        {"apostrophe, blank and percent dropped", SzamBeolvas("1'234 %"), "1234"},
        {"dot becomes comma", SzamBeolvas("12.5"), "12,5"},
        {"negative", SzamBeolvas("-3,25"), "-3,25"},
        {"lone dot", SzamBeolvas("."), "0"},
        {"lone minus", SzamBeolvas("-"), "0"},
        {"empty", SzamBeolvas(""), "0"},
        {"letter", SzamBeolvas("12a"), "0"},
        {"accented letter", SzamBeolvas("12é"), "0"},
        {"two dots", SzamBeolvas("1.234.567"), "0"},
        {"two minus signs", SzamBeolvas("--1"), "0"},
        {"dot and comma kept", SzamBeolvas("1.234,5"), "1,234,5"},
    });
}

TEST(Szamok, SzamErtek) {
    struct {
        const char* szoveg;
        double vart;
    } esetek[] = {
        {"1234,5", 1234.5}, {"1.5", 1.5}, {"-2,25", -2.25}, {"1'000", 1000}, {",5", 0.5},
        {"12a", 0},         {"", 0},      {"1.234.567", 0}, {"1.234,5", 0},  // the dot becomes a
                                                                             // second comma
    };
    for (const auto& e : esetek) EXPECT_DOUBLE_EQ(SzamErtek(e.szoveg), e.vart) << e.szoveg;
    // Text with a letter gives 0, but digits with a minus in the wrong place get as far as the
    // conversion and raise an error, so a caller can meet both outcomes.
    EXPECT_THROW(SzamErtek("1-2"), lbx::ConversionError);
    EXPECT_THROW(SzamErtek("5-"), lbx::ConversionError);
}

TEST(Szamok, EgeszSzamRefusesWhatNoIntegerHolds) {
    struct {
        const char* szoveg;
        bool egesz;
        long long vart;
    } esetek[] = {
        {"2147483647", true, 2147483647LL},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"-99999999999999999999", false, 0},
        {"2,5", false, 0},
        {"1-2", false, 0},
        {"", false, 0},
        {"0", true, 0},
    };
    for (const auto& e : esetek) {
        // The start value -7 shows that v is left alone when the text is refused. The limits are
        // those of a signed 32-bit integer, and numbers too long even for 64 bits are refused as
        // well.
        long long v = -7;
        EXPECT_EQ(EgeszSzam(e.szoveg, v), e.egesz) << e.szoveg;
        EXPECT_EQ(v, e.egesz ? e.vart : -7) << e.szoveg;
    }
    long long v = 0;
    EXPECT_FALSE(EgeszSzam(SzamBeolvas("9'999'999'999"), v));
}

TEST(Szamok, KerekitRoundsHalfAwayFromZero) {
    // The doubles nearest to 2.675 and 1.005 lie slightly below those numbers, yet they must round
    // up here; a rounding by the exact binary value would fail these rows.
    struct {
        int n;
        double x, vart;
    } esetek[] = {
        {0, 2.5, 3},    {0, -2.5, -3},     {2, 2.675, 2.68}, {2, -2.675, -2.68}, {2, 0, 0},
        {0, 2.4999, 2}, {0, 1234.5, 1235}, {2, 1.005, 1.01}, {2, 12.344, 12.34}, {0, -0.4, 0},
    };
    for (const auto& e : esetek) EXPECT_DOUBLE_EQ(Kerekit(e.n, e.x), e.vart) << e.n << " " << e.x;
}

// The plain rounding to even and the fixed-point text of the reports.
TEST(Szamok, ParosKerekitesAndFixpontosSzoveg) {
    // An exact half goes to the even neighbour: 2.5 to 2, 3.5 to 4 and 66.5 to 66, unlike
    // Kerekit() above.
    for (auto [x, vart] :
         {std::pair{2.5, 2.0}, {3.5, 4.0}, {-2.5, -2.0}, {0.49, 0.0}, {66.5, 66.0}})
        EXPECT_DOUBLE_EQ(parosKerekites(x), vart) << x;
    struct Eset {
        double x;
        int w, d;
        const char* vart;
    };
    // w is a minimum width and d the number of decimals. Halves round away from zero, -0.25 to
    // -0.3; a value that rounds to zero loses its minus sign; a number wider than w is not cut.
    const Eset esetek[] = {
        {1234.5, 8, 0, "    1235"}, {-0.25, 0, 1, "-0.3"},          {-0.4, 5, 0, "    0"},
        {280000, 8, 0, "  280000"}, {123456789, 8, 0, "123456789"}, {2.675, 7, 2, "   2.68"},
        {15, 0, 0, "15"},           {0, 11, 0, "          0"}};
    for (const Eset& e : esetek)
        EXPECT_EQ(FixpontosSzoveg(e.x, e.w, e.d), e.vart) << e.x << " " << e.w << " " << e.d;
}

TEST(Osszegek, OsszegFormaz) {
    // The grouped form is used when it fits: 1'234'567,89 needs 12 places, so at width 10 the
    // apostrophes go, and at width 5 the plain form runs over. A single digit keeps a blank before
    // it even past the width. 2.675 gives 2,67 here where Kerekit() gives 2.68, because 18 digits
    // show the double as 2.67499999999999982.
    ellenoriz({
        {"grouped", OsszegFormaz(12, 2, 1234567.891), "1'234'567,89"},
        {"grouped form does not fit", OsszegFormaz(10, 2, 1234567.891), "1234567,89"},
        {"plain form longer than the width is not cut", OsszegFormaz(5, 2, 1234567.891),
         "1234567,89"},
        {"negative", OsszegFormaz(8, 0, -1500), "  -1'500"},
        {"padded", OsszegFormaz(10, 0, 999), "       999"},
        {"group left of six digits", OsszegFormaz(8, 0, 123456), " 123'456"},
        {"single digit keeps one blank", OsszegFormaz(1, 0, 7), " 7"},
        {"negative single digit keeps it after the sign", OsszegFormaz(6, 0, -5), "   - 5"},
        {"small decimals", OsszegFormaz(6, 2, 0.5), "  0,50"},
        {"half up", OsszegFormaz(6, 0, 2.5), "     3"},
        {"exact binary half", OsszegFormaz(6, 2, 0.125), "  0,13"},
        {"18-digit form decides", OsszegFormaz(6, 2, 2.675), "  2,67"},
        {"carry into a new group", OsszegFormaz(10, 0, 999999.5), " 1'000'000"},
        {"zero", OsszegFormaz(6, 0, 0), "     0"},
        {"zero empty", OsszegFormazNullaUres(6, 0, 0), "      "},
        {"zero empty, no width", OsszegFormazNullaUres(0, 0, 0), " "},
        {"non-zero not empty", OsszegFormazNullaUres(6, 0, 12), "    12"},
        {"own separator", OsszegFormazElvalaszto(2, ' ', -1234567.891), "-1 234 567,89"},
        {"own separator, no group", OsszegFormazElvalaszto(0, '.', 999), "999"},
    });
}

TEST(Osszegek, OsszegBetuvel) {
    // Amounts are first rounded to a whole number, halves to even: 2.5 reads as two, 3.5 as four,
    // 2.51 as three. The words follow groups of three digits joined by hyphens, and an empty group
    // is skipped, so 1000001 goes straight from million to one. Zero has no word, just the unit.
    struct {
        double x;
        const char* vart;
    } esetek[] = {
        {0, " Forint"},
        {5, "öt Forint"},
        {-3, "mínusz Három Forint"},
        {15, "Tizenöt Forint"},
        {20, "Husz Forint"},
        {21, "Huszonegy Forint"},
        {110, "Egyszáztiz Forint"},
        {1000, "Egyezer Forint"},
        {1234, "Egyezer-kettőszázharmincnégy Forint"},
        {1500000, "Egymillió-ötszázezer Forint"},
        {1000001, "Egymillió-egy Forint"},
        {2000000000, "Kettőmilliárd Forint"},
        {1002003004, "Egymilliárd-kettőmillió-háromezer-négy Forint"},
        {55000, "ötvenötezer Forint"},
        {2.5, "Kettő Forint"},
        {3.5, "Négy Forint"},
        {2.51, "Három Forint"},
    };
    for (const auto& e : esetek) EXPECT_EQ(OsszegBetuvel(e.x), e.vart) << e.x;
}

TEST(Osszegek, DigitWords) {
    EXPECT_EQ(SzamjegyNev(9), "kilenc");
    EXPECT_EQ(TizesNev(5), "ötven");
    EXPECT_EQ(SzazasNev(2), "kettőszáz");
    // Digits outside 1 to 9 give an empty word and no error, so a zero digit adds nothing to a
    // composed number.
    for (int jegy : {0, 10, -1}) {
        EXPECT_EQ(SzamjegyNev(jegy), "");
        EXPECT_EQ(TizesNev(jegy), "");
        EXPECT_EQ(SzazasNev(jegy), "");
    }
}

TEST(Kodlapok, EkezetTelenites) {
    EXPECT_EQ(EkezetTelenites("Őrült Ügyvéd"), "Orult Ugyved");
    EXPECT_EQ(EkezetTelenites("ÁÉÍÓÖŐÚÜŰ áéíóöőúüű"), "AEIOOOUUU aeiooouuu");
    EXPECT_EQ(EkezetTelenites("Čeština ä"), "Čeština ä");  // other letters stay
}

// The eighteen letters of the table: code page 1250, 852 and what the 437
// re-coding writes.
const unsigned char kBetuk[18][3] = {
    {0xC1, 0xB5, 'A'},  {0xC9, 0x90, 0x90}, {0xCD, 0xD6, 'I'},  {0xD3, 0xE0, 'O'},
    {0xD6, 0x99, 0x99}, {0xD5, 0x8A, 0x99}, {0xDA, 0xE9, 'U'},  {0xDC, 0x9A, 0x9A},
    {0xDB, 0xEB, 0x9A}, {0xE1, 0xA0, 0xA0}, {0xE9, 0x82, 0x82}, {0xED, 0xA1, 'i'},
    {0xF3, 0xA2, 0xA2}, {0xF6, 0x94, 0x94}, {0xF5, 0x8B, 0x94}, {0xFA, 0xA3, 0xA3},
    {0xFC, 0x81, 0x81}, {0xFB, 0xFB, 0x81},
};

// Finds the table row whose given column holds b, or returns -1. Columns 0 and 1 have no repeated
// bytes; column 2 has, so a search there would return just the first match.
int keres(int oszlop, unsigned char b) {
    for (int i = 0; i < 18; ++i)
        if (kBetuk[i][oszlop] == b) return i;
    return -1;
}

// The characters of code page 1250 that code page 852 lacks.
const std::string kNincs852ben = "€‚„…†‡‰‹‘’“”•–—™›¦©®±µ¶·";

TEST(Kodlapok, WindowsToDosCodesEveryCharacterInCodePage852) {
    for (int b = 1; b < 256; ++b) {
        const std::string bajt(1, static_cast<char>(b));
        const std::string szoveg = lbx::toUtf8(bajt);
        // toUtf8() gives '?' for an unassigned byte, but '?' is also a real character at 0x3F,
        // hence the condition b >= 0x80.
        if (b >= 0x80 && szoveg == "?") continue;  // no character at this code page 1250 byte
        const std::string dos = WindowsbolDOS(szoveg);
        ASSERT_EQ(dos.size(), 1u) << std::hex << b;
        // A whole UTF-8 character cannot match in the middle of another one, so a plain string
        // search is exact here.
        if (kNincs852ben.find(szoveg) != std::string::npos)
            EXPECT_EQ(dos, "?") << std::hex << b;
        else
            EXPECT_EQ(lbx::toUtf8(dos, lbx::Codepage::Cp852), szoveg) << std::hex << b;
        const int i = keres(0, static_cast<unsigned char>(b));
        if (i >= 0) {
            EXPECT_EQ(dos, std::string(1, static_cast<char>(kBetuk[i][1])));
        }
    }
    EXPECT_EQ(WindowsbolDOS("Árvíztűrő tükörfúrógép"),
              "\xB5rv\xA1zt\xFBr\x8B t\x81k\x94rf\xA3r\xA2g\x82p");
    // Letters and signs that kept their code page 1250 bytes read as other
    // Hungarian letters in code page 852.
    EXPECT_EQ(WindowsbolDOS("Šš Ł\u00A0ë”™ŕ"), "\xE6\xE7 \x9D\xFF\x89??\xEA");
}

TEST(Kodlapok, WindowsToDos437ChangesOnlyTheHungarianLetters) {
    for (int b = 1; b < 256; ++b) {
        std::string bajt(1, static_cast<char>(b));
        std::string szoveg = lbx::toUtf8(bajt);
        if (b >= 0x80 && szoveg == "?") continue;  // no character at this code page 1250 byte
        int i = keres(0, static_cast<unsigned char>(b));
        // A character outside the eighteen letters keeps its code page 1250 byte. Ö and Ő share
        // one target byte, as do Ü and Ű, so the result cannot be turned back into the same text.
        std::string vart437 = i < 0 ? bajt : std::string(1, static_cast<char>(kBetuk[i][2]));
        EXPECT_EQ(WindowsbolDOS437(szoveg), vart437) << std::hex << b;
    }
    EXPECT_EQ(WindowsbolDOS437("ŐRÜLT őrült"), "\x99R\x9ALT \x94r\x81lt");
}

// The letters of code page 1250 outside the eighteen, each with its plain
// letter.
const std::vector<std::pair<std::string, char>> kMasBetuk = {
    {"Š", 'S'}, {"Ś", 'S'}, {"Ť", 'T'}, {"Ž", 'Z'}, {"Ź", 'Z'}, {"š", 's'}, {"ś", 's'}, {"ť", 't'},
    {"ž", 'z'}, {"ź", 'z'}, {"Ł", 'L'}, {"Ą", 'A'}, {"Ş", 'S'}, {"Ż", 'Z'}, {"ł", 'l'}, {"ą", 'a'},
    {"ş", 's'}, {"Ľ", 'L'}, {"ľ", 'l'}, {"ż", 'z'}, {"Ŕ", 'R'}, {"Â", 'A'}, {"Ă", 'A'}, {"Ä", 'A'},
    {"Ĺ", 'L'}, {"Ć", 'C'}, {"Ç", 'C'}, {"Č", 'C'}, {"Ę", 'E'}, {"Ë", 'E'}, {"Ě", 'E'}, {"Î", 'I'},
    {"Ď", 'D'}, {"Đ", 'D'}, {"Ń", 'N'}, {"Ň", 'N'}, {"Ô", 'O'}, {"Ř", 'R'}, {"Ů", 'U'}, {"Ý", 'Y'},
    {"Ţ", 'T'}, {"ß", 's'}, {"ŕ", 'r'}, {"â", 'a'}, {"ă", 'a'}, {"ä", 'a'}, {"ĺ", 'l'}, {"ć", 'c'},
    {"ç", 'c'}, {"č", 'c'}, {"ę", 'e'}, {"ë", 'e'}, {"ě", 'e'}, {"î", 'i'}, {"ď", 'd'}, {"đ", 'd'},
    {"ń", 'n'}, {"ň", 'n'}, {"ô", 'o'}, {"ř", 'r'}, {"ů", 'u'}, {"ý", 'y'}, {"ţ", 't'},
};

// Every character of code page 1250 in a GIRO field: printable ASCII as it
// is, the eighteen letters in code page 852 (or plain), every other letter
// plain, anything else a blank.
TEST(Kodlapok, GiroFieldTakesEveryCharacterOfCodePage1250) {
    // Counts the letters of kMasBetuk met in the loop. The comparison with the table's size at the
    // end fails if an entry is not reached, for example a letter that code page 1250 lacks.
    std::size_t masBetuk = 0;
    for (int b = 0; b < 256; ++b) {
        const std::string szoveg = lbx::toUtf8(std::string(1, static_cast<char>(b)));
        if (b >= 0x80 && szoveg == "?") continue;  // no character at this code page 1250 byte
        const std::string ekezetes = giroMezo(szoveg, true);
        const std::string sima = giroMezo(szoveg, false);
        ASSERT_EQ(ekezetes.size(), 1u) << std::hex << b;
        ASSERT_EQ(sima.size(), 1u) << std::hex << b;
        const int i = keres(0, static_cast<unsigned char>(b));
        auto mas = std::find_if(kMasBetuk.begin(), kMasBetuk.end(),
                                [&](const auto& p) { return p.first == szoveg; });
        // 0x7F is a control character and is left out of this range, so it falls to the last
        // branch and becomes a blank, like the codes below 0x20.
        if (b >= 0x20 && b < 0x7F) {
            EXPECT_EQ(ekezetes, szoveg) << std::hex << b;
            EXPECT_EQ(sima, szoveg) << std::hex << b;
        } else if (i >= 0) {
            EXPECT_EQ(ekezetes, std::string(1, static_cast<char>(kBetuk[i][1]))) << std::hex << b;
            EXPECT_EQ(sima, EkezetTelenites(szoveg)) << std::hex << b;
        } else if (mas != kMasBetuk.end()) {
            ++masBetuk;
            EXPECT_EQ(ekezetes, std::string(1, mas->second)) << std::hex << b;
            EXPECT_EQ(sima, ekezetes) << std::hex << b;
        } else {
            EXPECT_EQ(ekezetes, " ") << std::hex << b;
            EXPECT_EQ(sima, " ") << std::hex << b;
        }
    }
    EXPECT_EQ(masBetuk, kMasBetuk.size());
    // One byte a character, whatever the text is.
    EXPECT_EQ(giroMezo("Dvořák „Jiří” № 5\x7F", true), "Dvor\xA0k  Jir\xA1    5 ");
}

TEST(Kodlapok, DosToWindowsChangesOnlyTheHungarianLetters) {
    for (int b = 1; b < 256; ++b) {
        // Column 1 is searched because the input is code page 852. A byte that is none of the
        // eighteen letters is taken over as a code page 1250 byte.
        int i = keres(1, static_cast<unsigned char>(b));
        std::string vart1250(1, static_cast<char>(i < 0 ? b : kBetuk[i][0]));
        EXPECT_EQ(DOSbolWindows(std::string(1, static_cast<char>(b))), lbx::toUtf8(vart1250))
            << std::hex << b;
    }
    // One pass: Ö (0x99 in 852) becomes 0xD6, which is not then taken for Í.
    EXPECT_EQ(DOSbolWindows("\x99r\x94m \xD6r"), "Öröm Ír");
    EXPECT_EQ(DOSbolWindows(std::string(300, 'a')).size(), 255u);
}

TEST(Sorok, TabMezo) {
    const std::string sor = "Kovács\t12,5\t20250131\t\tutolsó";
    // The arguments are mode, field number from 1, width and line. Mode 1 cuts or pads text to the
    // width, and 0 leaves the field as it is. Mode 2 turns eight characters into a dotted date and
    // treats other lengths as text, but width 0 gives an empty result. Mode 3 pads with zeros on
    // the left. Mode 7 ignores the width. A field past the last TAB counts as empty.
    ellenoriz({
        {"first field, no width", TabMezo(1, 1, 0, sor), "Kovács"},
        {"text cut to the width", TabMezo(1, 1, 3, sor), "Kov"},
        {"text padded to the width", TabMezo(1, 1, 8, sor), "Kovács  "},
        {"date", TabMezo(2, 3, 10, sor), "2025.01.31"},
        {"date field not eight long", TabMezo(2, 1, 8, sor), "Kovács  "},
        {"date with no width", TabMezo(2, 2, 0, sor), ""},
        {"number", TabMezo(3, 2, 0, sor), "12,5"},
        {"number padded with zeros", TabMezo(3, 2, 6, sor), "0012,5"},
        {"empty field", TabMezo(1, 4, 0, sor), ""},
        {"last field", TabMezo(1, 5, 0, sor), "utolsó"},
        {"beyond the last TAB", TabMezo(1, 6, 0, sor), ""},
        {"beyond the last TAB, padded", TabMezo(1, 9, 2, sor), "  "},
        {"other mode", TabMezo(7, 2, 2, sor), "12,5"},
    });
}

TEST(Sorok, ListaAzonosito) {
    // The number is what stands before the first closing bracket, after an opening one or from the
    // start of the line: "12] nincs nyitó" gives 12. Without a closing bracket, or with nothing or
    // letters in between, the answer is -1.
    struct {
        const char* sor;
        int vart;
    } esetek[] = {
        {"Kovács Anna                  [17]", 17},
        {"Kovács Anna", -1},
        {"[3] első [4]", 3},
        {"12] nincs nyitó", 12},
        {"[abc]", -1},
        {"[]", -1},
        {"] [5", -1},
        {"nincs zaro [5", -1},
    };
    for (const auto& e : esetek) EXPECT_EQ(ListaAzonosito(e.sor), e.vart) << e.sor;
    EXPECT_EQ(ListaAzonositoKapcsos("Tétel {42} [7]"), 42);
    EXPECT_EQ(ListaAzonositoKapcsos("Tétel [7]"), -1);
    // Characters that may occur in a number are not turned away like letters, so "1,5" or "-"
    // reaches the integer conversion and throws instead of giving -1.
    EXPECT_THROW(ListaAzonosito("Sor [1,5]"), lbx::ConversionError);
    EXPECT_THROW(ListaAzonosito("Sor [-]"), lbx::ConversionError);
}

}  // namespace

}  // namespace lbx::test
