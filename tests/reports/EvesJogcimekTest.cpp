// The yearly pay-item tables: one relationship's pay items by month inside a
// print job begun by the caller, and one pay item for every relationship in
// blocks of 50 with running totals; whole print files against golden files.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/documents/Dokumentumok.h"
#include "reports/documents/JogcimDolgozokra.h"
#include "reports/host/RiportFutas.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Checks both yearly pay-item tables by filling a sample year with item rows, running the report
// and comparing the print file it leaves. Both helpers first call honapok, which gives the rows of
// ev their results and only then adds the rows of felbeMaradt. The one-relationship table takes
// its subject from the globals JVrek and DRrek and prints into a job the helper opens and closes.
// The table over all relationships is called with a code and postal code and needs no such job
// here. Tests set ev, felbeMaradt and the expected messages before the helper runs.
class EvesJogcimekTeszt : public RiportTeszt {
  protected:
    // Rows of a storing that did not finish (no result carries them), added
    // after the results of the other rows are made.
    std::vector<std::pair<int, JRtype>> felbeMaradt;
    // Call it once per test: a second call would find the unfinished rows already among the months
    // and give them results too, so they would start to count.
    void honapok() {
        ev.hordozoEredmenyek();
        // Pushed before hordozoEredmenyek, these rows would get results like the others and the
        // tests could no longer tell them apart.
        for (const auto& [honap, sor] : felbeMaradt) ev.berd[honap].push_back(sor);
    }
    // The selector's job for one relationship: copies written, landscape
    // job begun, JVrek and DRrek loaded, the job ended with the preview.
    std::string dolgozoEves(Integer ssz) {
        honapok();
        gyujtesElott();
        RiportFutas futas(true);
        // DolgozoEvesJogcimei has no parameters, so both globals must be loaded before it; with an
        // unknown number they would keep whatever an earlier run left.
        for (const JVtype& jv : ev.jogviszonyok)
            if (jv.ssz == ssz) JVrek = jv;
        for (const DRtype& dr : ev.dolgozok)
            if (dr.ssz == ssz) DRrek = dr;
        DolgozoEvesJogcimei();
        // The job has to end before the print file is read back.
        futas.vege();
        return nyomtatas();
    }
    std::string jogcimDolgozokra(const std::string& kod, const std::string& irsz = "") {
        honapok();
        iras();
        ev.masolatIras();
        JogcimDolgozokra(kod, irsz);
        return nyomtatas();
    }
};

TEST_F(EvesJogcimekTeszt, OneRelationshipsYearOneRowPerCodeInOrderOfFirstAppearance) {
    ev.sor(1, 1, "1101", 300000);
    ev.sor(2, 1, "4101", 45000);
    // February's file has 4101 before 1101, but 1101 was already met in January and keeps the
    // first row.
    ev.sor(2, 1, "1101", 310000);
    ev.sor(3, 1, "1101", 200000);
    // March adds up to 200000.4, which prints as 200'000.
    ev.sor(3, 1, "1101", 0.4);
    ev.sor(3, 1, "1181", 0);
    ev.sor(3, 2, "1101", 99);  // another employee
    // The February row would raise 310'000 to 365'555 if it counted; April has no other row, hence
    // no result, and stays 0.
    felbeMaradt = {{2, berdSor(1, 1, 1, 2, "1101", 55555)}, {4, berdSor(1, 1, 1, 1, "4101", 1)}};
    const std::string k = dolgozoEves(1);
    EXPECT_TRUE(goldenEgyezik(k, "dej_kiss.txt"));
    EXPECT_NE(k.find(fromUtf8("\x07  Dolgozó nyilv. szám:    1 Jogv.ssz: 1 Neve: " +
                              JobbraTolt("Kiss Anna", 30) + "\r\n\\\\FONTSIZE=08\\ ")),
              std::string::npos);
    EXPECT_EQ(elofordulas(k, "   1101     "), 1u);
    EXPECT_NE(k.find(fromUtf8("   1101     Alapbér" + std::string(29, ' ') +
                              " 300'000  310'000  "
                              "200'000        0")),
              std::string::npos);
    EXPECT_LT(k.find("   1101 "), k.find("   4101 "));
    // The order is not by code: 4101 first appears in February, 1181 only in March.
    EXPECT_LT(k.find("   4101 "), k.find("   1181 "));
    EXPECT_EQ(k.substr(k.size() - 2), "\x07\x0c");
    // The landscape setting is global, so the finished job must leave it off for the next print.
    EXPECT_EQ(NyomtElforgatas, false);
}

TEST_F(EvesJogcimekTeszt, SixtyCodesGivePagesOfFiftyAndTenEachCodeOnce) {
    // Each month gets five codes, January K100, K112, K124, K136 and K148, so fifty codes in order
    // of first appearance reach to October and the last ten fall in November and December.
    for (int i = 0; i < 60; ++i) ev.sor(1 + i % 12, 1, "K" + std::to_string(100 + i), 1000 + i);
    const std::string k = dolgozoEves(1);
    ASSERT_EQ(elofordulas(k, "\x0c"), 2u);
    const std::string elso = k.substr(0, k.find('\x0c'));
    EXPECT_EQ(elofordulas(elso, "   K1"), 50u);
    EXPECT_EQ(elofordulas(k.substr(elso.size()), "   K1"), 10u);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(elofordulas(k, "   K" + std::to_string(100 + i) + " "), 1u) << i;
    EXPECT_EQ(elofordulas(k, fromUtf8("Dolgozó nyilv. szám")), 2u);
}

