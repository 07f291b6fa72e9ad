// Contribution bases, their distribution over a quarter's months and the
// amounts payable, on a yearly table filled by hand.
#include <gtest/gtest.h>

#include <vector>

#include "core/aev/AevFazisok.h"
#include "core/aev/AevTabla.h"
#include "tests/core/AevTesztAlap.h"

namespace lbx::test {

namespace {

using namespace lbx::test;

class AlapTeszt : public AevTeszt {
  protected:
    // Monthly income-tax bases and minimums of months 1..n, with data.
    void adatok(const std::vector<Double>& szjaAlap, const std::vector<Double>& minimum,
                bool szoc) {
        for (std::size_t i = 0; i < szjaAlap.size(); ++i) {
            int m = static_cast<int>(i) + 1;
            t.VanAdat[m] = true;
            t.SZJAalap[m] = szjaAlap[i];
            (szoc ? t.MinSzocAlap : t.MinTBalap)[m] = minimum[i];
        }
        for (int m = 1; m <= 12; ++m) t.GongySZJAalap[m] = t.GongySZJAalap[m - 1] + t.SZJAalap[m];
        lbx::aev::gongyMinimumok(t, 1, 0, ny);
    }
    AEVevesTablaTipus t{};
    AEVtype ny{};
};

TEST_F(AlapTeszt, SocialContributionTaxAtTheMinimum) {
    adatok({200000, 200000, 200000}, {327150, 327150, 327150}, true);
    lbx::aev::szocAlapok(t, 0, 7, ny);
    lbx::aev::fizetendok(t);
    const Double G[] = {327150, 654300, 981450};
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(t.TenySzocAlap[m], 327150);
        EXPECT_EQ(t.GongySzocAlap[m], G[m - 1]);
        EXPECT_EQ(t.BevallottSzocAlap[m], 327150);
        EXPECT_EQ(t.SzamSzocAdo[m], 42530);  // 42 529.5 rounded away from zero
    }
    EXPECT_EQ(t.GongySzocAlap[13], 981450);
    EXPECT_EQ(t.BevallottSzocAlap[13], 981450);
}

TEST_F(AlapTeszt, TBAboveTheMinimum) {
    adatok({1000000, 1000000, 1000000}, {290800, 290800, 290800}, false);
    lbx::aev::TBalapok(t, 0, 7, ny);
    lbx::aev::fizetendok(t);
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(t.ElviTBalap[m], 1000000);
        EXPECT_EQ(t.TenyTBalap[m], 1000000);
        EXPECT_EQ(t.BevallottTBalap[m], 1000000);
        EXPECT_EQ(t.TBjarulek[m], 185000);
    }
    EXPECT_EQ(t.TBjarulek[13], 555000);
}

TEST_F(AlapTeszt, QuarterBaseSpreadOverTheMonthsWithData) {
    struct {
        const char* nev;
        std::vector<bool> van;
        std::vector<Double> vart;
    } esetek[] = {
        {"each month at least its minimum", {true, true, true}, {300000, 250000, 50000}},
        {"what is left goes evenly", {true, false, true}, {425000, 0, 175000}},
        {"one month takes the whole quarter", {false, true, false}, {0, 600000, 0}},
        {"no month with data", {false, false, false}, {0, 0, 0}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        t = AEVevesTablaTipus{};
        adatok({300000, 250000, 50000}, {300000, 100000, 0}, true);
        for (int m = 1; m <= 3; ++m) t.VanAdat[m] = e.van[m - 1];
        lbx::aev::szocAlapok(t, 0, 7, ny);
        for (int m = 1; m <= 3; ++m) EXPECT_EQ(t.BevallottSzocAlap[m], e.vart[m - 1]) << m;
        EXPECT_EQ(t.TenySzocAlap[13], 600000);
    }
}

TEST_F(AlapTeszt, BaseFallingBackAfterAQuarterEnd) {
    adatok({300000, 300000, 300000, -300000, 0, 0}, {290800, 290800, 290800, 0, 0, 0}, false);
    lbx::aev::TBalapok(t, 0, 7, ny);
    EXPECT_EQ(t.GongyTBalap[3], 900000);
    EXPECT_EQ(t.ElviTBalap[4], 0);
    EXPECT_EQ(t.ElviTBalap[5], 0);
    EXPECT_EQ(t.TenyTBalap[6], -27600);   // negative: the cumulative base comes down
    EXPECT_EQ(t.GongyTBalap[6], 872400);  // the larger of 600 000 and the minimums
}

TEST_F(AlapTeszt, ContributionReliefAndSocialTaxRelief) {
    struct {
        Double maxJarKedv, bevallott, jovedelem;
        Double tenyJarKedv, fizetendo;
    } esetek[] = {
        {30000, 270270.27, 200000, 30000, 20000},  // contribution 50 000
        {30000, 135135.14, 200000, 25000, 0},      // contribution 25 000
        {30000, 270270.27, 100000, 18500, 31500},  // capped by 18.5 % of the income
    };
    for (const auto& e : esetek) {
        t = AEVevesTablaTipus{};
        t.MaxJarKedv[2] = e.maxJarKedv;
        t.BevallottTBalap[2] = e.bevallott;
        t.Jovedelem[2] = e.jovedelem;
        t.BevallottSzocAlap[2] = 100000;
        t.SzocAdoKedv[2] = 3000;
        lbx::aev::fizetendok(t);
        EXPECT_EQ(t.TenyJarKedv[2], e.tenyJarKedv);
        EXPECT_EQ(t.TBfizetendo[2], e.fizetendo);
        EXPECT_EQ(t.TBfizetendo[13], e.fizetendo);
        EXPECT_EQ(t.SzocAdoKedv[13], 3000);
        EXPECT_EQ(t.SzocFizetendo[13], t.SzamSzocAdo[13] - t.SzocAdoKedv[13]);
        EXPECT_EQ(t.SzocFizetendo[13], 10000);
    }
}

}  // namespace

}  // namespace lbx::test
