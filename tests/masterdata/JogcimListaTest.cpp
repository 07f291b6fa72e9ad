// The pay-item list form's rules: modes and captions, the three lists of a
// wage table, deleting, moving, blocking, type-ahead, printing and the two
// overwrites of the company list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/files/Fajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "masterdata/payitems/JRlista.h"
#include "tests/masterdata/JogcimTeszt.h"

using namespace lbx;

namespace {

class JogcimLista : public test::JogcimTeszt {
  protected:
    // The code is cut from the first eight characters of the line and trimmed, so the tests read
    // the same text that the user sees.
    static std::vector<std::string> kodjai(const std::vector<JRlistaElem>& l) {
        std::vector<std::string> out;
        for (const JRlistaElem& e : l) out.push_back(Levag(e.sor.substr(0, 8)));
        return out;
    }
    // The line of record `rekordszam` among `l`.
    static JRlistaElem elemAzon(const std::vector<JRlistaElem>& l, int rekordszam) {
        for (const JRlistaElem& e : l)
            if (ListaAzonosito(e.sor) == rekordszam) return e;
        ADD_FAILURE() << "no line of record " << rekordszam;
        return {};
    }
    // The wage table of 12/1: work data 2 holds A, B; work data 3 holds X; and
    // a row of another employee in between.
    void bertabla() {
        // The record numbers are A 0, X 1, M 2 and B 3. The rows of work data 12/1/2 are thus not
        // neighbours in the file, which the tests for moving and deleting depend on.
        test::rekordokIrasa(y("BERTABLA.DTA"),
                            std::vector<JRtype>{test::jogcimSor("1101", "A", 12, 1, 2),
                                                test::jogcimSor("1102", "X", 12, 1, 3),
                                                test::jogcimSor("1101", "M", 13, 1, 2),
                                                test::jogcimSor("2301", "B", 12, 1, 2)});
    }
};

}  // namespace

TEST_F(JogcimLista, ModesNameTheirFilesAndCaptions) {
    munkaadat();
    // From mode 3 on, the table number is the mode less two: 3 gives BT01 and 46 gives BT44. Mode
    // 47 is an exception, with BT00 and no caption. Modes 0, 1 and 2 stand for the central list,
    // the company list and the wage table.
    EXPECT_EQ(JRformCaption(3), "Munkaviszony alapbeállítások BT012025.DTA");
    EXPECT_EQ(JRmodFajl(3), D("BT012025.DTA"));
    EXPECT_EQ(JRmodFajl(46), D("BT442025.DTA"));
    EXPECT_EQ(JRformCaption(46), "Köznevelési nyugdíjas foglalkoztatotti jogviszony BT442025.DTA");
    EXPECT_EQ(JRmodFajl(47), D("BT002025.DTA"));
    EXPECT_EQ(JRformCaption(47), "");
    EXPECT_EQ(JRmodFajl(0), D("JOGC2025.DTA"));
    EXPECT_EQ(JRformCaption(0), "Központi (alap) jogcímek kezelése \"" + D("JOGC2025.DTA") + "\"");
    EXPECT_EQ(JRmodFajl(1), y("JOGC2025.DTA"));
    EXPECT_EQ(JRmodFajl(2), y("BERTABLA.DTA"));
    EXPECT_EQ(JRformCaption(2), "Bértábla (12) Kiss Anna 1/2. jogviszony (0)");
}

TEST_F(JogcimLista, LinesOfItemsAndHeadings) {
    JRtype r = test::idoszak(test::jogcimSor("1101", "  Alapbér"), "2025.01.01", "2025.12.31");
    r.erteke = 290800;
    r.noveli = 1;
    EXPECT_EQ(JRlistaSor(r, 7),
              "1101      Alapbér                                  290'800,00 Ft     Növeli       "
              "2025.01.01 2025.12.31      [7]");
    // These items do not increase the pay, so who bears them decides first. Without the employer
    // flag the text is the deduction from the employee, even for 4301. With it, 4301 and 4302
    // count as an allowance and 4303 as paid by the employer.
    struct Eset {
        const char* kod;
        bool noveli, foglalk;
        const char* hatas;
    } esetek[] = {{"4301", false, true, "Szocho ked. "},
                  {"4302", false, true, "Szocho ked. "},
                  {"4303", false, true, "Fogl. fizeti"},
                  {"4301", false, false, "Dolg.tól von"}};
    for (const Eset& e : esetek) {
        JRtype t = test::jogcimSor(e.kod);
        t.noveli = e.noveli;
        t.foglalk = e.foglalk;
        EXPECT_EQ(JRhatasSzoveg(t), e.hatas) << e.kod;
    }
    JRlistaElem f = JRlistaElemKeszites(test::jogcimSor("1", "\\Munkabérek"), 0);
    EXPECT_TRUE(f.jelolt);
    // A heading loses its backslash and has blanks in place of the value, effect and date columns.
    // The record number still closes the line, so a heading can be identified like an item.
    EXPECT_EQ(f.sor, "1        Munkabérek" + std::string(39 + 62, ' ') + "      [0]");
}

