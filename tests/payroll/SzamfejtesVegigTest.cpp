// A whole computation of a fully worked March: the run over the real steps,
// storing, reading back and deleting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "payroll/absence/Tavolleti.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/engine/BSZlista.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/storing/SzamfejtesTorles.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/payroll/NettoTeszt.h"
#include "tests/payroll/RogzitesTeszt.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {
namespace {

// Each test starts from marcius() and changes only what its case needs. A test for another month
// has to change the month, the period and the working time together, since all three describe the
// same month.
class SzamfejtesVegig : public RogzitesAlap {
  protected:
    // Its fees are all 0 unless set, so an absence fee cannot add to the amounts; the sick-leave
    // test puts the real calculation in its place.
    RogzitettTavolletiDij dij;

    // Employee 5, relationship 1 of kind 0, full-time monthly pay; the
    // social contribution tax fully on the company (split 100/0).
    SzamfejtesAllapot marcius() {
        SzamfejtesAllapot a = allapot({});
        a.tavolleti = &dij;
        a.JV = jogviszonyRekord(5, 1, 0, "2020.01.01");
        a.JV.tavdij = 100;
        a.JV.csalkedv = 1;
        a.JVM = munkaadatRekord(5, 1, 1, "2020.01.01");
        a.JVM.NapiOra = 8;
        a.JVM.Hora = 40;
        a.DR = dolgozoRekord(5);
        a.HMI = hmiHonap(5, 1, 1, 0, ROGZ_HONAP);
        a.BJ.brutto = 0;
        a.urlap.szocSzaz = 100;
        a.urlap.kivaSzaz = 0;
        // This must stay the first row, because tests change the wage through sorok[0]. It counts
        // at 100 % towards all four bases, so each percentage row works on the full wage.
        JRtype alapber = nettoSor("1101", 0, 400000, 0);
        alapber.noveli = true;
        alapber.Szocalap = alapber.NYJalap = alapber.EGBalap = alapber.SZJAalp = 100;
        JRtype szocho = nettoSor("2121", 1, 13, 4);
        szocho.foglalk = true;
        for (const JRtype& r :
             {alapber, nettoSor("3151", 1, 18.5, 21), nettoSor("6101", 1, 15, 5), szocho})
            a.sorok.push_back({r, true});
        return a;
    }
    // Writes one family record for employee 5, with one dependant for each amount in mert. It has
    // to come before the run, and a loop calls it again for each case to replace the flags.
    void csalad(std::vector<double> mert, Byte anya4 = 0, Byte anya3 = 0) {
        SZABtype r = csaladRekord(5);
        r.anya4kedv = anya4;
        r.anya3kedv = anya3;
        for (std::size_t i = 0; i < mert.size(); ++i) {
            r.GYnv[i].set("Gyermek");
            r.eltart[i] = 1;
            r.mert[i] = mert[i];
        }
        CegEv ev;
        ev.csaladok = {r};
        ev.iras();
    }
};

TEST_F(SzamfejtesVegig, FullyWorkedMarchGivesTheLegalAmounts) {
    SzamfejtesAllapot a = marcius();
    SzamfejtesFuttatas(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.BJ.brutto, 400000);
    // From 400000: 18.5 % is 74000, 15 % is 60000, and 400000 - 74000 - 60000 leaves 266000. The
    // company's 13 %, 52000, does not lower the net.
    EXPECT_EQ(a.BJ.TBjarUj, 74000);
    EXPECT_EQ(a.BJ.szjam, 60000);
    EXPECT_EQ(MaradekNetto(a.BJ), 266000);
    EXPECT_EQ(a.BJ.SzocAdo, 52000);
}

TEST_F(SzamfejtesVegig, TwoDependantsLowerTheIncomeTax) {
    csalad({133330, 133330});
    SzamfejtesAllapot a = marcius();
    SzamfejtesFuttatas(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    // The two amounts take 266660 off the tax base: 400000 - 266660 = 133340, and 15 % of that is
    // 20001. The net is then 400000 - 74000 - 20001 = 305999.
    EXPECT_EQ(a.BJ.szjam, 20001);
    EXPECT_EQ(MaradekNetto(a.BJ), 305999);
}

// 2025 law: from October a mother of three who declared it pays no personal
// income tax on the incomes a mother of four is exempt on, before every other
// allowance; the family allowance of three children then all goes against the
// TB contribution.
TEST_F(SzamfejtesVegig, MothersOfThreeAreExemptFromOctober) {
    struct Eset {
        Byte anya4, anya3;
        int honap;
        double tbJarulek, netto;
    };
    // The 19000 fits an allowance of 330000 a child in these months: 990000 - 500000 of tax base
    // leaves 490000, 15 % of it is 73500, and 92500 - 73500 = 19000. With the income exempt, 15 %
    // of the whole 990000 exceeds 92500, so no contribution is left.
    const Eset esetek[] = {
        {0, 1, 9, 19000, 481000}, {0, 1, 10, 0, 500000},     {1, 0, 9, 0, 500000},
        {1, 0, 10, 0, 500000},    {0, 0, 10, 19000, 481000},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.anya4) + "/" + std::to_string(e.anya3) + " month " +
                     std::to_string(e.honap));
        csalad({220000, 220000, 220000}, e.anya4, e.anya3);
        SzamfejtesAllapot a = marcius();
        a.sorok[0].jr.erteke = 500000;
        a.urlap.honap = e.honap;
        a.HMI = hmiHonap(5, 1, 1, 0, e.honap);
        const std::string h =
            e.honap < 10 ? "0" + std::to_string(e.honap) : std::to_string(e.honap);
        a.urlap.ervKezd = "2025." + h + ".01";
        // Only months 9 and 10 occur in the table, so 30 and 31 days are enough; a row for another
        // month may need its own last day.
        a.urlap.ervVege = "2025." + h + (e.honap == 9 ? ".30" : ".31");
        SzamfejtesFuttatas(a);
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(a.BJ.brutto, 500000);
        EXPECT_EQ(a.BJ.szjam, 0);
        EXPECT_EQ(a.BJ.TBjarUj, 92500);
        // TBjarUj keeps the full contribution of 92500; the part covered by the family allowance
        // stands apart in csalkedvjar_t.
        EXPECT_EQ(a.BJ.TBjarUj - a.BJ.csalkedvjar_t, e.tbJarulek);
        EXPECT_EQ(MaradekNetto(a.BJ), e.netto);
        // In this table a net of 500000 occurs exactly in the exempt rows, so it also tells when
        // the exempt income must be filled.
        EXPECT_EQ(a.BJ.anya4a, e.netto == 500000 ? 500000 : 0);
    }
}

