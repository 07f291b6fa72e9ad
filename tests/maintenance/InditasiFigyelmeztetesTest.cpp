// The start-up notices: the announcement's marker and lines, the EKHO
// warning's answer and marker.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "maintenance/notices/Ertesitesek.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

using InditasiFigyelmeztetes = JavitoTeszt;

TEST_F(InditasiFigyelmeztetes, TheAnnouncementMarkerHoldsItsNumberAndItsLinesAreSettings) {
    installSettings().set(setting::AkcioSor1, "Első sor");
    installSettings().set(setting::AkcioSor5, "Ötödik sor");
    EXPECT_EQ(AkcioSorok(), (std::vector<std::string>{"Első sor", "", "", "", "Ötödik sor"}));

    writeFile(ProgramKonyvtar + "/akc2501.dta", "régi tartalom");
    AkcioJelzoIras();
    EXPECT_EQ(readFile(ProgramKonyvtar + "/akc2501.dta"), std::string("\xC5\x09\0\0", 4));
}

TEST_F(InditasiFigyelmeztetes, OnlyIgenInAnyCaseWritesTheEkhoMarker) {
    for (const char* valasz : {"Nem", " IGEN", "IGEN ", "", "igenis"}) {
        EXPECT_FALSE(EKHOvalasz(valasz)) << valasz;
        EXPECT_FALSE(fileExists(ekhoJelzoFajl())) << valasz;
    }
    EXPECT_TRUE(EKHOvalasz("igen"));
    EXPECT_EQ(readFile(Y("ekhofigyelm.dta")), "2025.04.10 09:30:05\r\n");
    EXPECT_TRUE(EKHOvalasz("IGEN"));
}

}  // namespace
}  // namespace lbx::test
