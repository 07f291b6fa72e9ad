// The denomination lists: the rounding to 5 forints, the breakdown by the
// largest denomination, its input box, the monthly list with running page
// totals and the weekly list.
#include <gtest/gtest.h>

#include "payslips/payout/Cimletjegyzek.h"
#include "platform/Codepage.h"
#include "tests/payslips/KifizetesTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using kifizetes::Darabok;

class CimletjegyzekTeszt : public KifizetesTeszt {};

TEST(CimletKerekites, LastDigitWithItsFractionDecides) {
    const struct {
        double kp, vart;
    } esetek[] = {{1232.49, 1230}, {1232.5, 1235},  {1237.49, 1235}, {1237.5, 1240},
                  {1230, 1230},    {1239.99, 1240}, {7.5, 10},       {2.49, 0}};
    for (const auto& e : esetek) EXPECT_EQ(kifizetes::OtForintraKerekites(e.kp), e.vart) << e.kp;
}

TEST(CimletBontas, NoNoteAboveTheLargest) {
    const struct {
        double osszeg, legnagyobb;
        Darabok vart;
    } esetek[] = {
        {45000, 10000, {0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {45000, 20000, {2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {45000, 15000, {0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {38885, 20000, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {17, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 1}},
        {45000, 0, {}},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(kifizetes::CimletBontas(e.osszeg, e.legnagyobb), e.vart)
            << e.osszeg << " / " << e.legnagyobb;
}

TEST_F(CimletjegyzekTeszt, LargestDenominationFromTheInputBox) {
    const struct {
        std::optional<std::string> valasz;
        double vart;
    } esetek[] = {{"10000", 10000}, {std::nullopt, 20000}, {"2", 2}};
    for (const auto& e : esetek) {
        ui->expectInput("Kiadható legnagyobb címlet", e.valasz);
        EXPECT_EQ(kifizetes::LegnagyobbCimlet(), e.vart);
    }
    // no number, or a dot that may group the thousands: said, and asked again
    ui->expectInput("Kiadható legnagyobb címlet", "sok")
        .expectMessage("a beírt érték nem szám („sok”)!")
        .expectInput("Kiadható legnagyobb címlet", "1-2")
        .expectMessage("a beírt érték nem szám („1-2”)!")
        .expectInput("Kiadható legnagyobb címlet", "20.000")
        .expectMessage("a „20.000” nem egyértelmű")
        .expectInput("Kiadható legnagyobb címlet", "20000");
    EXPECT_EQ(kifizetes::LegnagyobbCimlet(), 20000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(CimletjegyzekTeszt, MonthlyListWithRunningTotalsOverPages) {
    dolgozo(1, "Kiss", "Anna");
    eredmeny(1, 300000);         // 199 500
    dolgozo(2, "Nagy", "Béla");  // EKHO withheld too, a fractional cash
    eredmeny(2, 100000).EKHOdolg = 1234.56;
    dolgozo(3, "Tóth", "Csaba");  // wholly by transfer: left out, net too
    eredmeny(3, 100000);
    ev.bankszamlak.push_back(szamla(3, 66500));
    dolgozo(4, "Szabó", "Dóra");  // partly by transfer
    eredmeny(4, 200000);
    ev.bankszamlak.push_back(szamla(4, 100000));
    dolgozo(5, "Fekete", "Ede");
    eredmeny(5, 0).egyeble = 5000;  // negative: never on the list
    lapSorok(8);
    iras();
    ui->expectInput("Kiadható legnagyobb címlet", "20000");
    Cimletjegyzek(marcius());
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "cimletjegyzek_marcius.txt"));
    EXPECT_EQ(db(k, fromUtf8("Tóth")), 0u);
    EXPECT_EQ(db(k, "Fekete"), 0u);
    // Page one closes after two lines (6 + 2 = 8), page two holds the third.
    EXPECT_EQ(db(k, fromUtf8("Összesen ")), 2u);
    EXPECT_NE(k.find("    199500     199500"), std::string::npos);
    EXPECT_NE(k.find("    264765     264765"), std::string::npos);  // after Nagy Béla
    EXPECT_NE(k.find("    397765     297765"), std::string::npos);  // the whole list
    const std::string vege = NyLapdobas + NyPica;
    EXPECT_EQ(k.substr(k.size() - vege.size()), vege);
    // Captions, lines, rules and totals are 105 wide.
    std::size_t szeles = 0;
    for (std::size_t p = 0, q; (q = k.find("\r\n", p)) != std::string::npos; p = q + 2) {
        const std::string sor = k.substr(p, q - p);
        if (sor.rfind("SSz.", 0) == 0 || (sor.size() > 4 && sor[3] >= '1' && sor[3] <= '9') ||
            sor.rfind("---", 0) == 0 || sor.rfind(fromUtf8("Összesen"), 0) == 0) {
            EXPECT_EQ(sor.size(), 105u) << sor;
            ++szeles;
        }
    }
    EXPECT_EQ(szeles, 11u);
}

TEST_F(CimletjegyzekTeszt, TheSecondTitleTakesNoLineOfThePage) {
    for (Integer i = 1; i <= 3; ++i) {
        dolgozo(i, "Dolgozo", std::to_string(i), "1011");
        eredmeny(i, 30000);
    }
    lapSorok(8);
    iras();
    ui->expectInput("Kiadható legnagyobb címlet", "20000");
    kifizetes::BJertekek p = marcius();
    p.EMHirsz = "10";
    Cimletjegyzek(p);
    const std::string k = nyomtatas();
    // 6 + 2 lines fill the first page although the title took one more.
    const std::size_t elso = k.find(fromUtf8("Összesen "));
    ASSERT_NE(elso, std::string::npos);
    EXPECT_NE(k.find("Dolgozo 2"), std::string::npos);
    EXPECT_LT(k.find("Dolgozo 2"), elso);
    EXPECT_GT(k.find("Dolgozo 3"), elso);
    EXPECT_EQ(db(k, fromUtf8("Összesen ")), 2u);
}

TEST_F(CimletjegyzekTeszt, SecondTitleIsNotCountedAndNothingQualifies) {
    dolgozo(1, "Kiss", "Anna", "2010");
    eredmeny(1, 300000);
    iras();
    ui->expectInput("Kiadható legnagyobb címlet", "20000");
    kifizetes::BJertekek p = marcius();
    p.EMHirsz = "10";
    Cimletjegyzek(p);
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "cimletjegyzek_ures.txt"));
    EXPECT_EQ(db(k, fromUtf8("Összesen ")), 1u);
    EXPECT_NE(k.find(fromUtf8("Legyűjtés \"10\" irányítószámra")), std::string::npos);
}

TEST_F(CimletjegyzekTeszt, WeeklyListOfOneDate) {
    dolgozo(1, "Kiss", "Anna");
    dolgozo(2, "Nagy", "Béla");
    HBtype teljes = fizetes(2, 1, "2025.03.07", 60000, 20000);
    teljes.levonasok = 19800;
    teljes.levonas = 200;
    hetiber = {fizetes(1, 1, "2025.03.07", 50003), teljes, fizetes(1, 2, "2025.03.14", 45000),
               fizetes(2, 2, "2025.03.07", 10000, 10000)};
    iras();
    ui->expectInput("Kiadható legnagyobb címlet", std::nullopt);
    HetiCimletjegyzek({.mikor = "2025.03.07", .irszam = ""});
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "cimletjegyzek_heti.txt"));
    EXPECT_EQ(db(k, "Kiss"), 1u);
    // Net 40 000, of which 20 000 went to the bank.
    EXPECT_NE(k.find("     40000      20000"), std::string::npos);
    EXPECT_NE(k.find("     90003      70005"), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
