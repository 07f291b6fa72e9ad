// The Excel export form's logic: its list and the customer-code groups, the
// file names and periods its handlers propose, the remembered folder, and
// "Rendben" with its checks before the chosen export runs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/records/Config.h"
#include "exchange/form/XLSexportLista.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Stands in for the exports themselves: each list entry with a rutin gets an opener that only
// notes its call, so a test sees which export would have run (futott, in call order) and with
// which fields (mezok, from the last call only). No opener writes a workbook.
class XLSexportListaTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        // Fixes the day, because the period proposed for entries 14 and 16 is the month before it.
        MaiDatum = "2025.05.10";
        ki = *dir / "ki";
        makeFolders(ki);
        // ugyfel() leaves its code in this global, so each test starts again from 0.
        UgyfelKod = 0;
        for (const auto& b : XLSbejegyzesek()) {
            // An entry without a rutin has nothing to open, so no opener is registered for it.
            if (*b.rutin == '\0') continue;
            // Copied into a string that the opener captures by value, since the opener is called
            // long after this pass of the loop.
            const std::string rutin = b.rutin;
            urlapNyitoRegisztralas("TXLSexportForm." + rutin, [this, rutin](const UrlapKeres& k) {
                futott.push_back(rutin);
                mezok = k.mezok;
                UrlapValasz v;
                // Answers as a form that did open, the case in which the tests expect
                // XLSexportRendben to return true.
                v.megnyilt = true;
                return v;
            });
        }
    }
    // The folder exists and the name is valid by default, so a test changes just the value whose
    // check it is after.
    XLSexportErtekek ertekek(const std::string& nev = "x.xlsx") {
        return {.EUtvonal = ki, .Efilenev = nev};
    }
    // Puts the customer into the group of the given setting. The value is a comma-separated list,
    // "3,7" for code 7, so the code has to be found behind another one. Other settings stay as
    // they are, and groups set one after the other add up.
    void ugyfel(int kod, const char* kulcs) {
        UgyfelKod = kod;
        installSettings().set(kulcs, "3," + std::to_string(kod));
    }
    std::string ki;
    std::vector<std::string> futott;
    std::map<std::string, std::string> mezok;
};

// The argument is the length the list already has. For a customer in the group 13 grows to 17, by
// the separator at index 13 and the entries 14 to 16; for others it stays 13.
TEST_F(XLSexportListaTeszt, TheListHasThirteenEntriesAndSeventeenForTheCustomerExportGroup) {
    EXPECT_EQ(XLSlistaHossz(0), 13);
    EXPECT_EQ(XLSlistaHossz(13), 13);
    ugyfel(7, setting::XLSegyediListaUgyfelKodok);
    EXPECT_EQ(XLSlistaHossz(13), 17);
    EXPECT_EQ(XLSlistaHossz(17), 17);  // a second activation appends nothing
    EXPECT_STREQ(XLSbejegyzesek()[6].felirat, "Szocadó  kedvezmények");
    EXPECT_STREQ(XLSbejegyzesek()[13].fajlnev, "");
    EXPECT_STREQ(XLSbejegyzesek()[16].fajlnev, "Jovedelem.xlsx");
}

