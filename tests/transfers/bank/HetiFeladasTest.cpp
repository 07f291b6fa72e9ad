// The weekly advances' feed and list: the period with both ends included,
// the transfer ban, amounts of 0, the accounts valid on the last day of the
// payment's month sharing the whole-forint amount, and the pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/records/Munkaido.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"
#include "transfers/bank/BankExpInditas.h"
#include "transfers/bank/HetiFeladas.h"
#include "transfers/list/UtalasFeed.h"

namespace lbx::test {
namespace {

// The record is cleared first, so only the members set here carry a value. The amount goes into
// both `elszam` and `utalva`, and every payment belongs to the person's employment number 1.
HBtype hetiFizetes(Integer ssz, const std::string& datum, double utalva) {
    HBtype h;
    HBnullazas(h);
    h.ssz = ssz;
    h.jvssz = 1;
    h.sorszam = 1;
    h.datum.setRaw(datum);
    h.elszam = utalva;
    h.utalva = utalva;
    return h;
}

class HetiFeladasTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.03.03";
    }
    // Adds an account that takes `szaz` percent of the person's pay; without dates its validity is
    // open at both ends. The returned reference points into the vector and is no longer valid
    // after the next account is added.
    DBtype& szamla(Integer ssz, const std::string& szla, float szaz,
                   const std::string& kezd = URES_DATUM, const std::string& vege = URES_DATUM) {
        ev.bankszamlak.push_back(bankszamlaRekord(ssz, 0, szaz, kezd, vege));
        ev.bankszamlak.back().szla.set(szla);
        return ev.bankszamlak.back();
    }
    // The accounts and payments exist only in memory until they are written here, so a test has to
    // finish its changes before the call. The result is the number of feed lines, not of payments:
    // one payment shared between two accounts counts as two.
    int futas(const std::string& kezd, const std::string& vege) {
        iras();
        rekordokIrasa(szintUtvonal(Szint::Y, "HETIBER.DTA"), hetiber);
        return HetiFeedEpites(kezd, vege);
    }
    // The feed file is in the program's code page and is turned into UTF-8 to compare it with the
    // literals.
    static std::string feed() { return toUtf8(readFile(bankexpfUtvonal())); }

    std::vector<HBtype> hetiber;
};

TEST_F(HetiFeladasTeszt, ThePeriodsPaymentsSharedAmongTheValidAccounts) {
    szamla(1, "11773016-11111018-00000001", 70);
    szamla(1, "11773016-11111018-00000002", 30);
    szamla(2, "11773016-11111018-00000003", 100);
    // Valid on 5 February but not on the 28th: passed over.
    szamla(3, "11773016-11111018-00000004", 100, URES_DATUM, "2025.02.27");
    szamla(3, "11773016-11111018-00000005", 100, "2025.02.28");
    szamla(5, "11773016-11111018-00000006", 100);
    // Index 1 is person 2, whose payment of 20000 lies in the period and has a valid account, yet
    // must give no line.
    ev.jogviszonyok[1].banktilt = 1;
    // Person 1's 10000 splits 70 to 30 into 7000 and 3000, and 12345.50 is rounded up to 12346. Of
    // person 5's four payments one is 0, one falls the day before the period and one the day
    // after; only the 7000 on the closing day stays.
    hetiber = {hetiFizetes(1, "2025.02.03", 10000),    hetiFizetes(2, "2025.02.05", 20000),
               hetiFizetes(3, "2025.02.05", 12345.50), hetiFizetes(5, "2025.02.05", 0),
               hetiFizetes(5, "2025.02.02", 5000),     hetiFizetes(5, "2025.02.10", 6000),
               hetiFizetes(5, "2025.02.09", 7000)};
    EXPECT_EQ(futas("2025.02.03", "2025.02.09"), 4);
    // Building the feed does not test check digits: the account ending in 00000001 would fail in
    // the batch, as its last 16 digits sum to 41, but is written here.
    EXPECT_EQ(feed(),
              "[LAKOSSAGI]\r\n"
              "Kiss Anna\t11773016-11111018-00000001\t000000007000\r\n"
              "Kiss Anna\t11773016-11111018-00000002\t000000003000\r\n"
              "Tóth Csaba\t11773016-11111018-00000005\t000000012346\r\n"
              "Fekete Ede\t11773016-11111018-00000006\t000000007000\r\n"
              "[VEGE]\r\n");
    EXPECT_EQ(readFile(excelexpUtvonal()), "");
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "heti_feladas_lista.txt"));
    // Building the feed records the printed list without opening a preview.
    EXPECT_EQ(elonezetek(), 0);
}

TEST_F(HetiFeladasTeszt, AccountsCheckedOnTheLastDayOfThePaymentsMonth) {
    // Each account is valid on one month's last day and not on the other's, and both limits count
    // as valid. The payment of 10 March goes to the second account although that one only starts
    // on the 31st.
    szamla(1, "11773016-11111018-00000001", 100, URES_DATUM, "2025.02.28");
    szamla(1, "11773016-11111018-00000002", 100, "2025.03.31");
    hetiber = {hetiFizetes(1, "2025.02.05", 100), hetiFizetes(1, "2025.03.10", 200)};
    EXPECT_EQ(futas("2025.01.01", "2025.12.31"), 2);
    EXPECT_NE(feed().find("00000001\t000000000100\r\n"), std::string::npos) << feed();
    EXPECT_NE(feed().find("00000002\t000000000200\r\n"), std::string::npos) << feed();
}

