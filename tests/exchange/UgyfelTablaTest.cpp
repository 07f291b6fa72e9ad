// The customer income and working-time workbook: a row per employee,
// relationship and work data on every month's sheet and on "Összesen", the
// money figures of the stored results, the leave and sick-leave days of the
// working time, the garnishments moved out of the other deductions, the work
// data of one job merged, the rows in employee and relationship order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "exchange/frame/XLStoltes.h"
#include "exchange/ugyfel/UgyfelTabla.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using UgyfelTablaTeszt = XLStablaTeszt;

const std::vector<std::string> LAPOK = {
    "januar",    "februar",    "marcius", "aprilis",  "majus",    "junius",  "julius",
    "augusztus", "szeptember", "oktober", "november", "december", "Összesen"};

// A result with every figure the workbook reads.
BJtype teljesEredmeny(Integer ssz, Integer hanyadik) {
    BJtype r = berjRekord(ssz, 1, 1, hanyadik);
    r.brutto = 300000;
    r.kifizj = 5000;
    r.betegsz = 10000;
    r.nettohoz = 1000;
    r.TBjarUj = 55500;
    r.csalkedvjar_t = 500;
    r.szjam = 45000;
    r.szjakem = 1000;
    r.szjak = 200;
    r.szjakek = 100;
    r.egyeble = 2000;
    r.LevSzocho = 300;
    r.SzocAdo = 39000;
    r.SzocKedv = 1000;
    return r;
}

TEST_F(UgyfelTablaTeszt, MonthsYearTotalsAndGarnishments) {
    ev.dolgozok[0].adoazon.set("0123456789");
    // January: employee 2 (two serials), 9 (no employee record), 1.
    ev.berj[1] = {berjRekord(2, 1, 1, 1), berjRekord(9, 1, 1, 1), teljesEredmeny(1, 1),
                  berjRekord(2, 1, 1, 2)};
    ev.berj[1][0].brutto = 100000;
    ev.berj[1][1].brutto = 1000;
    ev.berj[1][3].brutto = 50000;
    ev.berd[1] = {berdSor(1, 1, 1, 1, "1101", 250000), berdSor(1, 1, 1, 1, "1181", 20000),
                  berdSor(1, 1, 1, 1, "4101", 7000), berdSor(1, 1, 1, 2, "1101", 99999)};
    HMItype jan = hmiHonap(1, 1, 1, 1, 1);
    napKod(jan, 6, 7, 2);
    napKod(jan, 8, 8, 32);
    napKod(jan, 9, 9, 6);
    HMItype kotetlen = hmiHonap(1, 1, 1, 0, 1);  // bound to no computation
    napKod(kotetlen, 13, 17, 2);
    ev.hmid[1] = {jan, kotetlen};
    ev.berj[2] = {berjRekord(3, 1, 1, 1)};
    ev.berj[2][0].brutto = 70000;
    ev.berj[3] = {berjRekord(1, 1, 1, 1)};
    ev.berj[3][0].brutto = 320000;
    HMItype marc = hmiHonap(1, 1, 1, 1, 3);
    napKod(marc, 3, 3, 3);
    ev.hmid[3] = {marc};
    ev.berj[5] = {berjRekord(2, 1, 1, 1)};
    ev.berj[5][0].brutto = 200000;
    ev.berj[5][0].egyeble = 3000;
    ev.levonasok = {levonasRekord(2, 1, 2025, 5, 10000), levonasRekord(2, 1, 2024, 5, 500),
                    levonasRekord(2, 1, 2025, 4, 600), levonasRekord(2, 2, 2025, 5, 700)};

    const XlsxFuzet f = futtatas(UgyfelTablaXLSX, UGYFEL_TABLA_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 13u);
    for (std::size_t k = 0; k < LAPOK.size(); ++k) {
        const XlsxLap& l = f.lapok[k];
        EXPECT_EQ(l.nev, LAPOK[k]);
        EXPECT_EQ(utolsoSor(l), 5) << l.nev;
        EXPECT_EQ(l.ertek("P1"), "s:Tényleges szocadó") << l.nev;
        EXPECT_TRUE(l.cella("P1").felkover) << l.nev;
        // Employees 1, 2, 3 and 9 on every sheet.
        for (int r = 2; r <= 5; ++r) EXPECT_EQ(l.sor(r).size(), 16u) << l.nev << r;
        EXPECT_EQ(l.ertek("A2") + l.ertek("A3") + l.ertek("A4") + l.ertek("A5"), "n:1n:2n:3n:9");
        EXPECT_EQ(l.ertek("C2"), "s:0123456789");
        EXPECT_EQ(l.cella("P5").igazitas, k == 12 ? "left" : "") << l.nev;
    }
    EXPECT_EQ(f.aktiv, 12);
    const XlsxLap& jan1 = f.lap("januar");
    EXPECT_EQ(jan1.sor(2), (std::vector<std::string>{
                               "n:1", "s:Kiss Anna", "s:0123456789", "d:2024-01-01T00:00:00",
                               "e:", "s:Telephely 1111", "n:3", "n:1", "n:260000", "n:45000",
                               "n:44100", "n:55000", "n:0", "n:2000", "n:204600", "n:38300"}));
    // Base wage and other earnings add up to brutto + kifizj.
    EXPECT_EQ(jan1.cella("I2").szam + jan1.cella("J2").szam, 305000);
    // Two serials of one month in one row.
    EXPECT_EQ(jan1.ertek("J3"), "n:150000");
    EXPECT_EQ(jan1.ertek("O3"), "n:150000");
    // A result whose employee is gone: empty texts.
    for (const char* c : {"B5", "C5", "D5", "E5", "F5"}) EXPECT_EQ(jan1.ertek(c), "e:") << c;
    EXPECT_EQ(jan1.ertek("J5"), "n:1000");
    // February holds employee 1's zeros.
    const XlsxLap& feb = f.lap("februar");
    for (int c = 7; c <= 16; ++c) EXPECT_EQ(feb.ertek(cellaHivatkozas(c, 2)), "n:0") << c;
    EXPECT_EQ(feb.ertek("J4"), "n:70000");
    EXPECT_EQ(f.lap("marcius").ertek("G2"), "n:1");
    EXPECT_EQ(f.lap("marcius").ertek("J2"), "n:320000");
    // May: the garnishment moves from "Egyéb levonás" to "Letiltás"; the net stays.
    const XlsxLap& maj = f.lap("majus");
    EXPECT_EQ(maj.ertek("M3"), "n:10000");
    EXPECT_EQ(maj.ertek("N3"), "n:-7000");
    EXPECT_EQ(maj.ertek("O3"), "n:197000");
    EXPECT_EQ(f.lap("aprilis").ertek("M3"), "n:0");
    // The year: January and March of employee 1.
    const XlsxLap& ossz = f.lap("Összesen");
    EXPECT_EQ(ossz.sor(2), (std::vector<std::string>{
                               "n:1", "s:Kiss Anna", "s:0123456789", "d:2024-01-01T00:00:00",
                               "e:", "s:Telephely 1111", "n:4", "n:1", "n:260000", "n:365000",
                               "n:44100", "n:55000", "n:0", "n:2000", "n:524600", "n:38300"}));
    EXPECT_EQ(ossz.ertek("M3"), "n:10000");
    EXPECT_EQ(ossz.ertek("N3"), "n:-7000");

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "ugyfel_tabla.txt"));
}

