// The leave summary table: the kinds and relationships left out, the
// entitlement values, the days taken and paid off in the months, leavers,
// the postal-code filter, the page length; the print file against golden
// files.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/labour/DolgSzabLista.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Prepares leave data for the sample employees, runs the leave summary for a span of months and
// reads the result back from the print file. SetUp() fills ev, a test may change it, and futas()
// then writes the files, queues the expected message and prints, so a later change to ev needs
// another run. sora() picks one employee's line so that tests can check its columns. Each run
// through futas() in these tests meets an employee whose base data is missing, reports it with
// this message and goes on.
constexpr const char* NINCS_DOLGOZO =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

class DolgSzabListaTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        // The parts can be followed into the printed line: 25 + 4 make 29, printed as 20 and 9,
        // and 2 + 5 make the 7 beside them.
        SZABtype sz = csaladRekord(1);
        sz.nyito = 3;
        sz.alapszab = 25;
        sz.kieg = 2;
        sz.GYkieg = 4;
        sz.kivettszab = 1;
        sz.ApasKieg = 5;
        ev.csaladok = {sz};
        // Anna's April: three days of paid leave, one of father's leave,
        // 2.5 days paid off (2 after rounding) and a row without amount.
        HMItype h = hmiHonap(1, 1, 1, 1, 4);
        // The codes are set for a span of days with both ends included: 7 to 9 gives three days,
        // 10 to 10 gives one.
        napKod(h, 7, 9, 2);
        napKod(h, 10, 10, 32);
        ev.hmid[4].push_back(h);
        JRtype& p = ev.sor(4, 1, "1156", 1000);
        p.szorzo = 2.5;
        // Were this row counted, the days paid off would come to 6 and not 2.
        ev.sor(4, 1, "1156", 0).szorzo = 4;
        // Ede (left on March 31): one day in March.
        HMItype e = hmiHonap(5, 1, 1, 1, 3);
        napKod(e, 3, 3, 2);
        ev.hmid[3].push_back(e);
        // An inactive second relationship of Anna.
        JVtype jv = jogviszonyRekord(1, 2, 0, "2024.01.01");
        // An active relationship would give Anna a second line, and the first test expects her
        // name once.
        jv.aktiv = 0;
        ev.jogviszonyok.push_back(jv);
    }
    static HonapBeErtekek parameter(int kezd, int vege, bool kilepett = true,
                                    const std::string& irsz = "") {
        HonapBeErtekek p;
        p.CBhoKezd = kezd;
        p.CBhoVege = vege;
        p.CBkilepettis = kilepett;
        p.EMHirsz = irsz;
        return p;
    }
    // The results behind the rows must be in ev before iras() writes it, and the message must be
    // queued before the list runs. The returned text is UTF-8, while golden comparisons take
    // nyomtatas() unconverted.
    std::string futas(const HonapBeErtekek& p, bool uzenet = true) {
        ev.hordozoEredmenyek();  // the rows of sor() with their results
        iras();
        if (uzenet) ui->expectMessage(NINCS_DOLGOZO);
        DolgSzabLista(p);
        EXPECT_TRUE(ui->done()) << ui->report();
        return toUtf8(nyomtatas());
    }
    // Returns the whole line around the first occurrence of the name, without its line end, or an
    // empty string when the name is missing. On the first line of the text rfind() finds nothing,
    // and npos + 1 wraps to 0, the start.
    static std::string sora(const std::string& s, const std::string& nev) {
        const std::size_t p = s.find(nev);
        if (p == std::string::npos) return {};
        const std::size_t a = s.rfind('\n', p) + 1;
        return s.substr(a, s.find("\r\n", p) - a);
    }
};

TEST_F(DolgSzabListaTeszt, FirstHalfYearWithLeavers) {
    const std::string s = futas(parameter(1, 6));
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "dolg_szab_lista.txt"));
    // Béla (1), Csaba (7) and Dóra (48) have no leave entitlement.
    EXPECT_EQ(s.find("Nagy Béla"), std::string::npos);
    EXPECT_EQ(s.find("Tóth Csaba"), std::string::npos);
    EXPECT_EQ(s.find("Szabó Dóra"), std::string::npos);
    EXPECT_EQ(elofordulas(s, "Kiss Anna"), 1u);
    // 3 + E 29 + 2 + 5 = 39; taken 1 + 4; paid off 2; remaining 32.
    const std::string f = toUtf8(KarakterIsmetles(20, 1));
    EXPECT_EQ(sora(s, "Kiss Anna"), "  1 " + JobbraTolt("Kiss Anna", 38) +
                                        "      3   20       9     7 " + f +
                                        "      39      5        2      32");
}

