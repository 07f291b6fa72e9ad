// The periodic simplified-employment certificates: the load (runs that meet
// the interval, the months read, the sort and one line per triple), the
// certificate and the control table against a golden file, the page break
// inside a run, two relationships of one employee, the marks of wrong data
// and the control table with nothing checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/simplified/EFOidoszaki.h"
#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

constexpr Integer EFO_SSZ = 4;  // Szabó Dóra, kind 48

// Gives every test below the same company data, employee 4's work data and interval. A test adds
// its runs with `futam`, builds the list with `betoltes` and prints the checked lines with
// `nyomtat`. Some tests then overwrite a work data field or the page length, and they do it before
// loading.
class EFOidoszakiTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        ZorqYnullazas(ZorqYrek);
        ZorqYrek.nev.set("Minta Kft.");
        ZorqYrek.irsz.set("1111");
        ZorqYrek.varos.set("Budapest");
        ZorqYrek.cim.set("Fő utca 1.");
        ZorqYrek.adosz.set("12345678-2-41");
        ev.munkaadatok[3].NapiOra = 6;
        ev.munkaadatok[3].vegzIgeny = 1;
        ev.munkaadatok[3].FEOR.set("9111");
        ev.munkaadatok[3].MKor.set("Szüretelő munkás");
        ev.lapBeallitas(66);
        beallitas = {"2025.06.10", "2025.06.30", "2025.07.01"};
    }
    // Adds one run of the employee to month `ho`; `k` and `v` are its first and last day as
    // two-digit text. The reference lets a test change one field afterwards, such as `EFOora`,
    // without a further parameter here.
    BJtype& futam(int ho, const char* k, const char* v, double fizetes, Integer jvssz = 1) {
        BJtype& b = ev.eredmeny(ho, EFO_SSZ, 0);
        b.jvssz = jvssz;
        b.efjell = 1;
        b.efkezd.set(k);
        b.efvege.set(v);
        b.kifizj = fizetes;
        b.EFOvas = 800;
        // Both end days count: "05" to "12" gives 12 - 5 + 1 = 8 days and 4000, "20" to "21" gives
        // 1000.
        b.kozteher = 500 * (std::stoi(v) - std::stoi(k) + 1);
        b.EFOment = 1000;
        return b;
    }
    // The order matters: the test year is written first, the copy is refreshed from it, and the
    // list is loaded last. The interval is read from `beallitas` at this moment, so a test changes
    // its data before the call.
    efoidoszak::EFOidoszakiLista betoltes() {
        iras();
        efoidoszak::MasolatFrissites();
        return efoidoszak::ListaBetoltes(beallitas.EKezd, beallitas.EVege);
    }
    // `jeloltek` holds the checked lines as text: `l.sorok` checks the whole list and an empty
    // vector checks nothing. The result is in the print file's code page, so searches for accented
    // text go through `toUtf8`, while the golden comparison takes the raw bytes.
    std::string nyomtat(const efoidoszak::EFOidoszakiLista& l,
                        const std::vector<std::string>& jeloltek) {
        efoidoszak::EFOigNyomt(l, jeloltek, beallitas);
        return nyomtatas();
    }
    efoidoszak::EFOidoszakiBeallitas beallitas;
};

