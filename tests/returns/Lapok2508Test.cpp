// The sheet builders M06-M12 of a person's 2508 M file: each from a unit or
// the person's tables built in the test, checked by the field lines it
// writes, the pages it counts and the messages it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/legal/EvesOsszegek.h"
#include "core/people/Nevek.h"
#include "core/records/Config.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "returns/m2508/Szemely2508.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// The lines as UTF-8 text, one "id[p]=value" a line, "\n" after each.
std::string szoveg(const MezoSorok& l) {
    // The line store holds code-page bytes with carriage returns. Both are normalised here, so the
    // expected texts below can be plain UTF-8 with "\n" alone and accented values such as Pécs
    // compare directly.
    std::string b = toUtf8(l.bajtok()), out;
    for (char c : b)
        if (c != '\r') out += c;
    return out;
}

// Base of the sheet tests. A test changes dr and szab first, calls uj to build the person over
// them, and only then fills s->M0811rek or the M04 and M07 tables, because uj replaces s. The
// builder under test then writes into sorok, which is read through sz(), ertek() or darab().
class Lapok2508Teszt : public RiportTeszt {
  protected:
    ABEVeVezerlok v;
    DRtype dr = dolgozoRekord(1);
    SZABtype szab = csaladRekord(1);
    MezoSorok sorok;
    std::unique_ptr<Szemely2508> s;

    void SetUp() override {
        RiportTeszt::SetUp();
        // The form's period is March 2025 and stays so even where a test passes another month to
        // uj, as the M12 tests do with April and February.
        v.Ekezd = "2025.03.01";
        v.Evege = "2025.03.31";
        dr.vez_nev1.set("Kiss");
        dr.ker_nev1.set("Anna");
        // The M09 tests switch fields of the global CONFIGrek, which outlives a fixture, so the
        // configuration is prepared again before each test.
        CONFIGnullazas();
        uj(3);
    }
    // Starts a fresh case. The lines are emptied as well as the person, otherwise lines of the
    // former case would show up in sz(). The old person is destroyed here, so a reference obtained
    // from egyseg() before this call must not be used after it.
    void uj(int honap) {
        sorok.torles();
        s = std::make_unique<Szemely2508>(v, honap, dr, szab, sorok);
    }
    std::string nev() const { return DolgozoNeve(dr); }
    std::string sz() const { return szoveg(sorok); }
    // Dependant i (0-9) with a name, a tax number, kind 1, title "a" and
    // the whole year valid.
    void eltartott(int i, const std::string& adoazon = "") {
        // The name counts from one and the tax number from zero: dependant 0 is Gyerek1 with
        // 8000000000, dependant 5 is Gyerek6 with 8000000005. Calling it again for the same i
        // restores these fields after a test has emptied them.
        szab.GYnv[i].set("Gyerek" + std::to_string(i + 1));
        szab.GYadoazon[i].set(adoazon.empty() ? "800000000" + std::to_string(i) : adoazon);
        szab.eltart[i] = 1;
        szab.jogosult[i] = 1;
        szab.kezd[i].set("2025.01.01");
        szab.vege[i].set("2025.12.31");
    }
    // A normal unit of the month: kind 0, qualification code 00-000.
    M0811type& egyseg() {
        // The unit lives in the current person and is wiped on each call, so a second egyseg()
        // starts from an empty unit again. Anything set on s->M0811rek before the call is lost.
        // The validity starts in 2024, so by default the whole month belongs to the unit.
        M0811type& u = s->M0811rek;
        u = M0811type{};
        u.jvssz = 1;
        u.JVMssz = 1;
        u.fkod = "00-000-000000-000";
        u.ervkezd = "2024.01.01";
        return u;
    }
};

// --- M06 ------------------------------------------------------------------

