// The customer master-data workbook: a row per employee and relationship of
// the year, the last work data, the first forint base-wage row of that work
// data, the prorated leave entitlement and the "EFO" rows of the simplified
// kinds.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "exchange/ugyfel/UgyfelTorzsadat.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

class UgyfelTorzsadatTeszt : public XLStablaTeszt {
  protected:
    JVMtype& munkaadat(Integer ssz, Integer jvssz) {
        for (JVMtype& m : ev.munkaadatok)
            if (m.ssz == ssz && m.jvssz == jvssz) return m;
        ADD_FAILURE() << ssz << "/" << jvssz;
        return ev.munkaadatok.front();
    }
    JVtype& jogviszony(Integer ssz) {
        for (JVtype& j : ev.jogviszonyok)
            if (j.ssz == ssz) return j;
        ADD_FAILURE() << ssz;
        return ev.jogviszonyok.front();
    }
    void bertabla(const std::vector<JRtype>& sorok) {
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), sorok);
    }
    static SZABtype szabadsag(Integer ssz, Integer alap, Integer gyermek, Integer kieg = 0,
                              Integer apa = 0) {
        SZABtype s = csaladRekord(ssz);
        s.alapszab = alap;
        s.GYkieg = gyermek;
        s.kieg = kieg;
        s.ApasKieg = apa;
        return s;
    }
};

