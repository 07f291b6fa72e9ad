// The lost-time table: a whole print against its golden file, the head, the
// filters on the work data at the range's end, the day and hour rows, the
// pay items taken with a month's first record, the " ???? " groups and the
// running totals over pages.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/labour/MunkaidoTablak.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

FTertekek szuro(int jelleg, int fmod, int bermod, const std::string& irsz = "") {
    FTertekek sz;
    sz.CBjelleg = jelleg;
    sz.CBfMod = fmod;
    sz.CBbermod = bermod;
    sz.EIRSZ = irsz;
    return sz;
}

class KiesoIdoTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.04.10";
    }
    JVMtype& munkaadat(Integer ssz) {
        for (JVMtype& m : ev.munkaadatok)
            if (m.ssz == ssz) return m;
        throw std::logic_error("no work data");
    }
    HMItype& honap(int m, Integer ssz, Integer hanyadik = 1) {
        ev.hmid[m].push_back(hmiHonap(ssz, 1, 1, hanyadik, m));
        return ev.hmid[m].back();
    }
    void tetel(int m, Integer ssz, const std::string& kod, double mennyiseg) {
        ev.sor(m, ssz, kod, 0).szorzo = mennyiseg;
    }
    std::string futtatas(int tol, int ig, const FTertekek& sz = FTertekek()) {
        ev.hordozoEredmenyek();  // the items of tetel() with their results
        iras();
        KiesoIdoTabla(tol, ig, sz);
        return toUtf8(nyomtatas());
    }
    // The line of relationship ssz/1 (utana: a line after it), empty when
    // it has none.
    static std::string sor(const std::string& k, Integer ssz, int utana = 0) {
        const std::string eleje = BalraTolt(std::to_string(ssz), 4) + "/ 1 ";
        int hatra = -1;
        for (std::size_t p = 0; p < k.size();) {
            std::size_t e = k.find("\r\n", p);
            if (e == std::string::npos) e = k.size();
            if (hatra < 0 && k.compare(p, eleje.size(), eleje) == 0) hatra = utana;
            if (hatra == 0) return k.substr(p, e - p);
            if (hatra > 0) --hatra;
            p = e + 2;
        }
        return {};
    }
    // Characters [tol, tol + n) of a line (one byte each in the print file).
    static std::string oszlop(const std::string& s, std::size_t tol, std::size_t n) {
        return toUtf8(fromUtf8(s).substr(tol, n));
    }
    // The group of day row r (0 "Munkanap" ... 6 "Táppénz") of a line.
    static std::string csoport(const std::string& s, int r) { return oszlop(s, 36 + 9 * r, 9); }
};

