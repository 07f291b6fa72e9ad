#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "payroll/charges/TartasiKotelezettseg.h"
#include "payroll/engine/Szamfejtes.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

TKtype tartasiKot(const char* hatsz, double hmin, double hszaz = 0, double ossz = 0,
                  double hatra = 0) {
    TKtype t{};
    t.ssz = 7;
    t.hatsz.set(hatsz);
    t.kedvn.set("Kovács Anna");
    t.hmin = hmin;
    t.hszaz = hszaz;
    t.ossz = ossz;
    t.hatra = hatra;
    t.aktiv = 1;
    return t;
}

TKBtype bontasResz(const char* hatsz, int sorsz, double szaz, double fixft, double teljes = 0,
                   double hatra = 0) {
    TKBtype b{};
    b.ssz = 7;
    b.sorsz = sorsz;
    b.hatsz.set(hatsz);
    b.szaz = szaz;
    b.fixft = fixft;
    b.teljes_osszeg = teljes;
    b.hatra_van = hatra;
    return b;
}

class TartasiTeszt : public AdatTeszt {
  protected:
    SzkriptSzamfejtesUi dialogok;
    SzamfejtesAllapot a{dialogok};

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        a.DR.ssz = 7;
        a.JV.ssz = 7;
        a.JV.jvssz = 2;
        a.urlap.honap = 3;
        a.BJ.brutto = 300000;
    }
    template <class T>
    void ir(const std::string& nev, const std::vector<T>& r) {
        RecordFile f(sizeof(T));
        f.assign(szintUtvonal(Szint::C, nev));
        f.replaceAll(r);
        f.close();
    }
    template <class T>
    std::vector<T> munkafajl(const std::string& nev) {
        return protokollRekordok<T>(szintUtvonal(Szint::P, nev), IOHiba);
    }
};

TEST(TartasiMaximum, HalfTheNetButNeverIntoTheProtectedLimit) {
    EXPECT_EQ(LevonhatoMaximum(300000, 60000), 150000);
    EXPECT_EQ(LevonhatoMaximum(100000, 60000), 40000);
    EXPECT_EQ(LevonhatoMaximum(100001, 0), 50001) << "half of the net rounded, a half up";
    EXPECT_EQ(LetiltasiHatar(2025, 6), 60000);
    EXPECT_EQ(LetiltasiHatar(2025, 7), 69617.4);
    EXPECT_NEAR(LevonhatoMaximum(100000, LetiltasiHatar(2025, 7)), 30382.6, 1e-9);
}

TEST(TartasiMaximum, NetLeavesOutContributionsTaxAnd15PercentOfTheEkhoBase) {
    BJtype bj{};
    bj.brutto = 400000;
    bj.kifizj = 10000;
    bj.EKHOalap = 20000;
    bj.TBjarUj = 74000;
    bj.szjam = 60000;
    bj.csalkedvjar_t = 5000;
    EXPECT_EQ(TartasiNetto(bj, 1000), 410000 - (3000 + 74000 + 1000 + 60000 - 5000));
}

TEST(TartasiBontasTeszt, FixedPartsFirstThenPercentagesOfWhatTheyLeft) {
    const TKtype tk = tartasiKot("12/2025", 0);
    const std::vector<TKBtype> reszek = {bontasResz("12/2025", 1, 0, 10000),
                                         bontasResz("12/2025", 2, 50, 0),
                                         bontasResz("99/2025", 3, 100, 0)};
    const std::vector<TKBtype> b = TartasiBontas(tk, 30000, reszek);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].sorsz, 1);
    EXPECT_EQ(b[0].levont, 10000);
    EXPECT_EQ(b[1].levont, 10000) << "50 % of 30 000 less the fixed 10 000";
}

TEST(TartasiBontasTeszt, PaidOffPartsTakeNothingAndPartsStayWithinTheirDebt) {
    const TKtype tk = tartasiKot("A1", 0);
    const std::vector<TKBtype> reszek = {bontasResz("A1", 1, 0, 8000, 50000, 0),
                                         bontasResz("A1", 2, 0, 8000, 50000, 3000),
                                         bontasResz("A1", 3, 100, 0, 50000, 4000.25)};
    const std::vector<TKBtype> b = TartasiBontas(tk, 20000, reszek);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].sorsz, 2);
    EXPECT_EQ(b[0].levont, 3000);
    EXPECT_EQ(b[1].levont, 4000.25);
}

