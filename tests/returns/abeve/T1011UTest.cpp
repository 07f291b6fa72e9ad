// The T1011U files: one per employee in the order of the employee file with
// the list file (golden file of one), the value rules and the kinds, a file
// that cannot be placed, the employee of a line by its record, and two lines
// of one employee.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Codepage.h"
#include "returns/abeve/T1011U.h"
#include "returns/anyk/ImportFajl.h"
#include "tests/returns/abeve/BejelentoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using abeve::Lap21T1011U;

// Just the start of the closing message, which is all the tests compare.
const std::string SIKER = "Az exportálás sikeresen lezajlott.\nA nyomtatványokat egyben";

class T1011UTeszt : public BejelentoTeszt {
  protected:
    // Adds both addresses and a mobile number to dolgozo(). The two street kinds differ, körút for
    // the residence and utca for the mailing address, so a mix-up of the addresses would show in
    // fields 47 and 23526.
    DRtype& teljes(Integer ssz, const std::string& vez, const std::string& ker,
                   const std::string& adoazon) {
        DRtype& d = dolgozo(ssz, vez, ker, adoazon);
        d.all_irsz.set("6720");
        d.all_varos.set("Szeged");
        d.all_utca.set("Tisza Lajos");
        d.all_jell = 2;  // körút
        d.all_hazsz.set("5");
        d.lev_irsz.set("1111");
        d.lev_varos.set("Budapest");
        d.lev_utca.set("Fő");
        d.lev_jell = 4;  // utca
        d.lev_hazsz.set("1");
        d.mobil.set("06-30-1234567");
        return d;
    }
    // Writes the data, then announces the closing message before the run, since it appears while
    // Lap21T1011U is working. done() afterwards proves that it did appear. k is the kind, written
    // to field 533.
    void futtatas(int k, const std::string& zaro = SIKER) {
        adatok();
        ui->expectMessage(zaro);
        Lap21T1011U(v, k, "2025.03.01", "2025.05.31", "2025.06.10", "Szeged");
        EXPECT_TRUE(ui->done());
    }
    // Counts the lines that start with the key, where vanMezo() would accept a repeated one.
    static int elofordul(const std::string& f, const std::string& kulcs) {
        return static_cast<int>(elofordulas("\r\n" + f, "\r\n" + kulcs + "="));
    }
};

TEST_F(T1011UTeszt, ThreeEmployeesGiveThreeFilesInTheOrderOfTheEmployeeFile) {
    teljes(1, "Kiss", "Anna", "8412345678");
    teljes(2, "Nagy", "Béla", "8398765432");
    teljes(3, "Tóth", "Csaba", "8300000003");
    // Relationships are added in the order 3, 1, 2 so that the file numbers can't follow the list
    // by accident: Kiss, first in the employee file, must get 0001.
    jogviszony(3, 1, 0, "2025.01.01");
    jogviszony(1, 1, 0, "2025.01.01");
    jogviszony(2, 1, 0, "2025.01.01");
    futtatas(1);
    EXPECT_EQ(exportFajlok(),
              (std::vector<std::string>{"I25T1011U0001.IMP", "I25T1011U0002.IMP",
                                        "I25T1011U0003.IMP", "IMPLIST_21T1011U.TXT"}));
    EXPECT_EQ(exportFajl("IMPLIST_21T1011U.TXT"),
              "I25T1011U0001.IMP\r\nI25T1011U0002.IMP\r\nI25T1011U0003.IMP\r\n");
    const std::string f = exportFajl("I25T1011U0001.IMP");
    EXPECT_TRUE(goldenEgyezik(f, "I25T1011U0001.IMP"));
    const std::vector<std::string> s = sorok(f);
    EXPECT_EQ(s[0], "$ny_azon=25T1011U");
    // The count covers every line of the file, the $ lines and the count line itself included.
    EXPECT_EQ(s[1], "$sorok_sz\xE1ma=" + std::to_string(s.size()));
    EXPECT_EQ(s[2], "$info=25T1011U Kiss Anna ");
    for (const char* sor :
         {"139=8412345678", "491=1", "492=2", "682=Kiss Anna", "47=k\xF6r\xFAt", "523=HU",
          "3=Magyarorsz\xE1g", "676=06-30-1234567", "23526=utca", "680=X", "533=1", "55=20250610",
          "54=Szeged", "664=Kiss Anna", "666=20250301"})
        EXPECT_TRUE(vanSor(f, sor)) << sor;
    // Kind 1 writes the start date in 666 but neither the end date in 670 nor the company fields.
    // Field 0 is missing because this employee has a personal tax ID and no tax number.
    for (const char* mezo : {"0", "670", "23548", "23552"}) EXPECT_FALSE(vanMezo(f, mezo)) << mezo;
    EXPECT_TRUE(vanSor(exportFajl("I25T1011U0003.IMP"), "664=T\xF3th Csaba"));
    // The copy in the program folder is overwritten from file to file, so after the run it equals
    // the third one.
    EXPECT_EQ(exportFajl("I25T1011U0003.IMP"),
              readFile(pathJoin({ProgramKonyvtar, "E25T1011U.TXT"})));
    EXPECT_FALSE(fileExists(pathJoin({ProgramKonyvtar, "MLISTA.TXT"})));
    EXPECT_EQ(v.szamlalo, 3);
    // A successful run clears the ticks, unlike the 25T1041 export, which leaves them.
    for (const JVlistaSor& l : v.JVlista) EXPECT_FALSE(l.kijelolt);
    EXPECT_TRUE(listan("21T1011U 8412345678 Kiss Anna"));
    EXPECT_TRUE(listan("25T1011U export elkészült: Tóth Csaba"));
}

