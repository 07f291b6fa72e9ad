// Printing for one or more relationships: the list with its filters and
// layouts, egybeJV.dta at every print, and the drivers that find the checked
// relationships by the numbers each line carries and print one job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/common/IgazolasKeret.h"
#include "certificates/multi/TobbJV.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "reports/documents/Dokumentumok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/EFnyomtForm.h"
#include "shell/registry/szerzodes/KilepoForm.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// The message scripted for a listed relationship whose employee record is absent, as with employee
// 9 of the fixture.
constexpr const char* NINCS_DOLGOZO =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

// Tests edit the records in ev, have them written to disk and load the list back from the files;
// the printing tests then tick lines and run TobbJVRendben. Results are read from the outside: the
// print file, the preview count, egybeJV.dta, or what a registered opener saw while it ran. An
// edit to ev made after the write goes unseen until the next write.
class TobbJVTeszt : public RiportTeszt {
  protected:
    // Job titles are built from the employee number, so a title taken from another employee's
    // record would show up in the line text.
    void SetUp() override {
        RiportTeszt::SetUp();
        for (std::size_t i = 0; i < ev.munkaadatok.size(); ++i)
            ev.munkaadatok[i].MKor.set("Munkakör " + std::to_string(ev.munkaadatok[i].ssz));
    }
    // Writes ev before loading, so edits must come before this call. Tests that have already
    // written their files call JVListaBetoltes directly.
    std::vector<TobbJVsor> lista(int mit, bool osszevont = false) {
        iras();
        return JVListaBetoltes(mit, osszevont);
    }
    // Keeps list order and duplicates, so comparing the result checks the order of the lines as
    // well as which ones are there.
    static std::vector<Integer> sszek(const std::vector<TobbJVsor>& sorok) {
        std::vector<Integer> v;
        for (const TobbJVsor& s : sorok) v.push_back(s.ssz);
        return v;
    }
    // Reads the file afresh at each call; called inside an opener, it shows what the print routine
    // would find at that moment.
    static std::vector<JVtype> egybe() {
        return rekordokOlvasasa<JVtype>(pathJoin({ProgramKonyvtar, CegKonyvtar, "egybeJV.dta"}));
    }
    // Options not set here keep the defaults of TobbJVbeallitasok. The date and place are fixed
    // values that the tests look for again in what the routines receive or print.
    TobbJVbeallitasok beallitas(int mit, std::vector<TobbJVsor> sorok) {
        TobbJVbeallitasok b;
        b.mit = mit;
        b.sorok = std::move(sorok);
        b.Ekelt = "2025.06.10";
        b.EHelyseg = "Budapest";
        return b;
    }
    // Ticks every line of the employee, so one with two relationships gets both. Earlier ticks
    // stay, and a number that is not on the list ticks nothing.
    static void jelol(TobbJVbeallitasok& b, Integer ssz) {
        for (TobbJVsor& s : b.sorok)
            if (s.ssz == ssz) s.jelolt = true;
    }
    // The text of the print file.
    static std::string szoveg() { return toUtf8(nyomtatas()); }
};

TEST_F(TobbJVTeszt, ListLinesCarryNumbersKindAndJobTitleAndLeaveNoNameForAMissingEmployee) {
    ui->expectMessage(NINCS_DOLGOZO);
    const std::vector<TobbJVsor> sorok = lista(MIT_BERKARTON);
    EXPECT_TRUE(ui->done()) << ui->report();
    ASSERT_EQ(sszek(sorok), (std::vector<Integer>{1, 2, 3, 4, 5, 9}));
    // The empty exit date still prints its dots, which keeps the later columns in place. The
    // trailing [2] equals this third line's zero-based index.
    EXPECT_EQ(sorok[2].szoveg,
              "   3  1 Tóth Csaba                2024.01.01     .  .   Egyéni vállalkozó    "
              "Munkakör 3                     [2]");
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means the line begins with this text.
    EXPECT_EQ(sorok[0].szoveg.rfind("   1  1 Kiss Anna                 2024.01.01     .  .   "
                                    "Főfoglalkozású munka Munkakör 1 ",
                                    0),
              0u);
    // The missing employee does not drop the line: the name stays blank, and the numbers that find
    // the relationship are still filled in.
    EXPECT_EQ(sorok[5].szoveg.rfind("   9  1                           2024", 0), 0u);
    EXPECT_EQ(sorok[5].rekord, 5);
    EXPECT_EQ(sorok[5].jvssz, 1);

    // The merged list has one line per employee with relationship number 0, as the line stands for
    // no single relationship. Employee 9, without a record, is left out here.
    const std::vector<TobbJVsor> osszevont = JVListaBetoltes(MIT_JARULEKIG, true);
    ASSERT_EQ(sszek(osszevont), (std::vector<Integer>{1, 2, 3, 4, 5}));
    EXPECT_EQ(osszevont[1].szoveg, "   2    " + JobbraTolt("Nagy Béla", 100) + "  [1]");
    EXPECT_EQ(osszevont[1].jvssz, 0);
}

