// The obligation list: its lines and colours, exchanging two records of the
// employee, and deleting into the log.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "masterdata/obligations/TKlista.h"
#include "tests/masterdata/KotelezettsegTeszt.h"

using namespace lbx;

namespace {

class TKlista : public test::KotTeszt {
  protected:
    // The line of record `rekordszam` in employee 7's list as it is loaded now.
    static ListaElem sora(int rekordszam) {
        for (ListaElem& e : TKlistaFeltoltes(7))
            if (ListaAzonosito(e.sor) == rekordszam) return e;
        ADD_FAILURE() << "no line of record " << rekordszam;
        return {};
    }
    std::vector<std::string> hatszok() {
        std::vector<std::string> out;
        for (const TKtype& r : olvC<TKtype>("TARTASIKOT.DTA"))
            out.push_back(std::to_string(r.ssz) + ":" + Levag(r.hatsz.get()));
        return out;
    }
};

}  // namespace

TEST_F(TKlista, LineShowsTheAmountsOrTheDeactivatedText) {
    TKtype r = tk(7, "123/2024", 100000, 50000);
    r.hszaz = 33;
    r.hmin = 15000;
    EXPECT_EQ(TKlistaSor(r, 4),
              "2024.05.02 123/2024             Nagy Béla                 100'000       50'000  "
              "33,0   15'000     [4]");

    struct Eset {
        const char* nev;
        bool aktiv;
        double ossz, hatra, hszaz;
        bool deaktivalt, zold;
    } esetek[] = {
        {"inactive with something outstanding", false, 100000, 50000, 0, true, false},
        {"inactive and paid off", false, 100000, 0, 0, false, true},
        {"inactive percentage only", false, 0, 0, 33, true, false},
        {"inactive with nothing at all", false, 0, 0, 0, false, false},
        {"negative full amount", false, -5000, 100, 0, false, false},
        {"active and outstanding", true, 100000, 20000, 0, false, false},
        {"active and paid off", true, 100000, 0, 0, false, true},
    };
    for (const Eset& e : esetek) {
        TKtype t = tk(7, "X", e.ossz, e.hatra);
        t.aktiv = e.aktiv;
        t.hszaz = e.hszaz;
        const std::string sor = TKlistaSor(t, 0);
        EXPECT_EQ(sor.find(TK_DEAKTIVALT) != std::string::npos, e.deaktivalt) << e.nev;
        EXPECT_EQ(TKkifizetve(t), e.zold) << e.nev;
    }
}

TEST_F(TKlista, ListHoldsTheEmployeesRecordsWithTheirRecordNumbers) {
    irC<TKtype>("TARTASIKOT.DTA", {tk(8, "B"), tk(7, "A1", 1000, 0), tk(8, "C"), tk(7, "A2")});
    std::vector<ListaElem> l = TKlistaFeltoltes(7);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(ListaAzonosito(l[0].sor), 1);
    EXPECT_TRUE(l[0].jelolt);
    EXPECT_EQ(ListaAzonosito(l[1].sor), 3);
    EXPECT_FALSE(l[1].jelolt);
    EXPECT_TRUE(TKlistaFeltoltes(9).empty());
}

TEST_F(TKlista, MovingPastOtherEmployeesExchangesOnlyTheTwo) {
    irC<TKtype>("TARTASIKOT.DTA", {tk(7, "A1"), tk(8, "B"), tk(8, "C"), tk(7, "A2")});
    EXPECT_TRUE(TKcsere(sora(0), sora(3)));
    EXPECT_EQ(hatszok(), (std::vector<std::string>{"7:A2", "8:B", "8:C", "7:A1"}));
}

