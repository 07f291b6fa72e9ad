// The periodic pay-item table: the computed lines, sick pay taken off the
// first 1101 line, the EKHO pairs, running totals and thousands shares, the
// order of the codes, the filters, the pages of the printout, and the month
// files left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/payitems/IdoszakiJogcimTabla.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Each test adds its rows to the year's records, calls iras() to write them out, then runs
// IJTfeldolg() with a filter and looks the lines up by code in the global IJTtabla, of which the
// first IJTdarab entries count. sor() hands out references into that shared table, so a line has
// to be looked up again after the next IJTfeldolg().
class IJTteszt : public RiportTeszt {
  protected:
    // The year written with a result for every item row that has none.
    void iras() {
        ev.hordozoEredmenyek();
        RiportTeszt::iras();
    }
    static const IJTtype& sor(const std::string& kod) {
        for (int i = 0; i < IJTdarab; ++i)
            if (IJTtabla[i].kod == kod) return IJTtabla[i];
        static IJTtype nincs;
        ADD_FAILURE() << "no row " << kod;
        return nincs;
    }
    // Unlike in sor(), a missing code is no failure here but -1, which lets a test ask whether a
    // line exists at all.
    static int hely(const std::string& kod) {
        for (int i = 0; i < IJTdarab; ++i)
            if (IJTtabla[i].kod == kod) return i;
        return -1;
    }
    // Codes stand in the table padded to 8 characters and are compared whole, so a bare "1101"
    // would find no line.
    static std::string kod(const std::string& k) { return JobbraTolt(k, 8); }
    // March of employees 1 and 2: sick pay inside 1101, an EKHO pair and a
    // 2016 item alone.
    void marcius() {
        ev.eredmeny(3, 1, 300000).betegsz = 20000;
        ev.sor(3, 1, "2019", 3000);
        ev.sor(3, 1, "1101", 300000);
        ev.sor(3, 1, "2016", 5000);
        ev.eredmeny(3, 2, 100000);
        ev.sor(3, 2, "2016", 5000);
        ev.sor(3, 2, "2100", 7);
        ev.sor(3, 2, "2099", 9);
    }
};

TEST_F(IJTteszt, RunningTotalsAndThousandsSharesRoundHalvesToEven) {
    struct Eset {
        std::vector<double> osszegek, ezrek;
    };
    // Halves go to the even thousand: 1500 and 2500 both give 2, 3500 gives 4. The last case runs
    // through a negative total: -600, then 500, then 500 again in the month without an amount.
    for (const Eset& e : {Eset{{1400, 1500, 1200}, {1, 2, 1}}, Eset{{2500}, {2}}, Eset{{3500}, {4}},
                          Eset{{-600, 1100, 0}, {-1, 1, 0}}}) {
        IJTtype r;
        for (std::size_t h = 0; h < e.osszegek.size(); ++h) r.honap[h].osszeg = e.osszegek[h];
        IJTgongyolites(r);
        double g = 0;
        for (std::size_t h = 0; h < e.ezrek.size(); ++h) {
            g += e.osszegek[h];
            EXPECT_EQ(r.honap[h].gongyolt, g) << h;
            EXPECT_EQ(r.honap[h].eFt, e.ezrek[h]) << h;
        }
    }
}

TEST_F(IJTteszt, SickPayLeavesTheFirst1101AndTheEkhoLinesPairTheRows) {
    marcius();
    iras();
    IJTfeldolg({});
    // Eight lines stand beside the five codes of March; the 2016 of the two employees is one line,
    // not two.
    EXPECT_EQ(IJTdarab, 8 + 5);
    EXPECT_EQ(sor(kod("1101")).honap[2].osszeg, 280000);
    EXPECT_EQ(sor(IJT_BETS).honap[2].osszeg, 20000);
    // Employee 1 has both codes, 5000 + 3000 = 8000 for this line; the lone 5000 of employee 2
    // goes to the next one.
    EXPECT_EQ(sor(IJT_EKHO_NNY).honap[2].osszeg, 8000);
    EXPECT_EQ(sor(IJT_EKHO_NY).honap[2].osszeg, 5000);
    EXPECT_EQ(sor(kod("2016")).honap[2].osszeg, 10000);
    EXPECT_EQ(sor(kod("2019")).honap[2].osszeg, 3000);
    // March is the only month with an amount, and its running total is carried on to December.
    EXPECT_EQ(sor(kod("1101")).honap[11].gongyolt, 280000);
    EXPECT_EQ(sor(kod("1101")).honap[2].eFt, 280);
    // the computed lines sort among the codes
    EXPECT_LT(hely(kod("2099")), hely(IJT_EKHO_NNY));
    EXPECT_LT(hely(IJT_EKHO_NNY), hely(IJT_EKHO_NY));
    EXPECT_LT(hely(IJT_EKHO_NY), hely(kod("2100")));
    EXPECT_LT(hely(kod("2100")), hely(IJT_BETS));
    EXPECT_EQ(sor(IJT_BETS).nev, JobbraTolt("Betegszabadság", 42));
    EXPECT_EQ(sor(IJT_EKHO_NNY).nev,
              "EKHO dolgozótól vont, nem nyugdíjas (2016 és 2019 jogcím is van)");
}

