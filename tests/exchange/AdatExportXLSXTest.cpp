// The data export's workbooks read back as a spreadsheet sees them: the
// relationships of the year with their last work data, base wage and family
// allowance; the dependants; the leave and sick-leave periods; the wage
// supplements with their legend; the social contribution tax allowances; and
// their run from the form's "Rendben".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "exchange/adatexport/AdatExport.h"
#include "exchange/adatexport/AdatExportXLSX.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"
#include "tests/support/XlsxVisszaolvasas.h"

namespace lbx::test {
namespace {

using Sor = std::vector<std::string>;

// bertabla stands beside ev because ev.iras() does not write it. A test fills both and leaves the
// writing to iras() or futtatas().
class AdatExportXLSXTeszt : public AdatTeszt {
  protected:
    CegEv ev;
    std::vector<JRtype> bertabla;
    std::string ki;

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
        ki = *dir / "ki";
        makeFolders(ki);
    }
    // Writes the wage table into the folder of the year EvSzam, next to what ev writes. Tests that
    // call a writer or the form's run themselves have to call this first.
    void iras() const {
        ev.iras();
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), bertabla);
    }
    // Writes the year, runs the writer and reads its sheet back.
    XlsxLap futtatas(adatexport::ExportRutin rutin) {
        iras();
        // Both flags start false, so true can only come from the writer.
        bool kesz = false, mentve = false;
        rutin(ki, "t.XLSX", kesz, mentve);
        EXPECT_TRUE(kesz);
        EXPECT_TRUE(mentve);
        XlsxFuzet f = xlsxVisszaolvasas(pathJoin({ki, "t.XLSX"}));
        EXPECT_TRUE(f.ok) << f.hiba;
        // An unreadable workbook gives an empty sheet, so the caller's checks fail with readable
        // differences instead of indexing into a missing sheet.
        return f.ok && !f.lapok.empty() ? f.lapok[0] : XlsxLap{};
    }
};

// Bold headings, the fixed widths and the left alignment up to the last row.
void keret(const XlsxLap& l, const std::string& utolsoOszlop, int utolsoSor,
           const std::vector<double>& szelessegek) {
    // The widths also decide how many headings are checked for bold, so an empty list skips both
    // checks and leaves only the alignment and the row count.
    for (std::size_t i = 0; i < szelessegek.size(); ++i) {
        const std::string o = oszlopBetu(static_cast<int>(i) + 1);
        EXPECT_NEAR(l.szelesseg(o), szelessegek[i] + 0.71, 0.02) << o;  // the file's padding
        EXPECT_TRUE(l.cella(o + "1").felkover) << o;
    }
    // The alignment is sampled at two opposite corners, A1 and the last column of the last row.
    // That corner may be an empty cell, as I20 is under the supplements' legend.
    EXPECT_EQ(l.cella("A1").igazitas, "left");
    EXPECT_EQ(l.cella(utolsoOszlop + std::to_string(utolsoSor)).igazitas, "left");
    // Catches surplus rows as well: a record that should have been skipped would raise the row
    // count.
    EXPECT_EQ(l.maxSor, utolsoSor);
}

