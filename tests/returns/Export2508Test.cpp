// The 2508 driver over a fixture company year: the copies and the sort of the
// month's pay items, the selection by the checked list lines, the M files and
// list files, a target that cannot be made, a folder without list files, the
// A file of January (checked whole) and the quarterly sheet of March.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Oldalfajlok.h"
#include "core/files/RecordFile.h"
#include "core/people/Nevek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m2508/A2508.h"
#include "returns/m2508/Export2508.h"
#include "returns/taxpayer/ABEVtorzs.h"
#include "shell/ceg/ZorqY.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Runs UjExport2508 on real files in the fixture's folder and compares the bytes, log lines and
// ticks it leaves behind. A test fills the controls v, the taxpayer abev and the list lines, puts
// them on disk with adatok(), queues the expected messages in the order they will appear, and then
// starts the export with the fixture's small page builder. The builder notes its calls in epitett,
// which tells a run that stopped early from one that reached the employees. The last two tests
// need none of this: one presses the copy button, the other calls the rounding functions directly.
const std::string SULYOS =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

// Clears the shared record ABEVCONFrek first and copies it afterwards, so the fields not set here
// hold the program's own empty values rather than those of the zeroed local, and nothing carries
// over from an earlier test. A test that needs another taxpayer changes the copy in abev before
// adatok() writes it.
ABEVCONFtype szervezet() {
    ABEVCONFtype a{};
    ABEVCONFnullazas();
    a = ABEVCONFrek;
    a.adoszam.set("12345678-2-41");
    // Thirteen blanks, the length of a filled tax number, so the field is blank without being an
    // empty text.
    a.jogeado.set("             ");
    a.cegnev.set("Példa Kft.");
    a.all_irsz.set("1111");
    a.all_varos.set("Budapest");
    a.all_utca.set("Fő");
    a.all_jell = 4;  // utca
    a.all_hazsz.set("12");
    a.uinev.set("Kovács Éva");
    a.telefon.set("06-1-234-5678");
    return a;
}

class Export2508Teszt : public RiportTeszt {
  protected:
    // Input and output of the run at once: the export reads the month, period and folders from
    // here and writes back the log Lista1, the counter szamlalo and the cleared ticks of JVlista.
    ABEVeVezerlok v;
    ABEVCONFtype abev = szervezet();
    std::vector<JVtype> listaJV;   // JOGVISZM.DTA: the relationships of the list
    std::vector<Integer> epitett;  // whom the builder was called for

