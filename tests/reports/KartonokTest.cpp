// The yearly payroll card and the leave card: two cards of each in one job
// against golden files, the day table, the amount lines, the net wage and
// side tables, the leave entitlement and the list of leave periods.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/cards/Kartonok.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// These tests print payroll and leave cards through the real print path and check the resulting
// text. A test changes the sample year `ev`, irasMind() writes it to files, and berKartonok() or
// szabKartonok() loads the global records of each employee and prints the cards as one job.
// sorok() cuts that output into UTF-8 lines, and kezdetu() and szamok() find a line by its
// beginning and read its amounts. Whole jobs are compared with golden files, while the narrower
// tests check single figures and line widths. The constant is the vertical frame character that
// opens table lines and separates their boxes.
const std::string FUGG = "\x14";

std::vector<std::string> sorok(const std::string& cp1250) {
    std::vector<std::string> v;
    const std::string s = toUtf8(cp1250);
    std::size_t p = 0;
    // The text after the last line end becomes an element of its own. A job ends with a form feed
    // and no line end, so the last element holds that page end; between two cards, the page end
    // shares an element with the first line of the next card.
    for (std::size_t q; (q = s.find("\r\n", p)) != std::string::npos; p = q + 2)
        v.push_back(s.substr(p, q - p));
    v.push_back(s.substr(p));
    return v;
}

// Characters of a print line without its font markers (1-9 and 12).
std::size_t szelesseg(const std::string& utf8) {
    std::size_t n = 0;
    // Converting back to the one-byte code page makes one byte equal one character, so accented
    // letters count once. Frame characters such as 0x14 and 0x1b take up room on paper and are
    // counted.
    for (unsigned char c : fromUtf8(utf8))
        if (!(c >= 1 && c <= 9) && c != 12) ++n;
    return n;
}

// The result points into `v`, so it is valid only while `v` is unchanged, and subtracting v.data()
// from it gives the line's index. `tol` lets a search start later, for example past the first
// card.
const std::string* kezdetu(const std::vector<std::string>& v, const std::string& eleje,
                           std::size_t tol = 0) {
    for (std::size_t i = tol; i < v.size(); ++i)
        if (v[i].rfind(eleje, 0) == 0) return &v[i];
    return nullptr;
}

// The numbers of a line, read as whole amounts ("100'000" is 100000).
std::vector<long long> szamok(const std::string& s) {
    std::vector<long long> v;
    std::string t0 = s;
    // Frame and font characters become blanks so that they separate numbers. The cast is needed
    // where char is signed: the bytes of accented letters would be negative and would be blanked
    // too.
    for (char& c : t0)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    std::istringstream in(t0);
    for (std::string t; in >> t;) {
        std::string d;
        for (char c : t)
            if (c != '\'') d += c;
        // A word counts only if it is a number to its last character, so "12.6" and "6." are
        // dropped and words that stoll refuses are skipped. A blank cell yields nothing either, so
        // an index into the result is a position among the printed numbers and not a column; this
        // is why the tests check the size first.
        try {
            std::size_t n = 0;
            long long x = std::stoll(d, &n);
            if (n == d.size()) v.push_back(x);
        } catch (...) {
        }
    }
    return v;
}

ADATBEtype adatlapSor(Integer ssz, const std::string& kod, int oszlop, Double ertek) {
    // The record starts zeroed and belongs to relationship 1, with only the one given column
    // filled.
    ADATBEtype r{};
    r.ssz = ssz;
    r.jvssz = 1;
    r.kod.set(kod);
    r.ertek[oszlop] = ertek;
    return r;
}

class KartonTeszt : public RiportTeszt {
  protected:
    std::vector<ADATBEtype> adatlap;
    std::vector<NYPtype> penztarak;