TEST_F(EvesJogcimekTeszt, ARelationshipWithoutPayItemsPrintsNothing) {
    EXPECT_EQ(dolgozoEves(2), "");
    // The preview still opens once, even for an empty print file.
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(EvesJogcimekTeszt, OnePayItemForEveryRelationship) {
    ev.sor(1, 1, "1101", 300000);
    // A longer code counts under the four characters asked for: 300000 + 1000 gives the 301'000 of
    // January.
    ev.sor(1, 1, "11011", 1000);
    ev.sor(5, 1, "1101", 300000);
    ev.sor(2, 2, "1101", 250000);
    ev.sor(2, 2, "1181", 7777);   // another item
    ev.sor(3, 4, "1101", 80000);  // kind 48: not listed
    ev.sor(4, 9, "1101", 5000);   // no employee record
    // Counted, the January row would make 356'555 of Kiss Anna's 301'000.
    felbeMaradt = {{1, berdSor(1, 1, 1, 2, "1101", 55555)}, {7, berdSor(3, 1, 1, 1, "1101", 1)}};
    ui->expectMessage(JD_HIANYZO_DOLGOZO);
    const std::string k = jogcimDolgozokra("1101");
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(goldenEgyezik(k, "jogcim_1101.txt"));
    EXPECT_NE(k.find(fromUtf8("  Jogcím: 1101     " + JobbraTolt("Alapbér", 50) + "\r\n")),
              std::string::npos);
    EXPECT_NE(k.find(fromUtf8("      1    1 " + JobbraTolt("Kiss Anna", 20) + "     301'000 ")),
              std::string::npos);
    EXPECT_EQ(elofordulas(k, fromUtf8("Szabó Dóra")), 0u);
    // The relationship without an employee keeps its row, with blanks for the 20-character name.
    EXPECT_NE(k.find("      9    1" + std::string(22, ' ') + "          0"), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("   Összesen :" + std::string(21, ' ') + "    301'000     250'000 ")),
              std::string::npos);
    EXPECT_EQ(k.find(fromUtf8("A kimutatás szűkítve")), std::string::npos);
    EXPECT_FALSE(NyomtElforgatas);
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(EvesJogcimekTeszt, FixedNamesOfTheFamilyAllowanceItemsAndThePostalCode) {
    struct Eset {
        const char* kod;
        const char* nev;
    };
    // The loop checks only the heading, so one writing of the year without item rows serves all
    // five codes.
    iras();
    ev.masolatIras();
    for (const Eset& e : {Eset{"6200", "Családi kedvezmény igénybevett összege"},
                          Eset{"63011", "Családi jár. kedv. természetbeni"},
                          Eset{"6302", "Családi jár. kedv. pénzbeli"},
                          Eset{"6303", "Családi jár. kedv. nyugdíjbizt."}, Eset{"9999", ""}}) {
        SCOPED_TRACE(e.kod);
        ui->expectMessage(JD_HIANYZO_DOLGOZO);
        JogcimDolgozokra(e.kod, "");
        const std::string k = nyomtatas();
        EXPECT_NE(k.find(fromUtf8("  Jogcím: " + JobbraTolt(e.kod, 8) + " " +
                                  JobbraTolt(e.nev, 50) + "\r\n")),
                  std::string::npos);
    }
    ev.sor(6, 1, "6200", 10000);
    ev.sor(6, 2, "6200", 20000);
    // Relationship 9 is reported under the postal-code filter as well.
    ui->expectMessage(JD_HIANYZO_DOLGOZO);
    const std::string k = jogcimDolgozokra("6200", "1111");
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_NE(k.find(fromUtf8(Kozepre("A kimutatás szűkítve \"1111\" irányítószámra.", 130) +
                              "\r\n\\\\FONTSIZE=07\\ ")),
              std::string::npos);
    EXPECT_EQ(elofordulas(k, fromUtf8("Nagy Béla")), 0u);  // workplace 2000
    EXPECT_EQ(elofordulas(k, fromUtf8("Kiss Anna")), 1u);
    // Tóth Csaba has no 6200 row: the list follows the relationships, not the items.
    EXPECT_EQ(elofordulas(k, fromUtf8("Tóth Csaba")), 1u);
}

TEST_F(EvesJogcimekTeszt, HundredTwentyRelationshipsGiveBlocksOfFiftyFiftyAndTwenty) {
    // Emptying the three lists also removes relationship 9, so no message is expected here.
    ev = RiportEv::minta();
    ev.dolgozok.clear();
    ev.jogviszonyok.clear();
    ev.munkaadatok.clear();
    for (Integer ssz = 1; ssz <= 120; ++ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Munkás", std::to_string(ssz)));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
        ev.sor(1, ssz, "1101", 1000);
        ev.sor(12, ssz, "1101", 10);
    }
    const std::string k = jogcimDolgozokra("1101");
    ASSERT_EQ(elofordulas(k, "\x0c"), 3u);
    std::size_t eleje = 0;
    const std::size_t vart[] = {50, 50, 20};
    // The totals run on from block to block: 50, 100 and 120 relationships at 1000 each in
    // January.
    const char* osszes[] = {"     50'000", "    100'000", "    120'000"};
    for (int b = 0; b < 3; ++b) {
        const std::size_t vege = k.find('\x0c', eleje);
        const std::string blokk = k.substr(eleje, vege - eleje);
        EXPECT_EQ(elofordulas(blokk, fromUtf8("Munkás ")), vart[b]) << b;
        EXPECT_EQ(elofordulas(blokk, fromUtf8("Összesen :")), 1u);
        EXPECT_NE(blokk.find(fromUtf8("   Összesen :                     ") + osszes[b] + " "),
                  std::string::npos)
            << b;
        eleje = vege + 1;
    }
    // The last sum of the final block is the whole year: 120 × 1000 + 120 × 10 = 121'200.
    EXPECT_NE(k.find("    121'200 \r\n\x07\x0c"), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