TEST_F(JogcimLista, WageTableShowsOnlyItsWorkDataAndMovesAmongThem) {
    munkaadat(2);
    bertabla();
    FileNevBeallBertablaMokolo(2);
    std::vector<JRlistaElem> l = JRlistaBetoltes(2);
    EXPECT_EQ(kodjai(l), (std::vector<std::string>{"1101", "2301"}));
    // B is second in the list but record 3 in the file, and the line carries the latter.
    EXPECT_EQ(ListaAzonosito(l[1].sor), 3);
    // The list follows the current records when it is loaded, so changing the work data number
    // alone is enough to show X instead.
    JVMrek.JVMssz = 3;
    EXPECT_EQ(kodjai(JRlistaBetoltes(2)), (std::vector<std::string>{"1102"}));

    // The current work data is still 3 here, yet the lines of work data 2 can be exchanged: their
    // neighbourhood is judged by the rows themselves. A and B change places across records 0 and
    // 3, and X and M stay where they were.
    EXPECT_TRUE(JRcsere(l[0], l[1]));  // the two rows of work data 2
    std::vector<JRtype> v = olvas<JRtype>(y("BERTABLA.DTA"));
    EXPECT_EQ(Levag(v[0].nev.get()), "B");
    EXPECT_EQ(Levag(v[1].nev.get()), "X");
    EXPECT_EQ(Levag(v[2].nev.get()), "M");
    EXPECT_EQ(Levag(v[3].nev.get()), "A");
    // Every record of the file in the other modes.
    EXPECT_EQ(JRlistaBetoltes(1).size(), 4u);
}

// The wage table was listed, then another workstation changed BERTABLA.DTA
// (every relationship's rows): a move exchanges the two rows the lines
// showed wherever they stand now, or nothing when they no longer stand next
// to each other among the rows of their work data.
TEST_F(JogcimLista, AStaleListMovesTheRowsItShowedOrNothing) {
    munkaadat(2);
    const JRtype a = test::jogcimSor("1101", "A", 12, 1, 2),
                 x = test::jogcimSor("1102", "X", 12, 1, 3),
                 m = test::jogcimSor("1101", "M", 13, 1, 2),
                 b = test::jogcimSor("2301", "B", 12, 1, 2),
                 y3 = test::jogcimSor("1200", "Y", 12, 1, 3),
                 c = test::jogcimSor("1300", "C", 12, 1, 2);
    JRtype bMas = b;
    bMas.erteke = 5;
    struct Eset {
        const char* nev;
        std::vector<JRtype> most;        // BERTABLA.DTA after the other workstation
        std::vector<std::string> utana;  // empty: refused, `most` stays
    };
    // In the first case B has moved from record 3 to 2 and Y stands at its old number, so
    // exchanging by number would move the wrong row. In the second and third a shown row no longer
    // exists in the form listed. In the last, C belongs to the same work data and comes between A
    // and B, while X and M never count as being between them.
    const Eset esetek[] = {
        {"a row before them deleted, another appended", {a, m, b, y3}, {"B", "M", "A", "Y"}},
        {"the lower row changed", {a, x, m, bMas}, {}},
        {"the upper row deleted", {x, m, b}, {}},
        {"another row of theirs now between them", {a, c, x, m, b}, {}},
    };
    auto nevek = [this] {
        std::vector<std::string> n;
        for (const JRtype& r : olvas<JRtype>(y("BERTABLA.DTA"))) n.push_back(Levag(r.nev.get()));
        return n;
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        bertabla();
        FileNevBeallBertablaMokolo(2);
        const std::vector<JRlistaElem> l = JRlistaBetoltes(2);
        ASSERT_EQ(l.size(), 2u);
        // Written after the list was loaded, so the lines in l describe the file as it was before.
        test::rekordokIrasa(y("BERTABLA.DTA"), e.most);
        const std::vector<std::string> elotte = nevek();
        if (e.utana.empty())
            ui->expectMessage(
                "A jogcímet időközben törölték vagy módosították, ezért nem cseréltem fel. "
                "Frissítse a listát!");
        EXPECT_EQ(JRcsere(l[0], l[1]), !e.utana.empty());
        // Checked inside the loop, so that a message left over from one case is not taken for that
        // of the next.
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(nevek(), e.utana.empty() ? elotte : e.utana);
    }
}

