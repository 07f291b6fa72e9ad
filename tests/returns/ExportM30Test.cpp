// The M30 import files: the field lines of an empty year and their value
// forms, the export driver's counters in employee order, the 1254 check,
// two certificates in one file, the EKHO sheet and its messages, and a file
// that cannot be placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Oldalfajlok.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "returns/m30/ExportM30.h"
#include "returns/m30/M30Mezok.h"
#include "returns/taxpayer/ABEVtorzs.h"
#include "tests/returns/M30Ev.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// The expected text stops in mid-sentence, so it stands for the beginning of the closing message
// and not for the whole of it.
const std::string SIKER = "Az exportálás sikeresen lezajlott.\nA nyomtatványokat egyben";

class ExportM30Teszt : public M30Teszt {
  protected:
    // Returns the raw bytes, so the tests write expected accents as one-byte codes, such as \xE1
    // for á.
    std::string exportFajl(const std::string& nev) { return readFile(*dir / ("EXPORT/" + nev)); }
    // Splits at CRLF and drops the pairs. "a\r\nb\r\n" gives two entries: after the second pair p
    // equals the size, so no empty entry follows. The last line must end in CRLF as well.
    std::vector<std::string> sorok(const std::string& fajl) {
        std::vector<std::string> s;
        for (std::size_t p = 0; p < fajl.size();) {
            const std::size_t v = fajl.find("\r\n", p);
            s.push_back(fajl.substr(p, v - p));
            p = v + 2;
        }
        return s;
    }
    // The closing message is announced before the export starts, because it comes up during the
    // run. A test with a further message calls the three steps itself, so that it can announce the
    // messages in their order.
    void futtatas(const std::string& zaro = SIKER) {
        adatok();
        ui->expectMessage(zaro);
        ExportM30(v);
    }
    // Compares whole log lines; a part of a line is not found.
    bool listan(const std::string& sor) const {
        return std::find(v.Lista1.begin(), v.Lista1.end(), sor) != v.Lista1.end();
    }
    // Employee 2 with an EKHO relationship of employment kind `fajta`.
    void ekho(const std::string& fajta, Integer hatar) {
        // The index counts from 0, so employee 2 is at 1 in both tables. The change is made in
        // memory, and the tests call adatok() after it.
        JVtype& jv = ev.jogviszonyok[1];
        jv.EKHOs = 1;
        jv.EKHOhatar = hatar;
        jv.fkod.set("00-" + fajta + "-240101-001");
        JVMtype& m = ev.munkaadatok[1];
        // The code is padded to eight characters, yet the sheet shows a single blank between it
        // and the job title: "2111 Szakíró".
        m.FEOR.set("2111    ");
        m.MKor.set("Szakíró");
    }
};

