// The net wage calculator: the gross found for a desired net, the exemptions,
// the family allowance against tax and contribution and what is lost of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/Szovegek.h"
#include "reports/calculator/NettoKalkulator.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

using NettoKalkTeszt = AdatTeszt;

TEST_F(NettoKalkTeszt, TheEstimateStandsWhenItsNetIsTheDesiredOne) {
    NettoKalkEredmeny e = NettoKalkulacio({.netto = 200000});
    EXPECT_EQ(e.G, 300752);
    EXPECT_EQ(e.P, 45113);
    EXPECT_EQ(e.C, 55639);
    EXPECT_EQ(e.Nc, 200000);
    EXPECT_EQ(e.S, 39098);
    EXPECT_EQ(e.koltseg(), 339850);
    EXPECT_EQ(e.osszLevonas(), 100752);
    EXPECT_EQ(e.F, 0);
    EXPECT_EQ(e.L, 0);
    EXPECT_EQ(e.optimalisAlap, 0);
}

TEST_F(NettoKalkTeszt, TheSearchStepsDownToTheFirstGrossNotAboveTheNet) {
    // A family allowance of 15 000 against the tax: the estimate's net is too
    // high and the gross steps down by tenths of the excess, then by 1, so one
    // forint more gross would pass the desired net.
    auto netto = [](double G) {
        double P = Kerekit(0, G * 0.15), C = Kerekit(0, G * 0.185);
        return Kerekit(0, G - P + std::min(15000.0, P) - C);
    };
    for (double N : {200000.0, 123457.0, 450001.0}) {
        SCOPED_TRACE(N);
        NettoKalkEredmeny e = NettoKalkulacio({.netto = N, .csaladiAlap = 100000});
        EXPECT_EQ(e.F, 15000);
        EXPECT_EQ(e.F1, 15000);
        EXPECT_EQ(e.Nc, netto(e.G));
        EXPECT_LE(e.Nc, N);
        EXPECT_GT(netto(e.G + 1), N);
        EXPECT_LT(e.G, Kerekit(0, N / 0.665));
    }
}

TEST_F(NettoKalkTeszt, ExemptionsTakeTheTaxAway) {
    // mother of four: no tax at all
    NettoKalkEredmeny anya = NettoKalkulacio({.netto = 200000, .anya4 = true});
    EXPECT_EQ(anya.P, 0);
    EXPECT_EQ(anya.r, 0);
    EXPECT_EQ(anya.G, Kerekit(0, 200000 / 0.815));
    EXPECT_EQ(anya.Nc, 200000);
    // with the contribution box the allowance goes wholly against the contribution
    NettoKalkEredmeny anyaJar = NettoKalkulacio(
        {.netto = 200000, .csaladiAlap = 200000, .anya4 = true, .jarulekKedv = true});
    EXPECT_EQ(anyaJar.F1, 0);
    EXPECT_EQ(anyaJar.F2, 30000);
    EXPECT_EQ(anyaJar.L, 0);

    // under 25: below the exempt amount no tax, above it only the excess
    NettoKalkEredmeny alatta = NettoKalkulacio({.netto = 300000, .szja25 = NK_SZJA25_OSSZEG});
    EXPECT_EQ(alatta.P, 0);
    EXPECT_LT(alatta.G, NK_SZJA25_OSSZEG);
    EXPECT_EQ(alatta.Nc, 300000);
    NettoKalkEredmeny felette = NettoKalkulacio({.netto = 600000, .szja25 = NK_SZJA25_OSSZEG});
    EXPECT_GT(felette.G, NK_SZJA25_OSSZEG);
    EXPECT_EQ(felette.P, Kerekit(0, (felette.G - NK_SZJA25_OSSZEG) * 0.15));
    EXPECT_LE(felette.Nc, 600000);
    EXPECT_GE(felette.Nc, 599999);
}

TEST_F(NettoKalkTeszt, AnAllowanceBeyondTaxAndContributionIsShownAsLost) {
    NettoKalkEredmeny e =
        NettoKalkulacio({.netto = 100000, .csaladiAlap = 1000000, .jarulekKedv = true});
    EXPECT_EQ(e.F, 150000);
    EXPECT_EQ(e.F1, e.P);
    EXPECT_EQ(e.F2, e.C);
    EXPECT_EQ(e.L, 150000 - e.P - e.C);
    EXPECT_GT(e.L, 0);
    EXPECT_EQ(e.BL, Kerekit(0, e.L / 0.15));
    EXPECT_EQ(e.optimalisAlap, 1000000 - e.BL);
    EXPECT_LT(e.optimalisAlap, 1000000);
    EXPECT_EQ(e.Nc, 100000);

    // net 0: everything 0, the whole allowance lost
    NettoKalkEredmeny nulla = NettoKalkulacio({.netto = 0, .csaladiAlap = 10000});
    EXPECT_EQ(nulla.G, 0);
    EXPECT_EQ(nulla.L, 1500);
    EXPECT_EQ(nulla.BL, 10000);
    EXPECT_EQ(nulla.optimalisAlap, 0);
}

TEST_F(NettoKalkTeszt, TextThatIsNoNumberReadsZeroAndActivationKeepsTheAllowance) {
    EXPECT_EQ(kalkSzam("200000"), 200000);
    EXPECT_EQ(kalkSzam("1500,5"), 1500.5);
    for (const char* t : {"", "abc", "1-2"}) EXPECT_EQ(kalkSzam(t), 0) << t;

    NettoKalkEredmeny e = NettoKalkulacio({.netto = 100000, .csaladiAlap = 1000000, .anya4 = true});
    const NettoKalkEredmeny elotte = e;
    NettoKalkAktivalas(e);
    EXPECT_EQ(e.G, 0);
    EXPECT_EQ(e.Nc, 0);
    EXPECT_EQ(e.P, 0);
    EXPECT_EQ(e.S, 0);
    EXPECT_EQ(e.r, 0.15);
    EXPECT_EQ(e.A, 1000000);
    EXPECT_EQ(e.F, elotte.F);
    EXPECT_EQ(e.L, elotte.L);
    EXPECT_EQ(e.optimalisAlap, elotte.optimalisAlap);
}

}  // namespace
}  // namespace lbx::test