    void irasMind() {
        gyujtesElott();
        // The data sheet and the fund list are not part of `ev`, so they are written here from the
        // fixture's own vectors, into the data folder and the copy folder of the year.
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "ADATLAP" + EvSzam + ".DTA"}), adatlap);
        rekordokIrasa(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}), penztarak);
    }
    // Loads the globals JVrek and DRrek that the cards print from. The last matching relationship
    // wins, and false means there is no such employee, whose card is then skipped.
    bool jvBetoltes(Integer ssz) {
        for (const JVtype& jv : ev.jogviszonyok)
            if (jv.ssz == ssz) JVrek = jv;
        for (const DRtype& dr : ev.dolgozok)
            if (dr.ssz == ssz) {
                DRrek = dr;
                return true;
            }
        return false;
    }
    // What the selector does for payroll cards: one landscape job.
    std::string berKartonok(const std::vector<Integer>& kik) {
        // The orientation is a global flag that must be set before the job starts, and it is put
        // back afterwards so that a later job is not turned.
        NyomtElforgatas = true;
        NyomtatasKezdes();
        {
            // The inner block ends the life of `sorozat` before NyomtatasVege closes the job.
            KartonSorozat sorozat;
            for (Integer ssz : kik)
                if (jvBetoltes(ssz)) BerKartonNyomt("2025.06.10");
        }
        NyomtatasVege();
        NyomtElforgatas = false;
        return nyomtatas();
    }
    // What the selector does for leave cards: one portrait job.
    std::string szabKartonok(const std::vector<Integer>& kik) {
        NyomtatasKezdes();
        for (Integer ssz : kik) {
            if (!jvBetoltes(ssz)) continue;
            JOGVMUNKnyitas();
            // The leave card works from the work data valid on the last day of the year; the file
            // is needed only for this lookup and is closed before printing.
            JVMbetoltesDatumra(EvSzam + ".12.31");
            JOGVMUNKfile.close();
            // SZABrek is global. Without clearing it, an employee who has no family record would
            // be printed with the previous employee's children and leave days.
            SZABnullazas();
            for (const SZABtype& r : ev.csaladok)
                if (r.ssz == ssz) SZABrek = r;
            // The lost time is collected for the relationship just loaded, so this has to follow
            // jvBetoltes and come before the card is printed.
            KiesoIdoGyujtes(DRrek.ssz, JVrek.jvssz, true);
            SzabKartonNyomt();
        }
        NyomtatasVege();
        return nyomtatas();
    }
    // The reference leads into `ev` and is lost when `ev` is replaced by a new sample. A missing
    // relationship throws, so a wrong test setup stops at once.
    JVtype& jv(Integer ssz) {
        for (JVtype& j : ev.jogviszonyok)
            if (j.ssz == ssz) return j;
        throw std::logic_error("no relationship");
    }
    // Appends a family record and returns a reference to it. The next call may move the vector's
    // storage, so the reference must not be used after that.
    SZABtype& szab(Integer ssz, Integer alap, Integer gyKieg = 0) {
        ev.csaladok.push_back(csaladRekord(ssz));
        ev.csaladok.back().alapszab = alap;
        ev.csaladok.back().GYkieg = gyKieg;
        return ev.csaladok.back();
    }
};

// ---- Payroll card -------------------------------------------------------

class BerKartonTeszt : public KartonTeszt {
  protected:
    void SetUp() override {
        KartonTeszt::SetUp();
        DRtype& anna = ev.dolgozok[0];
        anna.vez_nev3.set("Szabó");
        anna.ker_nev3.set("Anna");
        anna.avez_nev.set("Kovács");
        anna.aker_nev.set("Mária");
        anna.szulhely.set("Budapest");
        anna.szulido.set("1990.05.06");
        anna.tajszam.set("123456788");
        // Entry in mid-March makes January, February and 1-14 March days before employment, which
        // the day table has to count apart.
        jv(1).belep.set("2025.03.15");
        ev.munkaadatok[0].FEOR.set("2511");
        ev.munkaadatok[0].MKor.set("Programozó");
        ev.munkaadatok[0].fmod = 1;
        ev.munkaadatok[0].mido = 1;
    }
};

