// The legal relationships workbook: a row per relationship of an existing
// employee, its work data on the second sheet with the base wage of the wage
// table, the coded fields as their list texts.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "exchange/torzsadat/Jogviszonyok.h"
#include "platform/Paths.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {
namespace {

// Changes the relationships and work data of the prepared year in ev, adds a wage table, exports
// both sheets to a workbook and checks the cells read back from it. The records have to be
// complete before futtatas runs, because the workbook it returns shows the data as it stood at
// that call. An expected value carries its cell type in front, as "n:" for a number, "s:" for a
// text or "e:" for an empty cell, so a number exported as text fails too. A second test checks the
// kind texts directly, without a workbook.
class JogviszonyokTeszt : public XLStablaTeszt {
  protected:
    void bertabla(const std::vector<JRtype>& sorok) {
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), sorok);
    }
};

TEST_F(JogviszonyokTeszt, RelationshipsAndTheirWorkData) {
    JVtype& kiss = ev.jogviszonyok[0];
    kiss.fkod.set("0012-020-240101-001");
    kiss.banktilt = 1;
    kiss.EvesSzoc = -1;
    kiss.atalanyadozo = 1;
    // A text that looks like a formula has to arrive in R2 as plain text, so that the spreadsheet
    // program does not calculate it.
    kiss.mszmod.set("=SUM(A1)");
    kiss.SZJA30kedv = 1;
    kiss.SZJA30osszeg = 5000;
    kiss.SZJA30kezd.set("2025.01.01");
    kiss.csalkedv = 7;  // outside its list
    // The three uses of EvesSzoc in column P: -1 gives the text for disabled, a positive amount
    // such as 150000 is written as a number, and row 3 shows the text for automatic.
    ev.jogviszonyok[1].EvesSzoc = 150000;
    JVtype& toth = ev.jogviszonyok[2];
    toth.EKHOs = 1;
    toth.EKHOhatar = 2;
    toth.Hivsportolo = 1;
    toth.atalanyadozo = 1;
    toth.EHfajta = 1;
    toth.EHtarsNev.set("Tóth Erika");
    toth.EHosszeg = 5000;
    // A second relationship of employee 1, appended behind the other employees. It is still
    // expected in row 3, right under the first one, which moves the record at index 1 down to row
    // 4 and toth to row 5.
    JVtype masodik = jogviszonyRekord(1, 2, 4, "2025.02.01");  // last in the file
    masodik.JVkezd.set("2025.02.01");
    ev.jogviszonyok.push_back(masodik);

    JVMtype& m = ev.munkaadatok[0];
    // Mode 3 is the working-time frame, and only with it do the frame columns get values: Q2 to T2
    // are filled from the next four fields, while Q3 and T3 stay empty for a work data without a
    // frame.
    m.bermod = 3;
    m.mkeret = 480;
    m.mkido = 3;
    m.mkkezd = 2;
    m.mkszam = 1;
    // The percentage is split over two columns: 40 goes to AK2 and the remainder, 100 - 40 = 60,
    // to AJ2. A stored 0 does not become 100 and 0: AJ4 stays empty and AK4 says that the value is
    // asked for at payroll.
    m.AEVszaz = 40;
    m.TamNFA = 1;
    m.Hora = 40;
    m.NapiOra = 8;
    m.fmod = 1;
    m.mido = 9;  // outside its list
    ev.munkaadatok[2].AEVszaz = 0;
    ev.munkaadatok[3].ures1 = 1;
    ev.munkaadatok[3].ures2.set("2025.01.01");
    ev.munkaadatok[3].korkedv = 12;
    // Two "1101" rows belong to the same work data, and the later one, 350000, is expected in AL2,
    // not the first and not the sum of 650000. Employee 2 has only an "1102" row, so AL3 stays
    // empty. The last row differs in its work data number and must not replace the 350000.
    bertabla({bertablaSor(1, 1, 1, "1101", 300000), bertablaSor(2, 1, 1, "1102", 9),
              bertablaSor(1, 1, 1, "1101", 350000), bertablaSor(1, 1, 2, "1101", 1)});

    const XlsxFuzet f = futtatas(JogviszonyokXLSX, JOGVISZONYOK_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 2u);
    EXPECT_EQ(f.lapok[0].nev, "Jogviszony");
    EXPECT_EQ(f.lapok[1].nev, "Jogviszony_kiegeszito");
    EXPECT_EQ(f.aktiv, 0);
    const XlsxLap& j = f.lapok[0];
    EXPECT_EQ(utolsoSor(j), 7);  // six relationships, none of employee 9
    EXPECT_EQ(j.ertek("N1"), "s:Több foglalkoztatóval létesített jogv. \"1112\"");
    EXPECT_TRUE(j.cella("AL1").felkover);
    EXPECT_EQ(j.ertek("C2"), "n:1");
    EXPECT_EQ(j.ertek("A3"), "n:1");
    EXPECT_EQ(j.ertek("C3"), "n:2");
    EXPECT_EQ(j.ertek("D2"), "s:Főfoglalkozású munkaviszony (20)");
    EXPECT_EQ(j.ertek("D3"), "s:Munkavégzésre irányuló egyéb jogviszony (41)");
    EXPECT_EQ(j.ertek("E2"), "d:2024-01-01T00:00:00");
    EXPECT_EQ(j.ertek("F2"), "e:");
    EXPECT_EQ(j.ertek("F7"), "d:2025-03-31T00:00:00");
    EXPECT_EQ(j.ertek("I2"), "s:0012-020-240101-001");
    EXPECT_EQ(j.ertek("J2"), "s:Normál foglalkoztatás");
    // Row 2 is normal employment, so the three EKHO columns are empty rather than "False"; row 5,
    // with EKHOs set, fills all of them.
    for (const char* c : {"K2", "L2", "M2"}) EXPECT_EQ(j.ertek(c), "e:") << c;
    EXPECT_EQ(j.ertek("J5"), "s:EKHO-s foglalkoztatás");
    EXPECT_EQ(j.ertek("K5"), "s:250 millió Ft");
    EXPECT_EQ(j.ertek("L5"), "s:True");
    EXPECT_EQ(j.ertek("M5"), "s:False");
    EXPECT_EQ(j.ertek("O2"), "b:True");
    EXPECT_EQ(j.ertek("O3"), "b:False");
    EXPECT_EQ(j.ertek("P2"), "s:Letiltva, nem vonunk");
    EXPECT_EQ(j.ertek("P3"), "s:Automatikus, göngyölített");
    EXPECT_EQ(j.ertek("P4"), "n:150000");
    EXPECT_EQ(j.ertek("R2"), "s:=SUM(A1)");
    EXPECT_EQ(j.ertek("V2"), "e:");
    EXPECT_EQ(j.ertek("W2"), "s:NEM");
    EXPECT_EQ(j.ertek("X2"), "e:");
    EXPECT_EQ(j.ertek("AA2"), "s:IGEN");
    EXPECT_EQ(j.ertek("AB2"), "n:5000");
    EXPECT_EQ(j.ertek("AC2"), "d:2025-01-01T00:00:00");
    EXPECT_EQ(j.ertek("AE5"), "s:Igen, egyedül");
    EXPECT_EQ(j.ertek("AI5"), "s:Tóth Erika");
    EXPECT_EQ(j.ertek("AJ5"), "n:5000");
    EXPECT_EQ(j.ertek("AI2"), "e:");
    EXPECT_EQ(j.ertek("AL2"), "s:True");
    for (const char* c : {"A2", "C7"}) EXPECT_EQ(j.cella(c).igazitas, "center") << c;
    for (const char* c : {"B2", "F2", "AL7"}) EXPECT_EQ(j.cella(c).igazitas, "left") << c;

    const XlsxLap& k = f.lapok[1];
    EXPECT_EQ(utolsoSor(k), 6);  // relationship 1/2 has no work data
    EXPECT_EQ(k.ertek("AL1"), "s:Beállított bér (\"1101\")");
    EXPECT_EQ(k.ertek("E2"), "s:0012-020-240101-001");
    EXPECT_EQ(k.ertek("F2"), "n:1");
    EXPECT_EQ(k.ertek("I2"), "s:Szellemi");
    EXPECT_EQ(k.ertek("O2"), "e:");
    EXPECT_EQ(k.ertek("P2"), "s:Munkaidő keret");
    EXPECT_EQ(k.ertek("Q2"), "n:480");
    EXPECT_EQ(k.ertek("R2"), "n:3");
    EXPECT_EQ(k.ertek("S2"), "n:2");
    EXPECT_EQ(k.ertek("T2"), "s:Órák elszámolása havonként");
    for (const char* c : {"Q3", "T3"}) EXPECT_EQ(k.ertek(c), "e:") << c;
    EXPECT_EQ(k.ertek("U2"), "n:40");
    EXPECT_EQ(k.ertek("X2"), "s:True");
    EXPECT_EQ(k.ertek("Y2"), "e:");  // the unset start as stored: the empty text
    EXPECT_EQ(k.ertek("AB2"), "e:");
    EXPECT_EQ(k.ertek("AJ2"), "n:60");
    EXPECT_EQ(k.ertek("AK2"), "n:40");
    EXPECT_EQ(k.ertek("AJ4"), "e:");
    EXPECT_EQ(k.ertek("AK4"), "s:Bekéri számfejtéskor");
    EXPECT_EQ(k.ertek("AJ3"), "e:");
    EXPECT_EQ(k.ertek("AK3"), "e:");
    EXPECT_EQ(k.ertek("AF5"), "s:True");
    EXPECT_EQ(k.ertek("AG5"), "d:2025-01-01T00:00:00");
    EXPECT_EQ(k.ertek("AI5"), "n:12");
    EXPECT_EQ(k.ertek("AL2"), "n:350000");
    EXPECT_EQ(k.ertek("AL3"), "e:");
    for (const char* c : {"A2", "C2", "F6"}) EXPECT_EQ(k.cella(c).igazitas, "center") << c;
    EXPECT_EQ(k.cella("G2").igazitas, "left");

    // The fingerprint of the whole workbook is compared with the stored one, so a change in a cell
    // that has no check of its own above is noticed as well.
    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "jogviszonyok.txt"));
}

// The argument is a position in the list, not the number in brackets: 3 gives the text with 35.
// Values without a text, here 64 and -1, give an empty string.
TEST_F(JogviszonyokTeszt, KindTexts) {
    EXPECT_EQ(JogviszonyJellegSzoveg(3),
              "Mellékfogl. tag társas váll. munkaviszony mellett - (35 )");
    EXPECT_EQ(JogviszonyJellegSzoveg(59),
              "Hallgatói munkadíj (113 nincs TB, minimálbértől adóköteles)");
    EXPECT_EQ(JogviszonyJellegSzoveg(64), "");
    EXPECT_EQ(JogviszonyJellegSzoveg(-1), "");
}

}  // namespace
}  // namespace lbx::test
