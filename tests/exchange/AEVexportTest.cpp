// The flat-rate sole trader's yearly table as a workbook: the month columns
// that have data or the opening, the colours in their order, the save and
// its message; and the form's entry that finds the last flat-rate sole
// trader, offers its relationships and writes nothing when cancelled.
#include <gtest/gtest.h>

#include <cstring>

#include "core/aev/AevTabla.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/aev/AEVexport.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/JVvalForm.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/XlsxVisszaolvasas.h"

namespace lbx::test {
namespace {

class AEVexportTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        ki = *dir / "ki";
        makeFolders(ki);
        std::memset(static_cast<void*>(&AEVevesTabla), 0, sizeof AEVevesTabla);
        for (int k = 1; k <= 3; ++k) AEVevesTabla.VanAdat[k] = true;
        AEVevesTabla.NyitoHonap[4] = true;
        int n = 0;
        for (const AEVsorLeiras& s : AEVsorok()) {
            ++n;
            for (int k = 1; k <= 16; ++k) (AEVevesTabla.*(s.sor))[k] = n * 1000 + k;
        }
    }
    std::string ki;
};

TEST_F(AEVexportTeszt, APreparedTableShowsItsMonthsAndQuartersInTheirColours) {
    const std::string fajl = ki + "/aev.xlsx";
    ui->expectMessage("A táblázatot \"" + fajl + "\" útvonalra és néven mentettem.");
    ASSERT_TRUE(AEVexportXLSX(fajl, false));
    const XlsxFuzet f = xlsxVisszaolvasas(fajl);
    ASSERT_TRUE(f.ok) << f.hiba;
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("A1"), "s:Megnevezés");
    EXPECT_EQ(l.ertek("B1"), "s:Január");
    EXPECT_EQ(l.ertek("Q1"), "s:IV. negyedév");
    EXPECT_EQ(l.ertek("A2"), "s:Jövedelem");
    EXPECT_EQ(l.ertek("A39"), "s:Fizetendő szocadó");
    EXPECT_EQ(l.ertek("B2"), "n:1001");
    EXPECT_EQ(l.ertek("E2"), "n:1004");  // the opening month
    for (const char* c : {"F2", "G2", "M2", "F39", "A18", "B18", "A30"})
        EXPECT_EQ(l.ertek(c), "e:") << c;
    for (const char* c : {"N2", "O2", "P2", "Q2"}) EXPECT_EQ(l.ertek(c).substr(0, 2), "n:") << c;
    EXPECT_NEAR(l.szelesseg("A"), 30, 1);
    EXPECT_NEAR(l.szelesseg("Q"), 15, 1);
    for (const char* c : {"A1", "J1", "Q1"}) {
        EXPECT_TRUE(l.cella(c).felkover) << c;
        EXPECT_EQ(l.cella(c).kitoltes, "C0C0C0") << c;
    }
    EXPECT_EQ(l.cella("A1").igazitas, "left");
    EXPECT_EQ(l.cella("B1").igazitas, "center");
    EXPECT_EQ(l.cella("D6").kitoltes, "FFFFCC");
    for (const char* c : {"E2", "E6", "E24", "E38"}) EXPECT_EQ(l.cella(c).kitoltes, "E7E6E6") << c;
    for (const char* c : {"E17", "E29", "E39", "B17"})
        EXPECT_EQ(l.cella(c).kitoltes, "DD7C75") << c;
    EXPECT_EQ(l.cella("B24").kitoltes, "B9DCFF");
    EXPECT_EQ(l.cella("N2").kitoltes, "C0DCC0");
    EXPECT_EQ(l.cella("A2").kitoltes, "FFFFCC");
    EXPECT_TRUE(l.cella("M17").felkover);
    EXPECT_FALSE(l.cella("N17").felkover);
    for (const char* c : {"A1", "D20", "G39", "J5", "M1"})
        EXPECT_EQ(l.cella(c).vonalJobb, "thin") << c;
    for (const char* c : {"B2", "E5", "Q39"}) {
        EXPECT_EQ(l.cella(c).vonalJobb, "") << c;
        EXPECT_EQ(l.cella(c).igazitas, "right") << c;
        EXPECT_EQ(l.cella(c).szamformatum, "#,##0.00 \"Ft\"") << c;
    }
    EXPECT_EQ(l.cella("A40").vonalJobb, "");
    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "aev_eves_tabla.txt"));
    EXPECT_TRUE(ui->done());
}

TEST_F(AEVexportTeszt, AFailedSaveLeavesNoFile) {
    ui->expectMessage("Az Excel fájl mentése nem történt meg!");
    EXPECT_FALSE(AEVexportXLSX(*dir / "nincs/aev.xlsx", false));
    EXPECT_FALSE(fileExists(*dir / "nincs/aev.xlsx"));
    EXPECT_TRUE(ui->done());
}

