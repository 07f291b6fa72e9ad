// The 2558 of individual entrepreneurs over a fixture company year: the
// header and names, the monthly driver and sheet (golden file, payroll sums,
// family and allowance lines, the period, the absence pages and the
// child-care work) and the quarterly ones over a filled yearly table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/aev/AevTabla.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "returns/anyk/Masolatok.h"
#include "returns/r2558/Adatok2558.h"
#include "returns/r2558/Export2558.h"
#include "returns/taxpayer/ABEVtorzs.h"
#include "returns/r2558/Mezok2558.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Exercises the monthly Export2558 and the quarterly ExportNegyedeves2558 by running them on
// fixture files and looking for single field lines in the resulting text. Helpers build an
// employee, a relationship with its ticked list line, payroll results and working time in memory;
// adatok() then writes them out and the export reads them back. The quarterly fixture extends the
// monthly one and replaces the calculation of the yearly table by a loader that hands over
// prepared figures. Both exports take their period from v and report through v.Lista1, the ticks
// and the messages, which have to be queued in order before the run.
const std::string SIKER_HAVI = "Az exportálás sikeresen lezajlott.\nMiután betöltötte az ÁNYK-ba";
const std::string VERA = "dr. Vállalkozó Vera";
// The same name in the code page of the file contents. File names and log lines are compared with
// the UTF-8 form VERA, field and header lines with this one.
const std::string VERA_1250 = fromUtf8(VERA);

// Clears the shared record before copying it, so that fields not set below start empty whatever
// ran earlier. The eight digits before the first dash of the tax number come back as field 23324
// in the quarterly test.
ABEVCONFtype adozo2558() {
    ABEVCONFnullazas();
    ABEVCONFtype a = ABEVCONFrek;
    a.adoazon.set("8412345678");
    a.adoszam.set("12345678-2-41");
    a.csalgazd.set("12-34567-8");
    a.all_irsz.set("7621");
    a.all_varos.set("Pécs");
    a.all_utca.set("Király");
    a.all_jell = 4;  // utca
    a.all_hazsz.set("5");
    a.uinev.set("Kovács Éva");
    a.telefon.set("06-72-123456");
    return a;
}

// A line of the file, or a line with its page index.
std::string mezoSor(int id, const std::string& ertek) {
    return std::to_string(id) + "=" + ertek + "\r\n";
}
std::string mezoSor(int id, int lap, const std::string& ertek) {
    return std::to_string(id) + "[" + std::to_string(lap) + "]=" + ertek + "\r\n";
}
// The line break in front of the key keeps a short number from matching the end of a longer one.
// With page 0 the key has no index, so a field present as 26308[1]= does not count as 26308.
bool vanMezo(const std::string& f, int id, int lap = 0) {
    const std::string kulcs =
        "\n" + std::to_string(id) + (lap ? "[" + std::to_string(lap) + "]" : "") + "=";
    return f.find(kulcs) != std::string::npos;
}

// Collects the data of a test in ev, listaJV and v, and writes nothing to the data files until
// adatok() is called. The list lines refer to listaJV by position, so the two must grow together,
// as they do in jogviszony().
class Export2558Teszt : public RiportTeszt {
  protected:
    ABEVeVezerlok v;
    ABEVCONFtype abev = adozo2558();
    std::vector<JVtype> listaJV;

