// The simplified-employment query: the day grid of the work file, the wrong
// dates and the missing relationship, the monthly grid's pages and totals,
// the yearly summary with its exempt cap and its page per relationship, the
// dialog's defaults, and both tables against their golden files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "reports/labour/EFtabla.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using namespace eftabla;

class EFtablaTeszt : public RiportTeszt {
  protected:
    // Szabó (kind 48): two results on 5 March, one of 10-12 March and one in
    // May; Kiss's second relationship (kind 47) a result in March with an
    // exempt amount above its payment; Nagy's kind-48 relationship without
    // results.
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 47, "2025.01.01"));
        ev.jogviszonyok.push_back(jogviszonyRekord(2, 2, 48, "2025.01.01"));
        efo(3, 4, 1, "05", "05", 10000, 1500);
        efo(3, 4, 1, "05", "05", 5000, 0);
        efo(3, 4, 1, "10", "12", 30000, 4500).EFOnapidij = 3000;
        efo(5, 4, 1, "02", "02", 8000, 1200);
        efo(3, 1, 2, "03", "04", 6000, 0).EFOment = 9000;
    }
    BJtype& efo(int honap, Integer ssz, Integer jvssz, const char* kezd, const char* vege,
                double kifizj, double kozteher) {
        BJtype b = berjRekord(ssz, jvssz, 1, static_cast<Integer>(ev.berj[honap].size() + 1));
        b.efjell = 1;
        b.efkezd.set(kezd);
        b.efvege.set(vege);
        b.kifizj = kifizj;
        b.kozteher = kozteher;
        ev.berj[honap].push_back(b);
        return ev.berj[honap].back();
    }
    static EFtablaErtekek ertekek(int melyik, int honap = 3) {
        EFtablaErtekek e;
        e.CBmelyik = melyik;
        e.CBHonap = melyik == EF_HAVI ? honap : -1;
        e.ENyomtDatum = "2025.06.10";
        return e;
    }
    std::string tabla(const EFtablaErtekek& e) {
        gyujtesElott();
        EFtablaFuttatas(e);
        return toUtf8(nyomtatas());
    }
    static std::vector<EGYSZTABtype> munkafajl() {
        return rekordokOlvasasa<EGYSZTABtype>(egysztabUtvonal());
    }
};

TEST_F(EFtablaTeszt, TheWorkFileHoldsTheDaysOfTheResults) {
    tabla(ertekek(EF_EVES));
    const auto r = munkafajl();
    ASSERT_EQ(r.size(), 3u);  // Szabó, Kiss's kind 47, Nagy's kind 48 in file order
    EXPECT_EQ(r[0].ssz, 4);
    EXPECT_EQ(r[0].nev.get(), "Szabó Dóra");
    EXPECT_EQ(r[0].adoazon.get(), "8410000004");
    EXPECT_EQ(r[0].kifizetes[2][4], 15000.0);  // two results on one day add up
    EXPECT_EQ(r[0].kozteher[2][4], 1500.0);
    EXPECT_EQ(r[0].kifizetes[2][10], 11000.0);  // (30 000 + 3 000) / 3 a day
    EXPECT_EQ(r[0].kozteher[2][11], 1500.0);
    EXPECT_EQ(r[0].napok, 5);  // the day counts once
    EXPECT_EQ(r[0].kifizetesOssz, 15000.0 + 33000 + 8000);
    EXPECT_EQ(r[0].kozteherOssz, 1500.0 + 4500 + 1200);
    EXPECT_EQ(r[1].mentes[2][2], 4500.0);
    EXPECT_EQ(r[2].napok, 0);
    EXPECT_EQ(r[2].kifizetesOssz, 0.0);
}

TEST_F(EFtablaTeszt, WrongDatesAndAMissingRelationshipAreReportedAndLeftOut) {
    efo(3, 4, 1, "00", "03", 1000, 100);
    efo(4, 4, 1, "29", "31", 1000, 100);  // April has 30 days
    efo(3, 4, 1, "20", "18", 1000, 100);  // the end before the start
    efo(3, 3, 1, "07", "07", 1000, 100);  // Tóth's relationship is no EFO one
    ui->expectMessage(
        "Súlyos hiba!\nEFO számfejtéshez hibás dátum van tárolva: dolgozó=4 jogviszony=1");
    ui->expectMessage(
        "Súlyos hiba!\nEFO számfejtéshez hibás dátum van tárolva: dolgozó=4 jogviszony=1");
    ui->expectMessage(
        "Súlyos hiba!\nEFO számfejtéshez nem találtam jogviszonyt: dolgozó=3 jogviszony=1");
    ui->expectMessage(
        "Súlyos hiba!\nEFO számfejtéshez hibás dátum van tárolva: dolgozó=4 jogviszony=1");
    tabla(ertekek(EF_EVES));
    EXPECT_TRUE(ui->done()) << ui->report();
    const auto r = munkafajl();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].kifizetes[2][0], 0.0);
    EXPECT_EQ(r[0].kifizetes[3][28], 0.0);
    EXPECT_EQ(r[0].kifizetes[2][18], 0.0);
    EXPECT_EQ(r[0].napok, 5);
}

