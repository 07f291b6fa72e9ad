// The pay-item collection: sick pay off the base wage once per result, the
// work-number shares and the remainder entry, the whole-name work-number
// match, the bank shares, the deductions, the skipped codes, a table
// without a limit, adding to the file, and MUNKA.DTA byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "core/text/Szovegek.h"
#include "reports/collect/JogcimGyujtes.h"
#include "reports/collect/Munkaszam.h"
#include "reports/collect/SzamlakraBontas.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// code (trailing blanks off), work number, cost centre -> amount
using Osszegek = std::map<std::tuple<std::string, std::string, std::string>, double>;

// Amounts are summed per code, work number and cost centre, so two records with the same key look
// like one here; tests that care about the number of records read the file themselves.
Osszegek munka() {
    Osszegek o;
    for (const MUNKAtype& r : rekordokOlvasasa<MUNKAtype>(MUNKAutvonal()))
        o[{JobbLevag(r.kod.get()), r.msz.get(), r.kkhely.get()}] += r.osszeg;
    return o;
}

// The tests set up May, call gyujtesElott(), and only then JogcimGyujtes() with the month, a
// postal code, a work number and the choice between a new file (true) and adding to the old one
// (false); munka() reads the outcome back from the work file.
class JogcimGyujtesTeszt : public RiportTeszt {
  protected:
    // A May result of employee ssz with N = brutto - 33.5 %.
    BJtype& eredmeny(Integer ssz, double brutto, Integer hanyadik = 1) {
        BJtype& b = ev.eredmeny(5, ssz, brutto, hanyadik);
        // 18.5 % and 15 %: of 100000 a net of 66500 is left, the figure the bank test counts on.
        b.TBjarUj = brutto * 0.185;
        b.szjam = brutto * 0.15;
        return b;
    }
};

TEST_F(JogcimGyujtesTeszt, SickPayComesOffTheFirstBaseWageRowOfItsResultOnly) {
    eredmeny(1, 300000).betegsz = 20000;
    ev.sor(5, 1, "1101", 300000);
    ev.sor(5, 1, "1181", 50000);
    ev.sor(5, 1, "6200", 1000);
    ev.sor(5, 1, "4501", 2000);
    ev.sor(5, 1, "1101", 0.004);  // rounds to nothing
    gyujtesElott();
    JogcimGyujtes(5, "", "", true, false);
    const Osszegek o = munka();
    // The 20000 comes off 1101, 300000 - 20000 = 280000, and stands as BETS; 6200 and 4501 give no
    // record, nor does the 0.004.
    EXPECT_EQ(
        o, (Osszegek{
               {{"1101", "", ""}, 280000}, {{"1181", "", ""}, 50000}, {{"BETS", "", ""}, 20000}}));
    const auto recs = rekordokOlvasasa<MUNKAtype>(MUNKAutvonal());
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].tar.get(), "5410");  // the setting restricted to "B" is passed over
    EXPECT_EQ(recs[0].kov.get(), "4710");
    EXPECT_EQ(recs[2].nev.get(), "Betegszabadság");
}

TEST_F(JogcimGyujtesTeszt, WorkNumberSharesAndTheirAccounts) {
    eredmeny(1, 100000);
    ev.sor(5, 1, "1101", 100000);
    ev.mszh[5] = {mszhRekord(1, 1, "A", 60), mszhRekord(1, 1, "B", 40)};
    eredmeny(3, 50000);
    ev.sor(5, 3, "1101", 50000);
    ev.mszh[5].push_back(mszhRekord(3, 1, "A", 90));
    ev.mszh[5].push_back(mszhRekord(2, 1, "A12", 100));
    eredmeny(2, 10000);
    ev.sor(5, 2, "1101", 10000);
    gyujtesElott();
    struct Eset {
        const char* msz;
        double ossz;  // 1101 of employees 1 (KK1) and 3 (KK3)
        double kk1, kk3;
        const char* tar;
    };
    // For A it is 60 % of 100000 and 90 % of 50000. A1 finds nothing, though A and A12 both have
    // shares: a work number is matched whole. B has an account of its own, 5411.
    for (const Eset& e : {Eset{"A", 0, 60000, 45000, "5410"}, Eset{"B", 0, 40000, 0, "5411"},
                          Eset{"A1", 0, 0, 0, ""}, Eset{"A12", 10000, 0, 0, "5410"}}) {
        SCOPED_TRACE(e.msz);
        JogcimGyujtes(5, "", e.msz, true, false);
        // Not const, because operator[] adds a missing key with 0, and that 0 is what the cases
        // without a share expect.
        Osszegek o = munka();
        EXPECT_EQ((o[{"1101", e.msz, ""}]), e.ossz);  // employee 2: no cost centre
        EXPECT_EQ((o[{"1101", e.msz, "KK1"}]), e.kk1);
        EXPECT_EQ((o[{"1101", e.msz, "KK3"}]), e.kk3);
        for (const MUNKAtype& r : rekordokOlvasasa<MUNKAtype>(MUNKAutvonal())) {
            if (JobbLevag(r.kod.get()) == "1101") {
                EXPECT_EQ(r.tar.get(), e.tar);
            }
        }
    }
}