    void SetUp() override {
        RiportTeszt::SetUp();
        v.nyomtatvany = "2558";
        idoszak(3);
        v.Eutvonal = *dir / "EXPORT/";
        makeFolders(*dir / "EXPORT");
    }
    // Keeps the month and its first and last day in step. Tests of a shorter period overwrite the
    // two dates afterwards.
    void idoszak(int m) {
        v.CBhonap = m;
        v.Ekezd = honapElso2558(m);
        v.Evege = honapUtolso2558(m);
    }
    DRtype& dolgozo(Integer ssz, const std::string& vez, const std::string& ker, Integer neme) {
        DRtype d = dolgozoRekord(ssz);
        d.vez_nev1.set(vez);
        d.ker_nev1.set(ker);
        d.neme = neme;
        d.allamp.set("HU");
        d.szulido.set("1985.04.17");
        d.tajszam.set("123456789");
        ev.dolgozok.push_back(d);
        // Refers to an element of ev.dolgozok, so finish with it before adding another employee.
        return ev.dolgozok.back();
    }
    // A sole trader's relationship (kind 7) with one work data, listed and ticked.
    JVtype& jogviszony(Integer ssz, Integer jvssz, bool atalany,
                       const std::string& belep = "2024.01.01") {
        // Two copies of this record are made, one in ev.jogviszonyok and one in listaJV, and the
        // reference returned is to the second. A change such as .csalkedv = 0 at the call
        // therefore reaches the JOGVISZM.DTA of the working copies, and not the company's own
        // data.
        JVtype jv = jogviszonyRekord(ssz, jvssz, 7, belep);
        jv.fkod.set("12-345-678901-234");
        jv.atalanyadozo = atalany ? 1 : 0;
        ev.jogviszonyok.push_back(jv);
        ev.munkaadatok.push_back(munkaadatRekord(ssz, jvssz, 1, belep));
        // The number in brackets is the index the record is about to get in listaJV, so it must be
        // read before the push_back. The first relationship gets [0].
        v.JVlista.push_back({NullaTolt(std::to_string(ssz), 4) + " " +
                                 BalraTolt(std::to_string(jvssz), 4) + " x [" +
                                 std::to_string(listaJV.size()) + "]",
                             true});
        listaJV.push_back(jv);
        return listaJV.back();
    }
    JVMtype& munkaadat(Integer ssz, Integer jvssz) {
        for (JVMtype& m : ev.munkaadatok)
            if (m.ssz == ssz && m.jvssz == jvssz) return m;
        // Stops a test whose work data was never added, instead of letting it go on with a record
        // that belongs to nobody.
        throw std::logic_error("no work data");
    }
    // Numbers the results of a month from 1 in the order they are added. Calling it twice for the
    // same relationship makes two results, which the export has to add up.
    BJtype& eredmeny(int m, Integer ssz, Integer jvssz) {
        ev.berj[m].push_back(
            berjRekord(ssz, jvssz, 1, static_cast<Integer>(ev.berj[m].size()) + 1));
        return ev.berj[m].back();
    }
    // A month of work of the relationship with runs {from, to, kind}.
    void munkaido(int m, Integer ssz, Integer jvssz,
                  const std::vector<std::array<int, 3>>& futamok) {
        HMItype h = hmiHonap(ssz, jvssz, 1, 1, m);
        // Marks the whole month as kind 1 first; the runs then overwrite their days, first and
        // last included. In the other order they would be lost. Days up to 31 are set whatever the
        // month's length.
        napKod(h, 1, 31, 1);
        for (const auto& f : futamok) napKod(h, f[0], f[1], f[2]);
        ev.hmid[m].push_back(h);
    }
    // Must come after the last change to ev, abev and listaJV. The files written here follow
    // gyujtesElott(), so that the copy of JOGVISZM.DTA holds exactly the records the list lines
    // point to. Pay items are written for those months that have an entry in ev.berd.
    void adatok() {
        gyujtesElott();
        rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"), std::vector<ABEVCONFtype>{abev});
        rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), listaJV);
        for (const auto& [m, sorok] : ev.berd)
            rekordokIrasa(masolatEvUtvonal("BERDMUNKA" + ketJegy(m) + ".DTA"), sorok);
    }
    std::string fajl(const std::string& nev) { return readFile(*dir / ("EXPORT/" + nev)); }
    bool vanFajl(const std::string& nev) { return fileExists(*dir / ("EXPORT/" + nev)); }
    // Directory order is unspecified, hence the sort. It returns whatever lies in the folder, so
    // comparing it with the expected names also shows that no side file was left.
    std::vector<std::string> exportFajlok() {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(*dir / "EXPORT"))
            n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    std::string zaro() const { return ui->shown().back(); }
};

TEST(Fejlec2558, SevenHeaderLinesAndTheFileNames) {
    // Forty fields and seven header lines give the 47 announced in the header.
    MezoSorok s;
    for (int i = 1; i <= 40; ++i) s.mezo(i, "x");
    const std::string b = importFajlBajtok(fejlec2558(VERA_1250, "3. hónap", 0), s);
    // Cuts the text at field 1, which leaves the header alone.
    EXPECT_EQ(
        b.substr(0, b.find("1=x")),
        "$ny_azon=2558\r\n$sorok_sz\xE1ma=47\r\n$d_lapok_sz\xE1ma=3\r\n$d_lap1=2558-01-01,1\r\n"
        "$d_lap1=2558-01-02,1\r\n$d_lap2=2558-02,1\r\n$info=2558 " +
            VERA_1250 + " 3. h\xF3nap\r\n");
    // A page count of 0 was announced as one page above; 3 goes out as 3.
    EXPECT_NE(importFajlBajtok(fejlec2558("X", "II. név.", 3), s).find("$d_lap2=2558-02,3\r\n"),
              std::string::npos);

    struct Eset {
        // Months are 1 to 12, 13 is the whole year and 14 to 17 are the quarters, so 15 gives II
        // and 17 gives IV. For 13 the period part of the name is empty. Outer blanks of the
        // person's name are dropped, and characters that cannot stand in a file name become
        // underscores, which also turns "../.." into ".._..".
        int honap;
        std::string nev, vart;
    };
    for (const Eset& e : std::vector<Eset>{
             {3, "  " + VERA + " ", "IMP2558_marcius_" + VERA + ".IMP"},
             {15, "Kis Pál", "IMP2558_II_név_Kis Pál.IMP"},
             {17, "Kis Pál", "IMP2558_IV_név_Kis Pál.IMP"},
             {13, "Kis Pál", "IMP2558__Kis Pál.IMP"},
             {1, "a/b\\c:d*e?f<g>h|i\"j\tk", "IMP2558_januar_a_b_c_d_e_f_g_h_i_j_k.IMP"},
             {1, "../..", "IMP2558_januar_.._...IMP"},
         })
        EXPECT_EQ(nev2558(e.honap, e.nev), e.vart) << e.nev;
}

