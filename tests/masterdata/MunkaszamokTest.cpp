// Work numbers: the list's lines and their order, records found by the number
// in a line (a number stored twice included), storing, changing and deleting
// with the usage log.
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {
namespace {

MSZtype munkaszam(const std::string& kod, const std::string& nev,
                  const std::string& bank = "11111111-22222222-33333333") {
    MSZtype r{};
    MSZnullazas(r);
    r.kod.set(kod);
    r.Nev.set(JobbraTolt(nev, 40));
    r.Bank.set(bank);
    return r;
}

class Munkaszamok : public TorzsadatTeszt {
  protected:
    void iras(const std::vector<MSZtype>& recs) { rekordokIrasa(y("MSZAMOK.DTA"), recs); }
};

TEST_F(Munkaszamok, SortedLinesStillAddressTheirRecords) {
    iras({munkaszam("M20", "Raktár"), munkaszam("A10", "Iroda"), munkaszam("m15", "Műhely")});
    const std::vector<std::string> fajlSorrend = MSZlistaBetoltes(false);
    ASSERT_EQ(fajlSorrend.size(), 3u);
    EXPECT_EQ(fajlSorrend[0],
              "M20      " + JobbraTolt("Raktár", 40) + " 11111111-22222222-33333333         [0]");

    const std::vector<std::string> rendezett = MSZlistaBetoltes(true);
    ASSERT_EQ(rendezett.size(), 3u);
    const std::vector<std::string> vart = {"A10", "m15", "M20"};
    for (std::size_t i = 0; i < rendezett.size(); ++i) {
        SCOPED_TRACE(rendezett[i]);
        ASSERT_TRUE(MSZolvasas(ListaAzonosito(rendezett[i])));
        EXPECT_EQ(MSZrek.kod.get(), vart[i]);
        EXPECT_EQ(rendezett[i].substr(0, 3), vart[i]);
    }
}

TEST_F(Munkaszamok, ANumberStoredTwiceIsListedTwiceEachWithItsOwnRecord) {
    iras({munkaszam("K1", "Első"), munkaszam("K1", "Második")});
    const std::vector<std::string> sorok = MSZlistaBetoltes(true);
    ASSERT_EQ(sorok.size(), 2u);
    std::vector<std::string> nevek;
    for (const std::string& s : sorok) {
        ASSERT_TRUE(MSZolvasas(ListaAzonosito(s)));
        nevek.push_back(Levag(MSZrek.Nev.get()));
        EXPECT_NE(s.find(nevek.back()), std::string::npos);
    }
    EXPECT_NE(nevek[0], nevek[1]);
    EXPECT_FALSE(MSZolvasas(2));
}

TEST_F(Munkaszamok, StoringChangingAndDeletingAreLogged) {
    MSZnullazas();
    MSZrogzites({"  P-7  ", "Projekt", "12345678-12345678-12345678"}, {}, -1);
    MSZrogzites({"P-8", "Másik", ""}, {}, -1);
    auto recs = olvas<MSZtype>(y("MSZAMOK.DTA"));
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].kod.get(), "P-7");
    EXPECT_EQ(recs[0].Nev.get(), JobbraTolt("Projekt", 40));
    EXPECT_EQ(recs[0].Bank.get(), "12345678-12345678-12345678");
    EXPECT_EQ(MUSZrekFeltoltes(recs[0]).nev, "Projekt");

    ASSERT_TRUE(MSZolvasas(0));
    EXPECT_TRUE(MSZrogzites({"P-7", "Projekt új", "12345678-12345678-12345678"}, MSZrek, 0));
    recs = olvas<MSZtype>(y("MSZAMOK.DTA"));
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(Levag(recs[0].Nev.get()), "Projekt új");
    EXPECT_EQ(naploSzam(), 3u);

    const std::string elso = MSZlistaBetoltes(false).at(0);
    ui->expectAsk(MSZ_TORLES_KERDES, false);
    EXPECT_EQ(MSZtorles(elso), TorlesEredmeny::maradt);
    ui->expectAsk(MSZ_TORLES_KERDES, true);
    EXPECT_EQ(MSZtorles(elso), TorlesEredmeny::torolve);
    EXPECT_TRUE(ui->done()) << ui->report();
    recs = olvas<MSZtype>(y("MSZAMOK.DTA"));
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].kod.get(), "P-8");
    EXPECT_EQ(naploSzam(), 4u);
    EXPECT_EQ(MSZnev("P-8"), JobbraTolt("Másik", 40));
    EXPECT_EQ(MSZnev("P-7"), "");

    // The same line again, its work number gone: nothing else is deleted.
    ui->expectAsk(MSZ_TORLES_KERDES, true);
    ui->expectMessage("A munkaszámot időközben törölték vagy módosították");
    EXPECT_EQ(MSZtorles(elso), TorlesEredmeny::eltunt);
    EXPECT_EQ(olvas<MSZtype>(y("MSZAMOK.DTA")).size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
