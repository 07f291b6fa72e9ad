// The work file of the relationship list and the checked lines the builders take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "returns/abeve/JVlista.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Adds nothing to RiportTeszt but a suite name; the base is needed because the records go through
// a file on disk.
class JVlistaMunkafajlTeszt : public RiportTeszt {};

TEST_F(JVlistaMunkafajlTeszt, CheckedLinesCarryTheirWorkFileRecords) {
    std::vector<JVtype> m;
    m.push_back(jogviszonyRekord(1, 1, 0, "2024.01.01"));
    JVtype alkalmi = jogviszonyRekord(4, 2, 48, "2025.03.03");
    alkalmi.kilep.set("2025.03.05");
    m.push_back(alkalmi);
    // A five-digit employee number, wider than the four places the line text sets aside.
    m.push_back(jogviszonyRekord(10000, 1, 0, "2025.02.01"));
    abeve::JOGVISZMiras(m);
    ASSERT_EQ(abeve::JOGVISZMbetoltes().size(), 3u);

    ABEVeVezerlok v;
    // Two lines must drop out: the first isn't ticked, and the last points to record 7 while the
    // file holds 0 to 2.
    v.JVlista = {{"   1    1 Kiss Anna [0]", false},
                 {"   4    2 Szabó Dóra [1]", true},
                 {"10000    1 Új Ede [2]", true},
                 {"   9    1 nincs ilyen [7]", true}};
    const std::vector<abeve::JVlistaTetel> t = abeve::kijeloltTetelek(v);
    ASSERT_EQ(t.size(), 2u);
    // sor is the place in JVlista with unticked lines counted, so the first item returned has 1,
    // not 0.
    EXPECT_EQ(t[0].sor, 1);
    EXPECT_EQ(t[0].rekord, 1);
    EXPECT_EQ(t[0].ssz, 4);
    EXPECT_EQ(t[0].jvssz, 2);
    EXPECT_EQ(t[0].jelleg, 48);
    EXPECT_EQ(t[0].belep, "2025.03.03");
    EXPECT_EQ(t[0].kilep, "2025.03.05");
    EXPECT_EQ(t[0].napok, 3);
    EXPECT_EQ(t[1].ssz, 10000);
    EXPECT_EQ(t[1].sor, 2);
}

// Both end days count: 3, 4 and 5 March make 3, and a single day makes 1.
TEST(JVlistaNapok, DayCountOfTheLine) {
    EXPECT_EQ(abeve::tetelNapok("2025.03.03", "2025.03.05"), 3);
    EXPECT_EQ(abeve::tetelNapok("2025.03.17", "2025.03.17"), 1);
}

}  // namespace
}  // namespace lbx::test