TEST_F(BerKartonTeszt, TwoCardsInOneJob) {
    HMItype marc = hmiHonap(1, 1, 1, 1, 3);
    napKod(marc, 1, 14, 10);
    // Setting day 3 after the range 1-14 overwrites that one day, so the order of these two calls
    // matters.
    napKod(marc, 3, 3, 7);
    ev.hmid[3] = {marc};
    HMItype apr1 = hmiHonap(1, 1, 1, 1, 4), apr2 = hmiHonap(1, 1, 2, 2, 4);
    napKod(apr2, 7, 11, 2);
    napKod(apr2, 14, 14, 10);
    napKod(apr1, 22, 22, 3);
    HMItype maj = hmiHonap(1, 1, 1, 1, 5);
    napKod(maj, 5, 5, 4);
    napKod(maj, 6, 6, 32);
    napKod(maj, 12, 13, 6);
    ev.hmid[4] = {apr1, apr2};
    ev.hmid[5] = {maj};
    // Code "x" and the line of employee 2 are there as noise beside the figures of the first card.
    adatlap = {adatlapSor(1, "3", 3, 100000), adatlapSor(1, "22.", 3, 80000),
               adatlapSor(1, "65", 1, 12000), adatlapSor(1, "x", 3, 999),
               adatlapSor(2, "3", 3, 77777)};
    penztarak.push_back({});
    penztarak.back().ssz = 1;
    penztarak.back().kod.set("0101");
    penztarak.back().nev.set("Első Pénztár");
    // Copying the first fund record keeps the employee number, and only the code and name are then
    // changed. The card is expected to name the second fund, so the later record wins.
    penztarak.push_back(penztarak.back());
    penztarak.back().kod.set("0202");
    penztarak.back().nev.set("Második Pénztár");

    ev.eredmeny(3, 1, 200000).szjam = 30000;
    ev.eredmeny(4, 1, 300000).betegsz = 10000;
    ev.sor(4, 1, "90091", 5000);
    ev.sor(4, 1, "122", 10000);
    ev.eredmeny(7, 1, 250000);
    ev.sor(7, 1, "1259", 100000).ktsg_ft = 20000;
    ev.eredmeny(7, 2, 99000);
    irasMind();

    // The sample has no employee 9, so three numbers give two cards, without an empty page between
    // them.
    const std::string k = berKartonok({1, 9, 2});
    EXPECT_TRUE(goldenEgyezik(k, "berkarton_ketto.txt"));
    EXPECT_EQ(elofordulas(k, fromUtf8("    BÉRKARTON 2025")), 2u);
    EXPECT_EQ(k.substr(k.size() - 2), "\x07\x0c");
    EXPECT_EQ(elofordulas(k, "\x07\x0c"), 2u);
    // Each card begins with the page header.
    const std::vector<std::string> v = sorok(k);
    std::size_t fejlec = 0;
    // Moves past three line ends, so `fejlec` becomes the length of the first three lines, which
    // the second card must repeat byte for byte after the first page end.
    for (int i = 0; i < 3; ++i) fejlec = k.find("\r\n", fejlec) + 2;
    const std::size_t masodik = k.find("\x07\x0c") + 2;
    EXPECT_EQ(k.substr(masodik, fejlec), k.substr(0, fejlec));
    EXPECT_NE(k.find("Minta Kft."), std::string::npos);

    // Line 4 and the widths of the personal block.
    const std::string* s4 = kezdetu(v, NyElite + "  Születési neve");
    ASSERT_NE(s4, nullptr);
    EXPECT_EQ(*s4, NyElite + "  Születési neve : " + JobbraTolt("Szabó Anna", 54) + "  \x1e" +
                       std::string(67, '\x1b') + "\x16");
    const std::size_t i4 = static_cast<std::size_t>(s4 - v.data());
    for (std::size_t i = i4; i < i4 + 13; ++i) EXPECT_EQ(szelesseg(v[i]), 144u) << v[i];
    // The fourteenth line of the block carries a font command of 15 printable characters. They are
    // counted but are not part of the frame, hence 144 + 15.
    EXPECT_EQ(szelesseg(v[i4 + 13]), 144u + std::string("\\\\FONTSIZE=08\\ ").size());
    EXPECT_EQ(
        v[i4 + 8].rfind(
            "  Alkalmazás min.: " + JobbraTolt("Főfoglalkozású munkaviszony", 54) + "  " + FUGG, 0),
        0u);
    EXPECT_NE(kezdetu(v, "  MNYP adatai    : 0202 Második Pénztár "), nullptr);
    // The search starts below the first card's personal block, so only the second card, whose
    // employee has no fund record, can match.
    EXPECT_NE(kezdetu(v, "  MNYP adatai    : nem tagja magánnyugdíjpénztárnak", i4 + 14),
              nullptr);  // the second card
    EXPECT_NE(kezdetu(v, "  Beosztás       : Szellemi  "), nullptr);
    EXPECT_NE(kezdetu(v, "  Munkaidő       : Teljes munkaidős foglalkoztatás"), nullptr);
}

// The day table of the first card: [row label] -> 12 months and the total.
class NapTablaTeszt : public BerKartonTeszt {
  protected:
    std::vector<long long> napSor(const std::vector<std::string>& v, const std::string& cimke) {
        // Unlike kezdetu, this looks for the label anywhere in the line, because the day table may
        // stand beside another box. The label and the frame character before it are cut off,
        // leaving 12 months and the total, with zeros printed.
        for (const std::string& s : v) {
            const std::size_t p = s.find(FUGG + cimke);
            if (p != std::string::npos) return szamok(s.substr(p + 1 + cimke.size()));
        }
        return {};
    }
};

