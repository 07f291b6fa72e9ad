// The simplified-employment papers: the payment list with its deductions, the
// contract's wage lines, the hours taken from the work data, the refused
// engagement days, the week's end and the summary certificate over months
// and over a week that crosses the month's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/simplified/EFOnyomtatas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaido.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// The answer to this question decides whether the payment list ends with the sentence of receipt:
// yes prints "átvettem.", no leaves it out.
constexpr const char* ATVETEL = "\"A kifizetendő összeget átvettem\" szöveget";
// The text carries the employee and relationship numbers, so it holds just while the leaver of the
// fixture is number 5 with relationship 1.
constexpr const char* HIBAS_NAP =
    "Súlyos hiba!\nEFO számfejtéshez hibás dátum van tárolva: dolgozó=5 jogviszony=1";

// Turns the leaver of the base fixture into a simplified employee. Two ways lead to a paper: the
// single papers work from the global `BJrek` and `JVrek`, which `betoltve` fills, while the weekly
// and annual certificates collect the engagements from the year's files.
class EFOteszt : public KilepoTeszt {
  protected:
    void SetUp() override {
        KilepoTeszt::SetUp();
        // These changes must come before `betoltes()`, which loads the records the papers work
        // from.
        jogviszony().jelleg = 48;
        munkaadat().NapiOra = 6;
        munkaadat().mhnev.set("Szőlőbirtok");
        betoltes();
    }
    // An engagement of the leaver in month `ho` from day k to day v.
    BJtype& alkalom(int ho, const char* k, const char* v, double fizetes) {
        // `EFOora` is 8 here while the work data say 6, so a paper shows which of the two it used.
        // A test that wants the work data's hours sets `EFOora` back to 0.
        BJtype& b = ev.eredmeny(ho, KILEPO_SSZ, 0);
        b.efjell = 3;
        b.efkezd.set(k);
        b.efvege.set(v);
        b.kifizj = fizetes;
        b.kozteher = 500;
        b.EFOora = 8;
        b.EFOment = 1000;
        return b;
    }
    // The engagement as the payroll list's button loads it.
    void betoltve(const BJtype& b, int ho) {
        // This is a copy: a change made to `b` afterwards reaches the paper only after another
        // `betoltve`.
        BJrek = b;
        // The dates are put together from the month and the day text: month 6 and "10" give
        // "2025.06.10". The month gets its leading zero so that the date keeps its ten characters.
        JVrek.belep.set("2025." + std::string(ho < 10 ? "0" : "") + std::to_string(ho) + "." +
                        b.efkezd.get());
        JVrek.kilep.set("2025." + std::string(ho < 10 ? "0" : "") + std::to_string(ho) + "." +
                        b.efvege.get());
    }
    std::string nyomtatott() { return toUtf8(nyomtatas()); }
    // Fails if an expected question or message did not come, and shows the report of the scripted
    // answers.
    void kesz() { EXPECT_TRUE(ui->done()) << ui->report(); }
};

TEST_F(EFOteszt, PaymentListWithADeductionMatchesGolden) {
    BJtype& b = alkalom(6, "10", "12", 30000);
    b.egyeble = 4000;
    b.EFOnapidij = 1500;
    ev.levonasok.push_back(levonasRekord(KILEPO_SSZ, 1, 2025, 6, 4000));
    // The same case number stands in the obligation record below; through it the deduction finds
    // the name "Fekete Anna" for the list.
    ev.levonasok.back().hatsz.set("12/2025");
    ev.levonasok.push_back(levonasRekord(KILEPO_SSZ, 1, 2025, 5, 999));  // another month
    gyujtesElott();
    TKtype k{};
    k.ssz = KILEPO_SSZ;
    k.hatsz.set("12/2025");
    k.kedvn.set("Fekete Anna");
    rekordokIrasa(szintUtvonal(Szint::C, "TARTASIKOT.DTA"), std::vector<TKtype>{k});
    betoltve(b, 6);
    ui->expectAsk(ATVETEL, true);
    EFOkifizetesiJegyzek(6);
    kesz();
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "efo_kifizetesi_jegyzek.txt"));
    const std::string u = nyomtatott();
    EXPECT_NE(u.find("12/2025 Fekete Anna"), std::string::npos);
    EXPECT_EQ(u.find("999"), std::string::npos);
    // 30000 less the deduction of 4000 leaves 26'000. The 999 of May must not be taken off, as the
    // list is for June.
    EXPECT_NE(u.find("    Kifizetendő:" + std::string(35, ' ') + "      26'000 Ft"),
              std::string::npos);
    EXPECT_NE(u.find("A kifizetendő összeget átvettem."), std::string::npos);
}