TEST_F(DolgSzabListaTeszt, LeaversOnlyWhenAskedAndTheirLaterMonths) {
    // Ede left on March 31. With leavers off, end months June and March drop him, and end month
    // February keeps him, since he was still employed then.
    std::string s = futas(parameter(1, 6, false));
    EXPECT_EQ(s.find("Fekete Ede"), std::string::npos);
    s = futas(parameter(3, 3, false));
    EXPECT_EQ(s.find("Fekete Ede"), std::string::npos) << "left in the end month";
    s = futas(parameter(1, 2, false));
    EXPECT_NE(s.find("Fekete Ede"), std::string::npos) << "left after the end month";
    s = futas(parameter(1, 6, true));
    // With leavers on, his line shows the one day taken in March and nothing paid off.
    EXPECT_NE(sora(s, "Fekete Ede").find("      1        0"), std::string::npos)
        << sora(s, "Fekete Ede");
}

TEST_F(DolgSzabListaTeszt, StartAfterEndAndNegativeRemainder) {
    // From month 6 to month 1 no month is added up, so April's days do not count: 42 taken, 0 paid
    // off, and 39 - 42 = -3.
    ev.csaladok[0].kivettszab = 42;
    const std::string s = futas(parameter(6, 1));
    const std::string sor = sora(s, "Kiss Anna");
    EXPECT_EQ(sor.substr(sor.size() - 7), "     -3");
    EXPECT_NE(sor.find("     42        0      -3"), std::string::npos) << sor;
}

TEST_F(DolgSzabListaTeszt, MonthZeroIsRefused) {
    iras();
    // A zero at either end is refused. The refusal is the one message queued, so the list stops
    // before it reports the missing employee, and no preview opens.
    for (auto [kezd, vege] : {std::pair{0, 6}, std::pair{1, 0}}) {
        ui->expectMessage("Válasszon hónapot!");
        DolgSzabLista(parameter(kezd, vege));
        EXPECT_TRUE(ui->done()) << ui->report();
    }
    EXPECT_EQ(elonezetek(), 0);
}

TEST_F(DolgSzabListaTeszt, PostalCodeFilter) {
    ev.munkaadatok[4].mhirsz.set("2000");  // Ede
    // Part of a postal code is enough to keep Anna, while Ede's 2000 is dropped.
    const std::string s = futas(parameter(1, 6, true, "11"));
    EXPECT_NE(s.find(Kozepre("A kimutatás szűkítve \"11\" irányítószámra", 80) + "\r\n"),
              std::string::npos);
    EXPECT_NE(s.find("Kiss Anna"), std::string::npos);
    EXPECT_EQ(s.find("Fekete Ede"), std::string::npos);
}

TEST_F(DolgSzabListaTeszt, SkippedKindsNeverAppear) {
    for (Integer j : {1, 4, 6, 7, 22, 27, 29, 30, 47, 48, 50, 53}) {
        // Index 0 is Anna's active relationship. Her other one is inactive, so her name could
        // appear through this one alone.
        ev.jogviszonyok[0].jelleg = j;
        EXPECT_EQ(futas(parameter(1, 12)).find("Kiss Anna"), std::string::npos) << j;
    }
    // The reverse check asks the predicate directly. Kinds such as 28 and 49 lie between skipped
    // ones, so a test by range would wrongly drop them.
    for (Integer j : {0, 2, 5, 28, 49}) EXPECT_FALSE(szabadsagNelkuliJelleg(j)) << j;
}

TEST_F(DolgSzabListaTeszt, PageLengthInEliteLines) {
    // 10 lines x 11 / 9 = 12.2: the header's 6 and 7 lines make a page.
    ev.lapBeallitas(10);
    // None of the ten gets a leave record, and they are listed all the same.
    for (Integer ssz = 20; ssz < 30; ++ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
        JVtype jv = jogviszonyRekord(ssz, 1, 0, "2024.01.01");
        jv.aktiv = 1;
        ev.jogviszonyok.push_back(jv);
        ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
    }
    const std::string s = futas(parameter(1, 1));
    EXPECT_EQ(elofordulas(s, "Dolgozók szabadság felhasználása"), 2u);
    EXPECT_NE(s.find(" Oldal:  2"), std::string::npos);
    const std::size_t lap = s.find('\f');
    // The 7 lines of the first page are Anna, Ede and five of the new employees: 6 + 7 = 13 is the
    // first count above 12.2. The other five go to the second page.
    EXPECT_EQ(elofordulas(s.substr(0, lap), "Dolgozó 2"), 5u);
}

}  // namespace
}  // namespace lbx::test