TEST_F(NapTablaTeszt, MonthsBeforeEntryAndOverwritingRecords) {
    HMItype marc = hmiHonap(1, 1, 1, 1, 3);
    napKod(marc, 1, 14, 10);
    napKod(marc, 3, 3, 7);  // a kind other than 10 before the entry counts
    HMItype apr1 = hmiHonap(1, 1, 1, 1, 4), apr2 = hmiHonap(1, 1, 2, 2, 4);
    napKod(apr1, 22, 22, 3);
    napKod(apr1, 23, 23, 5);
    napKod(apr2, 7, 11, 2);    // later record wins
    napKod(apr2, 22, 22, 10);  // ... but never with kind 10
    HMItype maj = hmiHonap(1, 1, 1, 1, 5);
    napKod(maj, 5, 5, 4);
    napKod(maj, 6, 6, 32);
    napKod(maj, 12, 13, 6);
    napKod(maj, 14, 14, 15);
    // This record covers the whole of May with kind 7 but belongs to relationship 2, so a single
    // sick-pay day in May would show that it had been mixed in.
    HMItype masik = hmiHonap(1, 2, 1, 1, 5);  // another relationship of the employee
    napKod(masik, 1, 31, 7);
    ev.hmid[3] = {marc};
    ev.hmid[4] = {apr1, apr2};
    ev.hmid[5] = {maj, masik};
    irasMind();
    const std::vector<std::string> v = sorok(berKartonok({1}));

    const auto naptari = napSor(v, " Naptári nap             ");
    const auto munkanap = napSor(v, " Munkanap                ");
    const auto ledolg = napSor(v, " Ledolgozott napok       ");
    const auto fiz = napSor(v, " Fizetett szabadság      ");
    const auto fn = napSor(v, " Fiz. nélk. távollét     ");
    const auto beteg = napSor(v, " Betegszabadság          ");
    const auto tappenz = napSor(v, " Táppénzes napok         ");
    const auto egyeb = napSor(v, " Egyéb kieső idő         ");
    const auto nem = napSor(v, " Nem állt alkalmazásban  ");
    ASSERT_EQ(naptari.size(), 13u);
    for (const auto* r : {&munkanap, &ledolg, &fiz, &fn, &beteg, &tappenz, &egyeb, &nem})
        ASSERT_EQ(r->size(), 13u);

    // Months without a person serve as a plain calendar: the card must show the calendar's
    // workdays even for months before the entry.
    const HMItype jan = hmiHonap(0, 0, 0, 0, 1), febr = hmiHonap(0, 0, 0, 0, 2);
    EXPECT_EQ(naptari[0], 31);
    EXPECT_EQ(nem[0], 31);
    EXPECT_EQ(ledolg[0], 0);
    EXPECT_EQ(munkanap[0], jan.munkanap);
    EXPECT_EQ(nem[1], 28);
    EXPECT_EQ(munkanap[1], febr.munkanap);
    // Days 1-14 are marked as not employed, but day 3 was overwritten with kind 7, so 14 - 1 = 13
    // remain and that day appears as sick pay.
    EXPECT_EQ(nem[2], 13);  // 1-14 less day 3
    EXPECT_EQ(tappenz[2], 1);
    EXPECT_EQ(ledolg[2], marc.szamlalo[hmiSzamlalo::ledolgozott]);
    EXPECT_EQ(fiz[3], 5);
    EXPECT_EQ(fn[3], 1);  // day 22 of the first record; day 23 the later record's workday
    // The later record marks day 22 with kind 10, which must not replace the unpaid day of the
    // first record, so no day of April counts as not employed.
    EXPECT_EQ(nem[3], 0);
    EXPECT_EQ(ledolg[3], apr2.szamlalo[hmiSzamlalo::ledolgozott]);
    EXPECT_EQ(beteg[4], 2);
    EXPECT_EQ(egyeb[4], 1);
    EXPECT_EQ(tappenz[4], 0);  // the other relationship's record is not this card's
    EXPECT_EQ(ledolg[4], maj.szamlalo[hmiSzamlalo::ledolgozott]);
    // June has no working-time record at all, and its 30 days are counted as not employed although
    // the entry was in March.
    EXPECT_EQ(nem[5], 30);
    EXPECT_EQ(naptari[12], 365);
    long long s = 0;
    for (int m = 0; m < 12; ++m) s += nem[m];
    EXPECT_EQ(nem[12], s);
}

TEST_F(NapTablaTeszt, ACardOfAnotherYearCountsNoDaysOfAnEarlierCalendar) {
    irasMind();
    HMIrek = hmiHonap(1, 1, 1, 1, 3);  // what an earlier walk left
    // The year changes only after irasMind(), so the files exist for 2025 and the new folders hold
    // none. The paths below are built from EvSzam and must follow this line, and JOGVMUNKfile has
    // to be pointed at the new folder by hand.
    EvSzam = "2026";
    makeFolders(adatEvKonyvtar(EvSzam));
    makeFolders(masolatEvKonyvtar(EvSzam));
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    const std::vector<std::string> v = sorok(berKartonok({1}));
    const auto naptari = napSor(v, " Naptári nap             ");
    ASSERT_EQ(naptari.size(), 13u);
    // With no calendar for the year, the totals stay 0 although HMIrek still holds a March; the
    // table itself is printed with its 13 numbers.
    EXPECT_EQ(naptari[12], 0);
    EXPECT_EQ(napSor(v, " Ledolgozott napok       ")[12], 0);
    // No copy of DOLGNYP.DTA in that year: the card goes on without a fund.
    EXPECT_NE(kezdetu(v, "  MNYP adatai    : nem tagja magánnyugdíjpénztárnak"), nullptr);
    EXPECT_NE(kezdetu(v, NyElite + "  " + NyPica + NySzelesBe + "Kiss Anna"), nullptr);
}

