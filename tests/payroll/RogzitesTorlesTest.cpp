// Deleting a stored computation: the round trip back to the files before
// storing, the logs, the advances given back, the garnishments undone and
// the refusals.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "payroll/engine/BSZlista.h"
#include "payroll/storing/SzamfejtesTorles.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/payroll/RogzitesTeszt.h"

namespace lbx::test {
namespace {

class RogzitesTorlesTeszt : public RogzitesAlap {
  protected:
    // The confirmation form answers `ok`.
    void megerosites(bool munkaidoIs) {
        // Stands in for the real form under its registered name. Its ok carries the working-time
        // box, not the consent to delete: with false the deletion goes on and merely keeps the
        // working time.
        urlapNyitoRegisztralas("THMIDtorlesForm", [munkaidoIs](const UrlapKeres&) {
            UrlapValasz v;
            v.megnyilt = true;
            v.ok = munkaidoIs;
            return v;
        });
    }
    // Stores through a session of its own and returns the serial, so a test can check in one line
    // that the storing it builds on went as planned.
    int tarol(std::vector<JRtype> sorok, int honap = ROGZ_HONAP) {
        SzamfejtesAllapot a = allapot(std::move(sorok));
        a.urlap.honap = honap;
        RogzitesMunkamenet m(honap);
        return SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).hanyadik;
    }
    // Queues the form's answer, the question and the closing message before the click, since the
    // click raises them in one go. The record number counts within the month's copy, not the data
    // file.
    bool torol(bool munkaidoIs, int rekord = 0, int honap = ROGZ_HONAP,
               const JVtype* jv = nullptr) {
        megerosites(munkaidoIs);
        ui->expectAsk(TORLES_KERDES, true);
        ui->expectMessage(munkaidoIs ? TORLES_KESZ_MUNKAIDOVEL : TORLES_KESZ);
        JVtype j = jv ? *jv : allapot({}).JV;
        return TorlesGombClick(honap, listaSor(rekord, honap), j);
    }
    // The result line the payroll list shows for record `rekord` of the copy.
    static std::string listaSor(int rekord, int honap = ROGZ_HONAP) {
        // Reads the copy, which storing refreshes, so a line can be built straight after tarol. A
        // number past the end throws from at() and the test fails there.
        const auto m = rekordokOlvasasa<BJtype>(haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", honap));
        return BSZbjSor(m.at(static_cast<std::size_t>(rekord)), rekord, honap);
    }
};

TEST_F(RogzitesTorlesTeszt, BoxClearedGivesBackTheFilesOfBeforeStoring) {
    // A foreign result stands in the files beforehand, so the deletion has to remove one record
    // and its rows and cannot pass by emptying the files.
    rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{berjRekord(9, 1, 1, 1)});
    rekordokIrasa(evFajl("BERD"), std::vector<JRtype>{berdSor(9, 1, 1, 1, "1101", 1)});
    rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(5, 1, 1, 0, ROGZ_HONAP)});
    const std::string berj = readFile(evFajl("BERJ")), berd = readFile(evFajl("BERD")),
                      hmid = readFile(evFajl("HMID"));
    ASSERT_EQ(tarol({sor("1101", 400000), sor("6101", 60000)}), 1);
    // Employee 9's result is record 0, so the one just stored is record 1.
    ASSERT_TRUE(torol(false, 1));
    // Equal bytes mean that record order and file length are restored too. For the working time it
    // means that the serial written by storing is back at 0.
    EXPECT_EQ(readFile(evFajl("BERJ")), berj);
    EXPECT_EQ(readFile(evFajl("BERD")), berd);
    EXPECT_EQ(readFile(evFajl("HMID")), hmid);
    // The deleted result is not lost: it moves to the TBRJ log with the time of deletion, and its
    // two rows move to TBRD.
    const auto tbrj = rekordokOlvasasa<BJtype>(evFajl("TBRJ"));
    ASSERT_EQ(tbrj.size(), 1u);
    EXPECT_EQ(tbrj[0].ssz, 5);
    EXPECT_EQ(tbrj[0].torlido.get(), "2025.03.14 09:05:07");
    EXPECT_EQ(rekordokOlvasasa<JRtype>(evFajl("TBRD")).size(), 2u);
    EXPECT_EQ(BJrek.ssz, 5);
    // A new computation then finds the working time again.
    EXPECT_EQ(tarol({}), 1);
    // With the earlier result gone from BERJ its serial is free again, so the new computation gets
    // 1 once more and claims the same record.
    EXPECT_EQ(rekordokOlvasasa<HMItype>(evFajl("HMID"))[0].hanyadik, 1);
}

