// The regular and non-regular income table: which rows count and where,
// thirty relationships a page in the order of the relationship file, and the
// whole page against its expected file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/multi/RSZjovedelmek.h"
#include "certificates/multi/TobbJV.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class RSZTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.jogviszonyok.pop_back();  // no relationship without employee
    }
    // Every listed line checked; the table printed.
    std::string tabla(const std::vector<Integer>& jeloltek = {}) {
        ev.hordozoEredmenyek();
        iras();
        TobbJVbeallitasok b;
        b.mit = MIT_RSZJOVEDELMEK;
        b.sorok = JVListaBetoltes(b.mit, false);
        for (TobbJVsor& s : b.sorok) {
            s.jelolt = jeloltek.empty();
            for (Integer j : jeloltek) s.jelolt = s.jelolt || s.ssz == j;
        }
        TobbJVRendben(b);
        return nyomtatas();
    }
    JRtype& sor(int honap, Integer ssz, const std::string& kod, double ertek, Integer jovtip = 0,
                bool noveli = true, Integer hanyadik = 1) {
        JRtype& r = ev.sor(honap, ssz, kod, ertek, hanyadik);
        r.jovtip = jovtip;
        r.noveli = noveli;
        return r;
    }
};

TEST_F(RSZTeszt, PageOfTheCountedRowsMatchesItsExpectedFile) {
    sor(1, 1, "1101", 300000);
    sor(3, 1, "1101", 300000);
    sor(3, 1, "1171", 150000, 1);            // a March bonus: second line
    sor(3, 1, "1101", 20000.4, 0, true, 2);  // a second serial of the month adds
    sor(3, 1, "1102", 99999, 0, false);      // not increasing: never counted
    sor(3, 1, "8501", 5555);                 // an "85" code: never counted
    sor(5, 2, "1101", -12345);               // negative sums show their sign
    sor(12, 3, "1101", 1234567);
    const std::string k = tabla({1, 2, 3});
    EXPECT_TRUE(goldenEgyezik(k, "rsz_jovedelmek.txt"));
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_FALSE(NyomtElforgatas);
}

TEST_F(RSZTeszt, ThirtyOneRelationshipsTakeTwoPagesInTheOrderOfTheRelationshipFile) {
    ev.jogviszonyok.clear();
    ev.dolgozok.clear();
    ev.munkaadatok.clear();
    for (Integer ssz = 31; ssz >= 1; --ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
    }
    const std::string k = toUtf8(tabla());
    EXPECT_EQ(elofordulas(k, "Oldal:  1"), 1u);
    EXPECT_EQ(elofordulas(k, "Oldal:  2"), 1u);
    EXPECT_EQ(elofordulas(k, "Oldal:"), 2u);
    const std::size_t lap2 = k.find("Oldal:  2");
    EXPECT_LT(k.find("  31 1 Dolgozó 31"), k.find("  30 1 Dolgozó 30"));
    EXPECT_GT(k.find("   1 1 Dolgozó 1 "), lap2);
    EXPECT_LT(k.find("   2 1 Dolgozó 2 "), lap2);
}

}  // namespace
}  // namespace lbx::test
