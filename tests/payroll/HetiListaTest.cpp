// The weekly-pay list form's logic: the month's relationships, the payment
// lines, the ticks of the paid relationships, the settlement sheets and the
// sort of the read copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/records/Jogviszony.h"
#include "payroll/weekly/HetiListak.h"
#include "platform/Codepage.h"
#include "tests/payroll/HetiTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Each employee tests one edge of the month filter, judged for March 2025. Five records go into
// the in-memory company year; each test must call ev.iras() before the lists can read them.
class HetiLista : public HetiTeszt {
  protected:
    void SetUp() override {
        HetiTeszt::SetUp();
        dolgozo(5, "Kiss", "Anna");
        dolgozo(6, "Nagy", "Béla", "2024.01.01", "2025.03.31", "1234");  // leaves in March
        dolgozo(7, "Tóth", "Csaba", "2024.01.01", "2025.02.28");         // left in February
        dolgozo(8, "Varga", "Dóra");
        // dolgozo() appends its relationship with aktiv set to 1, so back() is Varga's here. The
        // line has to stay directly after that call, or it would switch off another employee.
        ev.jogviszonyok.back().aktiv = 0;
        dolgozo(9, "Szabó", "Emil", "2025.04.01");  // enters in April
    }
};

// In March only 5 and 6 remain: 7 ended on 28 February, 8 is inactive and 9 has not started. In
// April 6 has dropped out, having ended on 31 March, and 9 comes in.
TEST_F(HetiLista, TheMonthListsActiveRelationshipsByYearAndMonth) {
    ev.iras();
    const std::vector<heti::JVlistaSor> s = heti::JVlistaBetoltes(3);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].szoveg,
              "   5 Kiss Anna                      7223     Lakatos              2024.01.01     "
              ".  .   Főfoglalkozású munkaviszony              [0]");
    EXPECT_EQ(s[1].ssz, 6);
    // rekordszam is the zero-based position in the relationship file: 5/1 is at 0 and 6/1 at 1.
    // The number in brackets at the end of the first line's text is the same position.
    EXPECT_EQ(s[1].rekordszam, 1);
    EXPECT_EQ(heti::JVlistaBetoltes(4).size(), 2u);  // 5 and 9

    // An employee record missing: reported, the line still made.
    ev.dolgozok.erase(ev.dolgozok.begin());
    ev.iras();
    ui->expectMessage(heti::NINCS_DOLGOZO);
    EXPECT_EQ(heti::JVlistaBetoltes(3).size(), 2u);
}

// A line read before a colleague deleted an earlier relationship loads the
// relationship it showed, not the one now at its number; one gone loads none.
TEST_F(HetiLista, AStaleLineLoadsTheRelationshipItShowedOrNone) {
    ev.iras();
    const std::vector<heti::JVlistaSor> s = heti::JVlistaBetoltes(3);
    ASSERT_EQ(s.size(), 2u);
    ev.jogviszonyok.erase(ev.jogviszonyok.begin());  // 5/1 deleted: 6/1 now at 0
    ev.iras();
    // s[1] still carries position 1, but after the deletion 6/1 is at 0 and employee 7's
    // relationship is at 1. Loading by position alone would bring in the wrong person, so the
    // result must match the employee shown.
    ASSERT_TRUE(heti::HBjogviszonyBetoltes(s[1]));
    EXPECT_EQ(JVrek.ssz, 6);
    // Emptied so that the zero checked below proves the failed load put nothing in JVrek;
    // otherwise the 6 from the load above would still be there.
    JVrek = {};
    ui->expectMessage(heti::HB_JOGVISZONY_ELTUNT);
    EXPECT_FALSE(heti::HBjogviszonyBetoltes(s[0]));
    EXPECT_EQ(JVrek.ssz, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(HetiLista, PaymentLinesTicksAndLookUp) {
    ev.iras();
    HBtype t = fizetes(5, 2, "2025.03.14", 12345, true);
    t.utalva = 8209;
    t.megjegyz.set(JobbraTolt("második hét", 30));
    // Written out of order on purpose. In March employee 5 has payments 1 and 2; payment 3 falls
    // in April and the last record belongs to employee 6, so neither may appear in the list.
    hetiberIras({fizetes(5, 1, "2025.03.07", 20000), fizetes(5, 3, "2025.04.04", 1000), t,
                 fizetes(6, 1, "2025.02.07", 5000)});
    // HBlistaSorok receives only the month, so the employee comes from the relationship loaded
    // here. Without this call first, the list has no chosen person.
    ASSERT_TRUE(heti::HBjogviszonyBetoltes(heti::JVlistaBetoltes(3).at(0)));
    const std::vector<std::string> l = heti::HBlistaSorok(3);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1],
              "  2 2025.03.14         12'345          4'136          8'209              0       "
              "       0     .  .   második hét                          [2]");
    EXPECT_EQ(heti::HBkivalasztvaSzoveg(3), "(5) Kiss Anna, Lakatos");
    // The argument is a payment number, not a month: payment 3 is found although it is dated
    // April, while 4 finds nothing even though April has a payment.
    ASSERT_TRUE(heti::HBkereses(3).has_value());
    EXPECT_FALSE(heti::HBkereses(4).has_value());

    const std::vector<heti::JVlistaSor> s = heti::JVlistaBetoltes(3);
    // A tick needs a payment in the month asked for. March has payments of 5 alone, and February
    // has just the one of 6, so the same two lines give opposite ticks.
    EXPECT_EQ(heti::SzamfejtettekJelolese(s, 3), (std::vector<bool>{true, false}));
    EXPECT_EQ(heti::SzamfejtettekJelolese(s, 2), (std::vector<bool>{false, true}));
}