TEST_F(Export2558Teszt, AMonthOfAWomanWithTwoResultsPayItemsRunsAndChildCareWork) {
    DRtype& d = dolgozo(11, "Vállalkozó", "Vera", 2);
    d.titulus1.set("dr.");
    // The blanks after the place name are there to be found again in field 24031 below.
    d.szulhely.set("Pécs   ");  // texts go out untrimmed
    jogviszony(11, 1, false);   // csalkedv 1
    SZABtype sz = csaladRekord(11);
    sz.anya4kedv = 1;
    ev.csaladok.push_back(sz);
    BJtype& a = eredmeny(3, 11, 1);
    a.SzocAlap = 300000;
    a.COVSzocKedvAlap = 1000;
    a.SzocAdo = 39000;
    a.COVSzocKedv = 130;
    a.TBalapUj = 300000;
    a.TBjarUj = 55500;
    a.SZJA25 = 10000;
    a.brutto = 400000;
    a.csalkedv = 10000.4;
    a.csalkedvjar_a = 0.2;
    a.szjam = 1000;
    a.szjakem = 3000;
    a.csalkedvjar_o = 500;
    // The first result is complete by now. Adding a second one to the same month may move the
    // records, so a must not be used after this line.
    BJtype& b = eredmeny(3, 11, 1);
    b.SzocAlap = 100000;
    b.brutto = 100000;
    b.csalkedv = 0.1;
    // The code "4404  " is padded with blanks and must still be recognised; its base and value
    // come out as 26402 and 26403. The "1101" item must not add to them.
    ev.berd[3] = {berdSor(11, 1, 1, 1, "4404  ", 0), berdSor(11, 1, 1, 1, "1101", 5)};
    ev.berd[3][0].sz_alap = 200000;
    ev.berd[3][0].sz_ert = 26000;
    munkaadat(11, 1).GYESkezd.set("2025.01.01");
    munkaadat(11, 1).GYESvege.set("2025.12.31");
    // March has five runs, of which kinds 7, 12 and 13 are listed, with the codes 11, 12 and 21.
    // The February and April runs below lie next to the month and must stay off its page.
    munkaido(3, 11, 1, {{3, 7, 7}, {10, 10, 12}, {17, 18, 2}, {24, 25, 32}, {27, 31, 13}});
    munkaido(4, 11, 1, {{1, 2, 7}});
    munkaido(2, 11, 1, {{26, 28, 7}});
    adatok();
    ui->expectMessage(SIKER_HAVI);
    Export2558(v);

    const std::string nev = "IMP2558_marcius_" + VERA + ".IMP";
    EXPECT_EQ(exportFajlok(), std::vector<std::string>{nev});
    const std::string f = fajl(nev);
    EXPECT_TRUE(goldenEgyezik(f, "IMP2558_marcius_szemely.IMP"));
    EXPECT_EQ(f, readFile(pathJoin({ProgramKonyvtar, "E2558.TXT"})));
    // MLISTA.TXT repeats the file from field 23299 on, without the header and what stands before
    // that field.
    EXPECT_EQ(readFile(pathJoin({ProgramKonyvtar, "MLISTA.TXT"})), f.substr(f.find("23299=")));
    EXPECT_NE(f.find("$info=2558 " + VERA_1250 + " 3. h\xF3nap\r\n"), std::string::npos);
    // Field 26401 shows the summing: 300000 and 100000 from the two results plus the 1000 of
    // COVSzocKedvAlap make 401000. In the same way 39000 + 130 is 39130, and 1000 - 3000 gives the
    // -2000 of 26419. The text "P\xE9" is split from "cs" because c is a hexadecimal digit and
    // would be read as part of the escape.
    for (const std::string& s :
         {mezoSor(24031,
                  "P\xE9"
                  "cs   "),
          mezoSor(23306, "utca"), mezoSor(26401, "401000"), mezoSor(26400, "39130"),
          mezoSor(26410, "10001"), mezoSor(26419, "-2000"), mezoSor(26402, "200000"),
          mezoSor(26403, "26000"), mezoSor(27045, "N"), mezoSor(26399, "I"),
          mezoSor(10050, 1, "11"), mezoSor(10051, 1, "20250303"), mezoSor(10052, 1, "20250307"),
          mezoSor(10054, 1, "12"), mezoSor(10058, 1, "21"), mezoSor(10060, 1, "20250331"),
          mezoSor(26309, "20250301"), mezoSor(26311, "20250331"), mezoSor(14395, "20250301")})
        EXPECT_NE(f.find(s), std::string::npos) << s;
    EXPECT_FALSE(vanMezo(f, 10062, 1));  // kinds 2 and 32 are not listed
    // The work data has GYES dates, which fill 26309 and 26311 cut to the month. The pair for
    // GYED, 26308 and 26310, stays out.
    EXPECT_FALSE(vanMezo(f, 26308));
    EXPECT_EQ(v.Lista1, (std::vector<std::string>{"ÁNYK konfiguráció beolvasása",
                                                  "2558 export elkészült: " + VERA + " 3. hónap",
                                                  "Exportálva: " + nev}));  // once placed
    EXPECT_FALSE(v.JVlista[0].kijelolt);
    EXPECT_TRUE(ui->done());
}

