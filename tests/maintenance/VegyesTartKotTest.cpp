// The check of the maintenance-obligation movements (mit 3).
#include <gtest/gtest.h>

#include "core/files/IOEredmeny.h"
#include "core/print/NyomtatFajl.h"
#include "maintenance/repair/Vegyes.h"
#include "platform/Codepage.h"
#include "tests/maintenance/JavitoTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using vegyes::RendbenGombClick;
using vegyes::Utana;

// Checks the stored movements against the payroll and the relationships, and follows a removed
// amount back into the balance of its obligation. SetUp() writes the employees, relationships,
// results and obligations; each test then writes its own movements, built by mozgas(), with
// mozgasok(). A dated movement of the current year needs a payroll result in its month, an undated
// one needs its relationship. The tests compare the files, their copies and the printed list, or a
// snapshot where nothing may change.
TKMtype mozgas(Integer ssz, Integer ev, Integer honap, const char* hatsz, Double osszeg,
               Integer jvssz, Integer hanyadik) {
    TKMtype t{};
    t.ssz = ssz;
    t.ev = ev;
    t.honap = honap;
    t.hatsz.set(hatsz);
    t.osszeg = osszeg;
    t.jvssz = jvssz;
    t.hanyadik = hanyadik;
    return t;
}

class VegyesTartKot : public JavitoTeszt {
  protected:
    void SetUp() override {
        JavitoTeszt::SetUp();
        ev.dolgozok = {nevesDolgozo(7, "Minta", "Anna"), nevesDolgozo(8, "Kiss", "Béla")};
        ev.jogviszonyok = {jogviszonyRekord(7, 1, 1, "2025.01.01"),
                           jogviszonyRekord(8, 1, 1, "2025.01.01")};
        // Gives February a payroll file without a result of employee 7, so a February movement of
        // 7 fails for want of a result, not of a file.
        ev.berj[2] = {berjRekord(8, 1, 1, 1)};
        ev.berj[3] = {berjRekord(7, 1, 1, 1)};
        TKtype elso = kotelezettsegRekord(7, "12.Pk.123/2024");
        elso.ossz = 300000;
        elso.hatra = 100000;
        TKtype masodik = elso;  // the same decision again: only the first is credited
        TKtype nullas = kotelezettsegRekord(8, "3.Pk.9/2023");
        nullas.hatra = 5000;  // no total: no balance kept
        ev.kotelezettsegek = {elso, masodik, nullas};
        ev.iras();
    }
    void mozgasok(const std::vector<TKMtype>& t) { rekordokIrasa(C("TARTKOTMOZG.DTA"), t); }
};

TEST_F(VegyesTartKot, MovementsWithoutPayrollAreRemovedPrintedAndCreditedBack) {
    // The first and the fourth movement go, the other three stay in their order. The two undated
    // ones differ only in the relationship number: 8/2 does not exist, 8/1 does.
    mozgasok({mozgas(7, 2025, 2, "12.Pk.123/2024", 25000, 1, 1),   // February has no result of 7
              mozgas(7, 2024, 12, "12.Pk.123/2024", 30000, 1, 1),  // another year stays
              mozgas(7, 2025, 3, "12.Pk.123/2024", 25000, 1, 1),   // its result exists
              mozgas(8, 0, 0, "3.Pk.9/2023", 4000, 2, 0),          // undated, no relationship
              mozgas(8, 0, 0, "3.Pk.9/2023", 4000, 1, 0)});        // undated, relationship exists
    const std::string regiMozg = readFile(C("TARTKOTMOZG.DTA"));
    const std::string regiKot = readFile(C("TARTASIKOT.DTA"));
    ui->expectAsk("Biztosan indíthatom?", true);
    EXPECT_EQ(RendbenGombClick(3), Utana::Bezar);

    const auto marad = rekordokOlvasasa<TKMtype>(C("TARTKOTMOZG.DTA"));
    ASSERT_EQ(marad.size(), 3u);
    EXPECT_EQ(marad[0].ev, 2024);
    EXPECT_EQ(marad[1].honap, 3);
    EXPECT_EQ(marad[2].jvssz, 1);
    const auto kot = rekordokOlvasasa<TKtype>(C("TARTASIKOT.DTA"));
    // 100000 + 25000 = 125000. The repeated decision keeps its 100000, and the removed 4000 leaves
    // the obligation without a total at 5000.
    EXPECT_EQ(kot[0].hatra, 125000);
    EXPECT_EQ(kot[1].hatra, 100000);
    EXPECT_EQ(kot[2].hatra, 5000);
    EXPECT_EQ(readFile(C("TARTKOTMOZG_20250410_093005.DTA")), regiMozg);
    EXPECT_EQ(readFile(C("TARTASIKOT_20250410_093005.DTA")), regiKot);

    // The list is stored in a code page, so it is converted for the search below, while the golden
    // comparison takes it as it was written.
    const std::string lista = readFile(NyomtatFile.path());
    EXPECT_NE(
        toUtf8(lista).find("   7   1  1 2025  2       12.Pk.123/2024       25'000 Minta Anna" +
                           std::string(20, ' ') + "\r\n"),
        std::string::npos);
    EXPECT_TRUE(goldenEgyezik(lista, "tartkot_ellenorzes.txt"));
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Only February and March got results in SetUp(). For May the missing file is an error that leaves
// RendbenGombClick(), not a month without results, which would have removed the movement.
TEST_F(VegyesTartKot, AMonthWithoutPayrollFileStopsBeforeAnythingChanges) {
    mozgasok({mozgas(7, 2025, 5, "12.Pk.123/2024", 25000, 1, 1)});
    const auto elotte = pillanatkep();
    ui->expectAsk("Biztosan indíthatom?", true);
    EXPECT_THROW(RendbenGombClick(3), IOError);
    EXPECT_EQ(pillanatkep(), elotte);
}

TEST_F(VegyesTartKot, AnEmptyRelationshipFileChangesNothing) {
    mozgasok({mozgas(7, 2025, 3, "12.Pk.123/2024", 25000, 1, 1)});
    // Replaces the file from SetUp() before the snapshot is taken. Without relationships each
    // undated movement would count as ownerless, so the run has to stop here.
    rekordokIrasa(Y("JOGVISZ.DTA"), std::vector<JVtype>{});
    const auto elotte = pillanatkep();
    ui->expectAsk("Biztosan indíthatom?", true).expectMessage("jogviszony fájl üres");
    RendbenGombClick(3);
    EXPECT_EQ(pillanatkep(), elotte);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
