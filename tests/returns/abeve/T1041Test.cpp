// The 25T1041 sheet: the whole file of a new registration and a change notice
// (golden), the page fields by case, the multiple-employment block with the
// other employers, the refusal of two such people, a line without its
// employee, a file that cannot be placed, and no person sheet at all.
#include <gtest/gtest.h>

#include "platform/Codepage.h"
#include "returns/abeve/ABEVeExport.h"
#include "returns/abeve/T1041.h"
#include "returns/abeve/T1042E.h"
#include "returns/anyk/ImportFajl.h"
#include "tests/returns/abeve/BejelentoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using abeve::Lap25T1041;

// The whole notice goes into a single IMPORT.IMP, with a numbered page per person, so a key such
// as 3154[2] means field 3154 of the second page.
class T1041Teszt : public BejelentoTeszt {
  protected:
    // For runs with one message. A test that expects a warning first calls adatok() itself and
    // lists the messages in the order they appear.
    void futtatas(const std::string& zaro = abeve::BEJELENTO_SIKER) {
        adatok();
        ui->expectMessage(zaro);
        Lap25T1041(v);
        EXPECT_TRUE(ui->done());
    }
    std::string fajl() { return exportFajl("IMPORT.IMP"); }
};

TEST_F(T1041Teszt, ANewRegistrationAndAChangeNoticeInOneFile) {
    dolgozo(1, "Kiss", "Anna Mária", "8412345678");
    // Set to show that 3158 follows the record; Kiss, left as dolgozo() makes her, gets
    // Magyarország.
    dolgozo(2, "Nagy", "Béla", "8398765432").Szulorszag.set("Ausztria");
    jogviszony(1, 1, 0, "2025.03.01");
    // The leaving date makes this the change notice: V in 3202, entry in 3291 instead of 3292, and
    // 20250430 in 3296. The 38.5 hours come out as 38.
    jogviszony(2, 1, 0, "2024.01.01", "2025.04.30", true, 38.5);
    jogviszony(2, 2, 1, "2025.02.01", URES_DATUM, false);  // not checked
    futtatas();
    const std::string f = fajl();
    EXPECT_TRUE(goldenEgyezik(f, "IMPORT_25T1041.IMP"));
    const std::vector<std::string> s = sorok(f);
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0], "$ny_azon=25T1041");
    EXPECT_EQ(s[1], "$sorok_sz\xE1ma=" + std::to_string(s.size()));
    EXPECT_EQ(s[2], "$d_lapok_sz\xE1ma=1");
    // The number after the comma is the count of person pages, two here, since the unticked line
    // takes none.
    EXPECT_EQ(s[3], "$d_lap1=13P\xF3tlap,2");
    // This name comes from the chosen company, while 1904 below takes "Példa Kft." from the
    // taxpayer settings.
    EXPECT_EQ(s[4], "$info=25T1041 bejelent\xF5lap Minta Kft.");
    // The expected lines hold codepage bytes. One literal is split after \xE1 because a hex escape
    // in C++ takes in every hex digit that follows, so the "c" of "cs" would become part of it.
    for (const char* sor : {"3066=12345678241",
                            "3434=1",
                            "1904=P\xE9lda Kft.",
                            "3322=utca",
                            "3394=Adat Szolg\xE1ltat\xF3",
                            "3454=Kov\xE1"
                            "cs \xC9va",
                            "1913=06-1-234-5678",
                            "3068=Szeged",
                            "3069=20250610",
                            "3154[1]=1",
                            "3258[1]=Anna",
                            "3261[1]=M\xE1ria",
                            "3158[1]=Magyarorsz\xE1g",
                            "3271[1]=HU",
                            "3172[1]=Magyarorsz\xE1g",
                            "3298[1]=1101",
                            "3300[1]=2511",
                            "3202[1]=U",
                            "3292[1]=20250301",
                            "3302[1]=40",
                            "3154[2]=2",
                            "3258[2]=B\xE9la",
                            "3158[2]=Ausztria",
                            "3297[2]=1101",
                            "3438[2]=2511",
                            "3202[2]=V",
                            "3291[2]=20240101",
                            "3296[2]=20250430",
                            "3312[2]=20250430",
                            "3301[2]=38"})
        EXPECT_TRUE(vanSor(f, sor)) << sor;
    EXPECT_FALSE(vanMezo(f, "1901"));
    // Béla has no second given name, so the field is left out, not written empty; the same goes
    // for the leaving date of page 1.
    EXPECT_FALSE(vanMezo(f, "3261[2]"));
    EXPECT_FALSE(vanMezo(f, "3296[1]"));
    EXPECT_FALSE(vanMezo(f, "3154[3]"));
    EXPECT_EQ(f, readFile(pathJoin({ProgramKonyvtar, "EXPORT.TXT"})));
    // The file is in the codepage, so the UTF-8 text of the test is converted before the
    // comparison.
    EXPECT_EQ(readFile(pathJoin({ProgramKonyvtar, "nevlista.txt"})),
              fromUtf8("Új bejelentés 25T1041 8412345678 Kiss Anna Mária\r\n"
                       "Változás bej. 25T1041 8398765432 Nagy Béla\r\n"));
    // Compares the complete log, so an extra, missing or reordered message fails here.
    EXPECT_EQ(v.Lista1, (std::vector<std::string>{
                            "ÁNYK konfiguráció beolvasása", "25T1041 8412345678 Kiss Anna Mária",
                            "25T1041 8398765432 Nagy Béla", "Export fájl összeállítás",
                            "Exportálva: IMPORT.IMP"}));
    EXPECT_TRUE(v.JVlista[0].kijelolt);  // the checks stay
}