    // January and the matching period are the defaults. A test that takes another month sets
    // CBhonap, and where the period matters Ekezd and Evege with it, since nothing derives one
    // from the other here.
    void SetUp() override {
        RiportTeszt::SetUp();
        ZorqYrek.nev.set("Példa Kft.");
        v.nyomtatvany = "2508";
        v.CBhonap = 1;
        v.Ekezd = "2025.01.01";
        v.Evege = "2025.01.31";
        v.Eutvonal = *dir / "EXPORT/";
        // The folder as the reader of the files will see it, which differs from Eutvonal on
        // purpose: the files must land in Eutvonal while hozzaadas_lista names them under this
        // path.
        v.EOlvUtv = "X:\\EXPORT\\";
        makeFolders(*dir / "EXPORT");
    }
    // A list line of relationship rekord of JOGVISZM.DTA.
    void lista(Integer ssz, bool kijelolt) {
        // The relationship number is the position in the list plus one, so several lines of one
        // employee get different relationships: three calls for employee 1 make relationships 1, 2
        // and 3.
        JVtype jv =
            jogviszonyRekord(ssz, static_cast<Integer>(listaJV.size()) + 1, 0, "2024.01.01");
        // The employee number is padded and then cut to four characters, so 1 reads "0001" but
        // 10000 reads "1000", the same as employee 1000. What identifies the line is the
        // zero-based record index in brackets, and it has to be taken before the push_back below
        // or it would point one record too far.
        std::string sor = NullaTolt(std::to_string(ssz), 4).substr(0, 4) + " " +
                          BalraTolt(std::to_string(jv.jvssz), 4) + " x [" +
                          std::to_string(listaJV.size()) + "]";
        listaJV.push_back(jv);
        v.JVlista.push_back({sor, kijelolt});
    }
    // Call it after the last change to ev, abev and the list, because it writes them as they
    // stand. JOGVISZM.DTA among the copies is written from listaJV after masolatIras(), so that
    // the bracketed index of a list line finds its record there.
    void adatok() {
        iras();
        ev.masolatIras();
        rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"), std::vector<ABEVCONFtype>{abev});
        rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), listaJV);
    }
    // A builder that writes two lines and one M06 page for every person.
    Egy2508MEpito epito() {
        // The returned function holds the fixture's this pointer, so it must not outlive the test.
        // Tests that need more behaviour wrap it and call it from their own lambda.
        return [this](ABEVeVezerlok& vv, const Export2508Honap& h, const DRtype& dr,
                      const SZABtype&, Egy2508MEredmeny& e, bool& csakEFO) {
            epitett.push_back(dr.ssz);
            // The driver must have set the current list position before it calls the builder.
            EXPECT_GE(vv.JVlistaAktualis, 0);
            EXPECT_EQ(h.honap, vv.CBhonap);
            // Field texts are bytes in the file's code page, hence the conversion from the UTF-8
            // name.
            e.sorok.mezo(100, fromUtf8(DolgozoNeve(dr)));
            e.sorok.mezo(200, 1, "1");
            e.dlap06 = 1;
            e.voltadat = true;
            // Reports that the employee has more than EFO work. This is what keeps field 24484 out
            // of the A file in the April test; a run with no employee writes it.
            csakEFO = false;
        };
    }
    // Messages are matched in the order queued, so a test that expects something earlier has to
    // queue it before calling this. The last expectation leaves the wording of the closing message
    // open; tests that care about it read zaro().
    void uzenetek(int sulyos = 0) {
        for (int i = 0; i < sulyos; ++i) ui->expectMessage(SULYOS);
        ui->expectMessage("Adatok beemelésének módja az ÁNYK-ba:");
        ui->expectMessage("");
    }
    std::string exportFajl(const std::string& nev) { return readFile(*dir / ("EXPORT/" + nev)); }
    // Needs at least one message shown, since it takes the last element of the list.
    std::string zaro() const { return ui->shown().back(); }
};

TEST_F(Export2508Teszt, AnOrganisationsJanuaryFileAndTheListFilesOfACheckedLineOfNoEmployee) {
    lista(1, false);
    lista(999, true);  // of no employee: the cover sheet alone
    adatok();
    uzenetek();
    UjExport2508(v, epito());
    EXPECT_TRUE(epitett.empty());
    EXPECT_EQ(exportFajl("IMPLIST_januar_PELDAKFT.TXT"), "");
    EXPECT_EQ(exportFajl("hozzaadas_lista_januar_PELDAKFT.txt"), "");
    const std::string a = exportFajl("IMP2508A_januar_PELDAKFT.IMP");
    // The run also leaves the A file's bytes under a fixed name in the program folder, and the two
    // must be identical.
    EXPECT_EQ(a, readFile(pathJoin({ProgramKonyvtar, "E2508A.TXT"})));
    // Accented letters are compared as single bytes, \xE9 for é and \xF3 for ó, because the file
    // is not UTF-8.
    EXPECT_NE(a.find("7560=P\xE9lda Kft.\r\n"), std::string::npos);
    EXPECT_EQ(a.find("14807="), std::string::npos);
    EXPECT_NE(a.find("$info=2508A P\xE9lda Kft. 1. h\xF3nap\r\n"), std::string::npos);
    EXPECT_TRUE(goldenEgyezik(a, "IMP2508A_januar_PELDAKFT.IMP"));
    // MLISTA.TXT is the tail of the A file, from field 7559 to the end, without the header.
    EXPECT_EQ(readFile(pathJoin({ProgramKonyvtar, "MLISTA.TXT"})), a.substr(a.find("7559=")));
    EXPECT_EQ(v.Lista1.front(), "ÁNYK konfiguráció beolvasása");
    EXPECT_EQ(v.Lista1[v.Lista1.size() - 2], "2508A export elkészült: Példa Kft. 1. hónap");
    EXPECT_EQ(v.Lista1.back(), "Exportálva: IMP2508A_januar_PELDAKFT.IMP");  // once placed
    // rfind with position 0 can match at the start alone, so this is a test for a prefix.
    EXPECT_EQ(zaro().rfind("Az exportálás sikeresen lezajlott.\nFIGYELEM! Miután", 0), 0u);
}

