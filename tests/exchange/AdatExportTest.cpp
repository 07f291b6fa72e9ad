// The data export: the employees' master data file against its golden file,
// the replacing of an existing file, the kinds the customer code offers, the
// name and folder rules and the remembered folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/IOEredmeny.h"
#include "core/files/RecordFile.h"
#include "exchange/adatexport/AdatExport.h"
#include "exchange/adatexport/DolgExportCSV.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

using adatexport::AdatExportErtekek;
using adatexport::AdatExportFuttatas;

// Records collected in ev reach the disk only through ev.iras(), so a test fills ev first, calls
// iras() next and runs the export last. ki starts as an empty output folder, which lets a test
// prove that a refused or failed export left nothing behind.
class AdatExportTeszt : public AdatTeszt {
  protected:
    CegEv ev;
    std::string ki;

    // The base SetUp runs first because ki is built from the inherited dir.
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
        ki = *dir / "ki";
        makeFolders(ki);
    }
    // A kind 1 request as CSV into ki. Tests that need another kind or format change CBfajta or
    // RBCSV in the returned copy.
    AdatExportErtekek csv(const std::string& nev = "torzsadatok.CSV") const {
        return {.CBfajta = 1, .RBCSV = true, .EUtvonal = ki, .EFileNev = nev};
    }
    std::string kimenet(const std::string& nev = "torzsadatok.CSV") const {
        return readFile(pathJoin({ki, nev}));
    }
};

// An employee with awkward values in many columns: a name padded with blanks, a name holding
// quotation marks, an identity number with a leading zero and a list code that has no entry. What
// they turn into is stated only in the golden file, so a change here needs the same change there.
DRtype teljesDolgozo() {
    DRtype d = dolgozoRekord(10, 8);
    d.adoazon.set("8412345678");
    d.neme = 2;
    d.allamp.set("HU");
    d.adoszam.set("12345678-1-02");
    d.tartalek38.set("2840101123");
    d.ny_fajta = 1;
    d.kulfoldi = 1;
    d.kulf_all.set("AT");
    d.titulus1.set("dr.");
    d.vez_nev1.set("  Kovács ");
    d.ker_nev1.set("Éva");
    d.vez_nev3.set("Szabó \"Kis\"");
    d.avez_nev.set("Tóth");
    d.aker_nev.set("Ilona");
    d.szulhely.set("Győr");
    d.szulido.setRaw("1984.01.01");
    d.tajszam.set("123456789");
    d.tartalek697.set("123456AB");
    d.all_irsz.set("9021");
    d.all_varos.set("Győr");
    d.all_utca.set("Kossuth");
    d.all_jell = 3;
    d.all_hazsz.set("12/A");
    d.lev_jell = 999;  // outside the list
    d.telefon.set("+36 96 123 456");
    // Text that a spreadsheet would take for a formula if it stood bare in a cell.
    d.mobil.set("=1+1");
    d.szigszam.set("012345AB");
    d.szigfajta = 1;
    // A fractional percentage next to the whole 60 below, so that one line carries both number
    // forms.
    d.betegszaz = 70.5;
    d.tappenzszaz = 60;
    d.orvFelulv.setRaw("2026.03.31");
    d.csokkszaz = 40;
    return d;
}

// The employees are handed over as 10, 2, 7, so an export that merely kept the order of input
// would not give a file in employee order.
TEST_F(AdatExportTeszt, MasterDataFileInEmployeeOrder) {
    DRtype hetes = dolgozoRekord(7, 4);
    hetes.vez_nev1.set("Nagy");
    hetes.ker_nev1.set("Péter");
    hetes.all_varos.set("Pécs;Belváros");
    hetes.betegszaz = 70.0;
    DRtype kettes = dolgozoRekord(2);  // no schooling: 66 values
    kettes.vez_nev1.set("Kiss");
    // A line break inside a value would split the record into two lines if it were written as it
    // stands.
    kettes.th_varos.set("Sopron\nVáros");
    kettes.szulido.setRaw(URES_DATUM);
    ev.dolgozok = {teljesDolgozo(), kettes, hetes};
    ev.iras();
    ui->expectMessage("A kimeneti fájl mentése megtörtént!");
    EXPECT_TRUE(AdatExportFuttatas(csv()));
    EXPECT_TRUE(goldenEgyezik(kimenet(), "torzsadatok.csv"));
}