// Of four relationships three get a row, ordered by employee and then by relationship although
// they are handed over mixed. Employee 3 has no relationship and therefore no row.
TEST_F(AdatExportXLSXTeszt, RelationshipsAliveInTheYear) {
    ev.dolgozok = {nevesDolgozo(1, "Kiss", "Anna", "8412345678"), nevesDolgozo(2, "Nagy", "Béla"),
                   nevesDolgozo(3, "Tóth", "Ede")};
    // Ends on the day before the year begins and drops out, while the next one ends on 1 January
    // and stays in with a single day.
    JVtype ended = jogviszonyRekord(1, 1, 1, "2020.01.01", "2024.12.31");
    JVtype jan1 = jogviszonyRekord(1, 2, 1, "2023.05.01", "2025.01.01");
    jan1.fkod.set("0012-020-230501-001");
    jan1.EHfajta = 1;
    jan1.EHkezd.setRaw("2025.01.01");
    jan1.EHvege.setRaw("2025.12.31");
    jan1.SzemKedvTip = 1;
    JVtype open = jogviszonyRekord(1, 3, 1, "2025.02.01");
    open.EHfajta = 0;
    open.EHkezd.setRaw("2025.02.01");  // not claimed: Q and R stay empty
    // A value that is neither yes nor no in the list comes out as "Nincs megadva" in column P.
    open.SzemKedvTip = 7;
    JVtype other = jogviszonyRekord(2, 1, 1, "2025.03.01");
    ev.jogviszonyok = {ended, other, jan1, open};
    // Two work data records of one relationship: only the later one may show, so H2 must be 1234
    // and not 9999.
    JVMtype first = munkaadatRekord(1, 2, 1, "2023.05.01");
    first.FEOR.set("9999");
    JVMtype last = munkaadatRekord(1, 2, 2, "2025.01.01");
    last.FEOR.set("1234");
    last.vegzIgeny = 2;
    last.Hora = 40;
    last.bermod = 1;
    last.mhirsz.set("7621");
    last.ktsghely.set("KH-01");
    JVMtype percent = munkaadatRekord(1, 3, 1, "2025.02.01");
    percent.vegzIgeny = 1;
    // This wage mode has no letter, so column N stays empty, whereas mode 1 gives O.
    percent.bermod = 4;
    ev.munkaadatok = {first, percent, last};
    // egyseg 1 marks the amount as a percentage, so the 50 must not be taken for a base wage.
    JRtype inPercent = bertablaSor(1, 2, 2, "1101", 50);
    inPercent.egyseg = 1;
    JRtype percentOnly = bertablaSor(1, 3, 1, "1101", 80);
    percentOnly.egyseg = 1;
    // Only the 300000 may reach M2: 999 belongs to the earlier work data, 50 is a percentage, and
    // neither the 7 of 1151 nor the 1 of 1202 is added. The relationship that has just a
    // percentage gets 0 in M3.
    bertabla = {bertablaSor(1, 2, 1, "1101", 999), inPercent,
                bertablaSor(1, 2, 2, "1151", 7),   bertablaSor(1, 2, 2, "1201", 300000),
                bertablaSor(1, 2, 2, "1202", 1),   percentOnly};
    // The allowance is the sum over the slots of the record: 10000 in the first and 5000.5 in the
    // tenth make 15000.5. It belongs to the employee, so both rows of employee 1 show it.
    SZABtype family = csaladRekord(1);
    family.mert[0] = 10000;
    family.mert[9] = 5000.5;
    // A second family record of the same employee is not counted; with it the sum would be
    // 15777.5.
    SZABtype later = csaladRekord(1);
    later.mert[0] = 777;
    ev.csaladok = {family, later};

    const XlsxLap l = futtatas(&adatexport::UtolsoJVadataiXLSX);
    EXPECT_EQ(l.sor(1), (Sor{"s:Dolgozó ssz.",
                             "s:Jogviszony ssz.",
                             "s:Adóazonosító",
                             "s:Kezdete",
                             "s:Vége",
                             "s:Jogviszonykód",
                             "s:EFO kód",
                             "s:FEOR",
                             "s:Szakképzettséget igényel",
                             "s:Heti munkaidő",
                             "s:Havi keret",
                             "s:Munkarend",
                             "s:Alapbér",
                             "s:Bérelszámolás módja",
                             "s:Költséghely",
                             "s:Személyi kedvezmény",
                             "s:Első házas kedv. kezdete",
                             "s:Első házas kedv. vége",
                             "s:Családi kedv. nyilatkozott összege",
                             "s:Folytonos TB bizt. kezdete"}));
    // The letter before the colon tells the cell type: s text, n number, d date, e empty. Empty
    // cells at the end of a row are not returned, so the row has 19 values under 20 headings and
    // column T is empty.
    EXPECT_EQ(l.sor(2), (Sor{"n:1", "n:2", "s:8412345678", "d:2023-05-01T00:00:00",
                             "d:2025-01-01T00:00:00", "s:0012-020-230501-001", "e:", "s:1234",
                             "s:IGEN", "n:40", "e:", "e:", "n:300000", "s:O", "s:KH-01", "s:IGEN",
                             "d:2025-01-01T00:00:00", "d:2025-12-31T00:00:00", "n:15000.5"}));
    EXPECT_EQ(l.sor(3), (Sor{"n:1", "n:3", "s:8412345678", "d:2025-02-01T00:00:00", "e:",
                             "s:00-000-000000-000", "e:", "e:", "s:NEM", "n:0", "e:", "e:", "n:0",
                             "e:", "e:", "s:Nincs megadva", "e:", "e:", "n:15000.5"}));
    EXPECT_EQ(l.sor(4)[0], "n:2");
    EXPECT_EQ(l.ertek("S4"), "n:0");  // no leave and family record
    // Employee 2 has no work data record at all, which reads the same as a value not given.
    EXPECT_EQ(l.ertek("I4"), "s:Nincs megadva");
    keret(l, "T", 4,
          {12, 15, 15, 12, 12, 20, 12, 10, 24, 14, 14, 12, 15, 20, 15, 20, 25, 25, 32, 25});
}