TEST_F(EFtablaTeszt, TheTablesAgainstTheGoldenFiles) {
    std::string t = tabla(ertekek(EF_HAVI));
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "eftabla_marcius.txt"));
    EXPECT_NE(t.find(" *  *  * "), std::string::npos);  // 10-12 March
    EXPECT_EQ(t.find("Nagy Béla"), std::string::npos);  // no days

    t = tabla(ertekek(EF_EVES));
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "eftabla_ev.txt"));
    // Kiss's exempt amount capped at the payment: income 0.
    const std::size_t kiss = t.find("Kiss Anna");
    ASSERT_NE(kiss, std::string::npos);
    const std::string sor = t.substr(kiss, t.find("\r\n", kiss) - kiss);
    EXPECT_NE(sor.find("       6'000       2            6'000            0"), std::string::npos)
        << sor;
    EXPECT_EQ(elonezetek(), 2);
}

TEST_F(EFtablaTeszt, TheMonthlyGridCarriesItsTotalsOverThePages) {
    ev.berj.clear();
    for (Integer ssz = 10; ssz < 53; ++ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Alkalmi", std::to_string(ssz)));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 48, "2025.01.01"));
        efo(3, ssz, 1, "03", "03", 10000, 1000);
    }
    const std::string t = tabla(ertekek(EF_HAVI));
    const std::size_t lap = t.find(NyLapdobas);
    ASSERT_NE(lap, std::string::npos);
    const std::string elso = t.substr(0, lap), masodik = t.substr(lap + 1);
    EXPECT_EQ(elofordulas(elso, "Alkalmi"), 42u);
    EXPECT_EQ(elofordulas(masodik, "Alkalmi"), 1u);
    EXPECT_NE(elso.find("Összesen                      0  0 42"), std::string::npos);
    EXPECT_NE(elso.find(" 42    420'000   42'000"), std::string::npos);
    EXPECT_NE(masodik.find(" 43    430'000   43'000"), std::string::npos);
    EXPECT_NE(masodik.find("Oldal:  2"), std::string::npos);
}

TEST_F(EFtablaTeszt, EachRelationshipOnItsOwnPagesWithItsOwnTotals) {
    EFtablaErtekek e = ertekek(EF_EVES);
    e.CBlapdobas = true;
    const std::string t = tabla(e);
    // Szabó's page, Kiss's page and the closing page of Nagy's empty record,
    // each numbered from 1.
    EXPECT_EQ(elofordulas(t, "Oldal:  1"), 3u);
    EXPECT_EQ(elofordulas(t, "Oldal:  2"), 0u);
    EXPECT_EQ(elofordulas(t, NyLapdobas), 3u);
    const std::size_t kiss = t.find("Kiss Anna");
    ASSERT_NE(kiss, std::string::npos);
    EXPECT_NE(t.find("       6'000\r\n", kiss), std::string::npos);  // the year's pay: Kiss's own
    EXPECT_EQ(t.find("62'000", kiss), std::string::npos);
}

TEST_F(EFtablaTeszt, TheChoiceSetsTheMonthAndMonthZeroIsRefused) {
    MaiDatum = "2025.04.20";
    EFtablaErtekek e = EFtablaAlapertekek();
    EXPECT_EQ(e.CBmelyik, EF_VALASSZON);
    EXPECT_EQ(e.CBHonap, -1);
    EXPECT_EQ(e.ENyomtDatum, "2025.04.20");
    e.CBmelyik = EF_HAVI;
    e.CBlapdobas = true;
    EXPECT_TRUE(EFmelyikValtozas(e));
    EXPECT_EQ(e.CBHonap, 4);
    EXPECT_FALSE(e.CBlapdobas);
    e.CBmelyik = EF_EVES;
    EXPECT_FALSE(EFmelyikValtozas(e));
    EXPECT_EQ(e.CBHonap, -1);

    iras();
    ui->expectMessage("Válasszon hónapot!");
    EFtablaFuttatas(ertekek(EF_HAVI, 0));
    EXPECT_TRUE(ui->done()) << ui->report();
    EFtablaFuttatas(ertekek(EF_VALASSZON));
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
