// The personal income tax and allowance table: szjakedvmunka.dta byte for
// byte and cell by cell, who is listed, the summary's and the detailed
// form's pages against golden files, and the month totals that move to a
// page of their own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/yearly/SZJAkedv.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Held in UTF-8, so it can be searched for only in print text that has gone through toUtf8.
const std::string CIM =
    "Összevont adóalapba tartozó személyi jövedelemadó és adókedvezmények ellenőrző táblája";

// Reads one number of the work file by its offset. A record is 72 bytes of keys and names, then 13
// rows of 12 doubles: 72 + 13 * 96 = 1320. Rows 1-12 are the months, row 13 the year; r and c
// count from 1, rekord from 0. Cell (1, 2, 9) lies at 1320 + 72 + 96 + 64 = 1552. Nothing checks
// the range, so the file's size must be asserted first.
double cella(const std::string& bajtok, std::size_t rekord, int r, int c) {
    double x;
    // memcpy because the bytes of a string need not be aligned for a double.
    std::memcpy(&x, bajtok.data() + rekord * 1320 + 72 + 96 * (r - 1) + 8 * (c - 1), sizeof x);
    return x;
}

class SZJAkedvTeszt : public RiportTeszt {
  protected:
    BJtype& eredmeny(int honap, Integer ssz, Integer hanyadik = 1) {
        return ev.eredmeny(honap, ssz, 100000, hanyadik);
    }
    // Employee ssz's family record with dependants of the given kinds and
    // monthly amounts.
    void csalad(Integer ssz, std::initializer_list<std::pair<Integer, Double>> tagok) {
        // The members take the slots from 0 upwards, so the list must not be longer than the
        // record has slots; the remaining ones stay as csaladRekord left them.
        SZABtype cs = csaladRekord(ssz);
        int i = 0;
        for (auto [eltart, mert] : tagok) {
            cs.GYnv[i].set("Gyerek " + std::to_string(i + 1));
            cs.eltart[i] = eltart;
            cs.mert[i] = mert;
            ++i;
        }
        ev.csaladok.push_back(cs);
    }
    // n employees 11.. with one relationship and a January result.
    void sokDolgozo(int n, bool evEgesze = false) {
        for (int i = 0; i < n; ++i) {
            // Numbers start at 11, clear of the employees of the sample year, so 45 of them end at
            // 55.
            const Integer ssz = 11 + i;
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
            for (int m = 1; m <= (evEgesze ? 12 : 1); ++m) eredmeny(m, ssz).szjam = 1000;
        }
    }
};