TEST_F(BerKartonTeszt, StoredIndexesWithoutAListEntryPrintBlanks) {
    // All four values lie outside the lists they index. The card must leave the 54-character field
    // blank and still close it with the frame, so the layout does not shift.
    jv(1).jelleg = 64;
    jv(1).EKHOs = 2;
    ev.munkaadatok[0].fmod = -1;
    ev.munkaadatok[0].mido = 4;
    irasMind();
    const std::vector<std::string> v = sorok(berKartonok({1}));
    for (const char* cimke : {"  Alkalmazás min.: ", "  Fogl. jellege  : ", "  Beosztás       : ",
                              "  Munkaidő       : "})
        EXPECT_NE(kezdetu(v, cimke + std::string(54, ' ') + "  " + FUGG), nullptr) << cimke;
}

// ---- Amount table and net wage ---------------------------------------------

class OsszegTablaTeszt : public BerKartonTeszt {
  protected:
    std::vector<std::string> v;
    void futtat() {
        irasMind();
        v = sorok(berKartonok({1}));
    }
    // The amounts of the line beginning with `eleje` (the line's first box).
    std::vector<long long> sor(const std::string& eleje) {
        // Only the first line with this beginning is read. There are two "F: " lines, so the
        // second one has to be searched for separately.
        const std::string* s = kezdetu(v, FUGG + eleje);
        if (!s) return {};
        return szamok(s->substr(1 + eleje.size()));
    }
    std::vector<long long> netto(const std::string& cimke) {
        const std::string* s = kezdetu(v, cimke);
        return s ? szamok(s->substr(cimke.size())) : std::vector<long long>{};
    }
};

TEST_F(OsszegTablaTeszt, OpeningMonthsTurnoverAndCumulativeLines) {
    adatlap = {adatlapSor(1, "3", 3, 100000), adatlapSor(1, "sor 65", 1, 4000),
               adatlapSor(1, "165", 1, 7000), adatlapSor(1, "165", 3, 700),
               adatlapSor(1, "8", 3, 55555)};
    BJtype& j = ev.eredmeny(1, 1, 200000);
    j.szjam = 30000;
    j.SzocAlap = 200000;
    j.SzocAdo = 26000;
    ev.eredmeny(2, 1, 50000, 2).COVSzocKedvAlap = 1;
    ev.berj[2].back().SzocAdo = 6500;
    ev.berj[2].back().SzocKedv = 6500;
    ev.eredmeny(4, 1, 300000).betegsz = 10000;
    ev.sor(4, 1, "90091", 5000);
    ev.sor(4, 1, "157", 1000);
    ev.sor(4, 1, "2122", 300, 1).sz_alap = 2000;
    BJtype& masik = ev.eredmeny(4, 1, 11111);  // another relationship of the employee
    // The same employee's other relationship has 11 111 in April, which must not enter this card's
    // April gross of 285 000.
    masik.jvssz = 2;
    ev.eredmeny(9, 1, 400000);
    futtat();

    const auto ny = sor("NY ");
    ASSERT_EQ(ny.size(), 17u);
    EXPECT_EQ(ny[0], 100000);  // Bruttó
    EXPECT_EQ(ny[2], 7000);    // Külön adózó jöv
    EXPECT_EQ(ny[15], 7000);   // SZJA adóalap
    EXPECT_EQ(ny[16], 4700);   // SZJA levont
    const std::string* nySor = kezdetu(v, FUGG + "NY ");
    EXPECT_NE(nySor->find(" 100'000 "), std::string::npos);

    const auto jan = sor(" 1 "), febr = sor(" 2 "), apr = sor(" 4 "), szept = sor(" 9 ");
    ASSERT_EQ(apr.size(), 15u);  // the month lines leave 24 blanks in the third box
    EXPECT_EQ(jan[0], 200000);
    EXPECT_EQ(jan[8], 26000);
    EXPECT_EQ(febr[8], 6500);  // COVSzocKedvAlap: the full tax, no allowance
    // Sick pay of 10 000 and the 5 000 of item 90091 are taken out of the gross, and together they
    // make the 15 000 of the next column.
    EXPECT_EQ(apr[0], 300000 - 10000 - 5000);
    EXPECT_EQ(apr[1], 15000);
    EXPECT_EQ(apr[4], 2000);   // Külön ad szoc.alap
    EXPECT_EQ(apr[10], 1000);  // TBJ.alap from 157
    EXPECT_EQ(apr[12], 300);   // Levont szocho

    const auto g = sor("G: "), f = sor("F: "), o = sor("Ö: ");
    ASSERT_EQ(g.size(), 15u);
    // The cumulative line is the opening plus January to June: 100 000 + 200 000 + 50 000 + 285
    // 000 = 635 000. September's 400 000 must be missing here.
    EXPECT_EQ(g[0], 100000 + 200000 + 50000 + 285000);
    EXPECT_EQ(g[1], 15000);
    EXPECT_EQ(f[0], 200000 + 50000 + 285000);  // the first F: January to June
    const std::string* f2 =
        kezdetu(v, FUGG + "F: ", static_cast<std::size_t>(kezdetu(v, FUGG + "G: ") - v.data()));
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(szamok(f2->substr(4))[0], 200000 + 50000 + 285000 + 400000);
    // The grand total is the opening plus all months, 1 035 000; adding the cumulative line would
    // count the first half-year twice.
    EXPECT_EQ(o[0], 100000 + 200000 + 50000 + 285000 + 400000);
    EXPECT_EQ(o[1], 15000);
    EXPECT_EQ(o[13], 7000);  // SZJA adóalap: only the opening's
    // Widths: NY, F, G and Ö 168, the months 169.
    for (const std::string& s : v) {
        if (s.rfind(FUGG + "NY ", 0) == 0 || s.rfind(FUGG + "F: ", 0) == 0 ||
            s.rfind(FUGG + "G: ", 0) == 0 || s.rfind(FUGG + "Ö: ", 0) == 0) {
            EXPECT_EQ(szelesseg(s), 168u) << s;
        }
        // A month line is recognised by a digit and a blank after the frame character. The length
        // is tested first so that s[3] exists, and the cast is needed because isdigit is undefined
        // for negative values.
        if (s.size() > 3 && s.rfind(FUGG, 0) == 0 && std::isdigit((unsigned char)s[2]) &&
            s[3] == ' ') {
            EXPECT_EQ(szelesseg(s), 169u) << s;
        }
    }
    EXPECT_NE(kezdetu(v, " F: Forgalmi adat, G: göngyölített (nyitó + 1-6. hó) Ö: mindösszesen"),
              nullptr);
}