TEST_F(JogcimGyujtesTeszt, RelationshipTableSplitsAndItsRemainder) {
    // Employee 1 has exactly 100 %, employee 3 lacks 10 and employee 4 has no share at all. The
    // parts of employee 2, 0.01 + 65.4 + 34.59, also make 100, but as binary fractions they need
    // not add up to it exactly; no remainder entry may come of that.
    ev.mszh[5] = {mszhRekord(1, 1, "A", 60),   mszhRekord(1, 1, "B", 40),
                  mszhRekord(3, 1, "A", 90),   mszhRekord(2, 1, "A", 0.01),
                  mszhRekord(2, 1, "B", 65.4), mszhRekord(2, 1, "C", 34.59)};
    gyujtesElott();
    // Asking for A still brings the entries of B and C; an empty work number, as at the end of the
    // test, gives one entry for each of the four relationships.
    const std::vector<JVbejegyzes> t = JVtablaEpites(5, "A");
    std::vector<std::string> sorok;
    for (const JVbejegyzes& b : t)
        sorok.push_back(std::to_string(b.ssz) + " " + b.irsz + " " + b.kk + " " + b.msz + " " +
                        TizedesSzoveg(b.arany));
    // Employee 5 left in March, 9 has no employee record: neither is there.
    EXPECT_EQ(sorok, (std::vector<std::string>{
                         "1 1111 KK1 A 60", "1 1111 KK1 B 40", "2 2000  A 0,01", "2 2000  B 65,4",
                         "2 2000  C 34,59", "3 1111 KK3 A 90", "3 1111 KK3  10", "4 3000   100"}));
    EXPECT_EQ(JVtablaEpites(5, "").size(), 4u);
}

TEST_F(JogcimGyujtesTeszt, BankTransferSharesAreCutToTheNet) {
    struct Eset {
        double netto;
        std::vector<DBtype> szamlak;
        std::vector<double> vart;
    };
    // Accounts are served in their order, each getting at most what is left of the net. Twice 60 %
    // of 100000 gives 60000 and then the remaining 40000; of 66500 it is 39900 and then 26600
    // instead of the fixed 50000. The 400.4 is rounded to 400 before the rest is reckoned, and a
    // negative net gives 0.
    const Eset esetek[] = {
        {100000, {bankszamlaRekord(1, 0, 60), bankszamlaRekord(1, 0, 60)}, {60000, 40000}},
        {66500, {bankszamlaRekord(1, 0, 60), bankszamlaRekord(1, 50000)}, {39900, 26600}},
        {1000, {bankszamlaRekord(1, 400.4f), bankszamlaRekord(1, 0, 100)}, {400, 600}},
        {-500, {bankszamlaRekord(1, 100)}, {0}}};
    for (const Eset& e : esetek) EXPECT_EQ(SzamlakraBontas(e.netto, e.szamlak), e.vart) << e.netto;

    eredmeny(1, 100000);  // N = 66 500
    ev.bankszamlak = {bankszamlaRekord(1, 0, 60), bankszamlaRekord(1, 50000),
                      bankszamlaRekord(1, 7777, 0, "2025.01.01", "2025.05.30")};
    eredmeny(2, 100000);
    // With this flag set the 1000 of employee 2 stays out; otherwise BANK would be 67500.
    ev.jogviszonyok[1].banktilt = 1;
    ev.bankszamlak.push_back(bankszamlaRekord(2, 1000));
    gyujtesElott();
    JogcimGyujtes(5, "", "", true, false);
    EXPECT_EQ(munka(), (Osszegek{{{"BANK", "", ""}, 66500}}));
}