TEST_F(UgyfelTablaTeszt, WorkDataOfOneJobMakeOneRow) {
    // Employee 1: work data 1 and 2 with the same hours, FEOR and workplace;
    // employee 2: work data 2 with other weekly hours.
    for (JVMtype& m : ev.munkaadatok) {
        m.Hora = 40;
        m.FEOR.set("4190");
    }
    JVMtype egy = ev.munkaadatok[0];
    egy.JVMssz = 2;
    JVMtype ketto = ev.munkaadatok[1];
    ketto.JVMssz = 2;
    ketto.Hora = 20;
    ev.munkaadatok.push_back(egy);
    ev.munkaadatok.push_back(ketto);
    ev.berj[4] = {berjRekord(2, 1, 2, 1), berjRekord(1, 1, 2, 1), berjRekord(2, 1, 1, 2),
                  berjRekord(1, 1, 1, 2)};
    for (BJtype& b : ev.berj[4]) b.brutto = 1000 * b.JVMssz + b.ssz;
    ev.berj[6] = {berjRekord(1, 1, 1, 1)};
    ev.berj[6][0].brutto = 5;

    const XlsxFuzet f = futtatas(UgyfelTablaXLSX, UGYFEL_TABLA_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 13u);
    const XlsxLap& apr = f.lap("aprilis");
    EXPECT_EQ(utolsoSor(apr), 4);
    EXPECT_EQ(apr.ertek("A2") + apr.ertek("J2"), "n:1n:3002");
    // Employee 2's two rows in either order, one per weekly hours.
    const std::string h3 = apr.ertek("J3") + apr.ertek("J4");
    EXPECT_TRUE(h3 == "n:2002n:1002" || h3 == "n:1002n:2002") << h3;
    EXPECT_EQ(apr.ertek("A3") + apr.ertek("A4"), "n:2n:2");
    EXPECT_EQ(f.lap("junius").ertek("J2"), "n:5");
    EXPECT_EQ(f.lap("Összesen").ertek("J2"), "n:3007");
    // The work file stays after the export with the merged, sorted records.
    const std::vector<XLSXMtype> munka = XLSmunkaOlvasas<XLSXMtype>(XLSXMUNKA);
    ASSERT_EQ(munka.size(), 3u);
    EXPECT_EQ(munka[0].ssz, 1);
    EXPECT_EQ(munka[0].feor.get(), "4190");
}

}  // namespace
}  // namespace lbx::test