TEST_F(JogcimLista, DefaultListLeavesOutListedAndBlockedCodes) {
    munkaadat(2);
    bertabla();
    test::rekordokIrasa(D("BT012025.DTA"),
                        std::vector<JRtype>{test::jogcimSor("1101"), test::jogcimSor("1200"),
                                            test::jogcimSor("2121"), test::jogcimSor("9000")});
    test::rekordokIrasa(y("JOGC2025.DTA"), std::vector<JRtype>{test::jogcimSor("1200", "Pótlék"),
                                                               test::jogcimSor("9000", "Egyéb")});
    auto alapLista = [&] {
        std::vector<JRlistaElem> l2 = Lista2Betoltes();
        // Loading the default list leaves the current file on the default table. Without setting
        // mode 2 again, the wage rows would be read from the wrong file and the filter would drop
        // the wrong codes.
        FileNevBeallBertablaMokolo(2);
        Lista2Szures(l2, JRlistaBetoltes(2), Lista3Betoltes());
        return kodjai(l2);
    };
    // Of the four default codes 1101 is left out, because work data 2 already has it in the wage
    // table.
    EXPECT_EQ(alapLista(), (std::vector<std::string>{"1200", "2121", "9000"}));

    // The blocked row is built from the company item, which is why its name is Pótlék and why
    // 7777, which the company list lacks, cannot be blocked. It is stamped with the current
    // employee and work data.
    ASSERT_TRUE(JRtiltas("1200"));
    const std::string egyszer = test::readFile(y("BERTILTO.DTA"));
    // Blocked again from a list read before (another workstation blocked it
    // meanwhile): still one row.
    EXPECT_TRUE(JRtiltas("1200"));
    // Comparing the raw bytes shows that the second blocking neither added a row nor rewrote the
    // first one differently.
    EXPECT_EQ(test::readFile(y("BERTILTO.DTA")), egyszer);
    EXPECT_FALSE(JRtiltas("7777"));  // not in the company list
    std::vector<JRtype> tiltott = olvas<JRtype>(y("BERTILTO.DTA"));
    ASSERT_EQ(tiltott.size(), 1u);
    EXPECT_EQ(tiltott[0].ssz, 12);
    EXPECT_EQ(tiltott[0].JVMssz, 2);
    EXPECT_EQ(Levag(tiltott[0].nev.get()), "Pótlék");
    EXPECT_EQ(alapLista(), (std::vector<std::string>{"2121", "9000"}));
    JVMrek.JVMssz = 3;  // the other work data has nothing blocked
    EXPECT_EQ(kodjai(Lista3Betoltes()), std::vector<std::string>{});
    JVMrek.JVMssz = 2;

    struct Eset {
        Integer adomod;
        Boolean kombi;
        // Code 2121 is hidden in one combination alone, adomod 1 with kombi 0. Either a nonzero
        // kombi or a zero adomod brings it back.
        bool latszik;
    } esetek[] = {{1, 0, false}, {1, 1, true}, {0, 0, true}};
    for (const Eset& e : esetek) {
        CONFIGrek.adomod = e.adomod;
        CONFIGrek.kombi = e.kombi;
        std::vector<std::string> l = alapLista();
        EXPECT_EQ(std::find(l.begin(), l.end(), "2121") != l.end(), e.latszik) << e.adomod;
    }
    // Needed for the last check, where 2121 must be visible again.
    CONFIGrek.adomod = 0;

    // Lifting the block removes the row from the file, and the code returns to its old place in
    // the default list.
    ASSERT_TRUE(JRtiltasFeloldas("1200"));
    EXPECT_TRUE(olvas<JRtype>(y("BERTILTO.DTA")).empty());
    EXPECT_EQ(alapLista(), (std::vector<std::string>{"1200", "2121", "9000"}));
}

