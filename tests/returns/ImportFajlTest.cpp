// The import-file service: the values, the field lines with their replacement
// rule, the headers of 2508A and 2508M (checked whole against their expected
// files), the file-name parts and the placing of a finished file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Paths.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Thirty field lines of a cover sheet: a text with an accented letter, a date,
// amounts and blank texts.
MezoSorok harmincSor() {
    MezoSorok s;
    s.mezo(7559, adoszamErtek(std::string_view("12345678-2-41")));
    s.mezo(7560, allando("Példa Kft."));
    // Every third value, from i = 0 on, is an empty text. mezo() writes those lines too, unlike
    // osszeg() with a 0, so all 26 count: 2 + 26 + 2 = 30.
    for (int i = 0; i < 26; ++i) s.mezo(7600 + i, i % 3 ? std::to_string(i * 1000) : "");
    // Both dates must be filled, since datum() leaves out an empty one and the total would fall
    // below 30.
    s.datum(7572, "2025.01.01");
    s.datum(7573, "2025.01.31");
    return s;
}

// Halves are rounded away from zero, so 2.5 gives 3 and -2.5 gives -3. A small negative amount
// such as -0.4 must come out as "0", without a minus sign.
TEST(AnykErtekek, AmountsDatesAndTaxNumbersAsTheFileWritesThem) {
    struct Eset {
        double x;
        const char* vart;
    } esetek[] = {{1234.4, "1234"}, {1234.5, "1235"}, {-2.5, "-3"}, {-0.4, "0"},
                  {0.0, "0"},       {-1e-9, "0"},     {2.5, "3"},   {-12000, "-12000"}};
    for (const Eset& e : esetek) EXPECT_EQ(osszegErtek(e.x), e.vart) << e.x;
    // The dots of the date and the hyphens of the tax number are dropped; the digits keep their
    // order.
    EXPECT_EQ(datumErtek(std::string_view("2025.03.07")), "20250307");
    EXPECT_EQ(adoszamErtek(std::string_view("12345678-2-41")), "12345678241");
}

TEST(AnykErtekek, AConstantTextTheCodePageLacksIsRefused) {
    EXPECT_EQ(allando("$sorok_száma"), std::string("$sorok_sz\xE1ma"));
    // The code page has no ñ. The text is refused with an exception instead of being written with
    // a substitute character.
    EXPECT_THROW(allando("Peña"), AnykKodlapHiba);
}

TEST(AnykMezoSorok, ALineWrittenAgainOnItsPageReplacesItsValueInPlace) {
    MezoSorok s;
    s.mezo(100, "a");
    // A line is identified by its id and page together, and the page is written in brackets:
    // 200[1] and 200[2] are two lines.
    s.mezo(200, 1, "b");
    s.mezo(200, 2, "c");
    s.mezo(100, "d");     // same id, same page: in place of the first
    s.mezo(200, 1, "e");  // page 1 again
    s.osszeg(300, 0.4);   // a whole 0: left out
    // Rounded away from zero like the other amounts, so the file gets -8.
    s.osszeg(301, -7.5);
    s.datum(302, "    .  .  ");  // the empty date: left out
    // Of the eight calls two replace an earlier value and two are left out, which leaves four
    // lines. The replaced ones keep their first position, so 100=d still opens the text.
    EXPECT_EQ(s.darab(), 4);
    EXPECT_EQ(s.bajtok(), "100=d\r\n200[1]=e\r\n200[2]=c\r\n301=-8\r\n");
    EXPECT_EQ(s.ertek(200, 2), "c");
    EXPECT_FALSE(s.ertek(302).has_value());
}

// A stored text with control bytes stays inside its field line: no value
// and no "$info" text can add a line or a field.
TEST(AnykMezoSorok, AStoredTextCannotAddALineOrAField) {
    MezoSorok s;
    // CR and LF become one blank each, hence the two blanks after "Kiss" in the result.
    s.mezo(3000, "Kiss\r\n3001=HAMIS");
    // The length 4 is needed because the literal contains a zero byte, at which a plain C string
    // would end. That byte and \x1a each turn into a blank.
    s.mezo(3002, 2, std::string("N\0V\x1a", 4));
    s.ujSor(3003, "\t\x1b[31m");
    EXPECT_EQ(s.bajtok(), "3000=Kiss  3001=HAMIS\r\n3002[2]=N V \r\n3003=  [31m\r\n");
    ImportFejlec f;
    f.nyAzon = "2508A";
    // The header text gets the same treatment when the bytes are put together, so "$ny_azon=HAMIS"
    // stays inside the $info line.
    f.info = "2508A Kiss\r\n$ny_azon=HAMIS";
    EXPECT_EQ(importFajlBajtok(f, s),
              "$ny_azon=2508A\r\n$sorok_sz\xE1ma=7\r\n$info=2508A Kiss  $ny_azon=HAMIS\r\n"
              "3000=Kiss  3001=HAMIS\r\n3002[2]=N V \r\n3003=  [31m\r\n");
}

