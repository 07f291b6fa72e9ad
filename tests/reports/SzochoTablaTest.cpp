// The yearly social contribution tax table and the deducted pension
// contribution table: whole print files against golden files, which
// relationships get rows and lines, the month sums, the running page totals,
// the postal-code filter and the refusal after a missing employee.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/yearly/LevontNYJ.h"
#include "reports/yearly/Szocho.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// The amount columns of a line: months 1-12 and the year.
std::string oszlopok(std::initializer_list<std::pair<int, double>> honapok, double ev) {
    // Months not listed are printed as 0, and if a month is given twice the later value wins. The
    // year is not added up here: the caller states it, so the table's own sum is tested against an
    // independent figure.
    std::string s;
    for (int m = 1; m <= 12; ++m) {
        double x = 0;
        for (auto [h, v] : honapok)
            if (h == m) x = v;
        s += OsszegFormaz(8, 0, x) + " ";
    }
    return s + OsszegFormaz(10, 0, ev) + " ";
}

class EvesTablaTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        // The base class has to run first because it fills ev; the relationship dropped afterwards
        // is the last one of that sample.
        RiportTeszt::SetUp();
        // Relationship 9 has no employee: only the refusal tests keep it.
        ev.jogviszonyok.pop_back();
    }
    BJtype& eredmeny(int honap, Integer ssz, Integer jvssz = 1, Integer hanyadik = 1) {
        BJtype& b = ev.eredmeny(honap, ssz, 100000, hanyadik);
        // The relationship number is set after the result is made, so a second relationship's
        // results need it passed explicitly.
        b.jvssz = jvssz;
        return b;
    }
    // A further employee with one relationship of the kind.
    void dolgozo(Integer ssz, const char* vez, const char* ker, Integer jelleg,
                 const char* irsz = "1111") {
        ev.dolgozok.push_back(nevesDolgozo(ssz, vez, ker));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, jelleg, "2024.01.01"));
        // The postal code is kept in the work data, not with the employee, so a new employee needs
        // this third record as well.
        JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
        m.mhirsz.set(irsz);
        ev.munkaadatok.push_back(m);
    }
    // Returns the printed line from the prefix up to its carriage return, or an empty string if
    // the prefix is missing. Only the first match counts: for a line repeated under several
    // employees it is the first one's.
    std::string sor(const std::string& elotag) const {
        const std::string k = toUtf8(nyomtatas());
        const auto p = k.find(elotag);
        if (p == std::string::npos) return {};
        return k.substr(p, k.find('\r', p) - p);
    }
};

// --- Social contribution tax ------------------------------------------------

