// The labour table: the order of the keys, the rows of simplified employment,
// paid leave and paid holidays, the empty month, the page that a record
// crosses, the year without results, and the printout against its golden file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "reports/labour/MunkaTabla.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using namespace munkatabla;

class MunkaTablaTeszt : public RiportTeszt {
  protected:
    std::string lista() {
        gyujtesElott();
        MunkaTablaFuttatas({});
        return toUtf8(nyomtatas());
    }
    static std::vector<JVTMUNKAtype> rekordok() {
        return rekordokOlvasasa<JVTMUNKAtype>(jvtmunkaUtvonal());
    }
    // The line of the print file that begins, after the margin, with `cim`.
    static std::string sor(const std::string& t, const std::string& cim, std::size_t tol = 0) {
        const std::size_t p = t.find("   " + cim, tol);
        if (p == std::string::npos) return {};
        return t.substr(p, t.find("\r\n", p) - p);
    }
    // Kiss: January pay, two days of paid leave, overtime, a bonus and social
    // costs. Nagy (monthly salary): May with its paid holiday. Szabó (kind 48):
    // an engagement of 05-09 March without hours, and a working time that does
    // not count. Fekete: two work-data keys without master records. A result of
    // employee 0 is not collected.
    void mintaEv() {
        BJtype& k = ev.eredmeny(1, 1, 300000);
        k.tavoldij = 15000;
        k.anyugdd = 300000;
        HMItype h = hmiHonap(1, 1, 1, 1, 1);
        napKod(h, 6, 7, 2);
        ev.hmid[1].push_back(h);
        ev.sor(1, 1, "1191", 8000).szorzo = 4;
        ev.sor(1, 1, "9999", 5000).sz_ert = 5000;
        ev.sor(1, 1, "1153", 20000).sz_ert = 20000;
        ev.eredmeny(5, 2, 200000);
        HMItype n = hmiHonap(2, 1, 1, 1, 5);
        napKod(n, 1, 31, 1);
        napKod(n, 1, 1, 8);
        ev.hmid[5].push_back(n);
        BJtype& e = ev.eredmeny(3, 4, 0);
        e.efjell = 1;
        e.efkezd.set("05");
        e.efvege.set("09");
        e.kifizj = 50000;
        ev.hmid[3].push_back(hmiHonap(4, 1, 1, 1, 3));
        BJtype a = berjRekord(5, 10, 1, 1);
        a.brutto = 1000;
        ev.berj[2].push_back(a);
        a.jvssz = 9;
        a.JVMssz = 2;
        ev.berj[2].push_back(a);
        ev.berj[2].push_back(berjRekord(0, 1, 1, 1));
    }
};

TEST_F(MunkaTablaTeszt, KeysSortAsZeroPaddedTexts) {
    std::vector<RJVTMUNKAtype> k = {{5, 10, 1}, {123456, 1, 1}, {5, 9, 2}, {1, 2, 3}};
    MunkaTablaRendezes(k);
    const std::vector<std::string> vart = {"000010000200003", "000050000900002", "000050001000001",
                                           "1234560000100001"};
    ASSERT_EQ(k.size(), vart.size());
    for (std::size_t i = 0; i < k.size(); ++i) EXPECT_EQ(MunkaTablaKulcs(k[i]), vart[i]);
}

TEST_F(MunkaTablaTeszt, TheYearAgainstTheGoldenFile) {
    mintaEv();
    const std::string t = lista();
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "munkatabla_ev.txt"));
    EXPECT_EQ(elonezetek(), 1);

    const auto kulcsok = rekordokOlvasasa<RJVTMUNKAtype>(rjvtmunkaUtvonal());
    ASSERT_EQ(kulcsok.size(), 5u);  // employee 0 is not collected
    EXPECT_EQ(kulcsok[3].jvssz, 9);
    EXPECT_EQ(kulcsok[4].jvssz, 10);
    const auto r = rekordok();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].nev.get(), "Kiss Anna");
    EXPECT_EQ(r[4].nev.get(), "Fekete Ede");
    EXPECT_EQ(r[4].belep.get(), "");  // no relationship 10: the fields stay empty
    EXPECT_EQ(r[0].osszeg[MT_FIZSZAB][0], 2 * 15000.0);
    EXPECT_EQ(r[0].osszeg[MT_TAVOLDIJ][MT_OSZLOPOK - 1], 0.0);
    EXPECT_EQ(r[0].tulora[MT_OSZLOPOK - 1], 4.0);

    // Kind 48: five days of eight hours from the result, its working time unused.
    EXPECT_EQ(r[2].nap[MT_LEDOLGOZOTT][2][0], 5.0);
    EXPECT_EQ(r[2].nap[MT_LEDOLGOZOTT][2][1], 40.0);
    EXPECT_EQ(r[2].nap[MT_BIZTOSITAS][MT_OSZLOPOK - 1][0], 0.0);
    EXPECT_NE(sor(t, "B) Ledolgozott idő", t.find("Szabó Dóra")).find("      5/40"),
              std::string::npos);
    // A monthly-paid paid holiday: only in "Bizt.ban tölt.".
    const std::size_t nagy = t.find("Nagy Béla");
    EXPECT_EQ(r[1].nap[MT_FIZUNNEP][MT_OSZLOPOK - 1][0], 0.0);
    EXPECT_EQ(sor(t, "B) Fiz.ünnep", nagy).find("Nagy"), std::string::npos);
    EXPECT_EQ(r[1].nap[MT_BIZTOSITAS][4][0], 31.0);
    EXPECT_EQ(r[1].nap[MT_LEDOLGOZOTT][4][0], 30.0);
    // An empty month; the rows with a zero total left out.
    EXPECT_EQ(sor(t, "B) Ledolgozott idő", nagy).rfind("   B) Ledolgozott idő       0/0 ", 0), 0u);
    EXPECT_EQ(sor(t, "A) Betegszab.díjaz", nagy).find("A) Betegszab"), std::string::npos);
}