TEST_F(OsszegTablaTeszt, NetWageAndSideTables) {
    BJtype& b = ev.eredmeny(3, 1, 400000);
    b.szjam = 60000;
    b.TBjarUj = 74000;
    ev.sor(3, 1, "122", 10000);
    ev.sor(3, 1, "85", 3000);
    BJtype& c = ev.eredmeny(5, 1, 400000);
    c.szjam = 60000;
    c.TBjarUj = 74000;
    ev.sor(5, 1, "1259", 100000).ktsg_ft = 20000;
    ev.sor(5, 1, "9002", 1234);
    ev.sor(5, 1, "1142", 5000);
    ev.sor(5, 1, "2017", 800);
    ev.eredmeny(6, 1, 0).efjell = 0;
    ev.sor(6, 1, "155", 700);
    ev.sor(6, 1, "9002", 999);  // no gross pay: not added
    futtat();

    const auto net = netto("  Nettó bér      : ");
    ASSERT_EQ(net.size(), 13u);
    // 400 000 - 60 000 - 74 000 = 266 000. Item 122 is wage-like income shown in its own table, so
    // its own net, 10 000 less 15 % and 18.5 % = 6 650, is taken out.
    EXPECT_EQ(net[2], 266000 - 6650);
    // Item 1259 is 100 000 with 20 000 of cost, so its tax is 15 % of 80 000 = 12 000 and its net
    // 88 000 leaves the wage. Item 9002 adds 1 234.
    EXPECT_EQ(net[4], 266000 - 88000 + 1234);
    // June has no gross pay: item 155 still gives 700, but the 999 of item 9002 is left out.
    EXPECT_EQ(net[5], 700);
    EXPECT_EQ(net[12], net[2] + net[4] + net[5]);
    // The 5 000 of item 1142 less the 800 of item 2017.
    EXPECT_EQ(netto("  EKHO nettó     : ")[4], 4200);
    EXPECT_EQ(netto("  Bérként adózó  : ")[2], 10000);
    EXPECT_EQ(netto("  Cafeteria      : ")[2], 3000);
    const auto brutto = netto("  Bruttó         : "), szja = netto("  SZJA           : ");
    ASSERT_EQ(brutto.size(), 13u);
    EXPECT_EQ(brutto[4], 100000);
    EXPECT_EQ(szja[4], 12000);
    const std::string* r = kezdetu(v, "  Bruttó         : ");
    EXPECT_NE(r->find("   100'000 "), std::string::npos);
    EXPECT_EQ(szelesseg(*r), 163u);
    EXPECT_NE(kezdetu(v, "  Ingatlan bérbeadás " + std::string(142, '\x1b')), nullptr);
    EXPECT_NE(kezdetu(v, "  Cafeteria elemek   " + std::string(142, '\x1b')), nullptr);
}

