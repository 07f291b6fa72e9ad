// The backup reminder's test.
#include <gtest/gtest.h>

#include <sys/time.h>

#include <ctime>

#include "core/files/Globalis.h"
#include "shell/open/MentesFigyelo.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Sets access and modification time alike to noon, local time, on the given day. std::tm counts
// years from 1900 and months from 0, so 2025.02.12 is stored as 125, 1, 12; noon keeps the
// calendar day even if mktime shifts the hour for daylight saving.
void datumra(const std::string& fajl, int ev, int ho, int nap) {
    std::tm t{};
    t.tm_year = ev - 1900;
    t.tm_mon = ho - 1;
    t.tm_mday = nap;
    t.tm_hour = 12;
    timeval tv[2] = {{std::mktime(&t), 0}, {std::mktime(&t), 0}};
    ::utimes(fajl.c_str(), tv);
}

TEST_F(AdatTeszt, BackupIsOverdueThirtyDaysAfterTheLatestPackage) {
    cegEv();
    const std::string c = szintKonyvtar(Szint::C);
    writeFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), "");
    EXPECT_FALSE(MentesNemOK("12345678-2-41"));  // a year without employees

    writeFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), std::string(1512, '\0'));
    EXPECT_TRUE(MentesNemOK("12345678-2-41"));  // no package at all

    writeFile(c + "/csomag.dcf", "x");
    datumra(c + "/csomag.dcf", 2025, 2, 12);  // + 30 days = 2025.03.14
    EXPECT_FALSE(MentesNemOK("12345678-2-41"));
    // One day earlier flips the answer: a package dated the 12th still counts, one dated the 11th
    // is overdue.
    datumra(c + "/csomag.dcf", 2025, 2, 11);
    EXPECT_TRUE(MentesNemOK("12345678-2-41"));

    writeFile(c + "/CSOMAG2025_12345678.DZP", "x");
    datumra(c + "/CSOMAG2025_12345678.DZP", 2025, 3, 1);
    EXPECT_FALSE(MentesNemOK("12345678-2-41"));
    EXPECT_TRUE(MentesNemOK("87654321-2-41"));  // another company's package

    // An empty file is enough, so its presence alone silences the reminder for the company that
    // was overdue just before.
    writeFile(MunkaKonyvtar + "/kulsomentes.txt", "");
    EXPECT_FALSE(MentesNemOK("87654321-2-41"));
}

}  // namespace
}  // namespace lbx::test
