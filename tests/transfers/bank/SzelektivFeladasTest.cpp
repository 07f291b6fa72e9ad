// The selective batch: the retail lines of the feed copy matched with the
// checked list entries, the GIRO day serial in the header, the check marks
// taken off, the K&H variant, the printed list with its running total, and a
// refused batch that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"
#include "transfers/bank/BankBeallitasok.h"
#include "transfers/bank/BankExpInditas.h"
#include "transfers/bank/BankFeladas.h"
#include "transfers/bank/SzelektivFeladas.h"
#include "transfers/list/UtalasFeed.h"

namespace lbx::test {
namespace {

// The three accounts pass the check digit, each ending adding 10 to the 40 of the middle part: 3 +
// 7, 6 + 4 and 9 + 1.
const char* const SZ1 = "11773016-11111018-00000017";
const char* const SZ2 = "11773016-11111018-00000024";
const char* const SZ3 = "11773016-11111018-00000031";

std::string feedSor(const std::string& nev, const std::string& szamla, const std::string& osszeg) {
    return nev + "\t" + szamla + "\t" + osszeg + "\r\n";
}

// Holds the same three people twice, as list entries and as feed lines. An item is sent only if a
// feed line meets a checked entry that agrees with it, so a test that changes one side has to
// change the other too unless the mismatch is its subject.
class SzelektivTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.02.10";
        ZorqYrek.adosz.set("12345678-2-42");
        ZorqYrek.nev.set("MINTA KFT");
        v.Eszlaszam = "11773016-11111018-00000000";
        v.EKuldes = v.EJovDat = "2025.02.10";
        // The slash at the end is there on purpose: the first test expects the export to hand the
        // path back without it.
        v.EUtvonal = *dir / "IMPORT" + "/";
        makeFolders(mappa());
        lista = {utalasListaTetel(1, 1, "Kiss Anna", "Könyvelő", 120000, SZ1),
                 utalasListaTetel(2, 1, "Nagy Béla", "Raktáros", 80000, SZ2),
                 utalasListaTetel(3, 1, "Tóth Csaba", "Sofőr", 95000, SZ3)};
        // The contribution line stands outside the retail section and must never reach the batch.
        feed = "[JARULEKOK]\r\n" +
               feedSor("Szociális hozzájárulási adó", "10032000-06055912", "000000125000") +
               "[LAKOSSAGI]\r\n" + feedSor("Kiss Anna", SZ1, "000000120000") +
               feedSor("Nagy Béla", SZ2, "000000080000") +
               feedSor("Tóth Csaba", SZ3, "000000095000") + "[VEGE]\r\n";
        // The marks go by position: element i belongs to entry i of `lista`, so Nagy Béla is the
        // one left out.
        v.Lista = {true, false, true};
    }
    std::string mappa() const { return *dir / "IMPORT"; }
    std::string fajl(const std::string& nev) const { return pathJoin({mappa(), nev}); }
    // Hides the inherited version and writes only the two files this export reads: the feed copy,
    // in the program's code page, and the list entries.
    void iras() {
        writeFile(bankexpfListaUtvonal(), fromUtf8(feed));
        rekordokIrasa(dolgozoutalasUtvonal(), lista);
    }
    // Writes the files afresh and expects the success message, so it suits only batches that go
    // through; a refused one has to be called by hand.
    bool giro() {
        iras();
        ui->expectMessage("Az export elkészült. Adatfájl: \"" + fajl("b_export.txt") + "\"");
        return SzelektivFeladasGIRO(v);
    }
    // Header positions 31-34 of the newest c<NN>.dat.
    std::string sorszam(int nn) const {
        // The prefix "c0" limits `nn` to 1-9.
        return readFile(fajl("c0" + std::to_string(nn) + ".dat")).substr(30, 4);
    }

    BankExpVezerlok v;
    std::vector<UtalasListaTetel> lista;
    std::string feed;
};

