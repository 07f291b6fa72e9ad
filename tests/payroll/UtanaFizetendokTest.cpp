#include <gtest/gtest.h>

#include <string>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "payroll/charges/UtanaFizetendok.h"
#include "payroll/engine/Szamfejtes.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

JRtype utanaSor(const char* kod, int szamol, double erteke, int egyseg = 1) {
    JRtype r{};
    JRnullazas(r);
    r.kod.set(JobbraTolt(kod, 8));
    r.nev.set("Munkáltatói tétel");
    r.szamol = szamol;
    r.erteke = erteke;
    r.egyseg = egyseg;
    r.szorzo = 1;
    r.foglalk = true;
    r.noveli = false;
    return r;
}

class UtanaTeszt : public AdatTeszt {
  protected:
    SzkriptSzamfejtesUi dialogok;
    SzamfejtesAllapot a{dialogok};

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        a.urlap.honap = 3;
        a.JV.ssz = a.BJ.ssz = 7;
        a.JV.jvssz = a.BJ.jvssz = 1;
        a.JV.jelleg = 0;
        a.JVM.NapiOra = 8;
        a.BJ.brutto = 300000;
        a.BJ.SzocAlap = 300000;
        a.HMI.szamlalo[hmiSzamlalo::naptari] = 31;
        EUSzolgJarulekNapi = 390;
    }
    JRtype& sor(JRtype r) {
        a.sorok.push_back({r, true});
        return a.sorok.back().jr;
    }
    void megosztas(double szoc, double kiva) {
        a.urlap.szocSzaz = szoc;
        a.urlap.kivaSzaz = kiva;
    }
};

