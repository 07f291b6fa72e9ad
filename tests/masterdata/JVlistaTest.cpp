/*
 * Exercises the list of an employee's relationships, the list of other employers, and what can be
 * started from them: preparing a new record, copying, and deleting. A list line is loaded first
 * and handed to the delete function later, so several tests change the file in between to check
 * that the line still finds its own record. Deleted records move to separate files whose contents
 * are checked as well. DRrek selects the employee, JVrek, JVMrek and TFrek receive prepared
 * records, and questions are scripted on `ui` before the call that asks them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/text/Szovegek.h"
#include "masterdata/relations/JVlista.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {
namespace {

// Employee 1 has relationships 1 and 2, employee 2 has one. Their work data are deliberately
// interleaved in the file (111, 121, 211, 122, 112 as employee, relationship, serial), so a
// deletion has to pick records out of the middle. Tests may still alter `ev` before calling
// ev.iras().
class JVlistaTeszt : public TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        szabvanyosFajlnevek();
        DRrek = nevesDolgozo(1, "Kiss", "Anna");
        ev.jogviszonyok = {jogviszonyRekord(1, 1, 0, "2025.01.01"),
                           jogviszonyRekord(1, 2, 2, "2025.02.01"),
                           jogviszonyRekord(2, 1, 0, "2025.01.01")};
        ev.jogviszonyok[1].fkod.set("00-20 -250201-002");
        ev.munkaadatok = {
            munkaadatRekord(1, 1, 1, "2025.01.01"), munkaadatRekord(1, 2, 1, "2025.02.01"),
            munkaadatRekord(2, 1, 1, "2025.01.01"), munkaadatRekord(1, 2, 2, "2025.06.01"),
            munkaadatRekord(1, 1, 2, "2025.07.01")};
    }
    // The line of relationship `jvssz` of DRrek in the list as it is loaded now.
    static JVsor sorja(Integer jvssz) {
        for (JVsor& s : jvListaBetoltes())
            if (s.rekord.jvssz == jvssz) return s;
        // Records the failure and returns an empty line, so the calling test carries on instead of
        // stopping here.
        ADD_FAILURE() << "no line of " << jvssz;
        return {};
    }
};

TEST_F(JVlistaTeszt, UnderTwentyFivePresetByTheTwentyFifthBirthday) {
    struct Eset {
        // The limit lies at the start of 2025: born 2000.01.01 turns 25 on 2025.01.01 and gets the
        // preset, born 1999.12.31 turned 25 a day earlier and does not. Without the preset the
        // amount is 0 as well.
        const char* szulido;
        bool elore;
    } esetek[] = {{"2000.06.30", true}, {"1999.12.31", false}, {"2000.01.01", true}};
    for (const Eset& e : esetek) {
        DRrek.szulido.set(e.szulido);
        JVujElokeszites();
        EXPECT_EQ(JVrek.ssz, 1);
        EXPECT_EQ(JVrek.SZJA25kedv, e.elore ? 1 : 0) << e.szulido;
        EXPECT_DOUBLE_EQ(JVrek.SZJA25osszeg, e.elore ? 656785 : 0) << e.szulido;
    }
}

TEST_F(JVlistaTeszt, OnlySimplifiedEmploymentGetsItsFirstWorkDataAtOnce) {
    ev.iras();
    JVrek = jogviszonyRekord(1, 3, 48, URES_DATUM);
    // The entry date is empty here, so the new work data must take its start from JVkezd; ErvKezd
    // is checked for this date below.
    JVrek.JVkezd.set("2025.04.01");
    EXPECT_TRUE(JVelsoMunkaadat());
    std::vector<JVMtype> m = olvas<JVMtype>(y("JOGVMUNK.DTA"));
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[5].ssz, 1);
    EXPECT_EQ(m[5].jvssz, 3);
    EXPECT_EQ(m[5].JVMssz, 1);
    EXPECT_EQ(m[5].ErvKezd.get(), "2025.04.01");
    JVrek = jogviszonyRekord(1, 4, 0, "2025.04.01");
    // Kind 0 writes nothing, and the file stays at six records, yet JVMrek is still prepared for
    // relationship 4.
    EXPECT_FALSE(JVelsoMunkaadat());
    EXPECT_EQ(olvas<JVMtype>(y("JOGVMUNK.DTA")).size(), 6u);
    EXPECT_EQ(JVMrek.jvssz, 4);
}

// The first work data of a new simplified employment takes the number the
// work-data sheet would give: a number of a deleted record or of a wage-table
// row is never handed out again.
TEST_F(JVlistaTeszt, SimplifiedEmploymentsFirstWorkDataSkipsNumbersInUseElsewhere) {
    ev.iras();
    JVMtype torolt = munkaadatRekord(1, 3, 2, "2025.01.01");
    rekordokIrasa(y("TORLJOGVMUNK.DTA"), std::vector<JVMtype>{torolt});
    // For relationship 3 the deleted record holds number 2 and the wage-table row number 4, so the
    // next is 5; the gap at 3 is not filled. The second half does the same with BERTILTO.DTA,
    // where 6 leads to 7.
    rekordokIrasa(y("BERTABLA.DTA"), std::vector<JRtype>{bertablaSor(1, 3, 4, "1101", 1)});
    JVrek = jogviszonyRekord(1, 3, 47, URES_DATUM);
    EXPECT_TRUE(JVelsoMunkaadat());
    EXPECT_EQ(olvas<JVMtype>(y("JOGVMUNK.DTA")).back().JVMssz, 5);
    rekordokIrasa(y("BERTILTO.DTA"), std::vector<JRtype>{bertablaSor(1, 4, 6, "1101", 1)});
    JVrek = jogviszonyRekord(1, 4, 48, URES_DATUM);
    EXPECT_TRUE(JVelsoMunkaadat());
    const std::vector<JVMtype> m = olvas<JVMtype>(y("JOGVMUNK.DTA"));
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m.back().JVMssz, 7);
    // azon, unlike JVMssz, runs on across relationships: the second appended record gets the value
    // after the first one's.
    EXPECT_EQ(m.back().azon, m[5].azon + 1);
    EXPECT_EQ(JVMrek.JVMssz, 7);
}

TEST_F(JVlistaTeszt, ACopyHasAnEmptyCode) {
    ev.iras();
    // The fixture gave relationship 2 a code, so an empty fkod shows it was cleared, while the
    // kind is carried over.
    ASSERT_TRUE(JVmasolasElokeszites(sorja(2)));
    EXPECT_TRUE(JVrek.fkod.empty());
    EXPECT_EQ(JVrek.jelleg, 2);
}

TEST_F(JVlistaTeszt, WorkingTimeInJulyRefusesTheDeletion) {
    ev.hmid[7] = {hmiHonap(1, 2, 1, 0, 7)};
    ev.iras();
    // The question comes before the check for stored data, so a yes alone does not delete. The
    // month in the message, 7, comes from the index under which the working time was stored.
    ui->expectAsk("Biztosan töröljem?", true);
    ui->expectMessage(
        "Ehhez a jogviszonyhoz van rögzített számfejtés vagy havi munkaidő adat (7 hónapban), így "
        "nem törölhető!");
    EXPECT_EQ(JVtorles(sorja(2)), TorlesEredmeny::maradt);
    EXPECT_EQ(olvas<JVtype>(y("JOGVISZ.DTA")).size(), 3u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlistaTeszt, DeletionKeepsTheOtherRelationshipsAndTheirWorkDataInOrder) {
    // This payroll belongs to relationship 1 and therefore must not block the deletion of
    // relationship 2.
    ev.berj[3] = {berjRekord(1, 1, 1, 1)};
    ev.iras();
    ui->expectAsk("Biztosan töröljem?", true);
    EXPECT_EQ(JVtorles(sorja(2)), TorlesEredmeny::torolve);
    std::vector<JVtype> jv = olvas<JVtype>(y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 2u);
    EXPECT_EQ(jv[0].jvssz, 1);
    EXPECT_EQ(jv[1].ssz, 2);
    std::vector<JVMtype> m = olvas<JVMtype>(y("JOGVMUNK.DTA"));
    ASSERT_EQ(m.size(), 3u);
    // Packs employee, relationship and serial into one number. Of 111, 121, 211, 122, 112 the two
    // records of relationship 2 go, and the rest keep their order: 111, 211, 112.
    EXPECT_EQ(m[0].ssz * 100 + m[0].jvssz * 10 + m[0].JVMssz, 111);
    EXPECT_EQ(m[1].ssz * 100 + m[1].jvssz * 10 + m[1].JVMssz, 211);
    EXPECT_EQ(m[2].ssz * 100 + m[2].jvssz * 10 + m[2].JVMssz, 112);
    ASSERT_EQ(olvas<JVtype>(y("TORLJOGV.DTA")).size(), 1u);
    EXPECT_EQ(olvas<JVtype>(y("TORLJOGV.DTA"))[0].jvssz, 2);
    EXPECT_EQ(olvas<JVMtype>(y("TORLJOGVMUNK.DTA")).size(), 2u);
    ui->expectAsk("Biztosan töröljem?", false);
    EXPECT_EQ(JVtorles(sorja(1)), TorlesEredmeny::maradt);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The list was loaded, then another workstation changed the relationship
// file; the line chosen deletes its own relationship and its work data,
// wherever it stands now, or nothing: a relationship whose data a colleague
// changed meanwhile (its entry date) is refused as a deleted one is.
TEST_F(JVlistaTeszt, AStaleLineDeletesItsOwnRelationshipOrNothing) {
    // Copies are taken once, before the loop, so that each case can compose its own version of the
    // file from the same records.
    const JVtype j11 = ev.jogviszonyok[0], j12 = ev.jogviszonyok[1], j21 = ev.jogviszonyok[2];
    JVtype j12mas = j12;
    j12mas.belep.set("2025.02.15");
    struct Eset {
        const char* nev;
        std::vector<JVtype> most;  // JOGVISZ.DTA after the other workstation
        Integer valasztott;        // jvssz of employee 1
        TorlesEredmeny eredmeny;
        std::vector<int> marad;  // ssz * 10 + jvssz
        std::size_t munkaadat;   // JOGVMUNK.DTA's records afterwards
    };
    // In the first case relationship 2 has moved up one place; in the second, the place of the
    // chosen record is now held by j12; in the third, by another employee's record. Going by
    // position alone would delete a wrong record in each. A successful deletion also removes two
    // of the five work data, leaving 3.
    const Eset esetek[] = {
        {"an earlier one deleted", {j12, j21}, 2, TorlesEredmeny::torolve, {21}, 3},
        {"the chosen one deleted", {j12, j21}, 1, TorlesEredmeny::eltunt, {12, 21}, 5},
        {"the file sorted otherwise", {j21, j12, j11}, 1, TorlesEredmeny::torolve, {21, 12}, 3},
        {"the chosen one's entry date changed",
         {j11, j12mas, j21},
         2,
         TorlesEredmeny::eltunt,
         {11, 12, 21},
         5},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Restores every case to the full set, as an earlier case may have deleted relationships
        // and work data. The file of deleted relationships is removed separately so that its count
        // covers this case only.
        ev.iras();
        std::filesystem::remove(y("TORLJOGV.DTA"));
        // The line must be loaded before the file is overwritten; this order is what makes it
        // stale.
        const JVsor sor = sorja(e.valasztott);
        rekordokIrasa(y("JOGVISZ.DTA"), e.most);
        ui->expectAsk("Biztosan töröljem?", true);
        if (e.eredmeny == TorlesEredmeny::eltunt)
            ui->expectMessage(
                "A jogviszonyt időközben törölték vagy módosították, ezért nem töröltem. "
                "Frissítse a listát!");
        EXPECT_EQ(JVtorles(sor), e.eredmeny);
        EXPECT_TRUE(ui->done()) << ui->report();
        std::vector<int> marad;
        for (const JVtype& j : olvas<JVtype>(y("JOGVISZ.DTA")))
            marad.push_back(j.ssz * 10 + j.jvssz);
        EXPECT_EQ(marad, e.marad);
        const std::vector<JVtype> naplo = olvas<JVtype>(y("TORLJOGV.DTA"));
        ASSERT_EQ(naplo.size(), e.eredmeny == TorlesEredmeny::torolve ? 1u : 0u);
        if (!naplo.empty()) {
            EXPECT_EQ(naplo[0].jvssz, e.valasztott);
        }
        // After a deletion no work data of the chosen relationship may remain. When nothing was
        // deleted the condition is switched off, and the count below covers that case.
        for (const JVMtype& m : olvas<JVMtype>(y("JOGVMUNK.DTA")))
            EXPECT_FALSE(!naplo.empty() && m.ssz == 1 && m.jvssz == e.valasztott);
        EXPECT_EQ(olvas<JVMtype>(y("JOGVMUNK.DTA")).size(), e.munkaadat);
    }
}

TEST_F(JVlistaTeszt, ListShowsTheEmployeesRelationshipsWithTheirRecordNumbers) {
    ev.iras();
    std::vector<JVsor> s = jvListaBetoltes();
    ASSERT_EQ(s.size(), 2u);
    // The line carries the zero-based record number in the file, here 1, which differs from the
    // relationship serial 2 shown at its start.
    EXPECT_EQ(ListaAzonosito(s[1].szoveg), 1);
    EXPECT_EQ(s[1].szoveg.substr(0, 4), "  2 ");
    EXPECT_NE(s[1].szoveg.find("00-20 -250201-002 Normál foglalkoztatás"), std::string::npos);
}

class TFlistaTeszt : public TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        szabvanyosFajlnevek();
    }
    // Builds a cleared record with the key fields set. Employee 0 with relationship 0 marks an
    // entry of the common list rather than one of an employee.
    static TFtype tf(Integer sorszam, Integer dolgozo, Integer jogviszony, const char* nev) {
        TFtype r{};
        TFnullazas(r);
        r.sorszam = sorszam;
        r.dolgozo = dolgozo;
        r.jogviszony = jogviszony;
        r.nev.set(nev);
        return r;
    }
};

TEST_F(TFlistaTeszt, ANewEmployerFollowsTheHighestSerialOfItsList) {
    rekordokIrasa(y("TOBBESFOGL_DOLG.DTA"),
                  std::vector<TFtype>{tf(1, 5, 1, "A"), tf(3, 5, 1, "B"), tf(7, 5, 2, "C")});
    TFnullazas();
    EXPECT_TRUE(TFrogzites(-1, TFtype{}, 5, 1));
    std::vector<TFtype> t = olvas<TFtype>(y("TOBBESFOGL_DOLG.DTA"));
    ASSERT_EQ(t.size(), 4u);
    // Serials are counted per employee and relationship: 1 and 3 belong to 5/1 and give 4, while 7
    // belongs to 5/2 and is ignored.
    EXPECT_EQ(t[3].sorszam, 4);
    EXPECT_EQ(tfListaBetoltes(5, 1).size(), 3u);
    EXPECT_TRUE(tfListaBetoltes(0, 0).empty());
}

TEST_F(TFlistaTeszt, EachListDeletesIntoItsOwnLog) {
    TFtype a = tf(1, 0, 0, "Adatbázis");
    a.adoszam.set("12345678-1-12");
    TFtype b = tf(1, 5, 1, "Dolgozóé");
    b.adoszam.set("12345678-1-12");
    b.adoazon.set("8412345678");
    rekordokIrasa(y("TOBBESFOGL.DTA"), std::vector<TFtype>{a});
    rekordokIrasa(y("TOBBESFOGL_DOLG.DTA"), std::vector<TFtype>{b});
    // The arguments choose the file: 0, 0 reads TOBBESFOGL.DTA, an employee and relationship read
    // TOBBESFOGL_DOLG.DTA. Both records have serial 1, so a mix-up would not show in the number,
    // only in the name.
    EXPECT_NE(tfListaBetoltes(0, 0)[0].first.find("12345678-1-12"), std::string::npos);
    EXPECT_NE(tfListaBetoltes(5, 1)[0].first.find("8412345678"), std::string::npos);

    // Copying fills TFrek and replaces the employee 0 of the common entry with 5. It stores
    // nothing, since the single deletion below leaves the employee file empty.
    ASSERT_TRUE(TFmasolasAdatbazisbol(tfAdatbazisSorok()[0].first, 5, 1));
    EXPECT_EQ(TFrek.nev.get(), "Adatbázis");
    EXPECT_EQ(TFrek.dolgozo, 5);

    ui->expectAsk("Biztosan törölhetem a foglalkoztatót a listából?", true);
    EXPECT_EQ(TFtorles(tfListaBetoltes(5, 1)[0].first, 5, 1), TorlesEredmeny::torolve);
    ui->expectAsk("Biztosan törölhetem a foglalkoztatót a listából?", true);
    EXPECT_EQ(TFtorles(tfListaBetoltes(0, 0)[0].first, 0, 0), TorlesEredmeny::torolve);
    EXPECT_EQ(olvas<TFtype>(y("TOBBESFOGL_DOLGTORL.DTA"))[0].nev.get(), "Dolgozóé");
    EXPECT_EQ(olvas<TFtype>(y("TOBBESFOGLTORL.DTA"))[0].nev.get(), "Adatbázis");
    EXPECT_TRUE(olvas<TFtype>(y("TOBBESFOGL.DTA")).empty());
    EXPECT_TRUE(olvas<TFtype>(y("TOBBESFOGL_DOLG.DTA")).empty());
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The list was loaded, then another workstation changed the file of every
// employee's other employers: the line chosen deletes its own record, never
// the one now at its record number, or nothing.
TEST_F(TFlistaTeszt, AStaleLineDeletesItsOwnEmployerOrNothing) {
    // The chosen line is "B", second in the list of 5/1 but at record number 2 in the file,
    // because "Masik" of employee 6 lies between. In the first case "Masik2" takes over that
    // number and "B" moves to 1, so "B" must be deleted from its new place.
    const TFtype a = tf(1, 5, 1, "A"), masik = tf(1, 6, 1, "Masik"), b = tf(2, 5, 1, "B"),
                 masik2 = tf(2, 6, 1, "Masik2");
    struct Eset {
        const char* nev;
        std::vector<TFtype> most;  // TOBBESFOGL_DOLG.DTA after the other workstation
        TorlesEredmeny eredmeny;
        std::vector<std::string> marad;
    };
    const Eset esetek[] = {
        {"an earlier one deleted, another's appended",
         {masik, b, masik2},
         TorlesEredmeny::torolve,
         {"Masik", "Masik2"}},
        {"the chosen one deleted", {a, masik}, TorlesEredmeny::eltunt, {"A", "Masik"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        rekordokIrasa(y("TOBBESFOGL_DOLG.DTA"), std::vector<TFtype>{a, masik, b});
        const std::string sor = tfListaBetoltes(5, 1).at(1).first;
        rekordokIrasa(y("TOBBESFOGL_DOLG.DTA"), e.most);
        ui->expectAsk("Biztosan törölhetem a foglalkoztatót a listából?", true);
        if (e.eredmeny == TorlesEredmeny::eltunt)
            ui->expectMessage("A foglalkoztatót időközben törölték");
        EXPECT_EQ(TFtorles(sor, 5, 1), e.eredmeny);
        EXPECT_TRUE(ui->done()) << ui->report();
        std::vector<std::string> marad;
        for (const TFtype& r : olvas<TFtype>(y("TOBBESFOGL_DOLG.DTA")))
            marad.push_back(Levag(r.nev.get()));
        EXPECT_EQ(marad, e.marad);
    }
}

}  // namespace
}  // namespace lbx::test

namespace lbx::test {
namespace {

TEST_F(JVlistaTeszt, StoredTimeDataListsRunsAndMarksTheNonWorkingOnes) {
    HMItype h = hmiHonap(1, 2, 1, 1, 3);
    // Days 3 to 4 get code 7 and day 5 gets code 32, which must come out as two separate runs, the
    // first marked and the second not.
    napKod(h, 3, 4, 7);
    napKod(h, 5, 5, 32);
    ev.hmid[3] = {h};
    ev.iras();
    // Record number 1 is the second stored relationship, the one the time data above was created
    // for.
    ASSERT_TRUE(jvBetoltes(1));
    jvIdoadatElokeszites();
    std::vector<IdoadatSor> s = jvIdoadatSorok();
    // Both flags start false and are set only by a line beginning with the expected dates. A
    // missing line therefore fails the test too, even for the run that must be unmarked.
    bool tappenz = false, apa = false;
    for (const IdoadatSor& x : s) {
        if (x.szoveg.rfind("2025.03.03  2025.03.04 ", 0) == 0) tappenz = x.jelolt;
        if (x.szoveg.rfind("2025.03.05  2025.03.05 ", 0) == 0) apa = !x.jelolt;
    }
    EXPECT_TRUE(tappenz);
    EXPECT_TRUE(apa);
}

}  // namespace
}  // namespace lbx::test
