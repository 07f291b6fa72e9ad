// Net earnings of a month, absence periods into the work file, lost hours and
// the day counters of a working-time month.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

namespace {

using namespace lbx::test;

// Fixture for the gathering tests. The functions under test take much of their input from globals
// and from files found by name, so each test sets those up first and passes only a few arguments.
class GyujtesTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
        // The relationship starts on 2024.01.01, so the 2024 months used by the previous-year
        // tests fall inside it as well as those of 2025.
        JVrek = jogviszonyRekord(1, 1, 0, "2024.01.01");
    }
};

// --- Net earnings --------------------------------------------------------------

class KeresetTeszt : public GyujtesTeszt {
  protected:
    // A normal run with deductions, an individual run, another employee's run
    // last in the file, and the pay items of the normal run.
    CegEv honap(int m) {
        // Each amount is chosen so that a field wrongly taken or left out shows in the sum. The
        // 999 999 of employee 2 stands last in the file, where a search that kept the last record
        // without checking the employee would pick it up.
        CegEv c;
        BJtype r1 = berjRekord(1, 1, 1, 1);
        r1.brutto = 300000;
        r1.kifizj = 10000;
        r1.TBjarUj = 55500;
        r1.szjam = 45000;
        r1.szjak = 1000;
        r1.szjakem = 200;
        r1.szjakek = 300;
        r1.LevSzocho = 400;
        r1.csalkedvjar_t = 5400;
        r1.egyeble = 2000;
        r1.nyugdd = 100;
        r1.egbiztd = 200;
        r1.MEPJD = 300;
        BJtype r2 = berjRekord(1, 1, 1, 2);
        r2.modszer = 1;
        r2.brutto = 50000;
        BJtype masik = berjRekord(2, 1, 1, 1);
        masik.brutto = 999999;
        c.berj[m] = {r1, r2, masik};
        c.berd[m] = {berdSor(1, 1, 1, 1, "12201", 10000), berdSor(1, 1, 1, 1, "1141", 1000),
                     berdSor(1, 1, 1, 1, "2141", 500),    berdSor(1, 1, 1, 1, "9299", 5000),
                     berdSor(1, 1, 1, 2, "1141", 7777),   berdSor(2, 1, 1, 1, "1141", 8888)};
        // No day records are needed for the sum, but the month must be present: the gathering
        // raises an error when the HMID file is missing.
        c.hmid[m] = {};
        return c;
    }
};

// The base result is 310 000 - 96 000 - 6 650 - 1 000 - 500 = 205 850. The 5 000 of item 9299 and
// the 1 141 item of run 2 are not in it, nor is anything of employee 2.
TEST_F(KeresetTeszt, OptionsOfTheEarningsCertificate) {
    honap(3).masolatIras();
    // 310 000 - 96 000 of contributions and tax, less 6 650 (122: 66.5 %), 1 000 and 500.
    struct {
        bool egyedi, egyeb, t9299;
        Double vart;
    } esetek[] = {
        {false, false, false, 205850}, {false, false, true, 210850},
        {false, true, false, 203850},  {true, false, false, 248073},  // + 50 000 - 7 777
        {true, true, true, 251073},
    };
    // Each option moves the base result on its own: egyedi by 50 000 - 7 777 = +42 223, egyeb by
    // -2 000 (egyeble), t9299 by +5 000. All three together give 205 850 + 42 223 - 2 000 + 5 000
    // = 251 073.
    for (const auto& e : esetek)
        EXPECT_EQ(KeresetGyujtes(2025, 3, e.egyedi, e.egyeb, e.t9299), e.vart)
            << e.egyedi << e.egyeb << e.t9299;
    EXPECT_EQ(BJrek.ssz, 2);  // the last result of the file
}