TEST_F(TobbJVTeszt, FiltersByDocumentAndByExitYear) {
    // These two dates straddle the start of the open year: an exit on 2024.12.31 takes employee 1
    // off the NYENYI list, while one on 2025.01.15 keeps employee 2 on it.
    ev.jogviszonyok[0].kilep.set("2024.12.31");
    ev.jogviszonyok[1].kilep.set("2025.01.15");
    ev.jogviszonyok[2].EKHOs = 1;
    ev.jogviszonyok.pop_back();  // no missing employee here
    EXPECT_EQ(sszek(lista(MIT_NYENYI)), (std::vector<Integer>{2, 3, 4, 5}));
    EXPECT_EQ(sszek(lista(MIT_EFO)), (std::vector<Integer>{4}));
    EXPECT_EQ(sszek(lista(MIT_EKHO)), (std::vector<Integer>{3}));
}

TEST_F(TobbJVTeszt, RendbenRewritesEgybeJVWithEveryListedRelationshipButKinds47And48) {
    ev.jogviszonyok.pop_back();
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 47, "2025.01.01"));
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 3, 0, "2024.01.01", "2023.05.31"));
    TobbJVbeallitasok b = beallitas(MIT_RSZJOVEDELMEK, lista(MIT_RSZJOVEDELMEK));
    // One line is ticked, yet the file is expected to hold four records: ticks choose what is
    // printed, not what goes into egybeJV.dta. Employee 4, relationship 2 of kind 47 and the one
    // with the 2023 date are missing from it.
    jelol(b, 2);
    TobbJVRendben(b);
    std::vector<std::pair<Integer, Integer>> kulcsok;
    for (const JVtype& r : egybe()) kulcsok.emplace_back(r.ssz, r.jvssz);
    EXPECT_EQ(kulcsok, (std::vector<std::pair<Integer, Integer>>{{1, 1}, {2, 1}, {3, 1}, {5, 1}}));

    // The EKHO certificates leave the file as it was.
    ev.jogviszonyok[0].EKHOs = 1;
    iras();
    // The print job reaches its routine through the registry, so an opener has to be registered
    // before the run. This one prints nothing, since just the file matters here.
    urlapNyitoRegisztralas<szerzodes::KilepoEKHOigazolas>(
        [](const szerzodes::KilepoEKHOigazolas::Be&, bool) {
            return SzerzodesValasz<szerzodes::KilepoEKHOigazolas>{true, true, {}};
        });
    TobbJVbeallitasok e = beallitas(MIT_EKHO, JVListaBetoltes(MIT_EKHO, false));
    jelol(e, 1);
    TobbJVRendben(e);
    // The EKHO list holds a single line, so a rewrite would have left one record instead of the
    // four from the run before.
    EXPECT_EQ(egybe().size(), 4u);
}