TEST_F(UtanaTeszt, TheBaseIsSplitBetweenSocialContributionTaxAndKiva) {
    struct Eset {
        double szoc, kiva, jarkieg, szocAlap, kivaAlap;
    };
    for (const Eset& e : {Eset{100, 0, 0, 300000, 0}, Eset{0, 100, 0, 0, 300000},
                          Eset{0, 100, 20000, 0, 300000}, Eset{62.35, 37.65, 0, 187050, 112950}}) {
        a.BJ = {};
        a.BJ.SzocAlap = 300000;
        a.BJ.JarkiegA = e.jarkieg;
        a.sorok.clear();
        megosztas(e.szoc, e.kiva);
        UtanaFizetendok2023(a);
        EXPECT_EQ(a.BJ.SzocAlap, e.szocAlap) << e.szoc << "/" << e.kiva;
        EXPECT_EQ(a.BJ.KIVAa, e.kivaAlap) << e.szoc << "/" << e.kiva;
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(UtanaTeszt, ARaisedContributionBaseAddsTheSupplementRowUnlessAFlatRateSoleTrader) {
    a.BJ.JarkiegA = 20000;
    UtanaFizetendok2023(a);
    ASSERT_EQ(a.sorok.size(), 1u);
    const JRtype& r = a.sorok[0].jr;
    EXPECT_EQ(r.kod.get(), "3152    ");
    EXPECT_EQ(r.nev.get(), JobbraTolt(")TB járulék munkáltató általi kiegészítése", 50));
    EXPECT_EQ(r.sz_ert, 3700);
    EXPECT_EQ(r.sz_alap, 20000);
    EXPECT_TRUE(r.foglalk);
    EXPECT_TRUE(a.sorok[0].jelolt);
    EXPECT_EQ(a.BJ.SzocAlap, 320000);

    a.sorok.clear();
    a.BJ = {};
    a.BJ.JarkiegA = 20000;
    a.JV.jelleg = 7;
    a.JV.atalanyadozo = 1;
    UtanaFizetendok2023(a);
    EXPECT_TRUE(a.sorok.empty());
    EXPECT_EQ(a.BJ.SzocAlap, 0);
}

TEST_F(UtanaTeszt, ASplitNotAddingUpTo100IsReported) {
    megosztas(60, 30);
    ui->expectMessage(
        "Súlyos hiba! A szocadó és KIVA alapok megosztása nem adja ki a 100 "
        "százalékot (Szocadó=60% KIVA=30%)! Jelezze a Forgalmazónak");
    UtanaFizetendok2023(a);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(UtanaTeszt, SocialContributionTaxAndTheEkhoRowOf2025) {
    a.BJ.SzocAlap = 400000;
    sor(utanaSor("2121", 4, 13));
    JRtype& ekho = sor(utanaSor("2011", 4, 13));
    ui->expectMessage("háborús veszélyhelyzet");
    UtanaFizetendok2023(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.sorok[0].jr.sz_ert, 52000);
    EXPECT_EQ(a.BJ.SzocAdo, 52000);
    EXPECT_FALSE(a.sorok[1].jelolt);
    EXPECT_EQ(ekho.sz_ert, 0);
}

TEST_F(UtanaTeszt, AllowanceBaseIsCappedByTheDailyHoursUpToEight) {
    struct Eset {
        double orak, alap;
    };
    for (const Eset& e : {Eset{6, 75000}, Eset{10, 100000}}) {
        a.BJ = {};
        a.BJ.ssz = 7;
        a.BJ.jvssz = 1;
        a.BJ.SzocAlap = 500000;
        a.JVM.NapiOra = e.orak;
        a.sorok.clear();
        sor(utanaSor("4402", 4, 13));
        UtanaFizetendok2023(a);
        const JRtype& r = a.sorok[0].jr;
        EXPECT_EQ(r.sz_alap, e.alap) << e.orak;
        EXPECT_EQ(r.sz_ert, e.alap * 13 / 100) << e.orak;
        EXPECT_EQ(r.hmax, e.alap * 13 / 100);
        EXPECT_EQ(a.BJ.SzocKedvKod, 4402);
        EXPECT_EQ(a.BJ.SzocAlapKedv, e.alap);
        EXPECT_EQ(a.BJ.SzocKedv, e.alap * 13 / 100);
    }
}

TEST_F(UtanaTeszt, ASecondAllowanceIsRefusedAndSickLeavePayAndSeparateBasesAreKeptOut) {
    a.BJ.betegsz = 20000;
    a.BJ.SzocAlap = 110000;
    JRtype kulon = utanaSor("1251", 0, 0, 0);
    kulon.noveli = true;
    kulon.foglalk = false;
    kulon.Szocalap = 100;
    kulon.sz_ert = 10000;
    a.sorok.push_back({kulon, false});
    sor(utanaSor("4401", 4, 13));
    sor(utanaSor("4416", 4, 13));
    ui->expectMessage(
        "Mivel ebben a brészámfejtésben már van egy 4401     kedvezmény "
        "számfejtve, tiltom az újabbat!");
    UtanaFizetendok2023(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.sorok[1].jr.sz_alap, 80000);
    EXPECT_EQ(a.sorok[1].jr.sz_ert, 10400);
    EXPECT_EQ(a.sorok[2].jr.sz_ert, 0);
    EXPECT_EQ(a.BJ.SzocKedvKod, 4401);
}

TEST_F(UtanaTeszt, AnAllowanceAlreadyTakenThisMonthIsAskedFor) {
    haviKedvezmenyForrasBeallitas(
        [](int honap, Integer ssz, Integer jvssz, const std::string& kod) {
            return honap == 3 && ssz == 7 && jvssz == 1 && kod == "4402    " ? 9000.0 : 0.0;
        });
    a.BJ.SzocAlap = 500000;
    sor(utanaSor("4402", 4, 13));
    ui->expectInput("Most érvényesítendő kedv. összege:", "1500");
    UtanaFizetendok2023(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.sorok[0].jr.sz_ert, 1500);
    EXPECT_EQ(a.sorok[0].jr.sz_alap, Kerekit(0, 1500 / 0.13));
}

TEST_F(UtanaTeszt, HealthServiceContributionByTheDaysOfTheKind) {
    a.JV.jelleg = 18;
    a.HMI.szamlalo[hmiSzamlalo::ledolgozott] = 10;
    JRtype r = utanaSor("3121", 8, 11800, 0);
    sor(r);
    UtanaFizetendok2023(a);
    EXPECT_EQ(a.sorok[0].jr.sz_ert, 3900);
    EXPECT_EQ(a.sorok[0].jr.szorzo, 10);
    EXPECT_EQ(a.BJ.euszolgd, 3900);

    // A normal employee with unpaid leave: the lost days, at most the monthly amount.
    a.BJ = {};
    a.sorok.clear();
    a.JV.jelleg = 0;
    a.HMI.szamlalo[hmiSzamlalo::fnSzabadsag] = 4;
    a.HMI.szamlalo[hmiSzamlalo::kieso] = 4;
    r.erteke = 11000;
    sor(r);
    ui->expectMessage("EÜ szolgáltatási járulék alap értéke hibás!");
    UtanaFizetendok2023(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.sorok[0].jr.sz_ert, 1560);
}

TEST_F(UtanaTeszt, KivaAllowanceOfTheSecondChildcarePeriod) {
    megosztas(0, 100);
    JRtype& r = sor(utanaSor("4506", 22, 0, 0));
    r.noveli = true;
    r.foglalk = false;
    UtanaFizetendok2023(a);
    const JRtype& k = a.sorok[0].jr;
    EXPECT_EQ(k.sz_alap, 50000) << "half of 300 000 capped for 8 daily hours";
    EXPECT_EQ(k.sz_ert, 50000);
    EXPECT_EQ(k.hmax, 50000);
    EXPECT_EQ(k.mibol, 13);
    EXPECT_FALSE(k.noveli);
    EXPECT_EQ(a.BJ.KIVAk, 50000);
    EXPECT_EQ(a.BJ.KIVAkk, 6);
    EXPECT_EQ(a.BJ.KIVAa, 300000);
}

TEST_F(UtanaTeszt, AKivaAllowanceUsedUpThisMonthIsZeroed) {
    haviKedvezmenyForrasBeallitas(
        [](int, Integer, Integer, const std::string&) { return 50000.0; });
    megosztas(0, 100);
    sor(utanaSor("4506", 22, 0, 0));
    ui->expectMessage("Az adott havi KIVA kedvezmény túllépte");
    UtanaFizetendok2023(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.sorok[0].jr.sz_ert, 0);
    EXPECT_EQ(a.BJ.KIVAkk, 0);
    EXPECT_EQ(a.BJ.KIVAk, 0);
}

TEST_F(UtanaTeszt, DividendsUnderKivaJoinTheKivaBase) {
    JRtype d = utanaSor("1954", 8, 0, 0);
    d.noveli = true;
    d.sz_ert = 120000;
    sor(d);
    ui->expectMessage("A 1954 jogcím a jóváhagyott/kifizetett osztalék esetében használható.");
    UtanaFizetendok2023(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.BJ.KIVAa, 120000);
}

}  // namespace
}  // namespace lbx::test
