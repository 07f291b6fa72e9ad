// The clean-up of the stored payroll files against other processes on the
// same data folder: another workstation's append survives, and a clean-up
// killed midway leaves every month file old or new.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "reports/labour/TaroltJavitas.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Folyamatok.h"
#include "tests/reports/TaroltFajlok.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using TaroltJavitasFolyamat = RiportTeszt;

// A year large enough that a clean-up takes a while: every month 3000
// results of employee 9 (who has no record) with a row each.
void nagyEv(RiportEv& ev) {
    for (int m = 1; m <= 12; ++m)
        for (int i = 0; i < 3000; ++i) {
            ev.berj[m].push_back(berjRekord(9, 1, 1, i + 1));
            ev.berd[m].push_back(berdSor(9, 1, 1, i + 1, "1101", i));
        }
}

TEST_F(TaroltJavitasFolyamat, AppendOfAnotherProcessDuringTheCleanUpSurvives) {
    nagyEv(ev);
    iras();
    // The other workstation stores results of employee 1 (no rows: they stay).
    const pid_t masik = gyerekben([] {
        for (int i = 0; i < 200; ++i)
            hozzafuz(adat("BERJ", 1 + i % 12), std::vector<BJtype>{berjRekord(1, 1, 1, 100 + i)});
    });
    HianyzoJVtorlesFuttatas();
    ASSERT_TRUE(bevar(masik));
    int tarolt = 0;
    for (int m = 1; m <= 12; ++m)
        for (const BJtype& b : rekordok<BJtype>("BERJ", m)) tarolt += b.ssz == 1;
    EXPECT_EQ(tarolt, 200);
}

TEST_F(TaroltJavitasFolyamat, KilledCleanUpLeavesEveryFileOldOrNew) {
    nagyEv(ev);
    iras();
    const pid_t tisztito = gyerekben([] { HianyzoJVtorlesFuttatas(); });
    usleep(30000);
    megol(tisztito);
    for (int m = 1; m <= 12; ++m) {
        const std::size_t berj = rekordok<BJtype>("BERJ", m).size(),
                          berd = rekordok<JRtype>("BERD", m).size();
        EXPECT_TRUE(berj == 0 || berj == 3000) << m;
        EXPECT_TRUE(berd == 0 || berd == 3000) << m;
        for (const BJtype& b : rekordok<BJtype>("BERJ", m)) ASSERT_GT(b.ssz, 0);
        for (const BJtype& b : rekordok<BJtype>("TBRJ", m)) ASSERT_GT(b.ssz, 0);
    }
    // Finished afterwards, the year is as one whole run leaves it.
    HianyzoJVtorlesFuttatas();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_TRUE(rekordok<BJtype>("BERJ", m).empty());
        EXPECT_TRUE(rekordok<JRtype>("BERD", m).empty());
    }
}

}  // namespace
}  // namespace lbx::test