TEST_F(Lapok2508Teszt, M06DependantsClaimedAloneFillTheSlotsOfAPage) {
    szab.megoszt = 1;
    for (int i = 0; i < 3; ++i) eltartott(i);
    uj(3);
    s->M0811rek.csalkedv = 1;
    // A page number left over from elsewhere must not matter: M06 starts its own count, so 7
    // becomes 1 and the lines carry [1].
    int lap = 7;
    UjM06(*s, lap);
    EXPECT_EQ(lap, 1);
    EXPECT_EQ(sz(),
              "24461[1]=1\n"
              "24318[1]=8000000000\n24319[1]=Gyerek1\n24904[1]=1\n24334[1]=1\n24335[1]=a\n"
              "24908[1]=8000000001\n24909[1]=Gyerek2\n24922[1]=1\n24910[1]=1\n24911[1]=a\n"
              "24926[1]=8000000002\n24927[1]=Gyerek3\n24940[1]=1\n24928[1]=1\n24929[1]=a\n");

    // Five dependants: the fifth opens page 2; a row without name and tax
    // number uses no slot; kind 2 keeps its kind line but not its title.
    for (int i = 3; i < 6; ++i) eltartott(i);
    // Row 2 is emptied, leaving rows 0, 1, 3, 4 and 5. With four slots a page, row 4 takes the
    // last slot of page 1 (24944) and row 5 the first slot of page 2 (24318).
    szab.GYnv[2].set("");
    szab.GYadoazon[2].set("");
    szab.eltart[1] = 2;
    uj(3);
    s->M0811rek.csalkedv = 1;
    UjM06(*s, lap);
    EXPECT_EQ(lap, 2);
    EXPECT_EQ(sorok.ertek(24318, 2), "8000000005");
    EXPECT_EQ(sorok.ertek(24319, 2), "Gyerek6");
    EXPECT_EQ(sorok.ertek(24944, 1), "8000000004");
    EXPECT_EQ(sorok.ertek(24910, 1), "2");
    EXPECT_FALSE(sorok.ertek(24911, 1));
    // The way of claiming is written on the first page only; page 2 does not repeat it.
    EXPECT_FALSE(sorok.ertek(24461, 2));
}

TEST_F(Lapok2508Teszt, M06ClaimCodesAndTheirLines) {
    // Mothers of four without the family allowance: code 2, no page-level,
    // kind or title lines; a child without a tax number gets its birth.
    szab.megoszt = 1;
    // With anya4kedv set and csalkedv left alone the claim code is 2. The two dependants differ in
    // kind and title on purpose: the first has both, the second neither, and no such line appears
    // for either of them.
    szab.anya4kedv = 1;
    eltartott(0);
    szab.GYadoazon[0].set("");
    // The blanks around the birthplace have to disappear, and the birth date must lose its dots:
    // 2015.04.03 is expected as 20150403.
    szab.SzHely[0].set(" Pécs ");
    szab.GYns[0].set("2015.04.03");
    eltartott(1);
    szab.eltart[1] = 0;
    szab.jogosult[1] = 0;
    uj(3);
    int lap = 0;
    UjM06(*s, lap);
    EXPECT_EQ(sz(),
              "24318[1]=\n24319[1]=Gyerek1\n24905[1]=Pécs\n24907[1]=20150403\n24904[1]=2\n"
              "24908[1]=8000000001\n24909[1]=Gyerek2\n24922[1]=2\n");

    struct Eset {
        Byte anya4, csalkedv;
        double m04sor19;
        const char* kod;
        bool lapszint, anya30;
    } esetek[] = {{1, 1, 0, "3", true, false},
                  {0, 1, 0, "1", true, false},
                  {0, 1, 500, "5", true, true},
                  {0, 2, 500, "4", false, true}};
    for (const Eset& e : esetek) {
        szab.anya4kedv = e.anya4;
        // Gives dependant 0 its tax number back, which the first half of the test removed. Only
        // the first slot is checked from here on, so the second dependant with its zero kind does
        // no harm.
        eltartott(0);
        szab.anya30alatt[0] = 2;
        uj(3);
        s->M0811rek.csalkedv = e.csalkedv;
        // The table belongs to the person, so it is filled after uj; set earlier, the amount would
        // vanish with the old object.
        s->M04tabla(19, 2) = e.m04sor19;
        UjM06(*s, lap);
        EXPECT_EQ(sorok.ertek(24904, 1), e.kod) << e.kod;
        EXPECT_EQ(sorok.ertek(24461, 1).has_value(), e.lapszint) << e.kod;
        EXPECT_EQ(sorok.ertek(25288, 1).has_value(), e.anya30) << e.kod;
    }
}