TEST_F(SZJAkedvTeszt, WorkFileByteForByte) {
    // Of the kinds 1, 0 and 3 the second is not counted: two dependants, 10000 + 20000.5 = 30000.5
    // a month.
    csalad(1, {{1, 10000}, {0, 5000}, {3, 20000.5}});
    ev.csaladok.push_back(csaladRekord(1));  // only the first record of an employee counts
    BJtype& jan = eredmeny(1, 1);
    jan.eredeti_adoalap = 300000;
    jan.SZJA25 = 1000;
    jan.SZJA30a = 500;
    jan.adoalap = 290000;
    jan.csalkedv = 33333;
    jan.szjam = 40000;
    jan.szjakem = 1500;
    jan.szemkedva = 1234.5;
    jan.anya4a = 2000;
    jan.EHkedv = 5000;
    for (Integer h : {1, 2}) {
        BJtype& mar = eredmeny(3, 1, h);
        mar.adoalap = 100000;
        mar.szjam = 15000;
    }
    eredmeny(2, 2).szjam = 7000;
    eredmeny(2, 4).szjam = 9999;  // kind 48: not listed
    for (JVtype& jv : ev.jogviszonyok)
        if (jv.ssz == 5) jv.kilep.setRaw("2024.12.31");  // left last year
    ev.jogviszonyok.push_back(jogviszonyRekord(2, 2, 1, "2025.02.01", "2025.12.31"));
    eredmeny(4, 2).jvssz = 2;
    // eredmeny has just appended this result to April, so back() is the same record, now moved to
    // relationship 2.
    ev.berj[4].back().szjam = 300;
    iras();
    SZJAkedvTablaFeltoltes();
    const std::string b = readFile(SZJAkedvUtvonal());
    EXPECT_TRUE(goldenEgyezik(b, "szjakedvmunka.dta"));
    ASSERT_EQ(b.size(), 4u * 1320);  // 1, 2/1, 3, 2/2; not 4 (kind 48), 5 (2024) or 9 (no employee)
    const auto recs = rekordokOlvasasa<SZJAKEDVtype>(SZJAkedvUtvonal());
    std::vector<std::pair<Integer, Integer>> kulcsok;
    for (const auto& r : recs) kulcsok.emplace_back(r.ssz, r.jvssz);
    // The records follow the order of the relationships and are not sorted by employee: 2/2 was
    // added last and so comes after 3/1.
    EXPECT_EQ(kulcsok, (std::vector<std::pair<Integer, Integer>>{{1, 1}, {2, 1}, {3, 1}, {2, 2}}));
    // A length byte, 0x28 = 40, and the name filled up with blanks to 40 characters.
    EXPECT_EQ(b.substr(8, 41), "\x28" + JobbraTolt("Kiss Anna", 40));
    // Here the length byte is 10, the text's real length, and the other 10 of the 20 places are
    // zero bytes.
    EXPECT_EQ(b.substr(49, 21), std::string("\x0a") + "8410000001" + std::string(10, '\0'));
    // Two filler bytes bring the first double to offset 72, a multiple of 8; they have to be zero
    // for the file to be the same byte for byte each time.
    EXPECT_EQ(b.substr(70, 2), std::string(2, '\0'));
    EXPECT_EQ(cella(b, 0, 1, 1), 2);
    EXPECT_EQ(cella(b, 0, 1, 2), 30000.5);
    // The year row does not add up the dependants; it stays 0 although January has 2.
    EXPECT_EQ(cella(b, 0, 13, 1), 0);
    EXPECT_EQ(cella(b, 0, 1, 3), 33333);
    EXPECT_EQ(cella(b, 0, 1, 4), 33333.0 * 15 / 100);  // unrounded
    // The original base plus both exempt amounts: 300000 + 1000 + 500.
    EXPECT_EQ(cella(b, 0, 1, 5), 301500);
    EXPECT_EQ(cella(b, 0, 1, 6), 290000 - 33333);
    EXPECT_EQ(cella(b, 0, 1, 7), 1234.5);
    EXPECT_EQ(cella(b, 0, 1, 8), 2000);
    // Tax less szjakem: 40000 - 1500.
    EXPECT_EQ(cella(b, 0, 1, 9), 38500);
    EXPECT_EQ(cella(b, 0, 1, 10), 1000);
    EXPECT_EQ(cella(b, 0, 1, 11), 5000);
    EXPECT_EQ(cella(b, 0, 1, 12), 500);
    EXPECT_EQ(cella(b, 0, 3, 6), 200000);  // both March results
    // January's 38500 and the two March results of 15000 each, 68500 in all.
    EXPECT_EQ(cella(b, 0, 13, 9), 38500 + 30000);
    EXPECT_EQ(cella(b, 0, 13, 6), 290000 - 33333 + 200000);
    // Record 1 is relationship 2/1 and record 3 is 2/2, so each of the two keeps only its own tax.
    EXPECT_EQ(cella(b, 1, 2, 9), 7000);
    EXPECT_EQ(cella(b, 3, 4, 9), 300);
    EXPECT_EQ(cella(b, 3, 1, 1), 0);  // employee 2 has no family record

    ev.jogviszonyok.clear();
    iras();
    SZJAkedvTablaFeltoltes();
    // With no relationship left the file is emptied, so the rows of the earlier run do not survive
    // in it.
    EXPECT_EQ(readFile(SZJAkedvUtvonal()), "");
}

TEST_F(SZJAkedvTeszt, SummaryPageHoldsFortyFourEmployees) {
    ev.jogviszonyok.clear();
    sokDolgozo(45);
    iras();
    AdokesKedvezmenyek(false);
    const std::string k = toUtf8(nyomtatas());
    // A page runs up to its form feed; the second one starts a character later.
    const std::string lap1 = k.substr(0, k.find('\x0c'));
    const std::string lap2 = k.substr(lap1.size() + 1);
    EXPECT_EQ(elofordulas(lap1, " Dolgozó "), 44u);
    EXPECT_EQ(elofordulas(lap2, " Dolgozó "), 1u);
    EXPECT_NE(lap2.find("    55  1 Dolgozó 55"), std::string::npos);
    EXPECT_NE(lap1.find("  " + BalLevagJobbraTolt("Összesen", 28) + OsszegFormaz(11, 0, 0)),
              std::string::npos);
    const std::string ossz1 = lap1.substr(lap1.find("Összesen"));
    // The totals run on from page to page: 44 employees * 1000 on the first, and 45000 on the
    // second although only one employee is listed there.
    EXPECT_NE(ossz1.find(OsszegFormaz(10, 0, 44000) + " \r\n"), std::string::npos);
    EXPECT_NE(lap2.find(OsszegFormaz(10, 0, 45000) + " \r\n" + NyPica), std::string::npos);
    EXPECT_NE(lap2.find("  Dátum: 2025.06.10" + std::string(116, ' ') + " oldal:  2"),
              std::string::npos);
    // The last page is closed with a form feed as well, hence two for two pages.
    EXPECT_EQ(elofordulas(k, "\x0c"), 2u);
    EXPECT_EQ(k.find(NyKiemelBe + "  SSz."), std::string::npos);
}

