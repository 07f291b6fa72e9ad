// Working-time-frame hours: the total from the calendar, overwriting the
// matching work data, and new dated records with their wage tables.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "maintenance/frame/Munkaidokeret.h"
#include "platform/Paths.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

// Builds on munkaadatRekord and sets the values that select a frame: bermod 3, mkido 3 and NapiOra
// 8 with 480 hours. Tests change one of these fields to take a record out of the selection. With
// vege left at its default the record is open.
JVMtype keretRekord(Integer ssz, Integer jvssz, Integer JVMssz, Integer azon,
                    const std::string& kezd, const std::string& vege = URES_DATUM) {
    JVMtype r = munkaadatRekord(ssz, jvssz, JVMssz, kezd, vege);
    r.azon = azon;
    r.bermod = 3;
    r.mkido = 3;
    r.mkeret = 480;
    r.NapiOra = 8;
    return r;
}

class MunkaidokeretOra : public JavitoTeszt {
  protected:
    void SetUp() override {
        JavitoTeszt::SetUp();
        // The end dates set the cases for a frame from January to March 2025: 8 leaves inside it,
        // 9 left before it, and the others have no exit.
        ev.jogviszonyok = {jogviszonyRekord(7, 1, 1, "2024.01.01"),
                           jogviszonyRekord(8, 1, 1, "2024.01.01", "2025.02.20"),
                           jogviszonyRekord(9, 1, 1, "2024.01.01", "2024.12.15"),
                           jogviszonyRekord(10, 1, 1, "2024.01.01"),
                           jogviszonyRekord(11, 1, 1, "2024.01.01")};
        // Differs from the other records in bermod alone, so only the pay mode can keep it from
        // being continued.
        JVMtype havi = keretRekord(11, 1, 1, 6, "2024.01.01");
        havi.bermod = 0;
        // The azon values run from 1 to 6 here, so the next free ones are 7 and 8. Tests address
        // these records by their position in this list.
        ev.munkaadatok = {keretRekord(7, 1, 1, 1, "2024.01.01"),
                          keretRekord(8, 1, 1, 2, "2024.01.01"),
                          keretRekord(9, 1, 1, 3, "2024.01.01"),
                          keretRekord(10, 1, 1, 4, "2024.01.01", "2024.06.30"),
                          keretRekord(10, 1, 2, 5, "2024.07.01", "2024.11.30"),
                          havi};
        ev.iras();
        // A deleted work data 7/1/2 left its wage-table row behind.
        rekordokIrasa(Y("TORLJOGVMUNK.DTA"),
                      std::vector<JVMtype>{keretRekord(7, 1, 2, 9, "2023.01.01", "2023.12.31")});
        // 7/1/1 has two rows, to show that a new record takes over all of them. The row of 7/1/2
        // has no live record and must neither be copied nor picked up by a new one.
        rekordokIrasa(Y("BERTABLA.DTA"), std::vector<JRtype>{bertablaSor(7, 1, 1, "1101", 300000),
                                                             bertablaSor(7, 1, 1, "1140", 5000),
                                                             bertablaSor(7, 1, 2, "1990", 1),
                                                             bertablaSor(8, 1, 1, "1101", 280000)});
    }
};