// Three header lines and 66 field lines make the 69 lines. The header's own count is 70, because
// it is the field lines plus 4 and not the number of lines in the file.
TEST_F(ExportM30Teszt, AnEmployeeWithoutDataGetsTheFixedAndTheMonthLines) {
    lista(1, 1);
    futtatas();
    const std::string f = exportFajl("I25M300001.IMP");
    EXPECT_TRUE(goldenEgyezik(f, "I25M300001_ures.IMP"));
    const std::vector<std::string> s = sorok(f);
    ASSERT_EQ(s.size(), 69u);
    EXPECT_EQ(s[0], "$ny_azon=25M30");
    EXPECT_EQ(s[1], "$sorok_sz\xE1ma=70");
    EXPECT_EQ(s[2], "$info=25M30 Kiss Anna 25M30");
    EXPECT_EQ(s[3], "1778=P\xE9lda Kft.");
    EXPECT_EQ(s[5], "1780=Budapest F\xF5 utca 12    ");
    EXPECT_EQ(s[18], "1933=N");
    EXPECT_EQ(s[19], "23616=0");
    EXPECT_EQ(s[66], "23719=0");
    EXPECT_EQ(s[67], "30394=Budapest");
    EXPECT_EQ(s[68], "30393=20250131");
    // The work file in the program folder is still there after the run and has the same bytes as
    // the exported one.
    EXPECT_EQ(f, readFile(pathJoin({ProgramKonyvtar, "E25M30.TXT"})));
    EXPECT_EQ(exportFajl("IMPLIST.TXT"), "I25M300001.IMP\r\n");
    // Unlike IMPLIST.TXT, this list puts a folder before the name, in its X: form and not as the
    // path of the test folder.
    EXPECT_EQ(exportFajl("hozzaadas_lista.txt"), "X:\\EXPORT\\I25M300001.IMP\r\n");
    EXPECT_EQ(readFile(pathJoin({ProgramKonyvtar, "hiba.dta"})), "");
    EXPECT_EQ(v.Lista1.front(), "ÁNYK konfiguráció beolvasása");
    EXPECT_TRUE(listan("25M30 export elkészült: Kiss Anna"));
    // A finished export takes the tick off the line. A test that exports the same line twice has
    // to set kijelolt again.
    EXPECT_FALSE(v.JVlista[0].kijelolt);
    // The copies BERD01.DTA to BERD12.DTA must exist even though no month of this employee has
    // data.
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(fileExists(findPath(masolatEvUtvonal("BERD" + ketJegy(m) + ".DTA")))) << m;
}

TEST_F(ExportM30Teszt, TheFieldValuesAreCleanedAndTheAddressKeepsItsBlanks) {
    M30Tablak t;
    for (int s = 34; s <= 46; ++s)
        for (int c = 0; c < 4; ++c) t.M30Szoveg[s][c] = BalraTolt("0", 21);
    // Apostrophes separate the thousands and are removed: "1'234'567" becomes 1234567. In "
    // -12'000" the leading blanks go too, while the minus sign stays.
    t.M30Szoveg[1][3] = "1'234'567";
    t.M30Szoveg[3][1] = "  -12'000";
    t.M30Szoveg[48][1] = "    5'000";
    t.M30Szoveg[49][1] = "      650";
    t.VanNyito = true;
    M30SzovegTisztitas(t);
    EXPECT_EQ(t.M30Szoveg[34][0], "0");
    DRtype dr = dolgozo(1);
    dr.all_varos.set("Szeged");
    dr.all_utca.set("Kossuth");
    dr.all_jell = 0;
    dr.all_hazsz.set("3");
    // M30Sorok has no parameter for this record and adatok() is not called here, so the test fills
    // the global one by hand.
    ABEVCONFrek = abev;
    MezoSorok ki;
    // Starts at 5 and not at 0 to show that M30Sorok adds its lines to the counter instead of
    // setting it.
    int sor = 5;
    M30Sorok(t, dr, "    .  .  ", ki, sor);
    EXPECT_EQ(sor, 5 + ki.darab());
    EXPECT_EQ(ki.ertek(1794), "1234567");
    EXPECT_EQ(ki.ertek(19262), "-12000");
    // With all_jell at 0 no word such as "utca" stands between the street and the number. The
    // blanks on both sides of it remain, hence the two blanks before the 3.
    EXPECT_EQ(ki.ertek(1789), "Szeged Kossuth  3    ");
    EXPECT_EQ(ki.ertek(1933), "I");
    // An empty value still has its line. That differs from 2181 below, where ertek() gives nullopt
    // because there is no such line.
    EXPECT_EQ(ki.ertek(27537), "");
    EXPECT_EQ(ki.ertek(27538), "650");
    EXPECT_EQ(ki.ertek(1786), "        ");
    // The empty date passed to M30Sorok becomes eight blanks and keeps its line.
    EXPECT_EQ(ki.ertek(30393), "        ");
    EXPECT_EQ(ki.ertek(2181), std::nullopt);
}

