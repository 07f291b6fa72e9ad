// The monthly settlement of the weekly payments: the work records built from
// the month's payroll results and weekly payments, the relationships of the
// month, the printout with its narrowing, page breaks and summary.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Globalis.h"
#include "payroll/weekly/HetiElszamolas.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/payroll/HetiTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

class HetiElszamolas : public HetiTeszt {
  protected:
    void SetUp() override {
        HetiTeszt::SetUp();
        dolgozo(5, "Kiss", "Anna", "2024.01.01", URES_DATUM, "1234");
        dolgozo(6, "Nagy", "Béla", "2024.01.01", URES_DATUM, "5000");
        dolgozo(7, "Tóth", "Csaba", "2024.01.01", "2025.02.28", "1200");  // left before March
        dolgozo(8, "Varga", "Dóra", "2024.01.01", "2025.03.15", "1299");  // leaves in March

        BJtype b = berjRekord(5, 1, 1, 1);
        b.brutto = 300000;
        b.ledolgoz = 250000;
        b.tavoldij = 10000;
        b.szjam = 45000;
        b.nyugdd = 30000;
        b.egbiztd = 21000;
        b.MEPJD = 4500;
        b.nettohoz = 5000;
        ev.berj[3] = {b};
        ev.berd[3] = {berdSor(5, 1, 1, 1, "1101", 300000), berdSor(5, 1, 1, 1, "16012", 12000)};
        HMItype h = hmiHonap(5, 1, 1, 1, 3);
        napKod(h, 10, 11, 2);
        ev.hmid[3] = {h};
    }

    void hetiFizetesek(int honap = 3) {
        HBtype t = fizetes(5, 1, "2025.03.07", 100000, true);
        t.levonas = 5000;
        t.utalva = 40000;
        HBtype e = fizetes(5, 2, "2025.03.14", 20000);
        e.levonas = 1000;
        e.utalva = 5000;
        (void)honap;
        hetiberIras({e, fizetes(6, 1, "2025.03.21", 10000), t, fizetes(5, 3, "2025.04.04", 999),
                     fizetes(8, 1, "2025.03.07", 3000)});
    }
    static std::vector<heti::HTtype> htfile() {
        return rekordokOlvasasa<heti::HTtype>(pathJoin({ProgramKonyvtar, "htfile.dta"}));
    }
    static std::size_t db(const std::string& s, const std::string& mit) {
        std::size_t n = 0;
        for (std::size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
        return n;
    }
};

TEST_F(HetiElszamolas, RelationshipsOfTheMonthAndTheDefaultMonth) {
    const JVtype& tavozott = ev.jogviszonyok[2];
    const JVtype& kozepen = ev.jogviszonyok[3];
    EXPECT_FALSE(heti::JogviszonyHonapban(tavozott, 3));
    EXPECT_TRUE(heti::JogviszonyHonapban(tavozott, 2));
    EXPECT_TRUE(heti::JogviszonyHonapban(kozepen, 3));
    EXPECT_FALSE(heti::JogviszonyHonapban(kozepen, 4));
    JVtype belepo = jogviszonyRekord(9, 1, 0, "2025.03.31");
    belepo.aktiv = 1;
    EXPECT_TRUE(heti::JogviszonyHonapban(belepo, 3));
    EXPECT_FALSE(heti::JogviszonyHonapban(belepo, 2));
    belepo.aktiv = 0;
    EXPECT_FALSE(heti::JogviszonyHonapban(belepo, 3));

    EXPECT_EQ(heti::HetiElszAlapHonap(), 2);
    MaiDatum = "2025.01.20";
    EXPECT_EQ(heti::HetiElszAlapHonap(), 1);
}

TEST_F(HetiElszamolas, TheWorkFileHoldsMonthRecordsFollowedByTheirPayments) {
    ev.iras();
    hetiFizetesek();
    heti::ElszFeltolt(3, "");
    const std::vector<heti::HTtype> ht = htfile();
    ASSERT_EQ(ht.size(), 7u);  // 5, 6, 8 and their four payments of March
    EXPECT_EQ(ht[0].ssz, 5);
    EXPECT_TRUE(ht[0].havi);
    EXPECT_EQ(ht[0].irsz.get(), "1234");
    EXPECT_EQ(ht[0].szabnap, 2);
    EXPECT_EQ(ht[0].szabjov, 20000);
    EXPECT_EQ(ht[0].ledolgjov, 250000);
    EXPECT_EQ(ht[0].unnepjov, 30000);
    EXPECT_EQ(ht[0].gyed, 12000);
    EXPECT_EQ(ht[0].hetiossz, 120000);
    EXPECT_EQ(ht[0].jarossz, 45000 + 21000 + 4500 + 30000);
    EXPECT_EQ(ht[0].netto, 300000 + 5000 - 30000 - 21000 - 45000 - 4500);

    const heti::HTtype& t = ht[1];  // the full computation of the 7th, then the advance
    EXPECT_FALSE(t.havi);
    EXPECT_EQ(t.datum.get(), "2025.03.07");
    EXPECT_EQ(t.szja, 15000);
    EXPECT_EQ(t.egbpenz, 7000);
    EXPECT_EQ(t.nyugdij, 10000);
    EXPECT_EQ(t.mepj, 1500);
    EXPECT_EQ(t.brutto - t.jarossz, 66500);
    EXPECT_EQ(t.egyeblev, 5000);
    EXPECT_EQ(t.netto, 40000);
    EXPECT_EQ(t.kifizetve, 21500);
    const heti::HTtype& e = ht[2];
    EXPECT_EQ(e.datum.get(), "2025.03.14");
    EXPECT_EQ(e.szja, 0);
    EXPECT_EQ(e.egyeblev, 1000);  // an advance carries its deduction, transfer and cash
    EXPECT_EQ(e.netto, 5000);
    EXPECT_EQ(e.kifizetve, 14000);
    EXPECT_EQ(ht[3].ssz, 6);
    EXPECT_EQ(ht[5].ssz, 8);  // leaving on the 15th: settled
}

TEST_F(HetiElszamolas, PrintoutWholeAndNarrowedToAPostalCode) {
    ev.iras();
    hetiFizetesek();
    heti::ElszFeltolt(3, "");
    heti::ElszNyomt(3, "");
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "heti_elszamolas.txt"));

    heti::ElszNyomt(3, "12");
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "heti_elszamolas_12.txt"));
    EXPECT_EQ(db(k, fromUtf8("adatainak")), 0u);
    EXPECT_EQ(db(k, "Kiss Anna"), 1u);
    EXPECT_EQ(db(k, "Varga"), 1u);
    EXPECT_EQ(db(k, "Nagy"), 0u);
    EXPECT_EQ(db(k, "2025.03.21"), 0u);
}

