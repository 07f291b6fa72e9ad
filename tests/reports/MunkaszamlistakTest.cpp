// The work-number lists: the split table of a month, the royalty list by
// cost bearer, the gross and the split lists against golden files, their page
// ends, and month 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "reports/splits/Munkaszamlistak.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class MunkaszamlistaTeszt : public RiportTeszt {
  protected:
    // Kiss 40 % A and 60 % A12; Nagy 30 % B and 30 % C; Tóth unsplit;
    // Szabó joined in May; the March results with their items.
    void marcius() {
        ev.mszh[3] = {mszhRekord(1, 1, "A", 40), mszhRekord(1, 1, "A12", 60),
                      mszhRekord(2, 1, "B", 30), mszhRekord(2, 1, "C", 30)};
        ev.jogviszonyok[3].belep.setRaw("2025.05.01");
        BJtype& kiss = ev.eredmeny(3, 1, 300000);
        kiss.SzocAdo = 39000;
        kiss.SzocKedv = 1000;
        ev.sor(3, 1, "1101", 250000);
        ev.sor(3, 1, "11011", 10000);
        ev.sor(3, 1, "12545", 20000);
        ev.sor(3, 1, "1255", 20000);
        BJtype& nagy = ev.eredmeny(3, 2, 200000);
        nagy.SzocAdo = 26000;
        ev.sor(3, 2, "1101", 200000);
        ev.eredmeny(3, 3, 100000);
    }
    // The rows of the first page (up to the page break).
    static std::size_t elsoLaponSorok(const std::string& minta) {
        const std::string t = toUtf8(nyomtatas());
        return elofordulas(t.substr(0, t.find(NyLapdobas)), minta);
    }
};

TEST_F(MunkaszamlistaTeszt, SplitTableOfTheMonth) {
    marcius();
    ev.mszh[3].push_back(mszhRekord(5, 1, "A", 0.01));
    ev.mszh[3].push_back(mszhRekord(5, 1, "B", 65.4));
    ev.mszh[3].push_back(mszhRekord(5, 1, "C", 34.59));
    gyujtesElott();
    struct Sor {
        Integer ssz;
        std::string msz;
        double arany;
    };
    std::vector<Sor> kapott;
    for (const MSZbejegyzes& e : MSZtablaGyujtes(3))
        kapott.push_back({e.ssz, e.munkaszam, e.arany});
    const std::vector<Sor> vart = {{1, "A", 40},   {1, "A12", 60}, {2, "B", 30},
                                   {2, "C", 30},   {2, "", 40},    {3, "", 100},
                                   {5, "A", 0.01}, {5, "B", 65.4}, {5, "C", 34.59}};
    ASSERT_EQ(kapott.size(), vart.size());
    for (std::size_t i = 0; i < vart.size(); ++i) {
        EXPECT_EQ(kapott[i].ssz, vart[i].ssz) << i;
        EXPECT_EQ(kapott[i].msz, vart[i].msz) << i;
        EXPECT_DOUBLE_EQ(kapott[i].arany, vart[i].arany) << i;
    }
    // Fekete left on March 31: not in April.
    for (const MSZbejegyzes& e : MSZtablaGyujtes(4)) EXPECT_NE(e.ssz, 5);
}

TEST_F(MunkaszamlistaTeszt, MarchListsAgainstTheGoldenFiles) {
    marcius();
    gyujtesElott();
    BeradatokKoltsegviselonkent(3);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "koltsegviselo_marcius.txt"));
    const std::string t = toUtf8(nyomtatas());
    EXPECT_EQ(elofordulas(t, "Kiss Anna"), 2u);  // A12 under its own code, not under A
    EXPECT_EQ(elofordulas(t, "Tóth Csaba"), 0u);
    MSZberek(3);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "mszberek_marcius.txt"));
    MSZmegosztas(3);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "mszmegosztas_marcius.txt"));
    EXPECT_EQ(elonezetek(), 3);
}

TEST_F(MunkaszamlistaTeszt, PagesEndAtTheirCapacities) {
    ev.lapBeallitas(56, 11, 9);
    for (int i = 0; i < 70; ++i) ev.mszh[3].push_back(mszhRekord(1, 1, "A", 1));
    ev.sor(3, 1, "1101", 100000);
    ev.eredmeny(3, 1, 100000);
    gyujtesElott();
    struct Eset {
        void (*lista)(int);
        std::size_t sorok;
    };
    for (const Eset& e :
         {Eset{&BeradatokKoltsegviselonkent, 42}, Eset{&MSZberek, 62}, Eset{&MSZmegosztas, 65}}) {
        e.lista(3);
        EXPECT_EQ(elsoLaponSorok("Kiss Anna"), e.sorok);
    }
}

TEST_F(MunkaszamlistaTeszt, MonthZeroIsRefused) {
    gyujtesElott();
    for (void (*lista)(int) : {&BeradatokKoltsegviselonkent, &MSZberek, &MSZmegosztas}) {
        ui->expectMessage("Válasszon hónapot!");
        lista(0);
    }
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
