// Date checks, day arithmetic, month lengths and the 2025 calendar.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/records/Config.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

namespace {

using DatumTeszt = lbx::test::AdatTeszt;

// Only a full yyyy.mm.dd date of 2025 with an existing month and day passes, or the blank mask of
// spaces and dots. The empty string is not the blank mask and fails, and so does "2025.1.14",
// which lacks a digit.
TEST_F(DatumTeszt, DatumEllenorzes) {
    struct {
        const char* datum;
        bool vart;
    } esetek[] = {
        {"2025.03.14", true},  {"2025.12.31", true},  {"2025.02.28", true},
        {"2025.04.30", true},  {"    .  .  ", true},  {"2025.13.05", false},
        {"2025.02.00", false}, {"2025.00.10", false}, {"2025.02.29", false},
        {"2025.02.30", false}, {"2025.04.31", false}, {"2025.13.45", false},
        {"2025.14.01", false}, {"2025.01.32", false}, {"2024.12.31", false},
        {"2026.01.01", false}, {"2025.1.14", false},  {"2025.01.144", false},
        {"2025-01-14", false}, {"2025.0a.14", false}, {"0000.00.00", false},
        {"", false},
    };
    for (const auto& e : esetek) EXPECT_EQ(DatumEllenorzes(e.datum), e.vart) << e.datum;
    EvSzam = "2024";  // the edition year decides, not the open year
    EXPECT_FALSE(DatumEllenorzes("2024.05.05"));
    EXPECT_TRUE(DatumEllenorzes("2025.05.05"));
}

// Whole months are used up one after another: from 2025.12.20, 45 days take 11 to reach December
// 31 and 31 for January, and the last 3 give 2026.02.03. A count of zero or less leaves a valid
// date unchanged, but a date out of range is replaced by 1980.01.01 even when the count is 0. The
// blank mask counts as zeros and so becomes "0000.00.02".
TEST_F(DatumTeszt, DatumNoveles) {
    struct {
        const char* datum;
        int n;
        const char* vart;
    } esetek[] = {
        {"2025.12.31", 1, "2026.01.01"},
        {"2025.02.28", 1, "2025.03.01"},
        {"2024.02.28", 1, "2024.02.29"},  // the date's own year
        {"2025.01.31", 1, "2025.02.01"},
        {"2025.04.30", 1, "2025.05.01"},
        {"2025.01.01", 365, "2026.01.01"},
        {"2025.12.20", 45, "2026.02.03"},
        {"2025.02.00", 1, "2025.02.01"},
        {"2025.13.05", 1, "2026.01.06"},  // month 13 rolls into January
        {"2025.00.31", 1, "2025.00.32"},  // month 0 never rolls over
        {"1899.05.05", 3, "1980.01.04"},  // out of range: taken as 1980.01.01
        {"2051.01.01", 1, "1980.01.02"},
        {"2025.14.01", 0, "1980.01.01"},
        {"hibás", 1, "1980.01.02"},
        {"2025.03.14", 0, "2025.03.14"},
        {"2025.03.14", -5, "2025.03.14"},
        {"    .  .  ", 2, "0000.00.02"},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(DatumNoveles(e.datum, e.n), e.vart) << e.datum << " + " << e.n;
}

// Going back 40 days from 2025.03.10 takes 10 to reach February 28, 28 more to January 31 and the
// last 2 to January 29. Unlike DatumNoveles, this function returns the blank mask unchanged and
// takes the length of February from EvSzam, not from the date.
TEST_F(DatumTeszt, DatumCsokkentesFollowsTheOpenYearInFebruary) {
    struct {
        const char* datum;
        int n;
        const char* vart;
    } esetek[] = {
        {"2025.01.01", 1, "2024.12.31"}, {"2025.03.01", 1, "2025.02.28"},
        {"2024.03.01", 1, "2024.02.28"},  // February follows EvSzam (2025)
        {"2025.05.01", 1, "2025.04.30"}, {"2025.03.10", 40, "2025.01.29"},
        {"2025.13.01", 1, "2025.12.31"}, {"1899.05.05", 1, "1979.12.31"},
        {"2025.03.14", 0, "2025.03.14"}, {"    .  .  ", 3, "    .  .  "},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(DatumCsokkentes(e.datum, e.n), e.vart) << e.datum << " - " << e.n;
    // With a leap year open, the same call gives February 29 in 2025, a day that year does not
    // have. Callers must have the matching year open.
    EvSzam = "2024";
    EXPECT_EQ(DatumCsokkentes("2025.03.01", 1), "2025.02.29");
}

TEST_F(DatumTeszt, ElozoNap) {
    EXPECT_EQ(ElozoNap("2025.01.01"), "2024.12.31");
    EXPECT_EQ(ElozoNap("2025.03.01"), "2025.02.28");
    EXPECT_EQ(ElozoNap("2025.03.15"), "2025.03.14");
    EXPECT_EQ(ElozoNap("0999.01.01"), "998.12.31");  // the year as a plain number
    // Parts that are not numbers throw here, while DatumCsokkentes hands a blank date back as it
    // is.
    EXPECT_THROW(ElozoNap("    .  .  "), lbx::ConversionError);
    EXPECT_THROW(ElozoNap("2025.ab.01"), lbx::ConversionError);
}

TEST_F(DatumTeszt, MonthLengthsFollowTheOpenYear) {
    const int hossz2025[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(HonapHossza(m), hossz2025[m - 1]) << m;
        EXPECT_EQ(HonapNapjai(2024, m), hossz2025[m - 1]) << m;  // the year argument is ignored
    }
    // The two functions differ for months that do not exist: one answers 31, the other 0.
    // Replacing one with the other would change what callers get for a bad month.
    for (int m : {0, 13, -1}) {
        EXPECT_EQ(HonapNapjai(2025, m), 31);
        EXPECT_EQ(HonapHossza(m), 0);
    }
    EvSzam = "2024";
    EXPECT_EQ(HonapNapjai(2025, 2), 29);
    EXPECT_EQ(HonapHossza(2), 29);
}

// Both ends count, so February 27 to March 2 gives 27, 28, 1 and 2, which is 4 days. A reversed
// pair still gives 1, so a result of 1 does not prove that the dates are in order. A blank end or
// one outside 2025 gives 0.
TEST_F(DatumTeszt, NapokSzama) {
    struct {
        const char* elso;
        const char* utolso;
        int vart;
    } esetek[] = {
        {"2025.01.01", "2025.12.31", 365}, {"2025.03.01", "2025.03.31", 31},
        {"2025.02.27", "2025.03.02", 4},   {"2025.03.10", "2025.03.10", 1},
        {"2025.03.10", "2025.03.01", 1},   {"2024.01.01", "2024.01.31", 0},
        {"2025.01.01", "2026.01.31", 0},   {"2025.01.01", "    .  .  ", 0},
        {"    .  .  ", "2025.01.31", 0},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(NapokSzama(e.elso, e.utolso), e.vart) << e.elso << " - " << e.utolso;
    // Days that do not exist count nothing.
    EXPECT_EQ(NapokSzama("2025.00.01", "2025.13.01"), 0);
    // An end that does not exist makes the whole count 0; it is not cut back to February 28.
    EXPECT_EQ(NapokSzama("2025.02.01", "2025.02.30"), 0);
}

// Follows the real leap year rule for 1900 to 2099, whatever year is open: 2000 has a February 29,
// 1900 has none. The blank mask is no date here, although DatumEllenorzes lets it through.
TEST_F(DatumTeszt, letezoDatumKnowsTheCalendarOfEveryYear) {
    struct {
        const char* datum;
        bool vart;
    } esetek[] = {
        {"2024.02.29", true},  {"2000.02.29", true},  {"1900.02.28", true},  {"1980.05.10", true},
        {"2099.12.31", true},  {"2025.02.29", false}, {"1900.02.29", false}, {"2100.01.01", false},
        {"1899.12.31", false}, {"0000.00.00", false}, {"2025.06.31", false}, {"2025.00.01", false},
        {"    .  .  ", false}, {"2025.03.  ", false},
    };
    for (const auto& e : esetek) EXPECT_EQ(letezoDatum(e.datum), e.vart) << e.datum;
}

// The result is the first day of the date's quarter, one year earlier: 2025.05.10 lies in the
// quarter that starts in April, so it gives 2024.04.01. Month 13 still falls into the last
// quarter. A date outside the open year gives an empty text.
TEST_F(DatumTeszt, ReferenciaIdoszakKezdete) {
    struct {
        const char* datum;
        const char* vart;
    } esetek[] = {
        {"2025.01.01", "2024.01.01"}, {"2025.03.31", "2024.01.01"}, {"2025.04.01", "2024.04.01"},
        {"2025.05.10", "2024.04.01"}, {"2025.07.15", "2024.07.01"}, {"2025.09.30", "2024.07.01"},
        {"2025.10.01", "2024.10.01"}, {"2025.12.31", "2024.10.01"}, {"2025.13.05", "2024.10.01"},
        {"2026.01.05", ""},           {"2024.12.31", ""},           {"    .  .  ", ""},
    };
    for (const auto& e : esetek) EXPECT_EQ(ReferenciaIdoszakKezdete(e.datum), e.vart) << e.datum;
    EvSzam = "2024";
    EXPECT_EQ(ReferenciaIdoszakKezdete("2024.11.02"), "2023.10.01");
}

// Only the year is raised; month and day are copied without a check, so 1995.02.29 gives a
// February 29 in 2025. A blank year counts as 0 and is written without leading zeros, hence "25.
// .  ".
TEST_F(DatumTeszt, AgeLimitDates) {
    EXPECT_EQ(DatumPlusz25Ev("2003.07.14"), "2028.07.14");
    EXPECT_EQ(DatumPlusz30Ev("1995.02.29"), "2025.02.29");
    EXPECT_EQ(DatumPlusz25Ev("    .  .  "), "25.  .  ");
}

TEST_F(DatumTeszt, HonapNev) {
    EXPECT_EQ(HonapNev(1), "január");
    EXPECT_EQ(HonapNev(3), "március");
    EXPECT_EQ(HonapNev(12), "december");
    EXPECT_EQ(HonapNev(0), "");
    EXPECT_EQ(HonapNev(13), "");
}

// The overload with two arguments fills the record it is given, while the one with a single
// argument fills the global HMIrek. Tests can thus change their own copy of a month.
HMItype alapHonap(int m) {
    HMItype h{};
    HaviAlapNaptar(m, h);
    return h;
}

// The working-day count, the paid holidays on weekdays and the exceptions of
// each month of 2025 must agree with the grid the calendar builds.
TEST_F(DatumTeszt, Calendar2025AgreesWithItsCounts) {
    const int munkanapok[12] = {22, 20, 21, 20, 21, 20, 23, 20, 22, 22, 20, 21};
    const int hetkoziUnnepek[12] = {1, 0, 0, 2, 1, 1, 0, 1, 0, 1, 0, 2};
    int evesMunkanap = 0;
    for (int m = 1; m <= 12; ++m) {
        HMItype h = alapHonap(m);
        EXPECT_EQ(h.munkanap, munkanapok[m - 1]) << m;
        int ledolgozott = 0, hetkoziUnnep = 0, napok = 0, vart = 1;
        // The grid has six weeks of seven cells starting on Monday, so c % 7 is 5 on Saturday and
        // 6 on Sunday. Cells outside the month hold day 0 and kind 0.
        for (int c = 0; c < 42; ++c) {
            const HMInap& cella = h.nap[c];
            if (cella.nap == 0) {
                EXPECT_EQ(cella.kod, 0) << m << " cell " << c;
                continue;
            }
            EXPECT_EQ(cella.nap, vart++) << m << " cell " << c;  // consecutive days
            ++napok;
            ledolgozott += cella.kod == NAP_LEDOLGOZOTT;
            hetkoziUnnep += cella.kod == NAP_FIZETETT_UNNEP && c % 7 < 5;
            // A weekend cell inside the month is either a working Saturday or a rest day; no paid
            // holiday may appear there.
            if (c % 7 >= 5 && cella.kod != NAP_LEDOLGOZOTT) {
                EXPECT_EQ(cella.kod, NAP_MUNKASZUNETI) << m << " cell " << c;
            }
        }
        EXPECT_EQ(napok, HonapHossza(m)) << m;
        EXPECT_EQ(ledolgozott, h.munkanap) << m;
        EXPECT_EQ(hetkoziUnnep, hetkoziUnnepek[m - 1]) << m;
        evesMunkanap += h.munkanap;
    }
    // The yearly sum also guards the expected monthly figures above against a typing error.
    EXPECT_EQ(evesMunkanap, 252);
}

// Kind 8 is a paid holiday, 9 a rest day and 1 a working day. A holiday that falls on a weekend,
// such as Saturday, March 15, is a rest day in the grid and not a paid holiday.
TEST_F(DatumTeszt, Calendar2025Holidays) {
    // month, day, kind: the public holidays, moved rest days and Saturday working days.
    struct {
        int m, nap, kod;
    } esetek[] = {
        {1, 1, 8},   {3, 15, 9},  {4, 18, 8}, {4, 20, 9},  {4, 21, 8},  {5, 1, 8},
        {5, 2, 9},   {5, 17, 1},  {6, 8, 9},  {6, 9, 8},   {8, 20, 8},  {10, 18, 1},
        {10, 23, 8}, {10, 24, 9}, {11, 1, 9}, {12, 13, 1}, {12, 24, 9}, {12, 25, 8},
        {12, 26, 8}, {12, 27, 9}, {1, 2, 1},  {7, 1, 1},
    };
    for (const auto& e : esetek) {
        HMItype h = alapHonap(e.m);
        // Without this flag, a day missing from the grid would pass unnoticed, since the kind is
        // compared only when the day is found.
        bool talalt = false;
        for (const HMInap& c : h.nap)
            if (c.nap == e.nap) {
                EXPECT_EQ(c.kod, e.kod) << e.m << "." << e.nap;
                talalt = true;
            }
        EXPECT_TRUE(talalt) << e.m << "." << e.nap;
    }
}

TEST_F(DatumTeszt, May2025) {
    cegEv();
    HMIrek.ssz = 7;
    HMIrek.ora[0].ora = 8;
    HaviAlapNaptarBetoltes(5);
    EXPECT_EQ(HMIrek.ssz, 0);         // reset first
    EXPECT_EQ(HMIrek.ora[0].ora, 8);  // the reset leaves the hours
    EXPECT_EQ(HMIrek.munkanap, 21);
    // May 1, 2025 is a Thursday, so it stands in cell 3 and each day in the cell two above its
    // number: day 31 is in cell 33. The remaining cells must be 0.
    for (int c = 0; c < 42; ++c) EXPECT_EQ(HMIrek.nap[c].nap, c >= 3 && c <= 33 ? c - 2 : 0) << c;
    EXPECT_EQ(HMIrek.nap[3].kod, NAP_FIZETETT_UNNEP);  // May 1
    EXPECT_EQ(HMIrek.nap[4].kod, NAP_MUNKASZUNETI);    // May 2, moved rest day
    EXPECT_EQ(HMIrek.nap[19].kod, NAP_LEDOLGOZOTT);    // May 17, a working Saturday
    EXPECT_EQ(HMIrek.nap[5].kod, NAP_MUNKASZUNETI);    // May 3, Saturday
    EXPECT_EQ(HMIrek.nap[33].kod, NAP_MUNKASZUNETI);   // May 31, Saturday of week 5
    EXPECT_EQ(HMIrek.nap[34].kod, 0);                  // Sunday of week 5, outside the month
}

TEST_F(DatumTeszt, OtherYearsLeaveTheBufferAlone) {
    cegEv("CEG00001", "2024");
    HMInullazas();
    HMIrek.ssz = 7;
    // Marker values: outside 2025 the call must return without even resetting the record, so they
    // have to survive.
    HMIrek.nap[0] = {31, 2};
    HaviAlapNaptarBetoltes(5);
    EXPECT_EQ(HMIrek.ssz, 7);
    EXPECT_EQ(HMIrek.nap[0].nap, 31);
    EXPECT_EQ(HMIrek.munkanap, 0);
}

// A month out of range gives an empty grid and no holiday cells; it does not throw.
TEST_F(DatumTeszt, MonthsOutsideTheYearHaveNoCalendar) {
    for (int m : {0, 13}) {
        HMItype h = alapHonap(m);
        EXPECT_EQ(h.munkanap, 0);
        for (const HMInap& c : h.nap) EXPECT_EQ(c.nap, 0);
        EXPECT_TRUE(UnnepCellak2025(m).empty());
    }
}

// The company's own default month replaces the whole record, keys included.
TEST_F(DatumTeszt, CompanyDefaultMonthFile) {
    cegEv();
    HMItype sajat{};
    sajat.ssz = 99;
    // The built-in March has 21 working days, so 19 shows that the record came from the file.
    sajat.munkanap = 19;
    sajat.nap[0] = {1, 2};
    sajat.ora[0].ora = 6.5;
    lbx::test::writeFile(lbx::szintUtvonal(lbx::Szint::Y, "ALAPHM03.DTA"),
                         std::string(reinterpret_cast<const char*>(&sajat), sizeof sajat) +
                             std::string(100, 'x'));  // only the first record is read
    HaviAlapNaptar(3);
    EXPECT_EQ(HMIrek.ssz, 99);
    EXPECT_EQ(HMIrek.munkanap, 19);
    EXPECT_EQ(HMIrek.nap[0].kod, 2);
    EXPECT_EQ(HMIrek.ora[0].ora, 6.5);

    HaviAlapNaptar(4);  // no file for April: the built-in month
    // The key 99 read from the March file must not linger once the built-in month is loaded.
    EXPECT_EQ(HMIrek.ssz, 0);
    EXPECT_EQ(HMIrek.munkanap, 20);

    // A file that opens but holds less than one record fails the read.
    lbx::test::writeFile(lbx::szintUtvonal(lbx::Szint::Y, "alaphm06.dta"), "rovid");
    // The name is in lower case here, yet the file is found, and a short one throws rather than
    // falling back to the built-in June.
    EXPECT_THROW(HaviAlapNaptar(6), lbx::IOError);
}

// A month found missing is not looked for again while the folder stays as it
// is; a file added later, in any letter case, is read all the same.
TEST_F(DatumTeszt, CompanyDefaultMonthAddedLaterIsRead) {
    cegEv();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the folder not new
    HaviAlapNaptar(5);
    // The second call meets the miss remembered by the first, the state that the new file must
    // later undo.
    HaviAlapNaptar(5);
    EXPECT_EQ(HMIrek.ssz, 0);
    HMItype sajat{};
    sajat.ssz = 42;
    lbx::test::writeFile(lbx::szintUtvonal(lbx::Szint::Y, "alaphm05.dta"),
                         std::string(reinterpret_cast<const char*>(&sajat), sizeof sajat));
    // Adding the file changed the folder, so the remembered miss no longer holds and the disk is
    // searched again.
    HaviAlapNaptar(5);
    EXPECT_EQ(HMIrek.ssz, 42);
}

// The numbers are cell indexes, not days: January 1 is a Wednesday and so cell 2. Holidays on
// weekends are listed too, such as March 15 in cell 19, but moved rest days are not: December 24
// would be cell 23.
TEST_F(DatumTeszt, InspectedHolidayCells) {
    EXPECT_EQ(UnnepCellak2025(1), (std::vector<int>{2}));
    EXPECT_TRUE(UnnepCellak2025(2).empty());
    EXPECT_EQ(UnnepCellak2025(3), (std::vector<int>{19}));
    EXPECT_EQ(UnnepCellak2025(4), (std::vector<int>{18, 20, 21}));
    EXPECT_EQ(UnnepCellak2025(6), (std::vector<int>{13, 14}));
    EXPECT_EQ(UnnepCellak2025(11), (std::vector<int>{5}));
    EXPECT_EQ(UnnepCellak2025(12), (std::vector<int>{24, 25}));
}

TEST_F(DatumTeszt, HoursAndDaysWorkedOnPublicHolidays) {
    JVMrek.NapiOra = 8;
    HMItype h = alapHonap(4);  // Easter: cells 18 (Good Friday), 20 and 21
    h.nap[18].kod = NAP_LEDOLGOZOTT;
    h.ora[18].ora = 6;
    h.nap[21].kod = NAP_LEDOLGOZOTT;
    h.ora[21].ora = 0;                // worked, no hours: the daily hours count
    h.nap[10].kod = NAP_LEDOLGOZOTT;  // not a holiday cell
    h.ora[10].ora = 5;
    // Cell 18 adds its 6 hours and cell 21 the 8 daily hours from JVMrek, which makes 14. Cell 20
    // was not worked, and cell 10 is no holiday, so neither counts.
    EXPECT_DOUBLE_EQ(UnnepnapiOrak(4, h), 14);
    EXPECT_DOUBLE_EQ(UnnepnapiNapok(4, h), 2);
    HMItype feb = alapHonap(2);
    for (HMInap& c : feb.nap) c.kod = NAP_LEDOLGOZOTT;
    EXPECT_DOUBLE_EQ(UnnepnapiNapok(2, feb), 0);  // February has no holiday cells
    EXPECT_DOUBLE_EQ(UnnepnapiOrak(2, feb), 0);
    // JVMrek is global, so the daily hours set above are cleared again for later tests.
    JVMnullazas();
}

TEST_F(DatumTeszt, HolidayCountsAndTheFrameSwitch) {
    const int hetkoziUnnepek[12] = {1, 0, 0, 2, 1, 1, 0, 1, 0, 1, 0, 2};
    CONFIGnullazas();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(UnnepnapokSzama(m), hetkoziUnnepek[m - 1]) << m;
        // Every paid holiday of the calendar lies on a weekday.
        HMItype h = alapHonap(m);
        int fizetett = 0;
        for (const HMInap& c : h.nap) fizetett += c.kod == NAP_FIZETETT_UNNEP;
        EXPECT_EQ(fizetett, UnnepnapokSzama(m)) << m;
    }
    EXPECT_EQ(UnnepnapokSzama(0), 0);
    HaviAlapNaptar(12);
    // December has 21 working days and 2 paid holidays on weekdays, which makes 23.
    EXPECT_EQ(MunkanapUnnepnapokkal(12), 23);

    // With this switch on, holidays count as 0 in both functions, so December falls back to its 21
    // working days.
    CONFIGrek.keretfizuntiltas = 1;
    EXPECT_EQ(UnnepnapokSzama(4), 0);
    EXPECT_EQ(MunkanapUnnepnapokkal(12), 21);
    CONFIGnullazas();
}

TEST_F(DatumTeszt, UnnepnaponDolgozott) {
    CONFIGnullazas();
    HMItype h = alapHonap(6);  // Whitsun: cells 13 and 14
    EXPECT_FALSE(UnnepnaponDolgozott(6, h));
    h.nap[13].kod = NAP_LEDOLGOZOTT;  // Whit Sunday worked
    EXPECT_TRUE(UnnepnaponDolgozott(6, h));
    // The month argument picks the cells to look at, so June's worked cell 13 does not count when
    // May is asked for.
    EXPECT_FALSE(UnnepnaponDolgozott(5, h));  // May looks at cell 3 only

    HMItype feb = alapHonap(2);
    // Even with every cell marked as worked the answer stays false, because February has no
    // holiday cells to look at.
    for (HMInap& c : feb.nap) c.kod = NAP_LEDOLGOZOTT;
    EXPECT_FALSE(UnnepnaponDolgozott(2, feb));

    CONFIGrek.unnepkiiras = 1;  // the switch silences the payslip line only
    EXPECT_FALSE(UnnepnaponDolgozott(6, h));
    EXPECT_DOUBLE_EQ(UnnepnapiNapok(6, h), 1);
    CONFIGnullazas();
}

TEST_F(DatumTeszt, YearlyConstantsOnlyFor2025) {
    // Starting from zero makes it visible whether the call wrote anything for 2024.
    BetegszabSzazalek = TappenzSzazalek = EUSzolgJarulekNapi = 0;
    EvSzam = "2024";
    EvesAllandokBeallitasa();
    EXPECT_EQ(BetegszabSzazalek, 0);
    EvSzam = "2025";
    EvesAllandokBeallitasa();
    EXPECT_EQ(BetegszabSzazalek, 70.0);
    EXPECT_EQ(TappenzSzazalek, 60.0);
    EXPECT_EQ(EUSzolgJarulekNapi, 390.0);
    EvSzam = "2026";
    EvesAllandokBeallitasa();  // keeps the previous values
    EXPECT_EQ(BetegszabSzazalek, 70.0);
    // These values are global and other years do not overwrite them, so they are cleared by hand
    // at the end.
    BetegszabSzazalek = TappenzSzazalek = EUSzolgJarulekNapi = 0;
}

}  // namespace

}  // namespace lbx::test
