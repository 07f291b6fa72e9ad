// The cafeteria tax table: the columns from the cafeteria computations, the
// benefit items merged by code, the postal-code filter on each row's work
// data, the missing employee that ends the list with the note, and month 0.
#include <gtest/gtest.h>

#include <string>

#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/host/RiportFutas.h"
#include "reports/tables/CafAdoTabla.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

const std::string NINCS_9 =
    "Súlyos hiba! Nem találom a dolgozó (9) alap adatait! Hívja az ügyfélszolgálatot!";

class CafAdoTeszt : public RiportTeszt {
  protected:
    // The year written with a result for every item row that has none.
    void iras() {
        ev.hordozoEredmenyek();
        RiportTeszt::iras();
    }
    static CafAdoErtekek idoszak(int tetel, bool reszletes = false, const std::string& irsz = "") {
        CafAdoErtekek p;
        p.CBhonap = tetel;
        p.CBreszletes = reszletes;
        p.EIRSZ = irsz;
        p.EDatum = "2025.04.10";
        return p;
    }
    // The line of a relationship: number, name and its six columns.
    static std::string sor(Integer ssz, const std::string& nev, const std::vector<double>& o) {
        std::string s =
            "    " + BalraTolt(std::to_string(ssz), 4) + " " + JobbraTolt(nev, 20) + "    1";
        for (double x : o) s += " " + OsszegFormaz(12, 0, x);
        return fromUtf8(s);
    }
    std::string futtat(const CafAdoErtekek& p) {
        ui->expectMessage(NINCS_9);
        CafAdotablaUj(p);
        return nyomtatas();
    }
};

TEST_F(CafAdoTeszt, ACertainSpecifiedBenefitCountsOnceWithItsTaxBase) {
    BJtype& b = ev.eredmeny(3, 1, 0);
    b.EgyesMeghatAlap = 100000;
    b.EgyesMeghatSZJA = 17700;
    b.EgyesMeghatSzocho = 15340;
    ev.sor(3, 1, "8501", 60000).nev.set("Ajándék");
    ev.sor(3, 1, "8502", 40000).nev.set("Üdülés");
    ev.sor(3, 1, "1221", 5000).nev.set("Bérként");
    ev.sor(2, 1, "8501", 1000);        // February: not in March
    BJtype& c = ev.eredmeny(2, 3, 0);  // the first quarter adds February of employee 3
    c.BerenKivAlap = 450000;
    c.KIVAcB = 10;
    ev.sor(2, 3, "8510", 450000);
    ev.sor(3, 3, "8510", 50);
    iras();
    const std::string k = futtat(idoszak(3, true));
    EXPECT_NE(k.find(sor(1, "Kiss Anna", {100000, 0, 5000, 118000, 17700, 15340})),
              std::string::npos);
    EXPECT_NE(k.find(fromUtf8("         Jogcím: \"8501\"   Ajándék" + std::string(43, ' ') +
                              "  Összege: " + OsszegFormaz(12, 0, 60000) + " Ft ")),
              std::string::npos);
    EXPECT_EQ(elofordulas(k, fromUtf8("Jogcím: ")), 4u);  // 8501, 8502, 1221, 8510
    EXPECT_EQ(elofordulas(k, fromUtf8(HIANYOS_LISTA_SZOVEG)), 1u);
    EXPECT_TRUE(goldenEgyezik(k, "cafado_marcius.txt"));

    // the first quarter: the 8510 items of two months merged, E of both computations
    const std::string q = futtat(idoszak(13, true));
    EXPECT_NE(q.find(sor(3, "Tóth Csaba", {0, 450010, 0, 450010, 0, 0})), std::string::npos);
    EXPECT_NE(q.find(fromUtf8("\"8510\"") + std::string(2, ' ')), std::string::npos);
    EXPECT_NE(q.find(OsszegFormaz(12, 0, 450050) + " Ft "), std::string::npos);
}

