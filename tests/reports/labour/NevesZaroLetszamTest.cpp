// The quarterly closing headcount: the quarter's last day against entry and
// exit, the kinds left out, the FEOR main groups and the postal-code filter;
// the page against a golden file.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "reports/labour/NevesZaroLetszam.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Reduces the collected result to one number, so the entry, exit, kind and postal-code tests can
// ask whether a relationship counts, whatever main group it falls in. Each call writes ev out
// again, which lets a loop alter one record and recount.
class NevesZaroLetszamTeszt : public RiportTeszt {
  protected:
    int osszesen(int negyedev, const std::string& irszam = "") {
        iras();
        const std::array<int, 10> db = NevesZaroLetszamGyujtes(negyedev, irszam);
        int n = 0;
        for (int x : db) n += x;
        return n;
    }
};

TEST_F(NevesZaroLetszamTeszt, FeorMainGroups) {
    // After spaces are trimmed, a first digit from 1 to 9 is the group itself. A leading 0, a
    // letter, an accented letter or an empty code falls into group 10, so each relationship has a
    // group.
    const std::pair<const char*, int> esetek[] = {{"9111", 9},  {" 9111   ", 9}, {"1234", 1},
                                                  {"0123", 10}, {"", 10},        {"  ", 10},
                                                  {"X123", 10}, {"Ő12", 10}};
    for (auto [feor, g] : esetek) EXPECT_EQ(feorFocsoport(feor), g) << '"' << feor << '"';
}

TEST_F(NevesZaroLetszamTeszt, TheQuartersLastDayDecides) {
    // Of the standard year, 1, 2, 3 and 9 count in the second quarter: 4 is
    // simplified employment, 5 left on March 31.
    struct Eset {
        const char* nev;
        const char* belep;
        const char* kilep;
        int vart;
    };
    // The reference day is June 30. Entry on that day already counts, while exit on that day no
    // longer does, so the exit date must be later than the quarter's last day.
    const Eset esetek[] = {
        {"open", "2024.01.01", URES_DATUM, 4},
        {"exit on the last day", "2024.01.01", "2025.06.30", 3},
        {"exit the next day", "2024.01.01", "2025.07.01", 4},
        {"entry on the last day", "2025.06.30", URES_DATUM, 4},
        {"entry the next day", "2025.07.01", URES_DATUM, 3},
    };
    for (const Eset& e : esetek) {
        // Both dates are set in every round, since the same record is reused and would otherwise
        // keep the previous case's values.
        ev.jogviszonyok[0].belep.setRaw(e.belep);
        ev.jogviszonyok[0].kilep.setRaw(e.kilep);
        EXPECT_EQ(osszesen(2), e.vart) << e.nev;
    }
}

TEST_F(NevesZaroLetszamTeszt, KindsLeftOut) {
    for (Integer j : {16, 19, 48, 49, 50, 51}) {
        ev.jogviszonyok[0].jelleg = j;
        EXPECT_EQ(osszesen(4), 3) << j;
    }
    // Kind 4 is not left out as such: the work data decides, with mido 3 excluded and mido 2
    // counted.
    ev.jogviszonyok[0].jelleg = 4;
    ev.munkaadatok[0].mido = 3;
    EXPECT_EQ(osszesen(4), 3) << "4 with occasional work";
    ev.munkaadatok[0].mido = 2;
    EXPECT_EQ(osszesen(4), 4) << "4 part-time";
}

TEST_F(NevesZaroLetszamTeszt, PostalCodeBeginning) {
    ev.munkaadatok[0].mhirsz.set("1011");
    ev.munkaadatok[1].mhirsz.set("2100");
    ev.munkaadatok[2].mhirsz.set("1000");
    // The beginning "10" matches 1011 and 1000 but not 2100; an empty filter takes all four.
    EXPECT_EQ(osszesen(3, "10"), 2);
    EXPECT_EQ(osszesen(3, "1011"), 1);
    EXPECT_EQ(osszesen(3, ""), 4);
}

TEST_F(NevesZaroLetszamTeszt, PageOfTheSecondQuarter) {
    // The padded code must be trimmed to land in group 9, and "0110" goes to group 10.
    ev.munkaadatok[0].FEOR.set("  9111  ");
    ev.munkaadatok[1].FEOR.set("2511");
    ev.munkaadatok[2].FEOR.set("0110");
    // Béla's later work data (valid from July) is not the one on June 30.
    JVMtype m = munkaadatRekord(2, 1, 2, "2025.07.01");
    m.FEOR.set("7111");
    ev.munkaadatok.push_back(m);
    // A second relationship of employee 1 is counted on its own, which raises the total from 4 to
    // 5.
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 0, "2025.04.01"));
    iras();
    NevesZaroLetszam(2, "");
    EXPECT_EQ(elonezetek(), 1);
    const std::string s = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(s, "neves_zaro_letszam.txt"));
    const std::string u = toUtf8(s);
    // The newline in the pattern ties the match to a line start; it is then skipped so that it
    // does not count in the width.
    std::size_t p = u.find("\n       3.9  9 ");
    ASSERT_NE(p, std::string::npos);
    ++p;
    const std::string sor = u.substr(p, u.find("\r\n", p) - p);
    EXPECT_EQ(utf8Length(sor), 79u) << sor;
    EXPECT_EQ(sor.substr(sor.size() - 4), "   1");
    EXPECT_NE(u.find("összlétszáma:" + std::string(20, ' ') + "5"), std::string::npos);
}

TEST_F(NevesZaroLetszamTeszt, NoQuarterNoReport) {
    iras();
    // Quarter 0 returns without opening a preview.
    NevesZaroLetszam(0, "");
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
