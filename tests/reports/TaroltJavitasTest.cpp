// The repairs of the stored payroll files: the data check of a month and the
// year-wide clean-up of records without a relationship, on the report year,
// with real files (the concurrency cases: heavy/TaroltJavitasFolyamatTest.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "platform/Clock.h"
#include "reports/labour/TaroltJavitas.h"
#include "tests/support/CegFixture.h"
#include "tests/reports/TaroltFajlok.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

template <class T>
std::vector<Integer> kodok(const char* tove, int honap) {
    std::vector<Integer> v;
    for (const T& r : rekordok<T>(tove, honap)) v.push_back(r.ssz);
    return v;
}

std::string maiKod() {
    const DateTime ma = now();
    return std::to_string(napiEngedelykod(ma.year, ma.month, ma.day));
}

class TaroltJavitas : public RiportTeszt {
  protected:
    // March: a sound result with two rows (1); the result of an employee who
    // no longer exists with a run of two rows (9); a result of a deleted
    // relationship without rows (2, relationship 5); a row whose result is
    // missing (3). Working time: of the sound result, of the removed result,
    // of a month not computed yet (3, serial 0), of a deleted relationship
    // (4, relationship 7, serial 0) and of a serial without result (5).
    // July: one more result of employee 9 with its row.
    void honapok() {
        ev.eredmeny(3, 1, 300000);
        ev.sor(3, 1, "1101", 300000);
        ev.sor(3, 1, "4101", 45000);
        ev.eredmeny(3, 9, 100000);
        ev.sor(3, 9, "1101", 100000);
        ev.sor(3, 9, "4101", 15000);
        ev.eredmeny(3, 2, 50000).jvssz = 5;
        ev.sor(3, 3, "1101", 80000);
        ev.hmid[3] = {hmiHonap(1, 1, 1, 1, 3), hmiHonap(9, 1, 1, 1, 3), hmiHonap(3, 1, 1, 0, 3),
                      hmiHonap(4, 7, 1, 0, 3), hmiHonap(5, 1, 1, 2, 3)};
        ev.eredmeny(7, 9, 70000);
        ev.sor(7, 9, "1101", 70000);
        iras();
    }
};

TEST_F(TaroltJavitas, CleanUpRemovesWhatLostItsRelationshipAndLogsIt) {
    honapok();
    const HianyzoJVtorlesEredmeny e = HianyzoJVtorlesFuttatas();
    EXPECT_EQ(e.munkaido, 3);
    EXPECT_EQ(e.osszesito, 2);
    EXPECT_EQ(e.reszletezo, 4);
    EXPECT_EQ(HianyzoJVtorlesUzenet(e),
              "Végeztünk. Törölve 3 munkaidő rekord, 2 összesítő rekord és 4 részletező rekord");

    EXPECT_EQ(kodok<BJtype>("BERJ", 3), (std::vector<Integer>{1, 2}));
    EXPECT_EQ(kodok<JRtype>("BERD", 3), (std::vector<Integer>{1, 1}));
    EXPECT_EQ(kodok<HMItype>("HMID", 3), (std::vector<Integer>{1, 3}));
    EXPECT_EQ(kodok<BJtype>("TBRJ", 3), (std::vector<Integer>{9}));
    EXPECT_EQ(kodok<JRtype>("TBRD", 3), (std::vector<Integer>{9, 9, 3}));
    EXPECT_EQ(kodok<HMItype>("THMI", 3), (std::vector<Integer>{9, 4, 5}));
    EXPECT_TRUE(kodok<BJtype>("BERJ", 7).empty());
    EXPECT_EQ(kodok<JRtype>("TBRD", 7), (std::vector<Integer>{9}));
    // The log holds the record as it was, its key unchanged.
    EXPECT_EQ(rekordok<BJtype>("TBRJ", 3)[0].brutto, 100000);

    // Nothing is left behind in the folder but the month files and their logs.
    for (const auto& [nev, tartalom] : mappaKep())
        EXPECT_TRUE(nev.find("marad") == std::string::npos && nev != "munka.dta") << nev;

    const auto elotte = mappaKep();
    const HianyzoJVtorlesEredmeny masodik = HianyzoJVtorlesFuttatas();
    EXPECT_EQ(HianyzoJVtorlesUzenet(masodik),
              "Végeztünk. Törölve 0 munkaidő rekord, 0 összesítő rekord és 0 részletező rekord");
    EXPECT_EQ(mappaKep(), elotte);
}

