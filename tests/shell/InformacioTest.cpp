// Help texts, the system message marker, the version text and the stored
// colour scheme.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/info/Informacio.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

class Informacio : public test::AdatTeszt {
  protected:
    // The opener installed by the web address test captures a local vector by reference, so it is
    // taken out here before the base class clears up; a later call through it would write into a
    // dead object.
    void TearDown() override {
        setDesktopOpener(nullptr);
        AdatTeszt::TearDown();
    }
};

TEST_F(Informacio, HelpFileLinesOrTheFallbackText) {
    // Written with a lower-case name but asked for in capitals, so the lookup has to ignore letter
    // case. The bytes are in the code page, while the file below is UTF-8; both must come back as
    // UTF-8 lines without their line ends.
    test::writeFile(*dir / "prog/fennor_chlp.txt",
                    fromUtf8("Cégek kezelése\r\n\r\nÚj cég: F2\r\n"));
    EXPECT_EQ(HelpSzovegSorai("FENNOR_CHLP.TXT"),
              (std::vector<std::string>{"Cégek kezelése", "", "Új cég: F2"}));
    test::writeFile(*dir / "prog/utf.txt", "árvíztűrő\n");
    EXPECT_EQ(HelpSzovegSorai("utf.txt"), std::vector<std::string>{"árvíztűrő"});

    installSettings().set(setting::ForgalmazoTelefon, "+36 1 234 5678");
    // No name, a file that was not written, and a path one folder up, where nothing lies: each
    // ends in the fallback text.
    for (const std::string name : {"", "fennor_jrhlp.txt", "../fennor_chlp.txt"}) {
        std::vector<std::string> s = HelpSzovegSorai(name);
        // Stops the test before s[7] could be read past the end of a shorter list.
        ASSERT_GE(s.size(), 8u) << name;
        EXPECT_EQ(s[0], "Tisztelt Felhasználónk!");
        EXPECT_EQ(s[2], "Sajnos nem érhető el segítség ehhez a programfunkcióhoz.");
        EXPECT_EQ(s[5], "Elérhetőségeink:");
        EXPECT_EQ(s[7], "Telefon: +36 1 234 5678");
    }
}

TEST_F(Informacio, SystemMessageFilesAndTheirMarker) {
    EXPECT_EQ(fileNameOf(RendszerUzenetFajl(2501)), "uzenet2501.dta");
    // The number is padded to four digits, so 7 gives 0007.
    EXPECT_EQ(fileNameOf(RendszerUzenetJelzo(7)), "uzi0007.dta");
    EXPECT_TRUE(RendszerUzenetSorai(2501).empty());
    test::writeFile(RendszerUzenetFajl(2501), fromUtf8("Első sor\r\nMásodik\r\n"));
    EXPECT_EQ(RendszerUzenetSorai(2501), (std::vector<std::string>{"Első sor", "Második"}));

    RendszerUzenetElrejtes(2501);
    // The marker holds the message number as a four-byte integer, low byte first: 2501 is 0x09C5,
    // hence C5 09 00 00. The explicit length keeps the zero bytes in the expected string.
    EXPECT_EQ(test::readFile(RendszerUzenetJelzo(2501)), std::string("\xC5\x09\0\0", 4));
}

TEST_F(Informacio, OnlineHelpOpensOnlyAWebAddressAndNotForMessageOne) {
    std::vector<std::string> opened;
    setDesktopOpener([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    EXPECT_FALSE(OnlineSegitsegMegnyitas(2501));  // no address set
    installSettings().set(setting::OnlineSegitsegCim, "file:///etc/passwd");
    EXPECT_FALSE(OnlineSegitsegMegnyitas(2501));
    installSettings().set(setting::OnlineSegitsegCim, "https://segitseg.example/lonbrix");
    EXPECT_FALSE(OnlineSegitsegMegnyitas(1));
    EXPECT_TRUE(OnlineSegitsegMegnyitas(2501));
    // One entry proves that the refused calls above did not reach the opener either.
    EXPECT_EQ(opened, std::vector<std::string>{"https://segitseg.example/lonbrix"});
}

TEST_F(Informacio, VersionTextTakesMonthAndDayOfTheProgramDate) {
    // From 2025.05.19 the year is dropped and 0519 is put after the version number.
    EXPECT_EQ(ProgramVerzioSzoveg("2025.05.19"), "25.04.0519");
    EXPECT_EQ(ProgramVerzioSzoveg("0000.00.00"), "25.04.0000");
    std::string d = ProgramFajlDatuma();
    EXPECT_EQ(d.size(), 10u);
    EXPECT_NE(d, "0000.00.00");
}

TEST_F(Informacio, ColourSchemeIsStoredAsOneInteger) {
    EXPECT_EQ(SzinSemaOlvasas(), 0);
    SzinSemaMentes(2);
    EXPECT_EQ(SzinSemaOlvasas(), 2);
    SzinSemaMentes(1);
    // Saving 1 after 2 replaces the old value: the file is still four bytes long, low byte first.
    EXPECT_EQ(test::readFile(*dir / "prog/szinsema.dta"), std::string("\1\0\0\0", 4));
    EXPECT_EQ(SzinSemaStilusNev(0), "Windows");
    EXPECT_EQ(SzinSemaStilusNev(1), "Carbon");
    EXPECT_EQ(SzinSemaStilusNev(2), "Sapphire Kamri");
    EXPECT_EQ(SzinSemaStilusNev(3), "");
}
