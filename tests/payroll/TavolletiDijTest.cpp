// The absence fee from stored months of two years: the reference months, the
// code sets, the base by pay mode, the hours taken into account, the
// combined variant and the operations the gross-income step calls.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "payroll/absence/Tavolleti.h"
#include "payroll/engine/TavolletiDij.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/payroll/TavolletiTeszt.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class TavolletiDijTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        tavAllapot(a, 0);
    }
    // Adds a base-wage row to the work list and makes it the row valued.
    void alapber(double erteke, const char* kod = "1101") {
        a.sorok.push_back({tavSor(kod, 0, 0, erteke), true});
        a.futas.sor = static_cast<int>(a.sorok.size()) - 1;
    }
    static void evIras(const CegEv& ev, const std::string& evSzam) {
        ev.iras(adatEvKonyvtar(evSzam));
    }
    static JVMtype munkaadat(int bermod = 0) {
        JVMtype m = munkaadatRekord(1, 1, 1, "2020.01.01");
        m.NapiOra = 8;
        m.bermod = bermod;
        return m;
    }

    SzkriptSzamfejtesUi dialogok;
    SzamfejtesAllapot a{dialogok};
};

TEST_F(TavolletiDijTeszt, BasicFeeWithoutWorkedHoursIsHourlyBaseTimesDailyHours) {
    alapber(348000);
    TavolletiSzamolas sz(a, 3);
    EXPECT_DOUBLE_EQ(sz.haviOrak(), 168);
    sz.AlapTavolletiSzamol();  // 2024 has no folder: its months are empty
    EXPECT_EQ(sz.mezok.Edit19, "174,000");
    EXPECT_EQ(sz.mezok.Edit20, "2 000,000");
    EXPECT_EQ(sz.mezok.Edit21, "0,0");
    EXPECT_EQ(sz.mezok.Edit22, "0");
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, 16000);
    EXPECT_EQ(sz.mezok.Edit17, "16000");
    EXPECT_FALSE(folderExists(findPath(adatEvKonyvtar("2024"))));
}

TEST_F(TavolletiDijTeszt, JanuaryReadsJulyToDecemberOfThePreviousYear) {
    CegEv tavaly;
    tavaly.munkaadatok = {munkaadat()};
    tavaly.berj[7] = {berjRekord(1, 1, 1, 1)};
    tavaly.hmid[7] = {tavHMI(1, 1, 1, 1, std::string(20, '1'))};
    // The last row is of a storing that did not finish: no result carries it.
    tavaly.berd[7] = {taroltSor("1102", 10000, 20), taroltSor("11048", 5000),
                      taroltSor("11048", 99999, 0, 3)};
    // August: a day outside the relationship drops its shift amount and hours.
    tavaly.berj[8] = {berjRekord(1, 1, 1, 2)};
    tavaly.hmid[8] = {tavHMI(1, 1, 1, 2, std::string(10, '1') + "T")};
    tavaly.berd[8] = {taroltSor("1102", 8000, 16, 2), taroltSor("11047", 3000, 0, 2)};
    evIras(tavaly, "2024");
    alapber(348000);

    TavolletiSzamolas sz(a, 1);
    sz.AlapTavolletiSzamol();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sz.TavolletiTabla[i].ev, "2024");
        EXPECT_EQ(sz.TavolletiTabla[i].ho, 7 + i);
    }
    const TavolletiHonap& jul = sz.TavolletiTabla[0];
    EXPECT_DOUBLE_EQ(jul.teljpotlek, 5000);
    EXPECT_DOUBLE_EQ(jul.berpotlek, 10000);
    EXPECT_DOUBLE_EQ(jul.muszakft, 10000);
    EXPECT_DOUBLE_EQ(jul.ledolgora, 160);
    EXPECT_DOUBLE_EQ(jul.figyora, 21 * 8);  // previous year: workdays less lost days
    const TavolletiHonap& aug = sz.TavolletiTabla[1];
    EXPECT_TRUE(aug.toredek);
    EXPECT_DOUBLE_EQ(aug.berpotlek, 3000);
    EXPECT_DOUBLE_EQ(aug.muszakft, 0);
    EXPECT_DOUBLE_EQ(aug.muszakora, 0);
    EXPECT_EQ(sz.mezok.Edit21, "168,0");  // August's hours are not taken into account
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, Kerekit(2, (18000.0 / 168 + 348000.0 / 174) * 8));
}

