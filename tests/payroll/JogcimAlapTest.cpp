/*
 * Checks how the base amount of a pay item is worked out from its calculation mode, and how sick
 * days are split between the increased and the normal rate. A test fills the totals, day counts,
 * work data and other rows of one shared computation state, then passes in a row and compares the
 * base. Some modes read other rows or ask the clerk, and an answer is kept in the row or the
 * state, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/text/Szovegek.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/engine/Szamfejtes.h"
#include "core/text/Szovegek.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

JRtype sor(const char* kod, int szamol, double erteke = 0) {
    JRtype r{};
    r.kod.set(kod);
    r.nev.set("Próba jogcím");
    r.szamol = szamol;
    r.erteke = erteke;
    return r;
}

// dialogok has to be declared before the state, because members are built in order of declaration
// and the state is constructed from it.
struct JogcimAlapTeszt : AdatTeszt {
    SzkriptSzamfejtesUi dialogok;
    SzamfejtesAllapot a{dialogok};

    void SetUp() override {
        AdatTeszt::SetUp();
        a.HMI.munkanap = 21;
        a.HMI.szamlalo[hmiSzamlalo::naptari] = 31;
        a.JVM.NapiOra = 8;
    }
    // The reference points into a.sorok, so clearing the rows ends it. Take a new one after each
    // clear, as the wage loops below do.
    JRtype& hozzaad(JRtype r) {
        a.sorok.push_back({r, true});
        return a.sorok.back().jr;
    }
    // The row is passed by value, so whatever the computation writes into it is lost. Tests that
    // check the row afterwards call JogcimAlapSzamitas directly.
    double alap(JRtype r) { return JogcimAlapSzamitas(a, r, 3); }
};

TEST_F(JogcimAlapTeszt, GrossAndNetBasesLeaveSickLeavePayOutUnlessTheRowSaysOtherwise) {
    a.BJ.brutto = 300000;
    a.BJ.betegsz = 20000;
    a.BJ.TBjarUj = 55500;
    a.BJ.szjam = 45000;
    JRtype r = sor("5101", 0);
    EXPECT_EQ(alap(r), 280000);
    r.betsbol = true;
    EXPECT_EQ(alap(r), 300000);
    EXPECT_EQ(alap(sor("5102", 1)), 300000 - 55500 - 45000 - 20000);
    a.BJ.egyeble = 1000;
    a.BJ.nettohoz = 500;
    // Mode 11 leaves the 20 000 sick leave in, unlike mode 1, and takes off egyeble and adds
    // nettohoz instead: 199 000 in all.
    EXPECT_EQ(alap(sor("5103", 11)), 300000 - 55500 - 45000 - 1000 + 500);
}

TEST_F(JogcimAlapTeszt, FromAnotherItemTakesAShareOfTheFirstValuedRowOfItsCode) {
    JRtype& hivatkozott = hozzaad(sor("2201", 6, 3));
    JRtype r = sor("2203", 3);
    r.ajogc.set("2201");
    r.ajszaz = 66.5;
    EXPECT_EQ(alap(r), 0) << "not valued yet";
    hivatkozott.sz_ert = 10000;
    EXPECT_EQ(alap(r), 6650);
    hivatkozott.ktsgtip = 3;
    hivatkozott.ktsg_ft = 650;
    // The cost comes off after the share is taken: 66.5 % of 10 000 is 6 650, less 650 gives 6
    // 000. Taking it off first would give 6 217.75.
    EXPECT_EQ(alap(r), 6000) << "itemised cost taken off";
    r.ajogc.set("2202");
    EXPECT_EQ(alap(r), 0) << "no such row";
}

TEST_F(JogcimAlapTeszt, HourlyWageOnA174HourMonth) {
    struct Eset {
        int bermod;
        // Pay modes 0 and 2 divide the monthly wage: 348 000 / 174 = 2 000, and for a 6-hour day
        // 348 000 / 130.5 = 2 666.67. Zero daily hours count as a full day. Modes 1 and 4 take the
        // row's 1 500 as it is.
        double napiOra;
        double vart;
    } esetek[] = {{0, 8, 2000.00}, {0, 0, 2000.00}, {2, 6, 2666.67}, {1, 6, 1500}, {4, 8, 1500}};
    for (const Eset& e : esetek) {
        // Without this the wage row of the previous case would still be in the list beside the new
        // one.
        a.sorok.clear();
        JRtype& ab = hozzaad(sor("1101", 0, 348000));
        ab.sz_alap = 1500;
        a.JVM.bermod = e.bermod;
        a.JVM.NapiOra = e.napiOra;
        EXPECT_DOUBLE_EQ(alap(sor("1201P", 12)), e.vart) << e.bermod << " " << e.napiOra;
    }
}

TEST_F(JogcimAlapTeszt, ConstantValueIsAskedOnlyWhileZeroAndCancelLeavesZero) {
    ui->expectInput("Próba jogcím számítás alapja", std::nullopt)
        .expectInput("Próba jogcím számítás alapja (állandó érték, Ft)", "12 500,5");
    JRtype r = sor("4101", 8);
    EXPECT_EQ(JogcimAlapSzamitas(a, r, 3), 0);
    EXPECT_EQ(r.erteke, 0);
    JRtype m = sor("4102", 24);
    // The typed "12 500,5" is read with its space and decimal comma and stored in erteke. The next
    // call finds it there and asks nothing; a cancelled question leaves 0.
    EXPECT_EQ(JogcimAlapSzamitas(a, m, 3), 12500.5);
    EXPECT_EQ(m.erteke, 12500.5);
    EXPECT_EQ(JogcimAlapSzamitas(a, m, 3), 12500.5) << "asked once";
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JogcimAlapTeszt, AbsenceFeeProposalAndAverageEarnings) {
    a.BJ.brutto = 100000;
    a.HMI.munkanap = 3;
    ui->expectInput("Napi távolléti díj", std::nullopt);
    EXPECT_DOUBLE_EQ(alap(sor("1301", 14)), Kerekit(2, 100000.0 / 3));
    EXPECT_DOUBLE_EQ(a.BJ.tavoldij, 100000.0 / 3) << "Cancel keeps the unrounded proposal";
    // No second question, since tavoldij is already set. The hourly fee divides the unrounded
    // daily one by 8 and rounds at the end.
    EXPECT_DOUBLE_EQ(alap(sor("1302", 19)), Kerekit(2, 100000.0 / 3 / 8));

    // Zeroing the fee makes the next call ask again, this time with no working days to divide by.
    a.BJ.tavoldij = 0;
    a.HMI.munkanap = 0;
    ui->expectInput("Napi távolléti díj", "0");
    EXPECT_EQ(alap(sor("1301", 14)), 0);

    dialogok.atlagNapi = 10000;
    a.HMI.szamlalo[hmiSzamlalo::naptari] = 30;
    // The daily average of 10 000 is paid for 30 calendar days here, then as one day, then as an
    // hour of an 8-hour day. The average itself is asked for once and reused.
    EXPECT_EQ(alap(sor("1601", 15)), 300000);
    EXPECT_EQ(alap(sor("1602", 16)), 10000);
    EXPECT_EQ(alap(sor("1603", 17)), 1250);
    EXPECT_EQ(dialogok.atlagKerdesek, 1);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JogcimAlapTeszt, SickPayAndEkhoAdjustments) {
    a.BJ.brutto = 300000;
    a.BJ.tappenz = 12000;
    a.BJ.EKHOalap = 77777;
    JRtype r = sor("5101", 0);
    r.tappbol = true;
    EXPECT_EQ(alap(r), 312000);
    // With a row of this kind present, adding the 12 000 again would count the sick pay twice.
    hozzaad(sor("16019", 15));
    EXPECT_EQ(alap(r), 300000) << "a 160... row pays the sick pay itself";
    EXPECT_EQ(alap(sor("2001", 5)), 77777);
    EXPECT_EQ(alap(sor("2002", 99)), 77777);
}

TEST_F(JogcimAlapTeszt, EveryModeStaysFiniteWithoutDaysOrHours) {
    a.HMI.munkanap = 0;
    a.HMI.szamlalo[hmiSzamlalo::naptari] = 0;
    a.JVM.NapiOra = 0;
    a.JVM.mkeret = 0;
    a.BJ.brutto = 100000;
    a.BJ.ledolgoz = 100000;
    // A preset fee keeps the absence-fee mode from opening its question inside the loop.
    a.BJ.tavoldij = 5000;
    a.BJ.atlagker = 90000;
    for (int bermod = 0; bermod <= 4; ++bermod) {
        a.sorok.clear();
        JRtype& ab = hozzaad(sor("1101", 0, 348000));
        ab.sz_alap = 348000;
        a.JVM.bermod = bermod;
        for (int mod = 0; mod <= 25; ++mod) {
            if (mod == 8 || mod == 24) continue;  // asked, not divided
            const double b = alap(sor("9999", mod));
            EXPECT_TRUE(std::isfinite(b)) << "mode " << mod << " pay mode " << bermod;
        }
        // Switched on for this one check and off again, so that the next pay mode starts without a
        // frame.
        a.JVM.mkido = 1;
        EXPECT_EQ(alap(sor("9999", 23)), 0) << "frame without hours";
        a.JVM.mkido = 0;
    }
}

TEST(EmeltBetegszab, QuotaLessUsedDaysLimitsTheIncreasedRate) {
    CONFIGtype c{};
    c.bszemeltnap = 10;
    struct Eset {
        // The increased rate gets what is left of the 10 days: after 8 used, 4 new days split into
        // 2 and 2. With 12 used the remainder is taken as 0, not -2, so all 3 days are normal.
        int felhasznalt, napok, emelt, normal;
    } esetek[] = {{8, 4, 2, 2}, {0, 4, 4, 0}, {12, 3, 0, 3}, {10, 0, 0, 0}};
    for (const Eset& e : esetek) {
        BetegszabBontas b = EmeltBetegszabBontas(c, e.felhasznalt, e.napok);
        EXPECT_EQ(b.emelt, e.emelt) << e.felhasznalt << "/" << e.napok;
        EXPECT_EQ(b.normal, e.normal) << e.felhasznalt << "/" << e.napok;
    }
}

// 2025 law: the health-insurance base of a month is its TB base (the
// computation leaves the separate health-insurance base at 0): an item of 5 %
// of the health base of a 700 000 month is worth 35 000. The pension base stays the base of
// the separate 10 % pension contribution on a childcare fee (150 000 here),
// which the TB base must not raise.
TEST_F(JogcimAlapTeszt, TheHealthBaseOf2025IsTheTbBase) {
    a.BJ.TBalapUj = 700000;
    a.BJ.anyugdd = 150000;
    JRtype egeszseg = sor("3201", 7, 5);
    EXPECT_EQ(alap(egeszseg), 700000);
    // The result is the base alone, before the row's 10 % is applied, and it stays 150 000 beside
    // a TB base of 700 000.
    EXPECT_EQ(alap(sor("2111", 6, 10)), 150000);
    // With the TB base at zero, the same row falls back on the separate health-insurance base.
    a.BJ.TBalapUj = 0;
    a.BJ.aegbiztd = 400000;
    EXPECT_EQ(alap(egeszseg), 400000) << "a month with the separate health-insurance base";
}

}  // namespace
}  // namespace lbx::test
