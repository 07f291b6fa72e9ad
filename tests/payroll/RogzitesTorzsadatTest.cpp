// A storing finds its employee and relationship in the data folder's master
// files and is refused, nothing written, when either is gone; a normal
// computation whose working time is gone is stored and the operator told.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "masterdata/employees/DolgozoLista.h"
#include "payroll/engine/NormSZ.h"
#include "platform/InstallSettings.h"
#include "tests/payroll/RogzitesTeszt.h"

namespace lbx::test {
namespace {

class RogzitesTorzsadat : public RogzitesAlap {
  protected:
    // Every file of the data folder (relative path -> bytes).
    static std::map<std::string, std::string> adatok() {
        std::map<std::string, std::string> k;
        for (const auto& e : std::filesystem::recursive_directory_iterator(MunkaKonyvtar))
            if (e.is_regular_file())
                k[std::filesystem::relative(e.path(), MunkaKonyvtar).string()] =
                    readFile(e.path().string());
        return k;
    }
    static std::string y(const char* nev) { return szintUtvonal(Szint::Y, nev); }
};

// Computed before a colleague's change, stored after it: refused with the
// message, and the data folder as the change left it.
TEST_F(RogzitesTorzsadat, AStoringForAnEmployeeOrRelationshipGoneMeanwhileIsRefused) {
    struct Eset {
        const char* nev;
        std::function<void()> valtozas;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {"the employee deleted from the list",
         [this] {
             const DRtype dr = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"))[0];
             ui->expectAsk("Biztosan töröljem a dolgozót és összes jogviszonyát?", true);
             ASSERT_EQ(DolgozoTorles({"", dr}), TorlesEredmeny::torolve);
         },
         ROGZITES_DOLGOZO_NINCS},
        {"the employee's number now another person's",
         [] {
             DRtype dr = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"))[0];
             dr.adoazon.set("8999999999");
             rekordokIrasa(y("DOLGADAT.DTA"), std::vector<DRtype>{dr});
         },
         ROGZITES_DOLGOZO_NINCS},
        {"no employee file", [] { std::filesystem::remove(y("DOLGADAT.DTA")); },
         ROGZITES_DOLGOZO_NINCS},
        {"the relationship deleted", [] { rekordokIrasa(y("JOGVISZ.DTA"), std::vector<JVtype>{}); },
         ROGZITES_JOGVISZONY_NINCS},
        {"the relationship's number now another relationship's",
         [] {
             JVtype jv = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"))[0];
             jv.belep.set("2025.02.01");
             rekordokIrasa(y("JOGVISZ.DTA"), std::vector<JVtype>{jv});
         },
         ROGZITES_JOGVISZONY_NINCS},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        torzsadat({5});
        rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(5, 1, 1, 0, ROGZ_HONAP)});
        rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{});
        rekordokIrasa(evFajl("BERD"), std::vector<JRtype>{});
        SzamfejtesAllapot a = allapot({sor("1101", 400000), sor("900129", 30000)});
        RogzitesMunkamenet m(ROGZ_HONAP);
        e.valtozas();
        const auto elotte = adatok();
        ui->expectMessage(e.uzenet);
        const RogzitesEredmeny r = SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
        EXPECT_FALSE(r.tarolva);
        EXPECT_EQ(adatok(), elotte);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

// The storing series follows the master files: an employee added after the
// series' first storing is found, one deleted later is not.
TEST_F(RogzitesTorzsadat, TheSeriesReadsTheMasterFilesAgainWhenTheyChange) {
    RogzitesMunkamenet m(ROGZ_HONAP);
    SzamfejtesAllapot a = allapot({sor("1101", 400000)});
    ASSERT_TRUE(SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).tarolva);
    torzsadat({5, 6});
    rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(6, 1, 1, 0, ROGZ_HONAP),
                                                       hmiHonap(5, 1, 1, 0, ROGZ_HONAP)});
    SzamfejtesAllapot b = allapot({sor("1101", 400000)});
    b.DR.ssz = b.JV.ssz = b.JVM.ssz = b.BJ.ssz = 6;
    EXPECT_TRUE(SzamfejtesRogzites(b, m, ROGZ_PROGRAMDATUM).tarolva);
    torzsadat({6});
    SzamfejtesAllapot c = allapot({sor("1101", 400000)});
    ui->expectMessage(ROGZITES_DOLGOZO_NINCS);
    EXPECT_FALSE(SzamfejtesRogzites(c, m, ROGZ_PROGRAMDATUM).tarolva);
    EXPECT_EQ(rekordokOlvasasa<BJtype>(evFajl("BERJ")).size(), 2u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// "Rögzítés" refused leaves the form's buttons as they were.
TEST_F(RogzitesTorzsadat, ARefusedStoringLeavesTheFormAsItWas) {
    std::filesystem::remove(y("DOLGADAT.DTA"));
    NormSZ f{allapot({sor("1101", 400000)})};
    f.v.RogzitesGomb = f.v.UjraGomb = true;
    ui->expectMessage(ROGZITES_DOLGOZO_NINCS);
    EXPECT_FALSE(RogzitesGombClick(f, ROGZ_PROGRAMDATUM));
    EXPECT_TRUE(f.v.RogzitesGomb);
    EXPECT_TRUE(f.v.UjraGomb);
    EXPECT_FALSE(f.valtozott);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A normal computation whose working-time record is no longer free is
// stored, and the operator is told; the developer sees the routine's own
// text. An individual computation claims none and tells nothing.
TEST_F(RogzitesTorzsadat, TheOperatorIsToldWhenTheWorkingTimeToClaimIsGone) {
    struct Eset {
        const char* nev;
        bool fejleszto;
        Integer modszer;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {"normal computation", false, 0, ROGZITES_HMI_HIANYZIK},
        {"normal computation, developer environment", true, 0, HMI_TAROLASI_HIBA},
        {"individual computation", false, 3, nullptr},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        installSettings().set(setting::FejlesztoiKornyezet, e.fejleszto ? "1" : "0");
        rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(5, 1, 1, 1, ROGZ_HONAP)});
        rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{berjRekord(5, 1, 1, 1)});
        SzamfejtesAllapot a = allapot({sor("1101", 400000)}, 1, e.modszer);
        RogzitesMunkamenet m(ROGZ_HONAP);
        if (e.uzenet) ui->expectMessage(e.uzenet);
        const RogzitesEredmeny r = SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM);
        EXPECT_TRUE(r.tarolva);
        EXPECT_EQ(r.hanyadik, 2);
        EXPECT_EQ(rekordokOlvasasa<BJtype>(evFajl("BERJ")).size(), 2u);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

}  // namespace
}  // namespace lbx::test