TEST(AnykFejlec, A2508AOfThirtyLinesCountsThirtyFour) {
    ImportFejlec f;
    f.nyomtatvany = AnykNyomtatvany::A2508;
    f.nyAzon = "2508A";
    // A page count of 0 is still written as a header line here: the text after the line count goes
    // on with "$d_".
    f.dLapokSzama = 0;
    f.info = allando("2508A Példa Kft. 1. hónap");
    const MezoSorok s = harmincSor();
    // The count of 34 checked below is these 30 lines plus 4, so a change to harmincSor() should
    // stop the test here.
    ASSERT_EQ(s.darab(), 30);
    const std::string b = importFajlBajtok(f, s);
    EXPECT_EQ(b.substr(0, 36), "$ny_azon=2508A\r\n$sorok_sz\xE1ma=34\r\n$d_");
    EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
    EXPECT_TRUE(goldenEgyezik(b, "IMP2508A_fejlec.IMP"));
}

TEST(AnykFejlec, A2508MWithOneM06PageCountsItsPageLine) {
    // One page of 2508-06 adds one page line to the header, and that line is counted: 30 + 4 + 1 =
    // 35.
    const ImportFejlec f = fejlec2508M(allando("Kiss Anna"), 1, 0, 0, 0, 0);
    const std::string b = importFajlBajtok(f, harmincSor());
    EXPECT_NE(b.find("$sorok_sz\xE1ma=35\r\n$d_lapok_sz\xE1ma=1\r\n$d_lap1=2508-06,1\r\n"
                     "$info=2508M Kiss Anna \r\n"),
              std::string::npos);
    EXPECT_TRUE(goldenEgyezik(b, "I2508M_fejlec.IMP"));
}

TEST(AnykFejlec, The2508MPageLinesFollowTheirFixedOrder) {
    // There are five counts for six kinds of page. 2508-11 has none of its own and takes the 3 of
    // 2508-09; it also stands before 2508-10.
    const ImportFejlec f = fejlec2508M("X", 2, 1, 3, 4, 5);
    // The loop below reads six entries, so a shorter list has to end the test first.
    ASSERT_EQ(f.dLapok.size(), 6u);
    const char* lapok[] = {"2508-06", "2508-08", "2508-09", "2508-11", "2508-10", "2508-12"};
    const int darabok[] = {2, 1, 3, 3, 4, 5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.dLapok[i].k, i + 1);
        EXPECT_EQ(f.dLapok[i].lap, lapok[i]);
        EXPECT_EQ(f.dLapok[i].darab, darabok[i]);
    }
    EXPECT_EQ(f.dLapokSzama, 6);
    // Without a 09 page neither 08 nor 11 is written.
    const ImportFejlec g = fejlec2508M("X", 0, 7, 0, 0, 1);
    ASSERT_EQ(g.dLapok.size(), 1u);
    EXPECT_EQ(g.dLapok[0].lap, "2508-12");
    // The constant is 4 plus the number of page lines for 2508M, N2558 and T1042E, for example 4 +
    // 3 = 7. T1011U gives 3 without pages.
    EXPECT_EQ(sorokSzamaAllando(AnykNyomtatvany::M2508, 1), 5);
    EXPECT_EQ(sorokSzamaAllando(AnykNyomtatvany::N2558, 3), 7);
    EXPECT_EQ(sorokSzamaAllando(AnykNyomtatvany::T1011U, 0), 3);
    EXPECT_EQ(sorokSzamaAllando(AnykNyomtatvany::T1042E, 1), 5);
}

TEST(AnykNevek, FileNamePartsOfMonthCompanyAndCounter) {
    EXPECT_EQ(honapSzo(1), "januar");
    EXPECT_EQ(honapSzo(3), "marcius");
    EXPECT_EQ(honapSzo(12), "december");
    // Accented letters lose their accent and are put in capitals; blanks and punctuation are
    // dropped, while digits stay, as the next check shows.
    EXPECT_EQ(cegResz("Példa Kft."), "PELDAKFT");
    EXPECT_EQ(cegResz("Ügyes 2 Bt"), "UGYES2BT");
    // A name without a letter or digit leaves nothing, so the result can be empty.
    EXPECT_EQ(cegResz("--- *** ---"), "");
    EXPECT_EQ(szamlaloResz(1), "0001");
    // Four digits are the least width, not a limit: a longer counter is written whole.
    EXPECT_EQ(szamlaloResz(12345), "12345");
}