TEST_F(T1011UTeszt, TheValuesFollowTheirRulesAndTheKindItsFields) {
    // With no personal tax ID, 139 disappears, the tax number goes to field 0 and 491 turns from 1
    // to 2.
    DRtype& d = teljes(1, "Kiss", "Anna", "");
    d.adoszam.set("12345678-1-12");
    // Blanks count as no mobile number, so 676 takes the landline number.
    d.mobil.set("  ");
    d.telefon.set("06-62-123456");
    // An unset street kind keeps its line with an empty value ("47="), rather than dropping the
    // field.
    d.all_jell = 0;  // not set
    d.lev_jell = 0;
    jogviszony(1, 1, 0, "2025.01.01");
    futtatas(3);
    const std::string f = exportFajl("I25T1011U0001.IMP");
    for (const char* sor :
         {"491=2", "0=12345678-1-12", "492=1", "676=06-62-123456", "47=", "23526=", "533=3",
          "23548=P\xE9lda Kft.", "23549=12345678241", "23552=20250301", "23555=20250531"})
        EXPECT_TRUE(vanSor(f, sor)) << sor;
    for (const char* mezo : {"139", "666", "670", "23550"}) EXPECT_FALSE(vanMezo(f, mezo)) << mezo;

    // Kind 2: the end date; kind 0: none of the kinds' fields.
    v.JVlista[0].kijelolt = true;
    // The previous run cleared the tick and raised the count, so both are put back before the next
    // one. The data files are unchanged and needn't be written again.
    v.szamlalo = 0;
    ui->expectMessage(SIKER);
    // An empty date and place leave out fields 55 and 54, which futtatas() fills with 20250610 and
    // Szeged.
    Lap21T1011U(v, 2, "2025.03.01", "2025.05.31", URES_DATUM, "");
    const std::string f2 = exportFajl("I25T1011U0001.IMP");
    EXPECT_TRUE(vanSor(f2, "670=20250531"));
    for (const char* mezo : {"666", "23548", "55", "54"}) EXPECT_FALSE(vanMezo(f2, mezo)) << mezo;
    v.JVlista[0].kijelolt = true;
    v.szamlalo = 0;
    ui->expectMessage(SIKER);
    Lap21T1011U(v, 0, "2025.03.01", "2025.05.31", URES_DATUM, "");
    const std::string f0 = exportFajl("I25T1011U0001.IMP");
    for (const char* mezo : {"666", "670", "23548", "23552", "23555"})
        EXPECT_FALSE(vanMezo(f0, mezo)) << mezo;
    // The kind itself is written even when it is 0.
    EXPECT_TRUE(vanSor(f0, "533=0"));
}