TEST_F(UgyfelTorzsadatTeszt, RowsOfTheRelationshipsOfTheYear) {
    ev.dolgozok[0].adoazon.set("0123456789");
    ev.dolgozok[0].tajszam.set("012345678");
    ev.dolgozok[0].szulido.set("1980.05.06");
    // Employee 1: a second work data of relationship 1 (the last one counts)
    // and a second relationship from the year's 183rd day.
    JVMtype masodik = munkaadatRekord(1, 1, 2, "2025.03.01");
    masodik.mhnev.set("Új telephely");
    masodik.ktsghely.set("KK9");
    masodik.MKor.set("Bérszámfejtő");
    masodik.Hora = 40;
    masodik.bermod = 2;
    ev.munkaadatok.push_back(masodik);
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 0, "2025.07.02"));
    JVMtype felev = munkaadatRekord(1, 2, 1, "2025.07.02");
    felev.Hora = 20;
    felev.bermod = 4;
    ev.munkaadatok.push_back(felev);
    munkaadat(2, 1).bermod = 1;
    munkaadat(3, 1).bermod = 3;
    munkaadat(3, 1).Hora = 36.5;
    munkaadat(5, 1).bermod = 7;  // outside the list
    // Employee 2 left on the last day of the previous year, 3 leaves on the first day.
    jogviszony(2).kilep.set("2024.12.31");
    jogviszony(3).kilep.set("2025.01.01");
    // Employee 6 has a relationship without work data, 7 none at all.
    ev.dolgozok.push_back(nevesDolgozo(6, "Vass", "Gábor", "8410000006"));
    ev.dolgozok.push_back(nevesDolgozo(7, "Üres", "Ibolya", "8410000007"));
    ev.jogviszonyok.push_back(jogviszonyRekord(6, 1, 0, "2025.01.01"));
    ev.csaladok = {szabadsag(1, 20, 2), szabadsag(5, 25, 0), szabadsag(1, 99, 99),
                   szabadsag(4, 20, 0)};
    bertabla({bertablaSor(1, 1, 1, "1101", 300000),  // of the first work data
              [] {
                  JRtype r = bertablaSor(1, 1, 2, "1101", 50);
                  r.egyseg = 1;  // per cent
                  return r;
              }(),
              bertablaSor(1, 1, 2, "1181", 999), bertablaSor(1, 1, 2, "1101    ", 400000),
              bertablaSor(1, 1, 2, "1201", 1), bertablaSor(1, 2, 1, "1202", 200000),
              bertablaSor(3, 1, 1, "1102", 310000), bertablaSor(4, 1, 1, "1101", 100000)});

    const XlsxFuzet f = futtatas(UgyfelTorzsadatXLSX, UGYFEL_TORZSADAT_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(utolsoSor(l), 7);
    EXPECT_EQ(l.sor(1).size(), 14u);
    EXPECT_EQ(l.ertek("N1"), "s:Szabadság össz.");
    EXPECT_TRUE(l.cella("M1").felkover);
    EXPECT_NEAR(l.szelesseg("M"), 30.71, 0.02);
    // Relationship 1 of employee 1: the last work data, its forint base wage.
    EXPECT_EQ(l.sor(2), (std::vector<std::string>{
                            "n:1", "s:Kiss Anna", "d:1980-05-06T00:00:00", "s:0123456789",
                            "s:012345678", "d:2024-01-01T00:00:00", "e:", "s:Új telephely", "s:KK9",
                            "s:Bérszámfejtő", "n:400000", "n:40", "s:Teljesítmény bér", "n:22"}));
    // From the 183rd day: 22 x 183 / 365 = 11.03.
    EXPECT_EQ(l.ertek("F3"), "d:2025-07-02T00:00:00");
    EXPECT_EQ(l.ertek("K3"), "n:200000");
    EXPECT_EQ(l.ertek("M3"), "s:Óra+teljesítmény bér");
    EXPECT_EQ(l.ertek("N3"), "n:11");
    // Employee 3 leaving on the year's first day: one day of no leave record;
    // 1102 is no base wage.
    EXPECT_EQ(l.ertek("A4"), "n:3");
    EXPECT_EQ(l.ertek("G4"), "d:2025-01-01T00:00:00");
    EXPECT_EQ(l.ertek("K4"), "n:0");
    EXPECT_EQ(l.ertek("L4"), "n:36.5");
    EXPECT_EQ(l.ertek("M4"), "s:Munkaidő keret");
    EXPECT_EQ(l.ertek("N4"), "n:0");
    // Kind 48: "EFO", no wage, pay mode or leave.
    EXPECT_EQ(l.ertek("A5"), "n:4");
    EXPECT_EQ(l.ertek("H5"), "s:Telephely 3000");
    for (const char* c : {"K5", "M5", "N5"}) EXPECT_EQ(l.ertek(c), "e:") << c;
    EXPECT_EQ(l.ertek("L5"), "s:EFO");
    // Left on 2025.03.31: 90 days of 25.
    EXPECT_EQ(l.ertek("G6"), "d:2025-03-31T00:00:00");
    EXPECT_EQ(l.ertek("M6"), "e:");
    EXPECT_EQ(l.ertek("N6"), "n:6");
    // No work data: empty work-data texts, base wage and hours 0.
    EXPECT_EQ(l.ertek("A7"), "n:6");
    for (const char* c : {"H7", "I7", "J7"}) EXPECT_EQ(l.ertek(c), "e:") << c;
    EXPECT_EQ(l.ertek("K7"), "n:0");
    EXPECT_EQ(l.ertek("L7"), "n:0");
    EXPECT_EQ(l.cella("N7").igazitas, "left");
    EXPECT_EQ(l.cella("A1").igazitas, "left");

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "ugyfel_torzsadat.txt"));
}

TEST_F(UgyfelTorzsadatTeszt, LeaveEntitlementOverThePartOfTheYear) {
    struct Eset {
        const char* belep;
        const char* kilep;
        int vart;
    };
    // 20 + 2 days, 3 other and 1 father's supplementary leave.
    const Eset esetek[] = {{"2024.01.01", URES_DATUM, 26},   {"2025.01.01", URES_DATUM, 26},
                           {"2025.07.02", URES_DATUM, 15},   {"2025.01.01", "2025.12.31", 26},
                           {"2024.05.01", "2025.06.30", 15}, {"2025.12.31", URES_DATUM, 4},
                           {"2025.04.01", "2025.09.30", 15}};
    const SZABtype sz = szabadsag(1, 20, 2, 3, 1);
    for (const Eset& e : esetek)
        EXPECT_EQ(UgyfelSzabadsag(sz, jogviszonyRekord(1, 1, 0, e.belep, e.kilep)), e.vart)
            << e.belep << " " << e.kilep;
    EXPECT_EQ(UgyfelBermod(0), "Havi díjas");
    EXPECT_EQ(UgyfelBermod(5), "");
    EXPECT_EQ(UgyfelBermod(-1), "");
}

}  // namespace
}  // namespace lbx::test