TEST_F(Lapok2508Teszt, M06WayOfClaimingAndValidityMessages) {
    szab.megoszt = 2;
    eltartott(0);
    // Only the start is emptied and the end stays at 2025.12.31: one missing date is enough for
    // the question. It is answered with yes.
    szab.kezd[0].set(URES_DATUM);
    uj(3);
    s->M0811rek.csalkedv = 1;
    ui->expectMessage("Hiba! Nem tudtam betölteni a társ igénybevevő adatait " + nev() +
                      " dolgozóhoz!");
    ui->expectAsk(nev() +
                      " dolgozó, Gyerek1 gyermek esetében nem adott meg érvényesség dátumot. Így "
                      "hibás lesz a feladás. Most ebben a bevallásban beállítsam az egész évnek "
                      "megfelelőre (2025.01.01 - 2025.12.31) ?",
                  true);
    int lap = 0;
    UjM06(*s, lap);
    EXPECT_EQ(sorok.ertek(24461, 1), "2");
    EXPECT_EQ(sorok.ertek(24462, 1), "");
    EXPECT_EQ(sorok.ertek(24463, 1), "");
    EXPECT_EQ(s->szab.kezd[0].raw(), URES_DATUM) << "the family record stays as stored";

    // The co-claimant of the first row that names one.
    szab.tarsado[3].set("8123456789");
    szab.TarsNeve[3].set(" Kiss Béla ");
    szab.kezd[0].set("2025.01.01");
    uj(3);
    s->M0811rek.csalkedv = 1;
    UjM06(*s, lap);
    EXPECT_EQ(sorok.ertek(24462, 1), fromUtf8("Kiss Béla"));
    EXPECT_EQ(sorok.ertek(24463, 1), "8123456789");

    // Neither alone nor shared: the error is shown and the way of claiming is left out, but the
    // page is made and counted all the same.
    szab.megoszt = 0;
    uj(3);
    s->M0811rek.csalkedv = 1;
    ui->expectMessage("Súlyos hiba! " + nev() +
                      " esetében nincs beállítva a családi kedvezmény igénybevételének módja "
                      "(egyedül/megosztva)!");
    UjM06(*s, lap);
    EXPECT_FALSE(sorok.ertek(24461, 1));
    EXPECT_EQ(lap, 1);

    // Without a family record of the person: nothing.
    uj(3);
    // Must follow uj, being a field of the new person. The count is expected as 0 although lap
    // still holds 1 from the call before, so the early exit also has to reset it.
    s->csaladVan = false;
    UjM06(*s, lap);
    EXPECT_EQ(lap, 0);
    EXPECT_TRUE(sorok.ures());
    // Codes 1 to 4 give the letters a to d, as code 1 gave "a" in the page test; the first code
    // past the range gives an empty text.
    EXPECT_EQ(MegosztasBetu(4), "d");
    EXPECT_EQ(MegosztasBetu(5), "");
}

// --- M07 ------------------------------------------------------------------

TEST_F(Lapok2508Teszt, M07LinesOfTheNonZeroCells) {
    // One cell to fill before the builder runs: row, column and amount of the M07 table.
    struct Cella {
        int r, c;
        double x;
    };
    struct Eset {
        std::vector<Cella> cellak;
        const char* vart;
    } esetek[] = {
        {{}, ""},
        {{{11, 3, 100000}}, "23606=100000\n23607=0\n"},
        {{{12, 3, 13000}}, "23607=13000\n"},
        {{{8, 5, 4}, {8, 4, 3}, {8, 3, 2}, {8, 2, 1}}, "14153=1\n14160=2\n14154=3\n14155=4\n"},
        {{{5, 2, 1}, {21, 1, 7.5}, {20, 1, 6}}, "14144=1\n24805=6\n24817=8\n"},
    };
    for (const Eset& e : esetek) {
        uj(3);
        for (const Cella& c : e.cellak) s->M07tabla(c.r, c.c) = c.x;
        UjM07(*s);
        EXPECT_EQ(sz(), e.vart);
    }
}

// --- M08 ------------------------------------------------------------------

KIESOtype kieso(int tol, int ig, Integer kod) {
    // Makes a lost-time row inside March 2025. Days are padded to two digits, so kieso(1, 1, 13)
    // runs from 2025.03.01 to 2025.03.01. The month is fixed, so use it with uj(3).
    KIESOtype k{};
    k.tol.set("2025.03." + NullaTolt(std::to_string(tol), 2));
    k.ig.set("2025.03." + NullaTolt(std::to_string(ig), 2));
    k.kod = kod;
    return k;
}

