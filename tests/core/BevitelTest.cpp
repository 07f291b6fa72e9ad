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

// In a forint amount a dot followed by exactly three digits, or more than
// one dot, is a thousands mark typed the way many write it: refused with the
// ways to write the amount; every other kind reads the dot as the decimal
// mark, as a forint amount with one or two decimals does.
TEST_F(BevitelTeszt, AForintAmountWithAThousandsDotIsRefusedSayingHowToWriteIt) {
    const std::string ketszazotven =
        "Bér: a „250.000” nem egyértelmű, a pont ezres tagolás és tizedesjel is lehet! Írja "
        "tagolás nélkül (250000) vagy szóközzel tagolva (250 000), a tizedeseket vesszővel.";
    struct {
        SzamFajta fajta;
        const char* szoveg;
        std::string vart;  // "" = may be stored
    } esetek[] = {
        {SzamFajta::forint, "250.000", ketszazotven},
        {SzamFajta::forint, " 250.000 ", "Bér: a „ 250.000 ” nem egyértelmű"},
        {SzamFajta::forint, "1.250.000",
         "Bér: a „1.250.000” nem egyértelmű, a pont ezres tagolás és tizedesjel is lehet! Írja "
         "tagolás nélkül (1250000) vagy szóközzel tagolva (1 250 000), a tizedeseket vesszővel."},
        {SzamFajta::forint, "-12.500", "Bér: a „-12.500” nem egyértelmű"},
        {SzamFajta::forint, "250.000,50", "Bér: a „250.000,50” nem egyértelmű"},
        {SzamFajta::forint, "1.5.3",
         "Bér: a „1.5.3” nem egyértelmű, a pont ezres tagolás és tizedesjel is lehet! Írja "
         "tagolás nélkül (153), a tizedeseket vesszővel."},
        {SzamFajta::forint, "25O.000", "Bér: a beírt érték nem szám („25O.000”)!"},
        {SzamFajta::forint, "250 000", ""},
        {SzamFajta::forint, "250'000", ""},
        {SzamFajta::forint, "250000", ""},
        {SzamFajta::forint, "250,000", ""},  // the comma is the decimal mark: 250 Ft
        {SzamFajta::forint, "1250.5", ""},
        {SzamFajta::forint, "1250.50", ""},
        {SzamFajta::forint, "1250.5000", ""},
        {SzamFajta::forint, "", ""},
        {SzamFajta::ezerForint, "250.000", ""},
        {SzamFajta::ora, "7.500", ""},
        {SzamFajta::arany, "1.500", ""},
        {SzamFajta::nap, "2.500", ""},
        {SzamFajta::arany, "1.2.3", "Bér: a beírt érték nem szám („1.2.3”)!"},
    };
    for (const auto& e : esetek) {
        const std::string u = szamHiba(e.fajta, "Bér", e.szoveg, -OSSZEG_MAX, OSSZEG_MAX);
        if (e.vart.empty()) {
            EXPECT_EQ(u, "") << e.szoveg;
        } else {
            EXPECT_EQ(u.rfind(e.vart, 0), 0u) << e.szoveg << ": " << u;
        }
    }
    // the range still holds for an amount that may be stored
    EXPECT_EQ(szamHiba(SzamFajta::forint, "Éves max.", "-2", -1, OSSZEG_MAX),
              "Éves max.: az érték -1 és 10'000'000'000 között lehet!");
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
    // a forint amount typed with a thousands dot is asked again; hours keep the dot
    ui->expectInput("Kérem a költséget [Ft]", "250.000");
    ui->expectMessage("1101 jogcím: a „250.000” nem egyértelmű");
    ui->expectInput("Kérem a költséget [Ft]", "250000");
    EXPECT_EQ(szamValasz("1101 jogcím", "Kérem a költséget [Ft]", "0"), "250000");
    ui->expectInput("napi óraszámot", "7.500");
    EXPECT_EQ(szamValasz("Távolléti díjhoz óra", "napi óraszámot", "8", SzamFajta::ora), "7.500");
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
