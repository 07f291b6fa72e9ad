// Deduction history: the parts by year, the lower date, the sum and the
// correction of the stored outstanding amount.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "masterdata/obligations/TKMtortenet.h"
#include "tests/masterdata/KotelezettsegTeszt.h"

using namespace lbx;

namespace {

class TKMtortenet : public test::KotTeszt {
  protected:
    void SetUp() override {
        KotTeszt::SetUp();
        TKrek = tk(7, "123/2024", 100000, 80000);
        irC<TKtype>("TARTASIKOT.DTA", {tk(8, "123/2024", 1, 1), TKrek});
    }
    // The 2011 history file with 48-byte records.
    void regi2011(const std::vector<TKMtype>& recs) {
        std::string b;
        for (const TKMtype& r : recs) b.append(reinterpret_cast<const char*>(&r), TKM_2011_MERET);
        test::writeFile(cegFajl("2011/TARTKM.DTA"), b);
    }
    std::vector<std::string> sorok(const TKMlista& l) {
        std::vector<std::string> out;
        for (const ListaElem& e : l.sorok) out.push_back(e.sor);
        return out;
    }
};

}  // namespace

TEST_F(TKMtortenet, PartsByYearWithTheirHeadingsAndLines) {
    regi2011({tkm(7, 2011, 103, "123/2024", 1500), tkm(7, 2011, 3, "123/2024", 700),
              tkm(8, 2011, 4, "123/2024", 900)});
    irC<TKMtype>("2012/TARTKM.DTA", {tkm(7, 2012, 5, "123/2024", 2000, 2, 1)});
    irC<TKMtype>("TARTKOTMOZG.DTA",
                 {tkm(7, 2024, 12, "123/2024", 3000), tkm(7, 2025, 2, "123/2024", -250, 1, 3),
                  tkm(7, 2025, 1, "MAS", 999)});
    // The stored month 103 passes a lower date of 2011.05 ("2011.05" <= "2011.103"),
    // and is listed as 03; the movement of month 3 is before it.
    TKMlista l = TKMlistaBetoltes(TKrek, "2011.05.10");
    std::vector<std::string> v = sorok(l);
    ASSERT_GE(v.size(), 8u);
    EXPECT_EQ(v[0], "----------   Korábbi   -----------");
    EXPECT_EQ(v[1], "2011.03        1'500,00       ");
    EXPECT_EQ(v[2], "----------   2012. év  -----------");
    EXPECT_EQ(v[3], "2012.05        2'000,00   2  1");
    EXPECT_EQ(v[4], "----------   2014. év  -----------");
    EXPECT_EQ(v[14], "----------   2024. év  -----------");
    EXPECT_EQ(v[15], "2024.12        3'000,00   1  0");
    EXPECT_EQ(v[16], "---------- Aktuális év -----------");
    EXPECT_EQ(v[17], "2025.02         -250,00   1  3");
    ASSERT_EQ(v.size(), 18u);
    EXPECT_TRUE(l.sorok[17].jelolt);
    EXPECT_FALSE(l.sorok[15].jelolt);
    EXPECT_DOUBLE_EQ(l.osszeg, 1500 + 2000 + 3000 - 250);
}

TEST_F(TKMtortenet, LowerDateLeavesOutEarlierPartsYearsAndMonths) {
    regi2011({tkm(7, 2011, 3, "123/2024", 700)});
    irC<TKMtype>("TARTKOTMOZG.DTA",
                 {tkm(7, 2024, 5, "123/2024", 100), tkm(7, 2024, 6, "123/2024", 200)});
    std::vector<std::string> v = sorok(TKMlistaBetoltes(TKrek, "2024.06.15"));
    EXPECT_EQ(v, (std::vector<std::string>{"----------   2024. év  -----------",
                                           "2024.06          200,00   1  0",
                                           "---------- Aktuális év -----------"}));
}