// 2025 law: the absence fee of a monthly wage is the base over 174 hours
// times the daily hours, whatever the month's workdays (22 in September).
// Three days of sick leave at 70 %; four children take the whole tax and part
// of the TB contribution.
TEST_F(SzamfejtesVegig, SickLeaveOfAMonthlyWageIsPaidFromTheBaseOver174Hours) {
    csalad({220000, 220000, 220000, 220000});
    tavolletiDijTelepites();
    SzamfejtesAllapot a = marcius();
    // Replaces the fixed fees set by marcius() with the installed calculation, so the fee is
    // really worked out.
    a.tavolleti = &tavolletiDijSzamito();
    a.sorok[0].jr.erteke = 800000;
    a.DR.betegszaz = 70;
    a.urlap.honap = 9;
    a.urlap.ervKezd = "2025.09.01";
    a.urlap.ervVege = "2025.09.30";
    a.HMI = hmiHonap(5, 1, 1, 0, 9);
    // Days 15 to 17 become sick leave, leaving 19 of the 22 workdays as worked.
    napKod(a.HMI, 15, 17, 6);
    ASSERT_EQ(a.HMI.munkanap, 22);
    std::string oszto;
    // Plays the operator: notes the divisor shown, accepts the offered fee unchanged and hands
    // back the fee the dialog then holds.
    dialogok.tavolleti = [&oszto](TavolletiSzamolas& d) {
        oszto = d.mezok.Edit19;
        d.RendbenGombClick(d.mezok.Edit17);
        return d.TavolletiDij;
    };
    SzamfejtesFuttatas(a);
    // The installed calculation is shared beyond this test, so it is taken out again.
    tavolletiDijSzamitoBeallitas(nullptr);
    EXPECT_TRUE(ui->done()) << ui->report();
    // The comma is the decimal sign here: 174 with three decimals.
    EXPECT_EQ(oszto, "174,000");
    // 800000 / 174 * 8 = 36781.61 a day; three days at 70 % give 77241. The worked part is 800000
    // * 19 / 22 = 690909, and together they make 768150.
    EXPECT_DOUBLE_EQ(a.BJ.tavoldij, 36781.61);
    EXPECT_EQ(a.BJ.betegsz, 77241);
    EXPECT_EQ(a.BJ.ledolgoz, 690909);
    EXPECT_EQ(a.BJ.brutto, 768150);
    EXPECT_EQ(a.BJ.szjam, 0);
    EXPECT_EQ(a.BJ.TBjarUj - a.BJ.csalkedvjar_t, 59330);
    EXPECT_EQ(MaradekNetto(a.BJ), 708820);
    EXPECT_EQ(a.BJ.SzocAdo, 99860);
}

