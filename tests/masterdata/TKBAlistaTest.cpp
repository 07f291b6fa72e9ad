// Applied splits of the year: the filter, the lines, the position label and
// the read-only sheet.
#include <gtest/gtest.h>

#include "core/files/Fajlok.h"
#include "masterdata/obligations/TKBAlista.h"
#include "platform/Paths.h"
#include "tests/masterdata/KotelezettsegTeszt.h"

using namespace lbx;

namespace {

class TKBAlista : public test::KotTeszt {
  protected:
    TKBtype alkalmazott(Integer honap, double levont, bool nemcs) {
        TKBtype b = tkb(7, "  123/2024", 2, 12.5, 0, nemcs);
        b.jvssz = 1;
        b.hanyadik = 3;
        b.ev = 2025;
        b.honap = honap;
        b.levont = levont;
        b.megnev.set(" Végrehajtói költség és egyéb díjak");
        b.kedvn.set("Nagy Béla");
        b.banksz.set("11111111-22222222-33333333");
        return b;
    }
};

}  // namespace

TEST_F(TKBAlista, FilterByYearAndMonth) {
    TKBtype r = alkalmazott(3, 0, false);
    struct Eset {
        const char *ev, *honap;
        bool atmegy;
    } esetek[] = {{"", "", true},  {"2025", "", true}, {" 2025 ", "3", true}, {"2024", "", false},
                  {"", "3", true}, {"", "4", false},   {"2024", "3", false},  {"2025", "x", false}};
    for (const Eset& e : esetek)
        EXPECT_EQ(Megfelelo(e.ev, e.honap, r), e.atmegy) << e.ev << "/" << e.honap;
}

TEST_F(TKBAlista, LinesOfTheRecordsThatPass) {
    irC<TKBtype>("TKBA2025.DTA", {alkalmazott(2, 1500, true), alkalmazott(3, 12000, false),
                                  alkalmazott(3, 0, true)});
    std::vector<std::string> sorok = TKBAlistaBetoltes("", "3");
    ASSERT_EQ(sorok.size(), 2u);
    EXPECT_EQ(sorok[0],
              "   7   1 2025  3  3 123/2024                2 Végrehajtói költség és eg Nagy "
              "Béla                        12'000 Igen           [1]");
    EXPECT_EQ(sorok[1].substr(sorok[1].size() - 20), "0 Nem            [2]");
    EXPECT_TRUE(TKBAlistaBetoltes("2024", "").empty());
}

TEST_F(TKBAlista, PositionLabel) {
    EXPECT_EQ(TKBAcimke(-1, 0), "0 tétel");
    EXPECT_EQ(TKBAcimke(-1, 3), "3 tétel");
    EXPECT_EQ(TKBAcimke(0, 3), "1/3 tétel");
}

TEST_F(TKBAlista, MissingFileIsAnEmptyList) {
    EXPECT_TRUE(TKBAlistaBetoltes("", "").empty());
    EXPECT_TRUE(fileExists(cegFajl("TKBA2025.DTA")));
}

TEST_F(TKBAlista, SheetShowsTheRecord) {
    irC<TKBtype>("TKBA2025.DTA", {alkalmazott(2, 1500, true)});
    ASSERT_TRUE(TKBArekordOlvasas(0));
    TKBontLapMezok m = TKBontLapBetoltes(TKBrek);
    EXPECT_EQ(m.EDssz, "7");
    EXPECT_EQ(m.EAzon, "2");
    EXPECT_EQ(m.EHBssz, "3");
    EXPECT_EQ(m.EHonap, "2");
    EXPECT_EQ(m.ENemcs, "Nem csökkenti");
    EXPECT_EQ(m.ESzaz, "12,5");
    EXPECT_EQ(m.ESzert, "1500");
    EXPECT_EQ(m.EBanksz, "11111111-22222222-33333333");
    EXPECT_FALSE(TKBArekordOlvasas(1));
}