TEST_F(T1041Teszt, ThePageFieldsFollowTheCaseTheHoursAndTheCitizenship) {
    dolgozo(1, "Egy", "Anna", "8400000001");  // a one-word given name
    // Three citizenship cases: DE is resolved to its country name, ZZ is unknown and brings a
    // warning with 3271 and 3172 left out, and an empty code writes both fields empty with no
    // warning.
    dolgozo(2, "Kettő", "Bea", "8400000002").allamp.set("DE");
    dolgozo(3, "Három", "Cili", "8400000003").allamp.set("ZZ");
    dolgozo(4, "Négy", "Dóra", "8400000004").allamp.set("");
    // Entry and leaving on one day still count as a new registration: 3202 is U, and the same date
    // stands in 3292 and 3296.
    jogviszony(1, 1, 0, "2025.05.05", "2025.05.05");  // in and out on the same day
    jogviszony(2, 1, 4, "2025.02.01");                // kind 4: no hours
    jogviszony(3, 1, 0, "2025.02.01", URES_DATUM, true, 0);
    jogviszony(4, 1, 0, "2025.02.01", URES_DATUM, true, 7.5);
    adatok();
    // Messages are listed in order of appearance: the warning about the unknown code comes before
    // the closing one.
    ui->expectMessage(
        "Nincs beállítva az állampolgárság! Lépjen be \"Három Cili\" dolgozó adataiba és "
        "válassza ki a megfelelőt a legördülő listából!");
    ui->expectMessage(abeve::BEJELENTO_SIKER);
    Lap25T1041(v);
    EXPECT_TRUE(ui->done());
    const std::string f = fajl();
    // Hours are written as two-digit whole numbers, with a half going to the even neighbour: 7.5
    // gives 08, as 38.5 gives 38 in the test above. Kind 4 and zero hours write no 3302 at all.
    for (const char* sor : {"3258[1]=Anna", "3202[1]=U", "3292[1]=20250505", "3296[1]=20250505",
                            "3302[1]=40", "3271[2]=DE", "3172[2]=N\xE9metorsz\xE1g", "3298[2]=1202",
                            "3302[4]=08", "3271[4]=", "3172[4]="})
        EXPECT_TRUE(vanSor(f, sor)) << sor;
    for (const char* mezo :
         {"3261[1]", "3291[1]", "3302[2]", "3158[2]", "3302[3]", "3271[3]", "3172[3]", "3158[4]"})
        EXPECT_FALSE(vanMezo(f, mezo)) << mezo;
    // The unknown country code costs page 3 its two citizenship fields, not the page.
    EXPECT_TRUE(vanMezo(f, "3157[3]"));  // the page goes on
    EXPECT_EQ(sorok(f)[1], "$sorok_sz\xE1ma=" + std::to_string(sorok(f).size()));
}