TEST_F(SzamfejtesVegig, StoredReadBackAndDeletedLeavesTheMonthAsBefore) {
    CegEv ev;
    ev.dolgozok = {dolgozoRekord(5)};
    ev.jogviszonyok = {jogviszonyRekord(5, 1, 0, "2020.01.01")};
    ev.hmid[ROGZ_HONAP] = {hmiHonap(5, 1, 1, 0, ROGZ_HONAP)};
    ev.mindenHonap();
    ev.iras();
    // Taken after the files are set up and before anything is stored, as the state that deletion
    // must bring back.
    const std::string berj = readFile(evFajl("BERJ")), berd = readFile(evFajl("BERD")),
                      hmid = readFile(evFajl("HMID"));
    SzamfejtesAllapot a = marcius();
    SzamfejtesFuttatas(a);
    {
        // The block ends the storing session before the files are read back and the deletion
        // starts.
        RogzitesMunkamenet m(ROGZ_HONAP);
        ASSERT_EQ(SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).hanyadik, 1);
    }
    const auto tarolt = rekordokOlvasasa<BJtype>(evFajl("BERJ"));
    ASSERT_EQ(tarolt.size(), 1u);
    EXPECT_EQ(tarolt[0].TBjarUj, 74000);
    EXPECT_EQ(tarolt[0].szjam, 60000);
    EXPECT_EQ(tarolt[0].SzocAdo, 52000);
    EXPECT_EQ(MaradekNetto(tarolt[0]), 266000);
    EXPECT_EQ(rekordokOlvasasa<JRtype>(evFajl("BERD")).size(), a.sorok.size());

    // The form reports that it opened but was not confirmed; the deletion must still succeed.
    urlapNyitoRegisztralas("THMIDtorlesForm", [](const UrlapKeres&) {
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = false;
        return v;
    });
    ui->expectAsk(TORLES_KERDES, true);
    ui->expectMessage(TORLES_KESZ);
    // Deletes by the record read back from the file, not by the one in memory.
    ASSERT_TRUE(TorlesGombClick(ROGZ_HONAP, BSZbjSor(tarolt[0], 0, ROGZ_HONAP), a.JV));
    EXPECT_TRUE(ui->done()) << ui->report();
    // Whole files are compared byte for byte, so a leftover row or a working-time record still
    // changed by the storing would show.
    EXPECT_EQ(readFile(evFajl("BERJ")), berj);
    EXPECT_EQ(readFile(evFajl("BERD")), berd);
    EXPECT_EQ(readFile(evFajl("HMID")), hmid);
}

}  // namespace
}  // namespace lbx::test