TEST_F(Lapok2508Teszt, M08WorkingTimeMarksAndEndDate) {
    M0811type& u = egyseg();
    u.FEOR = "2511";
    u.mido = 1;
    u.hetiora = 7.6;
    u.napiora = 8;
    u.kilep = "2025.03.20";
    // The March minimum wage is 290800, as the M09 amounts below show (half of it is 145400).
    // 400000 is above it and gives N in 13715; the 100000 of the next case is below it and gives
    // I.
    u.sorok(42, 3) = 400000;
    int lap = 3;
    bool volt = false;
    // Without lost-time rows no further page is needed, so lap stays 3. The flag starts as false
    // and turns true because lines were written.
    UjM08kiesokbol(*s, {}, lap, volt);
    EXPECT_TRUE(volt);
    EXPECT_EQ(lap, 3);
    EXPECT_EQ(sz(),
              "13653[3]=2511\n13654[3]=20250301\n13655[3]=20250331\n"
              "13662[3]=08\n13663[3]=20250301\n13664[3]=20250331\n"
              "13715[3]=N\n20127[3]=20250320\n"
              "16494[3]=20250301\n16495[3]=20250331\n16496[3]=0\n16497[3]=000\n"
              "16498[3]=000000\n16499[3]=000\n");

    // Part time of qualification 120: no working-time lines; below the
    // minimum wage: I; the minimum-base choice without a page index.
    uj(3);
    egyseg();
    s->M0811rek.mido = 2;
    s->M0811rek.napiora = 4;
    s->M0811rek.hetiora = 20;
    s->M0811rek.fkod = "00-120-000000-000";
    // The stored choice 3 goes out as 2.
    s->M0811rek.NincsMinTBJalap = 3;
    s->M0811rek.sorok(42, 3) = 100000;
    volt = false;
    UjM08kiesokbol(*s, {}, lap, volt);
    EXPECT_FALSE(sorok.ertek(13659, 3));
    EXPECT_EQ(sorok.ertek(13715, 3), "I");
    EXPECT_EQ(sorok.ertek(25091), "2");

    // Occasional work: the not-insured mark below 30 % of the minimum
    // wage, no end date unless the customer's variant asks for it.
    for (bool ugyfel : {false, true}) {
        // The variant applies when the customer code is among the codes of the setting. The loop
        // runs false first because nothing in the test takes the setting back: in the other order
        // the plain case would see it too.
        if (ugyfel) {
            UgyfelKod = 42;
            installSettings().set(setting::Egyedi2508UgyfelKodok, "42");
        }
        uj(3);
        M0811type& a = egyseg();
        a.jelleg = 4;
        a.mido = 3;
        a.kilep = "2025.03.20";
        // 1000 is far below 30 % of the minimum wage (87240 of 290800), so 24600 gets its X, and
        // the mark 13715 is not written at all.
        a.sorok(42, 3) = 1000;
        UjM08kiesokbol(*s, {}, lap, volt);
        EXPECT_EQ(sorok.ertek(24600, 3), "X");
        EXPECT_FALSE(sorok.ertek(13715, 3));
        EXPECT_EQ(sorok.ertek(20127, 3).has_value(), ugyfel);
    }

    // Nothing to say: no line at all, not even the closing ones.
    uj(3);
    // With this jelleg, CBnemBiztTiltas and EKHOs together there is nothing to report. The flag
    // must stay false as well, as callers learn from it whether a sheet was written.
    egyseg().jelleg = 59;
    v.CBnemBiztTiltas = true;
    s->M0811rek.EKHOs = 1;
    volt = false;
    UjM08kiesokbol(*s, {}, lap, volt);
    EXPECT_TRUE(sorok.ures());
    EXPECT_FALSE(volt);
}

// The unit covers 5 to 31 March. The first period, January to June, is cut at both ends to
// 20250305 and 20250331. The second one starts on 1 April, has no day in common with the unit, and
// gives no line.
TEST_F(Lapok2508Teszt, M08ChildCareWorkIsClippedToTheUnit) {
    M0811type& u = egyseg();
    u.ervkezd = "2025.03.05";
    u.GYEDkezd = "2025.01.01";
    u.GYEDvege = "2025.06.30";
    u.GYESkezd = "2025.04.01";
    u.GYESvege = "2025.05.31";
    int lap = 1;
    bool volt = false;
    UjM08kiesokbol(*s, {}, lap, volt);
    EXPECT_EQ(sorok.ertek(24198, 1), "20250305");
    EXPECT_EQ(sorok.ertek(24207, 1), "20250331");
    // The cut start is also written back into the unit, so code that reads GYEDkezd after this
    // builder no longer sees 2025.01.01.
    EXPECT_EQ(s->M0811rek.GYEDkezd, "2025.03.05");
    EXPECT_FALSE(sorok.ertek(24208, 1));
}

// A page takes 13 lost-time rows. With 13 reported rows everything stays on page 2; with 16, rows
// 14 to 16 go to page 3 and the message appears. The rows alternate between code 13, written as
// 21, and code 7, written as 11, so a shifted slot would show at once.
TEST_F(Lapok2508Teszt, M08LostTimeRowsOverflowToTheNextPage) {
    struct Eset {
        int db;
        int utolsoLap;
    } esetek[] = {{13, 2}, {16, 3}};
    for (const Eset& e : esetek) {
        uj(3);
        egyseg();
        std::vector<KIESOtype> k = {kieso(1, 1, 1), kieso(2, 2, 32)};  // never reported
        for (int i = 0; i < e.db; ++i) k.push_back(kieso(i + 1, i + 1, i % 2 ? 7 : 13));
        // The row with code 9 takes no slot either: with 16 rows the fourth slot of page 3 (13677)
        // stays empty.
        k.push_back(kieso(20, 20, 9));
        if (e.db > 13) ui->expectMessage("14-nél több kieső idő! Új dinamikus lapot kell nyitni!");
        int lap = 2;
        bool volt = false;
        UjM08kiesokbol(*s, k, lap, volt);
        EXPECT_EQ(lap, e.utolsoLap) << e.db;
        EXPECT_EQ(sorok.ertek(13668, 2), "21") << e.db;
        EXPECT_EQ(sorok.ertek(13671, 2), "11") << e.db;
        EXPECT_EQ(sorok.ertek(15426, 2), "21") << e.db;
        EXPECT_EQ(sorok.ertek(15428, 2), "20250313") << e.db;
        // The closing lines belong to the last page alone. With 16 rows they stand on page 3, and
        // the check after the loop finds none on page 2.
        EXPECT_EQ(sorok.ertek(16494, e.utolsoLap), "20250301") << e.db;
        EXPECT_EQ(sorok.ertek(13668, 3).has_value(), e.db > 13) << e.db;
    }
    // The lines of the last case, 16 rows, are still in sorok. Row 16 is the third on page 3: its
    // index 15 is odd, so code 7 and the text 11, with the date 20250316.
    EXPECT_EQ(sorok.ertek(13674, 3), "11");
    EXPECT_EQ(sorok.ertek(13675, 3), "20250316");
    EXPECT_FALSE(sorok.ertek(13677, 3));
    EXPECT_FALSE(sorok.ertek(16494, 2));
}

