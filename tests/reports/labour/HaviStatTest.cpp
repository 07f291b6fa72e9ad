// The long-absence test, the categories, the monthly labour report with its
// work file and detailed list, and the full-time-equivalent statistics:
// tables of cases, whole print files and tfmunka.txt against golden files.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/labour/HaviStat.h"
#include "reports/labour/Letszam.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using K = MunkaugyiKategoria;
// The statistics table is indexed by row number, and these constants turn a category's enum value
// into its row. The HS_ constants used in the tests below address further rows of the same table.
constexpr int K_TF = static_cast<int>(K::TeljesFizikai);
constexpr int K_TS = static_cast<int>(K::TeljesSzellemi);
constexpr int K_RF = static_cast<int>(K::ReszFizikai);
constexpr int K_NA = static_cast<int>(K::NemAllomany);

class LetszamTeszt : public AdatTeszt {
  protected:
    // 2025 is not a leap year, which matches the February case below that fills 28 days.
    void SetUp() override {
        AdatTeszt::SetUp();
        EvSzam = "2025";
    }
};

// Code 11 does not count although 10 and 12 do, so a plain range from 10 upwards would fail here.
// Negative codes and the empty 0 do not count either.
TEST_F(LetszamTeszt, AbsenceCodes) {
    for (Integer kod : {5, 7, 10, 12, 21, 31, 32, 33, 99}) EXPECT_TRUE(TavolletiNapkod(kod)) << kod;
    for (Integer kod : {-5, 0, 1, 2, 3, 4, 6, 8, 9, 11}) EXPECT_FALSE(TavolletiNapkod(kod)) << kod;
}

// Cells with an absence code are added up, and from 30 of them the person drops out of the
// headcount. The limit is not scaled to the month: January tolerates 29 days, while February with
// its 28 cells can never reach it.
TEST_F(LetszamTeszt, LongAbsenceCountsThirtyCellsWhateverTheMonth) {
    struct Eset {
        const char* nev;
        int honap;
        std::vector<std::tuple<int, int, Integer>> kodok;  // from, to, code
        // The expected result of LetszambaSzamit: true means that the person still counts in the
        // headcount.
        bool vart;
    };
    // In the mixed case codes 21, 7 and 10 give 10 + 10 + 10 = 30 cells, so the limit applies to
    // their sum and not to one code. Codes 3 and 6 are no absence codes, so a whole month of them
    // adds nothing and the person counts.
    const Eset esetek[] = {
        {"29 of 31 days sick pay", 1, {{1, 29, 7}}, true},
        {"30 of 31 days sick pay", 1, {{1, 30, 7}}, false},
        {"February sick pay throughout", 2, {{1, 28, 7}}, true},
        {"April sick pay throughout", 4, {{1, 30, 7}}, false},
        {"unpaid leave throughout", 1, {{1, 31, 3}}, true},
        {"sick leave throughout", 1, {{1, 31, 6}}, true},
        {"mixed codes add up", 1, {{1, 10, 21}, {11, 20, 7}, {21, 30, 10}}, false},
        {"code 32", 4, {{1, 30, 32}}, false},
        {"unnamed code 33", 4, {{1, 30, 33}}, false},
        {"30 days of code 5", 4, {{1, 30, 5}}, false},
    };
    for (const Eset& e : esetek) {
        HMItype h = hmiHonap(1, 1, 1, 1, e.honap);
        for (auto [tol, ig, kod] : e.kodok) napKod(h, tol, ig, kod);
        EXPECT_EQ(LetszambaSzamit(h), e.vart) << e.nev;
    }
    // A zeroed record has code 0 in its cells, so nothing adds up to an absence and it counts.
    HMItype ures{};
    EXPECT_TRUE(LetszambaSzamit(ures));
}