class KiirasTeszt : public AdatTeszt {};

TEST_F(KiirasTeszt, TheFinalFileIsTheWorkFileByteForByte) {
    ABEVeVezerlok v;
    const std::string mit = *dir / "E2508A.TXT";
    // The é is already a single byte of the code page, so the comparison would also show a second
    // conversion during the copy.
    const std::string bajtok = "$ny_azon=2508A\r\n7560=P\xE9lda\r\n";
    writeFile(mit, bajtok);
    makeFolders(*dir / "EXPORT");
    const std::string hova = *dir / "EXPORT/IMP2508A_januar_PELDAKFT.IMP";
    writeFile(hova, "an older export");  // overwritten without asking
    EXPECT_TRUE(KiirasCelhelyre(v, mit, hova, "IMP2508A_januar_PELDAKFT.IMP"));
    EXPECT_EQ(readFile(hova), bajtok);
    EXPECT_EQ(v.Lista1, std::vector<std::string>{"Exportálva: IMP2508A_januar_PELDAKFT.IMP"});
    // No side file stays beside it.
    int fajlok = 0;
    for (const auto& e : std::filesystem::directory_iterator(*dir / "EXPORT")) {
        (void)e;
        ++fajlok;
    }
    // The target is the one entry in the folder, so whatever the placing used on the way has to be
    // gone by now.
    EXPECT_EQ(fajlok, 1);
}

TEST_F(KiirasTeszt, ATargetThatCannotBeMadeOrAnUnreadableWorkFileIsReported) {
    ABEVeVezerlok v;
    const std::string mit = *dir / "E2508M.TXT";
    writeFile(mit, "x\r\n");
    const std::string hova = *dir / "EXPORT/I2508M0001.IMP";
    makeFolders(hova);  // a folder where the file should go
    // Here the source can be read but the target cannot be made; in the second call the source
    // itself is missing. Each case returns false and adds its own line to Lista1.
    EXPECT_FALSE(KiirasCelhelyre(v, mit, hova, "I2508M0001.IMP"));
    EXPECT_EQ(readFile(mit), "x\r\n");  // the work file stays
    const std::string hianyzo = *dir / "NINCS.TXT";
    EXPECT_FALSE(KiirasCelhelyre(v, hianyzo, *dir / "EXPORT/I2508M0002.IMP", "I2508M0002.IMP"));
    // A source that cannot be read must not leave an empty target behind.
    EXPECT_FALSE(fileExists(*dir / "EXPORT/I2508M0002.IMP"));
    EXPECT_EQ(v.Lista1, (std::vector<std::string>{
                            "Nem tudtam létrehozni az " + hova + " file-t.",
                            "Nem tudtam olvasni a " + hianyzo + " file-t.",
                        }));
}

TEST(AnykEredmeny, TheClosingLineNamesTheFilesNotMade) {
    EXPECT_EQ(exportEredmenySor({}), "Az exportálás sikeresen lezajlott.");
    EXPECT_EQ(exportEredmenySor({"I2508M0001.IMP", "I2508M0003.IMP"}),
              "Az exportálás hibával zárult, nem készült el: I2508M0001.IMP, I2508M0003.IMP");
    // Files without the employer never count as a success.
    EXPECT_EQ(exportEredmenySor({}, true),
              std::string("Az exportálás lezajlott.\n") + FOGLALKOZTATO_NELKUL_SOR);
    // When both apply, the failed names come first and the employer line follows on a line of its
    // own.
    EXPECT_EQ(exportEredmenySor({"I2508M0001.IMP"}, true),
              std::string("Az exportálás hibával zárult, nem készült el: I2508M0001.IMP\n") +
                  FOGLALKOZTATO_NELKUL_SOR);
}

TEST(AnykEredmeny, TheReadFolderAndTheNameHaveOneSeparatorBetween) {
    // A separator is added only when the folder does not end in one; a slash and a backslash both
    // count.
    EXPECT_EQ(olvasoFajl("/srv/export/", "I2508M0001.IMP"), "/srv/export/I2508M0001.IMP");
    EXPECT_EQ(olvasoFajl("/srv/export", "I2508M0001.IMP"), "/srv/export/I2508M0001.IMP");
    EXPECT_EQ(olvasoFajl("X:\\EXPORT\\", "I2508M0001.IMP"), "X:\\EXPORT\\I2508M0001.IMP");
    // An empty folder gives the bare name. A separator put before it would point to the root
    // folder.
    EXPECT_EQ(olvasoFajl("", "I2508M0001.IMP"), "I2508M0001.IMP");
}

}  // namespace
}  // namespace lbx::test
