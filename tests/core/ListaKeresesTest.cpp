// Type-ahead of the lists and choosers, the position label, the day prompt's check.
#include <gtest/gtest.h>

#include "core/lists/ListaKereses.h"
#include "core/lists/ListaSor.h"
#include "core/lists/NapParbeszed.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

// Picks the pair of functions a case is played through. The Lista pair is handed the selected line
// at each call, the Felbukkano pair is not.
enum class Szabaly { Lista, Felbukkano };

// Line numbers count from 0, and vart is -1 when no key selected anything. The search text is
// checked as well as the line, because a refused character must leave both as they were.
struct Eset {
    const char* nev;
    Szabaly szabaly;
    std::vector<std::string> sorok;
    std::vector<std::string> billentyuk;  // "\n" is Enter
    int vart;                             // the selected line at the end
    std::string vartSzoveg;               // the search text at the end
};

// Plays the keys as a list would: a found line becomes the selected one.
void lejatszas(const Eset& e) {
    TipusKereses k;
    // Starts with no selection, so a case whose keys find nothing ends at -1.
    int kijelolt = -1;
    for (const auto& b : e.billentyuk) {
        int i;
        if (e.szabaly == Szabaly::Lista)
            i = b == "\n" ? ListaEnter(k, e.sorok, kijelolt)
                          : ListaKarakter(k, e.sorok, kijelolt, b);
        else
            i = b == "\n" ? FelbukkanoEnter(k, e.sorok) : FelbukkanoKarakter(k, e.sorok, b);
        // A negative result means that nothing was found, and the earlier selection stays. With
        // "a", "b", Enter, Enter the results lead to 0, 0, 1, and the last Enter leaves 1.
        if (i >= 0) kijelolt = i;
    }
    EXPECT_EQ(kijelolt, e.vart) << e.nev;
    EXPECT_EQ(k.szoveg, e.vartSzoveg) << e.nev;
}

}  // namespace

TEST(TipusKereses, ListConventionAndPopUpChooser) {
    const std::vector<std::string> ab = {"0101 KOVÁCS AB", "0102 Szabó ab", "0103 Tóth"};
    const std::vector<std::string> szamok = {"312 Alma", "12 Körte", "120 Szilva", "7 za1"};
    // The same keys "1", "2" part the two rules: a list stops at "312 Alma" (0), which holds 12
    // inside, while the chooser needs it in front and takes "12 Körte" (1). Enter in the chooser
    // then reaches "120 Szilva" (2).
    const Eset esetek[] = {
        {"a, b: the first line holding AB in any case", Szabaly::Lista, ab, {"a", "b"}, 0, "ab"},
        {"Enter moves to the next match", Szabaly::Lista, ab, {"a", "b", "\n"}, 1, "ab"},
        {"Enter past the last match changes nothing",
         Szabaly::Lista,
         ab,
         {"a", "b", "\n", "\n"},
         1,
         "ab"},
        {"text only in the last line", Szabaly::Lista, ab, {"t", "ó", "t"}, 2, "tót"},
        {"accents compare in both cases", Szabaly::Lista, ab, {"K", "o", "v", "á"}, 0, "Ková"},
        {"a character that finds nothing is dropped", Szabaly::Lista, ab, {"a", "x"}, 0, "a"},
        {"digits may stand anywhere in a list", Szabaly::Lista, szamok, {"1", "2"}, 0, "12"},
        {"control characters are not typed", Szabaly::Lista, ab, {"\x1b", "\t"}, -1, ""},
        {"digits must begin the line", Szabaly::Felbukkano, szamok, {"1", "2"}, 1, "12"},
        {"a letter and a digit: anywhere, any case",
         Szabaly::Felbukkano,
         szamok,
         {"a", "1"},
         3,
         "a1"},
        {"Enter: the next line holding the text",
         Szabaly::Felbukkano,
         szamok,
         {"1", "2", "\n"},
         2,
         "12"},
        {"Enter holds the text anywhere",
         Szabaly::Felbukkano,
         szamok,
         {"1", "2", "\n", "\n"},
         2,
         "12"},
        {"no digit-led line: nothing", Szabaly::Felbukkano, szamok, {"9"}, -1, ""},
    };
    for (const auto& e : esetek) lejatszas(e);
}

TEST(TipusKereses, SearchesGoOnFromTheSelectedLineInAList) {
    const std::vector<std::string> sorok = {"ANNA", "BÉLA", "ANDRÁS", "ANTAL"};
    TipusKereses k;
    EXPECT_EQ(ListaKarakter(k, sorok, 3, "A"), 0);  // a new search starts at the first line
    // The operator moved to line 2: the search goes on from there.
    EXPECT_EQ(ListaKarakter(k, sorok, 2, "N"), 2);
    EXPECT_EQ(ListaKarakter(k, sorok, 2, "T"), 3);
    k.torles();
    EXPECT_FALSE(k.aktiv());
    EXPECT_EQ(ListaEnter(k, sorok, 0), -1);  // Enter without a text searches nothing
}

TEST(ListaSor, PositionLabelAndReselection) {
    // The index counts from 0 and the label from 1; -1 therefore shows as 0.
    EXPECT_EQ(PozicioSzoveg(2, 10), "3/10 tétel");
    EXPECT_EQ(PozicioSzoveg(-1, 0), "0/0 tétel");
    EXPECT_EQ(PozicioSzoveg(-1, 4), "0/4 tétel");
    EXPECT_EQ(KijelolendoSor(3, 4), 3);
    // Index 4 is one past the end of four lines, so nothing is reselected.
    EXPECT_EQ(KijelolendoSor(4, 4), -1);  // the line went away
    EXPECT_EQ(KijelolendoSor(-1, 4), -1);
}

TEST(NapParbeszed, BothDaysMustLieIn1To31) {
    // The messages come in a fixed order, first day before last day. Blanks around a number are
    // accepted, while a fraction, an empty text and a number too long for an integer each count as
    // a wrong day.
    struct {
        const char *kezd, *zaro;
        std::vector<std::string> vart;
    } esetek[] = {
        {"0", "15", {"Értelmetlen a kezdő nap megadása!"}},
        {"31", "1", {}},  // a first day after the last one is the caller's business
        {"1", "32", {"Értelmetlen a záró nap megadása!"}},
        {"", "x", {"Értelmetlen a kezdő nap megadása!", "Értelmetlen a záró nap megadása!"}},
        {" 5 ", "2,5", {"Értelmetlen a záró nap megadása!"}},
        {"-3",
         "99999999999999999999",
         {"Értelmetlen a kezdő nap megadása!", "Értelmetlen a záró nap megadása!"}},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(TPhibak(e.kezd, e.zaro), e.vart) << e.kezd << "|" << e.zaro;
}

TEST(ListaSor, SheetRecordIsWrittenInPlaceOrAppended) {
    test::TempDir d;
    RecordFile f(4);
    f.assign(d / "PROBA.DTA");
    f.replaceAll("AAAABBBB", 2);
    // A record number of 0 or more overwrites that record and comes back unchanged; -1 appends and
    // returns the new record's number, here 2 after records 0 and 1.
    EXPECT_EQ(RekordTarolas(f, 0, "CCCC"), 0);
    EXPECT_EQ(RekordTarolas(f, -1, "DDDD"), 2);
    f.close();
    EXPECT_EQ(test::readFile(d / "PROBA.DTA"), "CCCCBBBBDDDD");
}