// Each record has ten slots and each slot with a name gives a row. Slots 0, 2 and 5 of the first
// record and slot 9 of the second make rows 2 to 5. Employee 1 has no family record and gets none.
TEST_F(AdatExportXLSXTeszt, DependantsPerNamedSlot) {
    ev.dolgozok = {nevesDolgozo(2, "Kiss", "Béla", "8400000002"), nevesDolgozo(1, "Nagy", "Éva")};
    SZABtype a = csaladRekord(2);
    a.GYnv[0].set("Kiss Anna Mária");
    a.GYns[0].setRaw("2015.04.02");
    a.GYadoazon[0].set("8412345678");
    a.eltart[0] = 4;
    a.jogosult[0] = 0;
    a.GYnv[1].set("   ");  // blanks only: no row, although its tax id is filled
    a.GYadoazon[1].set("8499999999");
    a.GYnv[2].set("Magzat Kiss");
    a.GYns[2].setRaw("2025.09.01");
    a.eltart[2] = 5;
    a.jogosult[2] = 2;
    a.GYnv[5].set("Péter");
    a.eltart[5] = 9;
    a.jogosult[5] = 1;
    SZABtype b = csaladRekord(2);
    b.GYnv[9].set("Kiss Ödön");
    // Stands between the two records of employee 2, so skipping it must not end the reading before
    // b.
    SZABtype senki = csaladRekord(9);  // no employee
    senki.GYnv[0].set("Senki");
    ev.csaladok = {a, senki, b};

    const XlsxLap l = futtatas(&adatexport::EltartottakXLSX);
    // The name is split at its first blank, so "Kiss Anna Mária" gives Kiss and Anna Mária.
    // jogosult 0 leaves column J empty, which is why the row ends at I.
    EXPECT_EQ(l.sor(2), (Sor{"n:2", "s:8400000002", "s:8412345678", "e:", "s:Kiss", "s:Anna Mária",
                             "d:2015-04-02T00:00:00", "e:", "s:4 - Beteg gyermek"}));
    // Here the date stands in column H and the birth date in G stays empty. The numbers in the
    // texts are not the stored ones throughout: jogosult 2 reads as 7, and 1 reads as 4 in the
    // next row.
    EXPECT_EQ(l.sor(3),
              (Sor{"n:2", "s:8400000002", "e:", "e:", "s:Magzat", "s:Kiss",
                   "e:", "d:2025-09-01T00:00:00", "s:5 - Felváltva gondozott beteg gyermek",
                   "s:7 - Várandós, vagy várandós nő közös háztartásban élő házastársa"}));
    // A name without a blank cannot be split and is written into both name columns.
    EXPECT_EQ(l.ertek("E4"), "s:Péter");
    EXPECT_EQ(l.ertek("F4"), "s:Péter");
    // eltart 9 has no text in the list, so the cell stays empty and the row is kept.
    EXPECT_EQ(l.ertek("I4"), "e:");
    EXPECT_EQ(l.ertek("J4").substr(0, 6), "s:4 - ");
    EXPECT_EQ(l.ertek("E5"), "s:Kiss");  // the second record of the employee
    EXPECT_EQ(l.ertek("F5"), "s:Ödön");
    keret(l, "J", 5, {12, 12, 20, 20, 36, 36, 25, 25, 40, 40});
}