TEST_F(EFOidoszakiTeszt, ARunOverlappingTheIntervalPrintsWholeWithTheControlTable) {
    futam(6, "05", "12", 80000);  // overlaps from the 10th: all eight days
    futam(6, "01", "09", 50000);  // before the interval
    futam(5, "20", "22", 30000);  // a month before the start month
    // This run has its own 4 hours a day. The first run leaves `EFOora` alone and falls back on
    // the 6 hours of `NapiOra`.
    futam(6, "20", "21", 20000).EFOora = 4;
    const efoidoszak::EFOidoszakiLista l = betoltes();
    ASSERT_EQ(l.rekordok.size(), 2u);
    EXPECT_EQ(l.rekordok[0].ervkezd.get(), "2025.06.05");
    EXPECT_EQ(l.rekordok[1].ervkezd.get(), "2025.06.20");
    ASSERT_EQ(l.sorok.size(), 1u);
    // The list line starts with three numbers of four columns each. The name is padded by
    // characters, not bytes, and just the first word of "Szüretelő munkás" is left of the job.
    EXPECT_EQ(l.sorok[0],
              "   4   1   1 Szabó Dóra" + std::string(30, ' ') + " 9111 Szüretelő  8410000004   ");
    const std::string s = nyomtat(l, l.sorok);
    EXPECT_TRUE(goldenEgyezik(s, "efo_idoszaki.txt"));
    const std::string u = toUtf8(s);
    // If the run of the 1st to the 9th had slipped in, its nine dates would raise this count.
    EXPECT_EQ(elofordulas(u, "  2025.06.0"), 5u);  // the 5th to the 9th
    EXPECT_NE(u.find("  2025.06.12"), std::string::npos);
    EXPECT_EQ(u.find("2025.06.13"), std::string::npos);
    EXPECT_NE(u.find("2025. év, június 10 - június 30 dátumra"), std::string::npos);
    EXPECT_NE(u.find("EFO kontroll tábla"), std::string::npos);
    // The totals come from both runs: 8 + 2 = 10 days, 8 * 6 + 2 * 4 = 56 hours and 4000 + 1000 =
    // 5000 of `kozteher`. The 101600 equals 80000 + 20000 plus the 800 of `EFOvas` once for each
    // run.
    EXPECT_NE(u.find("    Mindösszesen " + std::string(31, ' ') + " 10    56.0    101600     5000"),
              std::string::npos);
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(EFOidoszakiTeszt, TwoRelationshipsGiveTwoCertificatesEachFromPageOne) {
    ev.jogviszonyok.push_back(jogviszonyRekord(EFO_SSZ, 2, 48, "2025.06.01"));
    // The second relationship needs its own work data record, so the first one is copied and just
    // its `jvssz` is changed.
    JVMtype m = ev.munkaadatok[3];
    m.jvssz = 2;
    ev.munkaadatok.push_back(m);
    // Relationship 2 is added first on purpose: its line must still come second in the list.
    futam(6, "20", "21", 20000, 2);
    futam(6, "10", "11", 20000);
    futam(6, "15", "16", 20000);  // a second run: still one line
    const efoidoszak::EFOidoszakiLista l = betoltes();
    ASSERT_EQ(l.sorok.size(), 2u);
    EXPECT_EQ(l.sorok[1].substr(0, 12), "   4   2   1");
    const std::string u = toUtf8(nyomtat(l, l.sorok));
    EXPECT_EQ(elofordulas(u, "EGYSZERŰSÍTETT FOGLALKOZTATÁS IGAZOLÁSA"), 2u);
    EXPECT_EQ(elofordulas(u, "Oldal:  1"), 3u);  // two certificates and the control table
    EXPECT_EQ(elofordulas(u, "IDŐSZAK ÖSSZ."), 2u);
}

TEST_F(EFOidoszakiTeszt, AFullPageInsideARunBreaksAndRepeatsTheHeader) {
    ev.lapBeallitas(30);  // the header's 20 lines and five days
    futam(6, "10", "17", 80000);
    const efoidoszak::EFOidoszakiLista l = betoltes();
    const std::string u = toUtf8(nyomtat(l, l.sorok));
    const std::size_t vege = u.find("Vége a lapnak, folytatás a következőn!");
    ASSERT_NE(vege, std::string::npos);
    const std::size_t ujLap = u.find("Oldal:  2");
    ASSERT_NE(ujLap, std::string::npos);
    // With 30 lines a page, the 20 header lines and the 10th to the 14th fill the first page, so
    // the break falls between the 14th and the 15th.
    EXPECT_LT(u.find("2025.06.14"), vege);
    EXPECT_GT(u.find("2025.06.15"), ujLap);
    // `rfind` searches backwards from the closing sentence, so the sequence must start at or
    // before it.
    EXPECT_NE(u.rfind("\x1b\x1b\x1b\r\n", vege), std::string::npos);
    // The title stands once on each page of the certificate; three of them mean that what follows
    // the eight days runs on to a third page.
    EXPECT_EQ(elofordulas(u, "EGYSZERŰSÍTETT FOGLALKOZTATÁS IGAZOLÁSA"), 3u);
}

TEST_F(EFOidoszakiTeszt, WrongDaysNoHoursAndNoQualificationAreMarked) {
    ev.munkaadatok[3].NapiOra = 0;
    ev.munkaadatok[3].vegzIgeny = 0;
    futam(6, "10", "10", 10000);
    BJtype& hibas = futam(6, "11", "11", 10000);
    // Set after `futam` has done its arithmetic, so `kozteher` stays at 500 for one day.
    // `std::stoi` would read " 1" as 1 and count eleven days.
    hibas.efkezd.set(" 1");  // no day: "2025.06. 1"
    const efoidoszak::EFOidoszakiLista l = betoltes();
    // The run with the wrong date is still loaded, so that the paper can mark it instead of
    // dropping it silently.
    ASSERT_EQ(l.rekordok.size(), 2u);
    const std::string u = toUtf8(nyomtat(l, l.sorok));
    EXPECT_NE(u.find("\x01"
                     "  0.0\x02"
                     "  "),
              std::string::npos);
    EXPECT_EQ(elofordulas(u, "HIBA!"), 2u);
    EXPECT_EQ(elofordulas(u, "NINCS BEÁLLÍTVA!"), 2u);
    // Question marks take the place of the amounts that can't be worked out.
    EXPECT_NE(u.find("             ? Ft               ? Ft     "), std::string::npos);
    EXPECT_EQ(u.find("1980."), std::string::npos);  // the run of a wrong date ends at once
}

TEST_F(EFOidoszakiTeszt, NothingCheckedGivesTheControlHeaderAndZeroTotals) {
    futam(6, "10", "11", 20000);
    const efoidoszak::EFOidoszakiLista l = betoltes();
    // The list does hold a line here, but none is checked: no certificate is printed, yet the
    // control table keeps its header and its total line.
    const std::string u = toUtf8(nyomtat(l, {}));
    EXPECT_EQ(u.find("EGYSZERŰSÍTETT"), std::string::npos);
    EXPECT_NE(u.find("    SSz. JV. JVM Dolgozó neve"), std::string::npos);
    EXPECT_NE(u.find("    Mindösszesen " + std::string(31, ' ') + "  0     0.0         0        0"),
              std::string::npos);
}

TEST_F(EFOidoszakiTeszt, AnIntervalWithoutRunsListsNothing) {
    // March lies wholly outside the interval of 10 to 30 June.
    futam(3, "10", "11", 20000);
    EXPECT_TRUE(betoltes().sorok.empty());
}

}  // namespace
}  // namespace lbx::test