TEST_F(XLSexportListaTeszt, ChoosingAnEntrySetsThePeriodTheHintAndTheFileName) {
    XLSfajtaAllapot a = XLSfajtaValasztas(9);
    EXPECT_TRUE(a.idoszakEngedelyezett);
    // The last of the 14 periods (0 to 13), which adds no month to the file name.
    EXPECT_EQ(a.idoszak, 13);
    EXPECT_EQ(a.fajlnev, "Jovedelem_tabla.xlsx");
    EXPECT_EQ(a.sugo, "Bruttó jövedelem/levonások/nettó jövedelem tábla");
    // A month index puts the month's unaccented name before the extension, so 3 gives "_marcius";
    // 0 and 13 leave the name alone.
    EXPECT_EQ(XLSfajlnevAjanlat(9, 3), "Jovedelem_tabla_marcius.xlsx");
    EXPECT_EQ(XLSfajlnevAjanlat(9, 0), "Jovedelem_tabla.xlsx");
    EXPECT_EQ(XLSfajlnevAjanlat(9, 13), "Jovedelem_tabla.xlsx");
    for (int k : {14, 16}) {
        // Set again in each pass, as the January date below would otherwise carry over to entry
        // 16.
        MaiDatum = "2025.05.10";
        a = XLSfajtaValasztas(k);
        EXPECT_TRUE(a.idoszakEngedelyezett);
        EXPECT_EQ(XLSidoszakok()[a.idoszak], "Április havi legyűjtés");
        // In January the month before wraps round to December instead of falling to index 0.
        MaiDatum = "2025.01.20";
        EXPECT_EQ(XLSidoszakok()[XLSfajtaValasztas(k).idoszak], "December havi legyűjtés");
    }
    a = XLSfajtaValasztas(2);
    EXPECT_FALSE(a.idoszakEngedelyezett);
    // No period is selected when the entry takes none, which goes with the disabled field.
    EXPECT_EQ(a.idoszak, -1);
    EXPECT_EQ(a.fajlnev, "AEV_eves_tabla.xlsx");
    a = XLSfajtaValasztas(13);
    EXPECT_EQ(a.fajlnev, "");
    // Index -1, no entry chosen, is valid input and brings the prompt as the hint.
    EXPECT_EQ(XLSfajtaValasztas(-1).sugo, "Válassza ki a kívánt exportot!");
    EXPECT_EQ(XLSidoszakok().size(), 14u);
}

TEST_F(XLSexportListaTeszt, TheFileNameGetsItsExtensionOnce) {
    EXPECT_EQ(XLSfajlnevKiegeszites(" abc "), "abc.xlsx");
    EXPECT_EQ(XLSfajlnevKiegeszites("x.XLSX"), "x.XLSX");
    EXPECT_EQ(XLSfajlnevKiegeszites("y.Xlsx"), "y.Xlsx");
    // Blanks count as empty in both fields, so either one alone keeps the button disabled.
    EXPECT_FALSE(XLSrendbenEngedelyezett(ki, "  "));
    EXPECT_FALSE(XLSrendbenEngedelyezett(" ", "a.xlsx"));
    EXPECT_TRUE(XLSrendbenEngedelyezett(ki, "a.xlsx"));
}

TEST_F(XLSexportListaTeszt, TheFolderIsRememberedWithoutItsTrailingSeparator) {
    const std::string ceg = *dir / "adat/CEG00001";
    // Nothing is remembered yet: the company folder is given, and the read itself stores it, as
    // the next check shows.
    EXPECT_EQ(XLSutvonalBeolvasas(), ceg);
    EXPECT_EQ(readFile(XLSutvonalFajl()), ceg + "\r\n");
    EXPECT_EQ(XLSutvonalMentes(ki + "/"), ki);
    EXPECT_EQ(readFile(XLSutvonalFajl()), ki + "\r\n");
    // The result is ki, stored two steps earlier, and not the company folder: a blank field keeps
    // the last remembered folder.
    EXPECT_EQ(XLSutvonalMentes("   "), ki);  // an emptied field falls back
    // The scripted folder is what the user picks. A missing one brings the message and leaves the
    // folder passed in; an existing one replaces it.
    ui->expectFolder(*dir / "nincs").expectMessage("Nem létező útvonal!");
    EXPECT_EQ(XLStallozas(ki), ki);
    ui->expectFolder(ceg);
    EXPECT_EQ(XLStallozas(ki), ceg);
    EXPECT_TRUE(ui->done());
}

