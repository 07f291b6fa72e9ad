// The checks of typed values before a record sheet stores them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Bevitel.h"
#include "core/text/SzamValasz.h"
#include "platform/TovabbitoUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

using BevitelTeszt = AdatTeszt;

TEST_F(BevitelTeszt, NumbersReadAsTheSheetsReadThemOrAreNoNumber) {
    struct {
        const char* szoveg;
        bool szam;
        double ertek;
    } esetek[] = {
        {"", true, 0},
        {"   ", true, 0},
        {"400000", true, 400000},
        {" 1'234'567 ", true, 1234567},
        {"12,5", true, 12.5},
        {"12.5", true, 12.5},
        {"-1", true, -1},
        {"70%", true, 70},
        {"4OO000", false, 0},
        {"1e21", false, 0},
        {"1-2", false, 0},
        {"12-", false, 0},
        {"1.234,5", false, 0},
        {"1,2,3", false, 0},
        {"-", false, 0},
        {"%", false, 0},
        {"1\t000", false, 0},
        {"١٢", false, 0},
    };
    for (const auto& e : esetek) {
        double x = -99;
        EXPECT_EQ(szamOlvasas(e.szoveg, x), e.szam) << e.szoveg;
        if (e.szam) {
            EXPECT_DOUBLE_EQ(x, e.ertek) << e.szoveg;
        }
    }
}

TEST_F(BevitelTeszt, EachCheckNamesTheFieldAndWhatIsWrong) {
    struct {
        std::string uzenet;
        std::string vart;  // "" = may be stored
    } esetek[] = {
        {szovegHiba("Vezetéknév", "Őrsi-Würtz", 40), ""},
        {szovegHiba("Vezetéknév", "Kiss   ", 4), ""},  // trailing blanks are not stored
        {szovegHiba("Vezetéknév", std::string(41, 'a'), 40),
         "Vezetéknév: legfeljebb 40 karakter tárolható!"},
        {szovegHiba("Vezetéknév", "Kiss\tAnna", 40),
         "Vezetéknév: a mezőben vezérlőkarakter (tabulátor, sorvége vagy más) áll, így nem "
         "tárolható!"},
        {szovegHiba("Város", "Győr\n", 25), "Város: a mezőben vezérlőkarakter"},
        {szovegHiba("Város", std::string("A\x7f", 2), 25), "Város: a mezőben vezérlőkarakter"},
        {szovegHiba("Keresztnév", "Zoë ŁĘ€", 40), ""},  // all in code page 1250
        {szovegHiba("Keresztnév", "Ñoño", 40),
         "Keresztnév: a mezőben nem tárolható karakter áll („Ñ”)!"},
        {szovegHiba("Keresztnév", "Anna 😀", 40),
         "Keresztnév: a mezőben nem tárolható karakter áll („😀”)!"},
        {szamHiba("Bér", "400000", 0, OSSZEG_MAX), ""},
        {szamHiba("Bér", "", 0, OSSZEG_MAX), ""},
        {szamHiba("Bér", "4OO000", 0, OSSZEG_MAX), "Bér: a beírt érték nem szám („4OO000”)!"},
        {szamHiba("Bér", "1000000000000000000000", 0, OSSZEG_MAX),
         "Bér: az érték 0 és 10'000'000'000 között lehet!"},
        {szamHiba("Bér", "10000000000", 0, OSSZEG_MAX), ""},
        {szamHiba("Éves max.", "-2", -1, OSSZEG_MAX),
         "Éves max.: az érték -1 és 10'000'000'000 között lehet!"},
        {datumHiba("Belépés", "2025.03.15"), ""},
        {datumHiba("Belépés", "    .  .  "), ""},
        {datumHiba("Belépés", ""), ""},
        {datumHiba("Belépés", "2025.02.30"), "Belépés: nem létező dátum („2025.02.30”)!"},
        {datumHiba("Belépés", "2025.13.45"), "Belépés: nem létező dátum („2025.13.45”)!"},
        {datumHiba("Belépés", "0000.00.00"), "Belépés: nem létező dátum („0000.00.00”)!"},
        {datumHiba("Belépés", "2025.03.  "), "Belépés: nem létező dátum („2025.03.  ”)!"},
    };
    for (const auto& e : esetek) {
        if (e.vart.empty()) {
            EXPECT_EQ(e.uzenet, "");
        } else {
            EXPECT_EQ(e.uzenet.rfind(e.vart, 0), 0u) << e.uzenet;
        }
    }
}

// An amount asked in an input box: an answer that is no number is named and
// asked again with the answer typed; a cancel gives nothing.
TEST_F(BevitelTeszt, AnInputBoxAmountThatIsNoNumberIsAskedAgain) {
    class Javaslatok : public TovabbitoUi {
      public:
        std::optional<std::string> input(const std::string& c, const std::string& p,
                                         const std::string& d) override {
            javaslatok.push_back(d);
            return TovabbitoUi::input(c, p, d);
        }
        std::vector<std::string> javaslatok;
    } figyelo;
    ui->expectInput("Adja meg az összeget", "5O000");
    ui->expectMessage("Értékbekérés: a beírt érték nem szám („5O000”)!");
    ui->expectInput("Adja meg az összeget", "50000");
    EXPECT_EQ(szamValasz("Értékbekérés", "Adja meg az összeget", "0"), "50000");
    EXPECT_EQ(figyelo.javaslatok, (std::vector<std::string>{"0", "5O000"}));
    ui->expectInput("", "");
    EXPECT_EQ(szamValasz("Értékbekérés", "Adja meg az összeget", "0"), "");  // blank: 0
    ui->expectInput("", "x");
    ui->expectMessage("a beírt érték nem szám");
    ui->expectInput("", std::nullopt);
    EXPECT_EQ(szamValasz("Értékbekérés", "Adja meg az összeget", "0"), std::nullopt);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