TEST_F(TavolletiDijTeszt, TwoResultsOfOneWorkDataCountTheMonthsHoursOnce) {
    CegEv iden;
    iden.munkaadatok = {munkaadat()};
    iden.berj[3] = {berjRekord(1, 1, 1, 1), berjRekord(1, 1, 1, 2)};
    iden.hmid[3] = {tavHMI(1, 1, 1, 1, std::string(10, '1'))};
    iden.berd[3] = {taroltSor("1103", 4000, 10)};
    evIras(iden, "2025");
    alapber(348000);

    TavolletiSzamolas sz(a, 4);
    sz.AlapTavolletiSzamol();
    const TavolletiHonap& mar = sz.TavolletiTabla[5];
    EXPECT_DOUBLE_EQ(mar.ledolgora, 80);
    EXPECT_DOUBLE_EQ(mar.figyora, 80);
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, Kerekit(2, (4000.0 / 80 + 348000.0 / 174) * 8));
}

TEST_F(TavolletiDijTeszt, MissingWorkDataIsReportedAndTheLastRecordUsed) {
    CegEv iden;
    iden.munkaadatok = {munkaadat()};
    iden.berj[2] = {berjRekord(1, 1, 7, 1)};
    iden.hmid[2] = {tavHMI(1, 1, 7, 1, std::string(5, '1'), 0)};
    evIras(iden, "2025");
    alapber(348000);
    ui->expectMessage(
        "Súlyos hiba! Nem találom a szükséges idei kiegészítő munkaidő adatot (2025.02)! "
        "Kérjen segítséget a program forgalmazójától!");
    TavolletiSzamolas sz(a, 4);
    sz.AlapTavolletiSzamol();
    EXPECT_DOUBLE_EQ(sz.TavolletiTabla[4].ledolgora, 40);  // 0-hour days count the daily hours
}

// A monthly wage is divided by 174 hours for eight daily hours (pro rata for
// others), whatever the month's workdays, the relationship's kind or the
// hours handed over; the other pay modes by the hours of the month.
TEST_F(TavolletiDijTeszt, TheDivisorOfAMonthlyWageIs174HoursForEightDailyHours) {
    struct Eset {
        const char* nev;
        int bermod, munkanap;
        double napiOra;
        Integer jelleg, fizunmod;
        const char* oszto;
    };
    const Eset esetek[] = {
        {"21 workdays", 0, 21, 8, 0, 0, "174,000"},
        {"23 workdays", 0, 23, 8, 0, 0, "174,000"},
        {"four hours a day", 0, 22, 4, 0, 0, "87,000"},
        {"six hours a day", 0, 22, 6, 0, 0, "130,500"},
        {"public work", 0, 22, 8, 54, 0, "174,000"},
        {"holidays paid with a monthly wage", 0, 22, 4, 0, 251, "87,000"},
        {"hourly pay", 1, 22, 4, 0, 0, "46,000"},  // 4 / 8 x (1 + 22) x 4
        {"working-time frame", 3, 22, 8, 0, 0, "184,000"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        tavAllapot(a, e.bermod);
        a.HMI.munkanap = e.munkanap;
        a.JVM.NapiOra = e.napiOra;
        a.JV.jelleg = e.jelleg;
        a.CONFIG.fizunmod = e.fizunmod;
        a.sorok.clear();
        alapber(348000);
        TavolletiSzamolas sz(a, 8);  // one weekday public holiday in August
        sz.AlapTavolletiSzamol();
        EXPECT_EQ(sz.mezok.Edit19, e.oszto);
        if (e.bermod != 0) continue;
        // 348 000 / 87 an hour for four hours is a day's 16 000 too.
        EXPECT_DOUBLE_EQ(sz.TavolletiDij, 16000);
        sz.TablaNullazas();
        sz.TablaAdatFeltoltes(176);
        EXPECT_EQ(sz.mezok.Edit19, e.oszto);
        EXPECT_DOUBLE_EQ(sz.TavolletiDij, 16000);
    }
}

TEST_F(TavolletiDijTeszt, BaseByItemAndPayMode) {
    struct Eset {
        const char* nev;
        int bermod;
        bool ertekeltAz1182;
        double alap;
    };
    const Eset esetek[] = {
        {"work list without 1182", 0, false, 300000},
        {"1182 valued itself", 0, true, 100000},
        {"performance pay", 2, false, 0},
        {"working-time frame", 3, false, 300000},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        tavAllapot(a, e.bermod);
        a.sorok = {{tavSor("1101", 0, 0, 300000), true}, {tavSor("1182", 0, 0, 100000), true}};
        a.futas.sor = e.ertekeltAz1182 ? 1 : -1;
        TavolletiSzamolas sz(a, 3);
        sz.AlapTavolletiSzamol();
        EXPECT_DOUBLE_EQ(kijelzettSzam(sz.mezok.Edit15), e.alap) << sz.mezok.Edit15;
    }
}

TEST_F(TavolletiDijTeszt, PerformancePayCountsBaseWageLessSickLeavePay) {
    CegEv iden;
    iden.munkaadatok = {munkaadat(2)};
    BJtype bj = berjRekord(1, 1, 1, 1);
    bj.betegsz = 20000;
    iden.berj[2] = {bj};
    iden.hmid[2] = {tavHMI(1, 1, 1, 1, std::string(20, '1'))};
    iden.berd[2] = {taroltSor("1101", 200000), taroltSor("1102", 5000, 10)};
    evIras(iden, "2025");
    tavAllapot(a, 2);
    alapber(300000);
    TavolletiSzamolas sz(a, 3);
    sz.AlapTavolletiSzamol();
    EXPECT_DOUBLE_EQ(sz.TavolletiTabla[5].teljpotlek, 180000);
    EXPECT_DOUBLE_EQ(sz.TavolletiTabla[5].berpotlek, 5000);
    EXPECT_DOUBLE_EQ(sz.TavolletiTabla[5].muszakft, 0);
    EXPECT_DOUBLE_EQ(kijelzettSzam(sz.mezok.Edit15), 0);
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, Kerekit(2, 185000.0 / 160 * 8));
}

