// The working-time data table: a bold year row per work data with the months
// it was paid in; worked hours by pay mode, overtime items, simplified
// employment days and pay; results of no work data ignored.
#include <gtest/gtest.h>

#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "exchange/tables/MunkaidoAdatok.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

class MunkaidoAdatokTeszt : public XLStablaTeszt {
  protected:
    JVMtype& munkaadat(Integer ssz) {
        for (JVMtype& m : ev.munkaadatok)
            if (m.ssz == ssz) return m;
        ADD_FAILURE() << ssz;
        return ev.munkaadatok.front();
    }
    // A result of month m with its working-time record of `napok` worked days.
    BJtype& eredmeny(int m, Integer ssz, int napok, Integer JVMssz = 1) {
        HMItype h = hmiHonap(ssz, 1, JVMssz, 1, m);
        h.szamlalo[hmiSzamlalo::ledolgozott] = napok;
        h.szamlalo[hmiSzamlalo::betegszab] = 1;
        h.munkanap = 21;
        ev.hmid[m].push_back(h);
        BJtype& b = ev.eredmeny(m, ssz, 100000);
        b.JVMssz = JVMssz;
        return b;
    }
    JRtype& tetel(int m, Integer ssz, const std::string& kod, double szorzo, Integer JVMssz = 1) {
        JRtype& j = ev.sor(m, ssz, kod, 0);
        j.JVMssz = JVMssz;
        j.szorzo = szorzo;
        j.sz_ert = szorzo * 1000;
        return j;
    }
    static BJtype& efo(BJtype& b, const std::string& kezd, const std::string& vege) {
        b.efjell = 1;
        b.efkezd.set(kezd);
        b.efvege.set(vege);
        b.kifizj = 1000;
        b.EFOejsz = 10;
        b.ledolgoz = 99;  // not a column of a simplified result
        return b;
    }
};

TEST_F(MunkaidoAdatokTeszt, YearAndMonthRowsOfEveryWorkData) {
    munkaadat(1).bermod = 0;
    munkaadat(1).NapiOra = 8;
    JVMtype m2 = munkaadat(1);
    m2.JVMssz = 2;
    m2.bermod = 1;
    ev.munkaadatok.push_back(m2);
    munkaadat(2).bermod = 3;
    munkaadat(2).NapiOra = 8;
    munkaadat(3).bermod = 4;
    munkaadat(4).bermod = 2;  // kind 48: the simplified text and mode 0
    munkaadat(4).NapiOra = 4;

    eredmeny(3, 1, 20).ledolgoz = 250000;
    eredmeny(3, 1, 0, 2);
    tetel(3, 1, "1101", 150, 2);
    tetel(3, 1, "11015", 10, 2);
    tetel(3, 1, "1191", 2, 2);
    tetel(3, 1, "1192", 3, 2);
    eredmeny(3, 2, 20);
    eredmeny(5, 3, 10);
    tetel(5, 3, "1101", 5).szkeres = 1;
    tetel(5, 3, "1101", 7);
    efo(eredmeny(1, 4, 1), "05", "05");
    efo(eredmeny(2, 4, 5), "03", "07");
    efo(eredmeny(4, 4, 0), "0x", "07");  // no whole number: 0 days
    eredmeny(6, 5, 20, 9);               // work data 9 does not exist
    tetel(6, 5, "1191", 4, 9);

    const XlsxFuzet f = futtatas(MunkaidoAdatokXLSX, MIDO_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("E1"), "s:Foglalkoztatás módja");
    EXPECT_EQ(l.ertek("AB1"), "s:Egyéb kieső nap");
    EXPECT_EQ(l.ertek("AC1"), "s:Egyéb kieső nap");
    EXPECT_EQ(l.ertek("AI1"), "s:EFO  Ft");
    EXPECT_TRUE(l.cella("AI1").felkover);

    // Employee 1, work data 1: monthly pay, 20 days x 8 hours.
    EXPECT_EQ(l.ertek("A2"), "n:1");
    EXPECT_EQ(l.ertek("D2"), "n:1");
    EXPECT_EQ(l.ertek("E2"), "s:Havi díjas");
    EXPECT_TRUE(l.cella("AI2").felkover);
    EXPECT_EQ(l.ertek("B3"), "s:március");
    EXPECT_FALSE(l.cella("B3").felkover);
    EXPECT_EQ(l.ertek("A3"), "e:");
    EXPECT_EQ(l.ertek("D3"), "e:");
    EXPECT_EQ(l.ertek("K3"), "n:20");
    EXPECT_EQ(l.ertek("L3"), "n:160");
    EXPECT_EQ(l.ertek("M3"), "n:250000");
    EXPECT_EQ(l.ertek("I3"), "n:21");
    EXPECT_EQ(l.ertek("T3"), "n:1");
    // Work data 2: hourly pay, the "1101" items' hours; the overtime items.
    EXPECT_EQ(l.ertek("D4"), "n:2");
    EXPECT_EQ(l.ertek("E4"), "s:Óradíjas");
    EXPECT_EQ(l.ertek("L5"), "n:160");
    EXPECT_EQ(l.ertek("AD5"), "n:2");
    EXPECT_EQ(l.ertek("AE5"), "n:2000");
    EXPECT_EQ(l.ertek("AF5"), "n:3");
    EXPECT_EQ(l.ertek("AG5"), "n:3000");
    // Working-time frame: nothing in L.
    EXPECT_EQ(l.ertek("E6"), "s:Munkaidő keret");
    EXPECT_EQ(l.ertek("K7"), "n:20");
    EXPECT_EQ(l.ertek("L7"), "n:0");
    // Hours + performance: only the items asked for.
    EXPECT_EQ(l.ertek("E8"), "s:Óra+telj.%");
    EXPECT_EQ(l.ertek("B9"), "s:május");
    EXPECT_EQ(l.ertek("L9"), "n:5");
    // Simplified employment.
    EXPECT_EQ(l.ertek("E10"), "s:Egyszerűsített foglalkoztatás");
    EXPECT_EQ(l.ertek("AH10"), "n:6");
    EXPECT_EQ(l.ertek("AI10"), "n:3030");
    EXPECT_EQ(l.ertek("M10"), "n:0");
    EXPECT_EQ(l.ertek("AH11"), "n:1");
    EXPECT_EQ(l.ertek("L11"), "n:4");  // mode 0: 1 day x 4 hours
    EXPECT_EQ(l.ertek("AH12"), "n:5");
    EXPECT_EQ(l.ertek("B13"), "s:április");
    EXPECT_EQ(l.ertek("AH13"), "n:0");
    // Employee 5's result of no work data: ignored everywhere.
    EXPECT_EQ(l.ertek("A14"), "n:5");
    for (int o = 6; o <= 35; ++o) EXPECT_EQ(l.ertek(cellaHivatkozas(o, 14)), "n:0") << o;
    EXPECT_EQ(utolsoSor(l), 14);
    // The columns fed by nothing.
    for (const char* o : {"G", "H", "J", "O", "P", "Q", "R", "S", "U", "X", "AA", "AC"})
        for (int r = 2; r <= 14; ++r) EXPECT_EQ(l.ertek(o + std::to_string(r)), "n:0") << o << r;
    EXPECT_EQ(l.cella("AI14").igazitas, "left");
    EXPECT_EQ(l.cella("A1").igazitas, "left");

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "munkaido_adatok.txt"));
}

}  // namespace
}  // namespace lbx::test