// The category and the hours group are checked together because the group takes the category as an
// input.
TEST_F(LetszamTeszt, Categories) {
    struct Eset {
        Integer mido, fmod;
        Double hora;
        Integer jelleg;
        K vart;
        // The expected hours group: 0 and 1 for the two full-time categories, 2 for part-time, 3
        // for the rest, and -1 for a full-time record that has no category.
        int ora;
    };
    // Part-time needs more than 15 hours: 15.5 is ReszFizikai, 15.0 already Rovid. Kinds 47, 48
    // and 28 choose their own category when mido is not 1, but the last row shows mido 1 winning
    // over both kind 48 and the 10 hours.
    const Eset esetek[] = {
        {1, 0, 40, 0, K::TeljesFizikai, 0},  {1, 1, 40, 0, K::TeljesSzellemi, 1},
        {1, 2, 40, 0, K::Nincs, -1},         {2, 0, 15.5, 0, K::ReszFizikai, 2},
        {2, 1, 20, 0, K::ReszSzellemi, 2},   {2, 2, 20, 0, K::Nincs, 2},
        {2, 0, 15.0, 0, K::Rovid, 3},        {3, 1, 10, 47, K::NemAllomany, 3},
        {0, 0, 15.0, 48, K::NemAllomany, 3}, {2, 0, 4, 28, K::Egyeb, 3},
        {1, 0, 10, 48, K::TeljesFizikai, 0},
    };
    for (const Eset& e : esetek) {
        const K k = munkaugyiKategoria(e.mido, e.fmod, e.hora, e.jelleg);
        EXPECT_EQ(k, e.vart) << e.mido << " " << e.fmod << " " << e.hora << " " << e.jelleg;
        EXPECT_EQ(munkaugyiOraCsoport(e.mido, e.hora, k), e.ora);
    }
    // Both texts are 18 characters wide, padded with spaces. The work file ends its lines with
    // this text, so another width would change the 113-character line checked below.
    EXPECT_EQ(munkaugyiKategoriaSzoveg(K::Rovid, 54), "60 ÓRA<KÖZFOGLALK.");
    EXPECT_EQ(munkaugyiKategoriaSzoveg(K::TeljesFizikai, 0), "TELJ.MUNK.FIZ.    ");
    // These kinds are left out even with mido 1. Kind 4 is left out with mido 3 but not with 2,
    // and kind 32 with mido 3 depends on the last argument.
    for (Integer j : {16, 19, 49, 50, 51}) EXPECT_TRUE(munkaugyiKihagyott(j, 1, false)) << j;
    EXPECT_TRUE(munkaugyiKihagyott(4, 3, false));
    EXPECT_FALSE(munkaugyiKihagyott(4, 2, false));
    EXPECT_TRUE(munkaugyiKihagyott(32, 3, true));
    EXPECT_FALSE(munkaugyiKihagyott(32, 3, false));
}