TEST_F(Export2508Teszt, ARunWithNoLineCheckedWritesNothingAndSaysSo) {
    lista(1, false);
    adatok();
    // Puts recognisable contents under the names the run would use, so that even emptying one of
    // them would be noticed.
    for (const char* nev : {"IMPLIST_januar_PELDAKFT.TXT", "hozzaadas_lista_januar_PELDAKFT.txt",
                            "IMP2508A_januar_PELDAKFT.IMP"})
        writeFile(*dir / ("EXPORT/" + std::string(nev)), "the good file\r\n");
    ui->expectMessage(NINCS_KIJELOLT_EXPORT);
    UjExport2508(v, epito());
    EXPECT_TRUE(epitett.empty());
    for (const char* nev : {"IMPLIST_januar_PELDAKFT.TXT", "hozzaadas_lista_januar_PELDAKFT.txt",
                            "IMP2508A_januar_PELDAKFT.IMP"})
        EXPECT_EQ(exportFajl(nev), "the good file\r\n") << nev;
    // An empty log shows that the run ended before it reached the step that logs the reading of
    // the configuration.
    EXPECT_TRUE(v.Lista1.empty());
}

TEST_F(Export2508Teszt, APrivateTaxpayerAndSelfRevisionOnTheCoverSheet) {
    abev.vez_nev1.set("Minta");
    abev.ker_nev1.set("Péter");
    abev.adoazon.set("8412345678");
    // No letter is left of this name once it is turned into a part of the file name, so the A file
    // below is called IMP2508A_januar_.IMP. "Példa Kft." becomes PELDAKFT in the same way.
    abev.cegnev.set("*** ***");
    lista(999, true);  // of no employee: the cover sheet alone
    adatok();
    v.CBbevJelleg = BEVALLAS_ONELLENORZES;
    // Queued ahead of uzenetek(), because the self-revision notice comes before the question of
    // how to import.
    ui->expectMessage("Önellenőrzés bevallás típus van kiválasztva");
    uzenetek();
    UjExport2508(v, epito());
    const std::string a = exportFajl("IMP2508A_januar_.IMP");
    for (const char* sor :
         {"8965=8412345678\r\n", "6275=\r\n", "14807=Minta\r\n", "14808=P\xE9ter\r\n", "20036=\r\n",
          "20037=\r\n", "20038=\r\n", "13098=O\r\n", "7564=utca\r\n", "7566=\r\n"})
        EXPECT_NE(a.find(sor), std::string::npos) << sor;
    EXPECT_EQ(a.find("7560="), std::string::npos);
    EXPECT_NE(a.find("24484=X\r\n"), std::string::npos);             // no employee with other pay
    EXPECT_NE(a.find("$sorok_sz\xE1ma=28\r\n"), std::string::npos);  // 24 lines + 4
}

