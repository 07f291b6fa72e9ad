// The restore of deleted employees and relationships, and the rebuilding of
// missing relationships from the stored payroll.
#include <gtest/gtest.h>

#include <cstring>

#include "maintenance/repair/Visszaallitas.h"
#include "platform/Paths.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

// Restores deleted records in two ways: by a line chosen from a list, and by a sweep over the
// stored payroll. The dolgvissza functions list and restore employees and rebuild missing
// relationships and work data, while the jogvvissza functions restore single relationships. A
// restored record moves from its TORL file to the end of the live one, and only if its key is free
// there. Several tests keep a list that has gone stale on purpose, because a line must find its
// own record by content and not by its place in the file.
class Visszaallitas : public JavitoTeszt {};

TEST_F(Visszaallitas, PayrollWithoutAnyEmployeeRecordGetsOneRestorableStub) {
    ev.dolgozok = {dolgozoRekord(1)};
    // Employee 12 has payroll records in three files and no employee record, which must still give
    // a single stub.
    ev.berj[3] = {berjRekord(1, 1, 1, 1), berjRekord(12, 1, 1, 1)};
    ev.berd[3] = {berdSor(12, 1, 1, 1, "10000", 1)};
    ev.berd[5] = {berdSor(12, 1, 1, 1, "10000", 1)};
    ev.iras();
    dolgvissza::HianyzokEllenorzese();
    dolgvissza::HianyzokEllenorzese();  // the stub is found the second time
    const auto sorok = dolgvissza::ListaBetoltes();
    ASSERT_EQ(sorok.size(), 1u);
    // The stub's text has 22 characters and is filled up with 18 blanks to the 40 columns of the
    // name. The blank fields after it take 10, 13 and 11 columns.
    EXPECT_EQ(sorok[0].sor, "   12 Hiányzó (sérült) adat!" + std::string(18, ' ') + " " +
                                std::string(10 + 1 + 13 + 1 + 11, ' ') + "    [0]");
    // The check goes through the month files beyond those with data, so month 12 has a file
    // afterwards too.
    EXPECT_TRUE(fileExists(Y("BERJ12.DTA")));

    ui->expectAsk("Valóban visszaállíthatom?", true);
    // The stub is restored like an ordinary deleted employee: it leaves TORLDOLG.DTA and goes to
    // the end of DOLGADAT.DTA.
    EXPECT_TRUE(dolgvissza::VisszaGombClick(&sorok[0]));
    const auto dr = rekordokOlvasasa<DRtype>(Y("DOLGADAT.DTA"));
    ASSERT_EQ(dr.size(), 2u);
    EXPECT_EQ(dr[1].ssz, 12);
    EXPECT_TRUE(rekordokOlvasasa<DRtype>(Y("TORLDOLG.DTA")).empty());
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Visszaallitas, AnEmployeeWhoseNumberIsInUseStaysDeleted) {
    ev.dolgozok = {nevesDolgozo(5, "Élő", "Ede")};
    ev.iras();
    // Number 5 is in use by a living employee, and number 6 is free but wanted by two deleted
    // records.
    rekordokIrasa(Y("TORLDOLG.DTA"),
                  std::vector<DRtype>{nevesDolgozo(5, "Régi", "Ede"), nevesDolgozo(6, "Hat", "A"),
                                      nevesDolgozo(6, "Hat", "B")});
    const auto elotte = pillanatkep();
    ui->expectAsk("Valóban visszaállíthatom?", true).expectMessage("van már 5 sorszámú dolgozó");
    // The list is a temporary that lives until the end of the full expression, so the pointer to
    // its first line is valid during the call.
    EXPECT_FALSE(dolgvissza::VisszaGombClick(&dolgvissza::ListaBetoltes()[0]));
    EXPECT_EQ(pillanatkep(), elotte);

    // The first record of 6 comes back and takes the number, which blocks the second. With the 5
    // that was blocked from the start, two records stay deleted.
    ui->expectAsk("Biztosan helyreállíthatok mindenkit?", true)
        .expectMessage("2 rekord a törölt adatok között maradt");
    EXPECT_TRUE(dolgvissza::OsszesVisszaGombClick());
    const auto dr = rekordokOlvasasa<DRtype>(Y("DOLGADAT.DTA"));
    ASSERT_EQ(dr.size(), 2u);
    EXPECT_EQ(dr[1].ker_nev1.get().substr(0, 1), "A");
    const auto torolt = rekordokOlvasasa<DRtype>(Y("TORLDOLG.DTA"));
    ASSERT_EQ(torolt.size(), 2u);
    EXPECT_EQ(torolt[0].ssz, 5);
    EXPECT_EQ(torolt[1].ker_nev1.get().substr(0, 1), "B");
    EXPECT_TRUE(fileExists(Y("AUTOMENT/DOLGADAT.001")));
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The list a workstation shows goes stale when another one restores an
// employee: each line still restores its own employee, the very record where
// two share number and tax id, and a line whose employee is gone is refused.
TEST_F(Visszaallitas, AStaleLineRestoresItsOwnEmployeeOrIsRefused) {
    ev.dolgozok = {nevesDolgozo(1, "Élő", "Ede")};
    ev.iras();
    // The two records of 6 are given no tax id of their own, so only the rest of the record can
    // tell them apart.
    rekordokIrasa(Y("TORLDOLG.DTA"),
                  std::vector<DRtype>{nevesDolgozo(4, "Négy", "A", "8123456712"),
                                      nevesDolgozo(5, "Öt", "B", "8234567823"),
                                      nevesDolgozo(6, "Hat", "C"), nevesDolgozo(6, "Hat", "D")});
    // This list is kept through all the restores below while the file gets shorter, so its lines
    // no longer match the positions in the file.
    const auto sorok = dolgvissza::ListaBetoltes();
    ASSERT_EQ(sorok.size(), 4u);
    // Another workstation restores employee 4 meanwhile.
    ui->expectAsk("Valóban visszaállíthatom?", true);
    ASSERT_TRUE(dolgvissza::VisszaGombClick(&dolgvissza::ListaBetoltes()[0]));

    ui->expectAsk("Valóban visszaállíthatom?", true);
    // With employee 4 gone from the file, the second place holds the first record of 6. Going by
    // position would bring back the wrong person.
    EXPECT_TRUE(dolgvissza::VisszaGombClick(&sorok[1]));
    ui->expectAsk("Valóban visszaállíthatom?", true);
    // Only two records are left, both with number 6. A match by number and tax id alone would stop
    // at the first one, so the whole record has to decide.
    EXPECT_TRUE(dolgvissza::VisszaGombClick(&sorok[3]));
    auto dr = rekordokOlvasasa<DRtype>(Y("DOLGADAT.DTA"));
    ASSERT_EQ(dr.size(), 4u);
    EXPECT_EQ(dr[2].ssz, 5);
    EXPECT_EQ(dr[2].adoazon.get(), "8234567823");
    EXPECT_EQ(dr[3].ker_nev1.get().substr(0, 1), "D");
    const auto torolt = rekordokOlvasasa<DRtype>(Y("TORLDOLG.DTA"));
    ASSERT_EQ(torolt.size(), 1u);
    EXPECT_EQ(torolt[0].ker_nev1.get().substr(0, 1), "C");

    const auto elotte = pillanatkep();
    // Number 4 is in use again by now, but the message says that the record is no longer among the
    // deleted ones: the missing record is reported, not the occupied number.
    ui->expectAsk("Valóban visszaállíthatom?", true)
        .expectMessage(
            "Nem lehetett visszaállítani, mivel a(z) 4 sorszámú dolgozó már nincs a "
            "törölt dolgozók között!");
    EXPECT_FALSE(dolgvissza::VisszaGombClick(&sorok[0]));
    EXPECT_EQ(pillanatkep(), elotte);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A deleted record may carry the number of another person's deleted record:
// the line restores its own person (also when the record was changed since
// the list was read), and never the other one.
TEST_F(Visszaallitas, ALineNeverRestoresAnotherPersonOfTheSameNumber) {
    const DRtype anna = nevesDolgozo(5, "Első", "Anna", "8111111111");
    const DRtype bela = nevesDolgozo(5, "Második", "Béla", "8222222222");
    // The whole record no longer equals the one in the list, so it has to be found by its number
    // and tax id.
    DRtype belaMost = bela;  // deleted again after a change of its data
    belaMost.tajszam.set("123456789");
    struct Eset {
        const char* nev;
        std::vector<DRtype> torolt;  // TORLDOLG.DTA when the line is chosen
        // True if the line must still restore its person, false if it must be refused.
        bool vissza;
    };
    const Eset esetek[] = {
        {"changed since", {anna, belaMost}, true},
        {"gone", {anna}, false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Both files are written anew for each case, since the case before may have moved a
        // record. The list is then read while both persons are still there, and only after that is
        // the deleted file replaced.
        rekordokIrasa(Y("DOLGADAT.DTA"), std::vector<DRtype>{nevesDolgozo(1, "Élő", "Ede")});
        rekordokIrasa(Y("TORLDOLG.DTA"), std::vector<DRtype>{anna, bela});
        const auto sorok = dolgvissza::ListaBetoltes();
        ASSERT_EQ(sorok.size(), 2u);
        rekordokIrasa(Y("TORLDOLG.DTA"), e.torolt);
        const auto elotte = pillanatkep();
        ui->expectAsk("Valóban visszaállíthatom?", true);
        // A successful restore shows no message, so one is queued only for the refused case.
        if (!e.vissza)
            ui->expectMessage(
                "Nem lehetett visszaállítani, mivel a(z) 5 sorszámú dolgozó már nincs a "
                "törölt dolgozók között!");
        EXPECT_EQ(dolgvissza::VisszaGombClick(&sorok[1]), e.vissza);
        EXPECT_TRUE(ui->done()) << ui->report();
        const auto dr = rekordokOlvasasa<DRtype>(Y("DOLGADAT.DTA"));
        const auto torolt = rekordokOlvasasa<DRtype>(Y("TORLDOLG.DTA"));
        if (!e.vissza) {
            EXPECT_EQ(pillanatkep(), elotte);
            continue;
        }
        ASSERT_EQ(dr.size(), 2u);
        EXPECT_EQ(dr[1].adoazon.get(), "8222222222");
        // The record comes back as it stands in the file now, with the changed tajszam, and not as
        // it was when the list was read.
        EXPECT_EQ(dr[1].tajszam.get(), "123456789");
        ASSERT_EQ(torolt.size(), 1u);
        EXPECT_EQ(torolt[0].adoazon.get(), "8111111111");
    }
}

// Relationships likewise: after another workstation restored relationship 3,
// its line in a list read before is refused and the later lines still bring
// back their own relationship.
TEST_F(Visszaallitas, AStaleRelationshipLineRestoresItsOwnRelationshipOrIsRefused) {
    ev.dolgozok = {nevesDolgozo(4, "Négy", "Nóra")};
    ev.iras();
    rekordokIrasa(Y("TORLJOGV.DTA"), std::vector<JVtype>{jogviszonyRekord(4, 2, 1, "2025.01.01"),
                                                         jogviszonyRekord(4, 3, 1, "2025.02.01"),
                                                         jogviszonyRekord(4, 4, 1, "2025.03.01")});
    const auto sorok = jogvvissza::JVlistaBetoltes();
    ASSERT_EQ(sorok.size(), 3u);
    ui->expectMessage("A helyreállítás megtörtént!");
    // Restores relationship 3 through a list of its own, so sorok still shows all three lines.
    ASSERT_TRUE(jogvvissza::HelyreAllitas(jogvvissza::JVlistaBetoltes()[1]));  // elsewhere

    const auto elotte = pillanatkep();
    ui->expectMessage(
        "Nem lehetett helyreállítani, mivel a(z) 4 sorszámú dolgozó 3 sorszámú jogviszonya már "
        "nincs a törölt jogviszonyok között!");
    EXPECT_FALSE(jogvvissza::HelyreAllitas(sorok[1]));
    EXPECT_EQ(pillanatkep(), elotte);
    ui->expectMessage("A helyreállítás megtörtént!");
    // The file now holds only relationships 2 and 4, so the third line points past its end by
    // position and has to be found by its key.
    EXPECT_TRUE(jogvvissza::HelyreAllitas(sorok[2]));
    const auto jv = rekordokOlvasasa<JVtype>(Y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 2u);
    EXPECT_EQ(jv[0].jvssz, 3);
    EXPECT_EQ(jv[1].jvssz, 4);
    const auto torolt = rekordokOlvasasa<JVtype>(Y("TORLJOGV.DTA"));
    ASSERT_EQ(torolt.size(), 1u);
    EXPECT_EQ(torolt[0].jvssz, 2);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A relationship restored by its line brings its deleted work data back
// with it, those whose key is free; the others, and the work data of other
// relationships, stay deleted.
TEST_F(Visszaallitas, ARestoredRelationshipBringsItsDeletedWorkDataWhoseKeyIsFree) {
    ev.dolgozok = {nevesDolgozo(4, "Négy", "Nóra")};
    ev.munkaadatok = {munkaadatRekord(4, 1, 1, "2025.01.01"),
                      munkaadatRekord(4, 2, 2, "2025.06.01")};
    ev.iras();
    rekordokIrasa(Y("TORLJOGV.DTA"), std::vector<JVtype>{jogviszonyRekord(4, 2, 1, "2025.01.01")});
    // Of these, 4/2/1 and 4/2/3 are free and come back. 4/2/2 is taken by a living record, and
    // 4/3/1 belongs to another relationship.
    const std::vector<JVMtype> torolt = {
        munkaadatRekord(4, 2, 1, "2025.01.01"), munkaadatRekord(4, 3, 1, "2025.01.01"),
        munkaadatRekord(4, 2, 2, "2025.03.01"), munkaadatRekord(4, 2, 3, "2025.05.01")};
    rekordokIrasa(Y("TORLJOGVMUNK.DTA"), torolt);
    // Only 4/2/2 is counted in the message. 4/3/1 stays deleted as well, but it was never part of
    // this restore.
    ui->expectMessage(
        "A helyreállítás megtörtént!\n1 kiegészítő adata a törölt adatok között maradt, mert a "
        "sorszáma már foglalt.");
    ASSERT_TRUE(jogvvissza::HelyreAllitas(jogvvissza::JVlistaBetoltes()[0]));
    auto jvmKulcsok = [](const std::vector<JVMtype>& recs) {
        std::vector<std::vector<int>> k;
        for (const JVMtype& r : recs) k.push_back({r.ssz, r.jvssz, r.JVMssz});
        return k;
    };
    EXPECT_EQ(jvmKulcsok(rekordokOlvasasa<JVMtype>(Y("JOGVMUNK.DTA"))),
              (std::vector<std::vector<int>>{{4, 1, 1}, {4, 2, 2}, {4, 2, 1}, {4, 2, 3}}));
    const auto maradt = rekordokOlvasasa<JVMtype>(Y("TORLJOGVMUNK.DTA"));
    EXPECT_EQ(jvmKulcsok(maradt), (std::vector<std::vector<int>>{{4, 3, 1}, {4, 2, 2}}));
    ASSERT_EQ(maradt.size(), 2u);
    // The living 4/2/2 has another start date, so the byte comparison shows that the deleted
    // record itself stayed and was not exchanged for it.
    EXPECT_EQ(std::memcmp(&maradt[1], &torolt[2], sizeof(JVMtype)), 0);
    EXPECT_TRUE(fileExists(Y("AUTOMENT/JOGVMUNK.001")));
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Visszaallitas, TheChosenRelationshipComesBackEvenWithALongEmployeeNumber) {
    ev.dolgozok = {nevesDolgozo(12345, "Minta", "Anna")};
    ev.jogviszonyok = {jogviszonyRekord(12345, 2, 1, "2025.01.01")};
    ev.iras();
    JVtype masik = jogviszonyRekord(12345, 2, 1, "2024.01.01");
    rekordokIrasa(Y("TORLJOGV.DTA"),
                  std::vector<JVtype>{jogviszonyRekord(12345, 1, 1, "2025.02.01"), masik,
                                      jogviszonyRekord(77, 1, 1, "2025.02.01")});
    const auto sorok = jogvvissza::JVlistaBetoltes();
    ASSERT_EQ(sorok.size(), 3u);
    // The employee number is padded to four columns. 12345 needs five, which moves the rest of its
    // line one column to the right: the name starts at column 10 here, but at 9 for employee 77.
    EXPECT_EQ(sorok[0].sor.substr(0, 10 + 40), "12345   1 Minta Anna" + std::string(30, ' '));
    EXPECT_EQ(sorok[2].sor.substr(0, 9), "  77   1 ");
    // Employee 77 has no record, so a notice stands in place of the name, cut to the same 40
    // columns, with the start date after it.
    const std::string nincs = "Nem találom a dolgozót! Először azt állí 2025.02.01";
    EXPECT_EQ(sorok[2].sor.substr(9, nincs.size()), nincs);

    ui->expectMessage("Először álljon rá arra a sorra");
    // A null pointer stands for no chosen line: the user gets a hint and nothing is restored.
    jogvvissza::HelyreGombClick(nullptr);
    ui->expectMessage("A helyreállítás megtörtént!");
    jogvvissza::HelyreGombClick(&sorok[0]);
    const auto jv = rekordokOlvasasa<JVtype>(Y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 2u);
    EXPECT_EQ(jv[1].ssz, 12345);
    EXPECT_EQ(jv[1].jvssz, 1);
    EXPECT_EQ(rekordokOlvasasa<JVtype>(Y("TORLJOGV.DTA")).size(), 2u);

    const auto elotte = pillanatkep();
    ui->expectMessage("van már ilyen sorszámú jogviszonya");
    EXPECT_FALSE(jogvvissza::HelyreAllitas(sorok[1]));  // 12345/2 is in use
    EXPECT_EQ(pillanatkep(), elotte);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Visszaallitas, RebuildBringsBackEveryDeletedRelationshipWhoseKeyIsFree) {
    ev.dolgozok = {dolgozoRekord(1), dolgozoRekord(3), dolgozoRekord(4)};
    // Relationship 1/1 is alive, so its deleted namesake must stay. 4/1 is free and comes back
    // from the deleted records. 3/2 is known only from the payroll, where two files name it, and
    // gets one stub. That makes two restored and one left.
    ev.jogviszonyok = {jogviszonyRekord(1, 1, 1, "2025.01.01")};
    ev.berj[3] = {berjRekord(3, 2, 1, 1)};
    ev.berd[4] = {berdSor(3, 2, 1, 1, "10000", 1)};
    ev.iras();
    rekordokIrasa(Y("TORLJOGV.DTA"), std::vector<JVtype>{jogviszonyRekord(1, 1, 1, "2024.01.01"),
                                                         jogviszonyRekord(4, 1, 1, "2025.01.01")});
    ui->expectAsk("Indíthatom a hiányzó jogviszonyok helyreállítását?", true)
        .expectMessage("2 db jogviszony adat lett helyreállítva.\n1 rekord a törölt adatok között");
    dolgvissza::JVhelyreGombClick();
    const auto jv = rekordokOlvasasa<JVtype>(Y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 3u);
    // The deleted records are brought back first and the stubs are added after them, so 4 stands
    // before 3.
    EXPECT_EQ(jv[1].ssz, 4);
    EXPECT_EQ(jv[2].ssz, 3);
    // Nothing tells the real dates of a stub, so it is open at both ends and marked active.
    EXPECT_EQ(jv[2].belep.get(), "0000.00.00");
    EXPECT_EQ(jv[2].JVvege.get(), "9999.99.99");
    EXPECT_EQ(jv[2].aktiv, 1);
    const auto torolt = rekordokOlvasasa<JVtype>(Y("TORLJOGV.DTA"));
    ASSERT_EQ(torolt.size(), 1u);
    EXPECT_EQ(torolt[0].belep.get(), "2024.01.01");

    // Work data is rebuilt for keys found in the payroll. 3/2/1 is the only one there, so
    // relationships 1/1 and 4/1 get none, although they have none either.
    ui->expectAsk("kiegészítő adatok helyreállítását?", true)
        .expectMessage("1 db jogviszony kiegészítő adat lett helyreállítva.");
    dolgvissza::JVMhelyreGombClick();
    const auto jvm = rekordokOlvasasa<JVMtype>(Y("JOGVMUNK.DTA"));
    ASSERT_EQ(jvm.size(), 1u);
    EXPECT_EQ(jvm[0].MKor.get(), "Nincs adat - helyreállított");
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
