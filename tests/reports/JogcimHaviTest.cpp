// The list of stored payrolls and the monthly pay-item summary: whole print
// files against golden files, their page heads and ends, the split by work
// number, the filters and the refusal of month 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/collect/JogcimGyujtes.h"
#include "reports/monthly/JogcimHavi.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// The line end belongs to the constant: 86 dashes and 2 bytes, which the width check further down
// takes off again.
const std::string VONAL86 = std::string(86, '-') + "\r\n";

// A test sets up results, calls iras(), runs one of the two reports with the values of honap(),
// and reads the print file with nyomtatas(). elonezetek() counts the previews since the start of
// the test, not since the last report.
class JogcimHaviTeszt : public RiportTeszt {
  protected:
    static JHOertekek honap(int m, const std::string& irsz = "", const std::string& msz = "",
                            bool bontva = false) {
        JHOertekek p;
        p.CBHonap = m;
        // Fixed, because the summary prints the date in its page head and the golden files hold
        // it.
        p.ENyomtDatum = "2025.04.10";
        p.EIRSZ = irsz;
        p.EMSZ = msz;
        p.CBmszbontva = bontva;
        return p;
    }
    // The March results of the summary's tests.
    void marcius() {
        ev.eredmeny(3, 1, 300000).betegsz = 20000;
        ev.sor(3, 1, "1101", 300000);
        ev.sor(3, 1, "4101", 45000);
        ev.eredmeny(3, 2, 200000);
        ev.sor(3, 2, "1101", 200000);
        ev.eredmeny(3, 3, 100000);
        ev.sor(3, 3, "1101", 100000);
        // Employee 1 is split between A and B, employee 2 is all C, and half of employee 3 has no
        // work number.
        ev.mszh[3] = {mszhRekord(1, 1, "A", 60), mszhRekord(1, 1, "B", 40),
                      mszhRekord(2, 1, "C", 100), mszhRekord(3, 1, "A", 50)};
        ev.bankszamlak = {bankszamlaRekord(1, 100000)};
    }
};

TEST_F(JogcimHaviTeszt, StoredPayrollsOfMay) {
    // Added before computation 1, while the list is expected to print 1 first.
    BJtype& egyedi = ev.eredmeny(5, 1, 120000, 2);
    egyedi.modszer = 1;
    egyedi.kifizj = 1000;
    egyedi.EFOdu = 234.4;
    BJtype& elso = ev.eredmeny(5, 1, 300000, 1);
    elso.betegsz = 20000;
    elso.tappenz = 15000.5;
    // Number 0 is printed as blanks: further down the line is looked for with an empty column.
    ev.eredmeny(5, 2, 250000, 0);
    ev.eredmeny(5, 8, 99999);  // the employee is gone
    iras();
    BerszamfejtesekOsszListaja(honap(5));
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "rogzitett_majus.txt"));
    // rfind() with position 0 matches only at the very start, so nothing may precede the page
    // head.
    EXPECT_EQ(k.rfind(fromUtf8("Rögzített számfejtések " + JobbraTolt("2025. Május", 45) +
                               "         Oldal:  1\r\n\r\n Hó SSz. Dkód Dolgozó neve          "
                               "         Bruttó Kifizetői Betegsz.  Táppénz Jelleg\r\n") +
                          VONAL86,
                      0),
              0u);
    EXPECT_LT(k.find("  5    1    1 Kiss Anna"), k.find("  5    2    1 Kiss Anna"));
    EXPECT_NE(k.find("EGYEDI"), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("  5         2 Nagy Béla")), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("Törölték a dolgozót!!! HIBA!")), std::string::npos);
    // Only one byte, the form feed, may follow the last rule.
    EXPECT_EQ(k.size() - k.rfind(VONAL86), VONAL86.size() + 1);
    EXPECT_EQ(k.back(), '\x0c');
    EXPECT_EQ(elonezetek(), 1);
    // no line is wider than the table's rule: the page head's page number
    // stays on a normal-pitch page
    for (std::size_t p = 0, v; p < k.size(); p = v + 2) {
        // The last piece has no line end, so it runs to the end of the file; adding 2 then passes
        // k.size() and ends the loop.
        v = k.find("\r\n", p);
        if (v == std::string::npos) v = k.size();
        EXPECT_LE(v - p, VONAL86.size() - 2) << k.substr(p, v - p);
    }
}

TEST_F(JogcimHaviTeszt, StoredPayrollsBreakAfterTheLineThatPassesThePage) {
    // 54 computations of one employee: 53 lines go on the first page and the last one opens the
    // second, so there are two form feeds.
    for (Integer i = 1; i <= 54; ++i) ev.eredmeny(5, 1, 1000 * i, i);
    iras();
    BerszamfejtesekOsszListaja(honap(5));
    const std::string k = nyomtatas();
    const std::string elsoLap = k.substr(0, k.find('\x0c'));
    EXPECT_EQ(elofordulas(elsoLap, "Kiss Anna"), 53u);
    EXPECT_EQ(elofordulas(k, "\x0c"), 2u);
    EXPECT_EQ(elofordulas(k, "Oldal:  2"), 1u);
    EXPECT_EQ(k.substr(k.size() - VONAL86.size() - 1), VONAL86 + "\x0c");
}