TEST_F(T1041Teszt, MultipleEmploymentWritesItsBlockAndTheOtherEmployersFourARow) {
    dolgozo(1, "Kiss", "Anna", "8412345678");
    dolgozo(2, "Nagy", "Béla", "8398765432");
    jogviszony(1, 1, 0, "2025.03.01");
    // Set on the work file record, which is where the sheet looks for it. With it 3298 becomes
    // 1112, where the same kind of relationship gave 1101 in the first test.
    jogviszony(2, 1, 0, "2025.03.01").tobbesJV = 1;
    // Five employers belong to relationship 1 of employee 2 and one to relationship 2. Four fit in
    // a row, so Első to Negyedik fill row [1], the one of the other relationship is passed over,
    // and Ötödik opens row [2].
    masik(2, 1, "Első Kft.");
    masik(2, 1, "Második Bt.").adoazon.set("8311111111");
    masik(2, 1, "Harmadik Zrt.").lakohely = 1;
    masik(2, 2, "Más jogviszonyé");
    // As in the address fields of T1011U, a street kind of 0 gives an empty value, here
    // "3516[1]=".
    masik(2, 1, "Negyedik Kft.").jell = 0;
    // An end date turns this employer's mark from U to V and adds the date in 3479.
    masik(2, 1, "Ötödik Kft.").Vege.set("2025.12.31");
    adatok();
    ui->expectMessage(
        "Nagy Béla dolgozó esetében ellenőrizze a főoldalon a többes "
        "foglalkoztatás jelölését a 9-es blokkban! Ne feledje, hogy dolgozónként "
        "külön 1041-et kell beadni!");
    ui->expectMessage(abeve::BEJELENTO_SIKER);
    Lap25T1041(v);
    EXPECT_TRUE(ui->done());
    const std::string f = fajl();
    // The index in brackets means two things here: for 3298 it is the page of the person, for the
    // fields of this block the row of employers. 3494 keeps its padding, so its three trailing
    // blanks are part of the expected line.
    for (const char* sor : {"3298[2]=1112",
                            "3629[1]=8398765432",
                            "3630[1]=123456788",
                            "3632[1]=20250301",
                            "3531[1]=X",
                            "3464[1]=87654321-2-13",
                            "3466[1]=Els\xF5 Kft.",
                            "3633[1]=1",
                            "3467[1]=6720",
                            "3470[1]=utca",
                            "3478[1]=20240201",
                            "3476[1]=U",
                            "3494[1]=8311111111   ",
                            "3635[1]=1",
                            "3637[1]=2",
                            "3513[1]=6720",
                            "3516[1]=",
                            "3464[2]=87654321-2-13",
                            "3466[2]=\xD6t\xF6"
                            "dik Kft.",
                            "3476[2]=V",
                            "3479[2]=20251231"})
        EXPECT_TRUE(vanSor(f, sor)) << sor;
    // The person's tax ID stands in the first row alone; row 2 continues the employers without
    // repeating 3629.
    for (const char* mezo : {"3465[1]", "3495[1]", "3479[1]", "3629[2]", "3480[2]"})
        EXPECT_FALSE(vanMezo(f, mezo)) << mezo;
    EXPECT_EQ(f.find("Más jogviszonyé"), std::string::npos);
}

TEST_F(T1041Teszt, TwoPeopleWithMultipleEmploymentAreRefusedAndNothingIsWritten) {
    dolgozo(1, "Kiss", "Anna", "8412345678");
    dolgozo(2, "Nagy", "Béla", "8398765432");
    jogviszony(1, 1, 0, "2025.03.01").tobbesJV = 1;
    jogviszony(2, 1, 0, "2025.03.01").tobbesJV = 1;
    // The refusal is the single message of the run and comes before any output, so neither the
    // export nor the working files in the program folder may exist.
    futtatas(abeve::TOBBES_TOBB);
    EXPECT_FALSE(vanExportFajl("IMPORT.IMP"));
    EXPECT_FALSE(fileExists(pathJoin({ProgramKonyvtar, "MLISTA.TXT"})));
    EXPECT_FALSE(fileExists(pathJoin({ProgramKonyvtar, "EXPORT.TXT"})));

    // One of them unchecked: the other's sheet is made.
    v.JVlista[0].kijelolt = false;
    // Unticking needs no new adatok(), as the ticks are read from v. One person with multiple
    // employment is accepted, with the reminder shown first.
    ui->expectMessage("Nagy Béla dolgozó esetében");
    ui->expectMessage(abeve::BEJELENTO_SIKER);
    Lap25T1041(v);
    EXPECT_TRUE(vanSor(fajl(), "3629[1]=8398765432"));
}