TEST_F(MunkaTablaTeszt, APaidHolidayCountsForOtherPayModes) {
    ev.munkaadatok[1].bermod = 1;
    ev.eredmeny(5, 2, 200000);
    ev.hmid[5].push_back(hmiHonap(2, 1, 1, 1, 5));
    const std::string t = lista();
    const auto r = rekordok();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_GT(r[0].nap[MT_FIZUNNEP][4][0], 0.0);
    EXPECT_NE(sor(t, "B) Fiz.ünnep"), "");
}

TEST_F(MunkaTablaTeszt, ARecordCrossingTheFiftiethLineGoesOnAfterANewHeader) {
    // Five lines a record: the header's 7 and eight records make 47, the
    // ninth's rows reach line 51 in its second row.
    for (Integer ssz = 10; ssz < 22; ++ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
        ev.eredmeny(1, ssz, 1000).betegsz = 100;
    }
    const std::string t = lista();
    const std::size_t lap = t.find(NyLapdobas);
    ASSERT_NE(lap, std::string::npos);
    const std::string masodik = t.substr(lap + 1);
    // The second page opens with the header, then the rest of employee 18.
    const std::size_t fej = masodik.find("B) Munkaidő nap/óra");
    ASSERT_NE(fej, std::string::npos);
    const std::size_t utana = masodik.find("\r\n", masodik.find("\r\n", fej) + 2) + 2;
    const std::string vart = "   B) Ledolgozott idő";
    EXPECT_EQ(masodik.compare(utana, vart.size(), vart), 0);
    EXPECT_EQ(elofordulas(t.substr(0, lap), "Dolgozó 1"), 9u);
    EXPECT_EQ(elofordulas(t, NyLapdobas), 2u);
    EXPECT_EQ(elofordulas(t, "SSz. Dolgozó neve"), 2u);
}

TEST_F(MunkaTablaTeszt, AYearWithoutResultsGivesAnEmptyPreview) {
    ev.hmid[1].push_back(hmiHonap(1, 1, 1, 0, 1));  // working time alone lists nothing
    const std::string t = lista();
    EXPECT_EQ(t, "");
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_TRUE(rekordok().empty());
    EXPECT_TRUE(rekordokOlvasasa<RJVTMUNKAtype>(rjvtmunkaUtvonal()).empty());
}

// 2025 law: the pension-insurance base of a month is its TB base with the base
// of the separate pension contribution on a childcare fee. Kiss: January
// 400 000 of TB base; February 100 000 of TB base and 150 000 of childcare
// fee; the year 400 000 + 100 000 + 150 000 = 650 000.
TEST_F(MunkaTablaTeszt, ThePensionBaseOf2025IsTheTbBase) {
    ev.eredmeny(1, 1, 400000).TBalapUj = 400000;
    BJtype& feb = ev.eredmeny(2, 1, 250000);
    feb.TBalapUj = 100000;
    feb.anyugdd = 150000;
    lista();
    const auto r = rekordok();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].osszeg[MT_NYUGDALAP][0], 400000.0);
    EXPECT_EQ(r[0].osszeg[MT_NYUGDALAP][1], 250000.0);
    EXPECT_EQ(r[0].osszeg[MT_NYUGDALAP][MT_OSZLOPOK - 1], 650000.0);
}

}  // namespace
}  // namespace lbx::test