TEST_F(IJTteszt, AFurtherPartnerAddsOnlyItsOwnValueAndSameCodesShareALine) {
    ev.eredmeny(4, 1, 100000);
    ev.sor(4, 1, "2016", 5000);
    ev.sor(4, 1, "2019", 3000);
    ev.sor(4, 1, "2019", 1000);
    ev.sor(4, 1, "2019", 0);        // zero is no partner
    ev.sor(4, 1, "2019", 2000, 2);  // another computation
    ev.eredmeny(4, 2, 100000);
    ev.sor(4, 2, "4101", 20).nev.set("Második név");
    ev.sor(4, 1, "4101", 10).nev.set("Első név");
    iras();
    IJTfeldolg({});
    // 5000 + 3000 + 1000: the second 2019 row brings only its 1000, without the 2016 being counted
    // again, and the 2000 of computation 2 stays out.
    EXPECT_EQ(sor(IJT_EKHO_NNY).honap[3].osszeg, 9000);
    EXPECT_EQ(sor(IJT_EKHO_NY).honap[3].osszeg, 0);
    EXPECT_EQ(sor(kod("4101")).honap[3].osszeg, 30);
    EXPECT_EQ(sor(kod("4101")).nev, "Első név");
}

TEST_F(IJTteszt, TheFilterNarrowsByKindAndWorkplaceButNotTheEkhoLines) {
    // employee 3 is a sole trader at 1111, 1 and 2 are not (1111 and 2000)
    for (Integer ssz : {1, 2, 3}) {
        ev.eredmeny(5, ssz, 1000).betegsz = 100 * ssz;
        ev.sor(5, ssz, "1101", 1000 * ssz);
        ev.sor(5, ssz, "2016", 10 * ssz);
    }
    ev.sor(5, 8, "1101", 50000);  // no relationship record: passes only without a filter
    iras();
    struct Eset {
        IJTkor kor;
        std::string irsz;
        double berek, beteg;
    };
    // Wages are 1000, 2000 and 3000, plus the 50000 of employee 8 when nothing is filtered: 56000.
    // The postal code works as a prefix, so "11" keeps 1111 and "20" keeps 2000, while "2" leaves
    // no sole trader.
    for (const Eset& e :
         {Eset{IJTkor::Mindenki, "", 56000, 600}, Eset{IJTkor::EV, "", 3000, 300},
          Eset{IJTkor::EV, "11", 3000, 300}, Eset{IJTkor::EV, "2", 0, 0},
          Eset{IJTkor::NemEV, "", 3000, 300}, Eset{IJTkor::Mindenki, "20", 2000, 200}}) {
        SCOPED_TRACE(e.irsz + " " + std::to_string(int(e.kor)));
        IJTfeldolg({e.kor, e.irsz});
        EXPECT_EQ(sor(IJT_BETS).honap[4].osszeg, e.beteg);
        // Sick pay was taken off 1101, so it is added back to compare with the full wage; with
        // everybody filtered out the code has no line and counts as 0.
        EXPECT_EQ(hely(kod("1101")) < 0 ? 0 : sor(kod("1101")).honap[4].osszeg + e.beteg, e.berek);
        // 10 + 20 + 30 in every case, whatever the filter.
        EXPECT_EQ(sor(IJT_EKHO_NY).honap[4].osszeg, 60);
    }
}

TEST_F(IJTteszt, ThePrintoutHoldsTwelveRowsAPageAndEveryCode) {
    marcius();
    iras();
    IJTfeldolg({IJTkor::EV, ""});
    IJTnyomtatas({IJTkor::EV, ""});
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "ijt_marcius.txt"));
    EXPECT_EQ(elofordulas(k, fromUtf8("Oldal:  2")), 0u);
    EXPECT_EQ(elonezetek(), 1);

    // 13 rows: the 13th starts page 2
    IJTfeldolg({});
    ASSERT_EQ(IJTdarab, 13);
    IJTnyomtatas({});
    const std::string k2 = nyomtatas();
    const std::size_t lap2 = k2.find(fromUtf8("Oldal:  2"));
    ASSERT_NE(lap2, std::string::npos);
    // "Havi összesen" is printed once for each line, so counting it counts the lines on a page.
    EXPECT_EQ(elofordulas(k2.substr(0, lap2), fromUtf8("Havi összesen")), 12u);
    EXPECT_EQ(elofordulas(k2.substr(lap2), fromUtf8("Havi összesen")), 1u);
    EXPECT_EQ(elofordulas(k2, "\x0c"), 2u);
}

TEST_F(IJTteszt, SixHundredCodesGrowTheTableAndPrintWhole) {
    ev.eredmeny(1, 1, 1000);
    for (int i = 0; i < 600; ++i) ev.sor(1, 1, "K" + std::to_string(1000 + i), i);
    iras();
    IJTfeldolg({});
    // K1000 has an amount of 0 and still gets its line: 600 codes and the 8 other lines.
    ASSERT_EQ(IJTdarab, 608);
    EXPECT_EQ(sor(kod("K1599")).honap[0].osszeg, 599);
    EXPECT_LT(hely(kod("K1000")), hely(kod("K1001")));
    IJTnyomtatas({});
    EXPECT_EQ(elofordulas(nyomtatas(), fromUtf8("Havi összesen")), 608u);
}

TEST_F(IJTteszt, OneFolderAsProgramAndDataFolderLeavesThePayItemFileAsItWas) {
    MunkaKonyvtar = ProgramKonyvtar;
    marcius();
    iras();
    const std::string berd = haviFajl(adatEvKonyvtar(EvSzam), "BERD", 3);
    const std::string elotte = readFile(berd);
    // An empty reading here would make the comparison at the end prove nothing.
    ASSERT_FALSE(elotte.empty());
    IJTfeldolg({});
    EXPECT_EQ(sor(kod("1101")).honap[2].osszeg, 280000);
    EXPECT_EQ(readFile(berd), elotte);
}

}  // namespace
}  // namespace lbx::test