// --- M09 ------------------------------------------------------------------

TEST_F(Lapok2508Teszt, M09SecondLayoutZeroLines) {
    // The closing lines shared by the cases. Only the second part of the qualification code
    // varies; it is expected without its trailing blank, so "35 " becomes 35.
    auto zaro = [](const std::string& q) {
        return "25072[4]=20250301\n25073[4]=20250331\n25074[4]=0\n25075[4]=" + q +
               "\n25076[4]=000000\n25077[4]=000\n25081[4]=N\n";
    };
    struct Eset {
        const char* fkod;
        double c42;
        std::string vart;
    } esetek[] = {
        {"00-35 -000000-000", 0, "25019[4]=0\n25017[4]=0\n" + zaro("35")},
        {"00-000-000000-000", Minimalber(3) / 2, "25019[4]=145400\n" + zaro("000")},
        {"00-000-000000-000", Minimalber(3) / 4,
         "25019[4]=72700\n25039[4]=0\n25037[4]=0\n" + zaro("000")},
        {"03-35 -000000-000", 0, ""},
    };
    for (const Eset& e : esetek) {
        uj(3);
        egyseg().fkod = e.fkod;
        s->M0811rek.sorok(42, 3) = e.c42;
        int lap = 4;
        bool volt = false;
        UjM09_2(*s, lap, volt);
        EXPECT_EQ(sz(), e.vart) << e.fkod << " " << e.c42;
        EXPECT_EQ(volt, !e.vart.empty());
    }
}

TEST_F(Lapok2508Teszt, M09PayingOfficeWritesEachIdOnce) {
    // The office settings are global and survive uj, so each part of this test sets the ones it
    // needs itself.
    CONFIGrek.kifizetohely = true;
    CONFIGrek.kifmod = 1;
    M0811type& u = egyseg();
    // One amount in row 27 gives 24170; its neighbour 24169 is filled with 0, and 24193 gets ten
    // percent of 1000, that is 100.
    u.sorok(27, 3) = 1000;
    int lap = 1;
    bool volt = false;
    UjM09_2(*s, lap, volt);
    EXPECT_TRUE(volt);
    EXPECT_EQ(sz(),
              "24157[1]=20250301\n24158[1]=20250331\n24159[1]=0\n24160[1]=000\n"
              "24161[1]=000000\n24162[1]=000\n24163[1]=1\n24188=N\n"
              "24169[1]=0\n24170[1]=1000\n24193[1]=100\n");

    // Not a paying office: the amounts of A alone; with the zero fill the
    // empty block and no mark of a written sheet.
    CONFIGrek.kifizetohely = false;
    uj(3);
    // Ten percent of 505 is 50.5 and goes out as 51.
    egyseg().sorok(26, 3) = 505;
    volt = false;
    UjM09_2(*s, lap, volt);
    EXPECT_EQ(sz(), "24169[1]=505\n24193[1]=51\n");
    EXPECT_FALSE(volt);
    CONFIGrek.kifizetohely = true;
    CONFIGrek.lap0901 = true;
    // kifmod 0 is written as X in 24163, where 1 was written as 1 above. The builder called here
    // is UjM09, so the zero fill is checked through the first layout's entry.
    CONFIGrek.kifmod = 0;
    uj(3);
    egyseg().csalkedv = 1;
    s->M0811rek.sorok(22, 3) = 10;
    UjM09(*s, lap, volt);
    EXPECT_EQ(sorok.ertek(24163, 1), "X");
    EXPECT_EQ(sorok.ertek(24188), "I");
    EXPECT_EQ(sorok.ertek(24205, 1), "0");
    EXPECT_EQ(sorok.ertek(24194, 1), "0");
}