TEST_F(Export2558Teszt, ThreeTickedOfWhichTheSecondIsFlatRateAndAManWithoutPayroll) {
    dolgozo(11, "Egy", "Anna", 2);
    dolgozo(12, "Kettő", "Béla", 1);
    dolgozo(13, "Három", "Csaba", 1);
    // The reference returned is to the list copy, which is where the export looks for this flag.
    jogviszony(11, 1, false).csalkedv = 0;
    jogviszony(12, 1, true);
    jogviszony(13, 1, false);  // csalkedv 1
    eredmeny(3, 11, 1);
    munkaido(3, 11, 1, {{3, 4, 7}});
    munkaido(3, 13, 1, {{5, 6, 7}});
    adatok();
    // Employee 13 has no result for March. The run reports this by name and still writes the file.
    ui->expectMessage("Nem találok összesítő fájlt\nHárom Csaba");
    ui->expectMessage(SIKER_HAVI);
    Export2558(v);

    EXPECT_EQ(exportFajlok(), (std::vector<std::string>{"IMP2558_marcius_Egy Anna.IMP",
                                                        "IMP2558_marcius_Három Csaba.IMP"}));
    // Third in the log, after the reading of the configuration and the first person's file,
    // because the lines are worked through in list order.
    EXPECT_EQ(v.Lista1[2], "Havi 2558 export csak nem átalányadózó vállalkozónak készíthető.");
    // The refused flat-rate line loses its tick as well.
    for (const JVlistaSor& l : v.JVlista) EXPECT_FALSE(l.kijelolt);
    const std::string a = fajl("IMP2558_marcius_Egy Anna.IMP");
    EXPECT_NE(a.find(mezoSor(10051, 1, "20250303")), std::string::npos);
    EXPECT_NE(a.find(mezoSor(26397, "N")), std::string::npos);
    EXPECT_NE(a.find(mezoSor(26399, "N")), std::string::npos);  // a woman claiming nothing
    EXPECT_FALSE(vanMezo(a, 26418));                            // no family allowance block
    const std::string c3 = fajl("IMP2558_marcius_Három Csaba.IMP");
    EXPECT_NE(c3.find(mezoSor(10051, 1, "20250305")), std::string::npos);  // its own runs on page 1
    for (int id : {26397, 26471, 26401, 26400, 26413, 26414, 27045, 26399})
        EXPECT_FALSE(vanMezo(c3, id)) << id;
    // These six go out as 0 although there is no payroll, because the relationship of employee 13
    // has csalkedv 1. The fields of the loop above are left out entirely.
    for (int id : {26418, 26463, 26411, 26410, 26419, 26415})
        EXPECT_NE(c3.find(mezoSor(id, "0")), std::string::npos) << id;
}