// The sheet is written even when there is nothing to list: ten headings, row 1 being the last row.
TEST_F(AdatExportXLSXTeszt, NoDependantGivesTheHeadingsOnly) {
    ev.dolgozok = {dolgozoRekord(1)};
    const XlsxLap l = futtatas(&adatexport::EltartottakXLSX);
    EXPECT_EQ(l.sor(1).size(), 10u);
    keret(l, "J", 1, {});
}

// Days with the same code are joined into periods, and the month's counter for that code limits
// how many of them count. Leave and sick leave are gathered separately, leave first, which is why
// the sick day of the 5th comes after the leave from the 6th.
TEST_F(AdatExportXLSXTeszt, LeavePeriodsLimitedByTheCounters) {
    ev.dolgozok = {nevesDolgozo(5, "Kiss", "Anna", "8412345678")};
    HMItype jan = hmiHonap(5, 1, 2, 1, 1);
    napKod(jan, 5, 5, 6);  // a Sunday of sick leave
    napKod(jan, 6, 9, 2);  // four leave days, three counted
    // The coded days run from the 6th to the 9th, but with a counter of 3 the period ends on the
    // 8th.
    jan.szamlalo[hmiSzamlalo::fizSzabadsag] = 3;
    HMItype none = hmiHonap(5, 2, 1, 1, 1);
    napKod(none, 13, 14, 2);
    none.szamlalo[hmiSzamlalo::fizSzabadsag] = 0;  // both counters 0: no rows
    // Employee 99 is not in the master data, so the coded days give no row.
    HMItype nobody = hmiHonap(99, 1, 1, 1, 1);
    napKod(nobody, 13, 14, 2);
    // The counters stay as the helpers leave them, and both weeks appear in full. The weekend
    // breaks the run, so the result is two periods, 3 to 7 and 10 to 14, not one.
    HMItype mar = hmiHonap(5, 1, 2, 1, 3);
    napKod(mar, 3, 7, 2);  // Monday to Friday of two weeks, the weekend between at rest
    napKod(mar, 10, 14, 2);
    // hmid is indexed by month number, and the rows follow the months.
    ev.hmid[1] = {jan, none, nobody};
    ev.hmid[3] = {mar};

    const XlsxLap l = futtatas(&adatexport::Munkaidok1_XLSX);
    EXPECT_EQ(l.sor(1),
              (Sor{"s:Dolgozó ssz.", "s:Jogviszony sorszáma", "s:Jogv. kiegészítő adat ssz.",
                   "s:Adóazonosító", "s:Szabadság adat kód", "s:Dátumtól", "s:Dátumig"}));
    EXPECT_EQ(l.sor(2), (Sor{"n:5", "n:1", "n:2", "s:8412345678", "s:SZ", "d:2025-01-06T00:00:00",
                             "d:2025-01-08T00:00:00"}));
    EXPECT_EQ(l.sor(3), (Sor{"n:5", "n:1", "n:2", "s:8412345678", "s:BS", "d:2025-01-05T00:00:00",
                             "d:2025-01-05T00:00:00"}));
    EXPECT_EQ(l.sor(4).at(5), "d:2025-03-03T00:00:00");
    EXPECT_EQ(l.sor(4).at(6), "d:2025-03-07T00:00:00");
    EXPECT_EQ(l.sor(5).at(5), "d:2025-03-10T00:00:00");
    EXPECT_EQ(l.sor(5).at(6), "d:2025-03-14T00:00:00");
    keret(l, "G", 5, {12, 20, 24, 20, 20, 20, 20});
}