class HaviStatTeszt : public RiportTeszt {
  protected:
    static HStatErtekek parameter(int m, bool reszletes = false, bool ezerFt = false) {
        HStatErtekek p;
        p.CBhonap = m;
        p.EDatum = "2025.05.06";
        p.CBreszletes = reszletes;
        p.CBezerFt = ezerFt;
        return p;
    }
    // This lookup and the two after it return a reference into the test data, so a change through
    // it lands in the data that iras() later writes. An unknown ssz throws, which makes a wrong
    // setup fail at once instead of testing unchanged data.
    JVMtype& munkaadat(Integer ssz) {
        for (JVMtype& m : ev.munkaadatok)
            if (m.ssz == ssz) return m;
        throw std::logic_error("no work data");
    }
    JVtype& jogviszony(Integer ssz) {
        for (JVtype& j : ev.jogviszonyok)
            if (j.ssz == ssz) return j;
        throw std::logic_error("no relationship");
    }
    DRtype& dolgozo(Integer ssz) {
        for (DRtype& d : ev.dolgozok)
            if (d.ssz == ssz) return d;
        throw std::logic_error("no employee");
    }
    void beallit(Integer ssz, Integer mido, Integer fmod, Double hora, Double napiOra = 8) {
        JVMtype& m = munkaadat(ssz);
        m.mido = mido;
        m.fmod = fmod;
        m.Hora = hora;
        m.NapiOra = napiOra;
    }
    // The reference points at the record just added and should be used before the next call for
    // the same month, since another push_back may move the records. A differing hanyadik keeps
    // several records of one person apart.
    HMItype& honap(Integer ssz, int m = 4, Integer hanyadik = 1) {
        ev.hmid[m].push_back(hmiHonap(ssz, 1, 1, hanyadik, m));
        return ev.hmid[m].back();
    }
    // The April of the work-file and page tests: 1 taken full-time manual
    // (HU, born 1980), 2 taken full-time intellectual, foreign, "Egyedi";
    // 3 of kind 16 (not taken); 4 of kind 32 with working-time kind 3
    // (money only); 5 on sick pay all month; 9 without employee; and a
    // record of 1 without a payroll.
    void aprilis() {
        // Employee 1 gives the main sum: 300 000 less 20 000 sick pay and 5 000 of "1601" is 275
        // 000. The "8501" and "1153" items feed the other two money columns, and the 2.5 hours on
        // "1191" show up as 2 in the overtime row.
        beallit(1, 1, 0, 40);
        dolgozo(1).szulido.set("1980.02.03");
        BJtype& b1 = ev.eredmeny(4, 1, 300000);
        b1.betegsz = 20000;
        ev.sor(4, 1, "1601", 5000).sz_ert = 5000;
        ev.sor(4, 1, "8501", 7000).sz_ert = 7000;
        ev.sor(4, 1, "1153", 10000).sz_ert = 10000;
        JRtype& tul = ev.sor(4, 1, "1191", 3000);
        tul.sz_ert = 3000;
        tul.szorzo = 2.5;
        honap(1);

        beallit(2, 1, 1, 40);
        dolgozo(2).allamp.set("DE");
        dolgozo(2).szulido.set("2001.05.05");
        BJtype& b2 = ev.eredmeny(4, 2, 400000);
        b2.modszer = 1;
        ev.sor(4, 2, "1154", 5000).sz_ert = 5000;
        honap(2);

        // The odd amount 111111 would be easy to spot in a total if this relationship were taken
        // by mistake; the same goes for 222222 of employee 5.
        beallit(3, 1, 0, 40);
        jogviszony(3).jelleg = 16;
        ev.eredmeny(4, 3, 111111);
        honap(3);

        beallit(4, 3, 1, 10);
        jogviszony(4).jelleg = 32;
        ev.eredmeny(4, 4, 50000);
        honap(4);

        beallit(5, 1, 0, 40);
        ev.eredmeny(4, 5, 222222);
        // Thirty cells of code 7 just reach the long-absence limit, so the monthly report leaves
        // employee 5 out, while the twin report still counts the person.
        napKod(honap(5), 1, 30, 7);

        beallit(9, 1, 0, 40);
        honap(9);
        honap(1, 4, 0);
    }
    static std::string tfmunka() { return readFile(tfmunkaUtvonal()); }
};

