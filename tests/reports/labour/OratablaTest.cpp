// The worked-hours table: the hours of worked days, overtime under "1191",
// the work data valid in the year, the range, the page foot's running totals
// and the relationship without employee; whole print files against golden
// files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/labour/Oratabla.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class OratablaTeszt : public RiportTeszt {
  protected:
    void nincsJogviszonyDolgozoNelkul() {
        std::erase_if(ev.jogviszonyok, [](const JVtype& j) { return j.ssz == 9; });
    }
    // A worked month m of the employee's relationship 1, payroll serial 1.
    HMItype& munkaido(Integer ssz, int m, Integer JVMssz = 1) {
        ev.eredmeny(m, ssz, 100000).JVMssz = JVMssz;
        HMItype h = hmiHonap(ssz, 1, JVMssz, 1, m);
        ev.hmid[m].push_back(h);
        return ev.hmid[m].back();
    }
    static void cellaOra(HMItype& h, int nap, Double ora) {
        for (int k = 0; k < 42; ++k)
            if (h.nap[k].nap == nap) h.ora[k].ora = ora;
    }
    static int munkanapok(const HMItype& h) {
        int n = 0;
        for (const HMInap& c : h.nap) n += c.kod == 1;
        return n;
    }
    // The pages of the print file (split at the page breaks).
    static std::vector<std::string> lapok() {
        std::vector<std::string> l;
        const std::string s = toUtf8(nyomtatas());
        for (std::size_t p = 0, q; (q = s.find('\f', p)) != std::string::npos; p = q + 1)
            l.push_back(s.substr(p, q - p));
        return l;
    }
};

TEST_F(OratablaTeszt, HoursOfWorkedDaysOvertimeAndTheRelationshipWithoutEmployee) {
    HMItype& a = munkaido(1, 4);
    cellaOra(a, 1, 4.5);  // Tuesday, 1 April
    const int aprilisNapok = munkanapok(a);
    ev.sor(4, 1, "1191", 3000).szorzo = 2.5;
    JRtype& nulla = ev.sor(4, 1, "11911", 0);  // no amount: not counted
    nulla.szorzo = 7;
    nulla.sz_ert = 0;
    // A second work data of Béla, valid from May, booked on its own line.
    JVMtype m2 = munkaadatRekord(2, 1, 2, "2025.05.01");
    m2.NapiOra = 6;
    ev.munkaadatok.push_back(m2);
    munkaido(2, 5, 2);
    munkaido(2, 4, 1);
    // Csaba's work data ended in 2024: no line, its payroll ignored.
    ev.munkaadatok[2].ErvVege.setRaw("2024.12.31");
    munkaido(3, 4);
    iras();
    ui->expectMessage(
        "Nem találom a jogviszonyhoz tartozó dolgozót (9/1! Kérjen segítséget a forgalmazótól!");
    Oratabla(4, 5, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "oratabla.txt"));

    bool hianyos = false;
    ui->expectMessage("Nem találom a jogviszonyhoz tartozó dolgozót (9/1!");
    const std::vector<OratablaSor> sorok = OratablaEpites(4, 5, 0, hianyos);
    EXPECT_TRUE(hianyos);
    ASSERT_EQ(sorok.size(), 5u);  // 1, 2/1, 2/2, 4, 5
    EXPECT_DOUBLE_EQ(sorok[0].ora[3], (aprilisNapok - 1) * 8 + 4.5);
    EXPECT_DOUBLE_EQ(sorok[0].tulora[3], 2.5);
    EXPECT_EQ(sorok[2].JVMssz, 2);
    EXPECT_GT(sorok[2].ora[4], 0);
    EXPECT_EQ(sorok[2].ora[4], sorok[2].oraOssz);
    EXPECT_EQ(sorok[0].nev.get(), "Kiss Anna           ");
}

TEST_F(OratablaTeszt, ChosenWorkingTimeKindAndMonthsOutOfRange) {
    nincsJogviszonyDolgozoNelkul();
    ev.munkaadatok[0].mido = 2;
    munkaido(1, 1);
    munkaido(2, 12);
    iras();
    Oratabla(0, 13, 2);
    const std::string s = toUtf8(nyomtatas());
    EXPECT_NE(s.find("Időszak :  1 - 12 hónap Részmunkaidős foglalkoztatás"), std::string::npos);
    EXPECT_NE(s.find("   1   1   1 Kiss Anna"), std::string::npos);
    EXPECT_EQ(s.find("Nagy Béla"), std::string::npos);
}

TEST_F(OratablaTeszt, FirstMonthAfterTheLastGivesTheFrameWithZeroTotals) {
    nincsJogviszonyDolgozoNelkul();
    munkaido(1, 4);
    iras();
    Oratabla(6, 3, 0);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "oratabla_forditott.txt"));
}

TEST_F(OratablaTeszt, NoRelationshipGivesAnEmptyPrintFile) {
    ev.jogviszonyok.clear();
    iras();
    Oratabla(1, 12, 0);
    EXPECT_EQ(nyomtatas(), "");
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(OratablaTeszt, FortyFiveBodyLinesAPageAndRunningTotals) {
    nincsJogviszonyDolgozoNelkul();
    ev.jogviszonyok.resize(1);
    ev.munkaadatok.resize(1);
    for (Integer ssz = 10; ssz < 10 + 50; ++ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
        munkaido(ssz, 3);
    }
    iras();
    Oratabla(3, 3, 0);
    const std::vector<std::string> l = lapok();
    ASSERT_EQ(l.size(), 2u);
    // 45 body lines after the header; the foot's three lines follow.
    EXPECT_EQ(elofordulas(l[0], "Dolgozó "), 45u + 1);  // and the header's "Dolgozó neve"
    EXPECT_EQ(elofordulas(l[1], "Dolgozó "), 5u + 1);
    const HMItype marcius = hmiHonap(1, 1, 1, 1, 3);
    const int orak = munkanapok(marcius) * 8;
    auto osszesen = [&](int fo) {
        return "Alap óra összesen" + std::string(13 + 18, ' ') + OsszegFormaz(8, 0, orak * fo);
    };
    EXPECT_NE(l[0].find(osszesen(45)), std::string::npos) << l[0];
    EXPECT_NE(l[1].find(osszesen(50)), std::string::npos) << l[1];
}

}  // namespace
}  // namespace lbx::test