TEST_F(Export2558Teszt, EntryOnTheTenthAShorterPeriodAndChildCareFeeWorkFromTheFifteenth) {
    dolgozo(11, "Egy", "Anna", 2);
    jogviszony(11, 1, false, "2025.03.10");
    eredmeny(3, 11, 1);
    munkaadat(11, 1).GYEDkezd.set("2025.03.15");
    munkaadat(11, 1).GYEDvege.set("2025.12.31");
    // One run begins before the period of the 10th to the 20th and reaches into it, the other
    // begins on its last day and runs beyond. What counts is the first day: the second is taken
    // with its real end, the 25th, and the first is dropped.
    munkaido(3, 11, 1, {{5, 12, 7}, {20, 25, 13}});
    adatok();
    v.Ekezd = "2025.03.10";
    v.Evege = "2025.03.20";
    ui->expectMessage(SIKER_HAVI);
    Export2558(v);
    const std::string f = fajl("IMP2558_marcius_Egy Anna.IMP");
    EXPECT_NE(f.find(mezoSor(26384, "20250310")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(23335, "20250310")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(23336, "20250320")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(10051, 1, "20250320")), std::string::npos);  // from the 20th, whole
    EXPECT_NE(f.find(mezoSor(10052, 1, "20250325")), std::string::npos);
    EXPECT_FALSE(vanMezo(f, 10054, 1));  // the run from the 5th is not taken
    EXPECT_FALSE(vanMezo(f, 26308));
    EXPECT_FALSE(vanMezo(f, 26310));
}

TEST_F(Export2558Teszt, SixteenRunsFillASecondPageAfterOneMessage) {
    dolgozo(11, "Egy", "Anna", 1);
    jogviszony(11, 1, false);
    eredmeny(3, 11, 1);
    std::vector<std::array<int, 3>> futamok;
    // Odd days alone, so that a working day separates the runs and they do not merge: 1, 3, up to
    // 31 makes sixteen.
    for (int n = 1; n <= 31; n += 2) futamok.push_back({n, n, 7});
    munkaido(3, 11, 1, futamok);
    adatok();
    ui->expectMessage(TOBB_KIESO_2558);
    ui->expectMessage(SIKER_HAVI);
    Export2558(v);
    const std::string f = fajl("IMP2558_marcius_Egy Anna.IMP");
    EXPECT_NE(f.find("$d_lap2=2558-02,2\r\n"), std::string::npos);
    // A page holds fourteen runs. The fourteenth starts on day 2 * 14 - 1 = 27 and fills the last
    // place of page 1; the 29th and the 31st open page 2.
    EXPECT_NE(f.find(mezoSor(14402, 1, "20250327")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(10051, 2, "20250329")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(10055, 2, "20250331")), std::string::npos);
    EXPECT_FALSE(vanMezo(f, 10058, 2));
    EXPECT_TRUE(ui->done());
}

TEST_F(Export2558Teszt, TwoRelationshipsOfOneEmployeeGetTwoNames) {
    dolgozo(11, "Egy", "Anna", 1);
    jogviszony(11, 1, false);
    jogviszony(11, 2, false);
    eredmeny(3, 11, 1);
    eredmeny(3, 11, 2);
    adatok();
    ui->expectMessage(SIKER_HAVI);
    Export2558(v);
    // Both files would have the same name, so the second gets _2 instead of replacing the first.
    EXPECT_EQ(exportFajlok(), (std::vector<std::string>{"IMP2558_marcius_Egy Anna.IMP",
                                                        "IMP2558_marcius_Egy Anna_2.IMP"}));
}

TEST_F(Export2558Teszt, ClosingMessagesWithoutAFile) {
    dolgozo(11, "Egy", "Anna", 1);
    jogviszony(11, 1, true);
    jogviszony(99, 1, false);  // no such employee: stays ticked
    adatok();
    ui->expectMessage("Átalányadózónak nem készíthető havi bevallás!");
    Export2558(v);
    EXPECT_TRUE(v.JVlista[1].kijelolt);

    // The closing text depends on this global record, which still holds the flat-rate relationship
    // of the first run. The next run finds no line it can take and so loads no other, and without
    // this reset it would show the flat-rate text again.
    JVrek.atalanyadozo = 0;
    ui->expectMessage("Nem készült export.");
    Export2558(v);  // nothing ticked

    // A target that cannot be made is no export.
    v.JVlista[0].kijelolt = true;
    // Changes the record and rewrites the file, because the export reads the flag from the file
    // and not from listaJV.
    listaJV[0].atalanyadozo = 0;
    rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), listaJV);
    // A folder under the target's name makes it impossible to put the file there.
    makeFolders(*dir / "EXPORT/IMP2558_marcius_Egy Anna.IMP");
    ui->expectMessage("Nem találok összesítő fájlt");
    ui->expectMessage("Az exportálás hibával zárult, nem készült el: IMP2558_marcius_Egy Anna.IMP");
    Export2558(v);
    // The advice on what to do after importing belongs to a successful run and must not follow a
    // failed one.
    EXPECT_EQ(zaro().find("Miután"), std::string::npos);
}

