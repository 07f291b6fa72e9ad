/*
 * These tests pin the yearly legal amounts and the rules that choose between them by month, year,
 * kind of employment and start or end day. Most run a table of cases through one function and
 * compare exact values. Two of the functions also depend on global records, BJrek for the days and
 * CONFIGrek for the tax settings, so these are filled before each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/legal/EvesOsszegek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

namespace {

class EvesOsszegek : public lbx::test::AdatTeszt {
  protected:
    // The tests write into CONFIGrek and BJrek, which are global, so both are reset before each
    // test to keep one test's settings out of the next.
    void SetUp() override {
        AdatTeszt::SetUp();
        CONFIGnullazas();
        BJnullazas();
    }
};

TEST_F(EvesOsszegek, MonthlyAmountsAndTheirHourlyForms) {
    struct Eset {
        int honap;
        Double minimalber, minimalOraber, garantalt, garantaltOraber;
    };
    // Months outside 1 to 12 still give the monthly amounts, but their hourly forms are 0: month
    // 13 gives 290800 and 0.
    const Eset esetek[] = {
        {0, 290800.0, 0.0, 348800.0, 0.0},        {1, 290800.0, 1672.0, 348800.0, 2005.0},
        {12, 290800.0, 1672.0, 348800.0, 2005.0}, {13, 290800.0, 0.0, 348800.0, 0.0},
        {-1, 290800.0, 0.0, 348800.0, 0.0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.honap);
        EXPECT_EQ(Minimalber(e.honap), e.minimalber);
        EXPECT_EQ(MinimalOraber(e.honap), e.minimalOraber);
        EXPECT_EQ(GarantaltBerminimum(e.honap), e.garantalt);
        EXPECT_EQ(GarantaltOraber(e.honap), e.garantaltOraber);
    }
    EXPECT_EQ(AktualisMinimalber(), 290800.0);
    EXPECT_EQ(SzemelyiKedvezmeny(), 96900.0);
}

TEST_F(EvesOsszegek, GarnishmentThresholdRisesFromJuly2025) {
    // Year and month count together: January 2026 has the higher limit although its month is below
    // 7, and December 2024 the lower one although its month is above it.
    struct Eset {
        int ev, honap;
        Double hatar;
    } const esetek[] = {
        {2025, 1, 60000.0},  {2025, 6, 60000.0},  {2025, 7, 69617.4},
        {2025, 12, 69617.4}, {2024, 12, 60000.0}, {2026, 1, 69617.4},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(LetiltasiHatar(e.ev, e.honap), e.hatar) << e.ev << "." << e.honap;
}

TEST_F(EvesOsszegek, SimplifiedEmploymentBurdenByMonthKindAndStartDay) {
    struct Eset {
        int jelleg, honap;
        const char *kezd, *vege;
        Double napi;
    } const esetek[] = {
        {1, 1, "00", "00", 1500.0},  {2, 1, "15", "20", 1500.0}, {3, 1, "00", "00", 2900.0},
        {4, 1, "00", "00", 8700.0},  {3, 2, "01", "01", 2900.0}, {3, 2, "01", "28", 2900.0},
        {1, 2, "01", "10", 1500.0},  {3, 2, "02", "28", 4400.0}, {3, 2, "01", "00", 4400.0},
        {2, 2, "02", "28", 2200.0},  {4, 2, "02", "28", 8700.0}, {1, 3, "01", "31", 2200.0},
        {3, 12, "01", "31", 4400.0}, {0, 3, "01", "31", 0.0},    {5, 3, "01", "31", 0.0},
        {3, 0, "01", "31", 0.0},     {3, 13, "01", "31", 0.0},
    };
    // February 2025 keeps the January rate only for a period that starts on day 01 and has an end
    // day. Kind 3 gives 2900 for 01-28, but 4400 for 02-28 and for 01-00. An unknown kind or month
    // gives 0.
    for (const Eset& e : esetek) {
        BJrek.efkezd.set(e.kezd);
        BJrek.efvege.set(e.vege);
        EXPECT_EQ(EFOnapiKozteher(e.jelleg, e.honap), e.napi)
            << "kind " << e.jelleg << " month " << e.honap << " days " << e.kezd << "-" << e.vege;
    }
    // The February rule holds for the 2025 year only.
    EvSzam = "2026";
    // The same days gave 2900 for 2025 in the table.
    BJrek.efkezd.set("01");
    BJrek.efvege.set("28");
    EXPECT_EQ(EFOnapiKozteher(3, 2), 4400.0);
}

TEST_F(EvesOsszegek, KivaMonthFromTheBaseSettings) {
    struct Eset {
        int adomod;
        const char *kezd, *vege;
        int honap;
        bool kerdez, valasz, kiva;
    } const esetek[] = {
        {0, "2025.01.01", URES_DATUM, 3, false, false, false},  // normal tax mode
        {1, URES_DATUM, URES_DATUM, 3, false, false, true},
        {1, "", "", 3, false, false, true},
        {1, "2025.03.01", URES_DATUM, 3, false, false, true},
        {1, "2024.06.01", "2025.12.31", 3, false, false, true},
        {1, "2025.04.01", URES_DATUM, 3, false, false, false},  // starts later
        {1, URES_DATUM, "2025.02.28", 3, false, false, false},  // ended before
        {1, "2025.03.15", URES_DATUM, 3, true, true, true},     // starts inside
        {1, "2025.03.15", URES_DATUM, 3, true, false, false},
        {1, URES_DATUM, "2025.03.30", 3, true, true, true},  // ends inside
        {1, URES_DATUM, "2025.03.31", 3, false, false, true},
        {1, URES_DATUM, "2025.02.27", 2, true, false, false},  // February has 28 days
        {1, URES_DATUM, "2025.02.28", 2, false, false, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.kezd) + " - " + e.vege + " month " + std::to_string(e.honap));
        CONFIGrek.adomod = e.adomod;
        CONFIGrek.kivakezd.set(e.kezd);
        CONFIGrek.kivavege.set(e.vege);
        // The question is expected only when the period starts or ends inside the month: an end on
        // 2025.03.30 asks, one on 2025.03.31 covers March whole and does not. The expectation must
        // be set before the call.
        if (e.kerdez)
            ui->expectAsk(std::string("Ebben a hónapban vált a KIVA(") + e.kezd + "-" + e.vege +
                              "). KIVÁ-sként kezeljem?",
                          e.valasz);
        EXPECT_EQ(KIVAhonap(e.honap), e.kiva);
        // Checked for each row, so a question that was expected but not asked is reported with its
        // own case.
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

}  // namespace

}  // namespace lbx::test