TEST_F(T1041Teszt, ALineWithoutItsEmployeeTakesNoPage) {
    dolgozo(1, "Kiss", "Anna", "8412345678");
    dolgozo(3, "Tóth", "Csaba", "8300000003");
    jogviszony(1, 1, 0, "2025.03.01");
    // The relationship has a ticked line and a work file record, but its employee isn't in the
    // employee file.
    jogviszony(2, 1, 0, "2025.03.01");  // no employee 2
    jogviszony(3, 1, 0, "2025.03.01");
    futtatas();
    const std::string f = fajl();
    // Skipped people leave no gap: the count is 2, and Tóth, third in the list, gets page 2.
    EXPECT_TRUE(vanSor(f, "$d_lap1=13P\xF3tlap,2"));
    EXPECT_TRUE(vanSor(f, "3154[2]=2"));
    // The surname is written padded to 40 characters. The padding is done on the UTF-8 text and
    // the conversion follows, as the expected value is built here.
    EXPECT_TRUE(vanSor(f, "3170[2]=" + fromUtf8(JobbraTolt("Tóth", 40))));
    EXPECT_FALSE(vanMezo(f, "3154[3]"));
    EXPECT_TRUE(listan("25T1041 kihagyva: nem találom a(z) 2. számú dolgozó alap adatait."));
}

TEST_F(T1041Teszt, AFileThatCannotBePlacedEndsWithTheFailure) {
    dolgozo(1, "Kiss", "Anna", "8412345678");
    jogviszony(1, 1, 0, "2025.03.01");
    // A folder in the place of the file makes the final write fail after the sheet has been put
    // together.
    makeFolders(*dir / "EXPORT/IMPORT.IMP");
    futtatas("Az exportálás hibával zárult, nem készült el: IMPORT.IMP");
    EXPECT_TRUE(listan("Nem tudtam létrehozni az " + v.Eutvonal + "IMPORT.IMP file-t."));
    EXPECT_NE(ui->shown().back().find("hibával"), std::string::npos);
}

// A notice of no person (nothing ticked, or only lines without their
// employee) writes nothing: the earlier file stays.
TEST_F(T1041Teszt, ANoticeOfNoPersonWritesNothingAndSaysSo) {
    dolgozo(1, "Kiss", "Anna", "8412345678");
    jogviszony(1, 1, 0, "2025.03.01", URES_DATUM, false);
    jogviszony(2, 1, 0, "2025.03.01");  // ticked, but no employee 2
    adatok();
    // Stands for the result of an earlier run. It is written after adatok(), right before the runs
    // that must leave it alone.
    writeFile(*dir / "EXPORT/IMPORT.IMP", "the good file");
    // Both sheets share the signature and the output file name, so one loop covers them. Each run
    // needs its own expected message.
    for (void (*lap)(ABEVeVezerlok&) : {&abeve::Lap25T1041, &abeve::Lap25T1042E}) {
        ui->expectMessage(NINCS_KIJELOLT_EXPORT);
        lap(v);
        EXPECT_TRUE(ui->done());
        EXPECT_EQ(exportFajl("IMPORT.IMP"), "the good file");
    }
}

TEST_F(T1041Teszt, TheProgramsDispatchRunsTheRegistrationSheets) {
    const abeve::ExportEpitok e = abeve::ExportEpitokAlap();
    // Checked with ASSERT because the entries are called below, and calling an empty one would end
    // the test program or throw instead of reporting a failure.
    ASSERT_TRUE(e.Lap25T1041 && e.Lap25T1042E && e.Lap21T1011U);
    dolgozo(1, "Kiss", "Anna", "8412345678");
    jogviszony(1, 1, 0, "2025.03.01");
    adatok();
    ui->expectMessage(abeve::BEJELENTO_SIKER);
    e.Lap25T1041(v);
    EXPECT_TRUE(vanSor(fajl(), "$ny_azon=25T1041"));
    ui->expectMessage("Az exportálás sikeresen lezajlott.");
    // Runs on the same tick as the sheet before it, which works because Lap25T1041 leaves the
    // ticks in place. In the opposite order the line would have to be ticked again.
    e.Lap21T1011U(v, 1, "2025.03.01", URES_DATUM, "2025.06.10", "Szeged");
    EXPECT_TRUE(vanExportFajl("I25T1011U0001.IMP"));
    EXPECT_TRUE(ui->done());
}

}  // namespace
}  // namespace lbx::test