TEST_F(Export2508Teszt, AprilCopiesFourMonthsSortsTheLastAndSelectsByTheListRecord) {
    v.CBhonap = 4;
    // Numbers 1000 and 10000 are chosen because their list lines begin with the same four
    // characters. Selecting by that text would take the wrong employee.
    ev.dolgozok.push_back(nevesDolgozo(1000, "Ezer", "Egy"));
    ev.dolgozok.push_back(nevesDolgozo(10000, "Tizezer", "Tiz"));
    for (int k = 1; k <= 4; ++k) {
        // The two employees alternate, with the values 1 to 4 marking the original order, so a
        // sorted month can be told from a merely copied one.
        ev.berd[k].push_back(berdSor(10000, 1, 1, 1, "1101", 1));
        ev.berd[k].push_back(berdSor(1000, 1, 1, 1, "0500", 2));
        ev.berd[k].push_back(berdSor(10000, 1, 1, 1, "9999", 3));
        ev.berd[k].push_back(berdSor(1000, 1, 1, 1, "8000", 4));
    }
    // Three ticked lines of one employee must lead to a single builder call and a single M file.
    lista(1, true);
    lista(1, true);
    lista(1, true);
    lista(1000, false);
    lista(10000, true);  // its first four characters read "1000"
    // The steps of adatok() written out, because the month files have to be removed after iras()
    // has made them and before the copies are written.
    iras();
    // No month file of the working time: the run makes all twelve.
    for (int k = 1; k <= 12; ++k)
        std::filesystem::remove(findPath(adatEvUtvonal("HMID" + ketJegy(k) + ".DTA")));
    ev.masolatIras();
    rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"), std::vector<ABEVCONFtype>{abev});
    rekordokIrasa(masolatEvUtvonal("JOGVISZM.DTA"), listaJV);
    uzenetek();
    UjExport2508(v, epito());

    EXPECT_EQ(epitett, (std::vector<Integer>{1, 10000}));
    // The run clears the ticks it has dealt with, here including the two further lines of employee
    // 1.
    for (const JVlistaSor& l : v.JVlista) EXPECT_FALSE(l.kijelolt) << l.szoveg;
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(fileExists(findPath(adatEvUtvonal("HMID" + ketJegy(k) + ".DTA")))) << k;
    auto ertekek = [](int k) {
        std::vector<double> e;
        for (const JRtype& r :
             rekordokOlvasasa<JRtype>(masolatEvUtvonal("BERDMUNKA" + ketJegy(k) + ".DTA")))
            e.push_back(r.sz_ert);
        return e;
    };
    EXPECT_EQ(ertekek(3), (std::vector<double>{1, 2, 3, 4}));  // copied, not sorted
    // Employee 1000 owns the values 2 and 4 and employee 10000 the values 1 and 3, hence 2, 4, 1,
    // 3.
    EXPECT_EQ(ertekek(4), (std::vector<double>{2, 4, 1, 3}));  // 1000 together, then 10000
    // The copying stops at the chosen month, April.
    EXPECT_FALSE(fileExists(findPath(masolatEvUtvonal("BERDMUNKA05.DTA"))));
    EXPECT_EQ(exportFajl("IMPLIST_aprilis_PELDAKFT.TXT"), "I2508M0001.IMP\r\nI2508M0002.IMP\r\n");
    EXPECT_EQ(exportFajl("hozzaadas_lista_aprilis_PELDAKFT.txt"),
              "X:\\EXPORT\\I2508M0001.IMP\r\nX:\\EXPORT\\I2508M0002.IMP\r\n");
    EXPECT_EQ(v.szamlalo, 2);
    const std::string m1 = exportFajl("I2508M0001.IMP");
    EXPECT_TRUE(goldenEgyezik(m1, "I2508M0001.IMP"));
    // E2508M.TXT holds the bytes of the M file made last, here the second.
    EXPECT_EQ(exportFajl("I2508M0002.IMP"), readFile(pathJoin({ProgramKonyvtar, "E2508M.TXT"})));
    const std::string a = exportFajl("IMP2508A_aprilis_PELDAKFT.IMP");
    EXPECT_EQ(a.find("24484="), std::string::npos);  // the builder saw more than EFO
}

