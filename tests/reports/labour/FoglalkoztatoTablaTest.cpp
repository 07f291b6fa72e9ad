// The employment summary table: a whole print against its golden file, the
// paid leave with the father's extra leave, the paid-holiday test, the
// filters per working-time record and the amounts in the totals.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/labour/MunkaidoTablak.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class FoglalkoztatoTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.04.10";
        ev.jogviszonyok.resize(3);
        ev.munkaadatok.resize(3);
        ev.munkaadatok[1].bermod = 1;  // Nagy Béla is hourly-paid
    }
    // March of relationship ssz/1: paid leave on the 3rd and 4th, the
    // father's extra leave on the 5th, a paid holiday on the 10th, sick
    // leave on the 11th and 12th, sick pay on the 13th; its payroll result.
    BJtype& marcius(Integer ssz) {
        HMItype h = hmiHonap(ssz, 1, 1, 1, 3);
        napKod(h, 3, 4, 2);
        napKod(h, 5, 5, 32);
        napKod(h, 10, 10, 8);
        napKod(h, 11, 12, 6);
        napKod(h, 13, 13, 7);
        ev.hmid[3].push_back(h);
        BJtype& bj = ev.eredmeny(3, ssz, 300000);
        bj.tavoldij = 10000.125;
        bj.ApaSzab = 4000;
        bj.betegsz = 12345.675;
        bj.tappenz = 5000.5;
        return bj;
    }
    std::string futtatas(const FTertekek& sz = FTertekek()) {
        iras();
        FoglalkoztatoTabla(3, 3, sz);
        return nyomtatas();
    }
    // The amounts line under relationship ssz/1 (CP1250).
    static std::string osszegek(const std::string& k, Integer ssz) {
        std::size_t p = k.find(BalraTolt(std::to_string(ssz), 4) + "/ 1 ");
        if (p == std::string::npos) return {};
        p = k.find(fromUtf8("        Az erre eső bruttó: "), p);
        return k.substr(p, k.find("\r\n", p) - p);
    }
    static std::string fizSzab(const std::string& s) { return s.substr(54, 8); }
    static std::string fizUnnep(const std::string& s) { return s.substr(63, 8); }
};

TEST_F(FoglalkoztatoTeszt, MarchAgainstItsGoldenFile) {
    marcius(1);
    marcius(2);
    ev.sor(3, 2, "1101", 0).szorzo = 100.5;
    ev.sor(3, 2, "1103", 0).szorzo = 6;
    const std::string k = futtatas();
    EXPECT_TRUE(goldenEgyezik(k, "foglalkoztato_marcius.txt"));
    EXPECT_NE(k.find(fromUtf8("Dátum: 2025.04.10 \x08   Foglalkoztatási tábla   \x09 Oldal:  1")),
              std::string::npos);
    // Paid leave: 2 x the daily fee rounded to 2 decimals, and the father's
    // extra leave pay; its days count the code-32 day too.
    const std::string a1 = osszegek(k, 1);
    EXPECT_EQ(fizSzab(a1), "   24000");
    EXPECT_EQ(a1.substr(81, 8), "   12346");
    EXPECT_EQ(a1.substr(90, 8), "    5001");
    const std::size_t s1 = k.find("   1/ 1 ");
    EXPECT_EQ(k.substr(s1 + 36 + 2 * 9, 9), "  3   24 ");
}

TEST_F(FoglalkoztatoTeszt, PaidHolidayAmountsFollowThePaidHolidayTest) {
    marcius(1);
    marcius(2);
    marcius(3).ssz = 3;
    ev.jogviszonyok[2].jelleg = 54;  // public work
    const std::string normal = futtatas();
    EXPECT_EQ(fizUnnep(osszegek(normal, 1)), "       0");  // monthly-paid
    EXPECT_EQ(fizUnnep(osszegek(normal, 2)), "   10000");  // hourly-paid
    EXPECT_EQ(fizUnnep(osszegek(normal, 3)), "   10000");  // kind 54

    CONFIGnullazas();
    CONFIGtype c = CONFIGrek;
    c.fizunmod = 251;  // "Havi díjasnál is bontsa meg!"
    ev.config = c;
    EXPECT_EQ(fizUnnep(osszegek(futtatas(), 1)), "   10000");
}

TEST_F(FoglalkoztatoTeszt, ARelationshipThatNeverPassesPrintsZeros) {
    marcius(1);
    marcius(2);
    FTertekek csakOrabe;
    csakOrabe.CBbermod = 1;
    const std::string k = futtatas(csakOrabe);
    const std::size_t s1 = k.find("   1/ 1 ");
    ASSERT_NE(s1, std::string::npos);
    EXPECT_EQ(k.substr(s1 + 26, 19), std::string(10, ' ') + "  0    0 ");
    EXPECT_EQ(fizSzab(osszegek(k, 1)), "       0");
    EXPECT_EQ(fizSzab(osszegek(k, 2)), "   24000");
    EXPECT_EQ(k.substr(k.find("   2/ 1 ") + 26, 10), fromUtf8("óradíjas  "));
}

TEST_F(FoglalkoztatoTeszt, TheGrossTotalCarriesTheSickPayToo) {
    marcius(1);
    marcius(2).tappenz = 1000;
    const std::string k = futtatas();
    const std::string cim = fromUtf8("     Bruttó összesen                ");
    const std::size_t p = k.find(cim);
    ASSERT_NE(p, std::string::npos);
    const std::string s = k.substr(p, k.find("\r\n", p) - p);
    // 2 x 24000.25, the hourly-paid one's holiday, 2 x 12345.68, 5000.5 + 1000.
    EXPECT_EQ(s, cim + std::string(17, ' ') + " " + "   48001" + " " + "   10000" + " " +
                     std::string(8, ' ') + " " + "   24691" + " " + "    6001");
}

}  // namespace
}  // namespace lbx::test
