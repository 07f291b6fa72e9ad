// Stores of two workstations at once, as real processes on one data folder
// (each with its own program folder): a workstation held between its read
// of the shared file and its write while the other one stores its own
// employee's records loses neither workstation's records. The leave record
// (CSALSZAB.DTA) and the write-back of the cafeteria accounts (CAFBANK.DTA).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/Cafeteria.h"
#include "platform/Paths.h"
#include "tests/masterdata/SzamlaTesztAlap.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

std::string kesz;  // the other workstation's signal file
pid_t masik = -1;  // the other workstation

void szabadsagTarolas(Integer ssz) {
    SZABrek = csaladRekord(ssz);
    CSALSZABfile.assign(pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"}));
    szabTarolas();
}

// Held after its read: the other workstation stores employee 9, waited for
// as long as it can get on (a while when it cannot).
void masikTarol() {
    szabTarolasOlvasasUtan = nullptr;
    masik = gyerekben([] {
        szabadsagTarolas(9);
        writeFile(kesz, "1");
    });
    const auto vege = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (!std::filesystem::exists(kesz) && std::chrono::steady_clock::now() < vege)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

class SzabadsagTobbPeldany : public TorzsadatTeszt {};

TEST_F(SzabadsagTobbPeldany, ANewEmployeesLeaveStoredMeanwhileIsNotWrittenOver) {
    for (int kor = 0; kor < 3; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        const std::string szab = pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"});
        rekordokIrasa(szab, std::vector<SZABtype>{csaladRekord(1), csaladRekord(2)});
        kesz = *dir / ("kesz" + std::to_string(kor));
        szabTarolasOlvasasUtan = masikTarol;
        szabadsagTarolas(8);
        ASSERT_TRUE(bevar(masik));
        std::map<Integer, int> db;
        for (const SZABtype& r : rekordokOlvasasa<SZABtype>(szab)) ++db[r.ssz];
        EXPECT_EQ(db, (std::map<Integer, int>{{1, 1}, {2, 1}, {8, 1}, {9, 1}}));
        if (HasFailure()) return;
    }
}

// Held after its read of CAFBANK.DTA: the other workstation writes back the
// accounts of employee MASIK (masikSzamla) from its own work copy.
CAFBtype masikSzamla{};
void masikVisszair() {
    cafVisszairasOlvasasUtan = nullptr;
    masik = gyerekben([] {
        ProgramKonyvtar = ProgramKonyvtar + "-masik";
        DRrek.ssz = MASIK;
        rekordokIrasa(pathJoin({ProgramKonyvtar, CegKonyvtar, "CAFBMUNK.DTA"}),
                      std::vector<CAFBtype>{masikSzamla});
        CAFvisszairas();
        writeFile(kesz, "1");
    });
    const auto vege = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (!std::filesystem::exists(kesz) && std::chrono::steady_clock::now() < vege)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

class CafeteriaTobbPeldany : public SzamlaTeszt {};

TEST_F(CafeteriaTobbPeldany, AnotherWorkstationsWriteBackMeanwhileStays) {
    for (int kor = 0; kor < 3; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        evFajlIras("CAFBANK.DTA", std::vector<CAFBtype>{cafSzamla(DOLGOZO, "85031", 1),
                                                        cafSzamla(MASIK, "85032", 2)});
        DRrek.ssz = DOLGOZO;
        rekordokIrasa(pathJoin({ProgramKonyvtar, CegKonyvtar, "CAFBMUNK.DTA"}),
                      std::vector<CAFBtype>{cafSzamla(DOLGOZO, "85033", 3)});
        kesz = *dir / ("caf-kesz" + std::to_string(kor));
        masikSzamla = cafSzamla(MASIK, "85031", 1);
        cafVisszairasOlvasasUtan = masikVisszair;
        CAFvisszairas();
        ASSERT_TRUE(bevar(masik));
        std::map<Integer, std::string> kodok;
        for (const CAFBtype& r : evFajlOlvasas<CAFBtype>("CAFBANK.DTA"))
            kodok[r.ssz] += Levag(r.kod.get()) + " ";
        EXPECT_EQ(kodok, (std::map<Integer, std::string>{{DOLGOZO, "85033 "}, {MASIK, "85031 "}}));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lbx::test
