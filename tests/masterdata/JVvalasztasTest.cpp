/*
 * Checks the choosing of an employment relationship: a list of lines is built from the stored
 * records, and a chosen line then fills the shared current records JVrek, DRrek and JVMrek. A line
 * carries its record number and the identity of what it showed, so the choice can be checked
 * against files that changed in between. The tests therefore set the current records by hand first
 * and look at what a successful or refused choice leaves in them. The last test covers a separate
 * rule, which picks the kind of opening data from JVrek alone.
 */
#include <gtest/gtest.h>

#include "core/lists/ListaSor.h"
#include "core/text/Szovegek.h"
#include "masterdata/employees/JVvalasztas.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {
namespace {

class JVvalasztoTeszt : public TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        ev.dolgozok = {nevesDolgozo(1, "Kiss", "Anna"), nevesDolgozo(2, "Nagy", "Béla")};
        // File order matters here: record 0 is 1/1, record 1 is 2/1, record 2 is 1/2, and record 3
        // belongs to employee 9, who is not among the employees. A place in one employee's list
        // therefore differs from the record number.
        ev.jogviszonyok = {jogviszonyRekord(1, 1, 0, "2024.01.01", "2024.12.31"),
                           jogviszonyRekord(2, 1, 0, "2025.01.01"),
                           jogviszonyRekord(1, 2, 0, "2025.02.01"),
                           jogviszonyRekord(9, 1, 0, "2025.01.01")};
        ev.jogviszonyok[1].fkod.set("20-000-000000-000");
        ev.munkaadatok = {munkaadatRekord(1, 2, 1, "2025.02.01"),
                          munkaadatRekord(1, 2, 2, "2025.06.01")};
        ev.iras();
    }
};

TEST_F(JVvalasztoTeszt, OneEmployeesRelationshipsWithTheEndedOnesMarked) {
    DRrek = ev.dolgozok[0];
    std::vector<JVvalasztoSor> sorok = JVlistaBetoltes(1);
    ASSERT_EQ(sorok.size(), 2u);
    EXPECT_TRUE(sorok[0].jelolt);
    EXPECT_FALSE(sorok[1].jelolt);
    // The number at the end of a line is the record number in the file: the second line of
    // employee 1 ends in 2, because 2/1 stands between the two.
    EXPECT_EQ(ListaAzonosito(sorok[0].szoveg), 0);
    EXPECT_EQ(ListaAzonosito(sorok[1].szoveg), 2);
    EXPECT_EQ(DRrek.ssz, 1);
}

TEST_F(JVvalasztoTeszt, EveryEmployeeAndAMissingOneReported) {
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alap adatait!");
    std::vector<JVvalasztoSor> sorok = JVlistaBetoltes(0);
    // Argument 0 lists all employees. Four relationships are stored, but the one of employee 9 is
    // reported and left out, so three lines remain.
    ASSERT_EQ(sorok.size(), 3u);
    JVrek = ev.jogviszonyok[1];
    DRrek = ev.dolgozok[1];
    const std::string jelleg = JogviszonyJellegNev();
    // If the name holds no bracket, find gives npos and substr keeps the whole name.
    EXPECT_EQ(sorok[1].szoveg,
              "   2 " + JobbraTolt("Nagy Béla", 30) + " 20-000-000000-000 " + "2025.01.01 " +
                  URES_DATUM + " " + JVrek.JVkezd.get() + "-" + JVrek.JVvege.get() + " " +
                  BalLevagJobbraTolt(jelleg.substr(0, jelleg.find('(')), 40) + " [1]");
}

TEST_F(JVvalasztoTeszt, ChoiceLoadsRelationshipEmployeeAndYearEndWorkData) {
    DRrek = ev.dolgozok[0];
    const JVvalasztoSor sor = JVlistaBetoltes(1).at(1);
    // Moving DRrek to the other employee first proves that the choice itself reloads employee 1.
    DRrek = ev.dolgozok[1];
    ASSERT_EQ(JVvalasztas(sor), JVvalasztasEredmeny::valasztva);
    EXPECT_EQ(JVrek.jvssz, 2);
    EXPECT_EQ(DRrek.ssz, 1);
    EXPECT_EQ(JVMrek.JVMssz, 2);
}