TEST_F(EvesTablaTeszt, SocialTaxTableOfTheYear) {
    BJtype& jan = eredmeny(1, 1);
    jan.SzocAlap = 300000;
    jan.SzocAdo = 39000;
    // March has two results of one relationship. Their bases and the correction's COVSzocKedvAlap
    // add up to 100000 + 50000 + 1000 = 151000, the tax to 13000 + 6500 = 19500.
    BJtype& m1 = eredmeny(3, 1, 1, 1);
    m1.SzocAlap = 100000;
    m1.SzocAdo = 13000;
    BJtype& m2 = eredmeny(3, 1, 1, 2);  // a correction, closed
    m2.SzocAlap = 50000;
    m2.COVSzocKedvAlap = 1000;
    m2.SzocAdo = 6500;
    m2.zdatum.setRaw("2025.04.05");
    BJtype& maj = eredmeny(5, 1);
    maj.SzocAlap = 200000;
    maj.SzocAdo = 26000;
    maj.COVSzocKedv = 5000;
    maj.SzocKedv = 2000;
    BJtype& jun = eredmeny(6, 1);
    jun.COVSzocKedv = -400;  // a negative fuel allowance is taken as it stands
    jun.SzocAdo = 1000;
    eredmeny(4, 2).SzocKedv = 1000;   // other allowances only
    eredmeny(4, 3).SzocAlap = 77777;  // a sole trader: a row without amounts
    dolgozo(6, "Kovács", "Gál", 52);  // no row at all
    eredmeny(4, 6).SzocAlap = 66666;
    iras();
    ASSERT_TRUE(SzochoTabla(""));
    const std::string k = nyomtatas();
    // The golden file fixes the whole layout; the expectations after it name the single rules, so
    // a difference can be traced to one of them.
    EXPECT_TRUE(goldenEgyezik(k, "szocho_ev.txt"));
    const std::string u = toUtf8(k);
    EXPECT_NE(u.find(NyPica +
                     Kozepre("Éves szociális hozzájárulás tábla (alap, adó és kedvezmény)", 130) +
                     "\r\n" + NyElite +
                     "\r\nSSz. JV Dolgozó neve           Január  Február  "
                     "Március  Április    Május   Június   Július Auguszt.   "
                     "Szept.  Október November December   Összesen\r\n" +
                     KarakterIsmetles(27, 147) + "\r\n"),
              std::string::npos);
    // The year: 300000 + 151000 + 200000 = 651000.
    EXPECT_EQ(sor("   1  1 Kiss Anna"),
              "   1  1 " + JobbraTolt("Kiss Anna", 20) + " " +
                  oszlopok({{1, 300000}, {3, 151000}, {5, 200000}}, 651000));
    // The fuel allowance is COVSzocKedv less SzocKedv: 5000 - 2000 = 3000 in May, and -400 in
    // June, where there is no other allowance. The year is 2600.
    EXPECT_EQ(sor("          - kutas kedv."),
              JobbraTolt("          - kutas kedv.", 29) + oszlopok({{5, 3000}, {6, -400}}, 2600));
    EXPECT_EQ(sor("          - Kedvezmény "),
              JobbraTolt("          - Kedvezmény ", 29) + oszlopok({{5, 2000}}, 2000));
    // Employee 2 with other allowances only is printed and counted.
    EXPECT_NE(u.find("   2  1 " + JobbraTolt("Nagy Béla", 20)), std::string::npos);
    // Sums over the employees: April's 1000 is Nagy Béla's, May's 2000 Kiss Anna's.
    EXPECT_EQ(sor("Egyéb kedvezmények összesen"), JobbraTolt("Egyéb kedvezmények összesen", 29) +
                                                      oszlopok({{4, 1000}, {5, 2000}}, 3000));
    // May: tax 26 000 + 5 000, less fuel 3 000 and other 2 000.
    EXPECT_EQ(sor("Ténylegesen fizetendő"),
              JobbraTolt("Ténylegesen fizetendő", 29) +
                  oszlopok({{1, 39000}, {3, 19500}, {4, -1000}, {5, 26000}, {6, 1000}}, 84500));
    // Months with an allowance are not untouched: January and March only.
    EXPECT_EQ(sor("Kedvezménnyel nem érintett"), JobbraTolt("Kedvezménnyel nem érintett", 29) +
                                                     oszlopok({{1, 39000}, {3, 19500}}, 58500));
    EXPECT_EQ(u.find("Tóth"), std::string::npos);
    EXPECT_EQ(u.find("Kovács"), std::string::npos);
    EXPECT_EQ(elofordulas(k, "\x0c"), 1u);
    EXPECT_EQ(k.back(), '\x0c');
    EXPECT_EQ(elonezetek(), 1);

    // The collecting step on its own, to tell a row that exists but prints nothing from one that
    // was never made: 3, 4 and 5 are present, 6 is not.
    std::vector<SZOCHOMUNKAtype> sorok;
    ASSERT_TRUE(SzochoGyujtes("", sorok));
    std::vector<Integer> szamok;
    for (const auto& r : sorok) szamok.push_back(r.ssz);
    EXPECT_EQ(szamok, (std::vector<Integer>{1, 2, 3, 4, 5}));
    // Index 2 is employee 3 and column 12 the year. The base of 77777 given for April has not been
    // taken over.
    EXPECT_EQ(sorok[2].ertek[SZOCHO_ALAP][12], 0);
}