TEST_F(CafAdoTeszt, ThePostalCodeFilterLooksAtEachRowsWorkData) {
    ev.eredmeny(4, 1, 0).BerenKivAlap = 1000;
    ev.sor(4, 1, "8501", 1000);
    ev.sor(4, 1, "2201", 300);
    JRtype& nincs = ev.sor(4, 2, "2201", 700);  // no work data 7
    nincs.JVMssz = 7;
    iras();
    // without a filter every row counts, also without work data
    std::string k = futtat(idoszak(4));
    EXPECT_NE(k.find(sor(1, "Kiss Anna", {0, 1000, 300, 1000, 0, 0})), std::string::npos);
    EXPECT_NE(k.find(sor(2, "Nagy Béla", {0, 0, 700, 0, 0, 0})), std::string::npos);
    // employee 1 works at 1111: "2" leaves out every row but prints the line
    k = futtat(idoszak(4, false, "2"));
    EXPECT_NE(k.find(sor(1, "Kiss Anna", {0, 0, 0, 0, 0, 0})), std::string::npos);
    EXPECT_NE(k.find(sor(2, "Nagy Béla", {0, 0, 0, 0, 0, 0})), std::string::npos);
    k = futtat(idoszak(4, false, "11"));
    EXPECT_NE(k.find(sor(1, "Kiss Anna", {0, 1000, 300, 1000, 0, 0})), std::string::npos);
}

TEST_F(CafAdoTeszt, APageHoldsTheElitePitchsLinesWithRunningTotals) {
    // without relationship 9 (no employee) the list runs to its end
    std::erase_if(ev.jogviszonyok, [](const JVtype& j) { return j.ssz == 9; });
    for (Integer ssz = 10; ssz < 75; ++ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Próba", std::to_string(ssz)));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
        ev.eredmeny(6, ssz, 0).BerenKivAlap = 100;
        ev.sor(6, ssz, "8501", 100);
    }
    iras();
    CafAdotablaUj(idoszak(6));
    const std::string k = nyomtatas();
    // 68.4 lines a page at elite pitch: 6 head lines and 63 relationships
    const std::size_t lap2 = k.find(fromUtf8("Oldal:  2"));
    ASSERT_NE(lap2, std::string::npos);
    EXPECT_EQ(elofordulas(k.substr(0, lap2), fromUtf8("Összesen:")), 1u);
    EXPECT_EQ(elofordulas(k, fromUtf8("Összesen:")), 2u);
    const std::string elso = k.substr(0, lap2);
    // 5 + 58 relationships on page 1, 58 of them with 100
    EXPECT_NE(elso.find(fromUtf8("Összesen:" + std::string(11, ' ') + "      ") +
                        OsszegFormaz(12, 0, 0) + " " + OsszegFormaz(12, 0, 5800)),
              std::string::npos);
    EXPECT_NE(k.substr(lap2).find(OsszegFormaz(12, 0, 6500)), std::string::npos);
    EXPECT_EQ(elofordulas(k, "\x0c"), 2u);
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(CafAdoTeszt, MonthZeroIsRefusedAndTheDefaultsFollowTheWorkingDate) {
    iras();
    ui->expectMessage("Válasszon hónapot!");
    CafAdotablaUj(idoszak(0));
    EXPECT_EQ(elonezetek(), 0);

    int f = 0, t = 0;
    for (auto [tetel, tol, ig] : {std::tuple{5, 5, 5}, {13, 1, 3}, {16, 10, 12}, {17, 1, 12}}) {
        CafIdoszak(tetel, f, t);
        EXPECT_EQ(f, tol);
        EXPECT_EQ(t, ig);
    }
    EXPECT_EQ(CafAdoAlapertekek().CBhonap, 5);
    MaiDatum = "2025.01.15";
    EXPECT_EQ(CafAdoAlapertekek().CBhonap, 1);
}

}  // namespace
}  // namespace lbx::test