TEST_F(JogcimLista, DefaultTableOfTheEkhoStatus) {
    munkaadat();
    struct Eset {
        Integer EKHOs, jelleg;
        const char* fajl;
    } esetek[] = {{1, 0, "BT122025.DTA"}, {1, 2, "BT122025.DTA"}, {1, 1, "BT412025.DTA"},
                  {1, 4, "BT342025.DTA"}, {1, 7, "BT002025.DTA"}, {0, 2, "BT022025.DTA"}};
    for (const Eset& e : esetek) {
        JVrek.EKHOs = e.EKHOs;
        JVrek.jelleg = e.jelleg;
        Lista2Betoltes();
        EXPECT_EQ(BERDfile.path(), D(e.fajl)) << e.EKHOs << "/" << e.jelleg;
    }
    // A status outside the known ones is reported, and BT00 is used as the fallback.
    JVrek.EKHOs = 2;
    JVrek.jelleg = 0;
    ui->expectMessage("Nem tudom betölteni a bértáblát(jelleg=0/EKHO státusz=2)!");
    Lista2Betoltes();
    EXPECT_EQ(BERDfile.path(), D("BT002025.DTA"));
}

TEST_F(JogcimLista, DeletingCompactsAndLogsTheSuffixOfTheMode) {
    test::rekordokIrasa(y("JOGC2025.DTA"),
                        std::vector<JRtype>{test::jogcimSor("1101"), test::jogcimSor("1102"),
                                            test::jogcimSor("1103")});
    FileNevBeallBertablaMokolo(1);
    // The line is kept for a second use. After the first deletion its record number 1 holds 1103,
    // so the repeated call has to notice the difference and leave the file alone.
    const JRlistaElem ceges = JRlistaBetoltes(1).at(1);
    ASSERT_EQ(JRtorles(1, ceges), TorlesEredmeny::torolve);
    EXPECT_EQ(kodok(y("JOGC2025.DTA")), (std::vector<std::string>{"1101", "1103"}));
    ui->expectMessage("A jogcímet időközben törölték vagy módosították, ezért nem töröltem.");
    EXPECT_EQ(JRtorles(1, ceges), TorlesEredmeny::eltunt);
    EXPECT_EQ(kodok(y("JOGC2025.DTA")), (std::vector<std::string>{"1101", "1103"}));

    munkaadat(2);
    bertabla();
    FileNevBeallBertablaMokolo(2);
    const JRlistaElem sor = elemAzon(JRlistaBetoltes(2), 3);
    ASSERT_EQ(JRtorles(2, sor), TorlesEredmeny::torolve);
    // The remaining codes belong to A, X and M: the deletion closed up the file without touching
    // the order.
    EXPECT_EQ(kodok(y("BERTABLA.DTA")), (std::vector<std::string>{"1101", "1102", "1101"}));
    FileNevBeallBertablaMokolo(3);
    test::rekordokIrasa(D("BT012025.DTA"), std::vector<JRtype>{test::jogcimSor("9000")});
    ASSERT_EQ(JRtorles(3, JRlistaBetoltes(3).at(0)), TorlesEredmeny::torolve);
    // The log has three entries for four attempts, because the refused deletion is not logged. The
    // suffix tells the company list from the wage table, whose entry also names 12/1/2, and a
    // default table has none.
    EXPECT_EQ(naplo(),
              (std::vector<std::string>{"Jogcím törlés: 1102 (Céges alap)",
                                        "Jogcím törlés: 2301 BT(12/1/2)", "Jogcím törlés: 9000"}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The wage table was listed, then another workstation changed BERTABLA.DTA
// (it holds every employee's rows): the line chosen deletes its own row,
// wherever it stands now, or nothing; never the row now at its number.
TEST_F(JogcimLista, AStaleWageTableLineDeletesItsOwnRowOrNothing) {
    munkaadat(2);
    bertabla();
    FileNevBeallBertablaMokolo(2);
    const std::vector<JRtype> eredeti = olvas<JRtype>(y("BERTABLA.DTA"));
    const JRlistaElem sor = elemAzon(JRlistaBetoltes(2), 3);
    // A copy of B as it was listed, used below to find the row that should disappear.
    const JRtype sajat = eredeti.at(3);
    struct Eset {
        const char* nev;
        std::vector<JRtype> most;  // BERTABLA.DTA after the other workstation
        TorlesEredmeny eredmeny;
    };
    // Three states of the file after another workstation's work. In the first, B slides to record
    // 2 and Z takes number 3, so deleting by number would remove Z. In the second B is gone. In
    // the third its value differs by 1, which already makes it another row.
    std::vector<JRtype> elotteTorolve = eredeti, torolve = eredeti, modositva = eredeti;
    elotteTorolve.erase(elotteTorolve.begin());
    elotteTorolve.push_back(test::jogcimSor("9999", "Z", 13, 1, 2));  // now record 3
    torolve.erase(torolve.begin() + 3);
    modositva[3].erteke += 1;
    const Eset esetek[] = {
        {"an earlier row deleted, another's appended", elotteTorolve, TorlesEredmeny::torolve},
        {"the chosen row deleted", torolve, TorlesEredmeny::eltunt},
        {"the chosen row changed", modositva, TorlesEredmeny::eltunt},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        test::rekordokIrasa(y("BERTABLA.DTA"), e.most);
        if (e.eredmeny == TorlesEredmeny::eltunt)
            ui->expectMessage("A jogcímet időközben törölték vagy módosították");
        EXPECT_EQ(JRtorles(2, sor), e.eredmeny);
        EXPECT_TRUE(ui->done()) << ui->report();
        // The expectation is built from the changed file, not from the listed one: the other
        // workstation's changes must survive, and at most one row may go.
        std::vector<JRtype> vart = e.most;
        if (e.eredmeny == TorlesEredmeny::torolve)
            for (auto it = vart.begin(); it != vart.end(); ++it)
                if (std::memcmp(&*it, &sajat, sizeof(JRtype)) == 0) {
                    vart.erase(it);
                    break;
                }
        const std::vector<JRtype> most = olvas<JRtype>(y("BERTABLA.DTA"));
        // The sizes must agree before the loop, which indexes both lists by the same number.
        ASSERT_EQ(most.size(), vart.size());
        for (std::size_t i = 0; i < vart.size(); ++i)
            EXPECT_EQ(std::memcmp(&most[i], &vart[i], sizeof(JRtype)), 0) << i;
    }
}

TEST_F(JogcimLista, TypeAheadCountsFromTheFifthCharacter) {
    const std::vector<std::string> sorok = {
        JRlistaSor(test::jogcimSor("1101", "Alapbér"), 0),
        JRlistaSor(test::jogcimSor("1210", "Műszakpótlék"), 1),
        JRlistaSor(test::jogcimSor("9110", "Alapbér kiegészítés"), 2),
    };
    EXPECT_EQ(JRkeresesKovetkezo(sorok, 0, "11"), -1);  // every code holds it too early
    EXPECT_EQ(JRkeresesKovetkezo(sorok, 0, "alapb"), 0);
    // The start index is included in the search, and letter case does not matter. From 1 the first
    // match is the line at 2, while a start of 3 lies beyond the last line and gives -1.
    EXPECT_EQ(JRkeresesKovetkezo(sorok, 1, "ALAPB"), 2);
    EXPECT_EQ(JRkeresesKovetkezo(sorok, 3, "alapb"), -1);
    EXPECT_EQ(JRkeresesKovetkezo(sorok, 0, "műszak"), 1);
    EXPECT_FALSE(JRkeresesIlleszkedik("1101 x", "1101"));
    // The match has to begin at index 4 or later. In "1101 x" the text "1 x" begins at 3 and is
    // refused, while " x" begins at 4 and is accepted.
    EXPECT_FALSE(JRkeresesIlleszkedik("1101 x", "1 x"));
    EXPECT_TRUE(JRkeresesIlleszkedik("1101 x", " x"));
}

TEST_F(JogcimLista, CompanyListOverwrittenLeavesNoSurplus) {
    test::rekordokIrasa(D("JOGC2025.DTA"),
                        std::vector<JRtype>{test::jogcimSor("1101"), test::jogcimSor("1102")});
    test::rekordokIrasa(
        y("JOGC2025.DTA"),
        std::vector<JRtype>{test::jogcimSor("A"), test::jogcimSor("B"), test::jogcimSor("C")});
    ui->expectMessage("A céges listát felülírtam a központival.");
    CegesNyitas();
    // Three company rows are replaced by two central ones and the file is shortened to match, so C
    // does not remain at the end.
    EXPECT_EQ(kodok(y("JOGC2025.DTA")), (std::vector<std::string>{"1101", "1102"}));
}

TEST_F(JogcimLista, ForeignNamesCopiedWhereLastYearHasThem) {
    JRtype tavaly = test::jogcimSor("1101");
    tavaly.idegennev1.set("Grundlohn");
    // A name of spaces counts as empty. The two foreign names are decided separately: the first is
    // taken from last year, while Base wage stays because last year has nothing to offer for it.
    tavaly.idegennev2.set("  ");
    JRtype idei = test::jogcimSor("1101");
    idei.idegennev1.set("Lohn");
    idei.idegennev2.set("Base wage");
    JRtype masik = test::jogcimSor("1102");
    masik.idegennev1.set("Marad");
    test::rekordokIrasa(szintUtvonal(Szint::C, "2024/JOGC2024.DTA"),
                        std::vector<JRtype>{tavaly, test::jogcimSor("1102")});
    test::rekordokIrasa(y("JOGC2025.DTA"), std::vector<JRtype>{idei, masik});
    ui->expectMessage("Másolás végrehajtva.");
    // The rows are paired by code, with last year's list read from the 2024 folder. 1102 is found
    // there too, but without foreign names, so Marad is kept.
    ElozoeviIdegennyelvuBeallMasolas();
    std::vector<JRtype> v = olvas<JRtype>(y("JOGC2025.DTA"));
    EXPECT_EQ(v[0].idegennev1.get(), "Grundlohn");
    EXPECT_EQ(v[0].idegennev2.get(), "Base wage");
    EXPECT_EQ(v[1].idegennev1.get(), "Marad");
}

TEST_F(JogcimLista, PrintoutMarksWhoBearsAndTheEffect) {
    munkaadat(2);
    JRtype novel = test::jogcimSor("1101", "Alapbér", 12, 1, 2);
    novel.noveli = 1;
    novel.foglalk = 1;
    novel.erteke = 1234.5;
    // The current relationship is 12/1, yet this row is expected in the printout below. Printing
    // takes in all relationships of the employee, unlike the list on screen, and leaves out the
    // row of employee 13.
    JRtype levon = test::jogcimSor("2301", "Letiltás", 12, 2, 1);  // another relationship
    JRtype fogl = test::jogcimSor("4301", "Kedvezmény", 12, 1, 2);
    fogl.foglalk = 1;
    fogl.egyseg = 1;
    test::rekordokIrasa(y("BERTABLA.DTA"),
                        std::vector<JRtype>{test::jogcimSor("1", "\\Bérek", 12, 1, 2), novel,
                                            test::jogcimSor("1101", "Más", 13, 1, 1), levon, fogl});
    FileNevBeallBertablaMokolo(2);
    ASSERT_TRUE(JRnyomtatas(2, "Bértábla"));
    // The print file is converted to UTF-8 first, because the accented texts searched for are
    // written that way here.
    const std::string ki = toUtf8(test::readFile(NyomtatFile.path()));
    EXPECT_NE(ki.find("\x01   1        Bérek"), std::string::npos);
    // An increasing item prints NÖV alone, although its employer flag is set. The bearer, MUN or
    // DOL, appears beside CSK on the two decreasing items below.
    EXPECT_NE(
        ki.find("   1101     " + JobbraTolt("Alapbér", 50) + "     1234.500 Ft           NÖV\r\n"),
        std::string::npos);
    EXPECT_NE(
        ki.find("   2301     " + JobbraTolt("Letiltás", 50) + "        0.000 Ft       DOL CSK\r\n"),
        std::string::npos);
    // The name is ten letters long, so forty spaces fill its column of fifty. Unit 1 prints a
    // percent sign in place of Ft.
    EXPECT_NE(ki.find("Kedvezmény" + std::string(40, ' ') + "        0.000 %        MUN CSK"),
              std::string::npos);
    EXPECT_EQ(ki.find("Más"), std::string::npos);
    EXPECT_NE(ki.find("  " + JobbraTolt("Bértábla", 47) + " Oldal: 1 Dátum: " + MaiDatum),
              std::string::npos);
    EXPECT_NE(ki.find("   [K] MUN=munkáltató, DOL=dolgozó [H] NÖV=növel CSK=csökkent"),
              std::string::npos);

    test::rekordokIrasa(y("BERTABLA.DTA"), std::vector<JRtype>{});
    // With no rows to print the function returns false, so the caller knows that there is nothing
    // to show.
    EXPECT_FALSE(JRnyomtatas(2, "Bértábla"));
}