// With no employee in the year the export still succeeds and the file is the heading line alone.
TEST_F(AdatExportTeszt, HeaderNamesTheDataColumnsOnly) {
    ev.iras();
    ui->expectMessage("A kimeneti fájl mentése megtörtént!");
    EXPECT_TRUE(AdatExportFuttatas(csv()));
    // The file is not compared byte for byte with the literals: it is converted to UTF-8 first,
    // the encoding the expected texts are in.
    const std::string s = toUtf8(kimenet());
    EXPECT_EQ(s, adatexport::DolgExportFejlec() + "\r\n");
    EXPECT_EQ(s.find("Adózás mód"), std::string::npos);
    // 66 separators make 67 headings, the last being Végzettség. A record without schooling has 66
    // values, one fewer than the heading line.
    EXPECT_EQ(std::count(s.begin(), s.end(), ';'), 66);
    EXPECT_TRUE(s.ends_with(";Táppémz;Köv.felülvizsg.;Csökk.munkakép.;Végzettség\r\n"));
}

TEST_F(AdatExportTeszt, LineValuesAndQuoting) {
    DRtype d = dolgozoRekord(7);
    d.all_varos.set("Pécs;Belváros");
    d.all_jell = 0;
    d.szulhely.set("-");
    d.orvFelulv.setRaw(URES_DATUM);
    const std::string s = adatexport::DolgExportSor(d);
    // The second value is an apostrophe with nothing behind it, so an empty value in that column
    // still keeps its text mark.
    EXPECT_EQ(s.substr(0, 4), "7;';");
    // The city is quoted because it contains the separator. The empty street follows as nothing
    // between two separators, and all_jell 0 gives the prompt text of the list.
    EXPECT_NE(s.find(";\"Pécs;Belváros\";;Válasszon!;"), std::string::npos);
    // A lone hyphen as birthplace also gets the apostrophe in front.
    EXPECT_NE(s.find(";'-;"), std::string::npos);
    EXPECT_NE(s.find(";0;0;.  .;0;"), std::string::npos);  // percentages and empty date
    // The returned line ends with a separator and has no line end of its own.
    EXPECT_EQ(s.substr(s.size() - 8), ";.  .;0;");         // no schooling: ends after the capacity
}

TEST_F(AdatExportTeszt, ExistingFileAskedBeforeReplacing) {
    ev.dolgozok = {dolgozoRekord(1)};
    ev.iras();
    writeFile(pathJoin({ki, "torzsadatok.CSV"}), "régi");
    // The second argument is the answer given to the question. On a no the run returns false and
    // the old content stays.
    ui->expectAsk("Létezik a kimeneti fájl! Törölhetem?", false);
    EXPECT_FALSE(AdatExportFuttatas(csv()));
    EXPECT_EQ(kimenet(), "régi");

    ui->expectAsk("Létezik a kimeneti fájl! Törölhetem?", true);
    ui->expectMessage("A kimeneti fájl mentése megtörtént!");
    EXPECT_TRUE(AdatExportFuttatas(csv()));
    const std::string uj = kimenet();
    // Two line ends: the headings and the single employee. The old text is replaced, not appended
    // to.
    EXPECT_EQ(std::count(uj.begin(), uj.end(), '\n'), 2);
}

TEST_F(AdatExportTeszt, KindAndFormatMustAgree) {
    ev.iras();
    writeFile(pathJoin({ki, "x.CSV"}), "régi");
    for (int fajta : {7, 8}) {  // told before anything is asked or deleted
        AdatExportErtekek e = csv("x.CSV");
        e.CBfajta = fajta;
        ui->expectMessage(adatexport::EGYEDI_RENDELES);
        EXPECT_FALSE(AdatExportFuttatas(e));
    }
    // The old file survives both refusals, and no question about it was queued above.
    EXPECT_EQ(kimenet("x.CSV"), "régi");
    AdatExportErtekek xlsx = csv("t.XLSX");
    xlsx.RBCSV = false;  // kind 1 only as CSV
    EXPECT_FALSE(AdatExportFuttatas(xlsx));
    EXPECT_FALSE(fileExists(pathJoin({ki, "t.XLSX"})));
}

