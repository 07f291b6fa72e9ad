#include <gtest/gtest.h>

#include "payroll/engine/JogcimAlap.h"
#include "payroll/net/NettoLepesek.h"
#include "tests/payroll/NettoTeszt.h"

namespace lbx::test {
namespace {

class NettoPenztarTeszt : public NettoTeszt {
  protected:
    void anya4() {
        SZABtype r = csaladRekord(SSZ);
        r.anya4kedv = 1;
        CegEv ev;
        ev.csaladok = {r};
        ev.iras();
    }
    void penztar() {
        a.BJ.brutto = a.BJ.TBalapUj = a.BJ.adoalap = 400000;
        JRtype eg = nettoSor("2201", 1, 2, 7);
        eg.noveli = true;
        sor(eg);
        sor(nettoSor("2202", 1, 2, 7));
    }
};

TEST_F(NettoPenztarTeszt, HealthFundPaymentIsIncomeAndPensionFundAnOtherDeduction) {
    penztar();
    EGPesNYPszamitas(a);
    EXPECT_EQ(kod("2201").sz_ert, 8000);
    EXPECT_EQ(kod("2202").sz_ert, 8000) << "on the gross before the fund rows";
    EXPECT_EQ(a.BJ.brutto, 408000);
    EXPECT_EQ(a.BJ.TBalapUj, 408000);
    EXPECT_EQ(a.BJ.adoalap, 408000);
    EXPECT_EQ(a.BJ.SzocAlap, 8000);
    EXPECT_EQ(a.BJ.anya4a, 0);
    EXPECT_EQ(a.BJ.egyeble, 8000);
}

TEST_F(NettoPenztarTeszt, MotherOfFourGetsTheHealthFundPaymentInHerExemptBase) {
    anya4();
    penztar();
    EGPesNYPszamitas(a);
    EXPECT_EQ(a.BJ.anya4a, 8000);
    EXPECT_EQ(a.BJ.adoalap, 400000);
}

TEST_F(NettoPenztarTeszt, InAKivaMonthTheHealthFundPaymentGoesToTheKivaBase) {
    a.CONFIG.kombi = true;
    a.CONFIG.adomod = 1;
    a.CONFIG.kivakezd.set(URES_DATUM);
    a.CONFIG.kivavege.set(URES_DATUM);
    penztar();
    a.sorok[0].jr.Szocalap = 100;
    ui->expectMessage(
        "Mivel a cég adott hónapja KIVÁ-s, törlöm a \"2201\" jogcím esetében a szocadó alapot és "
        "beírom a KIVA alapba.");
    EGPesNYPszamitas(a);
    EXPECT_EQ(a.BJ.KIVAcB, 8000);
    EXPECT_EQ(a.BJ.SzocAlap, 0);
    EXPECT_EQ(kod("2201").Szocalap, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoPenztarTeszt, AFundRowInForintsIsItsValueTimesItsMultiplier) {
    JRtype r = nettoSor("3201", 0, 1000.005);
    r.szorzo = 3;
    sor(r);
    JRtype felre = nettoSor("3201", 1, 2.5, 7);
    sor(felre);
    a.BJ.brutto = 1000;
    EGPesNYPszamitas(a);
    EXPECT_EQ(a.sorok[0].jr.sz_ert, 3000.02);
    EXPECT_EQ(a.sorok[1].jr.sz_ert, 25) << "1000 x 2.5 % = 25";
}

class NettoNettoTeszt : public NettoTeszt {
  protected:
    JRtype& hozzaadando(const std::string& k, double erteke, int szamol = 8) {
        JRtype r = nettoSor(k, 0, erteke, szamol);
        r.noveli = true;
        r.mibol = 1;
        return sor(r);
    }
    JRtype& levonando(const std::string& k, double erteke) {
        JRtype r = nettoSor(k, 0, erteke);
        r.mibol = 1;
        return sor(r);
    }
};

TEST_F(NettoNettoTeszt, TeleworkAllowanceGetsItsTaxFreeCostUpToATenthOfTheMinimumWage) {
    struct Eset {
        double ertek, koltseg;
    };
    for (const Eset e : {Eset{40000, 29080}, Eset{20000, 20000}}) {
        SCOPED_TRACE(e.ertek);
        a.sorok.clear();
        a.BJ.nettohoz = 0;
        hozzaadando("1707", e.ertek);
        NettohozAdandok(a);
        EXPECT_EQ(kod("1707").ktsg_ft, e.koltseg);
        EXPECT_EQ(a.BJ.nettohoz, e.ertek);
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoNettoTeszt, WorkedDaysTimesAConstantAndTheCostQuestions) {
    a.HMI.szamlalo[hmiSzamlalo::ledolgozott] = 20;
    JRtype& napi = hozzaadando("9250", 2000, 24);
    napi.ktsgtip = 3;
    JRtype& szazalek = hozzaadando("9251", 10000);
    szazalek.ktsg_sz = 25;
    szazalek.SZJAalp = 100;
    ui->expectInput("Kérem a költséget [Ft]", "1500,4");
    NettohozAdandok(a);
    EXPECT_EQ(kod("9250").sz_ert, 40000);
    EXPECT_EQ(kod("9250").szorzo, 20);
    EXPECT_EQ(kod("9250").ktsg_ft, 1500);
    EXPECT_EQ(kod("9251").ktsg_ft, 2500);
    EXPECT_EQ(a.BJ.nettohoz, 50000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoNettoTeszt, AnAdditionWithoutCostAndNoTaxShareMayBeAllCost) {
    JRtype& r = hozzaadando("9299", 5000);
    r.szkeres = true;
    dialogok.szorzok = {2};
    ui->expectAsk("\"9299\" jogcím\nNincs megadva elszámolható Ft költség", true);
    NettohozAdandok(a);
    EXPECT_EQ(kod("9299").sz_ert, 10000);
    EXPECT_EQ(kod("9299").ktsg_ft, 10000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoNettoTeszt, ANullAdditionIsAskedFor) {
    JRtype& r = hozzaadando("9299", 1000, 11);  // net pay so far, none
    r.egyseg = 1;
    r.SZJAalp = 100;
    ui->expectInput("9299 jogcím, Próba tétel", "777");
    NettohozAdandok(a);
    EXPECT_EQ(kod("9299").sz_ert, 777);
    EXPECT_EQ(a.BJ.nettohoz, 777);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoNettoTeszt, WeeklyAdvanceWithdrawalIsLimitedByTheNetPayOnYes) {
    struct Eset {
        bool igen;
        double vart;
    };
    for (const Eset e : {Eset{true, 120000}, Eset{false, 150000}}) {
        SCOPED_TRACE(e.igen);
        a.sorok.clear();
        a.BJ = BJtype{};
        a.BJ.brutto = 120000;
        levonando("900129", 150000);
        levonando("9003", 1000);
        ui->expectAsk(
            "Több lenne a visszavonandó heti bérelőleg (150'000 Ft), mint a nettó jövedelem "
            "(120'000 Ft). Korrigálhatom az összeget?",
            e.igen);
        if (e.igen) ui->expectMessage("A rendezendő összeg: 30'000 Ft.");
        NettobolVonandok(a);
        EXPECT_EQ(kod("900129").sz_ert, e.vart);
        EXPECT_EQ(kod("9003").sz_ert, 1000) << "other deductions are not limited";
        EXPECT_EQ(a.BJ.egyeble, e.vart + 1000);
        EXPECT_LT(MaradekNetto(a.BJ), e.igen ? 0.5 : -30000);
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoNettoTeszt, NetPaidOutIsAskedWithThePayableAsDefault) {
    a.BJ.brutto = 300000;
    a.BJ.TBjarUj = 55500;
    a.BJ.szjam = 45000;
    a.BJ.nettohoz = 500;
    a.BJ.LevSzocho = 1000;
    levonando("9002", 0);
    JRtype& munkaltato = levonando("9004", 300);
    munkaltato.foglalk = true;
    ui->expectInput("Érték", "50000");
    NettobolVonandok(a);
    EXPECT_EQ(kod("9002").sz_ert, 50000);
    EXPECT_EQ(kod("9002").erteke, 50000);
    EXPECT_EQ(kod("9004").sz_ert, 300);
    EXPECT_EQ(a.BJ.egyeble, 50000) << "the employer's item is not deducted";
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
