// The signature sheets: the monthly selection with its filters and the cash
// after the bank transfers, the sheet with amounts, page ends, the workplace
// layouts, the empty cases, month 0 refused and the weekly sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include "payslips/payout/AlairoIv.h"
#include "payslips/payout/Cimletjegyzek.h"
#include "platform/Codepage.h"
#include "tests/payslips/KifizetesTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

class AlairoIvTeszt : public KifizetesTeszt {
  protected:
    // The six employees of the sheet with amounts.
    void hatDolgozo() {
        dolgozo(1, "Kiss", "Anna");
        eredmeny(1, 300000, 1);
        eredmeny(1, 100000, 2);
        dolgozo(2, "Nagy", "Béla");
        ev.jogviszonyok.back().banktilt = 1;  // transfers barred: all of it is cash
        ev.bankszamlak.push_back(szamla(2, 50000));
        eredmeny(2, 300000);
        // Wholly by transfer; the sums leave a residue of some 3e-11.
        dolgozo(3, "Tóth", "Csaba");
        BJtype& t = eredmeny(3, 200000.1);
        t.kifizj = 0.2;
        t.TBjarUj = 37000.3;
        t.szjam = 0;
        ev.bankszamlak.push_back(szamla(3, 163000));
        // An account expired before the month's end, a fixed and a percentage one.
        dolgozo(4, "Szabó", "Dóra");
        ev.bankszamlak.push_back(szamla(4, 99999, 0, "2025.01.01", "2025.03.20"));
        ev.bankszamlak.push_back(szamla(4, 10000));
        ev.bankszamlak.push_back(szamla(4, 0, 50));
        eredmeny(4, 200000);
        // More withheld than paid: a negative cash amount is listed.
        dolgozo(5, "Fekete", "Ede");
        eredmeny(5, 0).egyeble = 5000;
    }
};

TEST_F(AlairoIvTeszt, SheetWithAmountsTakesTheTransfersOff) {
    hatDolgozo();
    iras();
    kifizetes::BJertekek p = marcius();
    p.CBreszletes = true;
    AlairoIvOsszeggel(p);
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "alairoiv_osszeggel.txt"));
    EXPECT_EQ(db(k, "Kiss"), 2u);
    EXPECT_NE(k.find("Kiss Anna                       199'500"), std::string::npos);
    EXPECT_NE(k.find("Kiss Anna                        66'500"), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("Nagy Béla                       199'500")), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("Tóth Csaba                            0")), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("Szabó Dóra                       61'500")), std::string::npos);
    EXPECT_NE(k.find("Fekete Ede                       -5'000"), std::string::npos);
}

TEST_F(AlairoIvTeszt, MonthlySheetLayoutAndPageEnds) {
    hatDolgozo();
    lapSorok(12);
    iras();
    AlairoIv(marcius());
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "alairoiv_marcius.txt"));
    const std::string vege = NyElite + std::string(94, '-') + NyPica + "\r\n" + NyLapdobas;
    EXPECT_EQ(db(k, vege), 2u);
    EXPECT_EQ(k.substr(k.size() - vege.size()), vege);
    EXPECT_NE(k.find(NyKiemelBe + fromUtf8(Kozepre("Aláíró ív 2025. év Március hónapra", 80)) +
                     NyKiemelKi),
              std::string::npos);
    EXPECT_NE(k.find(fromUtf8(Kozepre("Dátum : 2025.04.05", 80))), std::string::npos);
}

TEST_F(AlairoIvTeszt, OnlyCashPayoutsUnlessTransfersAreAsked) {
    hatDolgozo();
    iras();
    for (bool nemCsakKP : {false, true}) {
        SCOPED_TRACE(nemCsakKP);
        kifizetes::BJertekek p = marcius();
        p.CBnemCsakKPsokat = nemCsakKP;
        AlairoIv(p);
        const std::string k = nyomtatas();
        EXPECT_EQ(db(k, fromUtf8("Tóth")), nemCsakKP ? 1u : 0u);
        EXPECT_EQ(db(k, "Fekete"), 1u);
        EXPECT_EQ(db(k, "Kiss"), 2u);
    }
}