// No day follows the last cell to end the run, so the writer has to close the open period itself
// once the cells are used up.
TEST_F(AdatExportXLSXTeszt, LeaveRunReachingTheLastCell) {
    ev.dolgozok = {dolgozoRekord(1)};
    HMItype h = hmiHonap(1, 1, 1, 1, 3);  // March 2025: cell 42 is 6 April, outside the month
    // Cells 40 to 42 (index 39 to 41) get the days 9, 10 and 11 in place of their calendar days,
    // so the run touches the end of the grid and still has dates inside March.
    for (int i = 39; i < 42; ++i) h.nap[i] = {i - 30, 6};
    h.szamlalo[hmiSzamlalo::betegszab] = 3;
    ev.hmid[3] = {h};
    const XlsxLap l = futtatas(&adatexport::Munkaidok1_XLSX);
    EXPECT_EQ(l.ertek("F2"), "d:2025-03-09T00:00:00");
    EXPECT_EQ(l.ertek("G2"), "d:2025-03-11T00:00:00");
    EXPECT_EQ(l.maxSor, 2);
}

const std::vector<std::string> JELMAGYARAZAT_ELEJE = {"s:1  - Vasárnapi pótlék 50%",
                                                      "s:2  - Munkaszüneti napi pótlék 100%"};

// Four of the seven wage rows count as supplements and fill rows 2 to 5. Row 6 stays blank and the
// 14 legend lines follow in rows 7 to 20.
TEST_F(AdatExportXLSXTeszt, SupplementsWithKindAndMinutes) {
    ev.dolgozok = {nevesDolgozo(3, "Kiss", "Anna", "8412345678")};
    JRtype tulora = berdSor(3, 1, 2, 1, "1192", 12000);
    // The multiplier holds hours and the sheet shows minutes: 1.5 * 60 = 90 in column H.
    tulora.szorzo = 1.5;
    // Three of these five give no row: the first has an amount of 0, 1101 is no supplement, and
    // employee 99 does not exist.
    ev.berd[3] = {berdSor(3, 1, 2, 1, "1192", 0), tulora, berdSor(3, 1, 2, 1, "1101", 300000),
                  berdSor(99, 1, 1, 1, "1192", 100), berdSor(3, 1, 2, 1, "1193", 500)};
    ev.berd[11] = {berdSor(3, 1, 2, 1, "110462", 50), berdSor(3, 1, 2, 1, "11042", 60)};

    const XlsxLap l = futtatas(&adatexport::BerpotlekokXLSX);
    EXPECT_EQ(l.sor(1),
              (Sor{"s:Dolgozó ssz.", "s:Jogviszony sorszáma", "s:Jogv. kiegészítő adat ssz.",
                   "s:Adóazonosító", "s:Tárgyhó (év/hó)", "s:Pótlék jellege kód",
                   "s:Pótlék összege Ft", "s:Pótlékolt idő (percben)", "s:Lonbrix jogcímkód"}));
    // The wage code is written as stored, padded with blanks to eight characters.
    EXPECT_EQ(l.sor(2), (Sor{"n:3", "n:1", "n:2", "s:8412345678", "s:2025.03", "s:5", "n:12000",
                             "n:90", "s:1192    "}));
    // A supplement without a kind is still listed, with only the kind cell empty.
    EXPECT_EQ(l.ertek("F3"), "e:");  // 1193: no kind
    EXPECT_EQ(l.ertek("I3"), "s:1193    ");
    EXPECT_EQ(l.ertek("E4"), "s:2025.11");
    EXPECT_EQ(l.ertek("F4"), "s:A");
    EXPECT_EQ(l.ertek("F5"), "e:");  // 11042
    EXPECT_TRUE(l.sor(6).empty());
    EXPECT_EQ(l.ertek("F7"), JELMAGYARAZAT_ELEJE[0]);
    EXPECT_EQ(l.ertek("F20"), "s:Y  \u2013 teljesítménybér");
    keret(l, "I", 20, {12, 20, 20, 20, 20, 36, 36, 36, 20});
}