TEST_F(ExportM30Teszt, ThreeEmployeesAreCountedInTheOrderOfTheEmployeeFile) {
    // The list order is 3, 1, 4, 2, but the files are numbered by employee: 1, 2 and 3 get 0001 to
    // 0003. Employee 4 is not ticked and takes no number.
    lista(3, 1);
    lista(1, 1);
    lista(4, 0, false);
    lista(2, 0);
    futtatas();
    EXPECT_NE(exportFajl("I25M300001.IMP").find("$info=25M30 Kiss Anna 25M30\r\n"),
              std::string::npos);
    EXPECT_NE(exportFajl("I25M300002.IMP").find("$info=25M30 Nagy B\xE9la 25M30\r\n"),
              std::string::npos);
    EXPECT_NE(exportFajl("I25M300003.IMP").find("$info=25M30 T\xF3th Csaba 25M30\r\n"),
              std::string::npos);
    EXPECT_FALSE(fileExists(*dir / "EXPORT/I25M300004.IMP"));
    EXPECT_EQ(exportFajl("IMPLIST.TXT"), "I25M300001.IMP\r\nI25M300002.IMP\r\nI25M300003.IMP\r\n");
    EXPECT_EQ(v.szamlalo, 3);
    for (const JVlistaSor& l : v.JVlista) EXPECT_FALSE(l.kijelolt) << l.szoveg;
}

// The record-layer writes into the export folder and the syncs of the run,
// in order: the files are written beside their names and synced in one pass
// at the end, which finds none of them under its name yet.
std::vector<std::string> m30Esemenyek;
std::string m30Mappa;

TEST_F(ExportM30Teszt, TheFilesGetTheirNamesAtTheEndAfterOnePassOfSyncs) {
    lista(1, 1);
    lista(2, 1);
    m30Esemenyek.clear();
    m30Mappa = *dir / "EXPORT/";
    // Only paths that begin with the export folder are recorded. The expected list has no "write"
    // entry, so a single one would fail the test.
    irasElott = [](const std::string& p) {
        if (p.rfind(m30Mappa, 0) == 0) m30Esemenyek.push_back("write " + p);
    };
    // The suffix " named" tells whether the first export already had its final name at the moment
    // of the sync.
    kimenoSzinkron = [](const char* fajta, const std::string& p) {
        m30Esemenyek.push_back(std::string(fajta) + " " + p +
                               (fileExists(m30Mappa + "I25M300001.IMP") ? " named" : ""));
    };
    futtatas();
    std::vector<std::string> vart;
    // The employee files come first, then the two lists. The folder is synced last, after the
    // renames, because syncing a file does not make its new name durable.
    for (const char* n : {"I25M300001.IMP", "I25M300002.IMP", "IMPLIST.TXT", "hozzaadas_lista.txt"})
        vart.push_back("fsync " + letrehozasOldalfajl(m30Mappa + n));
    vart.push_back("mappa " + (*dir / "EXPORT") + " named");
    EXPECT_EQ(m30Esemenyek, vart);
    EXPECT_EQ(exportFajl("IMPLIST.TXT"), "I25M300001.IMP\r\nI25M300002.IMP\r\n");
}

TEST_F(ExportM30Teszt, TwoLinesOfOneEmployeeGoIntoOneFileCountedWhole) {
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 0, "2025.01.01"));
    lista(1, 1);
    lista(1, 2);
    futtatas();
    const std::vector<std::string> s = sorok(exportFajl("I25M300001.IMP"));
    // Each relationship brings its own 66 lines while the header comes once: 3 + 132 = 135 lines
    // in the file, and 132 + 4 = 136 in the count.
    EXPECT_EQ(s.size(), 3u + 2 * 66);
    EXPECT_EQ(s[1], "$sorok_sz\xE1ma=136");
    EXPECT_EQ(std::count(s.begin(), s.end(), "1933=N"), 2);
    EXPECT_FALSE(fileExists(*dir / "EXPORT/I25M300002.IMP"));
}