TEST_F(MunkaidokeretOra, TheHoursOfTheMonthsComeFromTheDefaultCalendar) {
    struct Eset {
        int kezd, zaro;
        const char* napi;
        // March gives 168 = 21 days × 8 hours, and January to March 504 = 63 × 8. Fractions round
        // to whole hours: 21 × 7.5 = 157.5 becomes 158. Point and comma are both accepted, while a
        // reversed month range or empty daily hours give 0.
        const char* orak;
    } esetek[] = {{3, 3, "8", "168"},   {1, 3, "8", "504"},   {3, 1, "8", "0"},
                  {3, 3, "7.5", "158"}, {3, 3, "7,5", "158"}, {3, 3, "", "0"}};
    for (const Eset& e : esetek)
        EXPECT_EQ(jvmora::OratSzamol(e.kezd, e.zaro, e.napi), e.orak) << e.kezd << e.napi;
    // No default calendar is set up for this year, so the sum falls back to "0" with a message.
    EvSzam = "2024";
    ui->expectMessage("nincs alapértelmezett naptár");
    EXPECT_EQ(jvmora::OratSzamol(3, 3, "8"), "0");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(MunkaidokeretOra, NewDatedRecordsContinueTheOpenFramesWithTheirWageTables) {
    // Read before the run, to compare with the copy the run makes.
    const std::string regi = readFile(Y("JOGVMUNK.DTA"));
    ui->expectMessage("Módosítottam 2 munkaidő kiegészítő adat beállítását.");
    EXPECT_EQ(jvmora::RendbenGombClick(
                  {.EMKido = "3", .EnapiOra = "8", .Eoraszam = "504", .kezdoHo = 1, .zaroHo = 3}),
              2);
    EXPECT_TRUE(ui->done()) << ui->report();
    // The copy must hold the bytes from before the change, not the new state.
    EXPECT_EQ(readFile(Y("JOGVMUNK_0410.MEN")), regi);

    const std::vector<JVMtype> jvm = rekordokOlvasasa<JVMtype>(Y("JOGVMUNK.DTA"));
    // Six old records and two new ones, which are appended, so the old positions stay valid below.
    ASSERT_EQ(jvm.size(), 8u);
    // Continuing closes the old record on the day before the new one starts and leaves its start
    // and its hours alone.
    EXPECT_EQ(jvm[0].ErvKezd.get(), "2024.01.01");
    EXPECT_EQ(jvm[0].ErvVege.get(), "2024.12.31");
    EXPECT_EQ(jvm[0].mkeret, 480);
    // 8/1 ends on its exit date; 9/1 left before, 10/1's last record ended
    // earlier, 11/1 is paid monthly: they stay as they were.
    EXPECT_EQ(jvm[1].ErvVege.get(), "2024.12.31");
    // Compares whole records byte by byte, so a change in any field shows, not only in the dates.
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(std::memcmp(&jvm[i], &ev.munkaadatok[i], sizeof(JVMtype)), 0) << i;

    const JVMtype& uj7 = jvm[6];
    EXPECT_EQ(uj7.ssz, 7);
    // Above the deleted 7/1/2, so its leftover wage-table row stays out.
    EXPECT_EQ(uj7.JVMssz, 3);
    // One above the highest live azon, 6. The deleted record's azon 9 does not count here,
    // although its JVMssz does.
    EXPECT_EQ(uj7.azon, 7);
    EXPECT_EQ(uj7.ErvKezd.get(), "2025.01.01");
    // Employment 7 has no exit date, so its new record stays open, beyond the last month of the
    // frame too.
    EXPECT_EQ(uj7.ErvVege.raw(), URES_DATUM);
    // The hours come from the input, not from the continued record, which had 480.
    EXPECT_EQ(uj7.mkeret, 504);
    EXPECT_EQ(uj7.mkkezd, 1);
    const JVMtype& uj8 = jvm[7];
    EXPECT_EQ(uj8.ssz, 8);
    EXPECT_EQ(uj8.JVMssz, 2);
    EXPECT_EQ(uj8.azon, 8);
    // The exit date falls inside the frame, so it ends the new record.
    EXPECT_EQ(uj8.ErvVege.get(), "2025.02.20");

    std::vector<std::vector<int>> bt;
    for (const JRtype& r : rekordokOlvasasa<JRtype>(Y("BERTABLA.DTA")))
        bt.push_back({r.ssz, r.JVMssz, static_cast<int>(r.erteke)});
    // The old rows keep their order and the copies follow: two from 7/1/1 under 7/3 and one from
    // 8/1/1 under 8/2. The leftover 7/2 row appears once, as before.
    EXPECT_EQ(bt, (std::vector<std::vector<int>>{{7, 1, 300000},
                                                 {7, 1, 5000},
                                                 {7, 2, 1},
                                                 {8, 1, 280000},
                                                 {7, 3, 300000},
                                                 {7, 3, 5000},
                                                 {8, 2, 280000}}));

    // A second run finds every frame continued already.
    ui->expectMessage("Nem volt módosítható jogviszony kiegészítő adat.");
    // The same input gives 0, not the -1 of refused input: the run was valid but found nothing to
    // continue.
    EXPECT_EQ(jvmora::RendbenGombClick(
                  {.EMKido = "3", .EnapiOra = "8", .Eoraszam = "504", .kezdoHo = 1, .zaroHo = 3}),
              0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(MunkaidokeretOra, ALaterFirstMonthEndsTheOldRecordsTheMonthBefore) {
    ui->expectMessage("Módosítottam 1 munkaidő kiegészítő adat beállítását.");
    // Called directly, without the input checks of RendbenGombClick. Employment 8 left on
    // 2025.02.20, before April, so only 7 is continued.
    EXPECT_EQ(jvmora::TarolasUjkent(4, 6, 3, 8, 500), 1);
    const std::vector<JVMtype> jvm = rekordokOlvasasa<JVMtype>(Y("JOGVMUNK.DTA"));
    EXPECT_EQ(jvm[0].ErvVege.get(), "2025.03.31");
    EXPECT_EQ(jvm.back().ErvKezd.get(), "2025.04.01");
    EXPECT_EQ(jvm.back().mkkezd, 4);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(MunkaidokeretOra, OverwritingMatchesMonthsAndExactDailyHoursOnly) {
    // The first record now differs in its daily hours and the second in its months, so each of the
    // two calls below must miss at least one of them.
    std::vector<JVMtype> jvm = ev.munkaadatok;
    jvm[0].NapiOra = 7.5;
    jvm[1].mkido = 4;
    rekordokIrasa(Y("JOGVMUNK.DTA"), jvm);
    ui->expectMessage("Módosítottam 1 munkaidő kiegészítő adat beállítását.");
    // With ujkent false the matching records are overwritten in place, and no first or last month
    // is needed.
    EXPECT_EQ(jvmora::RendbenGombClick(
                  {.EMKido = "3", .EnapiOra = "7.5", .Eoraszam = "473", .ujkent = false}),
              1);
    jvm = rekordokOlvasasa<JVMtype>(Y("JOGVMUNK.DTA"));
    EXPECT_EQ(jvm[0].mkeret, 473);
    EXPECT_EQ(jvm[1].mkeret, 480);
    // Pay mode, validity and exit are not looked at.
    ui->expectMessage("Módosítottam 4 munkaidő kiegészítő adat beállítását.");
    // Matches 9/1, both records of 10/1 and 11/1. The first record has 7.5 hours and the second
    // mkido 4, so they stay out.
    EXPECT_EQ(jvmora::Modositas(3, 8, 470), 4);
    EXPECT_EQ(rekordokOlvasasa<JVMtype>(Y("JOGVMUNK.DTA"))[5].mkeret, 470);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(MunkaidokeretOra, InputThatIsNoNumberOrAFailedCopyChangesNothing) {
    // Each row has one wrong field, and uzenet is the part of the message that names it.
    struct Eset {
        jvmora::KeretAdatok a;
        const char* uzenet;
    } esetek[] = {
        {{.EMKido = "3,5", .kezdoHo = 1, .zaroHo = 3}, "hány havi"},
        {{.EMKido = "3", .EnapiOra = "nyolc", .kezdoHo = 1, .zaroHo = 3}, "napi óraszám"},
        {{.EMKido = "3", .Eoraszam = "1-2", .kezdoHo = 1, .zaroHo = 3}, "óraszám"},
        {{.EMKido = "3", .Eoraszam = "504", .kezdoHo = 0, .zaroHo = 3}, "Válassza ki"},
    };
    // Taken before the first call and compared after the last, so a write by any of the refused
    // inputs shows.
    const auto elotte = pillanatkep();
    for (const Eset& e : esetek) {
        ui->expectMessage(e.uzenet);
        EXPECT_EQ(jvmora::RendbenGombClick(e.a), -1) << e.uzenet;
    }
    EXPECT_EQ(pillanatkep(), elotte);

    // A folder with content stands where the copy should go, so the copy cannot be made. It is
    // created after the snapshot comparison, which it would upset.
    makeFolders(Y("JOGVMUNK_0410.MEN/benne"));
    ui->expectMessage("ezért nem változtattam semmit");  // one message for one failure
    // The input itself is valid here, so the -1 comes from the failed copy, and the work data must
    // still be as in the snapshot.
    EXPECT_EQ(jvmora::RendbenGombClick({.EMKido = "3", .Eoraszam = "504", .ujkent = false}), -1);
    EXPECT_EQ(readFile(Y("JOGVMUNK.DTA")), elotte.at("CEG00001/2025/JOGVMUNK.DTA"));
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