// The list was loaded, then another workstation changed TARTASIKOT.DTA: an
// exchange moves the two obligations the lines showed wherever they stand
// now, or nothing when they no longer stand next to each other in the
// employee's order.
TEST_F(TKlista, AStaleListExchangesTheObligationsItShowedOrNothing) {
    const TKtype b = tk(8, "B"), a1 = tk(7, "A1"), a2 = tk(7, "A2"), a3 = tk(7, "A3"),
                 c = tk(8, "C");
    TKtype a2Mas = a2;
    a2Mas.kelte.set("2024.06.01");
    struct Eset {
        const char* nev;
        std::vector<TKtype> most;        // TARTASIKOT.DTA after the other workstation
        std::vector<std::string> utana;  // empty: refused, `most` stays
    };
    const Eset esetek[] = {
        {"another's record before them deleted", {a1, a2, a3, c}, {"7:A2", "7:A1", "7:A3", "8:C"}},
        {"the lower one deleted", {b, a1, a3, c}, {}},
        {"the lower one's date changed", {b, a1, a2Mas, a3, c}, {}},
        {"the lower one moved after the next", {b, a1, a3, a2, c}, {}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        irC<TKtype>("TARTASIKOT.DTA", {b, a1, a2, a3, c});
        const ListaElem felso = sora(1), also = sora(2);
        irC<TKtype>("TARTASIKOT.DTA", e.most);
        std::vector<std::string> elotte = hatszok();
        if (e.utana.empty())
            ui->expectMessage(
                "A bejegyzést időközben törölték vagy módosították, ezért nem cseréltem fel. "
                "Frissítse a listát!");
        EXPECT_EQ(TKcsere(felso, also), !e.utana.empty());
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(hatszok(), e.utana.empty() ? elotte : e.utana);
    }
    EXPECT_TRUE(naplo().empty());
}

TEST_F(TKlista, DeletingAppendsToTheLogAndShiftsTheRest) {
    irC<TKtype>("TARTASIKOT.DTA", {tk(7, "A1", 500), tk(8, "B"), tk(7, "A2")});
    const ListaElem a1 = sora(0);
    ASSERT_EQ(TKtorles(a1), TorlesEredmeny::torolve);
    EXPECT_EQ(hatszok(), (std::vector<std::string>{"8:B", "7:A2"}));
    std::vector<TKtype> log = olvC<TKtype>(TK_TOROLT_FAJL);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].hatsz.get(), "A1                  ");
    EXPECT_DOUBLE_EQ(log[0].ossz, 500);
    EXPECT_EQ(TKrek.hatsz.get(), "A1                  ");

    ASSERT_EQ(TKtorles(sora(1)), TorlesEredmeny::torolve);  // the last one: only shorter
    EXPECT_EQ(hatszok(), (std::vector<std::string>{"8:B"}));
    EXPECT_EQ(olvC<TKtype>(TK_TOROLT_FAJL).size(), 2u);
    EXPECT_EQ(naplo(), (std::vector<std::string>{"A1 törlés", "A2 törlés"}));

    ui->expectMessage("A bejegyzést időközben törölték");
    EXPECT_EQ(TKtorles(a1), TorlesEredmeny::eltunt);  // its line shown again
    EXPECT_EQ(olvC<TKtype>(TK_TOROLT_FAJL).size(), 2u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The list was loaded, then another workstation changed TARTASIKOT.DTA (it
// holds every employee's obligations): the line chosen deletes its own
// obligation, wherever it stands now, or nothing.
TEST_F(TKlista, AStaleLineDeletesItsOwnObligationOrNothing) {
    const TKtype a1 = tk(7, "A1"), b = tk(8, "B"), a2 = tk(7, "A2"), c = tk(8, "C");
    TKtype a2Fizetve = a2;  // a payroll elsewhere deducted from it
    a2Fizetve.hatra = 1;
    struct Eset {
        const char* nev;
        std::vector<TKtype> most;  // TARTASIKOT.DTA after the other workstation
        TorlesEredmeny eredmeny;
        std::vector<std::string> marad;
    };
    const Eset esetek[] = {
        {"an earlier one deleted, another's appended",
         {b, a2, c},
         TorlesEredmeny::torolve,
         {"8:B", "8:C"}},
        {"its outstanding amount changed",
         {a1, b, a2Fizetve},
         TorlesEredmeny::torolve,
         {"7:A1", "8:B"}},
        {"the chosen one deleted", {a1, b}, TorlesEredmeny::eltunt, {"7:A1", "8:B"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        irC<TKtype>("TARTASIKOT.DTA", {a1, b, a2});
        const ListaElem sor = sora(2);
        irC<TKtype>("TARTASIKOT.DTA", e.most);
        if (e.eredmeny == TorlesEredmeny::eltunt)
            ui->expectMessage("A bejegyzést időközben törölték");
        EXPECT_EQ(TKtorles(sor), e.eredmeny);
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(hatszok(), e.marad);
    }
}

TEST_F(TKlista, CaptionNamesTheEmployee) {
    EXPECT_EQ(TKformCaption(), "Letiltások / tartási kötelezettségek (7) Kiss Anna");
}