TEST_F(TavolletiDijTeszt, ZeroPercentageAndZeroDailyHoursAreAskedFor) {
    tavAllapot(a, 1);
    a.JV.tavdij = 0;
    a.JVM.NapiOra = 0;
    JRtype jr = tavSor("1101", 0, 0, 2000);
    jr.sz_alap = 2000;
    a.sorok = {{jr, true}};
    a.futas.sor = 0;
    ui->expectMessage(TAVDIJ_SZAZALEK_NINCS);
    ui->expectInput(NAPI_ORA_KERDES, "7,5");
    TavolletiSzamolas sz(a, 3);
    sz.TablaNullazas();
    sz.TablaAdatFeltoltes(160);
    EXPECT_DOUBLE_EQ(a.JV.tavdij, 100);
    EXPECT_DOUBLE_EQ(a.JVM.NapiOra, 7.5);
    EXPECT_EQ(sz.mezok.Edit18, "7,5");
    // base = 2000 * 7.5 / 8 * 160; divisor = 7.5 / 8 * 160
    EXPECT_EQ(sz.mezok.Edit15, "300 000");
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, 15000);
}

TEST_F(TavolletiDijTeszt, NoDivisorIsReported) {
    tavAllapot(a, 7);
    alapber(300000);
    ui->expectMessage(ORAI_TAVDIJ_HIBA);
    TavolletiSzamolas sz(a, 3);
    sz.AlapTavolletiSzamol();
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, 0);
}

class TavolletiValtozatTeszt : public TavolletiDijTeszt {
  protected:
    void SetUp() override {
        TavolletiDijTeszt::SetUp();
        installSettings().set(setting::KombinaltTavolletiUgyfelKodok, "77");
        UgyfelKod = 77;
        tavAllapot(a, 1);
        a.CONFIG.specbeall = 1;
        JRtype jr = tavSor("1101", 0, 0, 2000);
        jr.sz_alap = 2000;
        a.sorok = {{jr, true}};
        a.futas.sor = 0;
    }
};