TEST_F(ExportM30Teszt, CostlessTenPercentItemsGoToTheErrorFile) {
    // Of the four items with ktsgtip 4 only this one is reported. The second has a cost amount,
    // the third a sum of 0, and the fourth another code, 1255.
    JRtype& hibas = ev.sor(3, 2, "1254", 10000);
    hibas.ktsgtip = 4;
    JRtype& koltseges = ev.sor(3, 2, "1254", 10000);
    koltseges.ktsgtip = 4;
    koltseges.ktsg_ft = 1000;
    ev.sor(4, 2, "1254", 0).ktsgtip = 4;
    ev.sor(5, 3, "1255", 500).ktsgtip = 4;
    lista(1, 1);
    adatok();
    ui->expectMessage(
        "1254 jogcím, költség átalány (10% ktsg hányad van kiválasztva, de nem volt % megadva, "
        "ELLENŐRIZZE!) hibát találtam a részletezőkben.");
    ui->expectMessage(SIKER);
    ExportM30(v);
    const std::vector<JRtype> h = rekordokOlvasasa<JRtype>(pathJoin({ProgramKonyvtar, "hiba.dta"}));
    ASSERT_EQ(h.size(), 1u);
    // The reported item belongs to employee 2 although only employee 1 is ticked, so the check is
    // not limited to the exported employees.
    EXPECT_EQ(h[0].ssz, 2);
    EXPECT_EQ(h[0].sz_ert, 10000);
    EXPECT_EQ(ui->progressShown().back(), "ABEV JAVA export átadás");
    EXPECT_FALSE(ui->progressOpen());
}

TEST_F(ExportM30Teszt, AnEkhoEmployeesFileEndsWithTheSheetCountedInTheHeader) {
    ekho("020", 2);
    ev.sor(2, 2, "1141", 100000.4);
    ev.sor(3, 2, "2016", 15000);
    ev.sor(3, 2, "2019", 1500);
    ev.sor(4, 2, "2018", 100);
    lista(2, 1);
    futtatas();
    const std::string f = exportFajl("I25M300001.IMP");
    EXPECT_TRUE(goldenEgyezik(f, "I25M300001_ekho.IMP"));
    const std::vector<std::string> s = sorok(f);
    const std::vector<std::string> ekhoSorok(s.end() - 13, s.end());
    EXPECT_EQ(ekhoSorok,
              (std::vector<std::string>{
                  "30458=P\xE9lda Kft.", "30459=1111 Budapest F\xF5 utca 12    ",
                  "30460=12345678241", "30465= Nagy B\xE9la", "30466=8410000002",
                  "30467=        ", "30468=2111 Szak\xEDr\xF3", "30469=2", "30471=100000",
                  "30472=16600", "30492=15000", "30495=Budapest", "30496=20250131"}));
    // The sheet's lines count like the other field lines: all lines less the 3 of the header, plus
    // the fixed 4.
    EXPECT_EQ(s[1], "$sorok_sz\xE1ma=" + std::to_string(s.size() - 3 + 4));
}

TEST_F(ExportM30Teszt, TheEkhoMessagesLeaveOutTheirLines) {
    // The kind 099 and the limit 0 raise one message each. Neither stops the run, which still
    // writes the rest of the sheet.
    ekho("099", 0);
    ev.sor(3, 2, "2016", 15000);
    lista(2, 0);
    adatok();
    ui->expectMessage("Nem állította be az EKHO határt Nagy Béla dolgozónál!");
    ui->expectMessage(
        "Nem tudom besorolni az EKHO táblázatba Nagy Béla foglalkoztatás módját. Kérem "
        "ellenőrizze!");
    ui->expectMessage(SIKER);
    ExportM30(v);
    std::string f = exportFajl("I25M300001.IMP");
    EXPECT_EQ(f.find("30469="), std::string::npos);
    EXPECT_EQ(f.find("30473="), std::string::npos);
    // Searching for the three lines as one piece proves that nothing was written between 30468 and
    // 30492.
    EXPECT_NE(f.find("30468=2111 Szak\xEDr\xF3\r\n30492=15000\r\n30495="), std::string::npos);

    // Without pay items there is no income to put under either rate. The kind is still 099, but
    // now only the message about the rates is expected.
    ev.berd.clear();
    ev.jogviszonyok[1].EKHOhatar = 1;
    v.JVlista[0].kijelolt = true;
    // Back to 0, so that the second run numbers its file I25M300001.IMP again.
    v.szamlalo = 0;
    adatok();
    ui->expectMessage(
        "Nem tudom besorolni az EKHO táblázatba Nagy Béla jövedelmeit (15 vagy 9,5%). Kérem "
        "ellenőrizze!");
    ui->expectMessage(SIKER);
    ExportM30(v);
    f = exportFajl("I25M300001.IMP");
    EXPECT_EQ(f.find("30492="), std::string::npos);
    EXPECT_NE(f.find("30469=1\r\n30495=Budapest\r\n"), std::string::npos);
}