// The 600 is nyugdd 100 + egbiztd 200 + MEPJD 300, which the 2025 result leaves alone. BJrek is
// filled with sevens beforehand to show that gathering from the previous year does not disturb the
// global record, while the current-year gathering leaves its last result there.
TEST_F(KeresetTeszt, PreviousYearAlsoDeductsPensionAndHealthContributions) {
    honap(12).iras(lbx::masolatEvKonyvtar("2024"));
    BJrek = berjRekord(7, 7, 7, 7);
    EXPECT_EQ(KeresetGyujtes(2024, 12, false, false, false), 205850 - 600);
    EXPECT_EQ(BJrek.ssz, 7);
}

TEST_F(KeresetTeszt, RoundsToWholeForints) {
    CegEv c = honap(5);
    // The item is rounded before it is subtracted: 665.665 becomes 666, and 214 000.4 - 666 = 213
    // 334.4 gives 213 334. Rounding only the final sum would give 213 334.735, that is 213 335, so
    // the extra 0.4 tells the two ways apart.
    c.berd[5] = {berdSor(1, 1, 1, 1, "122", 1001)};  // 665.665
    c.berj[5][0].brutto += 0.4;
    c.masolatIras();
    EXPECT_EQ(KeresetGyujtes(2025, 5, false, false, false), 214000 - 666);
}

TEST_F(KeresetTeszt, EveryMonthFileMustExist) {
    // The whole month is written again in each round, so just one of the three files is missing at
    // a time and the error can be tied to its name.
    for (const char* hianyzo : {"BERJ", "BERD", "HMID"}) {
        honap(4).masolatIras();
        std::remove(lbx::haviFajl(lbx::masolatEvKonyvtar("2025"), hianyzo, 4).c_str());
        EXPECT_THROW(KeresetGyujtes(2025, 4, false, false, false), lbx::IOError) << hianyzo;
    }
}

// --- Absence periods -------------------------------------------------------------

struct Futas {
    // The dates are kept as raw text because the work file can hold values that are no real dates,
    // such as 2025.03.00, and these have to be compared exactly.
    std::string tol, ig;
    Integer kod;
    bool operator==(const Futas&) const = default;
};

// Lets googletest print the runs readably when two lists differ.
std::ostream& operator<<(std::ostream& o, const Futas& f) {
    return o << "[" << f.tol << " - " << f.ig << ", " << f.kod << "]";
}

class KiesoTeszt : public GyujtesTeszt {
  protected:
    // Reads the work file back from disk by its path, so the tests compare what was really
    // written, in file order, and not what a global record happens to hold.
    std::vector<Futas> kiesomun() {
        std::vector<Futas> ki;
        for (const KIESOtype& r : rekordokOlvasasa<KIESOtype>(KIESOMUNfile.path()))
            ki.push_back({r.tol.raw(), r.ig.raw(), r.kod});
        return ki;
    }
    // Puts runs into the work file before a gathering. They must still be there after an appending
    // call and be gone after one that empties the file.
    void elozetes(const std::vector<Futas>& futasok) {
        std::vector<KIESOtype> recs;
        for (const Futas& f : futasok) {
            KIESOtype r{};
            r.tol.setRaw(f.tol);
            r.ig.setRaw(f.ig);
            r.kod = f.kod;
            recs.push_back(r);
        }
        rekordokIrasa(KIESOMUNfile.path(), recs);
    }
    // March: worked 1-9, sickness benefit 10-14, worked from 15.
    static HMItype marcius(Integer jvssz, Integer hanyadik = 1) {
        HMItype h = hmiHonap(1, jvssz, 1, hanyadik, 3);
        napKod(h, 1, 9, 1);
        napKod(h, 10, 14, 7);
        napKod(h, 15, 31, 1);
        return h;
    }
    // Writes the list of gathered relationships. The records are made with 99 as first argument,
    // yet gatherings for employee 1 use them, so it is the relationship number that counts.
    void egybeJV(const std::vector<Integer>& jvk) {
        std::vector<JVtype> recs;
        for (Integer jv : jvk) recs.push_back(jogviszonyRekord(99, jv, 0, "2025.01.01"));
        rekordokIrasa(lbx::pathJoin({ProgramKonyvtar, CegKonyvtar, "egybeJV.dta"}), recs);
    }
};