TEST_F(JVvalasztoTeszt, RelationshipWithoutEmployeeGivesNoChoice) {
    DRrek = ev.dolgozok[1];
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alap adatait!");
    EXPECT_EQ(JVvalasztas({"", false, 3, 9, 1, "2025.01.01"}), JVvalasztasEredmeny::nincsDolgozo);
    EXPECT_EQ(DRrek.ssz, 2);  // not another employee
}

// Lines read before a colleague deleted 1/1 and then changed 1/2's entry
// date: the line of 1/2 chooses 1/2 where it stands now, not the record at
// its old number; the line of 1/1 (its number now holds 2/1) and the line of
// the changed 1/2 are refused and nothing is chosen.
TEST_F(JVvalasztoTeszt, AStaleLineChoosesTheRelationshipItShowedOrIsRefused) {
    DRrek = ev.dolgozok[0];
    const std::vector<JVvalasztoSor> sorok = JVlistaBetoltes(1);
    ASSERT_EQ(sorok.size(), 2u);
    // The records are now 2/1, 1/2 and 9/1. The line of 1/2 still says 2, where 9/1 stands, so it
    // has to be found by its identity at record 1.
    ev.jogviszonyok.erase(ev.jogviszonyok.begin());
    ev.iras();
    ASSERT_EQ(JVvalasztas(sorok[1]), JVvalasztasEredmeny::valasztva);
    EXPECT_EQ(JVrek.ssz, 1);
    EXPECT_EQ(JVrek.jvssz, 2);
    EXPECT_EQ(JVMrek.JVMssz, 2);

    ev.jogviszonyok[1].belep.set("2025.03.01");
    ev.iras();
    for (const JVvalasztoSor& s : sorok) {
        SCOPED_TRACE(s.szoveg);
        // Cleared in each round, so that a zero ssz afterwards shows that the refused line loaded
        // nothing.
        JVrek = {};
        DRrek = ev.dolgozok[0];
        ui->expectMessage(JV_VALASZTAS_ELTUNT);
        EXPECT_EQ(JVvalasztas(s), JVvalasztasEredmeny::eltunt);
        EXPECT_EQ(JVrek.ssz, 0);
        EXPECT_EQ(DRrek.ssz, 1);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

TEST_F(JVvalasztoTeszt, OpeningDataKindByRelationship) {
    struct Eset {
        Integer jelleg, atalany;
        const char *belep, *kilep;
        NyitoAdat vart;
    };
    // The year is 2025. Entry after its first day gives the flat-rate opening, while a
    // relationship alive on 1 January gives the day before. Ending on 2025.01.01 still counts as
    // alive, ending on 2024.12.31 does not. Entry in a later year, a zero flat-rate flag or kind 0
    // falls back to the data table.
    const Eset esetek[] = {
        {7, 1, "2025.03.01", URES_DATUM, NyitoAdat::AtalanyadozoNyito},
        {22, 1, "2025.01.01", URES_DATUM, NyitoAdat::ElsoNapElott},
        {7, 1, "2020.05.01", "2025.01.01", NyitoAdat::ElsoNapElott},
        {7, 1, "2020.05.01", "2024.12.31", NyitoAdat::Adattabla},
        {7, 1, "2026.01.01", URES_DATUM, NyitoAdat::Adattabla},
        {7, 0, "2025.03.01", URES_DATUM, NyitoAdat::Adattabla},
        {0, 1, "2025.03.01", URES_DATUM, NyitoAdat::Adattabla},
    };
    for (const Eset& e : esetek) {
        JVrek = jogviszonyRekord(1, 1, e.jelleg, e.belep, e.kilep);
        JVrek.atalanyadozo = e.atalany;
        EXPECT_EQ(nyitoAdatFajta(), e.vart) << e.jelleg << " " << e.belep << " " << e.kilep;
    }
}

}  // namespace
}  // namespace lbx::test