TEST_F(HetiElszamolas, PageBreaksInsideABlockAndBeforeTheSummary) {
    ev.jogviszonyok.resize(1);
    ev.iras();
    const auto lapok = [&](int n) {
        std::vector<HBtype> f;
        for (int i = 1; i <= n; ++i) f.push_back(fizetes(5, i, "2025.03.10", 100));
        hetiberIras(f);
        heti::ElszFeltolt(3, "");
        heti::ElszNyomt(3, "");
        return nyomtatas();
    };
    // Header 6, block head 10 (with the net addition) and 2 weekly heads, n
    // lines, 3 month-end lines; the summary needs 11 more below the limit of
    // 56 * 11 / 9.
    EXPECT_EQ(db(lapok(36), "\x0c"), 1u);
    std::string k = lapok(37);
    EXPECT_EQ(db(k, "\x0c"), 2u);
    EXPECT_EQ(db(k, "Oldal:   2"), 1u);
    EXPECT_EQ(db(k, fromUtf8("adatainak folytatása")), 0u);

    k = lapok(55);  // the 51st weekly line reaches 69
    EXPECT_EQ(db(k, "\x0c"), 2u);
    const std::string masodik = k.substr(k.find('\x0c') + 1);
    EXPECT_EQ(db(masodik, fromUtf8("Kiss Anna adatainak folytatása")), 1u);
    EXPECT_EQ(db(masodik, "  2025.03.10 "), 4u);
    EXPECT_EQ(db(masodik, fromUtf8("Összesítő adatok")), 1u);
}

// 2025 law: the month's contribution is the TB contribution, 18.5 % of the
// gross. March of Kiss Anna: gross 400 000, TB contribution 74 000, income tax
// 60 000; two advances of 50 000 (the 7th transferred, the 14th paid in cash)
// withdrawn from the net as 100 000. Contributions and tax 60 000 + 74 000 =
// 134 000, net 400 000 - 134 000 = 266 000; what remains after the withdrawal
// is 400 000 - 74 000 - 60 000 - 100 000 = 166 000, transferred at the month's
// end; cash at the month's end 400 000 - 134 000 - 166 000 - 50 000 - 50 000
// = 0. Paid in the month 50 000 + 50 000 + 166 000 = 266 000, the net.
TEST_F(HetiElszamolas, A2025MonthSettlesTheTbContribution) {
    ev.jogviszonyok.resize(1);
    BJtype b = berjRekord(5, 1, 1, 1);
    b.brutto = 400000;
    b.ledolgoz = 400000;
    b.TBalapUj = 400000;
    b.TBjarUj = 74000;
    b.szjam = 60000;
    b.egyeble = 100000;
    ev.berj[3] = {b};
    ev.berd[3] = {berdSor(5, 1, 1, 1, "1101", 400000), berdSor(5, 1, 1, 1, "900129", 100000)};
    ev.hmid[3] = {hmiHonap(5, 1, 1, 1, 3)};
    ev.iras();
    HBtype utalt = fizetes(5, 1, "2025.03.07", 50000);
    utalt.utalva = 50000;
    hetiberIras({utalt, fizetes(5, 2, "2025.03.14", 50000)});
    heti::ElszFeltolt(3, "");
    const std::vector<heti::HTtype> ht = htfile();
    ASSERT_EQ(ht.size(), 3u);
    EXPECT_EQ(ht[0].jarossz, 134000);
    EXPECT_EQ(ht[0].netto, 166000);
    heti::ElszNyomt(3, "");
    const std::string k = nyomtatas();
    EXPECT_EQ(db(k, fromUtf8(" Összes jár+SZJA: 134'000 Nettó jöv.:   266'000")), 1u) << k;
    EXPECT_EQ(db(k, fromUtf8("  Hóközi kifizetés: 50'000  Hóközi utalás: 50'000  Hóvégi "
                             "kifizetés:      0  Hóvégi utalás: 166000")),
              1u);
    EXPECT_EQ(db(k, fromUtf8("Hóvégi kifizetés:       0  Hóvégi utalás: 166'000")), 1u)
        << "the summary";
}

}  // namespace
}  // namespace lbx::test