TEST_F(TKMtortenet, LowerDateIsTheEarliestEntryOfTheEmployee) {
    test::rekordokIrasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"),
                                {test::jogviszonyRekord(7, 1, 0, "2019.03.01"),
                                 test::jogviszonyRekord(8, 1, 0, "2001.01.01"),
                                 test::jogviszonyRekord(7, 2, 0, "2016.09.12")});
    EXPECT_EQ(TKMalsoDatum(7), "2016.09.12");
    EXPECT_EQ(TKMalsoDatum(9), "");
}

TEST_F(TKMtortenet, CorrectionStoresTheFullAmountLessTheDeductions) {
    irC<TKMtype>("TARTKOTMOZG.DTA",
                 {tkm(7, 2025, 1, "123/2024", 10000), tkm(7, 2025, 2, "123/2024", 20000)});
    TKMlista l = TKMlistaBetoltes(TKrek, "");
    EXPECT_TRUE(l.javithato);
    EXPECT_DOUBLE_EQ(l.osszeg, 30000);

    ui->expectAsk(TKM_JAVITAS_KERDES, false);
    EXPECT_FALSE(TKMjavitas(l.osszeg));
    EXPECT_DOUBLE_EQ(olvC<TKtype>("TARTASIKOT.DTA")[1].hatra, 80000);

    ui->expectAsk(TKM_JAVITAS_KERDES, true);
    ASSERT_TRUE(TKMjavitas(l.osszeg));
    std::vector<TKtype> recs = olvC<TKtype>("TARTASIKOT.DTA");
    EXPECT_DOUBLE_EQ(recs[1].hatra, 70000);
    EXPECT_DOUBLE_EQ(recs[0].hatra, 1);
    EXPECT_FALSE(TKMlistaBetoltes(TKrek, "").javithato);
}

// The correction changes only the outstanding amount, on the obligation as
// the file holds it when it is stored: what a colleague changed after the
// history was opened (here the beneficiary's name) stays.
TEST_F(TKMtortenet, CorrectionKeepsWhatAColleagueChangedMeanwhile) {
    irC<TKMtype>("TARTKOTMOZG.DTA", {tkm(7, 2025, 1, "123/2024", 10000)});
    TKMlista l = TKMlistaBetoltes(TKrek, "");
    std::vector<TKtype> recs = olvC<TKtype>("TARTASIKOT.DTA");
    recs[1].kedvn.set("Új Név");
    irC<TKtype>("TARTASIKOT.DTA", recs);
    ui->expectAsk(TKM_JAVITAS_KERDES, true);
    ASSERT_TRUE(TKMjavitas(l.osszeg));
    const std::vector<TKtype> most = olvC<TKtype>("TARTASIKOT.DTA");
    EXPECT_DOUBLE_EQ(most[1].hatra, most[1].ossz - 10000);
    EXPECT_EQ(Levag(most[1].kedvn.get()), "Új Név");
    EXPECT_EQ(Levag(TKrek.kedvn.get()), "Új Név");
}

TEST_F(TKMtortenet, CorrectionIsOfferedOnlyWhenItMakesSense) {
    struct Eset {
        const char* nev;
        double ossz, hatra;
        std::vector<TKMtype> mozgasok;
        bool javithato;
    } esetek[] = {
        {"stored amount agrees, to the forint",
         100000,
         69999.6,
         {tkm(7, 2025, 1, "123/2024", 30000)},
         false},
        {"no full amount, deductions on record", 0, 0, {tkm(7, 2025, 1, "123/2024", 30000)}, false},
        {"a later year in the file, any employee's",
         100000,
         80000,
         {tkm(7, 2025, 1, "123/2024", 30000), tkm(9, 2026, 1, "X", 5)},
         false},
        {"differs", 100000, 80000, {tkm(7, 2025, 1, "123/2024", 30000)}, true},
    };
    for (const Eset& e : esetek) {
        irC("TARTKOTMOZG.DTA", e.mozgasok);
        TKtype t = tk(7, "123/2024", e.ossz, e.hatra);
        EXPECT_EQ(TKMlistaBetoltes(t, "").javithato, e.javithato) << e.nev;
    }
}