TEST_F(KiesoIdoTeszt, FirstQuarterAgainstItsGoldenFile) {
    honap(1, 1);
    HMItype& feb1 = honap(2, 1, 1);
    napKod(feb1, 3, 4, 12);
    napKod(feb1, 5, 5, 14);
    HMItype& feb2 = honap(2, 1, 2);  // a second computation: its days add
    napKod(feb2, 1, 28, 9);
    napKod(feb2, 10, 11, 7);
    tetel(2, 1, "1102", 10.5);  // rounded half to even: 10
    tetel(2, 1, "11041", 2.5);  // 2
    tetel(2, 1, "1192", 3.5);   // 4, also "normál"
    tetel(2, 1, "11043", 1);
    tetel(2, 1, "11042", 2);
    tetel(2, 1, "11049", 3);
    tetel(2, 1, "1103", 4);
    tetel(2, 1, "1191", 5);
    munkaadat(2).bermod = 1;  // hourly-paid, no "1101" items
    honap(3, 2);
    munkaadat(3).NapiOra = 30;
    HMItype& h3 = honap(3, 3);
    napKod(h3, 1, 31, 9);
    napKod(h3, 3, 7, 1);
    const std::string k = futtatas(1, 3);
    EXPECT_TRUE(goldenEgyezik(fromUtf8(k), "kiesoido_negyedev.txt"));
    EXPECT_NE(k.find("Dátum: 2025.04.10 \x08      Kieső idő tábla      \x09 Oldal:  1\r\n"),
              std::string::npos);
    EXPECT_NE(k.find("Időszak: 2025.01 - 2025.03 hónap"), std::string::npos);
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(KiesoIdoTeszt, DaysHoursAndPayItems) {
    // Two records in February add their days; the pay items count once.
    honap(2, 1, 1);
    honap(2, 1, 2);
    const int munkanap = 2 * ev.hmid[2][0].munkanap;
    tetel(2, 1, "1102", 6);
    // Hourly-paid with worked days and no "1101" item: 0 worked hours; the
    // other rows stay days x daily hours.
    munkaadat(2).bermod = 1;
    honap(2, 2);
    // 30 daily hours, 5 worked days: 150 hours above 5 x 24.
    munkaadat(3).NapiOra = 30;
    HMItype& c = honap(2, 3);
    napKod(c, 1, 28, 9);
    napKod(c, 3, 7, 1);
    // Hourly-paid with "1101" items: their rounded quantities are the hours.
    munkaadat(5).bermod = 1;
    honap(2, 5);
    tetel(2, 5, "1101", 80.5);
    tetel(2, 5, "110111", 1.5);
    const std::string k = futtatas(2, 2);

    const std::string s1 = sor(k, 1);
    EXPECT_EQ(csoport(s1, 0), BalraTolt(std::to_string(munkanap), 3) + " " +
                                  BalraTolt(std::to_string(munkanap * 8), 4) + " ");
    EXPECT_EQ(oszlop(sor(k, 1, 1), 0, 36), "     -pótlékolt órák              6 ");
    const std::string s2 = sor(k, 2);
    EXPECT_EQ(oszlop(s2, 26, 10), "óradíjas  ");
    EXPECT_EQ(csoport(s2, 1).substr(4), "   0 ");
    EXPECT_EQ(csoport(sor(k, 3), 1), "  5 ???? ");
    EXPECT_EQ(csoport(sor(k, 5), 1).substr(4), "  82 ");
}

TEST_F(KiesoIdoTeszt, FiltersOnTheWorkDataAtTheRangesEnd) {
    // Employee 2 changes to intellectual and hourly-paid work in March.
    JVMtype m = munkaadat(2);
    munkaadat(2).ErvVege.set("2025.02.28");
    m.JVMssz = 2;
    m.ErvKezd.set("2025.03.01");
    m.fmod = 1;
    m.bermod = 1;
    m.mhirsz.set("2001");
    ev.munkaadatok.push_back(m);
    struct Eset {
        const char* nev;
        int ig;
        FTertekek sz;
        const char* listazott;  // the employees listed
    };
    const Eset esetek[] = {
        {"nobody filtered", 3, szuro(0, 0, 0), "12345"},
        {"sole traders only", 3, szuro(2, 0, 0), "3"},
        {"no sole traders", 3, szuro(1, 0, 0), "1245"},
        {"intellectual at March", 3, szuro(0, 2, 0), "2"},
        {"manual at February", 2, szuro(0, 1, 0), "12345"},
        {"hourly-paid", 3, szuro(0, 0, 1), "2"},
        {"not hourly-paid", 3, szuro(0, 0, 2), "1345"},
        {"postal code trimmed", 3, szuro(0, 0, 0, " 1111 "), "135"},
        {"postal code whole", 3, szuro(0, 0, 0, "111"), ""},
        {"blanks only", 3, szuro(0, 0, 0, "   "), "12345"},
    };
    iras();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        KiesoIdoTabla(1, e.ig, e.sz);
        const std::string k = toUtf8(nyomtatas());
        std::string listazott;
        for (Integer ssz : {1, 2, 3, 4, 5})
            if (!sor(k, ssz).empty()) listazott += std::to_string(ssz);
        EXPECT_EQ(listazott, e.listazott);
    }
}

