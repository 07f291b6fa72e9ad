// The data-table row definitions: the list lines of headings and columns, the
// code check on adding only, the sort by the stored codes, moving rows and the
// refused sheet number.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/Fajlok.h"
#include "core/text/Szovegek.h"
#include "masterdata/datatables/TablaDef.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {
namespace {

class TablaDef : public TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        TDfajlBeallitas("ADATLAP2025");
    }
    static TDlapAdatok lap(const std::string& kod, const std::string& nev) {
        TABLADEFnullazas();
        TDlapAdatok a = TDlapBetoltes(TABLADEFrek);
        a.kod = kod;
        a.nev = nev;
        return a;
    }
    static std::vector<std::string> kodok() {
        std::vector<std::string> k;
        for (const auto& r : olvas<TABLADEFtype>(ADATLAPDEFfile.path()))
            k.push_back(Levag(r.kod.get()));
        return k;
    }
};

TEST_F(TablaDef, ListLinesShowHeadingsAndColumns) {
    TDlapAdatok a = lap("101", "Bér");
    a.engedelyezve[0] = true;
    a.engedelyezve[1] = true;
    a.keplet[1] = "A+B";
    ASSERT_TRUE(TDrogzites(a, {}, -1));
    ASSERT_TRUE(TDrogzites(lap("F1", "\\Fejezet"), {}, -1));
    const std::vector<TDsor> sorok = TDlistaBetoltes();
    ASSERT_EQ(sorok.size(), 2u);
    EXPECT_FALSE(sorok[0].jelolt);
    EXPECT_EQ(sorok[0].szoveg, "101      " + JobbraTolt("Bér", 30) + " |  ADAT  | A+B       " +
                                   " ----------" + " ----------" + " ----------" + " ----------" +
                                   "      [0]");
    EXPECT_TRUE(sorok[1].jelolt);
    EXPECT_EQ(sorok[1].szoveg, "F1       " + JobbraTolt("Fejezet", 95) + "      [1]");
    EXPECT_EQ(TABLADEFrek.XLSlap[0], 1);
}

TEST_F(TablaDef, ACodeIsCheckedOnAddingOnly) {
    ASSERT_TRUE(TDrogzites(lap("A1", "Első"), {}, -1));
    ASSERT_TRUE(TDrogzites(lap("B2", "Második"), {}, -1));
    ui->expectMessage(TD_VAN_KOD);
    EXPECT_FALSE(TDrogzites(lap("A1", "Harmadik"), {}, -1));
    const TABLADEFtype masodik = olvas<TABLADEFtype>(ADATLAPDEFfile.path())[1];
    EXPECT_TRUE(TDrogzites(lap("A1", "Második átírva"), masodik, 1));
    EXPECT_EQ(kodok(), (std::vector<std::string>{"A1", "A1"}));

    TDlapAdatok rossz = lap("C3", "Lapszám");
    rossz.XLSlap[2] = "2,5";
    ui->expectMessage(TD_NEM_EGESZ);
    EXPECT_FALSE(TDrogzites(rossz, {}, -1));
    EXPECT_EQ(kodok().size(), 2u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(TablaDef, SortingOrdersTheStoredCodesAsText) {
    for (const char* k : {"9", "10", "2", "1"}) ASSERT_TRUE(TDrogzites(lap(k, k), {}, -1));
    ui->expectAsk(TD_RENDEZES_KERDES, false);
    EXPECT_FALSE(TDrendezes());
    EXPECT_EQ(kodok(), (std::vector<std::string>{"9", "10", "2", "1"}));
    ui->expectAsk(TD_RENDEZES_KERDES, true);
    EXPECT_TRUE(TDrendezes());
    EXPECT_EQ(kodok(), (std::vector<std::string>{"1", "10", "2", "9"}));

    EXPECT_EQ(TDmozgatas(TDlistaBetoltes(), 0, true), 0);
    EXPECT_EQ(TDmozgatas(TDlistaBetoltes(), 3, false), 3);
    EXPECT_EQ(TDmozgatas(TDlistaBetoltes(), 3, true), 2);
    EXPECT_EQ(kodok(), (std::vector<std::string>{"1", "10", "9", "2"}));
    const TDsor elso = TDlistaBetoltes().at(0);
    ui->expectAsk(TD_TORLES_KERDES, true);
    EXPECT_EQ(TDtorles(elso), TorlesEredmeny::torolve);
    EXPECT_EQ(kodok(), (std::vector<std::string>{"10", "9", "2"}));
    // Its line once more: the row now at its number stays.
    ui->expectAsk(TD_TORLES_KERDES, true);
    ui->expectMessage("A sort időközben törölték vagy módosították");
    EXPECT_EQ(TDtorles(elso), TorlesEredmeny::eltunt);
    EXPECT_EQ(kodok(), (std::vector<std::string>{"10", "9", "2"}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The rows were listed, then another workstation changed the file: a move
// exchanges the two rows the lines showed wherever they stand now, or
// nothing when they no longer stand next to each other.
TEST_F(TablaDef, AStaleListMovesTheRowsItShowedOrNothing) {
    struct Eset {
        const char* nev;
        void (*valtozas)(std::vector<TABLADEFtype>&);
        int sor;
        bool fel;
        int valasz;                      // the line to select
        std::vector<std::string> utana;  // empty: refused, the file as the colleague left it
    } esetek[] = {
        {"a row before them deleted",
         [](auto& r) { r.erase(r.begin()); },
         1,
         false,
         1,
         {"3", "2", "4"}},
        {"the neighbour deleted", [](auto& r) { r.erase(r.begin() + 2); }, 1, false, 1, {}},
        {"the neighbour changed", [](auto& r) { r[0].nev.set("Más"); }, 1, true, 1, {}},
        {"the two exchanged already", [](auto& r) { std::swap(r[1], r[2]); }, 2, true, 2, {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        std::filesystem::remove(ADATLAPDEFfile.path());
        for (const char* k : {"1", "2", "3", "4"}) ASSERT_TRUE(TDrogzites(lap(k, k), {}, -1));
        const std::vector<TDsor> lista = TDlistaBetoltes();
        std::vector<TABLADEFtype> recs = olvas<TABLADEFtype>(ADATLAPDEFfile.path());
        e.valtozas(recs);
        rekordokIrasa(ADATLAPDEFfile.path(), recs);
        const std::vector<std::string> kollegae = kodok();
        if (e.utana.empty())
            ui->expectMessage(
                "A sort időközben törölték vagy módosították, ezért nem cseréltem fel. Frissítse a "
                "listát!");
        EXPECT_EQ(TDmozgatas(lista, e.sor, e.fel), e.valasz);
        EXPECT_EQ(kodok(), e.utana.empty() ? kollegae : e.utana);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

}  // namespace
}  // namespace lbx::test
