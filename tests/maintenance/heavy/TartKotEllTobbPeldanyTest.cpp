// The check of the maintenance-obligation movements while a colleague
// stores a movement, as real processes on one data folder, with the window
// between the check's read of the movements and its rewrite held open: the
// colleague's movement waits for the rewrite and is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "maintenance/repair/Vegyes.h"
#include "platform/Clock.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {
namespace {

TKMtype mozgas(Integer ssz, Integer honap, const char* hatsz, Double osszeg) {
    TKMtype t{};
    t.ssz = ssz;
    t.ev = 2025;
    t.honap = honap;
    t.hatsz.set(hatsz);
    t.osszeg = osszeg;
    t.jvssz = 1;
    t.hanyadik = 1;
    return t;
}

class TartKotEllTobbPeldany : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        MaiDatum = "2025.04.10";
        setFixedNow(DateTime{2025, 4, 10, 9, 30, 5});
        ev.dolgozok = {nevesDolgozo(7, "Minta", "Anna"), nevesDolgozo(8, "Kiss", "Béla")};
        ev.jogviszonyok = {jogviszonyRekord(7, 1, 1, "2025.01.01"),
                           jogviszonyRekord(8, 1, 1, "2025.01.01")};
        ev.berj[2] = {berjRekord(8, 1, 1, 1)};
        TKtype k = kotelezettsegRekord(7, "12.Pk.123/2024");
        k.ossz = 300000;
        k.hatra = 100000;
        ev.kotelezettsegek = {k, kotelezettsegRekord(8, "3.Pk.9/2023")};
        ev.iras();
        rekordokIrasa(mozgasFajl(), std::vector<TKMtype>{
                                        mozgas(7, 2, "12.Pk.123/2024", 25000),  // no result: goes
                                        mozgas(8, 2, "3.Pk.9/2023", 4000)});    // stays
    }
    static std::string mozgasFajl() { return szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"); }
    TorzsadatEv ev;
};

TEST_F(TartKotEllTobbPeldany, AMovementStoredDuringTheCheckIsKept) {
    const TKMtype uj = mozgas(8, 2, "3.Pk.9/2023", 6000);
    ASSERT_TRUE(tartottOlvasasUtan(
        "TARTKOTMOZG.DTA",
        [] {
            AllandoValaszUi valasz(true);
            setUi(&valasz);
            vegyes::TartKotEll();
        },
        [&] { hozzafuz(mozgasFajl(), std::vector<TKMtype>{uj}); }));
    const std::vector<TKMtype> t = rekordokOlvasasa<TKMtype>(mozgasFajl());
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].osszeg, 4000);
    EXPECT_EQ(t[1].osszeg, 6000);
    EXPECT_EQ(rekordokOlvasasa<TKtype>(szintUtvonal(Szint::C, "TARTASIKOT.DTA")).at(0).hatra,
              125000);
}

}  // namespace
}  // namespace lbx::test