TEST_F(HaviStatTeszt, WorkFileOfApril) {
    aprilis();
    iras();
    ui->expectMessage(
        "HIBA! Havi munkaidő adat van rögzítve \"1\" kódú dolgozóhoz, amihez nincs számfejtés! "
        "A kimutatások lekérése előtt ezt törölje vagy tároljon hozzá számfejtést!");
    HaviStat(parameter(4));
    EXPECT_TRUE(ui->done()) << ui->report();
    const std::string w = tfmunka();
    EXPECT_TRUE(goldenEgyezik(w, "tfmunka_aprilis.txt"));
    // The lines are cut at CRLF and kept as UTF-8. Checks that depend on a column behind an
    // accented letter convert back with fromUtf8, because there one character must be one byte.
    std::vector<std::string> sorok;
    for (std::size_t p = 0, q; (q = w.find("\r\n", p)) != std::string::npos; p = q + 2)
        sorok.push_back(toUtf8(w.substr(p, q - p)));
    // Seven month records give six lines, and the last of them is empty.
    ASSERT_EQ(sorok.size(), 6u);
    EXPECT_EQ(sorok[0].size(), 113u);  // single-byte text, so UTF-8 length differs
    EXPECT_EQ(fromUtf8(sorok[0]).size(), 113u);
    EXPECT_EQ(sorok[0].substr(48, 4), "IGEN");
    EXPECT_EQ(sorok[0].substr(53, 38), "     275'000        7'000       10'000");
    EXPECT_EQ(sorok[0].substr(91), " HU TELJ.MUNK.FIZ.    ");
    // The foreign employee has blanks where the others show HU. With modszer 1 the whole gross of
    // 400 000 also appears in the third money column, and the 5 000 of "1154" is not added to it.
    EXPECT_EQ(fromUtf8(sorok[1]).substr(91, 4), "    ");
    EXPECT_EQ(fromUtf8(sorok[1]).substr(53, 38), "     400'000            0      400'000");
    // A record that is not taken ends after the IGEN/NEM flag, at 53 characters, with no amounts
    // or category.
    EXPECT_EQ(fromUtf8(sorok[2]).size(), 53u);
    // The money-only record has no amount columns here: the HU follows the flag directly. Its 50
    // 000 is still in the table, as the next test shows.
    EXPECT_EQ(fromUtf8(sorok[3]).substr(53), fromUtf8(" HU CSAK ÁLL.NEM.T FT "));
    EXPECT_EQ(fromUtf8(sorok[4]).size(), 53u);
    EXPECT_EQ(sorok[4].substr(48, 4), "NEM ");
    EXPECT_EQ(sorok[5], "");
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(HaviStatTeszt, MoneyAndCategoriesOfApril) {
    aprilis();
    iras();
    ui->expectMessage(
        "HIBA! Havi munkaidő adat van rögzítve \"1\" kódú dolgozóhoz, amihez nincs számfejtés! "
        "A kimutatások lekérése előtt ezt törölje vagy tároljon hozzá számfejtést!");
    // The message comes from the collection itself, so it must be expected here too although
    // nothing is printed.
    const HaviStatTabla t = HaviStatGyujtes(parameter(4)).tabla;
    EXPECT_EQ(t[K_TF][1], 275000);  // less sick pay and the "1601" item
    EXPECT_EQ(t[K_TF][2], 7000);
    EXPECT_EQ(t[K_TF][3], 10000);
    EXPECT_EQ(t[K_TS][3], 400000);  // "Egyedi": its gross, its 1154 adds nothing
    EXPECT_EQ(t[K_TF][0], 1.0);     // a 30-day month worked throughout
    EXPECT_EQ(t[K_TS][0], 1.0);
    EXPECT_EQ(t[HS_KULFOLDI][0], 1.0);
    EXPECT_EQ(t[HS_KULFOLDI][1], 400000);
    EXPECT_EQ(t[K_NA][1], 50000);  // money only
    EXPECT_EQ(t[K_NA][0], 0);
    // 275 000 + 400 000 + 50 000. The row of foreigners repeats money already held in a category
    // row and must not be added again.
    EXPECT_EQ(t[HS_OSSZESEN][1], 725000);
    EXPECT_EQ(t[HS_KOR][0], 1);  // 2 born 2001; 1 born 1980; no one counted blank
    EXPECT_EQ(t[HS_TULORA][0], 2);
    EXPECT_EQ(t[HS_ORA_TELJES_FIZIKAI][0], 160);
    EXPECT_EQ(t[HS_TECHNIKAI][0], 160 + 160 + 2);
}

TEST_F(HaviStatTeszt, PageOneOfApril) {
    aprilis();
    iras();
    ui->expectMessage(
        "HIBA! Havi munkaidő adat van rögzítve \"1\" kódú dolgozóhoz, amihez nincs számfejtés! "
        "A kimutatások lekérése előtt ezt törölje vagy tároljon hozzá számfejtést!");
    HaviStat(parameter(4));
    const std::string k = toUtf8(nyomtatas());
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "havistat_aprilis.txt"));
    // The \x14 bytes bracket a cell, so the search also checks its width. A hex escape swallows
    // any hex digit after it, so a cell text starting with 0-9 or A-F needs a split literal. Hours
    // are printed with a decimal point, headcounts with a comma.
    for (const char* cella : {"\x14 Átlagos \x14", "\x14állományi\x14", "\x14 Munkaviszonyból \x14",
                              "\x14                 160.0 óra \x14", "\x14     1,0 \x14"})
        EXPECT_NE(k.find(cella), std::string::npos) << cella;
    EXPECT_EQ(k.find("Összesítő tábla"), std::string::npos);
    EXPECT_EQ(k.substr(k.size() - 4), "\r\n\x07\x0c");
}