TEST_F(OsszegTablaTeszt, AYearWithoutSideIncomePrintsOnlyTheNetLine) {
    ev.eredmeny(3, 1, 100000);
    futtat();
    const std::string* fej = kezdetu(v, "                       Január    Február");
    ASSERT_NE(fej, nullptr);
    const std::size_t i = static_cast<std::size_t>(fej - v.data());
    EXPECT_EQ(szelesseg(*fej), 163u);
    EXPECT_EQ(v[i + 1], "  " + std::string(161, '\x1b'));
    EXPECT_EQ(v[i + 2].rfind("  Nettó bér      : ", 0), 0u);
    // The page end follows the net line directly and nothing comes after it, so neither the side
    // tables nor their headings are printed.
    EXPECT_EQ(v[i + 3], NyPica + NyLapdobas);
    EXPECT_EQ(i + 4, v.size());
}

// ---- Leave card -----------------------------------------------------------

class SzabKartonTeszt : public KartonTeszt {
  protected:
    std::vector<std::string> v;
    std::string nyers;
    void futtat(const std::vector<Integer>& kik = {1}) {
        irasMind();
        nyers = szabKartonok(kik);
        v = sorok(nyers);
    }
    // Alap, Kieg and the total of the year line.
    std::vector<long long> evSor() {
        const std::string* s = kezdetu(v, FUGG + "2025" + FUGG);
        // The beginning that is cut off is six bytes: two frame characters and the four digits of
        // the year.
        return s ? szamok(s->substr(6)) : std::vector<long long>{};
    }
    std::string gyerekSor() {
        const std::string* s = kezdetu(v, "Eltartott gyermekek      : ");
        return s ? *s : "";
    }
};

TEST_F(SzabKartonTeszt, PartYearAndCorrectionOfNegativeExtraLeave) {
    struct Eset {
        const char* belep;
        Integer alap, egyeb, apas;
        int beallitas;
        long long alapNap, kiegNap, ossz;
    };
    // Over a full year the total is 25 - 3 = 22, or 27 with the 5 days of ApasKieg, whatever the
    // setting; szabkorrkiir only moves days between the basic and the extra box. The last row
    // shows that with positive extra days setting 2 leaves the basic 20 alone.
    const Eset esetek[] = {
        // 184 days from 1 July: B20 = 10, Y = Kerekit(2, 184 / 365 x 25) = 12.6 -> 13
        {"2025.07.01", 25, 0, 0, 0, 10, 3, 13},  {"2024.01.01", 25, -3, 0, 2, 18, 4, 22},
        {"2024.01.01", 25, -3, 5, 2, 18, 9, 27}, {"2024.01.01", 25, -3, 5, 1, 22, 5, 27},
        {"2024.01.01", 25, -3, 0, 0, 20, 2, 22}, {"2024.01.01", 25, 4, 0, 2, 20, 9, 29},
    };
    for (const Eset& e : esetek) {
        // A fresh sample drops the family record of the previous case, since szab() appends.
        ev = RiportEv::minta();
        jv(1).belep.set(e.belep);
        szab(1, e.alap).kieg = e.egyeb;
        ev.csaladok.back().ApasKieg = e.apas;
        ev.csaladok.back().nyito = 0;
        CONFIGrek.szabkorrkiir = e.beallitas;
        futtat();
        const auto s = evSor();
        ASSERT_EQ(s.size(), 11u) << e.belep << " " << e.egyeb;
        EXPECT_EQ(s[1], e.alapNap) << e.belep << " " << e.egyeb << " " << e.beallitas;
        EXPECT_EQ(s[2], e.kiegNap) << e.belep << " " << e.egyeb << " " << e.beallitas;
        EXPECT_EQ(s[7], e.ossz) << e.belep << " " << e.egyeb << " " << e.beallitas;
    }
}

TEST_F(SzabKartonTeszt, ChildrensExtraLeaveAndFamilyRows) {
    jv(1).belep.set("2025.07.01");
    SZABtype& r = szab(1, 20, 4);
    r.GYnv[0].set("Kiss Péter");
    r.GYns[0].set("2015.02.03");
    // Slots 1 and 2 stay empty. The card must count two children and leave the empty slots in
    // place instead of moving the second child up.
    r.GYnv[3].set("Kiss Éva");
    r.GYns[3].set("2018.04.05");
    r.ApasKieg = 5;
    r.kieg = 5;
    r.megvaltott = 2;
    futtat();
    // 4 x 184 / 365 + 10
    EXPECT_EQ(gyerekSor(),
              "Eltartott gyermekek      : 2  Gyermekekre tekintettel kieg.szabadság: " +
                  OsszegFormaz(2, 0, 4 * 184 / 365.0 + 10));
    EXPECT_NE(kezdetu(v, "Neve:  " + BalraTolt("Kiss Péter", 20) +
                             " Szül. 2015.02.03         Neve:  " + std::string(20, ' ') +
                             " Szül.     .  .  "),
              nullptr);
    EXPECT_NE(kezdetu(v, "Szabadságmegváltásként kifizetett napok száma: 2 nap"), nullptr);
    EXPECT_EQ(kezdetu(v, "Korábban kivett"), nullptr);
    EXPECT_NE(kezdetu(v, "Munkaviszonyának kezdete : 2025.07.01 belépés ideje: 2025.07.01"),
              nullptr);
}

