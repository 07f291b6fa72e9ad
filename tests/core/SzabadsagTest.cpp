/*
 * Checks how one employee's leave for the year 2025 is worked out. EvesSzabadsag() looks up the
 * employee's leave record in CSALSZABfile, takes the base from it or, without a record, from the
 * age table, and scales the total by the days employed in the year. Input passes through the
 * global records DRrek, JVrek and SZABrek, so the fixture blanks and fills them before each test,
 * and a test changes just the fields it is about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/people/Szabadsag.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

class Szabadsag : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        CSALSZABfile.assign(szintUtvonal(Szint::Y, "CSALSZAB.DTA"));
        // The blanking has to come before the assignments below, since it would wipe them. The
        // defaults describe employee 7 with a relationship that covers the whole year.
        DRnullazas();
        JVnullazas();
        SZABnullazas();
        DRrek.ssz = 7;
        DRrek.szulido.set("1995.05.05");  // 30 in 2025
        JVrek.belep.set("2020.01.01");
        JVrek.kilep.set(URES_DATUM);
    }
    // The other extra leave (kieg) and the carried-over days are not part of
    // the year's leave: the callers add them unprorated.
    void szabRekord(Integer ssz, Integer alap, Integer gyKieg, Integer kieg = 3,
                    Integer nyito = 2) {
        SZABnullazas();
        SZABrek.ssz = ssz;
        SZABrek.alapszab = alap;
        SZABrek.GYkieg = gyKieg;
        SZABrek.kieg = kieg;
        SZABrek.nyito = nyito;
        // A second record stored for the same ssz has to replace the first: the pro rata test
        // stores employee 7 again for each case.
        szabTarolas();
    }
};

TEST_F(Szabadsag, BaseLeaveByAge) {
    // Age is the year minus the birth year; month and day do not count. So 2008.12.31 gives 17 and
    // 25 days, while 2007.01.01 gives 18 and 20 days.
    struct Eset {
        const char* szulido;
        int napok;
    } const esetek[] = {
        {"2008.12.31", 25},                      // 17
        {"2007.01.01", 20},                      // 18
        {"2001.06.30", 20},                      // 24
        {"2000.01.01", 21},                      // 25
        {"1997.01.01", 22},                      // 28
        {"1994.01.01", 23},                      // 31
        {"1992.01.01", 24},                      // 33
        {"1990.01.01", 25},                      // 35
        {"1988.01.01", 26},                      // 37
        {"1986.01.01", 27},                      // 39
        {"1984.01.01", 28},                      // 41
        {"1982.01.01", 29},                      // 43
        {"1981.01.01", 29},                      // 44
        {"1980.01.01", 30},                      // 45
        {"1950.01.01", 30}, {URES_DATUM, 30},    // a blank birth date reads as year 0
        {"", 30},           {"2026.01.01", 25},  // a birth year after the year: the youngest age
    };
    for (const Eset& e : esetek) {
        DRrek.szulido.set(e.szulido);
        EXPECT_EQ(AlapSzabadsag(0), e.napok) << "'" << e.szulido << "'";
        // Arguments 1 and 2 give a flat 50 days whatever the birth date; they are also the values
        // for which TVhatalyAlatt() is true below.
        EXPECT_EQ(AlapSzabadsag(1), 50) << e.szulido;
        EXPECT_EQ(AlapSzabadsag(2), 50) << e.szulido;
    }
    EXPECT_TRUE(TVhatalyAlatt(1));
    EXPECT_TRUE(TVhatalyAlatt(2));
    EXPECT_FALSE(TVhatalyAlatt(0));
    EXPECT_FALSE(TVhatalyAlatt(3));
}

TEST_F(Szabadsag, ChildExtraLeaveCountsNamedChildrenUnder17) {
    struct Gyermek {
        const char* nev;
        const char* szulido;
    };
    // One child gives 2 days, two give 4, three or four give 7. A row counts if its name is not
    // blank and the child is 16 or younger in 2025, again by birth year alone.
    struct Eset {
        std::vector<Gyermek> gyermekek;
        int napok;
    } const esetek[] = {
        {{}, 0},
        {{{"Anna", "2010.03.01"}}, 2},
        {{{"Anna", "2009.03.01"}, {"Béla", "2010.03.01"}, {"", "2011.01.01"}}, 4},
        {{{"Anna", "2009.03.01"}, {"Béla", "2010.03.01"}, {"   ", "2011.01.01"}}, 4},
        {{{"Anna", "2008.12.31"}}, 0},  // 17 in 2025
        {{{"Anna", URES_DATUM}}, 0},
        {{{"A", "2010.01.01"}, {"B", "2011.01.01"}, {"C", "2012.01.01"}}, 7},
        {{{"A", "2010.01.01"}, {"B", "2011.01.01"}, {"C", "2012.01.01"}, {"D", "2013.01.01"}}, 7},
    };
    for (const Eset& e : esetek) {
        // The rows are cleared for each case, or children from a longer list would still count in
        // a shorter one.
        SZABnullazas();
        for (std::size_t i = 0; i < e.gyermekek.size(); ++i) {
            SZABrek.GYnv[i].set(e.gyermekek[i].nev);
            SZABrek.GYns[i].set(e.gyermekek[i].szulido);
        }
        EXPECT_EQ(GyermekPotszabadsag(), e.napok) << e.gyermekek.size() << " rows";
    }
}

TEST_F(Szabadsag, YearsLeaveProRataForEntryOrExitInsideTheYear) {
    // The result is (alap + gyKieg) times the days employed in 2025 over 365, to two decimals: (18
    // + 2) * 184 / 365 = 10.08. An entry before the year or an exit after it does not reduce the
    // leave.
    struct Eset {
        const char *belep, *kilep;
        Integer alap, gyKieg;
        Double napok;
    } const esetek[] = {
        {"2020.01.01", URES_DATUM, 20, 0, 20.0},
        {"2020.01.01", URES_DATUM, 25, 4, 29.0},
        {"2025.01.01", "2025.12.31", 18, 2, 20.0},
        {"2020.01.01", "", 21, 0, 21.0},
        {"2025.07.01", URES_DATUM, 18, 2, 10.08},   // 184 days
        {"2020.01.01", "2025.03.31", 21, 0, 5.18},  // 90 days
        {"2025.03.01", "2025.03.31", 25, 0, 2.12},  // 31 days
        {"2025.01.01", "2026.01.31", 25, 0, 25.0},
        {"2025.12.31", URES_DATUM, 25, 0, 0.07},  // 1 day
    };
    szabRekord(3, 99, 99);  // another employee's record comes first
    szabRekord(7, 0, 0);
    for (const Eset& e : esetek) {
        szabRekord(7, e.alap, e.gyKieg);
        JVrek.belep.set(e.belep);
        JVrek.kilep.set(e.kilep);
        EXPECT_DOUBLE_EQ(EvesSzabadsag(0), e.napok) << e.belep << " - " << e.kilep;
        EXPECT_EQ(SZABrek.ssz, 7);
        EXPECT_EQ(SZABrek.alapszab, e.alap);
    }
    EXPECT_FALSE(CSALSZABfile.isOpen());
}

TEST_F(Szabadsag, WithoutLeaveRecordTheAgeTableGivesTheBase) {
    // No CSALSZAB.DTA at all: it is created empty.
    EXPECT_DOUBLE_EQ(EvesSzabadsag(0), 22.0);
    // The base from the age table is left in SZABrek under the employee's ssz but is not stored:
    // the file is still empty below.
    EXPECT_EQ(SZABrek.ssz, 7);
    EXPECT_EQ(SZABrek.alapszab, 22);
    EXPECT_EQ(SZABrek.kieg, 0);
    EXPECT_EQ(SZABrek.GYkieg, 0);
    EXPECT_TRUE(fileExists(CSALSZABfile.path()));
    EXPECT_TRUE(test::readFile(CSALSZABfile.path()).empty());
    EXPECT_DOUBLE_EQ(EvesSzabadsag(2), 50.0);

    szabRekord(8, 10, 0);  // someone else's record
    JVrek.belep.set("2025.07.01");
    EXPECT_DOUBLE_EQ(EvesSzabadsag(0), 11.09);  // 184 / 365 * 22
}

TEST_F(Szabadsag, RelationshipOutsideTheYearGetsNoLeave) {
    // The record grants 20 days, so the zero results come from the dates alone.
    szabRekord(7, 20, 0);
    JVrek.belep.set("2020.01.01");
    JVrek.kilep.set("2024.06.30");
    EXPECT_DOUBLE_EQ(EvesSzabadsag(0), 0.0);
    JVrek.belep.set("2026.02.01");
    JVrek.kilep.set(URES_DATUM);
    EXPECT_DOUBLE_EQ(EvesSzabadsag(0), 0.0);
}

}  // namespace
