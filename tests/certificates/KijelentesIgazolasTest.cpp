// The de-registration certificate: two copies against a golden file, each
// page ending with a bare page break, and the kind text cut at its last "(".
#include <gtest/gtest.h>

#include <string>

#include "certificates/termination/KijelentesIgazolas.h"
#include "core/records/Jogviszony.h"
#include "platform/Codepage.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using KijelentesIgazolasTeszt = KilepoTeszt;

TEST_F(KijelentesIgazolasTeszt, TwoCopiesAreTwoWholePagesWithBothCopyLabels) {
    const std::string s = nyomtatva([&] { KijelentesIgazolas(2, kiallitas); });
    EXPECT_TRUE(goldenEgyezik(s, "kijelentes_2pld.txt"));
    const std::string u = toUtf8(s);
    EXPECT_EQ(elofordulas(u, "    Foglalkoztatás jellege : Főfoglalkozású munkaviszony \r\n"), 2u);
    EXPECT_EQ(elofordulas(u, "    1. példány: dolgozó\r\n    2. példány: könyvelés\r\n\x0c"), 2u);
    EXPECT_EQ(elofordulas(u, "\x0c"), 2u);
    EXPECT_EQ(u.back(), '\x0c');
}

TEST_F(KijelentesIgazolasTeszt, KindKeepsItsInnerBracketAndNoCopiesPrintNothing) {
    JVrek.jelleg = 47;
    const std::string u = toUtf8(nyomtatva([&] { KijelentesIgazolas(1, kiallitas); }));
    EXPECT_NE(u.find("    Foglalkoztatás jellege : Eü. pénzbeli ellátás(AM könyv) \r\n"),
              std::string::npos);
    EXPECT_EQ(nyomtatva([&] {
                  KijelentesIgazolas(0, kiallitas);
                  KijelentesIgazolas(-1, kiallitas);
              }),
              "");
}

}  // namespace
}  // namespace lbx::test