TEST_F(SzabKartonTeszt, LeavePeriodsNeverCrossAMonthsEnd) {
    struct Eset {
        Integer hetvege;
        std::vector<std::string> sorok;
    };
    // 1 and 2 February 2025 are a weekend. With kind 9 they split the leave and are not counted;
    // with kind 2 they join 3 February into three days. Even then the days touching 31 January
    // start a new period at the month's end.
    const Eset esetek[] = {
        {9, {"01.30-01.31   2   0    0", "02.03-02.03   1   0    0"}},
        {2, {"01.30-01.31   2   0    0", "02.01-02.03   3   0    0"}},
    };
    for (const Eset& e : esetek) {
        ev = RiportEv::minta();
        szab(1, 20);
        HMItype jan = hmiHonap(1, 1, 1, 1, 1), feb = hmiHonap(1, 1, 1, 1, 2);
        napKod(jan, 30, 31, 2);
        napKod(feb, 1, 2, e.hetvege);
        napKod(feb, 3, 3, 2);
        ev.hmid[1] = {jan};
        ev.hmid[2] = {feb};
        futtat();
        const std::string* fej = kezdetu(v, "            nap nap  nap  ");
        ASSERT_NE(fej, nullptr);
        // The first period stands two lines below this heading line.
        const std::size_t i = static_cast<std::size_t>(fej - v.data()) + 2;
        EXPECT_EQ(v[i], e.sorok[0]);
        EXPECT_EQ(v[i + 1], e.sorok[1]);
        // A short list is filled up with empty lines to twelve, so the closing rule stays in its
        // place.
        for (std::size_t k = i + 2; k < i + 12; ++k) EXPECT_EQ(v[k], "");
        EXPECT_EQ(v[i + 12], std::string(104, '\x1b'));
        EXPECT_EQ(v[i + 13].rfind(
                      e.hetvege == 9 ? "Összesen:     3   0    0" : "Összesen:     5   0    0", 0),
                  0u);
    }
}

TEST_F(SzabKartonTeszt, FifteenPeriodsPrintWholeAndTwoCardsInOneJob) {
    szab(1, 20).GYnv[0].set("Kiss Péter");
    HMItype marc = hmiHonap(1, 1, 1, 1, 3), jun = hmiHonap(1, 1, 1, 2, 6);
    // Only odd days are marked, so no two touch and each of the 15 makes a period of its own, more
    // than the twelve lines of a short list. Kinds 2 and 3 alternate: eight days of the first and
    // seven of the second.
    for (int d = 1; d <= 29; d += 2) napKod(marc, d, d, d % 4 == 1 ? 2 : 3);
    // Days of kind 32 are listed as leave and counted in the same column as kind 2.
    napKod(jun, 2, 3, 32);
    ev.hmid[3] = {marc};
    ev.hmid[6] = {jun};
    szab(2, 21);
    futtat({1, 2});
    const std::string& egesz = nyers;
    EXPECT_TRUE(goldenEgyezik(egesz, "szabkarton_ketto.txt"));
    EXPECT_EQ(elofordulas(egesz, fromUtf8("SZABADSÁGNYILVÁNTARTÁS")), 2u);
    EXPECT_EQ(egesz.substr(egesz.size() - 2), "\x07\x0c");
    std::size_t periodus = 0;
    // A period line is 24 characters long with its hyphen at index 5, and the month prefix keeps
    // the June period out of the count.
    for (const std::string& s : v)
        if (s.size() == 24 && s[5] == '-' && s.rfind("03.", 0) == 0) ++periodus;
    EXPECT_EQ(periodus, 15u);
    EXPECT_NE(kezdetu(v, "06.02-06.03   2   0    0"), nullptr);
    // The entitlement box is 99 characters wide.
    const std::string* doboz = kezdetu(v, "\x1e\x1b\x1b\x1b\x1b\x19");
    ASSERT_NE(doboz, nullptr);
    const std::size_t d = static_cast<std::size_t>(doboz - v.data());
    for (std::size_t i = d; i < d + 17; ++i) EXPECT_EQ(szelesseg(v[i]), 99u) << i - d;
    EXPECT_EQ(v[d + 16].substr(0, 1), "\x17");
}

}  // namespace
}  // namespace lbx::test
