// The posting settings: the sheet's record byte for byte and its duplicate
// check, the list lines with the padding written back, delete, the merge of
// the central codes and the order of the sort, the accounts a collected line
// takes from the list, "Betöltés" and the previous year's copy on the
// company and on the central list, and the pay-item chooser's lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/collect/JogcimGyujtes.h"
#include "tests/support/RiportEv.h"
#include "transfers/posting/KontBeallitas.h"

namespace lbx::test {
namespace {

// Drives the posting settings through their files: a test puts rows in ev.kont and, for the
// central list, in alap, writes them to disk, calls the function and reads the records back.
// KONTfile is the state they share: the list it is bound to is the one that sort, load and the
// button state work on, so a test switches lists by assigning it again. The base's own settings
// are cleared, so the company list starts with the test's rows alone.
class KontBeallitasTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.kont.clear();
        // KONTfile outlives a test, and some tests leave it on the central list, so it is bound to
        // the company list again before each one.
        KONTfile.assign(KONTcegUtvonal());
    }
    std::vector<KONTtype> ceg() const { return rekordokOlvasasa<KONTtype>(KONTcegUtvonal()); }
    std::vector<KONTtype> kozponti() const {
        return rekordokOlvasasa<KONTtype>(KONTkozpontiUtvonal());
    }
    // Gives the rows as code and work number, the code with the blanks it is stored with, so that
    // the padding is compared too.
    static std::vector<std::string> kodok(const std::vector<KONTtype>& r) {
        std::vector<std::string> k;
        for (const KONTtype& x : r) k.push_back(x.Jogcim.get() + "/" + x.FigyMSZ.get());
        return k;
    }
    std::vector<KONTtype> alap;  // the central list
    void irasAlappal() {
        iras();
        rekordokIrasa(KONTkozpontiUtvonal(), alap);
    }
};

TEST_F(KontBeallitasTeszt, SheetSaveWritesTheRecordByteForByte) {
    iras();
    KONTnullazas();
    // Row number -1 adds a new row. The first account is given with blanks around it and must be
    // stored without them.
    ASSERT_TRUE(KontRekRogzites(-1, {}, {"1101", "Alapbér", " 541 ", "471", "", ""}));
    const std::string b = readFile(KONTcegUtvonal());
    ASSERT_EQ(b.size(), 157u);
    std::string vart(157, '\0');
    // Puts a string in as the record stores it: a length byte, then the text. The offsets follow
    // from the field sizes: the name starts at 1 + 8 = 9, the first account at 9 + 1 + 50 = 60,
    // the second at 60 + 1 + 8 = 69. The rest stays zero, so a stray byte after a short text fails
    // the comparison.
    auto szoveg = [&vart](std::size_t hol, const std::string& s) {
        vart[hol] = static_cast<char>(s.size());
        vart.replace(hol + 1, s.size(), s);
    };
    szoveg(0, "1101    ");
    szoveg(9, fromUtf8(JobbraTolt("Alapbér", 50)));
    szoveg(60, "541");
    szoveg(69, "471");
    EXPECT_EQ(b, vart);
    EXPECT_EQ(KontRekMezok(ceg()[0]).ENev, "Alapbér");
}

TEST_F(KontBeallitasTeszt, ModifyRefusesAnExistingCodeAndFilterAddDoesNot) {
    ev.kont = {kontRekord("1101", "Alapbér", "5410", "4710"),
               kontRekord("1101", "Alapbér", "5411", "4711", "B")};
    iras();
    KONTnullazas();
    ASSERT_TRUE(KontRekRogzites(-1, {}, {"1101", "Még egy", "1", "2", "", ""}));
    EXPECT_EQ(ceg().size(), 3u);
    const std::string elotte = readFile(KONTcegUtvonal());
    ui->expectMessage("Már van ilyen beállítás, ezért nem rögzíthető!");
    // Without its work number row 1 would equal row 0 in code and work number, so it is refused.
    // With C, in the call below, the pair is new and the row is saved in its place.
    EXPECT_FALSE(KontRekRogzites(1, ceg()[1], {"1101", "Alapbér", "9", "9", "", ""}));
    EXPECT_EQ(readFile(KONTcegUtvonal()), elotte);
    EXPECT_TRUE(KontRekRogzites(1, ceg()[1], {"1101", "Alapbér", "9", "9", "C", ""}));
    EXPECT_EQ(ceg()[1].tar.get(), "9");
    EXPECT_EQ(ceg()[1].FigyMSZ.get(), "C");
    EXPECT_TRUE(ui->done());
}

