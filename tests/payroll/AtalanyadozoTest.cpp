// The flat-rate sole trader's month: the income from a revenue, the month's
// figures read from the yearly table (allowance entitlements, tax base,
// contribution bases by the month's place in its quarter, the opening
// month), and the step over a real fill of the table.
#include <gtest/gtest.h>

#include <string>

#include "core/aev/AevTabla.h"
#include "core/files/Globalis.h"
#include "core/legal/EvesOsszegek.h"
#include "core/records/Aev.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/gross/BruttoJovedelem.h"
#include "payroll/soletrader/Atalanyadozo.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/AEVexportXLSX.h"
#include "tests/core/AevTesztAlap.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

TEST(AtalanyJovedelem, IncomeAndCostsFromTheRevenue) {
    const AEVjovSzamErtekek e = AEVjovSzamolas("1000000", 20);
    EXPECT_EQ(e.bevetel, 1000000);
    EXPECT_EQ(e.jovedelem, 200000);
    EXPECT_EQ(e.koltseg, 800000);
    EXPECT_EQ(e.koltsegSzazalek, 80);
    EXPECT_EQ(AEVjovSzamolas("1234,5", 40).jovedelem, 494);  // 493.8 rounded
    EXPECT_EQ(AEVjovSzamolas("sok", 40).jovedelem, 0);
}

class AtalanyTablaTeszt : public AdatTeszt {
  protected:
    AEVevesTablaTipus t{};
    AEVtype nyito{};
    JVtype jv{};
    BJtype bj{};

    void SetUp() override {
        AdatTeszt::SetUp();
        for (int m = 1; m <= 12; ++m) {
            t.SZJAalap[m] = 100000 + m;
            t.GongyTBalap[m] = 300000.0 * m;
            t.GongySzocAlap[m] = 310000.0 * m;
            t.BevallottTBalap[m] = 900000;
            t.BevallottSzocAlap[m] = 930000;
        }
    }
    void olvas(int m) { atalany::AtalanyadozoTablabol(bj, jv, t, nyito, m, "2025"); }
};

TEST_F(AtalanyTablaTeszt, ContributionBasesByThePlaceInTheQuarter) {
    for (int m : {1, 4, 7, 10}) {
        olvas(m);
        EXPECT_EQ(bj.TBalapUj, 900000) << m;
        EXPECT_EQ(bj.SzocAlap, 930000) << m;
    }
    for (int m : {2, 3, 5, 6, 8, 9, 11, 12}) {
        olvas(m);
        EXPECT_EQ(bj.TBalapUj, 300000) << m;
        EXPECT_EQ(bj.SzocAlap, 310000) << m;
    }
    t.GongyTBalap[6] = t.GongyTBalap[5];  // no growth
    t.GongySzocAlap[6] = t.GongySzocAlap[5];
    olvas(6);
    EXPECT_EQ(bj.TBalapUj, 0);
    EXPECT_EQ(bj.SzocAlap, 0);
}

TEST_F(AtalanyTablaTeszt, TheOpeningMonthTakesOffTheDeclaredCumulativeBases) {
    nyito.honap3 = 5;
    AEVcella(nyito, 3, 22) = 120000;
    AEVcella(nyito, 3, 34) = 130000;
    olvas(5);
    EXPECT_EQ(bj.TBalapUj, 180000);
    EXPECT_EQ(bj.SzocAlap, 180000);
    olvas(6);
    EXPECT_EQ(bj.TBalapUj, 300000);
}

TEST_F(AtalanyTablaTeszt, AllowancesCountOnlyWithinTheirValidity) {
    t.Anya4Kedv[3] = 1;
    t.SZJA25Kedv[3] = 20;
    t.SZJA30Kedv[3] = 300;
    t.SzemKedv[3] = 4000;
    t.EHKedv[3] = 50000;
    jv.SZJA25kedv = 1;
    jv.SZJA25osszeg = 25000;
    jv.SZJA30kedv = 1;
    jv.SZJA30osszeg = 30000;
    jv.SzemKedvTip = 1;
    jv.EHfajta = 1;
    jv.EHosszeg = 5000;
    struct Eset {
        const char *kezd, *vege;
        bool jar;
    } esetek[] = {{"2025.03.31", "2025.03.31", true},
                  {"2024.01.01", "2025.12.31", true},
                  {"2024.01.01", "2025.02.28", false},   // ends before the month
                  {"2025.04.01", "2025.12.31", false}};  // starts after it
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.kezd) + "-" + e.vege);
        for (Datum* d : {&jv.SZJA25kezd, &jv.SZJA30kezd, &jv.EHkezd}) d->set(e.kezd);
        for (Datum* d : {&jv.SZJA25vege, &jv.SZJA30vege, &jv.EHvege}) d->set(e.vege);
        bj.SZJAKt25 = bj.SZJAKt30 = bj.SZJAKtEH = 77;
        olvas(3);
        EXPECT_EQ(bj.SZJAKt25, e.jar ? 25000 : 0);
        EXPECT_EQ(bj.SZJAKt30, e.jar ? 30000 : 0);
        EXPECT_EQ(bj.SZJAKtEH, e.jar ? 5000 : 0);
        EXPECT_EQ(bj.SZJAKtSZEM, SzemelyiKedvezmeny());
        // The month's allowances come from the table whatever the settings.
        EXPECT_EQ(bj.anya4a, 1);
        EXPECT_EQ(bj.SZJA25, 20);
        EXPECT_EQ(bj.SZJA30a, 300);
        EXPECT_EQ(bj.szemkedva, 4000);
        EXPECT_EQ(bj.EHkedv, 50000);
        EXPECT_EQ(bj.adoalap, 100003 - 54321);
    }
}