// 1 499 gives 1, 500 gives 0 and 2 500 gives 2. The total is rounded from the exact sum, so it is
// 4 and not the 3 that the rounded rows would add up to.
TEST_F(HaviStatTeszt, ThousandsHalfToEven) {
    beallit(1, 1, 0, 40);
    beallit(2, 1, 1, 40);
    beallit(5, 2, 0, 20);
    ev.eredmeny(4, 1, 1499);
    ev.eredmeny(4, 2, 500);
    ev.eredmeny(4, 5, 2500);
    for (Integer s : {1, 2, 5}) honap(s);
    iras();
    const HaviStatTabla t = HaviStatGyujtes(parameter(4, false, true)).tabla;
    EXPECT_EQ(t[K_TF][1], 1);
    EXPECT_EQ(t[K_TS][1], 0);
    EXPECT_EQ(t[K_RF][1], 2);
    EXPECT_EQ(t[HS_OSSZESEN][1], 4);  // 4 499 Ft
}

TEST_F(HaviStatTeszt, DetailedListBreaksAfterEightyFiveRecords) {
    beallit(1, 1, 0, 40);
    for (int db : {85, 86}) {
        // Without clearing, the second round would hold 85 + 86 records.
        ev.hmid.clear();
        for (Integer i = 1; i <= db; ++i) honap(1, 4, i);
        iras();
        HaviStat(parameter(4, true));
        const std::string k = nyomtatas();
        // One form feed closes the summary page and one the list page, hence 2; the 86th record
        // opens a further page and makes it 3.
        EXPECT_EQ(elofordulas(k, "\x0c"), db == 85 ? 2u : 3u) << db;
        EXPECT_EQ(elofordulas(k, "Oldal:   2"), db == 85 ? 0u : 1u) << db;
        // Takes the text between the first and second form feed, the first list page, which must
        // hold 85 names in both rounds.
        const std::string elsoLista = k.substr(k.find('\x0c') + 1);
        EXPECT_EQ(elofordulas(elsoLista.substr(0, elsoLista.find('\x0c')), "Kiss Anna"), 85u);
    }
}

TEST_F(HaviStatTeszt, MonthZeroOpensNothing) {
    iras();
    ui->expectMessage("Válasszon hónapot!");
    // One message for each of the two reports called below.
    ui->expectMessage("Válasszon hónapot!");
    HaviStat(parameter(0));
    UjHaviStat(parameter(0));
    EXPECT_TRUE(ui->done()) << ui->report();
    // The month is part of the file names, so an unchecked month 0 would leave files numbered 00
    // behind.
    for (const char* nev : {"HMID00.DTA", "BERJ00.DTA", "BERD00.DTA", "MSZH00.DTA"})
        EXPECT_FALSE(fileExists(findPath(pathJoin({adatEvKonyvtar(EvSzam), nev})))) << nev;

    EXPECT_EQ(elonezetek(), 0);
}

// Reuses the data and helpers above under a suite name of its own.
class UjHaviStatTeszt : public HaviStatTeszt {};

TEST_F(UjHaviStatTeszt, FullTimeEquivalents) {
    // The share follows the daily hours and the days present, not the weekly hours: employee 2 has
    // 40 a week but 4 a day and gives 0.5, employee 5 has 8 a day and 15 of 30 days absent, also
    // 0.5.
    beallit(1, 1, 0, 40, 8);
    beallit(2, 1, 1, 40, 4);
    beallit(5, 2, 0, 20, 8);
    // Birth year 1980 keeps the age row at 0; a counted person would add a second page and break
    // the single form feed expected at the end.
    for (Integer s : {1, 2, 5}) dolgozo(s).szulido.set("1980.01.01");
    BJtype& b = ev.eredmeny(4, 1, 300000);
    b.betegsz = 1000;
    ev.sor(4, 1, "1153", 10000).sz_ert = 10000;
    ev.sor(4, 1, "1191", 0).szorzo = 3;
    honap(1);
    honap(2);
    napKod(honap(5), 1, 15, 10);
    iras();
    const HaviStatTabla t = UjHaviStatGyujtes(parameter(4));
    EXPECT_EQ(t[K_TF][0], 1.0);
    EXPECT_EQ(t[K_TS][0], 0.5);
    EXPECT_EQ(t[K_RF][0], 0.5);
    // 300 000 less 1 000 sick pay and 10 000 of "1153".
    EXPECT_EQ(t[K_TF][1], 289000);  // 1153 off (b) ...
    EXPECT_EQ(t[K_TF][3], 10000);   // ... and into (d)
    EXPECT_EQ(t[HS_TULORA][0], 3);  // every 1191 counts
    EXPECT_EQ(t[HS_KOR][0], 0);

    UjHaviStat(parameter(4));
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "ujhavistat_aprilis.txt"));
    EXPECT_NE(toUtf8(k).find("\x14  stat.  \x14"), std::string::npos);
    EXPECT_EQ(elofordulas(k, "\x0c"), 1u);
}

