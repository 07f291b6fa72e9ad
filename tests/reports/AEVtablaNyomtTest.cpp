// The lump-sum-taxed sole trader's yearly table from a filled AEVevesTabla:
// the whole page against a golden file, the quarter and year lines and the
// second table's quarterly lines under the quarters' last months.
#include <gtest/gtest.h>

#include <string>

#include "core/aev/AevTabla.h"
#include "core/files/Globalis.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/yearly/AEVtablaNyomt.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class AEVtablaTeszt : public RiportTeszt {
  protected:
    // Employee 3's relationship (kind 7) taxed at a flat rate, into JVrek
    // and DRrek as the menu leaves it, with incomes of every month.
    void SetUp() override {
        RiportTeszt::SetUp();
        for (JVtype& jv : ev.jogviszonyok)
            if (jv.ssz == 3) {
                jv.atalanyadozo = 1;
                JVrek = jv;
            }
        for (const DRtype& d : ev.dolgozok)
            if (d.ssz == 3) DRrek = d;
        for (int m = 1; m <= 12; ++m) {
            ev.eredmeny(m, 3, 400000 + 50000 * m);
            ev.hmid[m].push_back(hmiHonap(3, 1, 1, 1, m));
        }
    }
    // The line that begins with `elotag` (markers off), empty when none does.
    std::string sor(const std::string& elotag) const {
        std::string k = toUtf8(nyomtatas());
        std::erase(k, '\x01');
        std::erase(k, '\x02');
        const auto p = k.find("\n" + elotag);
        if (p == std::string::npos) return {};
        return k.substr(p + 1, k.find('\r', p) - p - 1);
    }
};

TEST_F(AEVtablaTeszt, YearTableOfTheSoleTrader) {
    iras();
    AEVtablaNyomt();
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "aev_tabla.txt"));
    EXPECT_EQ(elonezetek(), 1);
    const AEVevesTablaTipus& t = AEVevesTabla;
    ASSERT_GT(t.GongyJovedelem[12], 0);
    auto o12 = [](double x) { return OsszegFormaz(12, 2, x); };
    auto q = [](const AEVsor& s) { return s[13] + s[14] + s[15] + s[16]; };
    // The year line: cumulative figures of December and the fourth quarter,
    // sums of the quarters elsewhere (the actual TB base too).
    const std::string evSor = "       " + o12(t.GongyJovedelem[12]) + " " + std::string(12, ' ') +
                              " " + o12(t.GongySZJAalap[12]);
    const std::string y = sor(evSor);
    ASSERT_FALSE(y.empty());
    EXPECT_NE(y.find(o12(q(t.ElviTBalap)) + " " + o12(q(t.TenyTBalap)) + " " +
                     o12(t.GongyTBalap[16]) + " " + o12(q(t.ElviSzocAlap)) + " " +
                     o12(q(t.TenySzocAlap)) + " " + o12(t.GongySzocAlap[16])),
              std::string::npos);
    ASSERT_FALSE(sor("   IV. ").empty());
    EXPECT_EQ(sor("   IV. ").substr(7, 12), o12(t.Jovedelem[16]));
    // The second table: the quarters under March, June, September and December.
    const std::string havi = fromUtf8(sor("  SZJA           "));
    const std::string negyed = fromUtf8(sor("  SZJA n.év"));
    ASSERT_EQ(havi.size(), negyed.size());
    for (int n = 0; n < 4; ++n) {
        const std::size_t oszlop = 2 + 15 + (3 * n + 2) * 10;  // the month's cell
        EXPECT_EQ(negyed.substr(oszlop, 9), OsszegFormaz(9, 0, t.SzamSZJA[13 + n])) << n;
        EXPECT_EQ(havi.substr(oszlop, 9), OsszegFormaz(9, 0, t.SzamSZJA[3 * n + 3])) << n;
    }
    EXPECT_EQ(negyed.substr(negyed.size() - 12), OsszegFormaz(12, 0, q(t.SzamSZJA)));
}

}  // namespace
}  // namespace lbx::test
