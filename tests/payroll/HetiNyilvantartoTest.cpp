// The weekly pay register: the default period, the page layout with its bank
// lines and running totals, the empty cases and a missing relationship; and
// the browse list of the whole file.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Globalis.h"
#include "core/records/Kotelezettseg.h"
#include "payroll/weekly/HetiNyilvantarto.h"
#include "platform/Codepage.h"
#include "tests/payroll/HetiTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

class HetiNyilvantarto : public HetiTeszt {
  protected:
    void SetUp() override {
        HetiTeszt::SetUp();
        dolgozo(5, "Kiss", "Anna");
        dolgozo(6, "Nagy", "Béla");
        // back() is Nagy's relationship, just added by dolgozo(). Barring transfers on it lets the
        // register test show that an account on file is not enough for a bank line.
        ev.jogviszonyok.back().banktilt = 1;
        // Kiss changes banks within March, the old account ending on the 20th and the new one
        // starting on the 21st, so the date used for the choice decides which bank is printed.
        ev.bankszamlak = {szamla(5, "11111111-22222222", "Régi Bank", "2025.01.01", "2025.03.20"),
                          szamla(5, "33333333-44444444", "Új Bank", "2025.03.21", URES_DATUM),
                          szamla(6, "55555555-66666666", "Harmadik Bank", URES_DATUM, URES_DATUM)};
    }
    static DBtype szamla(Integer ssz, const std::string& szla, const std::string& bank,
                         const std::string& kezd, const std::string& vege) {
        DBtype d{};
        d.ssz = ssz;
        d.szla.set(szla);
        d.bnev.set(bank);
        d.kezd.setRaw(kezd);
        d.vege.setRaw(vege);
        return d;
    }
    // Counts occurrences of mit, overlapping ones included, because the search resumes one
    // character after the last hit: "aa" is found twice in "aaa".
    static std::size_t db(const std::string& s, const std::string& mit) {
        std::size_t n = 0;
        for (std::size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
        return n;
    }
};

// The period runs from the first to the last day of the month of MaiDatum. The end follows the
// calendar: 28 February in 2025, 29 in the leap year 2024.
TEST_F(HetiNyilvantarto, TheDefaultPeriodIsTheWorkingDatesMonth) {
    EXPECT_EQ(heti::TolIgAlapDatumok(),
              std::make_pair(std::string("2025.03.01"), std::string("2025.03.31")));
    MaiDatum = "2025.02.10";
    EXPECT_EQ(heti::TolIgAlapDatumok().second, "2025.02.28");
    EvSzam = "2024";
    MaiDatum = "2024.02.10";
    EXPECT_EQ(heti::TolIgAlapDatumok().second, "2024.02.29");
}

TEST_F(HetiNyilvantarto, RegisterWithBankLinesOfTheMonthsLastDay) {
    ev.iras();
    // Both of Kiss's March payments are dated while the old account was valid, yet the new bank is
    // expected: the account is chosen as of 31 March, not the payment date.
    HBtype a = fizetes(5, 1, "2025.03.05", 100000);
    a.utalva = 60000;
    a.levonas = 2000;
    HBtype t = fizetes(5, 2, "2025.03.12", 50000, true);
    t.visszavonva = 5000;
    t.vvdatum.set("2025.04.10");
    HBtype b = fizetes(6, 1, "2025.03.05", 30000);
    b.utalva = 1000;  // bank transfer barred: no bank line
    hetiberIras({t, b, fizetes(5, 3, "2025.02.27", 777), a});
    heti::ElszamoloTabla("2025.03.01", "2025.03.31");
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "heti_nyilvantarto.txt"));
    // One bank line, for the 60 000 transferred in the first payment; the full computation has no
    // transfer set.
    EXPECT_EQ(db(k, fromUtf8("Új Bank")), 1u);
    EXPECT_EQ(db(k, fromUtf8("Régi Bank")), 0u);
    EXPECT_EQ(db(k, "Harmadik"), 0u);
    // The flag is shared, so if it were left on, it would carry over into whatever is printed
    // next.
    EXPECT_FALSE(NyomtElforgatas);
}