// The first layout has its own ids: the amount of row 14 stands in 24184 with zeros on both sides,
// followed by the closing lines. After that comes the sheet that is written although the unit has
// no amounts.
TEST_F(Lapok2508Teszt, M09FirstLayoutAndTheZeroSheet) {
    M0811type& u = egyseg();
    u.jelleg = 19;
    u.csalkedv = 1;
    u.sorok(14, 3) = 2500;
    int lap = 2;
    bool volt = false;
    UjM09(*s, lap, volt);
    EXPECT_TRUE(volt);
    EXPECT_EQ(sz(),
              "24182[2]=0\n24184[2]=2500\n24186[2]=0\n22436[2]=20250301\n22437[2]=20250331\n"
              "22438[2]=0\n22439[2]=000\n22440[2]=000000\n22441[2]=000\n22456[2]=I\n");

    for (Byte minAlap : {0, 2}) {
        uj(3);
        egyseg().NincsMinTBJalap = minAlap;
        volt = false;
        UresM09_2(*s, lap, volt);
        EXPECT_TRUE(volt);
        EXPECT_EQ(sorok.ertek(25019, 2), "0");
        EXPECT_EQ(sorok.ertek(25039, 2).has_value(), minAlap == 0);
        EXPECT_EQ(sorok.ertek(25037, 2).has_value(), minAlap == 0);
        EXPECT_EQ(sorok.ertek(25081, 2), "N");
    }
}

// --- M10 ------------------------------------------------------------------

TEST_F(Lapok2508Teszt, M10PagesOfAPaymentForSeveralMonths) {
    M0811type& u = egyseg();
    u.EKHOs = 1;
    u.EKHOhatar = 1;
    // Three months give three pages, numbered on from lap: 2 becomes 5. The amount is divided
    // evenly and rounded on each page, 100 / 3 = 33, so the pages add up to 99. Page 4 is February
    // and must end on the 28th.
    u.idkezd = "2025.01.01";
    u.idvege = "2025.03.31";
    u.sorok(56, 3) = 100;
    int lap = 2;
    UjM10TobbHavi(*s, lap);
    EXPECT_EQ(lap, 5);
    for (int p = 3; p <= 5; ++p) {
        EXPECT_EQ(sorok.ertek(15936, p), "33") << p;
        EXPECT_EQ(sorok.ertek(23590, p), "1") << p;
    }
    EXPECT_EQ(sorok.ertek(22465, 4), "20250201");
    EXPECT_EQ(sorok.ertek(22466, 4), "20250228");
    EXPECT_EQ(sorok.ertek(22466, 5), "20250331");

    // November to February: four pages of a quarter each; no EKHO limit: the
    // message on every page.
    uj(3);
    M0811type& w = egyseg();
    w.EKHOs = 1;
    // Each month touched counts in full: 15 November to 10 February is four months, and page 1
    // covers 1 to 30 November. 400 / 4 gives 100 and 4000 / 4 gives 1000.
    w.idkezd = "2024.11.15";
    w.idvege = "2025.02.10";
    w.sorok(57, 3) = 400;
    w.sorok(57, 1) = 4000;
    for (int i = 0; i < 4; ++i) ui->expectMessage("Nem állította be az EKHO határt " + nev());
    lap = 0;
    UjM10TobbHavi(*s, lap);
    EXPECT_EQ(lap, 4);
    EXPECT_EQ(sorok.ertek(15923, 4), "100");
    EXPECT_EQ(sorok.ertek(16602, 1), "1000");
    EXPECT_EQ(sorok.ertek(22465, 1), "20241101");
    EXPECT_EQ(sorok.ertek(22466, 1), "20241130");
}

TEST_F(Lapok2508Teszt, M10OverTwentyFourMonthsWritesNoPage) {
    M0811type& u = egyseg();
    u.EKHOs = 1;
    // January 2023 to January 2025 is 25 months, one over the limit. Besides the message, lap
    // keeps its value, no line is written, and the form's list gets one entry with the person's
    // name.
    u.idkezd = "2023.01.01";
    u.idvege = "2025.01.31";
    u.sorok(56, 3) = 2500;
    ui->expectMessage(
        "Valami nagyon nem jó. Az M10 lapok átadásakor nagyobb az időszak, mint 24 hónap. Hívja "
        "a Forgalamzót!");
    int lap = 1;
    UjM10TobbHavi(*s, lap);
    EXPECT_EQ(lap, 1);
    EXPECT_TRUE(sorok.ures());
    ASSERT_EQ(v.Lista1.size(), 1u);
    EXPECT_NE(v.Lista1[0].find(nev()), std::string::npos);
}