TEST_F(RogzitesTorlesTeszt, TickedBoxMovesTheWorkingTimeToItsLog) {
    rekordokIrasa(evFajl("HMID"), std::vector<HMItype>{hmiHonap(5, 1, 1, 0, ROGZ_HONAP),
                                                       hmiHonap(9, 1, 1, 0, ROGZ_HONAP)});
    ASSERT_EQ(tarol({}), 1);
    ASSERT_TRUE(torol(true));
    const auto hmid = rekordokOlvasasa<HMItype>(evFajl("HMID"));
    ASSERT_EQ(hmid.size(), 1u);
    EXPECT_EQ(hmid[0].ssz, 9);
    const auto hmtr = rekordokOlvasasa<HMItype>(evFajl("HMTR"));
    ASSERT_EQ(hmtr.size(), 1u);
    EXPECT_EQ(hmtr[0].ssz, 5);
    // The logged record keeps the serial of the deleted computation, unlike the box left clear,
    // where the record stays in HMID and its serial goes back to 0.
    EXPECT_EQ(hmtr[0].hanyadik, 1);
}

TEST_F(RogzitesTorlesTeszt, AdvancesAreGivenBackNewestFirst) {
    const std::string hetiber = szintUtvonal(Szint::Y, "HETIBER.DTA");
    ASSERT_EQ(tarol({sor("900129", 250)}), 1);
    // Written after the storing, so the withdrawn amounts are exactly these and the storing's own
    // settlement has not altered them.
    rekordokIrasa(hetiber, std::vector<HBtype>{
                               eloleg(5, 1, "2025.03.03", 1000, 100, "2025.03.14"),
                               eloleg(5, 1, "2025.04.03", 1000, 300, "2025.04.14"),
                               eloleg(5, 1, "2025.03.10", 1000, 200, "2025.03.14"),
                           });
    ASSERT_TRUE(torol(false));
    const auto h = rekordokOlvasasa<HBtype>(hetiber);
    // The 250 of row 900129 is given back from the latest March advance. The one of 03.10 returns
    // its whole 200 and loses its withdrawal date; the remaining 50 comes off the one of 03.03,
    // 100 - 50 = 50, which keeps its date because something is still withdrawn.
    EXPECT_EQ(h[0].visszavonva, 50);
    EXPECT_EQ(h[0].vvdatum.get(), "2025.03.14");
    EXPECT_EQ(h[1].visszavonva, 300);  // another month
    EXPECT_EQ(h[2].visszavonva, 0);
    EXPECT_EQ(h[2].vvdatum.get(), URES_DATUM);
}

TEST_F(RogzitesTorlesTeszt, GarnishmentsAreUndone) {
    ASSERT_EQ(tarol({}), 1);
    // The garnishment files are filled by hand after a storing that posted none, as if that
    // computation had posted them.
    rekordokIrasa(
        cegFajl("TARTASIKOT.DTA"),
        std::vector<TKtype>{kotelezettseg("H/1", 100000, 50000), kotelezettseg("H/0", 0, 0)});
    rekordokIrasa(cegFajl("TARTKOTMOZG.DTA"),
                  std::vector<TKMtype>{
                      mozgas("H/1", 150, 1, 1), mozgas("H/0", 70, 1, 1),
                      mozgas("H/1", 20, 0, 0),      // relationship and serial 0
                      mozgas("H/1", 999, 1, 1, 2),  // February
                      mozgas("H/1", 888, 2, 1),     // another relationship
                  });
    TKBtype alk = bontas("H/1", 1, 150, 40000, 0);
    alk.jvssz = 1;
    alk.hanyadik = 1;
    alk.ev = 2025;
    alk.honap = ROGZ_HONAP;
    TKBtype masik = alk;
    // Differs from the first split in its serial alone, so its survival shows that the serial is
    // part of the match.
    masik.hanyadik = 2;
    rekordokIrasa(cegFajl("TKBA2025.DTA"), std::vector<TKBtype>{alk, masik});
    rekordokIrasa(cegFajl("TARTKOTBONTAS2.DTA"),
                  std::vector<TKBtype>{bontas("H/1", 1, 0, 40000, 1000)});
    ASSERT_TRUE(torol(false));

    const auto kot = rekordokOlvasasa<TKtype>(cegFajl("TARTASIKOT.DTA"));
    // The movement with relationship and serial 0 counts towards the month's deletion too, so 150
    // + 20 comes back on top of the 50000.
    EXPECT_EQ(kot[0].hatra, 50000 + 150 + 20);
    EXPECT_EQ(kot[1].hatra, 0);  // no total amount: left as it is
    const auto mozg = rekordokOlvasasa<TKMtype>(cegFajl("TARTKOTMOZG.DTA"));
    // Three of the five movements go, including that of H/0, although its obligation is not
    // changed.
    ASSERT_EQ(mozg.size(), 2u);
    EXPECT_EQ(mozg[0].osszeg, 999);
    EXPECT_EQ(mozg[1].osszeg, 888);
    const auto tkba = rekordokOlvasasa<TKBtype>(cegFajl("TKBA2025.DTA"));
    ASSERT_EQ(tkba.size(), 1u);
    EXPECT_EQ(tkba[0].hanyadik, 2);
    // The applied split's 150 returns to the part of the same number: 1000 + 150.
    EXPECT_EQ(rekordokOlvasasa<TKBtype>(cegFajl("TARTKOTBONTAS2.DTA"))[0].hatra_van, 1150);
}