// The legend moves with the data: without any row the blank line is row 2 and the 14 texts fill
// rows 3 to 16, all in column F.
TEST_F(AdatExportXLSXTeszt, NoSupplementGivesTheLegendOnly) {
    ev.dolgozok = {dolgozoRekord(1)};
    const XlsxLap l = futtatas(&adatexport::BerpotlekokXLSX);
    EXPECT_TRUE(l.sor(2).empty());
    const std::vector<std::string> szovegek = {
        "1  - Vasárnapi pótlék 50%",
        "2  - Munkaszüneti napi pótlék 100%",
        "3  - Műszakpótlék 30%",
        "4  - Éjszakai 15%",
        "5  - Túlóra pótlék 50%",
        "6  - Túlóra pótlék 100%",
        "7  - Túlóra pótlék 50%",
        "8  - Készenlét 20%",
        "9  - Ügyelet 40%",
        "A  - Ügyelet munkavégzéssel 50%",
        "B  - Bérpótlék átalány",
        "C  - Munkaidőbeosztástól eltérő rendkívüli munkaidő 50%",
        "T  \u2013 Túlóra pótlék alapja",
        "Y  \u2013 teljesítménybér"};
    for (std::size_t i = 0; i < szovegek.size(); ++i)
        EXPECT_EQ(l.sor(static_cast<int>(i) + 3),
                  (Sor{"e:", "e:", "e:", "e:", "e:", "s:" + szovegek[i]}));
    keret(l, "I", 16, {});
}

// A longer code can have a kind of its own: 110431 gives 1 while 11043 gives 2, and 11922 gives 6
// while 11921 gives 5. Blanks behind the code do not matter, and a code without a kind gives an
// empty text.
TEST_F(AdatExportXLSXTeszt, SupplementKinds) {
    struct Eset {
        const char* kod;
        const char* fajta;
    };
    for (const Eset& e :
         {Eset{"110431", "1"}, Eset{"11043", "2"}, Eset{"11044", "2"}, Eset{"11032", "3"},
          Eset{"11033", "4"}, Eset{"11041", "5"}, Eset{"11921  ", "5"}, Eset{"11922", "6"},
          Eset{"11045", "8"}, Eset{"110461", "9"}, Eset{"11055", "B"}, Eset{"1191", "T"},
          Eset{"11048", "Y"}, Eset{"11042", ""}, Eset{"1199", ""}})
        EXPECT_EQ(adatexport::BerpotlekFajta(e.kod), e.fajta) << e.kod;
    // Berpotlek decides whether a wage row is listed at all, apart from its kind: 1105 is
    // accepted, 1106 is not, and an amount of 0 keeps a row out.
    EXPECT_TRUE(adatexport::Berpotlek(berdSor(1, 1, 1, 1, "1105", 1)));
    EXPECT_FALSE(adatexport::Berpotlek(berdSor(1, 1, 1, 1, "1106", 1)));
    EXPECT_FALSE(adatexport::Berpotlek(berdSor(1, 1, 1, 1, "1103", 0)));
}

