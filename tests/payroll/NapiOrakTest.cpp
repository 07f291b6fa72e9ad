// The daily-hours grid: its rows and texts, the totals at loading and after
// an edit, the average performance, the write-back and the clearing.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "payroll/worktime/NapiOrak.h"
#include "tests/payroll/MunkaidoTeszt.h"

namespace lbx::test {
namespace {

class NapiOrak : public MunkaidoTeszt {
  protected:
    // HMIrek := the base month with the daily hours.
    void honap(int m) {
        HMIrek = HMItype{};
        HMIalapraAll(m);
    }
    static const std::string& cella(const NapiOraRacs& r, std::size_t sor, int oszlop) {
        return r.sorok.at(sor)[oszlop];
    }
};

TEST_F(NapiOrak, JanuaryRowsTotalsAndTexts) {
    honap(1);
    nap(2).kod = 2;  // paid leave with 0 hours counts the daily hours
    HMIrek.ora[gomb(2) - 1].ora = 0;
    nap(3).kod = 2;
    HMIrek.ora[gomb(3) - 1].ora = 4;
    NapiOraRacs r = NapiOraListaBetoltes(1);
    ASSERT_EQ(r.sorok.size(), 34u);
    EXPECT_FALSE(r.teljesitmeny);
    EXPECT_EQ(cella(r, 0, 0), "Nap");
    EXPECT_EQ(cella(r, 0, 1), "Óra");
    EXPECT_EQ(cella(r, 1, 0), "1. Szerda (Fizetett ünnep)");
    EXPECT_EQ(cella(r, 14, 0), "14. Kedd (Ledolgozott)");
    EXPECT_EQ(cella(r, 14, 1), "  8,00");
    EXPECT_EQ(cella(r, 14, 2), "");
    EXPECT_EQ(cella(r, 32, 0), "Ledolgozott:");
    EXPECT_EQ(cella(r, 32, 1), "160,00");  // 20 worked days
    EXPECT_EQ(cella(r, 33, 0), "Fiz.szab.:");
    EXPECT_EQ(cella(r, 33, 1), " 12,00");

    // After an edit: a row of 0 counts nowhere (the paid-leave day of 0 hours
    // too), a negative paid-leave value counts the daily hours.
    r.sorok[14][1] = "0";
    r.sorok[15][1] = "10,5";
    r.sorok[3][1] = "-1";
    r.sorok[1][1] = "3";  // a holiday counts nowhere
    NapiOraOsszesites(r);
    EXPECT_EQ(cella(r, 32, 1), "154,50");
    EXPECT_EQ(cella(r, 33, 1), "  8,00");
}

TEST_F(NapiOrak, PerformancePayShowsTheColumnAndItsAverage) {
    struct Eset {
        int bermod;
        bool teljesitmeny;
    } esetek[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.bermod);
        JVMrek.bermod = e.bermod;
        HMIrek = HMItype{};
        for (int d = 1; d <= 3; ++d) HMIrek.nap[d - 1] = {d, 1};
        for (int d = 4; d <= 28; ++d) HMIrek.nap[d - 1] = {d, 9};
        HMIrek.ora[0].telj = 100;
        HMIrek.ora[1].telj = 110;
        HMIrek.ora[2].telj = 95;
        HMIrek.ora[3].telj = 500;  // not a worked day
        const NapiOraRacs r = NapiOraListaBetoltes(2);
        ASSERT_EQ(r.sorok.size(), 31u);
        EXPECT_EQ(r.teljesitmeny, e.teljesitmeny);
        EXPECT_EQ(cella(r, 0, 2), e.teljesitmeny ? "Telj%" : "");
        EXPECT_EQ(cella(r, 29, 2), e.teljesitmeny ? "101,67" : "");
        EXPECT_EQ(cella(r, 2, 2), e.teljesitmeny ? "110,00" : "");
        EXPECT_EQ(cella(r, 4, 2), "");
    }
}

TEST_F(NapiOrak, AFebruaryOf29DaysWritesBackEveryDay) {
    EvSzam = "2028";
    HMIrek = HMItype{};
    for (int d = 1; d <= 29; ++d) HMIrek.nap[d + 1] = {d, 1};
    HMIrek.ora[40].ora = 7;  // a cell after the month is left alone
    NapiOraRacs r = NapiOraListaBetoltes(2);
    ASSERT_EQ(r.sorok.size(), 32u);
    for (int d = 1; d <= 29; ++d) r.sorok[d][1] = std::to_string(d) + ",256";
    r.sorok[5][1] = "abc";
    NapiOraVisszairas(r);
    for (int d = 1; d <= 29; ++d) {
        SCOPED_TRACE(d);
        EXPECT_DOUBLE_EQ(HMIrek.ora[d + 1].ora, d == 5 ? 0.0 : Kerekit(2, d + 0.256));
    }
    EXPECT_EQ(HMIrek.ora[40].ora, 7.0);
}

TEST_F(NapiOrak, ClearingTheHoursAsksAndClearsEveryCell) {
    honap(1);
    HMIrek.ora[0].ora = 3;  // outside the month
    HMIrek.ora[5].telj = 90;
    ui->expectAsk(NAPI_ORA_TORLES_KERDES, false);
    EXPECT_FALSE(NapiOraTorles());
    EXPECT_EQ(ora(14), 8.0);
    ui->expectAsk(NAPI_ORA_TORLES_KERDES, true);
    EXPECT_TRUE(NapiOraTorles());
    for (const HMIora& o : HMIrek.ora) EXPECT_EQ(o.ora, 0.0);
    EXPECT_EQ(HMIrek.ora[5].telj, 90);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