TEST_F(XLSexportListaTeszt, RendbenChecksTheFolderAndAnExistingFile) {
    // Both calls come before any message is scripted: they are turned down without a word.
    EXPECT_FALSE(XLSexportRendben(13, ertekek()));     // the separator
    EXPECT_FALSE(XLSexportRendben(0, ertekek("  ")));  // no name
    ui->expectMessage("Nem létező útvonal. Az Excel fájl nem készíthető el!");
    XLSexportErtekek p = ertekek();
    p.EUtvonal = *dir / "nincs";
    EXPECT_FALSE(XLSexportRendben(0, p));

    writeFile(ki + "/x.xlsx", "eredeti");
    // The question joins folder and name with a backslash, though the file is reached with a
    // slash; the text is matched as it stands.
    ui->expectAsk(ki + "\\x.xlsx fájl létezik. Felülírhatom?", false);
    EXPECT_FALSE(XLSexportRendben(0, ertekek()));
    EXPECT_EQ(readFile(ki + "/x.xlsx"), "eredeti");
    EXPECT_TRUE(futott.empty());

    ui->expectAsk(ki + "\\x.xlsx fájl létezik. Felülírhatom?", true);
    EXPECT_TRUE(XLSexportRendben(9, ertekek()));
    // The opener here writes nothing, so the missing file shows that XLSexportRendben itself
    // deletes the old workbook once the user agrees.
    EXPECT_FALSE(fileExists(ki + "/x.xlsx"));
    EXPECT_EQ(futott, std::vector<std::string>{"JovedelemtablaXLSX"});
    EXPECT_EQ(mezok["EUtvonal"], ki);
    EXPECT_EQ(mezok["Efilenev"], "x.xlsx");
    // The opener receives its fields as text, the period included.
    EXPECT_EQ(mezok["CBidoszak"], "13");
    EXPECT_TRUE(fileExists(*dir / "adat/CEG00001/excelexp.txt"));
    EXPECT_EQ(readFile(*dir / "adat/CEG00001/excelexp.txt"), "");
    EXPECT_TRUE(ui->done());
}

// A name with a NUL byte names no existing file: the file named by its part
// before the NUL is neither offered for overwriting nor removed, and the
// export gets the name whole (its save refuses it).
TEST_F(XLSexportListaTeszt, ANameWithANulByteNeverReplacesTheFileItsFirstPartNames) {
    writeFile(ki + "/x.xlsx", "eredeti");
    // Joined from pieces, because a plain literal converted to a string would end at its first
    // NUL.
    const std::string nev = "x.xlsx" + std::string(1, '\0') + "y.xlsx";
    EXPECT_TRUE(XLSexportRendben(9, ertekek(nev)));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(readFile(ki + "/x.xlsx"), "eredeti");
    EXPECT_EQ(mezok["Efilenev"], nev);
}

TEST_F(XLSexportListaTeszt, AFeedThatCannotBeMadeStopsTheRunAfterItsAttempts) {
    const std::string ceg = *dir / "adat/CEG00001";
    // A folder stands where the file should be made, and its subfolder keeps it from being removed
    // by a plain delete.
    makeFolders(ceg + "/excelexp.txt/benne");  // excelexp.txt cannot be made
    ui->expectMessage("Hiba történt a fájl megnyitásakor (" + ceg +
                      "/excelexp.txt). Kérem, jelezze a Forgalmazónak!");
    EXPECT_FALSE(XLSexportRendben(0, ertekek()));
    EXPECT_TRUE(futott.empty());
    EXPECT_TRUE(ui->done());
}

TEST_F(XLSexportListaTeszt, AFileThatCannotBeDeletedStopsTheRun) {
    // The superuser is not held back by permission bits, so the deletion would succeed and the
    // case could not arise.
    if (::geteuid() == 0) GTEST_SKIP() << "root deletes from a read-only folder";
    makeFolders(ki + "/zart");
    // Written before the folder becomes read-only: deleting needs write permission on the folder,
    // not on the file. The permission is given back right after the call so that the folder can be
    // cleaned up.
    writeFile(ki + "/zart/x.xlsx", "eredeti");
    ::chmod((ki + "/zart").c_str(), 0555);
    XLSexportErtekek p = ertekek();
    p.EUtvonal = ki + "/zart";
    ui->expectAsk(p.EUtvonal + "\\x.xlsx fájl létezik. Felülírhatom?", true)
        .expectMessage("A fájl nem felülírható!");
    EXPECT_FALSE(XLSexportRendben(0, p));
    ::chmod((ki + "/zart").c_str(), 0755);
    EXPECT_TRUE(futott.empty());
    EXPECT_TRUE(ui->done());
}