TEST_F(ExportM30Teszt, TheSimplifiedEmploymentWarningIsSwitchedOffByTheForm) {
    BJtype& b = ev.eredmeny(6, 1, 0);
    b.efjell = 1;
    b.kifizj = 50000;
    b.EFOment = 41705;
    lista(1, 1);
    adatok();
    ui->expectMessage("Kiss Anna dolgozó EFO tárolt adataiban hiba lehetséges!");
    ui->expectMessage(SIKER);
    ExportM30(v);
    // Only v changes between the runs, so the stored data need no new adatok(). The same data now
    // bring no warning.
    v.JVlista[0].kijelolt = true;
    v.CBEFOhibaEllenorzes = true;
    ui->expectMessage(SIKER);
    ExportM30(v);
}

TEST_F(ExportM30Teszt, AFileThatCannotBePlacedIsNamedAndLeftOutOfTheLists) {
    lista(1, 1);
    lista(2, 1);
    // A file cannot take the place of a folder, so the first export fails at its final name.
    makeFolders(*dir / "EXPORT/I25M300001.IMP");
    futtatas("Az exportálás hibával zárult, nem készült el: I25M300001.IMP\nA nyomtatványokat");
    // The second file keeps its number 2; the failed one leaves a gap and the rest are not
    // renumbered.
    EXPECT_EQ(exportFajl("IMPLIST.TXT"), "I25M300002.IMP\r\n");
    EXPECT_EQ(exportFajl("hozzaadas_lista.txt"), "X:\\EXPORT\\I25M300002.IMP\r\n");
    EXPECT_TRUE(listan("Nem tudtam létrehozni az " + v.Eutvonal + "I25M300001.IMP file-t."));
}

TEST_F(ExportM30Teszt, NothingCheckedSaysSoAndWritesNothing) {
    lista(1, 1, false);
    lista(2, 0, false);
    adatok();
    ui->expectMessage(M30_NINCS_KIJELOLT);
    ExportM30(v);
    EXPECT_TRUE(std::filesystem::is_empty(*dir / "EXPORT"));
    // The run ends before its first log line, and not even empty lists are created.
    EXPECT_TRUE(v.Lista1.empty());
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(ExportM30Teszt, WithoutTheEmployerItAsksAndSaysSoAtTheEnd) {
    lista(1, 1);
    ABEVCONFnullazas();
    abev = ABEVCONFrek;
    adatok();
    // Answering no leaves the line ticked, so the second run needs neither a new tick nor another
    // adatok().
    ui->expectAsk(FOGLALKOZTATO_NELKUL_KERDES, false);
    ExportM30(v);
    EXPECT_TRUE(std::filesystem::is_empty(*dir / "EXPORT"));
    ui->expectAsk(FOGLALKOZTATO_NELKUL_KERDES, true);
    ui->expectMessage(std::string("Az exportálás lezajlott.\n") + FOGLALKOZTATO_NELKUL_SOR +
                      "\nA nyomtatványokat");
    ExportM30(v);
    EXPECT_EQ(exportFajl("IMPLIST.TXT"), "I25M300001.IMP\r\n");
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
