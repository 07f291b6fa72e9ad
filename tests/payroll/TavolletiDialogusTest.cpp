// The rules of the absence-fee confirmation dialog: on-call amounts only
// through the 96-hour rule, the shift boxes by the 30 % rule, the totals
// following the boxes, and the recomputation from the stored months.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "payroll/absence/Tavolleti.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/payroll/TavolletiTeszt.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class TavolletiDialogusTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        tavAllapot(a, 0);
    }
    // Six months of 1 000 supplements each, with the given on-call and shift
    // figures in every month.
    static void tabla(TavolletiSzamolas& sz, double ugyeletOra, double muszakOra,
                      double ledolgOra) {
        for (std::size_t i = 0; i < 6; ++i) {
            TavolletiHonap& t = sz.TavolletiTabla[i];
            t.ev = "2025";
            t.ho = static_cast<int>(i) + 1;
            t.berpotlek = 1000 + 100 * static_cast<double>(i);
            t.ugyeletora = ugyeletOra;
            t.ugyeletft = 5000;
            t.muszakora = muszakOra;
            t.muszakft = 100 * static_cast<double>(i);
            t.ledolgora = ledolgOra;
            t.figyora = ledolgOra;
        }
    }

    // The company year with January to June stored for relationship 1/1 on
    // 8-hour days: 20 days worked and a stored supplement row (1102) of 1 600
    // in every month.
    static void muszakpotlekosHonapok() {
        CegEv iden;
        JVMtype jvm = munkaadatRekord(1, 1, 1, "2020.01.01");
        jvm.NapiOra = 8;
        iden.munkaadatok = {jvm};
        for (int m = 1; m <= 6; ++m) {
            iden.berj[m] = {berjRekord(1, 1, 1, m)};
            iden.hmid[m] = {tavHMI(1, 1, 1, m, std::string(20, '1'))};
            iden.berd[m] = {taroltSor("1102", 1600, 60, m)};
        }
        iden.iras();
    }

    SzkriptSzamfejtesUi dialogok;
    SzamfejtesAllapot a{dialogok};
};

TEST_F(TavolletiDialogusTeszt, OnCallFeesCountOnlyFromAnAverageOf96Hours) {
    struct Eset {
        double ora;
        const char* osszesen;
    };
    // supplements 6 * 1 000 + 1 500; on-call 6 * 5 000
    for (const Eset& e : {Eset{95.9, "7 500"}, Eset{96.0, "37 500"}}) {
        SCOPED_TRACE(e.ora);
        TavolletiSzamolas sz(a, 7);
        tabla(sz, e.ora, 3, 10);  // shift boxes ticked
        sz.TablaKiiras();
        EXPECT_EQ(sz.sorok.Edit14, e.osszesen);
        // Clearing the boxes takes out what counted, and nothing else.
        sz.Semmi2GombClick();
        EXPECT_EQ(sz.sorok.Edit14, "7 500");
    }
}

TEST_F(TavolletiDialogusTeszt, ShiftBoxesFollowThe30PercentRule) {
    struct Eset {
        double muszak, ledolg;
        bool jelolt;
    };
    for (const Eset& e : {Eset{48, 160, true}, Eset{47.9, 160, false}, Eset{5, 0, false}}) {
        SCOPED_TRACE(e.muszak);
        TavolletiSzamolas sz(a, 7);
        tabla(sz, 0, e.muszak, e.ledolg);
        sz.TablaKiiras();
        for (bool b : sz.muszakJelolt) EXPECT_EQ(b, e.jelolt);
    }
}

TEST_F(TavolletiDialogusTeszt, ClearingAShiftBoxTakesOutThatMonthsShiftAmountOnly) {
    TavolletiSzamolas sz(a, 7);
    tabla(sz, 0, 48, 160);
    sz.TablaKiiras();
    const std::string telj = sz.sorok.Edit13;
    ASSERT_EQ(sz.sorok.Edit14, "7 500");
    sz.muszakJelolt[3] = false;
    sz.CheckBoxClick();
    EXPECT_EQ(sz.sorok.Edit14, "7 200");
    EXPECT_EQ(sz.sorok.Edit13, telj);
    // Laying out the same values again keeps the operator's boxes.
    sz.TablaKiiras();
    EXPECT_FALSE(sz.muszakJelolt[3]);
    sz.MPFT1Change();  // "Jelöl"
    EXPECT_TRUE(sz.muszakJelolt[3]);
    EXPECT_EQ(sz.sorok.Edit14, "7 500");
}

