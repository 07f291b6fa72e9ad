// The employer's certificate for school start: the indefinite relationship
// against a golden file, the fixed-term line, the question for an empty
// representative, the missing employee and the representative's file.
#include <gtest/gtest.h>

#include <string>

#include "certificates/schoolstart/Munkig.h"
#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Prints the school-start certificate from the loaded leaver and the form's entries, and checks
// the text, the question and the stored representative. A test adjusts the global records or the
// form, writes the year with iras() and then presses the button, which returns true when it
// printed and false when it stopped. The representative's file is tested apart from printing.
class MunkigTeszt : public KilepoTeszt {
  protected:
    munkig::MunkigBeallitas b{0, "  Dr. Kovács Ágnes ", "iskolakezdési támogatás", "2025.08.20"};
    std::string nyomtat() {
        iras();
        EXPECT_TRUE(munkig::RendbenGombClick(b));
        return toUtf8(nyomtatas());
    }
};

TEST_F(MunkigTeszt, IndefiniteRelationshipMatchesGolden) {
    JVrek.JVtipus = 2;
    JVMrek.NapiOra = 8;
    iras();
    ASSERT_TRUE(munkig::RendbenGombClick(b));
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "munkig_hatarozatlan.txt"));
    const std::string u = toUtf8(nyomtatas());
    EXPECT_NE(u.find("        - munkaviszony jellege : határozatlan idejű\r\n"), std::string::npos);
    // The name is printed with its outer spaces as entered; only the stored copy is trimmed.
    EXPECT_NE(u.find("        - képviselője :            Dr. Kovács Ágnes \r\n"),
              std::string::npos);
    EXPECT_EQ(elonezetek(), 1);
}

// Type 1 adds the leaver's exit date to the line, where type 2 prints no date. A purpose of blanks
// drops the purpose wording altogether.
TEST_F(MunkigTeszt, FixedTermNamesTheExitDate) {
    JVrek.JVtipus = 1;
    b.CBkiadasCelja = " ";
    const std::string u = nyomtat();
    EXPECT_NE(u.find("- munkaviszony jellege : határozott idejű, 2025.03.31 napjáig\r\n"),
              std::string::npos);
    EXPECT_EQ(u.find("céljából"), std::string::npos);
}

// Spaces alone count as empty. No returns false without a preview; yes prints the certificate
// without the representative's line.
TEST_F(MunkigTeszt, AnEmptyRepresentativeAsksAndNoPrintsNothing) {
    b.EKepviselo = "   ";
    iras();
    ui->expectAsk("Biztosan képviselő nyomtatása nélkül kíván nyomtatni?", false);
    EXPECT_FALSE(munkig::RendbenGombClick(b));
    EXPECT_EQ(elonezetek(), 0);
    ui->expectAsk("Biztosan képviselő nyomtatása nélkül", true);
    EXPECT_TRUE(munkig::RendbenGombClick(b));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(toUtf8(nyomtatas()).find("képviselője"), std::string::npos);
}

// The employee is looked up by JVrek's number, and 77 is not among the written records.
TEST_F(MunkigTeszt, AMissingEmployeeIsReported) {
    JVrek.ssz = 77;
    iras();
    ui->expectMessage("Súlyos hiba! Nem tatlálom a dolgozó adatait!");
    EXPECT_FALSE(munkig::RendbenGombClick(b));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(elonezetek(), 0);
}

// Before anything is stored, loading gives an empty text. The file holds one code page line ending
// in CR LF, which loading strips, and a second store replaces the first.
TEST_F(MunkigTeszt, TheRepresentativeIsStoredTrimmed) {
    EXPECT_EQ(munkig::KapviseloBetoltes(), "");
    munkig::EKepviseloExit("  Dr. Kovács Ágnes ");
    EXPECT_EQ(readFile(munkig::kepviseloFajl()), fromUtf8("Dr. Kovács Ágnes\r\n"));
    EXPECT_EQ(munkig::KapviseloBetoltes(), "Dr. Kovács Ágnes");
    munkig::EKepviseloExit("Nagy Péter");
    EXPECT_EQ(munkig::KapviseloBetoltes(), "Nagy Péter");
}

}  // namespace
}  // namespace lbx::test