TEST_F(TavolletiValtozatTeszt, ExtendedSetsAndHoursPaidAtTheBaseWage) {
    CegEv iden;
    iden.berj[5] = {berjRekord(1, 1, 1, 1)};
    iden.hmid[5] = {tavHMI(1, 1, 2, 1, std::string(20, '1'))};  // any work data
    iden.berd[5] = {taroltSor("11044", 1000, 2), taroltSor("11045", 2000, 3),
                    taroltSor("1101", 0, 150),
                    taroltSor("11045", 7000, 5, 2)};  // the last: no result
    // A month without a result: its hours do not count.
    iden.hmid[4] = {tavHMI(1, 1, 1, 1, std::string(20, '1'))};
    evIras(iden, "2025");
    TavolletiSzamolas sz(a, 7);
    ASSERT_TRUE(sz.valtozatSzerint());
    sz.AlapTavolletiSzamol();
    const TavolletiHonap& maj = sz.TavolletiTabla[4];
    EXPECT_DOUBLE_EQ(maj.berpotlek, 3000);
    EXPECT_DOUBLE_EQ(maj.muszakft, 1000);
    EXPECT_DOUBLE_EQ(maj.ugyeletft, 2000);
    EXPECT_DOUBLE_EQ(maj.figyora, 150);
    EXPECT_FALSE(maj.dolgozott);
    EXPECT_DOUBLE_EQ(sz.TavolletiTabla[3].ledolgora, 0);
    EXPECT_EQ(sz.mezok.Edit21, "160,0");
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, Kerekit(2, (3000.0 + 150 * 2000) / 160 * 8));
    // The dialog's recomputation leaves the variant's fee alone.
    sz.TablaKiiras();
    sz.TablaUjraSzamol();
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, Kerekit(2, (3000.0 + 150 * 2000) / 160 * 8));
}

TEST_F(TavolletiValtozatTeszt, NoWorkedHoursGiveHourlyBaseTimesDailyHours) {
    TavolletiSzamolas sz(a, 7);
    sz.AlapTavolletiSzamol();
    // base 2000 * 8 / 8 * hours over the divisor 8 / 8 * hours: 2000 an hour
    EXPECT_DOUBLE_EQ(sz.TavolletiDij, 16000);
    EXPECT_EQ(sz.mezok.Edit16, "0");
    EXPECT_EQ(sz.mezok.Edit22, "0");
}

TEST_F(TavolletiValtozatTeszt, FolderCodesNeedTheFolderPrefix) {
    installSettings().set(setting::KombinaltTavolletiUgyfelKodok, "");
    installSettings().set(setting::KombinaltTavolletiMappaUgyfelKodok, "77");
    TavolletiSzamolas sz(a, 7);
    EXPECT_FALSE(sz.valtozatSzerint());
    CegKonyvtar = "dervan01";
    EXPECT_TRUE(sz.valtozatSzerint());
    a.CONFIG.specbeall = 0;
    EXPECT_FALSE(sz.valtozatSzerint());
}

TEST_F(TavolletiDijTeszt, OperationsOfTheGrossStep) {
    tavolletiDijTelepites();
    alapber(348000);
    TavolletiDijSzamito& sz = tavolletiDijSzamito();
    EXPECT_DOUBLE_EQ(sz.Alap(a, 3), 16000);
    EXPECT_DOUBLE_EQ(sz.Orakbol(a, 3, 176), 16000);  // a monthly wage: 174 whatever the hours
    // The dialog gets the activated computation: the fee shown, 0 handed back
    // until "Rendben".
    dialogok.tavolleti = [](TavolletiSzamolas& d) {
        EXPECT_DOUBLE_EQ(d.TavolletiDij, 0);
        EXPECT_EQ(d.mezok.Edit17, "16000");
        d.RendbenGombClick("16 000,5");
        return d.TavolletiDij;
    };
    EXPECT_DOUBLE_EQ(sz.Megerosites(a, 3), 16000.5);
    dialogok.tavolleti = [](TavolletiSzamolas&) { return 0.0; };  // "Mégse"
    EXPECT_DOUBLE_EQ(sz.Megerosites(a, 3), 0);
    tavolletiDijSzamitoBeallitas(nullptr);
}

}  // namespace
}  // namespace lbx::test