TEST_F(TavolletiDialogusTeszt, LabelsMarkMonthsWithDaysOutsideTheRelationship) {
    TavolletiSzamolas sz(a, 1);
    sz.TablaNullazas();
    sz.TavolletiTabla[5].toredek = true;
    sz.TablaKiiras();
    EXPECT_EQ(sz.sorok.Label[0], "2024. július");
    EXPECT_EQ(sz.sorok.Label[5], "2024. december(T)");
}

TEST_F(TavolletiDialogusTeszt, RecomputationIgnoresTheBoxesUntilOneIsClicked) {
    muszakpotlekosHonapok();
    a.sorok = {{tavSor("1101", 0, 0, 348000), true}};  // 2 000 an hour
    a.futas.sor = 0;

    TavolletiSzamolas sz(a, 7);
    sz.FormActivate();
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, 0);  // nothing handed back before "Rendben"
    const double teljes = Kerekit(2, (9600.0 / 960 + 2000) * 8);
    EXPECT_EQ(sz.mezok.Edit17, TizedesSzoveg(teljes));
    for (bool b : sz.muszakJelolt) EXPECT_TRUE(b);

    sz.muszakJelolt[0] = false;
    sz.CheckBoxClick();
    const double kevesebb = Kerekit(2, (8000.0 / 960 + 2000) * 8);
    EXPECT_EQ(sz.mezok.Edit17, TizedesSzoveg(kevesebb));

    sz.UjraszamolGombClick();
    EXPECT_EQ(sz.mezok.Edit17, TizedesSzoveg(teljes));
    EXPECT_FALSE(sz.muszakJelolt[0]);
    sz.muszakJelolt[1] = false;
    sz.CheckBoxClick();
    EXPECT_EQ(sz.mezok.Edit17, TizedesSzoveg(Kerekit(2, (6400.0 / 960 + 2000) * 8)));

    sz.RendbenGombClick("abc");
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, 0);
}

// The dialog shows the hourly base rounded to 3 decimals but recomputes from
// the base itself: the fee confirmed is the fee of the silent computation,
// with and without supplements in the reference months.
TEST_F(TavolletiDialogusTeszt, TheConfirmedFeeIsTheSilentFeeToTheFiller) {
    a.sorok = {{tavSor("1101", 0, 0, 312000), true}};
    a.futas.sor = 0;
    {
        TavolletiSzamolas sz(a, 7);
        sz.FormActivate();
        EXPECT_EQ(sz.mezok.Edit20, "1 793,103");
        EXPECT_EQ(sz.mezok.Edit17, TizedesSzoveg(14344.83));  // 312 000 / 174 * 8
    }
    auto osszevetes = [&](const char* eset) {
        SCOPED_TRACE(eset);
        for (double alap = 300000; alap <= 1000000; alap += 4999) {
            SCOPED_TRACE(alap);
            a.sorok = {{tavSor("1101", 0, 0, alap), true}};
            TavolletiSzamolas csendes(a, 7);
            csendes.AlapTavolletiSzamol();
            TavolletiSzamolas dialogus(a, 7);
            dialogus.FormActivate();
            EXPECT_EQ(dialogus.mezok.Edit20, OsszegFormazElvalaszto(3, U' ', alap / 174));
            dialogus.RendbenGombClick(dialogus.mezok.Edit17);
            ASSERT_DOUBLE_EQ(dialogus.TavolletiDij, csendes.TavolletiDij);
        }
    };
    osszevetes("base wage only");
    muszakpotlekosHonapok();
    osszevetes("with shift supplements");
}

TEST_F(TavolletiDialogusTeszt, CombinedHourlyAndPerformancePay) {
    a.CONFIG.specbeall = 1;
    a.sorok = {{tavSor("1101", 0, 0, 2000), true}};
    a.futas.sor = 0;
    TavolletiSzamolas sz(a, 7);
    tabla(sz, 0, 0, 100);
    for (TavolletiHonap& t : sz.TavolletiTabla) {
        t.teljpotlek = 10000;
        t.figyora = 50;
        t.dolgozott = true;
    }
    sz.mezok.Edit21 = "300,0";
    sz.TablaKiiras();
    sz.TablaUjraSzamol();
    // (60 000 + 300 * 2 000) / 600 * 8
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, 8800);
    EXPECT_EQ(sz.mezok.Edit22, "25,000");  // supplements 7 500 over 300 hours
    EXPECT_EQ(sz.mezok.Edit23, "8 600,00");
}

}  // namespace
}  // namespace lbx::test