TEST_F(TartasiTeszt, SecondObligationIsHeldToWhatTheMaximumLeaves) {
    ir<TKtype>("TARTASIKOT.DTA", {tartasiKot("1/2025", 100000), tartasiKot("2/2025", 100000)});
    ui->expectInput("Kovács Anna (1/2025)", std::nullopt)
        .expectInput("hátralévő tartozás:", std::nullopt)
        .expectAsk(
            "Érték: 100000 Ft,\nEzzel a levonással túlfutnánk a maximálisan levonható "
            "összegen. Módosíthatom 50000 Ft-ra?",
            true);
    TartasiKotelezettseg(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.BJ.egyeble, 150000);
    const std::vector<TKMtype> m = munkafajl<TKMtype>("TKMID.DTA");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].osszeg, 100000);
    EXPECT_EQ(m[1].osszeg, 50000);
    EXPECT_EQ(m[1].hatsz.get(), "2/2025");
    EXPECT_EQ(m[1].ev, 2025);
    EXPECT_EQ(m[1].honap, 3);
    EXPECT_EQ(m[1].jvssz, 2);
    EXPECT_EQ(m[1].hanyadik, 0);
}

TEST_F(TartasiTeszt, BelowTheLimitTheOperatorDecidesAndNoKeepsTheTypedAmount) {
    // 50 % with a 20 000 minimum on a net of 30 000: the minimum is proposed.
    a.BJ.brutto = 30000;
    ir<TKtype>("TARTASIKOT.DTA", {tartasiKot("5/2025", 20000, 50)});
    ui->expectAsk("A nettó jövedelem alacsonyabb, mint 60'000 Ft. Szeretné", true)
        .expectInput("Beáll.: 50,00%, min.     20'000 Ft,", std::nullopt)
        .expectAsk(
            "Érték: 20000 Ft,\nEzzel a levonással túlfutnánk a maximálisan levonható "
            "összegen. Módosíthatom 15000 Ft-ra?",
            false);
    TartasiKotelezettseg(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.BJ.egyeble, 20000);
}

TEST_F(TartasiTeszt, WithoutTheLimitLiftedEveryDeductionIsOfferedNothing) {
    a.BJ.brutto = 50000;
    ir<TKtype>("TARTASIKOT.DTA", {tartasiKot("5/2025", 10000)});
    ui->expectAsk("alacsonyabb", false)
        .expectInput("Összeg [Ft]:", "8000")
        .expectAsk(
            "Érték: 8000 Ft,\nEzzel a levonással túlfutnánk a maximálisan levonható "
            "összegen. Módosíthatom 0 Ft-ra?",
            true);
    TartasiKotelezettseg(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.BJ.egyeble, 0);
    EXPECT_TRUE(munkafajl<TKMtype>("TKMID.DTA").empty());
}

TEST_F(TartasiTeszt, InactiveDebtsAreReportedPaidOffOnesSkippedAndTheDebtCapsTheProposal) {
    TKtype inaktiv = tartasiKot("3/2025  ", 10000);
    inaktiv.aktiv = 0;
    TKtype kifizetett = tartasiKot("4/2025", 10000, 0, 90000, 0);
    kifizetett.aktiv = 0;
    TKtype masik = tartasiKot("6/2025", 10000);
    masik.ssz = 8;
    const TKtype tartozas = tartasiKot("7/2025", 10000, 0, 90000, 5000);
    ir<TKtype>("TARTASIKOT.DTA",
               {inaktiv, kifizetett, masik, tartozas, tartasiKot("8/2025", 0, 0, 90000, 0)});
    ui->expectMessage(
          "Nem fogom vonni a(z) \"3/2025\" határozatszámú letiltást, mivel azt "
          "deaktiválta! Amikor újra szeretné vonatni, ne felejtse majd aktívra "
          "állítani!")
        .expectInput("hátralévő tartozás:      5'000 Ft", std::nullopt);
    TartasiKotelezettseg(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.BJ.egyeble, 5000);
}

TEST_F(TartasiTeszt, DeductionsAreSplitIntoTheSplitWorkFile) {
    ir<TKtype>("TARTASIKOT.DTA", {tartasiKot("12/2025", 30000)});
    ir<TKBtype>("TARTKOTBONTAS2.DTA",
                {bontasResz("12/2025", 1, 0, 10000), bontasResz("12/2025", 2, 50, 0)});
    ui->expectInput("", std::nullopt);
    TartasiKotelezettseg(a);
    const std::vector<TKBtype> b = munkafajl<TKBtype>("TKBONTMUN.DTA");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].levont, 10000);
    EXPECT_EQ(b[1].levont, 10000);
    EXPECT_EQ(a.tartasiBontasok.size(), 2u);
}

TEST_F(TartasiTeszt, AnEmployeeWithoutObligationsLeavesEmptyWorkFiles) {
    TKMtype regi{};
    regi.osszeg = 1;
    RecordFile f(sizeof(TKMtype));
    f.assign(szintUtvonal(Szint::P, "TKMID.DTA"));
    f.replaceAll(std::vector<TKMtype>{regi});
    f.close();
    TartasiKotelezettseg(a);
    EXPECT_TRUE(munkafajl<TKMtype>("TKMID.DTA").empty());
    EXPECT_TRUE(munkafajl<TKBtype>("TKBONTMUN.DTA").empty());
    EXPECT_EQ(a.BJ.egyeble, 0);
}

}  // namespace
}  // namespace lbx::test