TEST_F(Export2508Teszt, AFileThatCannotBePlacedIsNamedAndLeftOutOfTheLists) {
    lista(1, true);
    lista(2, true);
    adatok();
    // A folder that already bears the name of the first M file makes it impossible to put the file
    // there, while its neighbours remain writable.
    makeFolders(*dir / "EXPORT/I2508M0001.IMP");
    uzenetek();
    UjExport2508(v, epito());
    // Such a file does not stop the run: the second employee is still built, and keeps number 0002
    // although 0001 is missing from the lists.
    EXPECT_EQ(epitett, (std::vector<Integer>{1, 2}));
    EXPECT_EQ(exportFajl("IMPLIST_januar_PELDAKFT.TXT"), "I2508M0002.IMP\r\n");
    EXPECT_EQ(exportFajl("hozzaadas_lista_januar_PELDAKFT.txt"), "X:\\EXPORT\\I2508M0002.IMP\r\n");
    const std::string hiba = "Nem tudtam létrehozni az " + v.Eutvonal + "I2508M0001.IMP file-t.";
    EXPECT_NE(std::find(v.Lista1.begin(), v.Lista1.end(), hiba), v.Lista1.end());
    EXPECT_NE(std::find(v.Lista1.begin(), v.Lista1.end(), "Exportálva: I2508M0002.IMP"),
              v.Lista1.end());
    EXPECT_EQ(zaro().rfind("Az exportálás hibával zárult, nem készült el: I2508M0001.IMP\n", 0),
              0u);
}

// The export folder's file system fills up half-way through a run over an
// earlier run's files (a file size limit stands for it): the run places
// nothing, every earlier file stays whole, and the failure names the file.
TEST_F(Export2508Teszt, ARunThatFailsHalfWayPlacesNothingAndKeepsTheEarlierRun) {
    lista(1, true);
    lista(2, true);
    lista(3, true);
    adatok();
    const std::vector<std::string> nevek = {"IMPLIST_januar_PELDAKFT.TXT",
                                            "hozzaadas_lista_januar_PELDAKFT.txt",
                                            "IMP2508A_januar_PELDAKFT.IMP",
                                            "I2508M0001.IMP",
                                            "I2508M0002.IMP",
                                            "I2508M0003.IMP"};
    // Each file gets contents with its own name in them, so a mix-up between files would show as
    // well as an overwrite.
    for (const std::string& n : nevek) writeFile(*dir / ("EXPORT/" + n), "earlier " + n);
    rlimit eredeti{};
    ::getrlimit(RLIMIT_FSIZE, &eredeti);
    // Going over the file size limit raises SIGXFSZ, which would end the test process. With the
    // signal ignored the write fails with an error instead, and the export can handle it.
    const auto regiJelzes = ::signal(SIGXFSZ, SIG_IGN);
    const Egy2508MEpito alap = epito();
    const Egy2508MEpito betelo = [&](ABEVeVezerlok& vv, const Export2508Honap& h, const DRtype& dr,
                                     const SZABtype& sz, Egy2508MEredmeny& e, bool& csakEFO) {
        alap(vv, h, dr, sz, e, csakEFO);
        // The limit comes down during the second employee, when the first M file has already been
        // produced. This is what makes the failure fall half-way.
        if (dr.ssz != 2) return;
        // 8000 characters in one field push this M file over the 4096 bytes allowed below.
        e.sorok.mezo(300, std::string(8000, 'x'));
        // Lowers the soft limit and leaves the hard one as it was, because a lowered hard limit
        // could not be raised again by an ordinary process afterwards.
        const rlimit korlat{4096, eredeti.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &korlat);
    };
    std::string hibasFajl;
    try {
        UjExport2508(v, betelo);
        ADD_FAILURE() << "the run ended as if it had succeeded";
    } catch (const KimenoFutasHiba& e) {
        // The failure is caught here so that the limit and the signal handler are put back before
        // the checks, which read files and may have to write output.
        hibasFajl = e.file();
    }
    ::setrlimit(RLIMIT_FSIZE, &eredeti);
    ::signal(SIGXFSZ, regiJelzes);
    EXPECT_EQ(hibasFajl, v.Eutvonal + "I2508M0002.IMP");
    EXPECT_EQ(epitett, (std::vector<Integer>{1, 2}));  // the run stops at the failure
    for (const std::string& n : nevek) EXPECT_EQ(exportFajl(n), "earlier " + n) << n;
    std::size_t oldalfajl = 0;
    // Side files carry the extension .uj until they get their final names; after a failed run none
    // may be left over.
    for (const auto& f : std::filesystem::directory_iterator(*dir / "EXPORT"))
        oldalfajl += f.path().extension() == ".uj";
    EXPECT_EQ(oldalfajl, 0u);
    for (const std::string& sor : v.Lista1)
        EXPECT_EQ(sor.rfind("Exportálva", 0), std::string::npos);
    EXPECT_NE(kimenoFutasUzenet(IOError(IOEredmeny::IrasiHiba, hibasFajl)).find(hibasFajl),
              std::string::npos);
}