// The April of the monthly report read by the twin's rules: no long-absence
// test (5, sick all month, counts), the money-only kind 32 taken like any
// other, 1153 and 1154 taken off (b), the age row by days.
TEST_F(UjHaviStatTeszt, TheAprilOfTheMonthlyReportByTheTwinsRules) {
    aprilis();
    iras();
    ui->expectMessage(
        "HIBA! Havi munkaidő adat van rögzítve \"1\" kódú dolgozóhoz, amihez nem tudtam "
        "mindent betölteni! ");
    const HaviStatTabla t = UjHaviStatGyujtes(parameter(4));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(t[K_TF][0], 2.0);
    // Employee 1 now has 300 000 - 20 000 - 5 000 - 10 000 = 265 000, and the sick employee 5 adds
    // 222 222.
    EXPECT_EQ(t[K_TF][1], 265000 + 222222);
    EXPECT_EQ(t[K_TF][3], 10000);
    EXPECT_EQ(t[K_TS][1], 395000);
    EXPECT_EQ(t[K_TS][3], 400000);
    // Employee 4 is missing from this row but included in the totals below: 2 + 1 + 1 = 4 persons,
    // and the last 50 000 of the sum.
    EXPECT_EQ(t[K_NA][1], 0);
    EXPECT_EQ(t[HS_OSSZESEN][0], 4.0);
    EXPECT_EQ(t[HS_OSSZESEN][1], 265000 + 222222 + 395000 + 50000);
    EXPECT_EQ(t[HS_KULFOLDI][0], 1.0);
    EXPECT_EQ(t[HS_KULFOLDI][1], 395000);
    EXPECT_EQ(t[HS_KOR][0], 1.0);
    EXPECT_EQ(t[HS_TULORA][0], 2);
}

// The age row counts a readable birth year only (as the monthly report
// does); a counted person puts the hours table on a second page.
TEST_F(UjHaviStatTeszt, AgeRowPutsTheHoursOnPageTwo) {
    struct Eset {
        const char* szulido;
        double kor;
    };
    beallit(1, 1, 0, 40, 8);
    honap(1);
    // The limits go by the day: someone born on 2000.12.31 is still 24 in April 2025 and counts,
    // although the years alone differ by 25. Born on 1970.01.01 is 55 and counts, 1971.01.01 is 54
    // and does not.
    for (const Eset& e : {Eset{"", 0}, Eset{"19a0.01.01", 0}, Eset{"2000.12.31", 1},
                          Eset{"1970.01.01", 1}, Eset{"1971.01.01", 0}}) {
        SCOPED_TRACE(e.szulido);
        dolgozo(1).szulido.set(e.szulido);
        // The birth date has changed, so the data must be written again before the next
        // collection.
        iras();
        EXPECT_EQ(UjHaviStatGyujtes(parameter(4))[HS_KOR][0], e.kor);
        UjHaviStat(parameter(4));
        const std::string k = toUtf8(nyomtatas());
        const std::size_t masodik = k.find("(2. oldal)");
        EXPECT_EQ(elofordulas(k, "\x0c"), e.kor != 0 ? 2u : 1u);
        if (e.kor != 0) {
            EXPECT_LT(k.find('\x0c'), masodik);
            // This also proves that the page heading was found: npos is the largest value and
            // could not be less than another position.
            EXPECT_LT(masodik, k.find("Teljesített munkaórák száma"));
        } else {
            EXPECT_EQ(masodik, std::string::npos);
        }
    }
}

}  // namespace
}  // namespace lbx::test