TEST_F(EFOteszt, WithoutAMovementNoDeductionsAndHoursFromTheWorkData) {
    BJtype& b = alkalom(6, "10", "11", 20000);
    // The engagement has a deducted amount but no deduction record stands behind it, so both the
    // section of obligations and the line of the sum to pay are left out.
    b.egyeble = 4000;
    // Zero means no hours of its own, so the 6 hours of the work data step in: 2 days * 6 = 12.
    b.EFOora = 0;
    gyujtesElott();
    betoltve(b, 6);
    ui->expectAsk(ATVETEL, false);
    EFOkifizetesiJegyzek(6);
    kesz();
    const std::string u = nyomtatott();
    EXPECT_EQ(u.find("Tartási kötelezettségek"), std::string::npos);
    EXPECT_EQ(u.find("Kifizetendő"), std::string::npos);
    EXPECT_EQ(u.find("átvettem."), std::string::npos);
    // 6 hours a day from the work data, 12 in the total.
    EXPECT_NE(u.find("\n          2025.06.10      6     "), std::string::npos);
    EXPECT_NE(u.find("Összesen:  2 nap     12"), std::string::npos);
    // The hours found are written back into the global record, so printing changes `BJrek`. A test
    // that prints several papers loads it again before each.
    EXPECT_EQ(BJrek.EFOora, 6);
}

// A day line of the payment list and of the certificate: the date, six
// blanks and the hours as they are, one digit or two, then five blanks.
TEST_F(EFOteszt, DayLinesHoldTheHoursWithoutPadding) {
    BJtype& b = alkalom(6, "10", "10", 10000);
    gyujtesElott();
    // One digit and two digits: without padding, the amount after "10" stands one column further
    // right than after "7".
    for (auto [ora, szoveg] : {std::pair{7.0, "7"}, std::pair{10.0, "10"}}) {
        b.EFOora = ora;
        const std::string sor =
            std::string("\n          2025.06.10      ") + szoveg + "           10'000 Ft";
        betoltve(b, 6);
        ui->expectAsk(ATVETEL, false);
        EFOkifizetesiJegyzek(6);
        kesz();
        EXPECT_NE(nyomtatott().find(sor), std::string::npos) << "payment list, " << ora;
        // Loaded afresh, so the certificate does not depend on what the payment list left in the
        // globals. The certificate asks nothing, hence no expected question before it.
        betoltve(b, 6);
        EFOigazolas(6);
        kesz();
        EXPECT_NE(nyomtatott().find(sor), std::string::npos) << "certificate, " << ora;
    }
}

TEST_F(EFOteszt, ContractOfOneDayHasNoTotalWageLine) {
    BJtype& b = alkalom(6, "10", "10", 12000);
    b.EFOvas = 3000;
    gyujtesElott();
    betoltve(b, 6);
    // Yes adds the supplement to the wage: 12000 + 3000 = 15'000 for the single day. With one day
    // the daily wage is also the whole, so no total line is printed.
    ui->expectAsk("A szerződés összege a pótlékkal növelt összeg legyen?", true);
    EFOszerzodes(6, kiallitas);
    kesz();
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "efo_szerzodes_1nap.txt"));
    const std::string u = nyomtatott();
    EXPECT_NE(u.find("15'000 Ft/nap"), std::string::npos);
    EXPECT_EQ(u.find("összesen"), std::string::npos);
    EXPECT_NE(u.find("    Kelt: Budapest, 2025 év június hó 10.nap"), std::string::npos);

    // The same engagement now lasts three days, the 10th to the 12th. It must be loaded again,
    // because `BJrek` still holds the one-day copy.
    b.efvege.set("12");
    betoltve(b, 6);
    // No leaves the supplement out: 12000 over 3 days gives 4'000 a day, and the total line with
    // 12'000 appears.
    ui->expectAsk("A szerződés összege a pótlékkal növelt összeg legyen?", false);
    EFOszerzodes(6, kiallitas);
    kesz();
    const std::string h = nyomtatott();
    EXPECT_NE(h.find("4'000 Ft/nap"), std::string::npos);
    EXPECT_NE(h.find("12'000 Ft"), std::string::npos);
    EXPECT_NE(h.find("Személyi alapbér (bruttó összesen):"), std::string::npos);
}

TEST_F(EFOteszt, WrongEngagementDaysAreRefusedAndNothingPrinted) {
    struct Eset {
        const char* k;
        const char* v;
    };
    gyujtesElott();
    // Three kinds of wrong days: a first day of 00, a last day of 31 in June, which has 30 days,
    // and an end before the start.
    for (const Eset& e : std::vector<Eset>{{"00", "03"}, {"05", "31"}, {"12", "10"}}) {
        BJtype b = alkalom(6, e.k, e.v, 1000);
        betoltve(b, 6);
        // Empties the print file before each case, so an empty result proves that this call
        // printed nothing and no earlier output is taken for it.
        NyomtatFile.rewrite();
        NyomtatFile.close();
        ui->expectMessage(HIBAS_NAP);
        EFOigazolas(6);
        kesz();
        EXPECT_EQ(nyomtatas(), "") << e.k << "-" << e.v;
    }
    int n = 0;
    // The widest valid engagement of June: both limits, the 1st and the 30th, are accepted and
    // counted, which gives 30 days.
    EXPECT_TRUE(EFOnapok(alkalom(6, "01", "30", 1), 6, n));
    EXPECT_EQ(n, 30);
}