TEST_F(XLSexportListaTeszt, TheKivaEntryRunsOnlyForAKivaCompany) {
    struct Eset {
        int adomod;
        const char* kezd;
        const char* vege;
        bool fut;
    };
    // The entry needs adomod 1 and a period that takes in 2025. A blank date is an open end; the
    // end 2024.12.31 is too early and the start 2026.01.01 too late.
    const std::vector<Eset> esetek = {{1, "2025.01.01", "    .  .  ", true},
                                      {1, "2024.03.01", "2025.12.31", true},
                                      {1, "2025.01.01", "2024.12.31", false},
                                      {1, "2026.01.01", "    .  .  ", false},
                                      {0, "2025.01.01", "    .  .  ", false}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kezd + std::string("-") + e.vege);
        // Cleared so that the size below counts this case alone.
        futott.clear();
        CONFIGrek.adomod = e.adomod;
        CONFIGrek.kivakezd.set(e.kezd);
        CONFIGrek.kivavege.set(e.vege);
        if (!e.fut) ui->expectMessage("A kiválasztott cég nem KIVÁ-s!");
        EXPECT_EQ(XLSexportRendben(7, ertekek()), e.fut);
        EXPECT_EQ(futott.size(), e.fut ? 1u : 0u);
    }
    EXPECT_TRUE(ui->done());
}

TEST_F(XLSexportListaTeszt, TheCustomerCodeGroupsDecideWhatRuns) {
    const std::string nemElerheto = "Ez a kimutatás egyedi rendelésre készült, nem elérhető.";
    // No setting: the standard entries run.
    for (int k : {0, 1, 2, 3, 12}) EXPECT_TRUE(XLSexportRendben(k, ertekek()));
    EXPECT_EQ(futott, (std::vector<std::string>{"TeljesTorzsadatXLSX", "JogviszonyokXLSX",
                                                "Atalanyadozo", "CsaladXLSX", "EvesJogcimXLSX"}));
    // The standard-barred group: nothing runs, nothing is said.
    futott.clear();
    ugyfel(8, setting::EgyediXLSugyfelKodok);
    for (int k = 0; k < 13; ++k) EXPECT_FALSE(XLSexportRendben(k, ertekek()));
    EXPECT_TRUE(futott.empty());
    // Listed only: 14-16 say they are made to order.
    installSettings().set(setting::EgyediXLSugyfelKodok, "");
    // Being listed lets the customer see the entries, but running them takes a further group: the
    // teachers' setting below opens only 14, the workbook setting 15 and 16.
    ugyfel(9, setting::XLSegyediListaUgyfelKodok);
    for (int k : {14, 15, 16}) {
        ui->expectMessage(nemElerheto);
        EXPECT_FALSE(XLSexportRendben(k, ertekek()));
    }
    EXPECT_TRUE(futott.empty());
    ugyfel(9, setting::TanariXLSugyfelKodok);
    EXPECT_TRUE(XLSexportRendben(14, ertekek()));
    ui->expectMessage(nemElerheto);
    EXPECT_FALSE(XLSexportRendben(15, ertekek()));
    ugyfel(9, setting::UgyfelMunkafuzetUgyfelKodok);
    EXPECT_TRUE(XLSexportRendben(15, ertekek()));
    EXPECT_TRUE(XLSexportRendben(16, ertekek()));
    // Collected since the last clearing; the refused calls in between added nothing.
    EXPECT_EQ(futott,
              (std::vector<std::string>{"TanariXLSXbe", "UgyfelTorzsadatXLSX", "UgyfelTablaXLSX"}));
    // The developer environment runs them all.
    futott.clear();
    // Code 0 is in none of the lists set here, so the developer setting alone opens the three
    // entries.
    UgyfelKod = 0;
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    for (int k : {14, 15, 16}) EXPECT_TRUE(XLSexportRendben(k, ertekek()));
    EXPECT_EQ(futott.size(), 3u);
    EXPECT_TRUE(ui->done());
}

TEST_F(XLSexportListaTeszt, AnExportNobodyRegisteredSaysSo) {
    // Drops the openers registered in SetUp, so entry 0 gets through its checks and then finds
    // nothing to open.
    urlapNyitokTorlese();
    ui->expectMessage(NEM_ELERHETO);
    EXPECT_FALSE(XLSexportRendben(0, ertekek()));
    EXPECT_TRUE(ui->done());
}

}  // namespace
}  // namespace lbx::test