TEST_F(Lapok2508Teszt, M10OfTheMonthAndTheHeaderTest) {
    struct Eset {
        bool nullas;
        double c591;
        const char* vart;
    } esetek[] = {
        {false, 0, "16603[1]=0\n"},
        {false, 900, "16603[1]=0\n"},
        {true, 900,
         "16603[1]=0\n15924[1]=0\n25084[1]=0\n22465[1]=20250301\n22466[1]=20250331\n"
         "22467[1]=0\n22468[1]=000\n22469[1]=000000\n22470[1]=000\n25583[1]=X\n23590[1]=2\n"},
    };
    for (const Eset& e : esetek) {
        v.CB0EKHO = e.nullas;
        uj(3);
        M0811type& u = egyseg();
        u.EKHOs = 1;
        u.EKHOhatar = 2;
        u.Hivsportolo = 1;
        u.sorok(59, 1) = e.c591;
        int lap = 0;
        UjM10(*s, lap);
        EXPECT_EQ(lap, 1);
        EXPECT_EQ(sz(), e.vart) << e.nullas << " " << e.c591;
    }

    // Two EKHO units of the month: pages one after the other, counted in
    // the header.
    uj(3);
    int lap = 0;
    // egyseg() empties the unit in each round, but lap and sorok are kept, so the second unit
    // continues on page 2 instead of overwriting page 1. The resulting lap is what the file header
    // must state.
    for (double x : {1000.0, 2000.0}) {
        egyseg().EKHOs = 1;
        s->M0811rek.EKHOhatar = 1;
        s->M0811rek.sorok(56, 3) = x;
        UjM10(*s, lap);
    }
    EXPECT_EQ(lap, 2);
    EXPECT_EQ(sorok.ertek(15936, 1), "1000");
    EXPECT_EQ(sorok.ertek(15936, 2), "2000");
    const ImportFejlec f = fejlec2508M("X", 0, 0, 1, lap, 0);
    EXPECT_NE(importFajlBajtok(f, sorok).find("=2508-10,2\r\n"), std::string::npos);
}

// --- M11 ------------------------------------------------------------------

TEST_F(Lapok2508Teszt, M11PeriodAndLines) {
    M0811type& u = egyseg();
    // With no end of validity the leaving date closes the period, so both end lines show 20250310.
    u.ervvege = URES_DATUM;
    u.kilep = "2025.03.10";
    u.kedvkod = "22";
    u.sorok(62, 1) = 150000;
    int lap = 2;
    UjM11(*s, lap);
    EXPECT_EQ(sz(),
              "22494[2]=20250301\n22495[2]=20250310\n22496[2]=0\n22497[2]=000\n"
              "22498[2]=000000\n22499[2]=000\n24014[2]=22\n23698[2]=20250301\n"
              "23699[2]=20250310\n23771[2]=150000\n23772[2]=0\n24032[2]=0\n");

    uj(3);
    // An end of validity after the month is cut to its last day, 20250331.
    egyseg().ervvege = "2025.12.31";
    s->M0811rek.sorok(64, 1) = 50;
    s->M0811rek.sorok(66, 3) = 7;
    UjM11(*s, lap);
    EXPECT_EQ(sorok.ertek(22495, 2), "20250331");
    EXPECT_EQ(sorok.ertek(24017, 2), "50");
    EXPECT_EQ(sorok.ertek(24026, 2), "7");
    EXPECT_EQ(sorok.ertek(24032, 2), "0");
    EXPECT_EQ(sorok.darab(), 14);

    // A unit without any amount still gets its sheet of 11 lines; the builder has no early exit
    // for it.
    uj(3);
    egyseg();
    UjM11(*s, lap);
    EXPECT_EQ(sorok.darab(), 11);
}

// --- M12 ------------------------------------------------------------------

class M12Teszt : public Lapok2508Teszt {
  protected:
    // The month's records that M12 searches. The relationship, the work data and the payroll
    // records all start with the numbers 1 and 2, and these must agree for the rows and the footer
    // to find their data.
    Export2508Honap h;
    std::vector<BJtype> berj;

    void SetUp() override {
        Lapok2508Teszt::SetUp();
        honap(true);
    }
    void honap(bool munkaadattal) {
        // Starts from an empty month, so that honap(false) really removes the work data which
        // SetUp put in. The relationship stays in both cases.
        h = Export2508Honap{};
        h.jogviszonyok = {jogviszonyRekord(1, 2, 48, "2025.01.01")};
        h.jogviszonyok[0].fkod.set("00-060-000000-000");
        h.jogviszonyok[0].kulf_biz = 1;
        if (!munkaadattal) return;
        h.munkaadatok = {munkaadatRekord(1, 2, 1, "2025.01.01")};
        h.munkaadatok[0].vegzIgeny = 2;
    }
    // Appends a simplified-employment record with the next running number and a fixed 500 in
    // kozteher. The reference points into berj, so it holds only until the next efo call, which
    // may move the records.
    BJtype& efo(Integer efjell, const char* kezd, const char* vege, double kifizj) {
        BJtype b = berjRekord(1, 2, 1, static_cast<Integer>(berj.size()) + 1);
        b.efjell = efjell;
        b.efkezd.set(kezd);
        b.efvege.set(vege);
        b.kifizj = kifizj;
        b.kozteher = 500;
        berj.push_back(b);
        return berj.back();
    }
};

