// The printed history of an obligation, against its expected file, and the
// page length.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "masterdata/obligations/TKMnyomtatas.h"
#include "tests/support/Golden.h"
#include "tests/masterdata/KotelezettsegTeszt.h"

using namespace lbx;

namespace {

class TKMnyomtatas : public test::KotTeszt {
  protected:
    std::string nyomtatas(int lapHossz) {
        NyomtatFile.assign(*dir / "nyomtat.txt");
        NyomtatFile.rewrite();
        TKMnyomtatasIras(TKrek, "", lapHossz);
        NyomtatFile.close();
        NyomtatFile.assign("");  // the default name again, for the tests after this one
        return test::readFile(*dir / "nyomtat.txt");
    }
    TKBtype alkalmazott(const TKMtype& m, Integer sorsz, double levont, bool nemcs) {
        TKBtype b = tkb(m.ssz, Levag(m.hatsz.get()), sorsz, 0, 0, nemcs);
        b.jvssz = m.jvssz;
        b.hanyadik = m.hanyadik;
        b.ev = m.ev;
        b.honap = m.honap;
        b.levont = levont;
        return b;
    }
};

}  // namespace

TEST_F(TKMnyomtatas, HistoryWithTheNotReducingPartsOfTheOpenYear) {
    TKrek = tk(7, "123/2024", 100000, 40000);
    irC<TKMtype>("2013/TARTKM.DTA", {tkm(7, 2013, 11, "123/2024", 5000, 1, 0)});
    TKMtype jan = tkm(7, 2025, 1, "123/2024", 12000, 1, 0);
    TKMtype feb = tkm(7, 2025, 2, "123/2024", 12000, 2, 1);
    TKMtype regiEv = tkm(7, 2024, 12, "123/2024", 10000, 1, 0);
    irC<TKMtype>("TARTKOTMOZG.DTA", {regiEv, jan, tkm(7, 2025, 1, "123/2024", -500, 1, 0), feb,
                                     tkm(8, 2025, 1, "123/2024", 7777)});
    irC<TKBtype>("TKBA2025.DTA",
                 {alkalmazott(jan, 1, 10000, false), alkalmazott(jan, 2, 2000, true),
                  alkalmazott(feb, 2, 1500, true), alkalmazott(feb, 2, 99, true)});
    // A split of another computation of the month does not match.
    TKBtype masik = alkalmazott(feb, 3, 5555, true);
    masik.hanyadik = 0;
    std::vector<TKBtype> tkba = olvC<TKBtype>("TKBA2025.DTA");
    tkba.push_back(masik);
    irC("TKBA2025.DTA", tkba);
    EXPECT_TRUE(test::goldenEgyezik(nyomtatas(56), "letiltas_tortenet.txt"));
}

TEST_F(TKMnyomtatas, FullPageHoldsFortyEightMovementsAfterTheHeader) {
    TKrek = tk(7, "123/2024", 1000000, 0);
    std::vector<TKMtype> m;
    for (int i = 0; i < 50; ++i) m.push_back(tkm(7, 2025, 1 + i % 12, "123/2024", 100, 1, i));
    irC("TARTKOTMOZG.DTA", m);
    std::string ki = nyomtatas(56);
    ASSERT_EQ(std::count(ki.begin(), ki.end(), '\x0c'), 2);
    std::string elso = ki.substr(0, ki.find('\x0c'));
    std::string masodik = ki.substr(elso.size() + 1);
    // Per page: 3 header lines of the standard head, 8 of its own, the footer's 2.
    EXPECT_EQ(std::count(elso.begin(), elso.end(), '\n'), 3 + 8 + 48 + 2);
    EXPECT_EQ(std::count(masodik.begin(), masodik.end(), '\n'), 3 + 8 + 2 + 2);
    EXPECT_NE(masodik.find("Oldal:   2"), std::string::npos);
    // Without the open year's applied splits every not-reducing part is 0.
    EXPECT_NE(elso.find("     100              100                0"), std::string::npos);
}

TEST_F(TKMnyomtatas, NoMovementPrintsNoPage) {
    TKrek = tk(7, "123/2024", 1000, 1000);
    EXPECT_EQ(nyomtatas(56), "");
}