// Neighbouring days with the same code become one run, and a change of code closes it. Second
// argument 1 asks for one relationship, 0 for all of them; the last argument true empties the work
// file first.
TEST_F(KiesoTeszt, RunsOfOneMonth) {
    CegEv c;
    c.mindenHonap();
    HMItype h = marcius(1);
    c.hmid[3] = {h, hmiHonap(2, 1, 1, 1, 3),  // another employee
                 hmiHonap(1, 1, 1, 0, 3)};    // not a stored payroll's record
    c.masolatIras();
    KiesoIdoGyujtes(1, 1, true);
    EXPECT_EQ(kiesomun(), (std::vector<Futas>{{"2025.03.01", "2025.03.09", 1},
                                              {"2025.03.10", "2025.03.14", 7},
                                              {"2025.03.15", "2025.03.31", 1}}));

    // A day without a code opens a run of code 0 whose start lies after its end.
    napKod(h, 20, 20, 0);
    c.hmid[3] = {h};
    c.masolatIras();
    KiesoIdoGyujtes(1, 0, true);
    EXPECT_EQ(kiesomun(), (std::vector<Futas>{{"2025.03.01", "2025.03.09", 1},
                                              {"2025.03.10", "2025.03.14", 7},
                                              {"2025.03.15", "2025.03.19", 1},
                                              {"2025.03.20", "2025.03.19", 0},
                                              {"2025.03.21", "2025.03.31", 1}}));
}

// A run over many employees reads each month once and follows the file:
// a record another writer adds to a month copy, or a copy refreshed whole,
// is seen by the next employee's gathering.
TEST_F(KiesoTeszt, EachGatheringSeesTheMonthCopiesAsTheyAreNow) {
    CegEv c;
    c.mindenHonap();
    c.hmid[3] = {marcius(1)};
    c.masolatIras();
    KiesoIdoGyujtes(1, 0, true);
    EXPECT_EQ(kiesomun().size(), 3u);
    // Employee 2 has no record yet. The empty result also shows that the three runs of employee 1
    // were cleared from the work file.
    KiesoIdoGyujtes(2, 0, true);
    EXPECT_TRUE(kiesomun().empty());

    HMItype masik = hmiHonap(2, 1, 1, 1, 3);
    napKod(masik, 1, 31, 2);
    {
        // The record is added through a separate RecordFile and not by masolatIras, so the month
        // copy grows by one record after it has already been read.
        lbx::RecordFile f(sizeof(HMItype));
        f.assign(lbx::haviFajl(lbx::masolatEvKonyvtar("2025"), "HMID", 3));
        ASSERT_EQ(f.tryOpen(), lbx::IOEredmeny::Rendben);
        f.append(&masik);
    }
    KiesoIdoGyujtes(2, 0, true);
    EXPECT_EQ(kiesomun(), (std::vector<Futas>{{"2025.03.01", "2025.03.31", 2}}));

    napKod(masik, 1, 31, 10);
    // The refreshed copy again holds two records, so its size is unchanged, but their order is
    // reversed and the code is now 10. Anything remembered by size or by record position would
    // give the wrong employee or the old code 2.
    c.hmid[3] = {masik, marcius(1)};
    c.masolatIras();
    KiesoIdoGyujtes(2, 0, true);
    EXPECT_EQ(kiesomun(), (std::vector<Futas>{{"2025.03.01", "2025.03.31", 10}}));
    KiesoIdoGyujtes(1, 0, true);
    EXPECT_EQ(kiesomun().size(), 3u);
}