// Answers the revenue dialog with a fixed income.
class BevetelUi final : public SzamfejtesUi {
  public:
    double jovedelem = 0;
    double szazalek = -1;
    double Szorzo(const std::string&, double) override { return 0; }
    void HMIbekeres(int, HMItype&) override {}
    double AtlagKereset(int, int, int, int) override { return 0; }
    double AEVjovSzam(double sz) override {
        szazalek = sz;
        return jovedelem;
    }
};

class AtalanyLepesTeszt : public AevTeszt {
  protected:
    BevetelUi dialog;
    SzamfejtesAllapot a{dialog};

    void SetUp() override {
        AevTeszt::SetUp();
        atalanyadozoTelepites();
        honap(1, 150000);
        honap(2, 150000);
        c.mindenHonap();
        c.iras();
        a.JV = JVrek;
        a.DR = DRrek;
        a.JVM = c.munkaadatok[0];
        a.JVM.vegzIgeny = 1;
        a.urlap.honap = 3;
        a.sorok.push_back({});
        a.sorok[0].jr.kod.set("1202    ");
    }
};

TEST_F(AtalanyLepesTeszt, TheMonthsIncomeFillsTheTableAndTheResult) {
    a.JVM.AEVszaz = 20;
    dialog.jovedelem = 200000;
    JVrek = jogviszonyRekord(9, 9, 0, "2020.01.01");  // the buffers are left as they were
    JRtype& jr = a.sorok[0].jr;
    AtalanyadozoSzamitas(a, jr, 3);
    EXPECT_EQ(dialog.szazalek, 20);
    EXPECT_EQ(jr.erteke, 200000);
    EXPECT_EQ(jr.sz_alap, 200000);
    EXPECT_EQ(jr.szorzo, 1);
    EXPECT_EQ(jr.sz_ert, 200000);
    EXPECT_EQ(a.BJ.brutto, 200000);
    EXPECT_EQ(AEVevesTabla.Jovedelem[3], 200000);
    EXPECT_EQ(AEVevesTabla.Jovedelem[1], 150000);
    EXPECT_EQ(a.BJ.TBalapUj, AEVevesTabla.GongyTBalap[3] - AEVevesTabla.GongyTBalap[2]);
    EXPECT_EQ(a.BJ.SzocAlap, AEVevesTabla.GongySzocAlap[3] - AEVevesTabla.GongySzocAlap[2]);
    EXPECT_EQ(a.BJ.adoalap, AEVevesTabla.SZJAalap[3]);
    EXPECT_EQ(JVrek.ssz, 9);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(AtalanyLepesTeszt, TheDeveloperEnvironmentOffersTheWorkbookAndShowsTheFigures) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    a.JVM.AEVszaz = 20;
    dialog.jovedelem = 200000;
    std::string fajl;
    urlapNyitoRegisztralas<szerzodes::AEVexportXLSX>(
        [&](const szerzodes::AEVexportXLSX::Be& be, bool) {
            fajl = be.fajlnev + "|" + (be.generaljontablat ? "1" : "0");
            SzerzodesValasz<szerzodes::AEVexportXLSX> v;
            v.megnyilt = true;
            return v;
        });
    ui->expectAsk("Készítsünk munka.xlsx-et?", true)
        .expectMessage("TNormSZForm.AtalanyadozoSzamitas\rÁtalányadózó számítás\rBJrek.adoalap=");
    AtalanyadozoSzamitas(a, a.sorok[0].jr, 3);
    EXPECT_EQ(fajl, pathJoin({MunkaKonyvtar, CegKonyvtar, "AEVmunka.xlsx"}) + "|0");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(AtalanyLepesTeszt, WithoutAPercentageOrAfterCancelTheIncomeIsAsked) {
    for (double szazalek : {0.0, 20.0}) {
        SCOPED_TRACE(szazalek);
        a.JVM.AEVszaz = szazalek;
        dialog.jovedelem = 0;  // "Mégse"
        JRtype& jr = a.sorok[0].jr;
        jr.erteke = 0;
        ui->expectInput("1202 jogcím, átalányadózó jövedelem (NEM BEVÉTEL!)",
                        std::string("180000"));
        AtalanyadozoSzamitas(a, jr, 3);
        EXPECT_EQ(jr.sz_ert, 180000);
        EXPECT_EQ(a.BJ.brutto, 180000);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
    // Cancelled again: the month is computed with an income of 0.
    a.JVM.AEVszaz = 0;
    a.sorok[0].jr.erteke = 0;
    ui->expectInput(ATALANY_BEKERES_VEGE, std::nullopt);
    AtalanyadozoSzamitas(a, a.sorok[0].jr, 3);
    EXPECT_EQ(a.BJ.brutto, 0);
    EXPECT_EQ(AEVevesTabla.Jovedelem[3], 0);
}

}  // namespace
}  // namespace lbx::test
