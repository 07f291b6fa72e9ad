#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "payroll/charges/TartasiRogzites.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class TartasiRogzitesTeszt : public AdatTeszt {
  protected:
    BJtype bj{};

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        bj.ssz = 7;
        bj.jvssz = 2;
        bj.hanyadik = 3;
    }
    template <class T>
    void ir(Szint s, const std::string& nev, const std::vector<T>& r) {
        RecordFile f(sizeof(T));
        f.assign(szintUtvonal(s, nev));
        f.replaceAll(r);
        f.close();
    }
    template <class T>
    std::vector<T> olvas(const std::string& nev) {
        return protokollRekordok<T>(szintUtvonal(Szint::C, nev), IOHiba);
    }
    static TKtype kot(const char* hatsz, double hatra) {
        TKtype t{};
        t.ssz = 7;
        t.hatsz.set(hatsz);
        t.ossz = 100000;
        t.hatra = hatra;
        return t;
    }
    static TKMtype mozgas(const char* hatsz, double osszeg) {
        TKMtype m{};
        m.ssz = 7;
        m.ev = 2025;
        m.honap = 3;
        m.hatsz.set(hatsz);
        m.osszeg = osszeg;
        m.jvssz = 2;
        return m;
    }
    static TKBtype bontas(const char* hatsz, int sorsz, double levont, bool nemcs = false,
                          double teljes = 0, double hatra = 0) {
        TKBtype b{};
        b.ssz = 7;
        b.sorsz = sorsz;
        b.hatsz.set(hatsz);
        b.levont = levont;
        b.nemcs = nemcs;
        b.teljes_osszeg = teljes;
        b.hatra_van = hatra;
        return b;
    }
};

TEST_F(TartasiRogzitesTeszt, RoundedSplitsAreStoredTheLastTakingTheDifference) {
    ir<TKtype>(Szint::C, "TARTASIKOT.DTA", {kot("X", 0), kot("1/2025", 50000)});
    ir<TKBtype>(Szint::C, "TARTKOTBONTAS2.DTA",
                {bontas("1/2025", 1, 0, false, 20000, 20000), bontas("1/2025", 2, 0)});
    const TartasiRogzitesEredmeny e = TartasiKotelezettsegRogzites(
        bj, 3, {mozgas("1/2025", 10001)},
        {bontas("1/2025", 1, 5000.5, false, 20000, 20000), bontas("1/2025", 2, 5000.5)});
    EXPECT_TRUE(e.rogzitve);
    EXPECT_TRUE(e.arvak.empty());

    const std::vector<TKBtype> tkba = olvas<TKBtype>("TKBA2025.DTA");
    ASSERT_EQ(tkba.size(), 2u);
    EXPECT_EQ(tkba[0].levont, 5001);
    EXPECT_EQ(tkba[1].levont, 5000);
    EXPECT_EQ(tkba[1].jvssz, 2);
    EXPECT_EQ(tkba[1].hanyadik, 3);
    EXPECT_EQ(tkba[1].ev, 2025);
    EXPECT_EQ(tkba[1].honap, 3);

    const std::vector<TKtype> tk = olvas<TKtype>("TARTASIKOT.DTA");
    EXPECT_EQ(tk[0].hatra, 0) << "another obligation is left alone";
    EXPECT_EQ(tk[1].hatra, 50000 - 10001);
    const std::vector<TKBtype> reszek = olvas<TKBtype>("TARTKOTBONTAS2.DTA");
    EXPECT_EQ(reszek[0].hatra_van, 20000 - 5001);
    EXPECT_EQ(reszek[1].hatra_van, 0) << "a part without a full amount keeps no debt";

    const std::vector<TKMtype> m = olvas<TKMtype>("TARTKOTMOZG.DTA");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].osszeg, 10001);
    EXPECT_EQ(m[0].jvssz, 2);
    EXPECT_EQ(m[0].hanyadik, 3);
}

TEST_F(TartasiRogzitesTeszt, ANotReducingPartLeavesTheDebtAndAddsANegativeMovement) {
    ir<TKtype>(Szint::C, "TARTASIKOT.DTA", {kot("2/2025", 50000)});
    TartasiKotelezettsegRogzites(bj, 3, {mozgas("2/2025", 10000)},
                                 {bontas("2/2025", 1, 6000), bontas("2/2025", 2, 4000, true)});
    EXPECT_EQ(olvas<TKtype>("TARTASIKOT.DTA")[0].hatra, 50000 - 6000);
    const std::vector<TKMtype> m = olvas<TKMtype>("TARTKOTMOZG.DTA");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].osszeg, 10000);
    EXPECT_EQ(m[1].osszeg, -4000);
    EXPECT_EQ(m[1].hanyadik, 3);
}

TEST_F(TartasiRogzitesTeszt, AMovementWhoseObligationIsGoneIsStoredAndReported) {
    ir<TKtype>(Szint::C, "TARTASIKOT.DTA", {kot("2/2025", 50000)});
    ui->expectMessage(
        "\"9/2025\" határozatszámú letiltás már nincs a nyilvántartásban. A levont "
        "7'000 Ft-ot");
    const TartasiRogzitesEredmeny e =
        TartasiKotelezettsegRogzites(bj, 3, {mozgas("9/2025", 7000), mozgas("2/2025", 1000)}, {});
    EXPECT_TRUE(ui->done()) << ui->report();
    ASSERT_EQ(e.arvak.size(), 1u);
    const std::vector<TKMtype> m = olvas<TKMtype>("TARTKOTMOZG.DTA");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].hatsz.get(), "9/2025");
    EXPECT_EQ(m[0].osszeg, 7000);
    EXPECT_EQ(m[0].hanyadik, 3);
    EXPECT_EQ(olvas<TKtype>("TARTASIKOT.DTA")[0].hatra, 49000);
}

TEST_F(TartasiRogzitesTeszt, TheWorkFilesArePostedAndWithoutTheMovementFileNothingIs) {
    EXPECT_FALSE(TartasiKotelezettsegRogzites(bj, 3).rogzitve);
    EXPECT_TRUE(olvas<TKMtype>("TARTKOTMOZG.DTA").empty());

    ir<TKtype>(Szint::C, "TARTASIKOT.DTA", {kot("2/2025", 50000)});
    ir<TKMtype>(Szint::P, "TKMID.DTA", {mozgas("2/2025", 2500)});
    ir<TKBtype>(Szint::P, "TKBONTMUN.DTA", {bontas("2/2025", 1, 2500)});
    EXPECT_TRUE(TartasiKotelezettsegRogzites(bj, 3).rogzitve);
    EXPECT_EQ(olvas<TKtype>("TARTASIKOT.DTA")[0].hatra, 47500);
    EXPECT_EQ(olvas<TKBtype>("TKBA2025.DTA").size(), 1u);
}

}  // namespace
}  // namespace lbx::test