// The record-layer writes into the export folder and the syncs of its run,
// in order; the builder's calls say whether the first file has its name yet.
std::vector<std::string> e2508Esemenyek;
// The hooks set in the next test capture nothing, so they reach the log and the folder prefix
// through these two variables.
std::string e2508Mappa;

TEST_F(Export2508Teszt, TheFilesGetTheirNamesAtTheEndAfterOnePassOfSyncs) {
    lista(1, true);
    lista(2, true);
    adatok();
    uzenetek();
    e2508Esemenyek.clear();
    e2508Mappa = *dir / "EXPORT/";
    irasElott = [](const std::string& p) {
        // Writes outside the export folder, such as those of the working copies, are left out of
        // the log.
        if (p.rfind(e2508Mappa, 0) == 0) e2508Esemenyek.push_back("write " + p);
    };
    kimenoSzinkron = [](const char* fajta, const std::string& p) {
        e2508Esemenyek.push_back(std::string(fajta) + " " + p);
    };
    const Egy2508MEpito alap = epito();
    UjExport2508(v, [&](ABEVeVezerlok& vv, const Export2508Honap& h, const DRtype& dr,
                        const SZABtype& sz, Egy2508MEredmeny& e, bool& csakEFO) {
        // Looks at the first M file from inside the builder. At employee 2 its contents are
        // finished, yet the answer must still be "none".
        e2508Esemenyek.push_back("builder " + std::to_string(dr.ssz) + " " +
                                 (fileExists(*dir / "EXPORT/I2508M0001.IMP") ? "named" : "none"));
        alap(vv, h, dr, sz, e, csakEFO);
    });
    // The list has no "write" entry, so a write into the export folder that passed through the
    // record-layer hook would break the comparison.
    std::vector<std::string> vart{"builder 1 none", "builder 2 none"};
    const std::vector<std::string> nevek{
        "I2508M0001.IMP", "I2508M0002.IMP", "IMPLIST_januar_PELDAKFT.TXT",
        "hozzaadas_lista_januar_PELDAKFT.txt", "IMP2508A_januar_PELDAKFT.IMP"};
    // One sync for each side file, in the order the files are produced, and after them a single
    // sync of the folder that holds the names.
    for (const std::string& n : nevek)
        vart.push_back("fsync " + letrehozasOldalfajl(*dir / ("EXPORT/" + n)));
    vart.push_back("mappa " + *dir / "EXPORT");
    EXPECT_EQ(e2508Esemenyek, vart);
    EXPECT_EQ(exportFajl("IMPLIST_januar_PELDAKFT.TXT"), "I2508M0001.IMP\r\nI2508M0002.IMP\r\n");
    EXPECT_EQ(exportFajl("I2508M0002.IMP"), readFile(pathJoin({ProgramKonyvtar, "E2508M.TXT"})));
    std::size_t maradt = 0;
    for (const auto& f : std::filesystem::directory_iterator(*dir / "EXPORT"))
        maradt += f.path().extension() == ".uj";
    EXPECT_EQ(maradt, 0u);
}