TEST_F(TaroltJavitas, CleanUpBehindThePermissionCode) {
    honapok();
    const auto elotte = mappaKep();
    ui->expectSecret("Kérem adja meg az engedélykódot:", std::string("1"))
        .expectMessage("Hibás kód")
        .expectMessage(
            "Ehhez a programfunkcióhoz csak biztonsági jelszóval férhet hozzá. Hívja az "
            "Ügyfélszolgálatot!");
    EXPECT_FALSE(HianyzoJVtorles());
    EXPECT_EQ(mappaKep(), elotte);

    ui->expectSecret("Kérem adja meg az engedélykódot:", maiKod())
        .expectMessage(
            "Végeztünk. Törölve 3 munkaidő rekord, 2 összesítő rekord és 4 részletező rekord");
    ASSERT_TRUE(HianyzoJVtorles());
    EXPECT_TRUE(ui->done());
    ASSERT_FALSE(ui->progressShown().empty());
    EXPECT_EQ(ui->progressShown().front(), "Folyamatban");
    EXPECT_FALSE(ui->progressOpen());
}

TEST_F(TaroltJavitas, RunOfRowsOfOneKeyIsRemovedWhole) {
    // Three rows of one result that lost its relationship, the same key again
    // after another result's row: every row goes and is counted.
    ev.eredmeny(4, 1, 1000).jvssz = 6;
    ev.berd[4] = {berdSor(1, 6, 1, 1, "1101", 1), berdSor(1, 6, 1, 1, "4101", 2),
                  berdSor(1, 6, 1, 1, "1181", 3), berdSor(2, 1, 1, 1, "1101", 4),
                  berdSor(1, 6, 1, 1, "1141", 5)};
    ev.eredmeny(4, 2, 2000);
    iras();
    const HianyzoJVtorlesEredmeny e = HianyzoJVtorlesFuttatas();
    EXPECT_EQ(e.osszesito, 1);
    EXPECT_EQ(e.reszletezo, 4);
    EXPECT_EQ(kodok<JRtype>("BERD", 4), (std::vector<Integer>{2}));
    EXPECT_EQ(rekordok<JRtype>("TBRD", 4).size(), 4u);
}

TEST_F(TaroltJavitas, DataCheckCountsOrMovesIncompleteKeys) {
    ev.eredmeny(5, 1, 1000);
    ev.eredmeny(5, 2, 2000).JVMssz = 0;
    ev.eredmeny(5, 3, 3000);
    ev.eredmeny(5, 0, 4000);
    ev.berd[5] = {berdSor(1, 1, 1, 1, "1101", 1), berdSor(2, 1, 0, 1, "1101", 2),
                  berdSor(0, 1, 1, 1, "1101", 3), berdSor(3, 1, 1, 1, "1101", 4),
                  berdSor(4, 0, 1, 1, "1101", 5)};
    iras();
    hozzafuz(adat("TBRJ", 5), std::vector<BJtype>{berjRekord(7, 1, 1, 1)});

    const auto elotte = mappaKep();
    const int talalt = AdatEllenorzes(5, false);
    EXPECT_EQ(AdatEllenorzesUzenet(talalt, false), "Találtam 2 hibás tételt.");
    EXPECT_EQ(mappaKep(), elotte);

    const int torolt = AdatEllenorzes(5, true);
    EXPECT_EQ(AdatEllenorzesUzenet(torolt, true),
              "Töröltem 2 hibás tételt, a hozzá tartozó részletezőkkel együtt. Ellenőrizze a "
              "rendszerben lévő adatokat. A program forgalmazója nem vállal felelősséget az "
              "adatbázis hibájából adódó közvetlen vagy közvetett kárért. Szükség esetén kérjen "
              "segítséget az Ügyfélszolgálattól.");
    EXPECT_EQ(kodok<BJtype>("BERJ", 5), (std::vector<Integer>{1, 3}));
    EXPECT_EQ(kodok<JRtype>("BERD", 5), (std::vector<Integer>{1, 3}));
    EXPECT_EQ(kodok<BJtype>("TBRJ", 5), (std::vector<Integer>{7, 2, 0}));
    EXPECT_EQ(kodok<JRtype>("TBRD", 5), (std::vector<Integer>{2, 0, 4}));
    EXPECT_EQ(AdatEllenorzesUzenet(AdatEllenorzes(5, true), true), "Nem találtam hibát.");
}

}  // namespace
}  // namespace lbx::test
