// The reset of the transfer table on two workstations at once, as real
// processes on one data folder: the months are built before the table is
// replaced in one step, so a colleague reading the table meanwhile and a
// copy killed on the way both find the old table or the whole new one,
// never an emptied or half-built one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/files/Fajlok.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TestKornyezet.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasLap.h"

namespace lbx::test {
namespace {

const char* const MEGEROSITES =
    "Törlöm a tárolt utalásokat és alapról \népítem újra. Ha biztosan mehet, írja be: Igen";

class UtalasAlapraTobbPeldany : public RiportTeszt {
  protected:
    // A table of three built months, then a changed January result: the
    // reset to March builds another table. `regi` and `uj` get the two,
    // the old one is in place afterwards.
    void SetUp() override {
        RiportTeszt::SetUp();
        iras();
        for (int h = 1; h <= 3; ++h)
            ASSERT_TRUE(
                TablaFeltoltes({.honap = h, .alapra = false, .munkaszam = "", .iranyitoszam = ""}));
        regi = readFile(UTALfile.path());
        ev.eredmeny(1, 1, 0).kozteher = 4321;
        ev.eredmeny(2, 1, 0).kozteher = 1234;
        iras();
        alapra();
        uj = readFile(UTALfile.path());
        ASSERT_NE(uj, regi);
        writeFile(UTALfile.path(), regi);
    }
    void alapra() {
        ui->expectInput(MEGEROSITES, "Igen");
        ui->expectMessage("A feltöltés megtörtént");
        if (!UtalasAlapraAllitas(3)) throw std::runtime_error("the reset stopped");
    }
    bool regiVagyUj() const {
        const std::string b = readFile(UTALfile.path());
        return b == regi || b == uj;
    }
    std::string regi, uj;
};

TEST_F(UtalasAlapraTobbPeldany, AColleagueReadingDuringTheResetSeesTheOldTableOrTheNewOne) {
    // held after its first read of February's work-number shares: today's
    // January is built by then
    ASSERT_TRUE(tartottOlvasasUtan(
        "MSZH02.DTA", [this] { alapra(); },
        [this] {
            if (!regiVagyUj()) throw std::runtime_error("a half-built table");
        }));
    EXPECT_EQ(readFile(UTALfile.path()), uj);
}

TEST_F(UtalasAlapraTobbPeldany, AResetKilledAtAnyWriteLeavesTheOldTableOrTheNewOne) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        ASSERT_LE(n, 20);
        writeFile(UTALfile.path(), regi);
        const OlesVege v = irasElottMegolve(n, [this] { alapra(); });
        ASSERT_NE(v, OlesVege::Hibas);
        EXPECT_TRUE(regiVagyUj());
        if (v == OlesVege::Lefutott) {
            EXPECT_EQ(readFile(UTALfile.path()), uj);
            break;
        }
    }
}

}  // namespace
}  // namespace lbx::test