// The writer is called directly here, so its exception and its two flags can be seen without the
// form's run around it.
TEST_F(AdatExportTeszt, FailedWriteLeavesNoFile) {
    ev.dolgozok = {dolgozoRekord(1)};
    ev.iras();
    // A direct call needs the employee file assigned by the test itself; the tests going through
    // AdatExportFuttatas do without this.
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    // Both flags start true, so the false values below must have been set by the writer before it
    // threw.
    bool kesz = true, mentve = true;
    const std::string hianyzo = pathJoin({ki, "nincs"});
    EXPECT_THROW(adatexport::DolgExportCSV(hianyzo, "t.CSV", kesz, mentve), IOError);
    EXPECT_FALSE(kesz);
    EXPECT_FALSE(mentve);
    // The missing folder was not created on the way, and no partial file was left beside it.
    EXPECT_TRUE(std::filesystem::is_empty(ki));
}

// The file over an earlier one of the name goes through the one placement:
// synced beside the name while the name holds the earlier file whole, then
// placed; a placement the disk refuses leaves the earlier file.
std::vector<std::pair<std::string, std::string>> csvLepesek;  // step, what the name held
std::string figyeltCsv;
// Runs at each placement step and notes what the watched name holds at that moment. It takes its
// path from figyeltCsv, so that must be set before the hook is installed.
void csvLepesFelvetel(const char* lepes, const std::string&) {
    csvLepesek.emplace_back(lepes, readFile(figyeltCsv));
}

TEST_F(AdatExportTeszt, TheFileReplacesAnEarlierOneOnlyByItsPlacement) {
    ev.dolgozok = {dolgozoRekord(1)};
    ev.iras();
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    figyeltCsv = pathJoin({ki, "t.CSV"});
    writeFile(figyeltCsv, "earlier");
    csvLepesek.clear();
    elhelyezesLepes = csvLepesFelvetel;
    bool kesz = false, mentve = false;
    adatexport::DolgExportCSV(ki, "t.CSV", kesz, mentve);
    EXPECT_TRUE(kesz && mentve);
    const std::string uj = kimenet("t.CSV");
    EXPECT_NE(uj, "earlier");
    using L = std::pair<std::string, std::string>;
    // The name still holds the old text at "fsync" and the whole new file from "hely" on, so a
    // reader never meets a half-written file under that name.
    EXPECT_EQ(csvLepesek, (std::vector<L>{{"fsync", "earlier"}, {"hely", uj}, {"mappa", uj}}));
    // The hook is global and would go on recording in the calls below.
    elhelyezesLepes = nullptr;
    writeFile(figyeltCsv, "earlier");
    // The returned errno makes the named step fail, and 0 lets a step go on. Here only the placing
    // itself is refused.
    elhelyezesHiba = [](const char* lepes, const std::string&) {
        return std::string(lepes) == "hely" ? EIO : 0;
    };
    EXPECT_THROW(adatexport::DolgExportCSV(ki, "t.CSV", kesz, mentve), IOError);
    EXPECT_FALSE(mentve);
    EXPECT_EQ(kimenet("t.CSV"), "earlier");
    // After the refusal the folder holds t.CSV alone, so the file prepared beside it has been
    // removed.
    for (const auto& e : std::filesystem::directory_iterator(ki))
        EXPECT_EQ(e.path().filename(), "t.CSV");
    // Placed, its folder not synced: told as it happened, not as saved.
    elhelyezesHiba = [](const char* lepes, const std::string&) {
        return std::string(lepes) == "mappa" ? EIO : 0;
    };
    ui->expectMessage("A fájl a helyére került (" + figyeltCsv +
                      "), de a mappát nem sikerült lemezre írni, így egy áramszünet után "
                      "hiányozhat. A mentés megismétlése rendbe teszi a mappát. A hiba: " +
                      ki + " (I/O error 1005).");
    // Unlike a refused placing, a failed folder sync does not throw: kesz is true because the file
    // is in place, and mentve is false because its permanence is not assured.
    adatexport::DolgExportCSV(ki, "t.CSV", kesz, mentve);
    elhelyezesHiba = nullptr;
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(kesz);
    EXPECT_FALSE(mentve);
    EXPECT_EQ(kimenet("t.CSV"), uj);
}