TEST_F(Export2508Teszt, AFolderWithoutListFilesStopsBeforeAnyEmployee) {
    lista(1, true);
    adatok();
    // The export folder is really a plain file, so no list file can be created in it. The run must
    // throw before it builds a page, which is why no messages are queued.
    writeFile(*dir / "NEMMAPPA", "x");
    v.Eutvonal = *dir / "NEMMAPPA/";
    EXPECT_THROW(UjExport2508(v, epito()), IOError);
    EXPECT_TRUE(epitett.empty());
}

TEST_F(Export2508Teszt, MarchTaxesFringeBenefitsAndCertainSpecifiedBenefitsApart) {
    v.CBhonap = 3;
    v.Ekezd = "2025.03.01";
    v.Evege = "2025.03.31";
    // February and March items both have to reach the March file, since it carries the sheet for
    // the whole quarter.
    BJtype& b = ev.eredmeny(2, 1, 0);
    b.BerenKivSZJA = 750;
    b.EgyesMeghatSZJA = 3540;
    b.EgyesMeghatSzocho = 3068;
    ev.sor(2, 1, "85041", 5000);
    ev.sor(3, 2, "85042", 20000);
    lista(999, true);  // of no employee: the cover sheet alone
    adatok();
    // Spelled out rather than passed to uzenetek() as a count, because another message comes
    // between these three and the closing ones.
    ui->expectMessage(SULYOS).expectMessage(SULYOS).expectMessage(SULYOS);  // relationship 9
    ui->expectMessage("FIGYELEM!!! Kérem ellenőrizze a 2508A-01-01 lapon");
    uzenetek();
    UjExport2508(v, epito());
    const std::string a = exportFajl("IMP2508A_marcius_PELDAKFT.IMP");
    EXPECT_TRUE(goldenEgyezik(a, "IMP2508A_marcius_PELDAKFT.IMP"));
    const std::string lap = a.substr(a.find("25031="));
    // Tax is in thousands, with 0.0001 added before rounding: 3540 gives 3.5401 and so 4, 750
    // gives 0.7501 and so 1, and 3068 gives 3.0681 and so 3. Comparing to the end of the text also
    // proves that nothing follows these lines.
    EXPECT_EQ(lap, "25031=4\r\n25032=1\r\n25029=0\r\n25030=0\r\n19930=4\r\n19931=1\r\n25019=3\r\n");
}

TEST_F(Export2508Teszt, AQuarterWithoutFringeBenefitsWritesNoQuarterlyLine) {
    v.CBhonap = 3;
    ev.eredmeny(3, 1, 300000);
    lista(999, true);  // of no employee: the cover sheet alone
    adatok();
    uzenetek(3);
    UjExport2508(v, epito());
    const std::string a = exportFajl("IMP2508A_marcius_PELDAKFT.IMP");
    for (const char* id : {"25031=", "25029=", "19930=", "25019="})
        EXPECT_EQ(a.find(id), std::string::npos) << id;
}

TEST_F(Export2508Teszt, AReadFolderTheListFileCannotHoldStopsBeforeAnyFile) {
    lista(1, true);
    adatok();
    // The letter ñ does not exist in Windows-1250, so this path cannot be written into the list
    // file. The run says so in one message and returns without throwing.
    v.EOlvUtv = "X:\\Peña\\";
    ui->expectMessage("Az olvasási útvonal (X:\\Peña\\)");
    UjExport2508(v, epito());
    EXPECT_TRUE(epitett.empty());
    EXPECT_TRUE(v.Lista1.empty());
    EXPECT_FALSE(fileExists(*dir / "EXPORT/IMPLIST_januar_PELDAKFT.TXT"));
}