TEST_F(JogcimHaviTeszt, EmptyMonthGivesAnEmptyPrintFileAndMonthZeroNothing) {
    iras();
    // July has no results. Both reports still make an empty print file and open a preview, which
    // is why the count is 2.
    BerszamfejtesekOsszListaja(honap(7));
    EXPECT_EQ(nyomtatas(), "");
    JogcimHaviOsszesito(honap(7));
    EXPECT_EQ(nyomtatas(), "");
    EXPECT_EQ(elonezetek(), 2);

    const std::string y = adatEvKonyvtar(EvSzam);
    // The empty file of the July reports has to go first; otherwise its being there could not show
    // whether month 0 wrote one.
    std::filesystem::remove(NyomtatFile.path());
    for (auto* jelentes : {&BerszamfejtesekOsszListaja, &JogcimHaviOsszesito}) {
        ui->expectMessage("Válasszon hónapot!");
        jelentes(honap(0));
    }
    EXPECT_TRUE(ui->done()) << ui->report();
    // A month 0 that slipped through would look for files numbered 00, and neither the data folder
    // nor the copy folder may have one afterwards.
    for (const char* nev : {"BERJ00.DTA", "BERD00.DTA", "MSZH00.DTA"}) {
        EXPECT_FALSE(fileExists(findPath(pathJoin({y, nev})))) << nev;
        EXPECT_FALSE(fileExists(findPath(pathJoin({masolatEvKonyvtar(EvSzam), nev})))) << nev;
    }
    EXPECT_FALSE(fileExists(NyomtatFile.path()));
    EXPECT_EQ(elonezetek(), 2);
}

TEST_F(JogcimHaviTeszt, MonthlySummaryOfMarch) {
    marcius();
    iras();
    JogcimHaviOsszesito(honap(3));
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "jogcimhavi_marcius.txt"));
    EXPECT_NE(k.find(fromUtf8("\x01      Jogcímek havi összesítése 2025. év 3. hó\x02   Dátum: "
                              "2025.04.10 Oldal: 1\r\n\x06\r\n        Jogcím   Megnevezés     "
                              "                  Munkaszám %érték Összesen Ft Tartozik "
                              "Követel\r\n        ") +
                     std::string(87, '-') + "\r\n"),
              std::string::npos);
    EXPECT_NE(k.find(fromUtf8("4101     Letiltás" + std::string(38, ' ') + "15%" +
                              std::string(7, ' ') + "45000 4710")),
              std::string::npos);
    // 300000 - 20000 + 200000 + 100000 = 580000: the sick pay of employee 1 is off the wage.
    EXPECT_NE(
        k.find(fromUtf8("1101     Alapbér" + std::string(48, ' ') + "580000 5410     4710    ")),
        std::string::npos);
    // The 99 bytes are 8 blanks, 87 dashes and the 4 bytes after them.
    EXPECT_EQ(k.substr(k.size() - 99), std::string(8, ' ') + std::string(87, '-') + "\x07\r\n\x0c");
}

TEST_F(JogcimHaviTeszt, MonthlySummarySplitByWorkNumberAndFiltered) {
    marcius();
    ev.munkaszamok = {munkaszamRekord("A", "Egy"), munkaszamRekord("B", "Kettő"),
                      munkaszamRekord("C", "Három")};
    iras();
    JogcimHaviOsszesito(honap(3, "1111", "", true));
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "jogcimhavi_bontva.txt"));
    EXPECT_NE(k.find(fromUtf8(Kozepre("Legyűjtés szűkítve \"1111\" irányítószámra.", 80))),
              std::string::npos);
    // Employee 2 (workplace 2000) is filtered out: C has nothing.
    EXPECT_EQ(elofordulas(k, fromUtf8("1101     Alapbér")), 3u);  // A of 1 and 3, B of 1
    EXPECT_EQ(elofordulas(k, "C        "), 0u);

    // Without the postal code each work number has its own lines: C those of employee 2.
    JogcimHaviOsszesito(honap(3, "", "", true));
    const std::string mind = nyomtatas();
    // One more than with the postal code: the C line of employee 2.
    EXPECT_EQ(elofordulas(mind, fromUtf8("1101     Alapbér")), 4u);
    EXPECT_NE(mind.find(fromUtf8("1101     Alapbér" + std::string(26, ' ') + " C        ")),
              std::string::npos);
    // The note on narrowing, which begins with these letters, stays away when no postal code is
    // given.
    EXPECT_EQ(mind.find("Legy"), std::string::npos);

    JogcimHaviOsszesito(honap(3, "", "A12"));
    EXPECT_EQ(nyomtatas(), "");  // no relationship has a share of A12 in March
}

}  // namespace
}  // namespace lbx::test