TEST_F(KontBeallitasTeszt, ListLinesPadShortCodesAndDeleteMovesTheRest) {
    ev.kont = {kontRekord("1101", "Alapbér", "5410", "4710"), kontRekord("4101", "", "", "", "B")};
    // Short codes are set by hand here, because reading the list must pad them to 8 characters and
    // write them back to the file.
    ev.kont[0].Jogcim.set("1101");
    ev.kont[1].Jogcim.set("");
    iras();
    const std::vector<std::string> sorok = ListaBeolvasas();
    ASSERT_EQ(sorok.size(), 2u);
    const std::string b8(8, ' ');
    EXPECT_EQ(sorok[0],
              "1101     " + JobbraTolt("Alapbér", 42) + " 5410     4710     " + b8 + "    [0]");
    EXPECT_EQ(sorok[1],
              b8 + " " + std::string(42, ' ') + " " + b8 + " " + b8 + " B       " + "    [1]");
    EXPECT_EQ(ceg()[0].Jogcim.raw(), "1101    ");
    EXPECT_EQ(ceg()[1].Jogcim.raw(), "        ");
    // The line ends in its row number in brackets. It is kept for a second delete, when number 0
    // already belongs to the B row.
    const std::string elso = ListaBeolvasas().at(0);
    EXPECT_TRUE(KontTorles(elso));
    ASSERT_EQ(ceg().size(), 1u);
    EXPECT_EQ(ceg()[0].FigyMSZ.get(), "B");
    // Its line once more: the row now at its number stays.
    ui->expectMessage("A tételt időközben törölték vagy módosították");
    EXPECT_FALSE(KontTorles(elso));
    EXPECT_EQ(ceg().size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(KontBeallitasTeszt, SortMergesTheFirstCentralRowOfMissingCodesAndPutsGeneralRowsFirst) {
    ev.kont = {kontRekord("4101", "", "1", "2"), kontRekord("1101", "", "5411", "4711", "A1"),
               kontRekord("1101", "", "5410", "4710")};
    alap = {kontRekord("1101", "", "8", "8"), kontRekord("1120", "Első", "3", "4"),
            kontRekord("1120", "Második", "5", "6"), kontRekord("BANK", "", "7", "7")};
    irasAlappal();
    KontRendezes();
    // 1120 comes over once, from its first central row, hence the account 3 below. 1101 is already
    // on the company list, so its central row is not added.
    EXPECT_EQ(kodok(ceg()), (std::vector<std::string>{"1101    /", "1101    /A1", "1120    /",
                                                      "4101    /", "BANK    /"}));
    EXPECT_EQ(ceg()[2].tar.get(), "3");
    // On the central list itself nothing is merged.
    KONTfile.assign(KONTkozpontiUtvonal());
    KontRendezes();
    EXPECT_EQ(kozponti().size(), 4u);
}

TEST_F(KontBeallitasTeszt, CollectedLinesTakeTheFirstAnsweringRow) {
    ev.kont = {kontRekord("1101", "", "5411", "4711", "A1"), kontRekord("1101", "", "5410", "4710"),
               kontRekord("1120", "", "5420", "4720", "A1")};
    ev.eredmeny(5, 1, 100000);
    ev.sor(5, 1, "1101", 100000);
    ev.sor(5, 1, "1120", 5000);
    ev.mszh[5] = {mszhRekord(1, 1, "A1", 50), mszhRekord(1, 1, "B2", 50)};
    // Collects May for one work number, then reads the work file back and gives the lines whose
    // code begins with 1 as code:account/account.
    auto szamlak = [](const char* msz) {
        JogcimGyujtes(5, "", msz, true, false);
        std::vector<std::string> s;
        for (const MUNKAtype& r : rekordokOlvasasa<MUNKAtype>(MUNKAutvonal()))
            if (r.kod.get()[0] == '1')
                s.push_back(JobbLevag(r.kod.get()) + ":" + r.tar.get() + "/" + r.kov.get());
        return s;
    };
    gyujtesElott();
    EXPECT_EQ(szamlak("A1"), (std::vector<std::string>{"1101:5411/4711", "1120:5420/4720"}));
    // No row is for B2: 1101 falls back to the row without a work number, while 1120 has no such
    // row and stays without accounts.
    EXPECT_EQ(szamlak("B2"), (std::vector<std::string>{"1101:5410/4710", "1120:/"}));
    KontRendezes();
    // The order of the list decides: the sort has put the general 1101 row before the A1 row, so
    // A1 now gets 5410 where it got 5411.
    EXPECT_EQ(szamlak("A1"), (std::vector<std::string>{"1101:5410/4710", "1120:5420/4720"}));
}

TEST_F(KontBeallitasTeszt, LoadAddsMissingPayItemsOnlyToTheBoundList) {
    ev.kont = {kontRekord("1101", "", "5410", "4710")};
    alap = {kontRekord("1101", "", "8", "8"), kontRekord("BANK", "", "7", "7")};
    ev.jogcimek = {jogcimRekord("\\ALAP", "\\Alapbérek", 0, 0),
                   jogcimRekord("1101", "Alapbér", 0, 0), jogcimRekord("1120", "Pótlék", 0, 0)};
    irasAlappal();
    KontBetoltes(false);
    // BANK comes from the central list and 1120 from the pay items; the heading \ALAP is passed
    // over.
    EXPECT_EQ(kodok(ceg()), (std::vector<std::string>{"1101    /", "1120    /", "BANK    /"}));
    EXPECT_EQ(ceg()[0].tar.get(), "5410");
    EXPECT_EQ(ceg()[1].Nev.get(), JobbraTolt("Pótlék", 50));

    // Emptying the company list refills it from the central one first.
    KontBetoltes(true);
    EXPECT_EQ(ceg()[0].tar.get(), "8");

    // On the central list "Lista törlése" empties the central list only.
    const std::string cegElotte = readFile(KONTcegUtvonal());
    KONTfile.assign(KONTkozpontiUtvonal());
    KontBetoltes(true);
    EXPECT_EQ(readFile(KONTcegUtvonal()), cegElotte);
    // BANK is gone: once emptied, the central list is filled from the pay items alone.
    EXPECT_EQ(kodok(kozponti()), (std::vector<std::string>{"1101    /", "1120    /"}));
}

TEST_F(KontBeallitasTeszt, PreviousYearCopyAndTheButtonsByListAndOperator) {
    ev.kont = {kontRekord("1101", "", "5410", "4710")};
    irasAlappal();
    KezeloKod = 1;
    EXPECT_TRUE(KontGombAllapot().betoltes);
    EXPECT_FALSE(KontGombAllapot().elozoEv);  // no previous year
    makeFolders(pathJoin({szintKonyvtar(Szint::C), "2024"}));
    rekordokIrasa(KONTelozoEvUtvonal(), std::vector<KONTtype>{kontRekord("1102", "", "1", "2"),
                                                              kontRekord("1101", "", "3", "4")});
    EXPECT_TRUE(KontGombAllapot().elozoEv);
    ElozoEvMasolas();
    // The copy takes the file as it stands, unsorted: 1102 is still before 1101.
    EXPECT_EQ(readFile(KONTcegUtvonal()), readFile(KONTelozoEvUtvonal()));
    KONTfile.assign(KONTkozpontiUtvonal());
    EXPECT_TRUE(KontGombAllapot().betoltes);
    EXPECT_FALSE(KontGombAllapot().elozoEv);
    // On the same company list another operator code turns both buttons off, though the previous
    // year's file is there.
    KezeloKod = 101;
    KONTfile.assign(KONTcegUtvonal());
    EXPECT_FALSE(KontGombAllapot().betoltes);
    EXPECT_FALSE(KontGombAllapot().elozoEv);
}

TEST_F(KontBeallitasTeszt, PayItemLookupAndChooserLines) {
    ev.jogcimek = {jogcimRekord("\\ALAP", "\\Alapbérek", 0, 0),
                   jogcimRekord("1101", "Alapbér", 0, 250000),
                   jogcimRekord("4101", "Nyugdíjjárulék", 1, 10)};
    iras();
    EXPECT_EQ(JogcimKereses("1101"), std::make_pair(std::string("1101"), std::string("Alapbér")));
    EXPECT_FALSE(JogcimKereses("1102").has_value());
    EXPECT_FALSE(JogcimKereses("").has_value());
    const std::vector<ValasztoSor> s = JogcimValasztoSorok();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0].jelolt);
    // The heading's name loses its leading backslash, while its code keeps it.
    EXPECT_EQ(s[0].sor, JobbraTolt("\\ALAP", 8) + " " + JobbraTolt("Alapbérek", 49));
    EXPECT_EQ(s[1].sor,
              "1101     " + JobbraTolt("Alapbér", 50) + " " + OsszegFormaz(12, 2, 250000) + " Ft");
    EXPECT_FALSE(s[2].jelolt);
    EXPECT_EQ(s[2].sor.substr(s[2].sor.size() - 2), " %");
}

}  // namespace
}  // namespace lbx::test