TEST_F(Export2508Teszt, TheListFilesOfThisComputerNameTheFilesAsTheyLie) {
    lista(1, true);
    lista(2, true);
    adatok();
    // The folder as typed, without its separator, read on this computer.
    v.Eutvonal = *dir / "EXPORT";
    v.EOlvUtv = v.Eutvonal;
    uzenetek();
    UjExport2508(v, epito());
    // Hides the fixture's lista() for the rest of the test, so list lines have to be added above.
    const std::string lista = exportFajl("hozzaadas_lista_januar_PELDAKFT.txt");
    EXPECT_EQ(lista, *dir / "EXPORT/I2508M0001.IMP\r\n" + *dir / "EXPORT/I2508M0002.IMP\r\n");
    // Steps from one line start to the next, past the two bytes of the line end, and stops when
    // the position reaches the end of the text.
    for (std::size_t p = 0; p < lista.size(); p = lista.find("\r\n", p) + 2)
        EXPECT_TRUE(fileExists(lista.substr(p, lista.find("\r\n", p) - p))) << lista;
    EXPECT_TRUE(fileExists(*dir / "EXPORT/IMP2508A_januar_PELDAKFT.IMP"));
}

TEST_F(Export2508Teszt, WithoutTheEmployerItAsksAndNoWritesNothing) {
    lista(1, true);
    abev = ABEVCONFtype{};
    ABEVCONFnullazas();
    abev = ABEVCONFrek;
    adatok();
    ui->expectAsk(FOGLALKOZTATO_NELKUL_KERDES, false);
    UjExport2508(v, epito());
    EXPECT_TRUE(epitett.empty());
    EXPECT_TRUE(std::filesystem::is_empty(*dir / "EXPORT"));
    // The refused run leaves the tick in place, which lets the second run below work on the same
    // line.
    EXPECT_TRUE(v.JVlista[0].kijelolt);

    // Yes: the files are written and the closing message says what they lack.
    ui->expectAsk(FOGLALKOZTATO_NELKUL_KERDES, true);
    uzenetek();
    UjExport2508(v, epito());
    EXPECT_TRUE(fileExists(*dir / "EXPORT/I2508M0001.IMP"));
    EXPECT_EQ(zaro().rfind(std::string("Az exportálás lezajlott.\n") + FOGLALKOZTATO_NELKUL_SOR +
                               "\nFIGYELEM! Miután",
                           0),
              0u)
        << zaro();
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(Export2508Teszt, TheCopyButtonOpensTheCopyFormForTheExportFolder) {
    // Starts at 0, so a form that is not opened, or is opened without this value, fails the check
    // for 2.
    int mit = 0;
    urlapNyitoRegisztralas("TMasolasForm", [&mit](const UrlapKeres& k) {
        mit = keresEgesz(k, "mit", 0);
        return UrlapValasz{};
    });
    Button1Click();
    EXPECT_EQ(mit, 2);
}

// The amount is divided by 1000, raised by 0.0001 and rounded. The addition decides borderline
// cases: 499.9 becomes 0.4999 and would round to 0, but 0.5000 rounds to 1. Zero stays zero.
TEST(A0101kerekites, ThousandsWithTheSmallAddition) {
    EXPECT_EQ(A0101csoportAdo(5000, 0.15), 1);    // 0.7501
    EXPECT_EQ(A0101csoportAdo(20000, 0.177), 4);  // 3.5401
    EXPECT_EQ(A0101csoportAdo(20000, 0.15), 3);   // 3.0001
    EXPECT_EQ(A0101adoEzer(499.9), 1);            // 0.4999 + 0.0001
    EXPECT_EQ(A0101adoEzer(0), 0);
}

}  // namespace
}  // namespace lbx::test