// Amounts are 0 here and the rows still appear, unlike with the supplements. The wage row 1101 and
// the unknown employee 99 drop out, which leaves rows 2 to 5.
TEST_F(AdatExportXLSXTeszt, AllowancesWithTheirReturnCodes) {
    ev.dolgozok = {nevesDolgozo(4, "Kiss", "Anna", "8412345678")};
    JRtype elso = bertablaSor(4, 1, 2, "4401", 0);
    elso.idkezd.setRaw("2025.01.01");
    elso.idvege.setRaw("2025.06.30");
    bertabla = {elso,
                bertablaSor(4, 1, 2, "1101", 300000),
                bertablaSor(99, 1, 1, "4401", 0),  // no employee
                bertablaSor(4, 1, 2, "4402", 0),
                bertablaSor(4, 2, 1, "4403", 0),
                bertablaSor(4, 2, 1, "4422", 0)};

    const XlsxLap l = futtatas(&adatexport::SzochoKedvXLSX);
    EXPECT_EQ(l.sor(1), (Sor{"s:Dolgozó ssz.", "s:Jogviszony sorszáma",
                             "s:Jogv. kiegészítő adat ssz.", "s:Adóazonosító",
                             "s:NAV \"08\" bevallás kód", "s:Érvényesség kezdete (éven belül)",
                             "s:Érvényesség vége", "s:Lonbrix jogcímkód"}));
    EXPECT_EQ(l.sor(2), (Sor{"n:4", "n:1", "n:2", "s:8412345678", "s:18", "d:2025-01-01T00:00:00",
                             "d:2025-06-30T00:00:00", "s:4401    "}));
    // 4402 and 4403 have no return code, but they are allowances and keep their rows.
    EXPECT_EQ(l.ertek("E3"), "e:");
    EXPECT_EQ(l.ertek("E4"), "e:");
    EXPECT_EQ(l.ertek("H4"), "s:4403    ");
    // The code is text, so its leading zero survives; as a number it would read 5.
    EXPECT_EQ(l.ertek("E5"), "s:05");
    keret(l, "H", 5, {12, 20, 24, 20, 20, 32, 20, 20});
}

TEST_F(AdatExportXLSXTeszt, RunFromTheFormShowsTheWorkbook) {
    ev.dolgozok = {dolgozoRekord(1)};
    iras();
    std::vector<std::string> megnyitott;
    // Replaces the opening of files with a recorder, so no spreadsheet program starts and the path
    // handed over can be checked.
    setDesktopOpener([&](const std::string& p) {
        megnyitott.push_back(p);
        return true;
    });
    adatexport::AdatExportErtekek e{.CBfajta = 6,
                                    .RBCSV = true,
                                    .EUtvonal = ki,
                                    .EFileNev = "aktualis_szocho_kedvezmenyek.XLSX",
                                    .CBexcelLatszik = true};
    // The format flag decides, not the name: the request is refused although the name already ends
    // in .XLSX.
    EXPECT_FALSE(adatexport::AdatExportFuttatas(e));  // workbooks only as XLSX
    EXPECT_FALSE(fileExists(pathJoin({ki, e.EFileNev})));
    e.RBCSV = false;
    ui->expectMessage("A kimeneti fájl mentése megtörtént!");
    EXPECT_TRUE(adatexport::AdatExportFuttatas(e));
    // Exactly one opening: the refused run before it opened nothing.
    ASSERT_EQ(megnyitott.size(), 1u);
    EXPECT_EQ(megnyitott[0], pathJoin({ki, e.EFileNev}));
    EXPECT_TRUE(xlsxVisszaolvasas(megnyitott[0]).ok);
}

// The target folder does not exist. A workbook reports this by message and a false result, where
// the CSV writer throws an IOError.
TEST_F(AdatExportXLSXTeszt, FailedSaveIsNoSuccess) {
    ev.dolgozok = {dolgozoRekord(1)};
    iras();
    const adatexport::AdatExportErtekek e{.CBfajta = 3,
                                          .RBCSV = false,
                                          .EUtvonal = pathJoin({ki, "nincs"}),
                                          .EFileNev = "eltartottak_adatai.XLSX"};
    ui->expectMessage("Az Excel fájl mentése nem történt meg!");
    EXPECT_FALSE(adatexport::AdatExportFuttatas(e));
    // The flags start opposite to what is expected, so both must be set by the call. kesz true
    // with mentve false means that the writer ran to its end but the file was not saved.
    bool kesz = false, mentve = true;
    ui->expectMessage("Az Excel fájl mentése nem történt meg!");
    adatexport::Munkaidok1_XLSX(pathJoin({ki, "nincs"}), "t.XLSX", kesz, mentve);
    EXPECT_TRUE(kesz);
    EXPECT_FALSE(mentve);
}

}  // namespace
}  // namespace lbx::test
