/*
 * Exercises the gross-income computation at two depths: bruttoElokeszites alone on a fresh
 * BruttoFutas, to read the limits it derives, and the whole run through futtatas, to read the
 * valued rows and the totals in a.BJ. A case seeds the state and, where earlier results matter,
 * the monthly record files, then queues the dialog answers and messages, and only then runs.
 * Expectations must be queued before the run, and ui->done() afterwards tells whether they were
 * used up. Except for the zero-count case, loops over several inputs reuse the same a, so whatever
 * a run changes has to be set again for the next pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "tests/payroll/BruttoTeszt.h"
#include "tests/support/AllandoValaszUi.h"

namespace lbx::test {
namespace {

// --- Preparation -------------------------------------------------------------

TEST_F(BruttoTeszt, SickLeaveOfTheYearWarnsOnlyAboveFifteenDays) {
    struct Eset {
        int korabbi, aktualis;
        bool figyelmeztet;
    };
    // The limit has to be exceeded, not just reached: 10 + 6 = 16 days warn, 9 + 6 = 15 do not.
    for (Eset e : {Eset{10, 6, true}, Eset{9, 6, false}}) {
        SCOPED_TRACE(e.korabbi);
        HMItype jan = hmiHonap(1, 1, 1, 5, 1);
        napKod(jan, 1, e.korabbi, 6);
        HMItype masik = hmiHonap(1, 2, 1, 5, 1);  // another relationship
        // These twenty days must stay out of the sum; counted in, they would push even the 9 + 6
        // case over the limit.
        napKod(masik, 1, 20, 6);
        rekordokIrasa(hmidFajl(1), std::vector<HMItype>{jan, masik});
        HMItype marc = hmiHonap(1, 1, 1, 0, HONAP);
        // The arguments are the first and the last day, so days 3 to 2 + 6 = 8 give exactly six
        // sick days.
        napKod(marc, 3, 2 + e.aktualis, 6);
        HMItype tarolt = hmiHonap(1, 1, 1, 4, HONAP);  // claimed by a stored computation
        napKod(tarolt, 10, 20, 6);
        // The claimed record comes first in the file, so simply taking the first March record
        // would yield 11 days (10 to 20) instead of 6.
        rekordokIrasa(hmidFajl(HONAP), std::vector<HMItype>{tarolt, marc});
        if (e.figyelmeztet)
            ui->expectMessage(
                "A korábban kivett betegszabadság napjaival (10) az aktuális "
                "hónapban megadott (6) átlépi a maximális 15 napot!");
        BruttoFutas f(a, HONAP);
        bruttoElokeszites(f);
        EXPECT_EQ(f.korabbiBetegszab, e.korabbi);
        EXPECT_EQ(f.aktualisBetegszab, e.aktualis);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

TEST_F(BruttoTeszt, MinimumSocialSecurityBaseFollowsTheDaysInTheRelationship) {
    struct Eset {
        int jelleg, kieso, naptari;
        Byte nincsMin;
        double vart;
    };
    // The full base of 87240 is 30% of the 290800 minimum wage. It stays whole when no day is
    // missed, even with 31 calendar days, while 5 missed days out of 30 leave 87240 x 25 / 30 =
    // 72700. Kind 19 and the NincsMinTBJalap flag each bring it to 0.
    for (Eset e : {Eset{0, 0, 31, 0, 87240}, Eset{0, 5, 30, 0, 72700}, Eset{19, 0, 31, 0, 0},
                   Eset{0, 0, 31, 1, 0}}) {
        SCOPED_TRACE(e.vart);
        a.JV.jelleg = e.jelleg;
        a.JV.NincsMinTBJalap = e.nincsMin;
        szamlalo(hmiSzamlalo::kieso) = e.kieso;
        szamlalo(hmiSzamlalo::naptari) = e.naptari;
        BruttoFutas f(a, HONAP);
        bruttoElokeszites(f);
        EXPECT_EQ(f.minTBalap, e.vart);
    }
}

TEST_F(BruttoTeszt, UnderTwentyFiveAllowanceLeavesWhatTheMonthsStoredResultsDidNotUse) {
    a.JV.SZJA25kedv = 1;
    a.JV.SZJA25osszeg = 100000;
    a.JV.SZJA25kezd.set("2025.01.01");
    a.JV.SZJA25vege.set("2025.12.31");
    struct Eset {
        double tarolt, maradek;
        bool hiba;
    };
    // The remainder is the allowance less what is already stored: 100000 - 70000 = 30000. When
    // more is stored than allowed, the remainder is left negative, 100000 - 120000 = -20000, and a
    // message goes with it; it is not cut to 0.
    for (Eset e : {Eset{70000, 30000, false}, Eset{120000, -20000, true}}) {
        SCOPED_TRACE(e.tarolt);
        BJtype sajat = berjRekord(1, 2, 1, 1);
        sajat.SZJA25 = e.tarolt;
        BJtype idegen = berjRekord(2, 1, 1, 1);
        // This record must not reduce the allowance; if it did, the first case would leave -20000
        // instead of 30000.
        idegen.SZJA25 = 50000;
        rekordokIrasa(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", HONAP),
                      std::vector<BJtype>{sajat, idegen});
        if (e.hiba) ui->expectMessage("Több 25 év alatti kedvezmény van tárolva");
        BruttoFutas f(a, HONAP);
        bruttoElokeszites(f);
        EXPECT_TRUE(f.szja25);
        EXPECT_EQ(a.BJ.SZJAKt25, 100000);
        EXPECT_EQ(f.maradek25, e.maradek);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

// --- Row loop and valuation by calculation mode -------------------------------

TEST_F(BruttoTeszt, CalendarDayProportionCountsEveryPaidDayButNotUnpaidLeave) {
    honap(21, 18, 30);
    // The 18 worked days and these 2 + 1 + 8 + 1 days fill all 30 calendar days. Without the one
    // unpaid day the row is worth 300000 x 29 / 30 = 290000, while its base keeps the full monthly
    // amount.
    szamlalo(hmiSzamlalo::fizUnnep) = 2;
    szamlalo(hmiSzamlalo::fizSzabadsag) = 1;
    szamlalo(hmiSzamlalo::munkaszunet) = 8;
    szamlalo(hmiSzamlalo::fnSzabadsag) = 1;
    JRtype& r = hozzaad(sor("1150", 20, 300000));
    futtatas();
    EXPECT_EQ(r.sz_alap, 300000);
    EXPECT_EQ(r.sz_ert, 290000);
    EXPECT_EQ(a.BJ.brutto, 290000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoTeszt, TeleworkCostIsTaxFreeUpToTenPercentOfTheMinimumWage) {
    JRtype t = sor("1707", 8, 40000);
    t.mibol = 1;
    // Zeroed so that the percentages of 100 checked below can only come from the run.
    t.Szocalap = t.NYJalap = t.EGBalap = t.SZJAalp = 0;
    JRtype& r = hozzaad(t);
    hozzaad(sor("1101", 0, 400000));
    futtatas();
    EXPECT_EQ(r.mibol, 0);
    EXPECT_EQ(r.ktsg_ft, 29080);
    EXPECT_EQ(r.ktsg_alapokbol_is, 1);
    EXPECT_EQ(r.Szocalap, 100);
    EXPECT_EQ(r.EGBalap, 100);
    EXPECT_EQ(r.SZJAalp, 100);
    EXPECT_EQ(r.sz_ert, 40000);
    EXPECT_EQ(a.BJ.ktsg_ft, 29080);
    // Only the part above the tax-free cost is charged: 10% of 290800 is 29080, so the 40000 row
    // adds 10920 to the 400000 of the base wage.
    EXPECT_EQ(a.BJ.SzocAlap, 400000 + 40000 - 29080);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoTeszt, TeleworkWithoutAnAmountIsLeftOutOfTheComputation) {
    JRtype t = sor("1707", 8, 0);
    t.mibol = 1;
    JRtype& r = hozzaad(t);
    // Leaving the amount question unanswered drops the row: its tick is cleared and a message
    // names it, so later steps do not see it as a selected row worth 0.
    ui->expectInput("Havi összeg:", std::nullopt);
    ui->expectMessage("FIGYELEM! Nem állította be a bértáblban a 1707 Távmunka végzés");
    futtatas();
    EXPECT_FALSE(a.sorok[0].jelolt);
    EXPECT_EQ(r.sz_ert, 0);
    EXPECT_EQ(a.BJ.brutto, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoTeszt, OnlyCheckedIncreasingGrossRowsNotYetValuedAreValued) {
    JRtype& nemJelolt = hozzaad(sor("1150", 8, 1000), false);
    JRtype csokkento = sor("1151", 8, 2000);
    csokkento.noveli = false;
    JRtype& cs = hozzaad(csokkento);
    JRtype kesz = sor("1152", 8, 3000);
    kesz.sz_ert = 77;
    JRtype& k = hozzaad(kesz);
    JRtype osszes = sor("1153", 8, 4000.4);
    osszes.mibol = 7;
    JRtype& o = hozzaad(osszes);
    JRtype& ertekelt = hozzaad(sor("1154", 8, 5000));
    // The one row that reaches the bases brings 5000, well under the minimum base of 87240, hence
    // this question.
    ui->expectAsk("A foglalkoztatott TB. alapja kisebb", false);
    futtatas();
    EXPECT_EQ(nemJelolt.sz_ert, 0);
    EXPECT_EQ(cs.sz_ert, 0);
    EXPECT_EQ(k.sz_ert, 77);
    EXPECT_EQ(o.sz_ert, 4000) << "a total-income row only takes its rounded value";
    EXPECT_EQ(ertekelt.sz_ert, 5000);
    // Neither the preset 77 nor the 4000 of the total-income row enters the gross.
    EXPECT_EQ(a.BJ.brutto, 5000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// --- Day-proportional base pay ----------------------------------------------

TEST_F(BruttoTeszt, MonthlyPayTakesWorkedDaysAndPaidLeaveFromTheAbsenceFee) {
    struct Eset {
        int apa;
        double ertek, apaSzab;
    };
    // Worked days bring 400000 x 19 / 21 = 361905, and two days of paid leave at the 20000 fee
    // make it 401905. Three days counted under apaSzab add 24000, that is 8000 or 40% of the fee
    // for each.
    for (Eset e : {Eset{0, 401905, 0}, Eset{3, 425905, 24000}}) {
        SCOPED_TRACE(e.apa);
        // Leftovers would spoil the next pass: old rows would still be in the list, and NapiOra
        // must be back at 0 for the missing daily hours to be reported again.
        a.sorok.clear();
        a.BJ.ApaSzab = 0;
        a.JVM.NapiOra = 0;
        honap(21, 19);
        szamlalo(hmiSzamlalo::fizSzabadsag) = 2;
        szamlalo(hmiSzamlalo::apaSzab) = e.apa;
        dij.megerosites = 20000;
        JRtype& r = hozzaad(sor("1101", 0, 400000));
        ui->expectMessage("Állítsa be a napi óraszámot");
        if (e.apa) ui->expectMessage("tekintettel 24'000 Ft összeget számfejtettem");
        futtatas();
        EXPECT_EQ(a.BJ.tavoldij, 20000);
        EXPECT_EQ(r.sz_ert, e.ertek);
        EXPECT_EQ(a.BJ.ledolgoz, 361905);
        EXPECT_EQ(a.BJ.ApaSzab, e.apaSzab);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

TEST_F(BruttoTeszt, CompanyMemberIsPaidByCalendarDaysWithHalvesToEven) {
    a.JV.jelleg = 1;
    honap(21, 17, 30);
    szamlalo(hmiSzamlalo::kieso) = 5;
    JRtype& r = hozzaad(sor("1101", 0, 300001));
    ui->expectInput("A vállalkozó szoc.hozzájár. alapja kisebb", std::nullopt);
    futtatas();
    // Calendar days less the missed ones give 300001 x 25 / 30 = 250000.83, rounded to 250001. A
    // share by workdays, 17 / 21, would have given 242858.
    EXPECT_EQ(r.sz_ert, 250001);
    EXPECT_EQ(a.BJ.ledolgoz, 250001);
    EXPECT_EQ(dij.alapHivasok, 1) << "a company member gets the basic fee";
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoTeszt, IncreasedSickLeaveUsesWhatIsLeftOfTheYearlyQuota) {
    a.CONFIG.bszemeltnap = 10;
    a.CONFIG.bszemeltszaz = 100;
    HMItype jan = hmiHonap(1, 1, 1, 5, 1);
    // January uses up eight of the ten days in the quota, so only 2 of the 4 sick days in March
    // get the increased rate.
    napKod(jan, 1, 8, 6);
    rekordokIrasa(hmidFajl(1), std::vector<HMItype>{jan});
    honap(21, 17);
    szamlalo(hmiSzamlalo::betegszab) = 4;
    dij.megerosites = 20000;
    JRtype& r = hozzaad(sor("1101", 0, 400000));
    ui->expectMessage("az adott hónapban 2 napra ezzel fogok számolni!");
    futtatas();
    EXPECT_EQ(a.BJ.BSZemeltNap, 2);
    EXPECT_EQ(a.BJ.BSZemeltOssz, 40000);
    // Two days at the ordinary 70% of the 20000 fee are 28000, and the two increased ones at 100%
    // are 40000. The row then adds this 68000 to the worked share of the wage, 400000 x 17 / 21 =
    // 323810.
    EXPECT_EQ(a.BJ.betegsz, 28000 + 40000);
    EXPECT_EQ(r.sz_ert, 323810 + 68000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoTeszt, PerformancePercentageGoesIntoTheWorkedCells) {
    for (int k = 0; k < 5; ++k) a.HMI.nap[k].kod = 1;
    struct Eset {
        int bermod;
        std::vector<double> valaszok;
        double cella, ertek;
    };
    // Mode 2 pays by the exact answer, 300000 x 1.055 = 316500, although the cell holds the
    // rounded 106. Mode 4 takes the hours first and the percentage second: 2000 x 160 x 1.055 =
    // 337600.
    for (const Eset& e : {Eset{2, {105.5}, 106, 316500}, Eset{4, {160, 105.5}, 105.5, 337600}}) {
        SCOPED_TRACE(e.bermod);
        a.sorok.clear();
        a.JVM.bermod = e.bermod;
        // a.HMI still carries the cells of the previous pass, so the order of the cases matters.
        // Mode 2 goes first while they are 0, as its file check needs; the next pass stores 106,
        // so finding 105.5 in the file proves that the run wrote it.
        HMItype tarolt = a.HMI;
        rekordokIrasa(hmidFajl(HONAP), std::vector<HMItype>{tarolt});
        a.HMIbeolvasott = tarolt;
        dialogok.szorzok.assign(e.valaszok.begin(), e.valaszok.end());
        JRtype& r = hozzaad(sor("1101", 0, e.bermod == 2 ? 300000 : 2000));
        futtatas();
        EXPECT_EQ(a.HMI.ora[0].telj, e.cella);
        // Only cells 0 to 4 were coded as worked, so cell 5 must not receive the percentage.
        EXPECT_EQ(a.HMI.ora[5].telj, 0);
        EXPECT_EQ(r.sz_ert, e.ertek);
        const double fajlban = rekordokOlvasasa<HMItype>(hmidFajl(HONAP)).at(0).ora[0].telj;
        EXPECT_EQ(fajlban, e.bermod == 4 ? 105.5 : 0) << "only hourly with performance writes";
        EXPECT_EQ(dialogok.szorzoCimkek.back(), "Havi telj. százalék");
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

TEST_F(BruttoTeszt, LastMonthOfAFrameSettlesTheHoursOfTheWholeFrame) {
    a.CONFIG.mkautomataelsz = 1;
    a.JVM.bermod = 3;
    // A frame of two months starting in February makes March its last month, which is what
    // triggers the settlement.
    a.JVM.mkkezd = 2;
    a.JVM.mkido = 2;
    a.JVM.mkeret = 336;
    auto orakkal = [](HMItype h) {
        for (int k = 0; k < 42; ++k) h.ora[k].ora = h.nap[k].kod == 1 ? 8 : 0;
        return h;
    };
    const HMItype feb = orakkal(hmiHonap(1, 1, 1, 5, 2));  // 20 workdays
    a.HMI = orakkal(hmiHonap(1, 1, 1, 0, HONAP));          // 21 workdays
    rekordokIrasa(hmidFajl(2), std::vector<HMItype>{feb});
    rekordokIrasa(hmidFajl(HONAP), std::vector<HMItype>{a.HMI});
    JRtype& r = hozzaad(sor("1101", 0, 400000));
    ui->expectAsk("Most van az utolsó, 2. hónap a munkaidőkeretből. Elszámoljuk az órákat?", true);
    // February's 20 x 8 = 160 hours and March's 21 x 8 = 168 make 328, 8 short of the 336 in the
    // frame. Taking them off March leaves the 160 hours that the dialog then approves.
    ui->expectAsk("Csökkenthetem az óraszámot a teljes időszak hiányzó óráival (-8)?", true);
    dialogok.szorzok = {160};
    futtatas();
    EXPECT_EQ(a.JVM.mkszam, 1) << "settled month by month for the rest of the run";
    EXPECT_EQ(dialogok.szorzoCimkek, std::vector<std::string>{"Havi ledolg. óra jóváhagyás"});
    // The monthly wage follows the approved hours: 400000 x 160 / 168 = 380952.
    EXPECT_EQ(a.BJ.ledolgoz, 380952);
    EXPECT_EQ(r.sz_ert, 380952);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BruttoTeszt, ZeroDaysAndHoursGiveFiniteAmountsInEveryPayMode) {
    struct Eset {
        int bermod;
        const char* nullaKod;  // the row named by the zero-count message
    };
    for (Eset e :
         {Eset{0, nullptr}, Eset{1, "1150"}, Eset{2, nullptr}, Eset{3, "1101"}, Eset{4, nullptr}}) {
        SCOPED_TRACE(e.bermod);
        // Stands in for the fixture's scripted ui, so the questions of each mode need not be
        // queued one by one.
        AllandoValaszUi port(false);
        setUi(&port);
        SzkriptSzamfejtesUi d;
        d.szorzok.assign(10, 8);
        d.hmi = [](int, HMItype&) {};
        SzamfejtesAllapot s(d);
        s.tavolleti = &dij;
        dij.megerosites = 10000;
        s.urlap.honap = HONAP;
        s.JV = a.JV;
        s.DR = a.DR;
        s.JVM = a.JVM;
        s.JVM.bermod = e.bermod;
        s.JVM.NapiOra = 0;
        s.JVM.mkeret = 0;
        s.JVM.mkido = 1;
        // Workdays and worked days are left unset while sick and paid leave are not, so absence
        // fees still flow through the formulas. A division by a zero count would end as infinity
        // or NaN in a double, and that would spread into the totals.
        s.HMI.szamlalo[hmiSzamlalo::naptari] = 30;
        s.HMI.szamlalo[hmiSzamlalo::betegszab] = 2;
        s.HMI.szamlalo[hmiSzamlalo::fizSzabadsag] = 1;
        s.sorok.push_back({sor("1101", 0, 300000), true});
        s.sorok.push_back({sor("1150", 0, 50000), true});
        s.sorok.push_back({sor("1160", 9, 0), true});
        BruttoJovedelemSzamitas(s, true);
        // port is destroyed at the end of this pass, so the fixture's ui must be put back before
        // then.
        setUi(ui.get());
        for (const MunkaSor& r : s.sorok) {
            EXPECT_TRUE(std::isfinite(r.jr.sz_ert)) << r.jr.kod.get();
            EXPECT_TRUE(std::isfinite(r.jr.sz_alap)) << r.jr.kod.get();
            EXPECT_TRUE(std::isfinite(r.jr.szorzo)) << r.jr.kod.get();
        }
        for (double v : {s.BJ.brutto, s.BJ.ledolgoz, s.BJ.betegsz, s.BJ.BSZemeltOssz, s.BJ.TBalapUj,
                         s.BJ.SzocAlap, s.BJ.adoalap, s.BJ.ApaSzab})
            EXPECT_TRUE(std::isfinite(v));
        // Modes 1 and 3 are expected to name the row they could not count for; for the other modes
        // the message is not checked.
        if (e.nullaKod) {
            EXPECT_TRUE(port.uzent(std::string("Figyelem! A(z) ") + e.nullaKod + " jogcím"));
        }
    }
}

}  // namespace
}  // namespace lbx::test