TEST_F(KiesoIdoTeszt, TheHeadDescribesTheFilters) {
    iras();
    KiesoIdoTabla(1, 2, szuro(1, 2, 0, "   "));
    const std::string k = toUtf8(nyomtatas());
    EXPECT_NE(k.find("\r\n\x06" +
                     Kozepre("Egyéni vállalkozó nélkül, Szellemi dolgozók,  Szűkítve     "
                             "irányítószámra",
                             96) +
                     "\r\n"),
              std::string::npos);
}

TEST_F(KiesoIdoTeszt, NobodyPassingGivesOnePageOfZeroTotals) {
    honap(1, 1);
    const std::string k = futtatas(1, 1, szuro(0, 0, 0, "9999"));
    EXPECT_EQ(elofordulas(k, "Kieső idő tábla"), 1u);
    EXPECT_EQ(elofordulas(k, "\x0c"), 1u);
    std::string nullak;
    for (int i = 0; i < 7; ++i) nullak += "       0 ";
    EXPECT_NE(k.find("     Órák összesítése               " + nullak + "    0\r\n"),
              std::string::npos);
    EXPECT_EQ(k.back(), '\x0c');
}

TEST_F(KiesoIdoTeszt, AnEmptyRelationshipFileWritesNothing) {
    ev.jogviszonyok.clear();
    EXPECT_EQ(futtatas(1, 12), "");
}

TEST_F(KiesoIdoTeszt, ARangeOfNoMonthsListsZeros) {
    honap(5, 1);
    const std::string k = futtatas(6, 5);
    EXPECT_EQ(csoport(sor(k, 1), 0), "  0    0 ");
}

TEST_F(KiesoIdoTeszt, TotalsAtTheFootOfPageTwoIncludePageOne) {
    ev.lapBeallitas(12);  // 12 x 11 / 9 = 14.7 lines: the head and 5 relationships
    ev.jogviszonyok.resize(1);
    ev.munkaadatok.resize(1);
    for (Integer ssz = 11; ssz <= 17; ++ssz) {
        JVtype jv = ev.jogviszonyok[0];
        jv.ssz = ssz;
        ev.jogviszonyok.push_back(jv);
        JVMtype m = ev.munkaadatok[0];
        m.ssz = ssz;
        ev.munkaadatok.push_back(m);
    }
    for (const JVtype& jv : ev.jogviszonyok) honap(1, jv.ssz);
    const int munkanap = ev.hmid[1][0].munkanap;
    const std::string k = futtatas(1, 1);
    EXPECT_EQ(elofordulas(k, "\x0c"), 2u);
    const std::string osszes = "     Órák összesítése               ";
    const std::size_t lap1 = k.find(osszes), lap2 = k.find(osszes, lap1 + 1);
    ASSERT_NE(lap2, std::string::npos);
    EXPECT_EQ(k.substr(lap1 + osszes.size(), 8), FixpontosSzoveg(5 * munkanap * 8, 8, 0));
    EXPECT_EQ(k.substr(lap2 + osszes.size(), 8), FixpontosSzoveg(8 * munkanap * 8, 8, 0));
}

// The dialog's item 0 ("Válasszon!") as either month: refused before any
// month file is made, in the data folder or in its read copy.
TEST_F(KiesoIdoTeszt, BothTablesRefuseMonthZero) {
    iras();
    for (auto [tol, ig] : {std::pair{0, 3}, std::pair{2, 0}, std::pair{0, 0}}) {
        SCOPED_TRACE(std::to_string(tol) + "-" + std::to_string(ig));
        ui->expectMessage("Válasszon hónapot!");
        KiesoIdoTabla(tol, ig, {});
        ui->expectMessage("Válasszon hónapot!");
        FoglalkoztatoTabla(tol, ig, {});
        EXPECT_TRUE(ui->done()) << ui->report();
    }
    for (const std::string& mappa : {adatEvKonyvtar(EvSzam), masolatEvKonyvtar(EvSzam)})
        for (const char* nev : {"BERJ00.DTA", "BERD00.DTA", "HMID00.DTA"})
            EXPECT_FALSE(fileExists(findPath(pathJoin({mappa, nev})))) << mappa << " " << nev;
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