TEST_F(HetiFeladasTeszt, FiftySixLinesGiveFiftyTwoListLinesOnThePage) {
    ev.lapBeallitas(56);
    szamla(1, "11773016-11111018-00000001", 100);
    for (int i = 0; i < 60; ++i) hetiber.push_back(hetiFizetes(1, "2025.02.03", 1000 + i));
    EXPECT_EQ(futas("2025.02.03", "2025.02.09"), 60);
    const std::string k = toUtf8(nyomtatas());
    // The rule is 7 blanks and 70 bytes of 0x1B; the first two occurrences enclose the lines that
    // are counted.
    const std::string rule = "       " + std::string(70, '\x1b');
    const std::size_t fej = k.find(rule), vege = k.find(rule, fej + rule.size());
    ASSERT_NE(vege, std::string::npos);
    // The 2 skips the CR LF behind the first rule. The CR LF of the last line stays in the cut, so
    // counting line ends counts lines: 52 here, which leaves 8 of the 60 payments for page 2.
    const std::string elso = k.substr(fej + rule.size() + 2, vege - fej - rule.size() - 2);
    EXPECT_EQ(elofordulas(elso, "\r\n"), 52u);
    EXPECT_NE(k.find(" Oldal:   2"), std::string::npos);
    EXPECT_EQ(elofordulas(k, "Vége a legyűjtésnek"), 1u);
}

TEST_F(HetiFeladasTeszt, NoPaymentLeavesOnlyTheSectionLine) {
    EXPECT_EQ(futas("2025.02.03", "2025.02.09"), 0);
    // An empty period still replaces the feed, but the closing [VEGE] line is missing and nothing
    // is printed.
    EXPECT_EQ(feed(), "[LAKOSSAGI]\r\n");
    EXPECT_EQ(nyomtatas(), "");
}

// Runs the whole weekly export from the dialog's values in `v`: the payments become a feed, and
// the feed becomes the GIRO batch in the IMPORT folder.
class HetiKotegTeszt : public HetiFeladasTeszt {
  protected:
    void SetUp() override {
        HetiFeladasTeszt::SetUp();
        ZorqYrek.adosz.set("12345678-2-42");
        ZorqYrek.nev.set("MINTA KFT");
        v.melyik = 2;
        v.Eszlaszam = "11773016-11111018-00000000";
        v.EKuldes = v.EJovDat = "2025.03.03";
        v.EKezd = "2025.02.03";
        v.EVege = "2025.02.09";
        // The site code is filled in on purpose, so that the blank field in the header shows the
        // weekly batch leaves it out.
        v.ETazon = "ABC";
        v.EUtvonal = *dir / "IMPORT";
        // This account has to pass the check digit, since the batch writer tests it: 11111018
        // gives 40 and 00000017 adds 3 + 7, together 50.
        szamla(1, "11773016-11111018-00000017", 100);
        hetiber = {hetiFizetes(1, "2025.02.03", 10000)};
    }
    std::string fajl(const std::string& nev) const { return pathJoin({*dir / "IMPORT", nev}); }
    // Hides the base class's version and goes on to the batch. It writes the records again on
    // every call, so changes made between two runs take effect.
    void futas() {
        iras();
        rekordokIrasa(szintUtvonal(Szint::Y, "HETIBER.DTA"), hetiber);
        HetiFeladasOTP(v);
    }
    BankExpVezerlok v;
};

TEST_F(HetiKotegTeszt, TheBatchOfTheWeekWithoutSiteCode) {
    ui->expectAskYes(
        "Az export elkészült. Adatfájl: \"" + fajl("b_export.txt") + "\" Megjelenítsem?", true);
    futas();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(goldenEgyezik(readFile(fajl("b_export.txt")), "heti_feladas_b_export.txt"));
    EXPECT_EQ(readFile(fajl("c01.dat")).substr(18, 4), "    ");
    // The one preview comes from answering yes; the test below answers no and expects none.
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(HetiKotegTeszt, TheRetailBoxAndTheChecks) {
    v.CBlakossagi = false;
    ui->expectAskYes("Megjelenítsem?", false);
    futas();
    // With the retail box off no item is left: a header of 174 bytes and a trailer of 24, each
    // with CR LF, and the end mark make 203 bytes.
    EXPECT_EQ(readFile(fajl("b_export.txt")).size(), 174u + 2 + 24 + 2 + 1);
    EXPECT_EQ(elonezetek(), 0);
    // An account with a wrong check digit: nothing written, the person named.
    v.CBlakossagi = true;
    // The last account is the one added in SetUp. With 00000018 the digits sum to 40 + 3 + 8 = 51,
    // which does not divide by 10.
    ev.bankszamlak.back().szla.set("11773016-11111018-00000018");
    std::remove(fajl("b_export.txt").c_str());
    ui->expectMessage("Kiss Anna");
    futas();
    EXPECT_FALSE(fileExists(fajl("b_export.txt")));
    // The first run took number 1, so a batch written by mistake would show up as c02.dat.
    EXPECT_FALSE(fileExists(fajl("c02.dat")));
    // Without a debit account the feed is not even built.
    v.Eszlaszam = "00000000-00000000-00000000";
    // Removes the feed left by the earlier runs; otherwise its presence would say nothing about
    // this one.
    std::remove(bankexpfUtvonal().c_str());
    ui->expectMessage("");
    futas();
    EXPECT_FALSE(fileExists(bankexpfUtvonal()));
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(HetiKotegTeszt, TheWeeklyDispatch) {
    ui->expectAskYes("\" Megjelenítsem?", false);
    // The records are written here by hand because `futas` would call the export directly and go
    // round the dispatch.
    iras();
    rekordokIrasa(szintUtvonal(Szint::Y, "HETIBER.DTA"), hetiber);
    BankExpRendben(v);
    EXPECT_TRUE(fileExists(fajl("b_export.txt")));
    // This choice only brings up the request to pick a bank and starts no export.
    v.CBbank = 4;
    ui->expectMessage("Kérem, válasszon bankot!");
    BankExpRendben(v);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
