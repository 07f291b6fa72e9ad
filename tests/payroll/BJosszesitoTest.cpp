#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "payroll/engine/BJosszesito.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class BJosszesitoTeszt : public AdatTeszt {};

std::string reszlet(const BJtype& bj, const std::string& felirat) {
    for (const BJreszletSor& s : BJreszletek(bj))
        if (felirat == s.felirat) return s.szoveg;
    ADD_FAILURE() << "no label " << felirat;
    return {};
}

TEST_F(BJosszesitoTeszt, TotalsAndTheEmptyPeriodOfTheMonth) {
    cegEv();
    BJtype bj = berjRekord(1, 1, 1, 0);
    bj.brutto = 300000;
    bj.kifizj = 20000;
    bj.TBjarUj = 55500;
    bj.szjam = 34500;
    bj.nettohoz = 5000;
    const std::vector<std::string> t = BJrekKiiras(bj, 3);
    EXPECT_EQ(t, (std::vector<std::string>{"320'000", "90'000", "235'000"}));
    EXPECT_EQ(bj.ervkezd.get(), "2025.03.01");
    EXPECT_EQ(bj.ervvege.get(), "2025.03.31");

    bj.ervkezd.set("2025.03.10");
    bj.ervvege.set(URES_DATUM);
    BJrekKiiras(bj, 3);
    EXPECT_EQ(bj.ervkezd.get(), "2025.03.10");  // a period typed in stays

    cegEv("CEG00001", "2024");
    BJtype feb = berjRekord(1, 1, 1, 0);
    BJrekKiiras(feb, 2);
    EXPECT_EQ(feb.ervvege.get(), "2024.02.29");
}

TEST_F(BJosszesitoTeszt, DeductionsNetOfTheFamilyAllowanceAndTheTaxAllowances) {
    BJtype bj = berjRekord(1, 1, 1, 0);
    bj.TBjarUj = 10;
    bj.nyugdd = 20;
    bj.egbiztd = 30;
    bj.csalkedvjar_t = 5;
    bj.MNYP = 40;
    bj.szjam = 50;
    bj.szjak = 60;
    bj.szjakem = 7;
    bj.szjakek = 8;
    bj.MEPJD = 70;
    bj.egyeble = 80;
    bj.LevSzocho = 90;
    bj.EKHOdolg = 100;
    EXPECT_DOUBLE_EQ(BJosszegek(bj).levonas, 530);
}

TEST_F(BJosszesitoTeszt, SummaryTexts) {
    BJtype bj = berjRekord(1, 1, 1, 0);
    EXPECT_EQ(reszlet(bj, "KIVA kedv.kód"), "Nincs");
    bj.KIVAkk = 3;
    EXPECT_EQ(reszlet(bj, "KIVA kedv.kód"), "4503");
    bj.kifizj = 15000.5;
    bj.EgyesMeghatAlap = 1000;
    EXPECT_EQ(reszlet(bj, "Különadózó jöv."), "15000,5");
    EXPECT_EQ(reszlet(bj, "Kifizetett jöv."), "0");
    EXPECT_EQ(reszlet(bj, "Egyes meghat. alap"), "1180");
    EXPECT_EQ(reszlet(bj, "Rögzítés módja"), "Normál");
    bj.efjell = 3;
    bj.efkezd.set("04");
    bj.efvege.set("06");
    EXPECT_EQ(reszlet(bj, "Különadózó jöv."), "0");
    EXPECT_EQ(reszlet(bj, "Kifizetett jöv."), "15000,5");
    EXPECT_EQ(reszlet(bj, "Jellege"), "06 Alkalmi munka");
    EXPECT_EQ(reszlet(bj, "Kezdete - vége"), "04-06");
}

}  // namespace
}  // namespace lbx::test
