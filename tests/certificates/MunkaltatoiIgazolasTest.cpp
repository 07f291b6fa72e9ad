// The employer's certificate at termination: eight qualifying obligations
// over two pages against a golden file (the percentage row, the rows left
// out, the sick-leave days of every month), a full page followed by other
// employees' records, and no copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/termination/MunkaltatoiIgazolas.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaido.h"
#include "platform/Codepage.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

class MunkaltatoiIgazolasTeszt : public KilepoTeszt {
  protected:
    TKtype& kotelezettseg(const std::string& hat, double ossz, double hatra,
                          Integer ssz = KILEPO_SSZ) {
        TKtype t = kotelezettsegRekord(ssz, hat);
        t.ossz = ossz;
        t.hatra = hatra;
        t.hmin = 15000;
        t.fajta = 1;
        t.kedvn.set("Jogosult " + hat);
        t.kirsz.set("1234");
        t.kcim.set("Hosszú utca 12. 3. emelet 4. ajtó");
        t.megj.set("Bíróság " + hat);
        ev.kotelezettsegek.push_back(t);
        return ev.kotelezettsegek.back();
    }
    void betegNapok(int ho, int tol, int ig) {
        HMItype h = hmiHonap(KILEPO_SSZ, 1, 1, 1, ho);
        napKod(h, tol, ig, 6);
        ev.hmid[ho].push_back(h);
    }
};

TEST_F(MunkaltatoiIgazolasTeszt, EightObligationsFillPageOneAndContinueWithTheWholeHeading) {
    TKtype& szazalekos = kotelezettseg("SZ-1", 500000, 300000);
    szazalekos.hszaz = 50;
    szazalekos.hmin = 20000;
    szazalekos.fajta = 0;
    szazalekos.banksz.set("11111111-22222222-33333333");
    kotelezettseg("KIFIZETVE", 300000, 0);              // nothing left: out
    kotelezettseg("INAKTIV", 100000, 50000).aktiv = 0;  // never
    kotelezettseg("MASIK", 100000, 50000, 1);           // another employee
    kotelezettseg("GYT-0", 0, 0).fajta = 0;             // no total: printed
    for (int i = 3; i <= 8; ++i) kotelezettseg("H-" + std::to_string(i), 100000, 1000 * i);
    betegNapok(2, 3, 5);     // three days
    betegNapok(11, 10, 11);  // after the exit, two days
    DRrek.okt_azon.set(" 71234567890 ");
    iras();
    const std::string s = nyomtatva([&] { MunkaltatoiNyomt(1, kiallitas); });
    EXPECT_TRUE(goldenEgyezik(s, "munkaltatoi_8tetel.txt"));
    const std::string u = toUtf8(s);
    EXPECT_EQ(elofordulas(u, "Vége az oldalnak. Folytatás a következőn."), 1u);
    EXPECT_EQ(elofordulas(u, "Munkáltatói igazolás a munkaviszony megszűnésekor"), 2u);
    EXPECT_NE(u.find("Oldal:  2"), std::string::npos);
    EXPECT_NE(u.find(" 50,0%, min.  20'000 Ft "), std::string::npos);
    EXPECT_EQ(u.find("KIFIZETVE"), std::string::npos);
    EXPECT_EQ(u.find("INAKTIV"), std::string::npos);
    EXPECT_EQ(u.find("MASIK"), std::string::npos);
    EXPECT_NE(u.find("igazolással: 5 nap"), std::string::npos);
}

TEST_F(MunkaltatoiIgazolasTeszt, FullPageFollowedByOtherRecordsGivesAPageOfEmptyRows) {
    for (int i = 1; i <= 7; ++i) kotelezettseg("H-" + std::to_string(i), 100000, 1000);
    kotelezettseg("MASIK", 100000, 50000, 1);
    iras();
    const std::string u = toUtf8(nyomtatva([&] { MunkaltatoiNyomt(1, kiallitas); }));
    const std::size_t p2 = u.find("Oldal:  2");
    ASSERT_NE(p2, std::string::npos);
    EXPECT_EQ(u.find("H-", p2), std::string::npos);
    // Seven empty rows of three lines after the head's own empty row.
    const std::string uresSor = "   \x14" + std::string(22, ' ') + "\x14" + std::string(16, ' ') +
                                "\x14" + std::string(14, ' ') + "\x14" + std::string(25, ' ') +
                                "\x14" + std::string(28, ' ') + "\x14\r\n";
    EXPECT_EQ(elofordulas(u.substr(p2), uresSor), 22u);
    EXPECT_EQ(nyomtatva([&] { MunkaltatoiNyomt(0, kiallitas); }), "");
}

}  // namespace
}  // namespace lbx::test
