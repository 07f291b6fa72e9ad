// The item rows of a storing that did not finish (rows written, no result):
// every reader of a month's rows gives the same figures as for the month
// without them, through the pay-item collection, the monthly summary, the
// earnings collection and the stored pay-item browser.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/files/Globalis.h"
#include "core/records/EredmenyKulcsok.h"
#include "payroll/browse/HJRbongeszo.h"
#include "reports/collect/JogcimGyujtes.h"
#include "reports/monthly/JogcimHavi.h"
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
    }
    // The rows of storings that died before their result: employee 1's
    // third computation and a first one of employee 2.
    void felbeMaradt() {
        ev.sor(3, 1, "1101", 70000, 3);
        ev.sor(3, 1, "1141", 4000, 3);
        ev.sor(3, 2, "1101", 90000, 1);
        ev.sor(3, 2, "4101", 13500, 1);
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