TEST_F(EFOteszt, WeekEndsOnItsSundayAlsoInTheNextMonth) {
    // June 2025 begins on a Sunday: cell 7 holds day 1.
    for (HMInap& c : HMIrek.nap) c.nap = 0;
    // Index 5 + d puts the days into rows of seven that start on Monday, so index 6, 13, 20 and so
    // on are Sundays. The 10th lands on index 15, a Tuesday, and its week ends at index 20, the
    // 15th.
    for (int d = 1; d <= 30; ++d) HMIrek.nap[5 + d].nap = d;
    EXPECT_EQ(HetVegeDatum("2025.06.10", 6), "2025.06.15");
    EXPECT_EQ(HetVegeDatum("2025.06.01", 6), "2025.06.01");
    // The 30th is a Monday at index 35 and the month has no later day, so the end is counted on
    // into July: 30 June + 6 days = 6 July.
    EXPECT_EQ(HetVegeDatum("2025.06.30", 6), "2025.07.06");
    // A start is good if it lies in the given month of the processed year, even if its week ends
    // in the next month. The 1st of July fails by the month, 3 June 2024 by the year.
    EXPECT_TRUE(HetiKezdetJo("2025.06.30", 6));
    EXPECT_FALSE(HetiKezdetJo("2025.07.01", 6));
    EXPECT_FALSE(HetiKezdetJo("2024.06.03", 6));
}

TEST_F(EFOteszt, WeekAcrossTheMonthEndReadsBothMonthsAndDropsEngagementsOutsideIt) {
    alkalom(6, "30", "30", 10000);
    alkalom(7, "01", "03", 30000);
    alkalom(7, "05", "08", 40000);  // not wholly inside the week
    alkalom(6, "02", "03", 20000);  // before it
    gyujtesElott();
    EFOhetiIgazolas("2025.06.30", "2025.07.06", "2025.07.07");
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "efo_heti_igazolas.txt"));
    const std::string u = nyomtatott();
    EXPECT_NE(u.find("Szűrés: 2025.06.30-2025.07.06 dátumra"), std::string::npos);
    EXPECT_NE(u.find("2025.06.30"), std::string::npos);
    EXPECT_NE(u.find("2025.07.03"), std::string::npos);
    EXPECT_EQ(u.find("2025.07.05"), std::string::npos);
    EXPECT_EQ(u.find("2025.06.02"), std::string::npos);
    EXPECT_NE(u.find("IDŐSZAK ÖSSZ."), std::string::npos);
    // 10000 from June and 30000 from July. The engagement of 5 to 8 July would make it 80'000 if
    // the part inside the week were enough.
    EXPECT_NE(u.find("      40'000 Ft"), std::string::npos);
}

TEST_F(EFOteszt, AnnualCertificateClosesInItsLastMonthOrWithTheYearBlock) {
    alkalom(1, "06", "07", 20000);
    alkalom(3, "03", "03", 9000);
    gyujtesElott();
    // The page and line position lives outside the calls, so the second certificate carries on
    // where the first one stopped.
    EFOlap l;
    NyomtatasKezdes();
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    // The caller opens this file once for both runs and closes it after them.
    JOGVMUNKnyitas();
    // As text, these limits lie below and above every date of the year, so the interval filters
    // nothing out.
    EFOnyomtatas(1, 3, l, "0000.00.00", "9999.99.99", "2025.03.31");
    // After one printed page `lap` already holds the number of the next page, and `sor` is back at
    // its top.
    EXPECT_EQ(l.lap, 2);
    EXPECT_EQ(l.sor, 0);
    EFOnyomtatas(1, 4, l, "0000.00.00", "9999.99.99", "2025.04.30");
    JOGVMUNKfile.close();
    NyomtatasVege();
    EXPECT_EQ(l.lap, 3);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "efo_eves_igazolas.txt"));
    const std::string u = nyomtatott();
    // The second run's page number divides the print, so each run can be checked by itself.
    const std::size_t masodik = u.find("Oldal:  2");
    ASSERT_NE(masodik, std::string::npos);
    const std::string elso = u.substr(0, masodik), utana = u.substr(masodik);
    // The first run: January's regular line, none for February, March's
    // inside the closing block.
    EXPECT_EQ(elofordulas(elso, " 1.hó  2 nap "), 1u);
    EXPECT_EQ(elofordulas(elso, " 2.hó "), 0u);
    EXPECT_EQ(elofordulas(elso, " 3.hó  1 nap "), 1u);
    // The closing block must begin no later than 200 bytes after March's line, which ties the two
    // together.
    EXPECT_LT(elso.find("IDŐSZAK ÖSSZ."), elso.find(" 3.hó  1 nap ") + 200);
    EXPECT_EQ(elso.find("ÉVES ÖSSZESEN"), std::string::npos);
    // The second: April holds no record, so the year block closes it.
    EXPECT_NE(utana.find("ÉVES ÖSSZESEN"), std::string::npos);
    EXPECT_EQ(utana.find("IDŐSZAK ÖSSZ."), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