// A name that cannot take a file (a folder of that name in the export
// folder) gives up its number, so that one obstacle does not stop the rest
// of the run; the closing line names it and says why.
TEST_F(T1011UTeszt, ABlockedNameGivesUpItsNumberAndTheRestOfTheRunGoesOn) {
    teljes(1, "Kiss", "Anna", "8412345678");
    teljes(2, "Nagy", "Béla", "8398765432");
    teljes(3, "Tóth", "Csaba", "8300000003");
    for (Integer ssz : {1, 2, 3}) jogviszony(ssz, 1, 0, "2025.01.01");
    const std::string akadaly = v.Eutvonal + "I25T1011U0002.IMP";
    // A folder under the second file's name makes its creation fail without relying on file
    // permissions.
    makeFolders(akadaly);
    futtatas(1,
             "Az exportálás hibával zárult, nem készült el: I25T1011U0002.IMP (Nagy Béla: ezen a "
             "néven mappa vagy nem írható fájl áll)\nA nyomtatványokat");
    // 0002 in this listing is the blocking folder, not an export.
    EXPECT_EQ(exportFajlok(),
              (std::vector<std::string>{"I25T1011U0001.IMP", "I25T1011U0002.IMP",
                                        "I25T1011U0003.IMP", "IMPLIST_21T1011U.TXT"}));
    EXPECT_TRUE(std::filesystem::is_directory(akadaly));
    // The list file names just the two files that were made, and the gap at 0002 stays: Tóth keeps
    // 0003 instead of moving up.
    EXPECT_EQ(exportFajl("IMPLIST_21T1011U.TXT"), "I25T1011U0001.IMP\r\nI25T1011U0003.IMP\r\n");
    EXPECT_TRUE(vanSor(exportFajl("I25T1011U0003.IMP"), "664=T\xF3th Csaba"));
    // Counts files made, so it is 2 although the last file number is 3.
    EXPECT_EQ(v.szamlalo, 2);
    EXPECT_TRUE(listan("Nem tudtam létrehozni az " + akadaly + " file-t."));
    EXPECT_FALSE(listan("25T1011U export elkészült: Nagy Béla"));
    EXPECT_TRUE(listan("25T1011U export elkészült: Tóth Csaba"));
    EXPECT_TRUE(listan("Exportálva: I25T1011U0003.IMP"));
    EXPECT_FALSE(listan("Exportálva: I25T1011U0002.IMP"));
}

TEST_F(T1011UTeszt, NoLineCheckedWritesNothingAndSaysSo) {
    teljes(1, "Kiss", "Anna", "8412345678");
    jogviszony(1, 1, 0, "2025.01.01", URES_DATUM, false);
    makeFolders(v.Eutvonal);
    // A list file from an earlier run; its unchanged content afterwards shows that the run stopped
    // before rewriting it.
    writeFile(v.Eutvonal + "IMPLIST_21T1011U.TXT", "I25T1011U0001.IMP\r\n");
    futtatas(1, lbx::NINCS_KIJELOLT_EXPORT);
    EXPECT_EQ(exportFajlok(), std::vector<std::string>{"IMPLIST_21T1011U.TXT"});
    EXPECT_EQ(exportFajl("IMPLIST_21T1011U.TXT"), "I25T1011U0001.IMP\r\n");
    EXPECT_EQ(v.szamlalo, 0);
}

TEST_F(T1011UTeszt, TheEmployeeOfALineIsTheOneOfItsRecord) {
    teljes(1000, "Ezer", "Anna", "8400001000");
    teljes(10000, "Tízezer", "Béla", "8400010000");
    jogviszony(1000, 1, 0, "2025.01.01", URES_DATUM, false);
    jogviszony(10000, 1, 0, "2025.01.01");
    // Makes sure the trap is set: the first four characters of the second line read 1000, the
    // number of the other employee. Taking the employee from the text would give Ezer Anna; only
    // the bracketed record number leads to 10000.
    ASSERT_EQ(v.JVlista[1].szoveg.substr(0, 4), "1000");
    futtatas(1);
    EXPECT_EQ(exportFajl("IMPLIST_21T1011U.TXT"), "I25T1011U0001.IMP\r\n");
    EXPECT_TRUE(vanSor(exportFajl("I25T1011U0001.IMP"), "664=T\xEDzezer B\xE9la"));
}

TEST_F(T1011UTeszt, TwoCheckedLinesOfOneEmployeeGiveOneSetOfLines) {
    teljes(1, "Kiss", "Anna", "8412345678");
    jogviszony(1, 1, 0, "2025.01.01");
    jogviszony(1, 2, 1, "2025.02.01");
    futtatas(1);
    const std::string f = exportFajl("I25T1011U0001.IMP");
    // The employee's data must appear once, not once per ticked relationship.
    EXPECT_EQ(elofordul(f, "139"), 1);
    EXPECT_EQ(elofordul(f, "664"), 1);
    EXPECT_EQ(sorok(f)[1], "$sorok_sz\xE1ma=" + std::to_string(sorok(f).size()));
    // Both ticks are cleared although the two lines share one file, which counts as 1.
    EXPECT_FALSE(v.JVlista[0].kijelolt);
    EXPECT_FALSE(v.JVlista[1].kijelolt);
    EXPECT_EQ(v.szamlalo, 1);
}

}  // namespace
}  // namespace lbx::test