TEST_F(AlairoIvTeszt, FiltersOfTheDialog) {
    dolgozo(1, "Budai", "Egy", "1011");
    eredmeny(1, 100000);
    dolgozo(2, "Pesti", "Ketto", "1095", URES_DATUM, 1);
    eredmeny(2, 100000).modszer = 1;
    dolgozo(3, "Vidéki", "Harom", "2010");
    eredmeny(3, 100000).efjell = 1;
    dolgozo(4, "Kilepo", "Marcius", "1011", "2025.03.31", 0, 5);
    eredmeny(4, 100000);
    dolgozo(5, "Kilepo", "Aprilis", "1011", "2025.04.01");
    eredmeny(5, 100000);
    iras();
    struct Eset {
        const char* nev;
        kifizetes::BJertekek p;
        std::vector<const char*> benne;
    };
    auto v = [](auto f) {
        kifizetes::BJertekek p = marcius();
        p.CBkilepettis = false;
        f(p);
        return p;
    };
    const std::vector<Eset> esetek{
        {"minden, kilépők nélkül", v([](auto&) {}), {"Budai", "Pesti", "Harom", "Aprilis"}},
        {"kilépők is",
         v([](auto& p) { p.CBkilepettis = true; }),
         {"Budai", "Pesti", "Harom", "Marcius", "Aprilis"}},
        {"irányítószám 10", v([](auto& p) { p.EMHirsz = "10"; }), {"Budai", "Pesti", "Aprilis"}},
        {"csak szellemi", v([](auto& p) { p.CBfmod = 2; }), {"Pesti"}},
        {"csak fizikai", v([](auto& p) { p.CBfmod = 1; }), {"Budai", "Harom", "Aprilis"}},
        {"normál havi", v([](auto& p) { p.CBber = 1; }), {"Budai", "Harom", "Aprilis"}},
        {"egyedi", v([](auto& p) { p.CBber = 2; }), {"Pesti"}},
        {"egyszerűsített nélkül",
         v([](auto& p) { p.CBegyszFogl = false; }),
         {"Budai", "Pesti", "Aprilis"}},
        {"nyugdíjas",
         v([](auto& p) {
             p.CBjelleg = 3;
             p.CBkilepettis = true;
         }),
         {"Marcius"}},
        {"MV/TV", v([](auto& p) { p.CBjelleg = 4; }), {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        AlairoIv(e.p);
        const std::string k = nyomtatas();
        for (const char* n : {"Budai", "Pesti", "Harom", "Marcius", "Aprilis"}) {
            const bool var = std::find_if(e.benne.begin(), e.benne.end(), [&](const char* x) {
                                 return std::string(x) == n;
                             }) != e.benne.end();
            EXPECT_EQ(db(k, n), var ? 1u : 0u) << n;
        }
        // Every run has the header and the closing dashes, lines or none.
        EXPECT_EQ(db(k, fromUtf8("Alulírott munkavállaló")), 1u);
        EXPECT_EQ(db(k, NyElite + std::string(94, '-') + NyPica + "\r\n" + NyLapdobas), 1u);
    }
}

TEST_F(AlairoIvTeszt, SecondTitleOfManualWorkersAndAPostalCode) {
    dolgozo(1, "Budai", "Egy", "1011");
    eredmeny(1, 100000);
    iras();
    kifizetes::BJertekek p = marcius();
    p.CBfmod = 1;
    p.EMHirsz = "10";
    AlairoIv(p);
    EXPECT_NE(nyomtatas().find(
                  NyKiemelBe +
                  fromUtf8(Kozepre("Fizikai dolgozók  ***  Legyűjtés \"10\" irányítószámra", 80)) +
                  NyKiemelKi),
              std::string::npos);
    EXPECT_EQ(kifizetes::masodikCim(0, "10"), "Legyűjtés \"10\" irányítószámra");
    EXPECT_EQ(kifizetes::masodikCim(2, ""), "Szellemi dolgozók ");
}

TEST_F(AlairoIvTeszt, WorkplaceLayoutHasNoAmounts) {
    hatDolgozo();
    iras();
    CONFIGrek.helynyomt = 1;
    AlairoIvOsszeggel(marcius());
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "alairoiv_munkahely.txt"));
    EXPECT_EQ(k.find("199'500"), std::string::npos);
    EXPECT_NE(k.find("Kiss Anna                 Telephely 1111 Lakatos"), std::string::npos);
}

// "Válasszon hónapot!" left in the dialog: refused before a month file is
// opened, as the monthly reports refuse it; the list of denominations too.
TEST_F(AlairoIvTeszt, NoMonthChosenIsRefused) {
    hatDolgozo();
    iras();
    kifizetes::BJertekek p = marcius();
    p.CBHonap = 0;
    for (auto* lista : {&AlairoIv, &AlairoIvOsszeggel, &Cimletjegyzek}) {
        ui->expectMessage("Válasszon hónapot!");
        lista(p);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
    EXPECT_FALSE(fileExists(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 0)));
}

TEST_F(AlairoIvTeszt, WeeklySheetOfOneDate) {
    dolgozo(1, "Kiss", "Anna", "1011");
    dolgozo(2, "Nagy", "Béla", "2010");
    hetiber = {fizetes(1, 1, "2025.03.07", 50000), fizetes(2, 1, "2025.03.07", 40000, 10000),
               fizetes(1, 2, "2025.03.14", 45000), fizetes(9, 1, "2025.03.07", 1000)};
    iras();
    CONFIGrek.helynyomt = 1;
    HetiAlairoIv({.mikor = "2025.03.07", .irszam = ""});
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "alairoiv_heti.txt"));
    EXPECT_EQ(db(k, "Kiss"), 1u);
    EXPECT_NE(k.find("Munkahely"), std::string::npos);
    EXPECT_EQ(k.find("Telephely"), std::string::npos);
    EXPECT_EQ(k.find("50'000"), std::string::npos);
    EXPECT_NE(k.find("\r\n" + NyElite + "   1 Kiss Anna"), std::string::npos);

    HetiAlairoIv({.mikor = "2025.03.07", .irszam = "10"});
    EXPECT_EQ(db(nyomtatas(), "Nagy"), 0u);
    EXPECT_EQ(db(nyomtatas(), "Kiss"), 1u);
}

}  // namespace
}  // namespace lbx::test