TEST_F(JogcimGyujtesTeszt, DeductionsOfTheMonthAndPseudoItems) {
    BJtype& b = eredmeny(1, 100000);
    b.BerenKivSZJA = 1000;
    b.EgyesMeghatSZJA = 500.004;
    b.BerenKivSzocho = 300;
    BJtype& efo = eredmeny(4, 0);
    efo.efjell = 1;
    efo.kifizj = 8000;
    efo.EFOejsz = 100;
    efo.kozteher = 1500;
    ev.levonasok = {levonasRekord(1, 1, 2025, 5, 12345.6), levonasRekord(1, 1, 2025, 4, 1000),
                    levonasRekord(1, 1, 2024, 5, 1000), levonasRekord(1, 1, 2025, 5, -50),
                    levonasRekord(3, 1, 2025, 5, 0)};
    ev.mszh[5] = {mszhRekord(1, 1, "A", 50), mszhRekord(1, 1, "A", 25)};
    gyujtesElott();
    JogcimGyujtes(5, "", "", true, false);
    // CAFSZJA is 1000 + 500.004 rounded, EFKI is 8000 + 100. Of the deductions only the 12345.6
    // counts: the rest are of another month or year, negative or zero.
    EXPECT_EQ(munka(), (Osszegek{{{"CAFSZJA", "", ""}, 1500},
                                 {{"CAFSZOC", "", ""}, 300},
                                 {{"EFKI", "", ""}, 8100},
                                 {{"EFKT", "", ""}, 1500},
                                 {{"TKOT", "", ""}, 12346}}));
    // The deductions' share is the sum of the relationship's matching entries.
    JogcimGyujtes(5, "", "A", true, false);
    // Both entries of A count, 50 + 25 = 75 %: 12345.6 x 0.75 = 9259.2, rounded to 9259.
    EXPECT_EQ((munka()[{"TKOT", "A", "KK1"}]), Kerekit(0, 12345.6 * 0.75));
}

TEST_F(JogcimGyujtesTeszt, PostalCodeFilterHasNoLimitOnTheRelationships) {
    // The ready-made records go, since the loop numbers its own employees from 1 and would double
    // them.
    ev.dolgozok.clear();
    ev.jogviszonyok.clear();
    ev.munkaadatok.clear();
    for (Integer ssz = 1; ssz <= 6000; ++ssz) {
        ev.dolgozok.push_back(dolgozoRekord(ssz));
        JVtype jv = jogviszonyRekord(ssz, 1, 0, "2025.01.01");
        jv.aktiv = 1;
        ev.jogviszonyok.push_back(jv);
        JVMtype m = munkaadatRekord(ssz, 1, 1, "2025.01.01");
        // Half of the 6000 get 1111, so the filter "11" must give 3000 x 1000 = 3000000.
        m.mhirsz.set(ssz % 2 ? "1111" : "2222");
        ev.munkaadatok.push_back(m);
        ev.eredmeny(5, ssz, 0);
        ev.sor(5, ssz, "1101", 1000);
    }
    gyujtesElott();
    JogcimGyujtes(5, "11", "", true, false);
    EXPECT_EQ(munka(), (Osszegek{{{"1101", "", ""}, 3000000}}));
    JogcimGyujtes(5, "", "", true, true);
    EXPECT_EQ(munka(), (Osszegek{{{"1101", "", ""}, 6000000}}));
}

TEST_F(JogcimGyujtesTeszt, WorkFileBytesAndAddingToIt) {
    eredmeny(1, 300000).betegsz = 20000;
    ev.sor(5, 1, "1101", 300000);
    ev.sor(5, 1, "4101", 45000);
    eredmeny(2, 200000);
    ev.sor(5, 2, "1101", 200000);
    ev.sor(5, 2, "1181", 12345.675);
    eredmeny(3, 150000, 2);
    ev.sor(5, 3, "1101", 150000, 2);
    ev.bankszamlak = {bankszamlaRekord(1, 0, 100), bankszamlaRekord(3, 20000)};
    gyujtesElott();
    JogcimGyujtes(5, "", "", true, true);
    EXPECT_TRUE(goldenEgyezik(readFile(MUNKAutvonal()), "munka_majus.dta"));
    const Osszegek egyszer = munka();
    // Adding raises the amounts of the records already there: each doubles, while the number of
    // records stays the same.
    JogcimGyujtes(5, "", "", false, true);
    Osszegek ketszer = munka();
    ASSERT_EQ(ketszer.size(), egyszer.size());
    for (auto& [k, v] : ketszer) EXPECT_DOUBLE_EQ(v, 2 * egyszer.at(k)) << std::get<0>(k);
    EXPECT_EQ(rekordokOlvasasa<MUNKAtype>(MUNKAutvonal()).size(), egyszer.size());
}

TEST(Munkaszam, WholeTrimmedWorkNumbersMatch) {
    // Blanks around a number are ignored, but a common beginning is no match in either direction,
    // and an empty number does not match A.
    EXPECT_TRUE(MunkaszamEgyezik(" A12 ", "A12"));
    EXPECT_FALSE(MunkaszamEgyezik("A12", "A1"));
    EXPECT_FALSE(MunkaszamEgyezik("A1", "A12"));
    EXPECT_FALSE(MunkaszamEgyezik("", "A"));
}

}  // namespace
}  // namespace lbx::test