TEST_F(KiesoTeszt, TwoRecordsOfAMonthAndTheRelationshipFilter) {
    CegEv c;
    c.mindenHonap();
    HMItype a = hmiHonap(1, 1, 1, 1, 3);
    napKod(a, 1, 15, 1);
    napKod(a, 16, 31, 10);
    HMItype b = hmiHonap(1, 2, 1, 1, 3);
    napKod(b, 1, 15, 10);
    napKod(b, 16, 31, 1);
    c.hmid[3] = {a, b};
    HMItype jan = hmiHonap(1, 2, 1, 1, 1);
    napKod(jan, 1, 31, 2);
    c.hmid[1] = {jan};
    c.masolatIras();

    elozetes({{"2025.01.01", "2025.01.02", 4}});
    KiesoIdoGyujtes(1, 0, false);  // appended after what was there
    // Months come in calendar order and records in file order. Where a second record of the same
    // month follows, a run of code 0 from day 00 to the last day stands between the two; it is
    // absent when the filter leaves one record, as in the next check.
    EXPECT_EQ(kiesomun(), (std::vector<Futas>{{"2025.01.01", "2025.01.02", 4},
                                              {"2025.01.01", "2025.01.31", 2},
                                              {"2025.03.01", "2025.03.15", 1},
                                              {"2025.03.16", "2025.03.31", 10},
                                              {"2025.03.00", "2025.03.31", 0},
                                              {"2025.03.01", "2025.03.15", 10},
                                              {"2025.03.16", "2025.03.31", 1}}));
    KiesoIdoGyujtes(1, 1, true);
    EXPECT_EQ(kiesomun(), (std::vector<Futas>{{"2025.03.01", "2025.03.15", 1},
                                              {"2025.03.16", "2025.03.31", 10}}));

    // The gathered relationships stand for 0.
    egybeJV({2});
    // Relationship 0 is replaced by the list in the file, here only 2, so the runs of record a
    // disappear.
    KiesoIdoGyujtesEgybeHozzafuz(1, 0, true);
    EXPECT_EQ(kiesomun(), (std::vector<Futas>{{"2025.01.01", "2025.01.31", 2},
                                              {"2025.03.01", "2025.03.15", 10},
                                              {"2025.03.16", "2025.03.31", 1}}));
    // A relationship given by number is used as it is, whatever the list says: the two runs of
    // relationship 1 are appended to the three already there, making 5.
    KiesoIdoGyujtesEgybeHozzafuz(1, 1, false);
    EXPECT_EQ(kiesomun().size(), 5u);
}

// This gathering reads the year before EvSzam from the data folder, where a missing month is
// skipped, unlike in the month copies. From the list {5, 2} relationship 2 matches; with {5}
// nothing does, until 2 is asked for directly.
TEST_F(KiesoTeszt, PreviousYearFromTheDataFolder) {
    EvSzam = "2025";
    CegEv c;
    HMItype h = marcius(2);
    c.hmid[3] = {h};  // only March exists: the other months are skipped
    c.iras(lbx::adatEvKonyvtar("2024"));
    egybeJV({5, 2});
    elozetes({{"2025.01.01", "2025.01.02", 4}});
    KiesoIdoGyujtesEgybe(1, 0);  // always emptied first
    EXPECT_EQ(kiesomun(), (std::vector<Futas>{{"2024.03.01", "2024.03.09", 1},
                                              {"2024.03.10", "2024.03.14", 7},
                                              {"2024.03.15", "2024.03.31", 1}}));
    egybeJV({5});
    KiesoIdoGyujtesEgybe(1, 0);
    EXPECT_TRUE(kiesomun().empty());
    KiesoIdoGyujtesEgybe(1, 2);
    EXPECT_EQ(kiesomun().size(), 3u);
}

// Only March is written, so the gathering meets a missing month. The last check makes sure the
// work file is not left open when the error leaves the function.
TEST_F(KiesoTeszt, MissingMonthCopyIsAnError) {
    CegEv c;
    c.hmid[3] = {marcius(1)};
    c.masolatIras();
    EXPECT_THROW(KiesoIdoGyujtes(1, 1, true), lbx::IOError);
    EXPECT_THROW(KiesoIdoGyujtesEgybeHozzafuz(1, 1, true), lbx::IOError);
    EXPECT_FALSE(KIESOMUNfile.isOpen());
}