// A typed name with a NUL byte: refused as a name the folder cannot take
// (the CSV writer's I/O error, the workbook's message), nothing written under
// the name cut at the NUL, an existing file of that name neither asked
// about nor removed.
TEST_F(AdatExportTeszt, ANameWithANulByteIsRefusedAndNothingIsWritten) {
    ev.dolgozok = {dolgozoRekord(1)};
    ev.iras();
    // The NUL is added through std::string(1, '\0') because a plain literal would end at it and
    // the name would arrive as an ordinary t.CSV.
    EXPECT_THROW(AdatExportFuttatas(csv("t.CSV" + std::string(1, '\0') + "x")), IOError);
    EXPECT_TRUE(std::filesystem::is_empty(ki));
    writeFile(pathJoin({ki, "t.CSV"}), "régi");
    EXPECT_THROW(AdatExportFuttatas(csv("t.CSV" + std::string(1, '\0') + "x")), IOError);
    EXPECT_EQ(kimenet("t.CSV"), "régi");

    // Customer code 12 is put on the list that widens the offered kinds, since the next request is
    // for a workbook of kind 2.
    installSettings().set(setting::SzemelyesAdatUgyfelKodok, "12");
    UgyfelKod = 12;
    AdatExportErtekek e = csv("u.XLSX" + std::string(1, '\0') + "x");
    e.CBfajta = 2;
    e.RBCSV = false;
    ui->expectMessage("Az Excel fájl mentése nem történt meg!");
    EXPECT_FALSE(AdatExportFuttatas(e));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_FALSE(fileExists(pathJoin({ki, "u.XLSX"})));
}

// Blanks around a name are cut, and the extension is added unless the right one is there in upper
// or lower case. A foreign extension stays as part of the name, so x.CSV becomes x.CSV.XLSX for a
// workbook, and a blank name stays empty.
TEST_F(AdatExportTeszt, NamesOfTheKinds) {
    EXPECT_EQ(adatexport::javasoltNev(1, true), "torzsadatok.CSV");
    EXPECT_EQ(adatexport::javasoltNev(4, false), "szabadsag_betegszabadsag.XLSX");
    EXPECT_EQ(adatexport::javasoltNev(0, true), "");
    struct Eset {
        const char* be;
        bool csv;
        const char* ki;
    };
    for (const Eset& e : {Eset{" adat ", true, "adat.CSV"}, Eset{"adat.csv", true, "adat.csv"},
                          Eset{"x.txt", true, "x.txt.CSV"}, Eset{"x.CSV", false, "x.CSV.XLSX"},
                          Eset{"a.Xlsx", false, "a.Xlsx"}, Eset{"  ", true, ""}})
        EXPECT_EQ(adatexport::fajlNevIgazitas(e.be, e.csv), e.ki) << e.be;
}

// Code 5 is on neither list and gets 2 entries, 12 is on the first and gets 7, 13 is on both and
// gets 9. The position in the list matches the kind number: entry 6 is the allowance export, which
// runs as CBfajta 6.
TEST_F(AdatExportTeszt, KindsOfferedByCustomerCode) {
    installSettings().set(setting::SzemelyesAdatUgyfelKodok, "11,12,13");
    installSettings().set(setting::TeljesSzemelyesAdatUgyfelKodok, "13");
    UgyfelKod = 5;
    EXPECT_EQ(adatexport::fajtaLista().size(), 2u);
    UgyfelKod = 12;
    const std::vector<std::string> l = adatexport::fajtaLista();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[6], "Szochó kedvezmények");
    UgyfelKod = 13;
    EXPECT_EQ(adatexport::fajtaLista().size(), 9u);
}

// Until a folder has been saved, the company's working folder is offered. Saving trims the path,
// writes it as one line into adatexputv.txt and returns the trimmed form, which later reads give
// back without the line end.
TEST_F(AdatExportTeszt, FolderRemembered) {
    EXPECT_EQ(adatexport::UtvonalBeolvasas(), pathJoin({MunkaKonyvtar, CegKonyvtar}));
    // The company folder under ProgramKonyvtar has to exist before the path file can be written
    // into it.
    makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
    EXPECT_EQ(adatexport::UtvonalMentes(" /a/b/ "), "/a/b");
    EXPECT_EQ(readFile(pathJoin({ProgramKonyvtar, CegKonyvtar, "adatexputv.txt"})), "/a/b\r\n");
    EXPECT_EQ(adatexport::UtvonalBeolvasas(), "/a/b");
}

}  // namespace
}  // namespace lbx::test