TEST_F(Export2558Teszt, WithoutTheTaxpayersTaxNumberItAsksAndSaysSoAtTheEnd) {
    dolgozo(11, "Egy", "Anna", 1);
    jogviszony(11, 1, false);
    eredmeny(3, 11, 1);
    // Blanks and dashes without a digit count as a missing tax number. It is set before adatok(),
    // which writes it to the file.
    abev.adoszam.set("        - -  ");
    adatok();
    ui->expectAsk(FOGLALKOZTATO_NELKUL_KERDES, false);
    Export2558(v);
    EXPECT_TRUE(exportFajlok().empty());
    // After the refusal the tick remains, so the second run can take the same line.
    EXPECT_TRUE(v.JVlista[0].kijelolt);
    ui->expectAsk(FOGLALKOZTATO_NELKUL_KERDES, true);
    ui->expectMessage(std::string("Az exportálás lezajlott.\n") + FOGLALKOZTATO_NELKUL_SOR +
                      "\nMiután betöltötte");
    Export2558(v);
    EXPECT_EQ(exportFajlok(), std::vector<std::string>{"IMP2558_marcius_Egy Anna.IMP"});
    EXPECT_TRUE(ui->done()) << ui->report();
}

// --- Quarterly ----------------------------------------------------------------------

class Negyedeves2558Teszt : public Export2558Teszt {
  protected:
    // The yearly table the loader hands over. Tests fill it before the export starts.
    AEVevesTablaTipus tabla{};
    // Counts the loader's calls, which shows whether a person got as far as the calculation.
    int toltve = 0;

    void SetUp() override {
        Export2558Teszt::SetUp();
        negyedev(15);
    }
    void negyedev(int h) {
        v.CBhonap = h;
        // Turns the period code into the quarter's first month: 14 gives 1, 15 gives 4 and 17
        // gives 10. Two months later the quarter ends.
        const int elso = 3 * (h - 14) + 1;
        v.Ekezd = honapElso2558(elso);
        v.Evege = honapUtolso2558(elso + 2);
    }
    // Copies the prepared table into the shared AEVevesTabla, where the export reads it, and
    // reports success through kesz. It holds the fixture's this pointer, so it must not outlive
    // the test.
    AEVtablaTolto tolto() {
        return [this](Integer, Integer, bool& kesz) {
            AEVevesTabla = tabla;
            ++toltve;
            kesz = true;
        };
    }
    // Marks the month as having data and derives its columns from one amount by different
    // divisors, so that exchanged columns would show. For 300000 the SZJA25Kedv column is 30000,
    // the tax base 150000 and the contribution 7500.
    void honapAdat(int m, double alap) {
        tabla.VanAdat[static_cast<std::size_t>(m)] = true;
        auto i = static_cast<std::size_t>(m);
        tabla.Jovedelem[i] = alap;
        tabla.SZJA25Kedv[i] = alap / 10;
        tabla.BevallottSzocAlap[i] = alap / 2;
        tabla.SzamSzocAdo[i] = alap / 20;
        tabla.BevallottTBalap[i] = alap / 4;
        tabla.TBjarulek[i] = alap / 40;
    }
    static std::string uzenet() {
        return "Az exportálás sikeresen lezajlott.\nMiután betöltötte az ÁNYK-ba, beküldés előtt "
               "ellenőrizze az adatokat!\n\nA számítást ellenőrizheti a \nLekérdezések -> "
               "Könyveléshez legyűjtések -> Adók, járulékok táblái -> \"Átalányadózó EV teljes "
               "tábla export XLSX-be\"";
    }
};