TEST_F(EvesTablaTeszt, SocialTaxPagesEndWithRunningTotals) {
    ev.lapBeallitas(20);  // a page ends once the counter passes 16
    eredmeny(2, 1).SzocAdo = 1000;
    eredmeny(2, 2).SzocAdo = 2000;
    iras();
    ASSERT_TRUE(SzochoTabla(""));
    const std::string k = toUtf8(nyomtatas());
    // The first page alone, because the totals are printed on each page and a search of the whole
    // text could find a later one.
    const std::string lap1 = k.substr(0, k.find('\x0c'));
    // A page each for employees 1 and 2; the head of the third page stands
    // above relationships 3-5, which print nothing, and the totals of all.
    EXPECT_EQ(elofordulas(k, "\x0c"), 3u);
    EXPECT_EQ(elofordulas(k, "Ténylegesen fizetendő"), 3u);
    EXPECT_EQ(elofordulas(k, EVES_OSZLOPFEJ), 3u);
    EXPECT_NE(
        lap1.find(JobbraTolt("Szoc. hozzájár. adó összesen", 29) + oszlopok({{2, 1000}}, 1000)),
        std::string::npos);
    // The totals carry on: employee 1's 1000 and employee 2's 2000 give 3000 once both are
    // printed.
    EXPECT_NE(k.find(JobbraTolt("Szoc. hozzájár. adó összesen", 29) + oszlopok({{2, 3000}}, 3000)),
              std::string::npos);
    EXPECT_EQ(k.substr(k.size() - 1), "\x0c");
}

TEST_F(EvesTablaTeszt, SocialTaxPostalCodeOnTheLastDayOfTheYear) {
    for (JVMtype& m : ev.munkaadatok) {
        if (m.ssz == 1) m.mhirsz.set("1011");
        if (m.ssz == 5) m.mhirsz.set("1000");
    }
    // A second work data record for employee 2, valid from July. Its code 1050 is the one in force
    // on the last day of the year, so it decides the filter.
    JVMtype kesobb = munkaadatRekord(2, 1, 2, "2025.07.01");
    kesobb.mhirsz.set("1050");
    ev.munkaadatok.push_back(kesobb);
    // All four get an amount, so a name can be missing from the print only because of the postal
    // code.
    for (Integer ssz : {1, 2, 4, 5}) eredmeny(1, ssz).SzocAdo = 100;
    iras();
    // The blank in front does not spoil the filter: 1011, 1050 and 1000 all start with 10 and are
    // listed.
    ASSERT_TRUE(SzochoTabla(" 10"));
    const std::string k = toUtf8(nyomtatas());
    for (const char* nev : {"Kiss Anna", "Nagy Béla", "Fekete Ede"})
        EXPECT_NE(k.find(nev), std::string::npos) << nev;
    EXPECT_EQ(k.find("Szabó Dóra"), std::string::npos);
}

TEST_F(EvesTablaTeszt, MissingEmployeeStopsBothTablesBeforeAnythingIsPrinted) {
    // Puts back the full sample in place of the one SetUp had shortened.
    ev = RiportEv::minta();  // relationship 9 without its employee
    // A result that would be printed, so the absence of output comes from the refusal and not from
    // a lack of data.
    eredmeny(1, 1).SzocAdo = 100;
    iras();
    const std::string uzenet =
        "Nem találom a jogviszonyhoz tartozó dolgozót (9/1! Kérjen segítséget a forgalmazótól!";
    ui->expectMessage(uzenet);
    EXPECT_FALSE(SzochoTabla(""));
    ui->expectMessage(uzenet);
    // This table has no return value, so its refusal shows only in the message and in the print
    // file that was never made.
    LevontNYJtable();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_FALSE(fileExists(NyomtatFile.path()));
    EXPECT_EQ(elonezetek(), 0);
}

// --- Deducted pension contribution -----------------------------------------