TEST_F(M12Teszt, RowsOfTheDaysAndTheFooter) {
    // The month of the dates comes from here: day 03 becomes 0403. The first row covers three days
    // and adds the 1000 of EFOejsz to the payment, giving 16000. The 700 of EFOnapidij is not
    // added to the 9000; it goes to row 2 of the M04 table.
    uj(4);
    efo(3, "03", "05", 15000).EFOejsz = 1000;
    efo(4, "07", "07", 9000).EFOnapidij = 700;
    int lap = 9;
    M12februar(*s, h, berj, lap);
    EXPECT_EQ(lap, 1);
    EXPECT_EQ(sz(),
              "22031[1]=06\n21948[1]=0403\n21949[1]=0405\n22237[1]=3\n21979[1]=16000\n"
              "21980[1]=500\n24216[1]=I\n"
              "22615[1]=07\n22616[1]=0407\n22617[1]=0407\n22618[1]=1\n22619[1]=9000\n"
              "22620[1]=500\n"
              "22520[1]=00\n22521[1]=060\n22522[1]=000000\n22523[1]=000\n22524[1]=X\n");
    EXPECT_EQ(s->M04tabla(2, 1), 2);
    EXPECT_EQ(s->M04tabla(2, 2), 700);
    EXPECT_EQ(s->M04tabla(2, 3), 700);
}

TEST_F(M12Teszt, SeventeenRecordsGiveTwoPagesWithAFooterEach) {
    // Eighteen records are made and one is passed over, which leaves 17. Sixteen rows fill page 1,
    // and the record of day 02 is alone on page 2. Each page must close with its own footer.
    for (int i = 0; i < 17; ++i) efo(3, "01", "01", 1000);
    berj[3].ssz = 2;  // another person's record is passed over
    efo(3, "02", "02", 1000);
    uj(2);
    int lap = 0;
    M12februar(*s, h, berj, lap);
    EXPECT_EQ(lap, 2);
    EXPECT_EQ(sorok.ertek(22699, 1), "06");
    EXPECT_EQ(sorok.ertek(24231, 1), "I");
    EXPECT_EQ(sorok.ertek(24225, 1), "I") << "row 9 of column 7";
    EXPECT_EQ(sorok.ertek(25195, 1), "X");
    EXPECT_EQ(sorok.ertek(22520, 1), "00");
    EXPECT_EQ(sorok.ertek(22031, 2), "06");
    EXPECT_EQ(sorok.ertek(21948, 2), "0202");
    EXPECT_FALSE(sorok.ertek(25163, 2)) << "not from day 01";
    EXPECT_EQ(sorok.ertek(22520, 2), "00");
    EXPECT_EQ(elofordulas(sz(), "22520["), 2u);
}

TEST_F(M12Teszt, AFullLastPageHasOneFooterAndMissingDataIsTold) {
    // Exactly sixteen rows: a new page may open only when a further record comes. Opening it right
    // after the sixteenth would give an empty page 2 and a second footer.
    for (int i = 0; i < 16; ++i) efo(1, "10", "11", 1000);
    uj(3);
    int lap = 0;
    M12februar(*s, h, berj, lap);
    EXPECT_EQ(lap, 1);
    EXPECT_EQ(elofordulas(sz(), "22520["), 1u);
    EXPECT_FALSE(sorok.ertek(25163, 1)) << "March is not February";

    // Without work data: the row without column 7, the message, and the
    // footer that cannot be found.
    berj.clear();
    efo(2, "10", "10", 1000);
    // Drops the work data before the person is built again. The row is still written with 05 for
    // efjell 2, and both messages are expected, as the footer is missing although the relationship
    // is there.
    honap(false);
    uj(3);
    ui->expectMessage(nev() +
                      " dolgozó EFO-hoz nincs hozzárendelt jogviszony kiegészítő adat. "
                      "Ellenőrizze az M12 lap kitöltését!");
    ui->expectMessage("Súlyos hiba! Nem tudom betölteni " + nev() +
                      " EFO adatait! Kérejen segítséget a program forgalmazójától!");
    M12februar(*s, h, berj, lap);
    EXPECT_EQ(sorok.ertek(22031, 1), "05");
    EXPECT_FALSE(sorok.ertek(24216, 1));
    EXPECT_FALSE(sorok.ertek(22520, 1));
}

}  // namespace
}  // namespace lbx::test