TEST_F(TobbJVTeszt, MergedCertificateCoversTheEmployeesRelationshipsButTheSimplifiedOne) {
    ev.jogviszonyok.pop_back();
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 0, "2025.02.01"));
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 3, 48, "2025.03.01"));
    std::vector<std::pair<Integer, Integer>> egybeKulcsok;
    // Starts at -1 so that the 0 expected later proves the opener was really called.
    Integer hivottJV = -1;
    szerzodes::KilepoJarulekIgNyomt::Be kapott;
    // The checks sit inside the opener because JVrek, DRrek and egybeJV.dta are shared state that
    // must already be set when the routine starts.
    urlapNyitoRegisztralas<szerzodes::KilepoJarulekIgNyomt>(
        [&](const szerzodes::KilepoJarulekIgNyomt::Be& be, bool) {
            kapott = be;
            hivottJV = JVrek.jvssz;
            EXPECT_EQ(JVrek.ssz, 1);
            EXPECT_EQ(DRrek.ssz, 1);
            // Keeps the current employee's records alone, so the comparison does not depend on the
            // other employees in the file. Relationship 3, of kind 48, must not be among them.
            for (const JVtype& r : egybe())
                if (r.ssz == JVrek.ssz) egybeKulcsok.emplace_back(r.ssz, r.jvssz);
            NyomtatFile.writeln("JARULEK");
            return SzerzodesValasz<szerzodes::KilepoJarulekIgNyomt>{true, true, {}};
        });
    // The merged list and CBosszevont belong together: the lines carry relationship number 0, and
    // the routine is expected to receive that 0 in JVrek.
    TobbJVbeallitasok b = beallitas(MIT_JARULEKIG, lista(MIT_JARULEKIG, true));
    b.CBosszevont = true;
    b.CBmunkaltatoit = false;
    jelol(b, 1);
    TobbJVRendben(b);
    EXPECT_EQ(hivottJV, 0);
    EXPECT_EQ(egybeKulcsok, (std::vector<std::pair<Integer, Integer>>{{1, 1}, {1, 2}}));
    EXPECT_EQ(kapott.peldany, 1);
    EXPECT_EQ(kapott.kelte, "2025.06.10");
    EXPECT_EQ(kapott.helyseg, "Budapest");
    EXPECT_FALSE(kapott.munkaltatoit);
    EXPECT_EQ(szoveg(), "JARULEK\r\n");
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(TobbJVTeszt, EkhoCertificatesAreSeparatedByPageBreaksAndMit4PrintsNothing) {
    ev.jogviszonyok.pop_back();
    for (JVtype& j : ev.jogviszonyok) j.EKHOs = 1;
    std::vector<Integer> fekvo;
    urlapNyitoRegisztralas<szerzodes::KilepoEKHOigazolas>(
        [&](const szerzodes::KilepoEKHOigazolas::Be& be, bool) {
            // Records the page rotation during each call, which shows that it is set before the
            // routine runs and still holds for the third certificate.
            fekvo.push_back(NyomtElforgatas);
            NyomtatFile.writeln("EKHO " + std::to_string(JVrek.ssz) + " " + be.kelte);
            return SzerzodesValasz<szerzodes::KilepoEKHOigazolas>{true, true, {}};
        });
    TobbJVbeallitasok b = beallitas(MIT_EKHO, lista(MIT_EKHO));
    jelol(b, 1);
    jelol(b, 3);
    jelol(b, 5);
    TobbJVRendben(b);
    // A form feed follows each certificate, the last one included, and all three share one print
    // file and one preview.
    EXPECT_EQ(szoveg(), "EKHO 1 2025.06.10\r\n\fEKHO 3 2025.06.10\r\n\fEKHO 5 2025.06.10\r\n\f");
    EXPECT_EQ(fekvo, (std::vector<Integer>{1, 1, 1}));
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_TRUE(b.sorok[0].jelolt && b.sorok[2].jelolt && !b.sorok[1].jelolt);

    // The same ticked lines are passed on, so the unchanged preview count comes from the document
    // number 4 and not from an empty selection.
    TobbJVbeallitasok n = beallitas(4, b.sorok);
    TobbJVRendben(n);
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(TobbJVTeszt, NyenyiSheetsWithoutTheEmployersTaxNumberAskFirst) {
    ev.jogviszonyok.pop_back();
    ABEVCONFnullazas();
    TobbJVbeallitasok b = beallitas(MIT_NYENYI, lista(MIT_NYENYI));
    jelol(b, 1);
    // The scripted answers come in order: a no leaves the preview count at 0, and the yes of the
    // second run raises it to 1.
    ui->expectAsk(NYENYI_ADOSZAM_KERDES, false);
    TobbJVRendben(b);
    EXPECT_EQ(elonezetek(), 0);
    ui->expectAsk(NYENYI_ADOSZAM_KERDES, true);
    TobbJVRendben(b);
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_NE(szoveg().find("Foglalkoztató adószáma: "), std::string::npos);
    // A tax number in the settings prints without a question.
    ABEVCONFrek.adoszam.set("12345678-2-41");
    TobbJVRendben(b);
    EXPECT_NE(szoveg().find("Foglalkoztató adószáma: 12345678-2-41"), std::string::npos);
    EXPECT_EQ(elonezetek(), 2);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(TobbJVTeszt, NothingCheckedPrintsTheSelectedLineAndAnUnregisteredRoutineIsNotAvailable) {
    ev.jogviszonyok.pop_back();
    std::vector<Integer> efo;
    urlapNyitoRegisztralas<szerzodes::EFnyomtEFOnyomtatas>(
        [&](const szerzodes::EFnyomtEFOnyomtatas::Be& be, bool) {
            // These expectations hold for each call, also for the second relationship of one run.
            // The {3, 40} in the answer is thus not carried over into the next call's input.
            EXPECT_EQ(be.lap, 1);
            EXPECT_EQ(be.sor, 0);
            EXPECT_EQ(be.melyikho, 1);
            EXPECT_EQ(be.maxho, 12);
            efo.push_back(JVrek.ssz);
            return SzerzodesValasz<szerzodes::EFnyomtEFOnyomtatas>{true, true, {3, 40}};
        });
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 48, "2025.02.01"));
    TobbJVbeallitasok b = beallitas(MIT_EFO, lista(MIT_EFO));
    // The added relationship of employee 1 comes after employee 4, so the list is not sorted by
    // employee number.
    ASSERT_EQ(sszek(b.sorok), (std::vector<Integer>{4, 1}));
    // An index into sorok, counted from 0: 1 is the second line, employee 1. With nothing ticked
    // the job ticks this line itself, and the tick remains afterwards.
    b.kijelolt = 1;
    TobbJVRendben(b);
    EXPECT_EQ(efo, std::vector<Integer>{1});
    EXPECT_TRUE(b.sorok[1].jelolt);
    jelol(b, 4);
    TobbJVRendben(b);
    // The first 1 is from the earlier run. The second run adds 4 and then 1, in list order,
    // because the line ticked by the first run is still ticked.
    EXPECT_EQ(efo, (std::vector<Integer>{1, 4, 1}));

    // With the registry emptied, one message is scripted although two lines are ticked.
    urlapNyitokTorlese();
    ui->expectMessage(NEM_ELERHETO);
    TobbJVRendben(b);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(TobbJVTeszt, ACheckedLineOfEmployee10000PrintsHisDocumentsNotThoseOf1000) {
    ev.jogviszonyok.pop_back();
    // The numbers differ by a fifth digit, while the list lines show numbers in four places. A
    // number cut to four digits would turn 10000 into 1000 and find the wrong employee.
    for (Integer ssz : {1000, 10000}) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
        ev.sor(2, ssz, "1101", 100000 + ssz);
    }
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 100, 0, "2024.01.01"));
    ev.sor(2, 1, "1101", 7777);
    ev.jogviszonyok.back().jvssz = 100;
    // Moves the wage row just added to relationship 100, so the amount 7777 belongs to a
    // three-digit relationship number.
    ev.berd[2].back().jvssz = 100;
    ev.hordozoEredmenyek();
    ev.berj[2].push_back(berjRekord(1, 100, 1, 1));
    gyujtesElott();
    for (int mit : {MIT_EVES_JOGCIMEK, MIT_BERKARTON}) {
        TobbJVbeallitasok b = beallitas(mit, JVListaBetoltes(mit, false));
        jelol(b, 10000);
        TobbJVRendben(b);
        const std::string k = szoveg();
        EXPECT_NE(k.find("Dolgozó 10000"), std::string::npos) << mit;
        // The closing space matters: without it the search would also match inside "Dolgozó
        // 10000".
        EXPECT_EQ(k.find("Dolgozó 1000 "), std::string::npos) << mit;
    }
    TobbJVbeallitasok b = beallitas(MIT_EVES_JOGCIMEK, JVListaBetoltes(MIT_EVES_JOGCIMEK, false));
    // Ticks by relationship number, since ticking employee 1 would also take in his first
    // relationship.
    for (TobbJVsor& s : b.sorok) s.jelolt = s.jvssz == 100;
    TobbJVRendben(b);
    EXPECT_NE(szoveg().find("7'777"), std::string::npos);
}

TEST_F(TobbJVTeszt, LeaveCardWithoutLeaveRecordWarnsAndStillPrints) {
    ev.jogviszonyok.pop_back();
    gyujtesElott();
    TobbJVbeallitasok b = beallitas(MIT_SZABKARTON, JVListaBetoltes(MIT_SZABKARTON, false));
    jelol(b, 1);
    jelol(b, 3);  // a sole trader: no warning
    ui->expectMessage(
        "Figyelem! A dolgozóhoz (1) még nincs tárolt szabadság adat!\nLépjen be a törzsadatok "
        "menüben a Dolgozók adatai menüpontba, majd rögzítse az alap adatokat!");
    TobbJVRendben(b);
    EXPECT_TRUE(ui->done()) << ui->report();
    // Two headings mean that the warning for employee 1 did not stop his card or the one after it.
    EXPECT_EQ(elofordulas(szoveg(), "SZABADSÁGNYILVÁNTARTÁS"), 2u);
}

}  // namespace
}  // namespace lbx::test
