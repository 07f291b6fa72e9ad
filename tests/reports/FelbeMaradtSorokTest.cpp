// The item rows of a storing that did not finish (rows and working-time claim
// written, no result): every reader of a month's rows gives the same figures
// as for the month without them, through the pay-item collection, the monthly
// summary, the earnings collection, the stored pay-item browser, the tax and
// contribution tables, the cafeteria tax table, the periodic pay-item table,
// the costs by work number, the lost-time and employment tables and the leave
// summary.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/files/Globalis.h"
#include "core/records/EredmenyKulcsok.h"
#include "payroll/browse/HJRbongeszo.h"
#include "reports/collect/JogcimGyujtes.h"
#include "reports/labour/DolgSzabLista.h"
#include "reports/labour/MunkaidoTablak.h"
#include "reports/monthly/JogcimHavi.h"
#include "reports/payitems/IdoszakiJogcimTabla.h"
#include "reports/splits/Munkaszamlistak.h"
#include "reports/tables/CafAdoTabla.h"
#include "reports/tax/AdoesJarulek.h"
#include "reports/tax/AesJtabla.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class FelbeMaradtSorok : public RiportTeszt {
  protected:
    // March: two stored computations of employee 1 and one of employee 3.
    void marcius() {
        BJtype& elso = ev.eredmeny(3, 1, 300000);
        elso.betegsz = 20000;
        elso.TBjarUj = 55500;
        elso.szjam = 45000;
        ev.sor(3, 1, "1101", 300000);
        ev.sor(3, 1, "4101", 45000);
        ev.sor(3, 1, "1141", 3000);
        ev.eredmeny(3, 1, 50000, 2).modszer = 1;
        ev.sor(3, 1, "1181", 50000, 2);
        ev.eredmeny(3, 3, 100000);
        ev.sor(3, 3, "1101", 100000);
        // The working time of March, employee 2's claimed by its storing.
        for (Integer ssz : {1, 2, 3}) ev.hmid[3].push_back(hmiHonap(ssz, 1, 1, 1, 3));
        ev.mszh[3] = {mszhRekord(1, 1, "A", 100), mszhRekord(2, 1, "A", 100)};
    }
    // The rows of storings that died before their result: employee 1's
    // third computation and a first one of employee 2.
    void felbeMaradt() {
        ev.sor(3, 1, "1101", 70000, 3);
        ev.sor(3, 1, "1141", 4000, 3);
        ev.sor(3, 2, "1101", 90000, 1);
        ev.sor(3, 2, "4101", 13500, 1);
        ev.sor(3, 2, "2122", 1300, 1);
        ev.sor(3, 2, "2111", 9000, 1).sz_alap = 90000;
        ev.sor(3, 2, "1221", 5000, 1);
        ev.sor(3, 2, "8501", 20000, 1);
        ev.sor(3, 1, "1102", 0, 3).szorzo = 8;
        ev.sor(3, 1, "1156", 1000, 3).szorzo = 2;
    }
};

struct Olvaso {
    const char* nev;
    std::function<std::string()> futas;
};

TEST_F(FelbeMaradtSorok, ReadersOfTheMonthPassOverRowsNoResultCarries) {
    const Olvaso olvasok[] = {
        {"JogcimGyujtes",
         [] {
             JogcimGyujtes(3, "", "", true, false);
             return readFile(MUNKAutvonal());
         }},
        {"JogcimHaviOsszesito",
         [this] {
             JHOertekek p;
             p.CBHonap = 3;
             p.ENyomtDatum = "2025.04.10";
             JogcimHaviOsszesito(p);
             return nyomtatas();
         }},
        {"KeresetGyujtes",
         [this] {
             JVrek = ev.jogviszonyok[0];
             return std::to_string(KeresetGyujtes(2025, 3, true, true, true));
         }},
        {"hjr::ListaBetoltes",
         [] {
             std::string s;
             for (const std::string& sor : hjr::ListaBetoltes(3, {})) s += sor + "\n";
             return s;
         }},
        // These two start from the results and find their rows by key.
        {"AdoesJarulekTabla",
         [this] {
             AJTertekek p;
             p.CBkezd = p.CBvege = 3;
             AdoesJarulekTabla(p);
             return nyomtatas();
         }},
        {"BeradatokKoltsegviselonkent",
         [this] {
             BeradatokKoltsegviselonkent(3);
             return nyomtatas();
         }},
        {"aesj::AdoalapTabla",
         [this] {
             ui->expectMessage("Dolgozó ssz.: 9");
             aesj::AdoalapTabla({3, 3});
             return nyomtatas();
         }},
        {"CafAdotablaUj",
         [this] {
             CafAdoErtekek p;
             p.CBhonap = 3;
             p.CBreszletes = true;
             p.EDatum = "2025.04.10";
             ui->expectMessage("Nem találom a dolgozó (9) alap adatait!");
             CafAdotablaUj(p);
             return nyomtatas();
         }},
        {"IJTfeldolg",
         [] {
             IJTfeldolg({});
             std::string s;
             for (int i = 0; i < IJTdarab; ++i) {
                 s += IJTtabla[i].kod;
                 for (const IJThonap& h : IJTtabla[i].honap) s += " " + std::to_string(h.osszeg);
                 s += "\n";
             }
             return s;
         }},
        {"KiesoIdoTabla",
         [this] {
             KiesoIdoTabla(3, 3, {});
             return nyomtatas();
         }},
        {"FoglalkoztatoTabla",
         [this] {
             FoglalkoztatoTabla(3, 3, {});
             return nyomtatas();
         }},
        {"DolgSzabLista",
         [this] {
             HonapBeErtekek p;
             p.CBhoKezd = 1;
             p.CBhoVege = 3;
             ui->expectMessage("Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
             DolgSzabLista(p);
             return nyomtatas();
         }},
    };
    for (const Olvaso& o : olvasok) {
        SCOPED_TRACE(o.nev);
        ev = RiportEv::minta();
        marcius();
        gyujtesElott();
        const std::string ep = o.futas();
        EXPECT_FALSE(ep.empty());
        felbeMaradt();
        gyujtesElott();
        EXPECT_EQ(o.futas(), ep);
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(FelbeMaradtSorok, KeysOfTheResultsTellTheRowsTheyCarry) {
    marcius();
    felbeMaradt();
    const std::vector<BJtype>& berj = ev.berj[3];
    const EredmenyKulcsok kulcsok(berj);
    std::vector<std::string> hordozott;
    for (const JRtype& r : ev.berd[3])
        if (kulcsok.hordozza(r))
            hordozott.push_back(std::to_string(r.ssz) + "/" + std::to_string(r.hanyadik) + " " +
                                r.kod.get().substr(0, 4) + " @" + std::to_string(kulcsok.hely(r)));
    EXPECT_EQ(hordozott, (std::vector<std::string>{"1/1 1101 @0", "1/1 4101 @0", "1/1 1141 @0",
                                                   "1/2 1181 @1", "3/1 1101 @2"}));
    EXPECT_EQ(eredmenyesSorok(ev.berd[3], berj).size(), 5u);
    EXPECT_TRUE(eredmenyesSorok(ev.berd[3], {}).empty());
}

}  // namespace
}  // namespace lbx::test