TEST_F(SZJAkedvTeszt, DetailedFormOfTheYear) {
    csalad(2, {{1, 10000}, {2, 10000}});  // dependants, no January payroll
    BJtype& feb = eredmeny(2, 2);
    feb.adoalap = 400000;
    feb.csalkedv = 20000;
    feb.szjam = 57000;
    BJtype& jan = eredmeny(1, 1);
    jan.adoalap = 300000;
    jan.szjam = 45000;
    // A July result with only an exempt amount, so Kiss Anna has a month without tax.
    eredmeny(7, 1).SZJA25 = 1000;
    iras();
    AdokesKedvezmenyek(true);
    const std::string k = nyomtatas();
    // The golden file holds the printer's own bytes; the searches below use the UTF-8 copy because
    // their literals are in UTF-8.
    EXPECT_TRUE(goldenEgyezik(k, "szjakedv_reszletes.txt"));
    const std::string u = toUtf8(k);
    EXPECT_NE(u.find(NyKiemelBe + "  SSz. JV Név"), std::string::npos);
    EXPECT_NE(u.find(NyKiemelBe + "     2  1 Nagy Béla"), std::string::npos);
    const std::string januar =
        "  " + std::string(18, ' ') + "január    " + OsszegFormaz(11, 0, 0) + " ";
    // Nagy Béla's January line (dependants only) and Kiss Anna's.
    EXPECT_EQ(elofordulas(u, januar), 3u);  // and the month total line
    // Nagy Béla's line and the month total. March has no data, so neither a line nor a total is
    // printed for it.
    EXPECT_EQ(elofordulas(u, "február   "), 2u);
    EXPECT_EQ(elofordulas(u, "március   "), 0u);
}

TEST_F(SZJAkedvTeszt, DetailedMonthTotalsThatDoNotFitGoToANewPage) {
    ev.jogviszonyok.clear();
    // Three employees with a result in all twelve months, enough to carry the form over two page
    // breaks.
    sokDolgozo(3, true);
    iras();
    AdokesKedvezmenyek(true);
    const std::string k = toUtf8(nyomtatas());
    EXPECT_TRUE(goldenEgyezik(fromUtf8(k), "szjakedv_tobb_lap.txt"));
    // Every page has one head, after a page break.
    std::size_t lapok = 0;
    for (std::size_t p = 0; p < k.size();) {
        const std::size_t v = k.find('\x0c', p);
        if (v == std::string::npos) {
            // Reached only when text is left after the last form feed, and then the expectation
            // fails. The break is needed too: npos + 1 is 0, which would start the loop again from
            // the first page.
            EXPECT_EQ(p, k.size());
            break;
        }
        EXPECT_EQ(elofordulas(k.substr(p, v - p), CIM), 1u) << "page " << lapok + 1;
        ++lapok;
        p = v + 1;
    }
    EXPECT_EQ(lapok, 3u);
    // Page 1 closes after the third employee's May; its month totals fill
    // page 2; page 3 goes on with June.
    const std::size_t lap2 = k.find('\x0c') + 1;
    const std::size_t lap3 = k.find('\x0c', lap2) + 1;
    // One May line for each employee; the fourth, May's total, is the one expected on page 2.
    EXPECT_EQ(elofordulas(k.substr(0, lap2), "május   "), 3u);
    EXPECT_EQ(elofordulas(k.substr(lap2, lap3 - lap2), "Összesen"), 0u);
    EXPECT_EQ(elofordulas(k.substr(lap2, lap3 - lap2), "május   "), 1u);
    EXPECT_NE(k.find("oldal:  3", lap3), std::string::npos);
    // Finds the first indented month name starting with j below page 3's title. January would
    // match as well, so the next line reads the whole name: 7 bytes, since ú takes two in UTF-8.
    const std::size_t elsoHonap = k.find(std::string(20, ' ') + "j", k.find(CIM, lap3));
    EXPECT_EQ(k.substr(elsoHonap + 20, 7), "június");
}

}  // namespace
}  // namespace lbx::test