TEST_F(RogzitesTorlesTeszt, FlatRateSoleTraderIsDeletedFromTheLatestMonthBack) {
    JVtype jv = allapot({}).JV;
    jv.jelleg = 7;
    jv.atalanyadozo = 1;
    // SetUp provides free working time for March alone; the April computation needs its own.
    rekordokIrasa(haviFajl(adatEvKonyvtar(EvSzam), "HMID", 4),
                  std::vector<HMItype>{hmiHonap(5, 1, 1, 0, 4)});
    ASSERT_EQ(tarol({}, 3), 1);
    ASSERT_EQ(tarol({}, 4), 1);
    ui->expectMessage(TORLES_ATALANYADOZO);
    // Refused with a message before the question is asked, because April is still stored. Once
    // April is deleted the same March result can go.
    EXPECT_FALSE(TorlesGombClick(3, "sor [0]", jv));
    EXPECT_TRUE(torol(false, 0, 4, &jv));
    EXPECT_TRUE(torol(false, 0, 3, &jv));
    EXPECT_TRUE(rekordokOlvasasa<BJtype>(evFajl("BERJ")).empty());
}

TEST_F(RogzitesTorlesTeszt, RefusalsChangeNothing) {
    ASSERT_EQ(tarol({}), 1);
    const std::string berj = readFile(evFajl("BERJ"));
    const JVtype jv = allapot({}).JV;
    // No line is selected, so the click ends before the question.
    ui->expectMessage(TORLES_NINCS_KIJELOLVE);
    EXPECT_FALSE(TorlesGombClick(ROGZ_HONAP, "", jv));
    ui->expectAsk(TORLES_KERDES, false);
    EXPECT_FALSE(TorlesGombClick(ROGZ_HONAP, "sor [0]", jv));
    // Deleted by another workstation after the list was read.
    BJtype mar = berjRekord(5, 1, 1, 4);
    ui->expectMessage(TORLES_MAR_NINCS);
    EXPECT_FALSE(SzamfejtesTorles(mar, jv, ROGZ_HONAP, true));
    EXPECT_EQ(readFile(evFajl("BERJ")), berj);
    // A refused deletion leaves no trace in the log either.
    EXPECT_TRUE(rekordokOlvasasa<BJtype>(evFajl("TBRJ")).empty());
}

// A line read before the copy lost an earlier result deletes the result it
// showed, not the one now at its number; one gone meanwhile deletes nothing.
TEST_F(RogzitesTorlesTeszt, AStaleLineDeletesTheResultItShowedOrNone) {
    rekordokIrasa(evFajl("BERJ"), std::vector<BJtype>{berjRekord(9, 1, 1, 1)});
    ASSERT_EQ(tarol({}), 1);
    ASSERT_EQ(tarol({}), 2);
    // Taken while record 1 of the copy is still the result with serial 1.
    const std::string elso = listaSor(1);
    const std::string masolat = haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", ROGZ_HONAP);
    std::vector<BJtype> maradt = rekordokOlvasasa<BJtype>(evFajl("BERJ"));
    // Every later record moves up by one: number 1, which the kept line carries, now belongs to
    // serial 2, and serial 1 sits at number 0.
    maradt.erase(maradt.begin());  // 9/1 deleted by a colleague, the copy refreshed
    rekordokIrasa(evFajl("BERJ"), maradt);
    rekordokIrasa(masolat, maradt);
    const JVtype jv = allapot({}).JV;
    megerosites(false);
    ui->expectAsk(TORLES_KERDES, true);
    ui->expectMessage(TORLES_KESZ);
    ASSERT_TRUE(TorlesGombClick(ROGZ_HONAP, elso, jv));
    const auto berj = rekordokOlvasasa<BJtype>(evFajl("BERJ"));
    ASSERT_EQ(berj.size(), 1u);
    // Serial 2 survives, so the line was matched by the result it describes; going by its number
    // would have deleted this one.
    EXPECT_EQ(berj[0].hanyadik, 2);
    const std::string most = readFile(evFajl("BERJ"));
    megerosites(false);
    ui->expectAsk(TORLES_KERDES, true);
    // The same line now describes a result that no longer exists. The question is still asked,
    // since the loss shows up when the result is looked for.
    ui->expectMessage(TORLES_MAR_NINCS);
    EXPECT_FALSE(TorlesGombClick(ROGZ_HONAP, elso, jv));
    EXPECT_EQ(readFile(evFajl("BERJ")), most);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