TEST_F(Negyedeves2558Teszt, QuarterTwoOfAFlatRateWomanWithRemainingAllowanceAndChildCareFee) {
    DRtype& d = dolgozo(11, "Vállalkozó", "Vera", 2);
    d.titulus1.set("dr.");
    jogviszony(11, 1, true).csalkedv = 0;
    jogviszony(11, 2, false);
    for (int m = 4; m <= 6; ++m) {
        honapAdat(m, 100000 * m);
        eredmeny(m, 11, 1);
    }
    tabla.MaradekCsaladiKedv[5] = 1000;
    tabla.CsaladiKedvBeirt[5] = 2000.5;
    tabla.Adomentes[5] = 0;
    // Slot 14 carries the totals of the second quarter, one below its period code 15. honapAdat()
    // does not fill it, so the sum of April to June, 400000 + 500000 + 600000, is set by hand and
    // comes out as 26608.
    tabla.Jovedelem[14] = 1500000;
    tabla.Adomentes[14] = 250000;
    ev.berd[6] = {berdSor(11, 1, 1, 1, "44041", 0)};
    ev.berd[6][0].sz_alap = 50000;
    munkaadat(11, 1).GYEDkezd.set("2025.01.01");
    munkaadat(11, 1).GYEDvege.set("2025.07.31");
    std::vector<std::array<int, 3>> futamok;
    // Even days from 2 to 28 fill the May page exactly. One run more would bring the message about
    // too many.
    for (int n = 2; n <= 28; n += 2) futamok.push_back({n, n, 7});  // fourteen in May
    munkaido(5, 11, 1, futamok);
    adatok();
    ui->expectMessage(uzenet());
    ExportNegyedeves2558(v, tolto());

    const std::string nev = "IMP2558_II_név_" + VERA + ".IMP";
    EXPECT_EQ(exportFajlok(), std::vector<std::string>{nev});
    EXPECT_EQ(v.Lista1[2], "2558 export negyedévre csak átalányadózónak készíthető.");
    EXPECT_EQ(v.Lista1[1], "2558 export elkészült: " + VERA + " II. név.");
    EXPECT_EQ(v.Lista1[3], "Exportálva: " + nev);  // once placed
    const std::string f = fajl(nev);
    EXPECT_TRUE(goldenEgyezik(f, "IMP2558_II_nev_szemely.IMP"));
    EXPECT_NE(f.find("$info=2558 " + VERA_1250 + " II. n\xE9v.\r\n"), std::string::npos);
    // Three pages, one for each month with data, although just May has runs. The page index of a
    // field is thus the place of its month in the quarter: 1 for April, 2 for May, 3 for June.
    EXPECT_NE(f.find("$d_lap2=2558-02,3\r\n"), std::string::npos);
    for (const std::string& s :
         {mezoSor(23324, "12345678"), mezoSor(26606, "X"), mezoSor(23339, "N"),
          mezoSor(26611, "20250401"), mezoSor(26707, "20250601"), mezoSor(26708, "20250630"),
          mezoSor(26673, "N"), mezoSor(26608, "1500000"), mezoSor(26607, "250000"),
          mezoSor(26693, "0"), mezoSor(26685, "2001"), mezoSor(26726, "50000"), mezoSor(26727, "0"),
          mezoSor(26729, "20250601"), mezoSor(26308, 1, "20250401"), mezoSor(26310, 3, "20250630"),
          mezoSor(14400, 2, "11"), mezoSor(14402, 2, "20250528"), mezoSor(14396, 2, "20250531")})
        EXPECT_NE(f.find(s), std::string::npos) << s;
    for (int id : {26698, 27134, 27048, 26697, 26630, 26678}) EXPECT_FALSE(vanMezo(f, id)) << id;
    EXPECT_FALSE(vanMezo(f, 10050, 3));
    EXPECT_TRUE(ui->done());  // fourteen runs: no message
    // One call serves the whole quarter, and the refused second relationship causes none.
    EXPECT_EQ(toltve, 1);
}

TEST_F(Negyedeves2558Teszt, EntryInTheSecondMonthAndAMonthWithoutPayroll) {
    dolgozo(11, "Egy", "Anna", 1);
    jogviszony(11, 1, true, "2025.05.10");  // csalkedv 1
    // April gets no data, because the entry is in May. It must then have neither its own fields
    // nor a page, which makes May page 1.
    honapAdat(5, 300000);
    honapAdat(6, 300000);
    tabla.MaradekCsaladiKedv[5] = 500;
    eredmeny(5, 11, 1);
    munkaido(5, 11, 1, {{12, 13, 7}});
    // Lies in April, before the entry, and so must not appear on a page.
    munkaido(4, 11, 1, {{14, 15, 7}});
    adatok();
    ui->expectMessage("Nem találok összesítő fájlt\nEgy Anna");  // June
    ui->expectMessage(uzenet());
    ExportNegyedeves2558(v, tolto());
    const std::string f = fajl("IMP2558_II_név_Egy Anna.IMP");
    EXPECT_FALSE(vanMezo(f, 26611));
    EXPECT_NE(f.find(mezoSor(26659, "20250510")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(26673, "I")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(26698, "30000")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(27134, "0")), std::string::npos);
    EXPECT_FALSE(vanMezo(f, 27048));  // a man
    EXPECT_FALSE(vanMezo(f, 26674));
    EXPECT_NE(f.find(mezoSor(26707, "20250601")), std::string::npos);
    EXPECT_FALSE(vanMezo(f, 26720));  // June without its result
    EXPECT_FALSE(vanMezo(f, 26725));
    EXPECT_NE(f.find(mezoSor(10051, 1, "20250512")), std::string::npos);  // May on page 1
    EXPECT_NE(f.find(mezoSor(14395, 1, "20250510")), std::string::npos);
    EXPECT_FALSE(vanMezo(f, 10051, 2));
    EXPECT_NE(f.find("$d_lap2=2558-02,1\r\n"), std::string::npos);
}

