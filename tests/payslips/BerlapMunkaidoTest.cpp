// The working-time part of the payslip: the day and hour layouts, the other
// lost times, the day-code calendar, the kinds with their own line and the
// working-time frame line.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/Szovegek.h"
#include "payslips/worktime/BerlapMunkaido.h"
#include "platform/InstallSettings.h"
#include "tests/payslips/BerlapTeszt.h"
#include "tests/support/Golden.h"

using namespace lbx;
using lbx::test::hmiHonap;
using lbx::test::munkaadatRekord;
using lbx::test::napKod;

namespace {

// The working time alone: the money blocks after it are left out.
class BerlapMunkaido : public test::BerlapTeszt {
  protected:
    // The base set-up runs first and the three sections are emptied after it, so nothing it puts
    // there can bring the money blocks back into the golden texts and line searches below.
    void SetUp() override {
        test::BerlapTeszt::SetUp();
        berlapSzakaszok().brutto = {};
        berlapSzakaszok().levonasok = {};
        berlapSzakaszok().munkaltatoi = {};
    }
};

TEST_F(BerlapMunkaido, LayoutsAndPayModesOfFebruary) {
    struct Eset {
        int midomod, bermod;
        const char* golden;
    };
    // Layouts 0, 1 and 2 are printed with monthly (0) and hourly (1) pay. Both settings are
    // written again for every case, and a mismatch does not stop the loop, so one run reports
    // every golden file that differs.
    for (const Eset& e : {Eset{0, 0, "munkaido_0_havi.txt"}, Eset{0, 1, "munkaido_0_oradij.txt"},
                          Eset{1, 0, "munkaido_1_havi.txt"}, Eset{1, 1, "munkaido_1_oradij.txt"},
                          Eset{2, 0, "munkaido_2_havi.txt"}, Eset{2, 1, "munkaido_2_oradij.txt"}}) {
        CONFIGrek.midomod = e.midomod;
        JVMrek.bermod = e.bermod;
        EXPECT_TRUE(test::goldenEgyezik(nyomtat(2), e.golden)) << e.golden;
    }
}

TEST_F(BerlapMunkaido, MonthlyPayDaysAndHours) {
    const auto s = sorai(nyomtat(2));
    // 144 worked and 16 leave hours add up to 160, the 20 working days checked below at 8 hours a
    // day.
    EXPECT_TRUE(van(s, "          (Ledolgozott óra :144,0  Fiz.szab.óra   : 16,0)"));
    EXPECT_NE(talalt(s, "Táppénzes napok:  0    Napi távolléti díj: 19047,62 Ft"), "");
    EXPECT_TRUE(van(s, "          Havi naptári nap : 28    Havi munkanapok: 20"));
    // Public work (split pay) shows the paid holidays as well.
    JVrek.jelleg = 54;
    const auto k = sorai(nyomtat(2));
    EXPECT_NE(talalt(k, "    Fizetett ünnep    :  0"), "");
    EXPECT_NE(talalt(k, "Fiz. ünnep óra    :  0,0)"), "");
}

TEST_F(BerlapMunkaido, HourlyPayTakesTheLastBaseWageRow) {
    JVMrek.bermod = 1;
    CONFIGrek.besor = 1;
    // The two rows differ in both rate and hours to show which one is used: the first would give
    // 2'000 and 100 hours, a sum 4'500 and 144. The expected 2'500 and 44,0 both come from the
    // last row.
    jrmunka({sor("1101", 2000, 100), sor("1101", 2500, 44)});
    const auto s = sorai(nyomtat(2));
    EXPECT_TRUE(
        van(s, "          A dolgozó besorolási bére :    2'500 Ft  Számfejtés módja: Óradíjas"));
    EXPECT_NE(talalt(s, "(Ledolgozott óra : 44,0"), "");
    // Monthly pay sums the base-wage rows.
    JVMrek.bermod = 0;
    // The second row has another code, so the expected 400'000 (300000 + 100000) also shows that
    // the monthly sum is not limited to code 1101.
    jrmunka({sor("1101", 300000), sor("1181", 100000)});
    EXPECT_TRUE(
        van(sorai(nyomtat(2)),
            "          A dolgozó besorolási bére :  400'000 Ft  Számfejtés módja: Havi díjas"));
}

TEST_F(BerlapMunkaido, OtherLayoutValueShowsOnlyTheBaseWage) {
    // 7 is none of the layouts 0 to 3 used by the other tests. The print must then leave out the
    // working-time and leave blocks but keep the base-wage line that besor asks for.
    CONFIGrek.midomod = 7;
    CONFIGrek.besor = 1;
    jrmunka({sor("1101", 400000)});
    EXPECT_TRUE(test::goldenEgyezik(nyomtat(2), "munkaido_7_besorolas.txt"));
    const auto s = sorai(nyomtat(2));
    EXPECT_TRUE(
        van(s, "          A dolgozó besorolási bére :  400'000 Ft  Számfejtés módja: Havi díjas"));
    EXPECT_EQ(talalt(s, "Munkaidő adatok"), "");
    EXPECT_EQ(talalt(s, "Szabadság felhasználás"), "");
}

TEST_F(BerlapMunkaido, KindsWithTheirOwnLineOrNone) {
    // These two kinds get the insured-days line in place of the working-time block; the kinds in
    // the next loop get neither.
    for (int jelleg : {1, 7}) {
        JVrek.jelleg = jelleg;
        const auto s = sorai(nyomtat(2));
        EXPECT_TRUE(van(s, "          Biztosított napok: 28    Össz.kieső nap :  0")) << jelleg;
        EXPECT_EQ(talalt(s, "Munkaidő adatok"), "") << jelleg;
    }
    for (int jelleg : {18, 24, 25, 26, 27, 50, 51, 55, 56}) {
        JVrek.jelleg = jelleg;
        const auto s = sorai(nyomtat(2));
        EXPECT_EQ(talalt(s, "Munkaidő adatok"), "") << jelleg;
        EXPECT_EQ(talalt(s, "Biztosított napok"), "") << jelleg;
    }
    // Apprenticeship: only when the base settings ask for it.
    JVrek.jelleg = 19;
    EXPECT_NE(talalt(sorai(nyomtat(2)), "Munkaidő adatok"), "");
    // The print above relies on the value tanmido has after the set-up. With 0 the same
    // relationship kind loses the block.
    CONFIGrek.tanmido = 0;
    EXPECT_EQ(talalt(sorai(nyomtat(2)), "Munkaidő adatok"), "");
    // Other work relationship: the period line when it reaches past the month.
    JVrek.jelleg = 4;
    // The period starts in January while February is printed, so the line appears. Moving the
    // start to 1 February makes the period exactly the month, and the line goes.
    BJrek.ervkezd.set("2025.01.20");
    BJrek.ervvege.set("2025.02.28");
    EXPECT_TRUE(van(sorai(nyomtat(2)),
                    "          Számfejtés vonatkozási időszaka 2025.01.20 - 2025.02.28"));
    BJrek.ervkezd.set("2025.02.01");
    EXPECT_EQ(talalt(sorai(nyomtat(2)), "vonatkozási"), "");
}

TEST_F(BerlapMunkaido, EntryInTheMonthAndLongCodeNames) {
    JVrek.belep.set("2025.02.10");
    // The days before the entry on the 10th get the code for not being in the relationship. Of 1
    // to 9 February 2025 only the 3rd to the 7th are working days, which gives the expected 5 days
    // and 40 hours.
    napKod(HMIrek, 1, 9, 10);
    napKod(HMIrek, 20, 20, 25);  // "Pénzbeli ellátás nélküli keresőképtelenség"
    const auto s = sorai(nyomtat(2));
    const std::string tetel1 = BalLevagJobbraTolt("Nem állt jogv.ban:  5 (  40 óra)", 35);
    // The name is cut to 32 characters with its three dots; with ": 1" the item then fills its
    // 35-column field exactly.
    const std::string tetel2 = "Pénzbeli ellátás nélküli kere...: 1";
    EXPECT_TRUE(van(s, "          " + tetel1 + "  " + BalLevagJobbraTolt(tetel2, 35)));
    // Two items fill the line: the list ends with an empty line.
    const auto it = std::find(s.begin(), s.end(),
                              "          " + tetel1 + "  " + BalLevagJobbraTolt(tetel2, 35));
    // This has to stop the test on failure, because the next checks step forward from the
    // iterator.
    ASSERT_NE(it, s.end());
    EXPECT_EQ(*(it + 1), "");
    EXPECT_NE((it + 2)->find("Szabadság felhasználás"), std::string::npos);
}

TEST_F(BerlapMunkaido, NotInRelationshipDaysWithoutEntryOrExitAddNothing) {
    // The same day code as in the test before, but with no entry date set in the month to explain
    // it. The heading of the lost times still appears, without an item under it.
    napKod(HMIrek, 10, 11, 10);
    const auto s = sorai(nyomtat(2));
    EXPECT_NE(talalt(s, "Egyéb kieső idők"), "");
    EXPECT_EQ(talalt(s, "Nem állt jogv.ban"), "");
}

// The year's leave (base + child extra) and then the carried-over and the
// other extra days, of this employee's leave record even when another
// employee's record is still in the buffer.
TEST_F(BerlapMunkaido, LeaveLineAddsCarriedOverAndOtherExtraToTheYearsLeave) {
    struct Eset {
        Integer kieg;
        const char* sor;
    };
    // 25 + 4 is the year's leave and 2 is carried over, which makes 31; the other extra of 3
    // raises it to 34.
    for (const Eset& e : {Eset{3, "Éves szabadság : 34"}, Eset{0, "Éves szabadság : 31"}}) {
        SZABnullazas();
        SZABrek.ssz = 1;
        SZABrek.alapszab = 25;
        SZABrek.GYkieg = 4;
        SZABrek.kieg = e.kieg;
        SZABrek.nyito = 2;
        szabTarolas();
        // The stored record is wiped from the buffer and another number put in its place. A print
        // that used the buffer as it stands would show 40 + 50 = 90 instead of 34 or 31.
        SZABnullazas();
        SZABrek.ssz = 9;  // left behind by someone else's payslip
        SZABrek.nyito = 40;
        SZABrek.kieg = 50;
        EXPECT_NE(talalt(sorai(nyomtat(2)), e.sor), "") << e.kieg;
    }
}

TEST_F(BerlapMunkaido, DayCodeCalendarOfFiveAndSixWeeks) {
    // Layout 3 draws the calendar. The codes below are put on weekdays, Monday the 3rd to Friday
    // the 7th and Monday the 10th to Thursday the 13th, so that many kinds of day appear in one
    // month.
    CONFIGrek.midomod = 3;
    JVMrek.bermod = 1;
    napKod(HMIrek, 3, 3, 8);
    napKod(HMIrek, 4, 4, 4);
    napKod(HMIrek, 5, 5, 5);
    napKod(HMIrek, 6, 6, 6);
    napKod(HMIrek, 7, 7, 7);
    napKod(HMIrek, 10, 10, 3);
    napKod(HMIrek, 11, 11, 10);
    napKod(HMIrek, 12, 12, 21);
    napKod(HMIrek, 13, 13, 30);
    const std::string b = nyomtat(2);
    EXPECT_TRUE(test::goldenEgyezik(b, "naptar_februar.txt"));
    const auto s = sorai(b);
    // Fourteen rows: eleven beside the calendar, three on lines of their own.
    EXPECT_EQ(talalt(s, "Nem állt jogviszonyban (--)").substr(0, 59), std::string(59, ' '));
    // If the row were not found, talalt would give an empty string, whose element 0 is the null
    // character, so the comparison fails cleanly.
    EXPECT_EQ(talalt(s, "Fiz. nélküli szab. (FN)")[0], '\x17');  // on the bottom border
    EXPECT_NE(talalt(s, "GD"), "");
    EXPECT_NE(talalt(s, "Fizetett ünnep (FÜ)"), "");

    // Monthly pay: no paid-holiday row although the month has one.
    JVMrek.bermod = 0;
    const auto h = sorai(nyomtat(2));
    EXPECT_EQ(talalt(h, "Fizetett ünnep (FÜ)"), "");
    EXPECT_NE(talalt(h, "Fizetett távollét (FT)"), "");
    // Only 3 February carries code 8, so the count is 1. HMIrek is shared by successive prints; if
    // the monthly layout left the counter changed, the next print would start from a wrong number.
    EXPECT_EQ(HMIrek.szamlalo[hmiSzamlalo::fizUnnep], 1);  // given back at the end

    // A new record replaces the February codes, so the hours must be filled in again. March 2025
    // starts on a Saturday and ends on a Monday, which spreads its 31 days over six calendar
    // weeks; February needs five.
    HMIrek = hmiHonap(1, 1, 1, 1, 3);
    orak(8);
    const std::string m = nyomtat(3);
    EXPECT_TRUE(test::goldenEgyezik(m, "naptar_marcius.txt"));
    const auto ms = sorai(m);
    EXPECT_EQ(talalt(ms, "Fizetett ünnep (FÜ)"), "");
    int hetek = 0;
    for (const std::string& x : ms)
        if (!x.empty() && x[0] == '\x14') ++hetek;
    EXPECT_EQ(hetek, 6);
}

TEST_F(BerlapMunkaido, CalendarLettersOfTheDayKinds) {
    struct Eset {
        int kod;
        const char* betuk;
    };
    // The result is two characters wide in every case, with a single letter or no letter filled up
    // with spaces, so a cell keeps its width whatever the code.
    for (const Eset& e : {Eset{0, "  "}, Eset{1, "D "}, Eset{8, "FÜ"}, Eset{10, "--"},
                          Eset{11, "  "}, Eset{20, "GÁ"}, Eset{21, "GD"}, Eset{24, "ÁD"},
                          Eset{25, "KK"}, Eset{26, "  "}, Eset{30, "  "}, Eset{32, "  "}})
        EXPECT_EQ(napKodBetuk(e.kod), e.betuk) << e.kod;
}

TEST_F(BerlapMunkaido, WorkingTimeFrameLine) {
    JVMrek.bermod = 3;
    JVMrek.mkeret = 168;
    JVMrek.mkido = 1;
    JVMrek.mkkezd = 2;
    HMIrek = hmiHonap(1, 1, 1, 1, 2);
    orak(8);  // 20 days, 160 hours
    const std::string eleje = "          Munkaidő keret :  168 óra / 1 hó  El.szám kezdet:  2. hó ";
    // 168 hours of frame less 160 worked leaves 8.
    EXPECT_TRUE(van(sorai(nyomtat(2)), eleje + "Fennmarad:   8 óra"));
    // The day is looked up by its number, since a slot's index in the 42 is not the day of the
    // month. Raising the 3rd from 8 to 16 hours gives 168, exactly the frame: the line then
    // switches to overtime with 0 hours, not to 0 remaining.
    for (int i = 0; i < 42; ++i)
        if (HMIrek.nap[i].nap == 3) HMIrek.ora[i].ora = 16;  // 168 hours
    EXPECT_TRUE(van(sorai(nyomtat(2)), eleje + "Túlmunka:   0 óra"));
    // This overwrites the 16 hours as well: 20 days at 9 hours are 180, which is 12 over the
    // frame.
    orak(9);
    EXPECT_TRUE(van(sorai(nyomtat(2)), eleje + "Túlmunka:  12 óra"));
    CONFIGrek.mktaj = 1;
    EXPECT_EQ(talalt(sorai(nyomtat(2)), "Munkaidő keret"), "");
}

TEST_F(BerlapMunkaido, FramePeriodAddsTheEarlierMonthsReadCopies) {
    JVMrek.bermod = 3;
    JVMrek.mkeret = 328;
    JVMrek.mkido = 2;
    JVMrek.mkkezd = 1;
    test::CegEv ev;
    HMItype jan = test::hmiHonap(1, 1, 1, 0, 1);  // any serial counts
    for (int i = 0; i < 42; ++i)
        if (jan.nap[i].kod == 1) jan.ora[i].ora = 8;
    HMItype masik = jan;
    masik.jvssz = 2;
    ev.hmid[1] = {masik, jan};
    // January has to be on disk before the print, because HMIrek holds just the current month.
    ev.iras();
    HMIrek = hmiHonap(1, 1, 1, 1, 2);
    orak(8);
    // January 22 days, February 20: 336 hours worked against 328.
    EXPECT_NE(talalt(sorai(nyomtat(2)),
                     "Munkaidő keret :  328 óra / 2 hó  El.szám kezdet:  1. hó "
                     "Túlmunka:   8 óra"),
              "");
}

TEST_F(BerlapMunkaido, DeveloperMessageThroughThePort) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    JVMrek.bermod = 3;
    JVMrek.mkeret = 168;
    JVMrek.mkido = 1;
    JVMrek.mkkezd = 2;
    CONFIGrek.mkkieso = 2;
    // The message comes up during the print, so it must be announced before it. done() then
    // confirms that it was shown, and the last check that the frame line is still printed
    // afterwards.
    ui->expectMessage("crek.mkkieso=2\nteljesmunkaora=168 mkeret=         168 osszledolgozott=");
    const auto s = sorai(nyomtat(2));
    EXPECT_TRUE(ui->done());
    EXPECT_NE(talalt(s, "Munkaidő keret :  168 óra"), "");
}

}  // namespace