TEST_F(EvesTablaTeszt, PensionContributionTableOfTheYear) {
    BJtype& jan = eredmeny(1, 1);
    jan.anyugdd = 300000;
    jan.nyugdd = 30000;
    // Two results in one month are added: base 200000, contribution 20000.
    for (Integer h : {1, 2}) {
        BJtype& feb = eredmeny(2, 1, 1, h);
        feb.anyugdd = 100000;
        feb.nyugdd = 10000;
    }
    BJtype& mar = eredmeny(3, 1);
    mar.anyugdd = 100000;
    mar.nyugdd = 10000;
    mar.cskj_nyj = 15000;  // more than the contribution
    BJtype& b = eredmeny(1, 2);
    b.anyugdd = 200000;
    b.nyugdd = 20000;
    // A result without pension amounts gets no row, so Szabó does not appear in the print.
    eredmeny(1, 4);  // nothing to show
    // Employee 5 gets a second relationship, and each gets only half of the picture: 5/1 a base
    // without contribution, 5/2 a contribution without base. Either one is enough for a row.
    ev.jogviszonyok.push_back(jogviszonyRekord(5, 2, 0, "2025.04.01"));
    BJtype& e1 = eredmeny(2, 5, 1);
    e1.anyugdd = 1000;
    BJtype& e2 = eredmeny(5, 5, 2);
    e2.nyugdd = 500;
    iras();
    LevontNYJtable();
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "levont_nyj_ev.txt"));
    EXPECT_EQ(sor("   1  1 Kiss Anna"),
              "   1  1 " + JobbraTolt("Kiss Anna", 20) + " " +
                  oszlopok({{1, 300000}, {2, 200000}, {3, 100000}}, 600000));
    // One for each row printed: 1/1, 2/1, 5/1 and 5/2. The contribution line comes even where it
    // is 0, while the allowance line is printed only for Kiss Anna, who has one.
    EXPECT_EQ(elofordulas(k, fromUtf8("          - ny.b. járulék")), 4u);
    EXPECT_EQ(elofordulas(k, fromUtf8("          - csl.ny.jár.kedv.")), 1u);
    EXPECT_NE(toUtf8(k).find("   5  1 " + JobbraTolt("Fekete Ede", 20) + " " +
                             oszlopok({{2, 1000}}, 1000)),
              std::string::npos);
    EXPECT_NE(toUtf8(k).find("   5  2 "), std::string::npos);
    EXPECT_EQ(toUtf8(k).find("Szabó"), std::string::npos);
    // Contribution less family allowance, not stopped at 0: January 30000 + 20000, March 10000 -
    // 15000 = -5000. The year: 50000 + 20000 - 5000 + 500 = 65500.
    EXPECT_EQ(sor("Ténylegesen fizetendő"),
              JobbraTolt("Ténylegesen fizetendő", 29) +
                  oszlopok({{1, 50000}, {2, 20000}, {3, -5000}, {5, 500}}, 65500));
    EXPECT_EQ(elofordulas(k, "\x0c"), 1u);
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(EvesTablaTeszt, PensionTableWithoutAmountsPrintsItsHeadAndZeroTotals) {
    // Relationships but no payroll results: the page still comes, with its head and totals of 0.
    iras();
    LevontNYJtable();
    const std::string k = toUtf8(nyomtatas());
    EXPECT_NE(k.find(EVES_OSZLOPFEJ), std::string::npos);
    EXPECT_NE(k.find(JobbraTolt("Ny.b.j.alap összesen", 29) + oszlopok({}, 0)), std::string::npos);
    EXPECT_EQ(k.find("Kiss"), std::string::npos);
    EXPECT_EQ(elofordulas(k, "\x0c"), 1u);

    // Without any relationship nothing is printed at all, not even the head.
    ev.jogviszonyok.clear();
    iras();
    LevontNYJtable();
    EXPECT_EQ(nyomtatas(), "");
}

}  // namespace
}  // namespace lbx::test