TEST_F(Negyedeves2558Teszt, TheWholeYearAndNonFlatRateRelationshipsAreRefused) {
    dolgozo(11, "Egy", "Anna", 1);
    jogviszony(11, 1, true);
    jogviszony(99, 1, true);  // no such employee: never taken
    adatok();
    v.CBhonap = 13;
    ui->expectMessage("Nem készült export.");
    ExportNegyedeves2558(v, tolto());
    EXPECT_EQ(v.Lista1, std::vector<std::string>{
                            "Egész évre nem készíthető 2558 export, válasszon negyedévet!"});
    // The refused item is taken and unticked like any other; the list keeps
    // its ticks only on the items no run could take.
    EXPECT_FALSE(v.JVlista[0].kijelolt);
    EXPECT_TRUE(v.JVlista[1].kijelolt);
    EXPECT_EQ(toltve, 0);
    EXPECT_TRUE(exportFajlok().empty());
    Lapok2558 e;
    // Calls the step for one person directly with period 13; kesz must stay false so that a caller
    // writes no file.
    EgyNev2558(v, 13, 1, e, tolto());
    EXPECT_FALSE(e.kesz);

    v.Lista1.clear();
    negyedev(14);
    v.JVlista[0].kijelolt = true;
    // The second run is to fail for the other reason, so the relationship is made not flat-rate
    // and the file the export reads is written again.
    listaJV[0].atalanyadozo = 0;
    rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), listaJV);
    ui->expectMessage("Nem készült export.");
    ExportNegyedeves2558(v, tolto());
    EXPECT_EQ(v.Lista1.back(), "2558 export negyedévre csak átalányadózónak készíthető.");
    EXPECT_TRUE(exportFajlok().empty());
    // The driver made the year's month files and their copies.
    for (int m = 1; m <= 12; ++m)
        for (const char* t : {"BERJ", "BERD", "HMID"})
            EXPECT_TRUE(fileExists(findPath(masolatEvUtvonal(t + ketJegy(m) + ".DTA")))) << t << m;
}

TEST_F(Negyedeves2558Teszt, WithoutTheTaxpayersTaxNumberNoWritesNothing) {
    dolgozo(11, "Egy", "Anna", 1);
    jogviszony(11, 1, true);
    abev.adoszam.set("");
    adatok();
    ui->expectAsk(FOGLALKOZTATO_NELKUL_KERDES, false);
    ExportNegyedeves2558(v, tolto());
    EXPECT_TRUE(exportFajlok().empty());
    // The question comes before the yearly table is calculated, so a No costs no loading.
    EXPECT_EQ(toltve, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Negyedeves2558Teszt, FebruaryOfALeapYearEndsOnTheTwentyNinth) {
    // The year is changed before anything that depends on it: the standard file names, the folders
    // and, further down, the dates set by negyedev().
    EvSzam = "2028";
    szabvanyosFajlnevek();
    dolgozo(11, "Egy", "Anna", 1);
    jogviszony(11, 1, true);
    tabla.VanAdat[2] = true;
    eredmeny(2, 11, 1);
    ev.mindenHonap();
    // Writes the company data into the folder of the new year by calling the base class's iras
    // with a path. The steps of adatok() follow by hand, for the paths of 2028.
    ev.CegEv::iras(adatEvKonyvtar(EvSzam));
    makeFolders(masolatEvKonyvtar(EvSzam));
    rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"), std::vector<ABEVCONFtype>{abev});
    rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), listaJV);
    // Called again because SetUp() had set the dates of another quarter and the old year.
    negyedev(14);
    ui->expectMessage(uzenet());
    ExportNegyedeves2558(v, tolto());
    const std::string f = fajl("IMP2558_I_név_Egy Anna.IMP");
    // February is the one month with data, and its last day has to be the 29th, while the period
    // of the form still ends on 31 March.
    EXPECT_NE(f.find(mezoSor(26660, "20280229")), std::string::npos);
    EXPECT_NE(f.find(mezoSor(23336, "20280331")), std::string::npos);
    EXPECT_FALSE(vanMezo(f, 26611));
}

}  // namespace
}  // namespace lbx::test