// --- Lost hours and day counters ----------------------------------------------------

TEST_F(GyujtesTeszt, LostHoursAgainstTheDefaultMonth) {
    JVMrek = munkaadatRekord(1, 1, 1, "2025.01.01");
    JVMrek.NapiOra = 6;
    HMItype majus = hmiHonap(1, 1, 1, 1, 5);
    napKod(majus, 1, 1, 7);  // a paid holiday by the calendar
    napKod(majus, 5, 6, 7);  // Monday, Tuesday
    napKod(majus, 7, 7, 5);
    napKod(majus, 8, 8, 12);
    napKod(majus, 9, 9, 3);    // unpaid leave: not counted
    napKod(majus, 10, 10, 7);  // Saturday: not a working day
    HMIrek = majus;
    // Days 5, 6, 7 and 8 count, which is 4 x 6 = 24 hours. With true the holiday on the 1st counts
    // too: 5 x 6 = 30.
    EXPECT_EQ(KiesoMunkaorak(5, false), 4 * 6.0);
    EXPECT_EQ(KiesoMunkaorak(5, true), 5 * 6.0);
    EXPECT_EQ(std::memcmp(&HMIrek, &majus, sizeof majus), 0);  // restored
    // Only the year changes. The result is 0 although 6 to 8 May 2024 are weekdays, so it does not
    // come from a shifted calendar.
    EvSzam = "2024";
    EXPECT_EQ(KiesoMunkaorak(5, true), 0.0);
}

TEST_F(GyujtesTeszt, DayCounters) {
    namespace sz = hmiSzamlalo;
    HMItype h = hmiHonap(1, 1, 1, 1, 5);
    napKod(h, 1, 21, 1);
    napKod(h, 22, 23, 7);
    napKod(h, 24, 31, 9);
    // Starting from 77 proves that the counters are cleared before counting and not added to.
    for (Integer& n : h.szamlalo) n = 77;
    HMInapokSzamlalasa(h);
    EXPECT_EQ(h.szamlalo[sz::naptari], 31);
    EXPECT_EQ(h.szamlalo[sz::ledolgozott], 21);
    EXPECT_EQ(h.szamlalo[sz::tappenz], 2);
    EXPECT_EQ(h.szamlalo[sz::munkaszunet], 8);
    EXPECT_EQ(h.szamlalo[sz::kieso], 2);
    EXPECT_EQ(h.szamlalo[3], 0);
    EXPECT_EQ(h.szamlalo[29], 0);

    // Every kind into its counter; cells outside the month count for nothing.
    const Integer kodok[] = {1, 2, 3, 3, 4, 5, 6, 7, 7, 7, 8, 9, 10, 10, 14, 31, 33, 32, 0, -1};
    HMItype g = hmiHonap(1, 1, 1, 1, 2);
    int nap = 1;
    for (Integer k : kodok) {
        napKod(g, nap, nap, k);
        ++nap;
    }
    napKod(g, nap, 28, 0);
    // Were this cell counted, the calendar days would be 29 instead of 28 and kind 7 would have 4
    // instead of 3.
    g.nap[0].kod = 7;  // February 2025 starts on a Saturday: cell 1 lies outside
    HMIrek = g;
    // Without an argument the function works on the global HMIrek, so the record has to be copied
    // there first.
    HMInapokSzamlalasa();
    // Lost days: 2 of kind 3, 3 of kind 7, 2 of kind 10 and 3 others.
    const int vart[30] = {28, 1, 1, 0, 2, 1, 1, 1, 3, 1, 1, 10, 3, 2, 1};
    // The counters other than calendar days and lost days add up to 18: of the 20 codes, 0 and -1
    // have no counter of their own. The array elements not listed are zero, so the unused counters
    // are checked as well.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(HMIrek.szamlalo[i], vart[i]) << i;
}

}  // namespace

}  // namespace lbx::test