TEST_F(HetiLista, AnAdvancePrintsTwoSheetsOnOnePageAFullComputationOne) {
    ev.iras();
    ASSERT_TRUE(heti::HBjogviszonyBetoltes(heti::JVlistaBetoltes(3).at(0)));
    // The returned text is dropped, so the call can matter to the print only through the shared
    // state it leaves behind.
    heti::HBkivalasztvaSzoveg(3);
    HBtype e = fizetes(5, 1, "2025.03.07", 20000);
    e.levonas = 1500;
    e.utalva = 5000;
    heti::HBelszamoloLapNyomtatas(e);
    const std::string eloleg = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(eloleg, "heti_eloleg_elszamolo.txt"));
    // the job title under "Munkaköre", not the occupation code
    EXPECT_NE(eloleg.find(fromUtf8(std::string(14, ' ') + "Munkaköre            : Lakatos")),
              std::string::npos);
    EXPECT_EQ(eloleg.find("7223"), std::string::npos);
    // One form feed means both sheets share a page. The check below looks for the row of 95
    // characters that follows blank lines on it.
    EXPECT_EQ(std::count(eloleg.begin(), eloleg.end(), '\x0c'), 1);
    EXPECT_NE(eloleg.find("\r\n\r\n\r\n\r\n" + std::string(95, '\x1b') + "\r\n"),
              std::string::npos);

    HBtype t = fizetes(5, 2, "2025.03.14", 12345, true);
    t.utalva = 8209;
    heti::HBelszamoloLapNyomtatas(t);
    const std::string teljes = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(teljes, "heti_teljes_elszamolo.txt"));
    EXPECT_EQ(std::count(teljes.begin(), teljes.end(), '\x0c'), 1);
    // 12 345 less 4 136 contributions less 8 209 transferred leaves 0 in cash, and the
    // acknowledgement line must be printed even then.
    EXPECT_NE(teljes.find(fromUtf8("Elszámolást átvettem.")), std::string::npos);  // cash 0
}

TEST_F(HetiLista, TickedPrintingTakesThePaymentsOfTheDateAndThePostalCode) {
    ev.iras();
    hetiberIras({fizetes(5, 1, "2025.03.07", 20000), fizetes(6, 1, "2025.03.07", 30000, true),
                 fizetes(6, 2, "2025.03.14", 1000)});
    heti::KijeloltekNyomtatasa({0, 1}, "2025.03.07", "");
    std::string b = nyomtatas();
    // One page for each payment of 7 March; Nagy's second payment, dated the 14th, stays out.
    EXPECT_EQ(std::count(b.begin(), b.end(), '\x0c'), 2);
    EXPECT_NE(b.find("Kiss Anna"), std::string::npos);
    EXPECT_NE(b.find(fromUtf8("Nagy Béla")), std::string::npos);

    // The postal code works as a prefix: "12" matches Nagy's 1234 and drops Kiss's 1111. An empty
    // one, as above, filters nobody.
    heti::KijeloltekNyomtatasa({0, 1}, "2025.03.07", "12");
    b = nyomtatas();
    EXPECT_EQ(std::count(b.begin(), b.end(), '\x0c'), 1);
    EXPECT_EQ(b.find("Kiss Anna"), std::string::npos);

    heti::KijeloltekNyomtatasa({0, 1}, "2025.03.08", "");
    EXPECT_EQ(nyomtatas(), "");
}

TEST_F(HetiLista, TheReadCopySortsByDateEmployeeRelationshipAndNumber) {
    // Payment 1 of the second relationship. It must come after payment 2 of the first, which shows
    // that the relationship ranks before the payment number.
    HBtype masodikJv = fizetes(5, 1, "2025.03.07", 4);
    masodikJv.jvssz = 2;
    hetiberIras({fizetes(123456, 1, "2025.03.07", 1), fizetes(5, 2, "2025.03.07", 2),
                 fizetes(9, 1, "2025.03.01", 3), masodikJv, fizetes(5, 1, "2025.03.07", 5),
                 fizetes(20000, 1, "2025.03.07", 6)});
    FileHelyire(hetiber(), false);
    heti::HetiberRendezes();
    std::vector<double> sorrend;
    // The amounts 1 to 6 serve as labels for the records. Employee 5 comes before 123456 although
    // the numbers compare as text, so short numbers must be padded on the left.
    for (const HBtype& r : rekordokOlvasasa<HBtype>(heti::hetiberMasolatUtvonal()))
        sorrend.push_back(r.elszam);
    // 123456 as its full text sorts before 20000.
    EXPECT_EQ(sorrend, (std::vector<double>{3, 5, 2, 4, 1, 6}));
    EXPECT_EQ(hetiberOlvasas()[0].elszam, 1);  // the data file stays as it was

    // With one folder for program and data the sort reorders the data file.
    ProgramKonyvtar = MunkaKonyvtar;
    heti::HetiberRendezes();
    EXPECT_EQ(hetiberOlvasas()[0].elszam, 3);
}

}  // namespace
}  // namespace lbx::test