TEST_F(SzelektivTeszt, GiroSendsTheCheckedRetailEntries) {
    ASSERT_TRUE(giro());
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(goldenEgyezik(readFile(fajl("b_export.txt")), "szelektiv_giro_b_export.txt"));
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "szelektiv_giro_lista.txt"));
    EXPECT_EQ(sorszam(1), "0001");
    EXPECT_EQ(v.Lista, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(readFile(mahanyadikUtvonal()).substr(0, 14), "2025.02.10 001");
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_EQ(v.EUtvonal, mappa());
}

TEST_F(SzelektivTeszt, TheDaysSerialStepsAndRestartsNextDay) {
    for (int i = 1; i <= 3; ++i) {
        // Each finished batch takes the marks off, so they are set again before the next one.
        v.Lista = {true, true, true};
        ASSERT_TRUE(giro());
        // In an empty folder file number and serial step together, so `i` serves for both.
        EXPECT_EQ(sorszam(i), "000" + std::to_string(i));
    }
    EXPECT_EQ(readFile(mahanyadikUtvonal()).substr(0, 14), "2025.02.10 003");
    MaiDatum = "2025.02.11";
    // The marks are not set again here, so this batch has no items and still takes a serial. The
    // file number goes on to 4 while the serial is back at 1.
    ASSERT_TRUE(giro());
    EXPECT_EQ(sorszam(4), "0001");
    EXPECT_EQ(readFile(mahanyadikUtvonal()).substr(0, 14), "2025.02.11 001");
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Two identical feed lines and two identical checked entries: GIRO takes
// the entries one by one; K&H leaves them checked; both print each item once.
TEST_F(SzelektivTeszt, IdenticalLinesArePrintedOncePerItem) {
    // The entries differ only in the employment number, which the feed does not carry, so nothing
    // in a feed line tells them apart.
    lista = {utalasListaTetel(1, 1, "Kiss Anna", "Könyvelő", 1000, SZ1),
             utalasListaTetel(1, 2, "Kiss Anna", "Könyvelő", 1000, SZ1)};
    feed = "[LAKOSSAGI]\r\n" + feedSor("Kiss Anna", SZ1, "000000001000") +
           feedSor("Kiss Anna", SZ1, "000000001000") + "[VEGE]\r\n";
    for (bool g : {true, false}) {
        v.Lista = {true, true};
        iras();
        ui->expectMessage("Az export elkészült.");
        if (g)
            ASSERT_TRUE(SzelektivFeladasGIRO(v));
        else
            SzelektivFeladasKHweb(v);
        const std::string b = readFile(fajl("b_export.txt"));
        EXPECT_EQ(elofordulas(b, "\r\n02"), 2u);
        EXPECT_NE(b.find("\r\n030000020000000000002000\r\n"), std::string::npos);
        // The GIRO file closes with the end mark, the K&H file with the trailer's line end.
        EXPECT_EQ(b.back(), g ? BANK_VEGJEL : '\n');
        const std::string k = toUtf8(nyomtatas());
        EXPECT_EQ(elofordulas(k, "Kiss Anna"), 2u);
        // GIRO unchecks an entry once it is used, so the second line finds employment 2. K&H
        // leaves the marks, so both lines meet the first entry and it is printed twice.
        EXPECT_EQ(elofordulas(k, "   1  1 Kiss Anna"), g ? 1u : 2u);
        EXPECT_EQ(v.Lista, (std::vector<bool>{!g, !g}));
        EXPECT_NE(k.find("Összesen: " + std::string(76, ' ') + std::string(11, ' ') + "2'000"),
                  std::string::npos);
    }
    // The last file is the K&H one. The GIRO round had already taken serial 1, so 0001 here shows
    // that K&H does not step the day's serial.
    EXPECT_EQ(readFile(fajl("b_export.txt")).substr(30, 4), "0001");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(SzelektivTeszt, AnEntryChangedAfterTheLoadingIsNotSent) {
    // One forint more than the feed's 120000 is enough to break the match. The entry is left out
    // without a message and stays checked, while the other two are sent and unchecked.
    lista[0].osszeg = 120001;
    v.Lista = {true, true, true};
    ASSERT_TRUE(giro());
    const std::string b = readFile(fajl("b_export.txt"));
    EXPECT_EQ(elofordulas(b, "\r\n02"), 2u);
    EXPECT_EQ(b.find("KISS"), std::string::npos);
    EXPECT_EQ(v.Lista, (std::vector<bool>{true, false, false}));
}

TEST_F(SzelektivTeszt, ARefusedBatchWritesAndUnchecksNothing) {
    feed = "[LAKOSSAGI]\r\n" + feedSor("Kiss Anna", "11773016-11111018-00000018", "000000120000") +
           "[VEGE]\r\n";
    // The wrong account is put into the list as well as the feed; with only one of them changed
    // the line would find no entry and never reach the account check.
    lista[0].szamla.set("11773016-11111018-00000018");
    iras();
    ui->expectMessage("Kiss Anna");
    EXPECT_FALSE(SzelektivFeladasGIRO(v));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_FALSE(fileExists(fajl("b_export.txt")));
    EXPECT_FALSE(fileExists(fajl("c01.dat")));
    EXPECT_EQ(v.Lista, (std::vector<bool>{true, false, true}));
    // The next serial is still 1, so the refused batch used none up.
    EXPECT_EQ(NapiSorszamKovetkezo(MaiDatum), 1);
    EXPECT_EQ(elonezetek(), 0);
}

TEST_F(SzelektivTeszt, NoCheckedEntryGivesHeaderAndTrailerOnly) {
    // The mark list may be shorter than the entry list; entries without a mark count as unchecked.
    v.Lista = {};
    ASSERT_TRUE(giro());
    const std::string b = readFile(fajl("b_export.txt"));
    EXPECT_EQ(b.size(), 174u + 2 + 24 + 2 + 1);
    EXPECT_NE(b.find("030000000000000000000000"), std::string::npos);
    EXPECT_EQ(nyomtatas(), "");
}

// 70 entries with the default 56 lines at 11/9 points: 68 lines a page,
// the header's 10 and 59 entries.
TEST_F(SzelektivTeszt, PagesOfTheListAndTheRunningTotal) {
    lista.clear();
    feed = "[LAKOSSAGI]\r\n";
    for (int i = 1; i <= 70; ++i) {
        lista.push_back(utalasListaTetel(i, 1, "Dolgozó " + std::to_string(i), "", 100, SZ1));
        feed += feedSor("Dolgozó " + std::to_string(i), SZ1, "000000000100");
    }
    v.Lista.assign(70, true);
    ASSERT_TRUE(giro());
    const std::string k = toUtf8(nyomtatas());
    EXPECT_EQ(elofordulas(k, "Utalások lakossági bankszámlára"), 2u);
    EXPECT_NE(k.find(" Oldal:  2"), std::string::npos);
    const std::size_t lap2 = k.find(" Oldal:  2");
    // Searching backwards from the second page's number finds the total carried at the end of page
    // 1: 59 entries at 100 make 5900. The full 7000 must come after it.
    EXPECT_NE(k.rfind("  5'900\r\n", lap2), std::string::npos);
    EXPECT_NE(k.find("  7'000\r\n", lap2), std::string::npos);
}

// "Rendben" of a selective Raiffeisen Electra batch: the GIRO writer names
// the .121 file, which the conversion leaves without the end mark.
TEST_F(SzelektivTeszt, TheDispatchConvertsTheSelectiveRaiffeisenBatch) {
    v.CBbank = 7;
    v.RBnormal = false;
    iras();
    // The script expects this one message, so the user sees the final file name and never the
    // intermediate export's.
    ui->expectMessage("Az export elkészült. Adatfájl: \"" + fajl("Raiffeisen_feladas.121") + "\"");
    BankExpRendben(v);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_FALSE(fileExists(fajl("b_export.txt")));
    const std::string r = readFile(fajl("Raiffeisen_feladas.121"));
    // Entries 1 and 3 are checked, so the converted file must hold two item lines.
    EXPECT_EQ(elofordulas(r, "\r\n02"), 2u);
    EXPECT_EQ(r.find(BANK_VEGJEL), std::string::npos);
    EXPECT_EQ(v.Lista, (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace lbx::test