TEST_F(HetiNyilvantarto, TheFooterFollowsThe42ndLineAndTotalsRunOn) {
    ev.iras();
    std::vector<HBtype> f;
    for (int i = 1; i <= 43; ++i) f.push_back(fizetes(5, i, "2025.03.10", 1000));
    hetiberIras(f);
    heti::ElszamoloTabla("2025.03.01", "2025.03.31");
    const std::string k = nyomtatas();
    // A form feed closes each page, the last one too, so two of them mean two pages and the text
    // before the first is page one.
    ASSERT_EQ(db(k, "\x0c"), 2u);
    const std::string elso = k.substr(0, k.find('\x0c'));
    EXPECT_EQ(db(elso, "2025.03.10"), 42u);
    EXPECT_NE(elso.find(" 42    5 Kiss"), std::string::npos);
    EXPECT_NE(elso.find("    42'000     "), std::string::npos);
    const std::string masodik = k.substr(elso.size() + 1);
    EXPECT_EQ(db(masodik, "2025.03.10"), 1u);
    EXPECT_NE(masodik.find(" 43    5 Kiss"), std::string::npos);
    // The total carries on from the first page: 42'000 plus one payment of 1 000 gives 43'000,
    // where a total by page would show 1'000.
    EXPECT_NE(masodik.find("    43'000     "), std::string::npos);
    EXPECT_NE(masodik.find("Oldal:  2"), std::string::npos);
}

TEST_F(HetiNyilvantarto, EmptyCasesAndAMissingRelationship) {
    ev.iras();
    heti::ElszamoloTabla("2025.03.01", "2025.03.31");
    EXPECT_EQ(nyomtatas(), "");  // an empty file prints nothing

    hetiberIras({fizetes(5, 1, "2025.02.10", 1000)});
    // The start lies after the end, so no date can fit. Unlike the empty file above, a file with
    // records still gives one page, with zero totals.
    heti::ElszamoloTabla("2025.03.31", "2025.03.01");  // nothing in the period
    std::string k = nyomtatas();
    EXPECT_EQ(db(k, "\x0c"), 1u);
    EXPECT_EQ(db(k, "Oldal:  1"), 1u);
    EXPECT_EQ(db(k, "         0          0          0          0 "), 1u);

    hetiberIras({fizetes(5, 1, "2025.03.03", 1000), fizetes(77, 1, "2025.03.04", 2000),
                 fizetes(5, 2, "2025.03.05", 4000)});
    // The second argument is the clerk's answer. With no, the run stops at 77 but still closes the
    // page with the first payment and its totals; the payment of 5 March is never reached.
    ui->expectAsk("Súlyos hiba! Nem találom a jogviszonyt (77/1)! Ennek ellenére folytassam?",
                  false)
        .expectMessage("A művelet megszakítva!");
    heti::ElszamoloTabla("2025.03.01", "2025.03.31");
    EXPECT_TRUE(ui->done());
    k = nyomtatas();
    EXPECT_EQ(db(k, "\x0c"), 1u);
    EXPECT_EQ(db(k, "2025.03.05"), 0u);
    EXPECT_EQ(db(k, "     1'000 "), 4u);  // settled and cash, in the line and the totals

    ui->expectAsk("Súlyos hiba! Nem találom a jogviszonyt (77/1)! Ennek ellenére folytassam?",
                  true);
    // With yes, the run goes on past the missing relationship and the 5 March payment is printed.
    heti::ElszamoloTabla("2025.03.01", "2025.03.31");
    EXPECT_EQ(db(nyomtatas(), "2025.03.05"), 1u);
}

TEST_F(HetiNyilvantarto, TheBrowseListShowsEveryRecordInFileOrder) {
    ev.iras();
    HBtype t = fizetes(6, 1, "2025.03.12", 50000, true);
    t.visszavonva = 5000;
    t.vvdatum.set("2025.04.10");
    t.megjegyz.set(JobbraTolt("jegyzet", 30));
    hetiberIras({fizetes(5, 1, "2025.02.27", 777), t});
    const std::vector<std::string> s = heti::HBlListaSorok();
    ASSERT_EQ(s.size(), 2u);
    // The contributions come from fizetes(), which fills them in for a full computation: 16'750 on
    // 50'000. The note is padded to 30 characters, 7 of text and 23 spaces.
    EXPECT_EQ(s[1], "   6  1 2025.03.12    50'000  16'750       0   5'000 2025.04.10 jegyzet" +
                        std::string(23, ' ') + " [1]");
    // The argument is the zero-based record position, not the employee number. The call also loads
    // that record into HBrek, as the next check shows; position 5 is past the end of two records
    // and gives an empty name.
    EXPECT_EQ(heti::HBlDolgozoNev(1), "Nagy Béla");
    EXPECT_EQ(HBrek.elszam, 50000);
    EXPECT_EQ(heti::HBlDolgozoNev(5), "");
}

}  // namespace
}  // namespace lbx::test