class AtalanyadozoTeszt : public AEVexportTeszt {
  protected:
    void SetUp() override {
        AEVexportTeszt::SetUp();
        std::vector<DRtype> dr(2);
        std::vector<JVtype> jv;
        for (int i = 0; i < 2; ++i) {
            std::memset(static_cast<void*>(&dr[i]), 0, sizeof dr[i]);
            dr[i].ssz = i + 1;
        }
        auto egy = [&](int ssz, int jvssz, int jelleg, const char* kilep) {
            JVtype j;
            std::memset(static_cast<void*>(&j), 0, sizeof j);
            j.ssz = ssz;
            j.jvssz = jvssz;
            j.jelleg = jelleg;
            j.atalanyadozo = 1;
            j.belep.set("2024.01.01");
            j.kilep.set(kilep);
            jv.push_back(j);
        };
        egy(1, 1, 7, "    .  .  ");
        egy(2, 1, 22, "    .  .  ");  // the last one wins
        egy(2, 2, 22, "2024.12.31");  // left in the previous year
        egy(1, 2, 1, "    .  .  ");   // no sole trader
        DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
        DOLGADATnyitas();
        DOLGADATfile.replaceAll(dr);
        DOLGADATfile.close();
        JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
        JOGVISZnyitas();
        JOGVISZfile.replaceAll(jv);
        JOGVISZfile.close();
        jvk = jv;
    }
    XLSexportErtekek p() { return {.EUtvonal = ki, .Efilenev = "AEV_eves_tabla.xlsx"}; }
    void valaszt(bool ok, int melyik) {
        urlapNyitoRegisztralas<szerzodes::JVvalForm>(
            [this, ok, melyik](const szerzodes::JVvalForm::Be& be, bool) {
                szures = be.szures;
                JVrek = jvk[melyik];
                SzerzodesValasz<szerzodes::JVvalForm> v;
                v.megnyilt = true;
                v.ok = ok;
                return v;
            });
    }
    std::vector<JVtype> jvk;
    int szures = -1;
};

TEST_F(AtalanyadozoTeszt, TheChooserOffersTheLastSoleTraderAndACancelWritesNothing) {
    valaszt(false, 1);
    EXPECT_FALSE(Atalanyadozo(p()));
    EXPECT_EQ(szures, 2);
    EXPECT_EQ(DRrek.ssz, 2);
    valaszt(true, 2);  // not valid in the year
    EXPECT_FALSE(Atalanyadozo(p()));
    valaszt(true, 3);  // not a sole trader
    EXPECT_FALSE(Atalanyadozo(p()));
    EXPECT_FALSE(fileExists(ki + "/AEV_eves_tabla.xlsx"));
    EXPECT_TRUE(ui->done());
}

// The chosen relationship's table is built from its stored results before it
// is written: January-March paid, the income above the year's tax-free
// 1 744 800 in March (162 162) is the quarter's base, spread over its three
// months; no working time, so no minimum base.
TEST_F(AtalanyadozoTeszt, TheChosenRelationshipsTableIsBuiltFromItsResults) {
    const double brutto[] = {600000, 600000, 706962};
    for (int m = 1; m <= 3; ++m) {
        std::vector<BJtype> bj(2);
        for (BJtype& b : bj) std::memset(static_cast<void*>(&b), 0, sizeof b);
        bj[0].ssz = 2;
        bj[0].jvssz = 1;
        bj[0].hanyadik = 1;
        bj[0].brutto = brutto[m - 1];
        bj[1].ssz = 1;  // another relationship
        bj[1].jvssz = 1;
        bj[1].brutto = 999999;
        rekordokIrasa(haviFajl(szintKonyvtar(Szint::Y), "BERJ", m), bj);
    }
    szabvanyosFajlnevek();
    valaszt(true, 1);
    const std::string fajl = ki + "/AEV_eves_tabla.xlsx";
    ui->expectMessage("A táblázatot \"" + fajl + "\" útvonalra és néven mentettem.");
    ASSERT_TRUE(Atalanyadozo(p()));
    EXPECT_TRUE(ui->done());
    const XlsxFuzet f = xlsxVisszaolvasas(fajl);
    ASSERT_TRUE(f.ok) << f.hiba;
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("B2"), "n:600000");
    EXPECT_EQ(l.ertek("D2"), "n:706962");
    EXPECT_EQ(l.ertek("N2"), "n:1906962");
    for (const char* c : {"E2", "E29", "M2"}) EXPECT_EQ(l.ertek(c), "e:") << c;
    EXPECT_EQ(l.ertek("B5"), "n:0");       // income-tax base
    EXPECT_EQ(l.ertek("D5"), "n:162162");  // income-tax base
    EXPECT_EQ(l.ertek("D17"), "n:24324");  // income tax
    for (const char* c : {"B24", "C24", "D24"}) EXPECT_EQ(l.ertek(c), "n:54054") << c;
    for (const char* c : {"B29", "C29", "D29"}) EXPECT_EQ(l.ertek(c), "n:10000") << c;
    EXPECT_EQ(l.ertek("N29"), "n:30000");
    EXPECT_EQ(l.ertek("O29"), "n:0");
}

TEST_F(AtalanyadozoTeszt, WithoutAValidFlatRateRelationshipItSaysSo) {
    JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    JOGVISZnyitas();
    JOGVISZfile.replaceAll(std::vector<JVtype>{jvk[2], jvk[3]});
    JOGVISZfile.close();
    valaszt(true, 2);
    ui->expectMessage("Nem találtam érvényes átalányadózó EV jogviszonyt!");
    EXPECT_FALSE(Atalanyadozo(p()));
    EXPECT_EQ(szures, -1);
    EXPECT_TRUE(ui->done());
}

}  // namespace
}  // namespace lbx::test
