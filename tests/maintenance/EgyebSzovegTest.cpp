// The company's fixed texts and the message file with its remembered
// addressee and sender: code page 1250 lines ended by CR LF.
#include <gtest/gtest.h>

#include "maintenance/notices/Ertesitesek.h"
#include "platform/Paths.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

using EgyebSzoveg = JavitoTeszt;
using EgyebSorok = std::vector<std::string>;

TEST_F(EgyebSzoveg, TextsLoadAsTypedAndSaveAsAnsiLines) {
    EXPECT_TRUE(egyeb::Betoltes("zaradek.txt").empty());
    writeFile(C("zaradek.txt"), "\xC1rv\xEDzt\xFBr\xF5\r\n  t\xFCk\xF6rf\xFAr\xF3g\xE9p   \n\r\n");
    EXPECT_EQ(egyeb::Betoltes("zaradek.txt"), (EgyebSorok{"Árvíztűrő", "  tükörfúrógép   ", ""}));

    const std::string hosszu(120, 'x');
    EXPECT_TRUE(egyeb::Mentes("csopmod2025.txt", {"Árvíztűrő", "", hosszu}));
    EXPECT_EQ(readFile(C("csopmod2025.txt")), "\xC1rv\xEDzt\xFBr\xF5\r\n\r\n" + hosszu + "\r\n");

    // An emptied editor removes the file.
    EXPECT_TRUE(egyeb::Mentes("zaradek.txt", {}));
    EXPECT_FALSE(fileExists(C("zaradek.txt")));
    EXPECT_TRUE(egyeb::Mentes("zaradek.txt", {}));
}

TEST_F(EgyebSzoveg, AFailingSaveKeepsTheOldText) {
    writeFile(C("berlap_email.txt"), "R\xE9gi\r\n");
    makeFolders(C("berlap_email.txt.uj/foglalt"));
    ui->expectMessage("a korábbi változat maradt meg");
    EXPECT_FALSE(egyeb::Mentes("berlap_email.txt", {"Új"}));
    EXPECT_EQ(readFile(C("berlap_email.txt")), "R\xE9gi\r\n");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(EgyebSzoveg, TheMessageFileNamesAddresseeAndSenderTrimmed) {
    EXPECT_EQ(ftpkomm::Betoltes().kinek, "");
    ftpkomm::KinekMentes(" Kiss Péter ");
    ftpkomm::KitolMentes("Nagy Béla");
    EXPECT_EQ(readFile(C("FFKINEK.TXT")), "Kiss P\xE9ter\r\n");
    const ftpkomm::Cimzettek c = ftpkomm::Betoltes();
    EXPECT_EQ(c.kinek, "Kiss Péter");
    EXPECT_EQ(c.kitol, "Nagy Béla");

    EXPECT_TRUE(ftpkomm::Kuldes(" Kiss Péter ", " Nagy Béla", {"Első sor", "", "Ő végre"}));
    EXPECT_EQ(
        readFile(C("UZENET.TXT")),
        "KINEK: Kiss P\xE9ter\r\nKITOL: Nagy B\xE9la\r\nEls\xF5 sor\r\n\r\n\xD5 v\xE9gre\r\n");
    // Each send replaces the file; an empty addressee still has its line.
    EXPECT_TRUE(ftpkomm::Kuldes("", "Nagy Béla", {}));
    EXPECT_EQ(readFile(C("UZENET.TXT")), "KINEK: \r\nKITOL: Nagy B\xE9la\r\n");
}

}  // namespace
}  // namespace lbx::test
