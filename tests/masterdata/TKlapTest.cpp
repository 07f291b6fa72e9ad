// The obligation sheet's rules: what a new sheet shows, the texts taken back
// into the record, and storing with the duplicate decision-number test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "masterdata/obligations/TKlap.h"
#include "tests/masterdata/KotelezettsegTeszt.h"

using namespace lbx;

namespace {

class TKlap : public test::KotTeszt {};

}  // namespace

TEST_F(TKlap, NewObligationOpensActiveWithTheFirstItemsAndZeroAmounts) {
    TKnullazas();
    TKlapMezok m = TKrekFeltoltes(TKrek);
    EXPECT_TRUE(m.aktiv);
    EXPECT_STREQ(TK_FAJTAK[m.fajta], "Gyermektartás");
    EXPECT_STREQ(TK_ELRENDELOK[m.elrend], "Bíróság");
    EXPECT_EQ(m.vht63, 0);
    for (const std::string* a : {&m.ossz, &m.hatra, &m.hszaz, &m.hmin}) EXPECT_EQ(*a, "0");
    EXPECT_EQ(m.kelte, "");
    EXPECT_EQ(m.banksz, "");
    EXPECT_FALSE(TKrogzitheto(m.hatsz));

    EXPECT_EQ(TKkelteBelepeskor(URES_DATUM), "2025.03.14");
    EXPECT_EQ(TKkelteBelepeskor("2024.11.30"), "2024.11.30");
}

TEST_F(TKlap, StoreButtonNeedsADecisionNumber) {
    for (const char* s : {"", "   "}) EXPECT_FALSE(TKrogzitheto(s)) << '"' << s << '"';
    EXPECT_TRUE(TKrogzitheto(" 1 "));
}

TEST_F(TKlap, ControlsIntoTheRecord) {
    struct Eset {
        const char* szoveg;
        double ertek;
    } esetek[] = {{"1 000", 1000}, {"12,5", 12.5}, {"2.5", 2.5}, {"abc", 0}, {"1-2", 0}, {"", 0}};
    for (const Eset& e : esetek) {
        TKlapMezok m;
        m.ossz = e.szoveg;
        TKtype r{};
        TKrekMentes(m, r);
        EXPECT_DOUBLE_EQ(r.ossz, e.ertek) << e.szoveg;
    }

    TKlapMezok m;
    m.aktiv = false;
    m.hatsz = "123/2024";
    m.vhugysz = "  VH-12  ";
    m.kedvn = "Nagy Béla";
    m.megj = "Bíróság";
    m.kelte = "2025.02.03";
    m.banksz = "        -        -        ";
    m.fajta = 4;
    m.hatra = "80000";
    TKtype r{};
    r.aktiv = 1;
    TKrekMentes(m, r);
    EXPECT_EQ(r.aktiv, 0);
    EXPECT_EQ(r.hatsz.get(), "123/2024            ");
    EXPECT_EQ(r.vhugysz.get(), "VH-12");
    EXPECT_EQ(r.kedvn.hossz, 40);
    EXPECT_EQ(r.megj.hossz, 50);
    EXPECT_EQ(r.kelte.get(), "2025.02.03");
    EXPECT_EQ(r.banksz.get(), "        -        -        ");
    EXPECT_EQ(r.fajta, 4);
    EXPECT_DOUBLE_EQ(r.hatra, 80000);

    // Back on the sheet: trimmed texts and the general number form.
    r.hszaz = 33.5;
    TKlapMezok vissza = TKrekFeltoltes(r);
    EXPECT_EQ(vissza.hatsz, "123/2024");
    EXPECT_EQ(vissza.kedvn, "Nagy Béla");
    EXPECT_EQ(vissza.hszaz, "33,5");
    EXPECT_EQ(vissza.hatra, "80000");
}

TEST_F(TKlap, NewObligationIsStoredAfterEveryRecordUnlessTheEmployeeHasItsNumber) {
    irC<TKtype>("TARTASIKOT.DTA", {tk(7, "123/2024"), tk(8, "555")});
    TKlapMezok m;
    m.hatsz = "123/2024";
    TKnullazas();
    TKrekMentes(m, TKrek);
    ui->expectMessage(TK_DUPLIKALT_UJ);
    EXPECT_FALSE(TKlapTarolas(-1));
    EXPECT_EQ(olvC<TKtype>("TARTASIKOT.DTA").size(), 2u);
    EXPECT_TRUE(naplo().empty());

    // The same number at another employee.
    DRrek.ssz = 8;
    m.hatsz = "123/2024";
    TKnullazas();
    TKrekMentes(m, TKrek);
    ASSERT_TRUE(TKlapTarolas(-1));
    std::vector<TKtype> recs = olvC<TKtype>("TARTASIKOT.DTA");
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[2].ssz, 8);
    EXPECT_EQ(recs[2].hatsz.get(), "123/2024            ");
    EXPECT_EQ(recs[2].aktiv, 1);
    EXPECT_EQ(naplo(), std::vector<std::string>{"123/2024 felvitel"});
}

TEST_F(TKlap, ChangedObligationIsNoDuplicateOfItselfButOfAnotherOne) {
    irC<TKtype>("TARTASIKOT.DTA", {tk(7, "A1"), tk(8, "B1"), tk(7, "A2")});
    TKrek = tk(7, "A2");
    TKrek.ossz = 5000;
    ASSERT_TRUE(TKlapTarolas(2, tk(7, "A2")));
    EXPECT_DOUBLE_EQ(olvC<TKtype>("TARTASIKOT.DTA")[2].ossz, 5000);
    EXPECT_EQ(naplo(), std::vector<std::string>{"A2 módosítás"});

    const TKtype tarolt = olvC<TKtype>("TARTASIKOT.DTA")[2];
    TKrek = tk(7, "A1");
    ui->expectMessage(TK_DUPLIKALT_MODOSITAS);
    EXPECT_FALSE(TKlapTarolas(2, tarolt));
    EXPECT_EQ(olvC<TKtype>("TARTASIKOT.DTA")[2].hatsz.get(), "A2                  ");

    // The stored 20 characters are compared: another case is another number.
    TKrek = tk(7, "a1");
    EXPECT_TRUE(TKlapTarolas(2, tarolt));
}

// A sheet opened from a line, stored after a colleague deleted an earlier
// obligation of the file: it writes over the record it opened, where that
// stands now; one gone or changed meanwhile is refused and nothing changes.
TEST_F(TKlap, TheSheetStoresOverTheRecordItOpenedOrIsRefused) {
    const TKtype a1 = tk(7, "A1"), b1 = tk(8, "B1"), a2 = tk(7, "A2", 1000, 800);
    irC<TKtype>("TARTASIKOT.DTA", {a1, b1, a2});
    const std::vector<char> mutatott(reinterpret_cast<const char*>(&a2),
                                     reinterpret_cast<const char*>(&a2) + sizeof(TKtype));
    irC<TKtype>("TARTASIKOT.DTA", {b1, a2});  // the colleague deleted A1
    ASSERT_EQ(TKmegnyitas(mutatott, 2), 1);
    EXPECT_EQ(std::memcmp(&TKrek, &a2, sizeof(TKtype)), 0);
    const TKtype megnyitott = TKrek;
    TKrek.ossz = 5000;
    ASSERT_TRUE(TKlapTarolas(2, megnyitott));
    std::vector<TKtype> recs = olvC<TKtype>("TARTASIKOT.DTA");
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(std::memcmp(&recs[0], &b1, sizeof(TKtype)), 0);
    EXPECT_DOUBLE_EQ(recs[1].ossz, 5000);
    EXPECT_EQ(naplo(), std::vector<std::string>{"A2 módosítás"});

    // Changed by the colleague after the sheet opened it, or deleted.
    for (const std::vector<TKtype>& most :
         {std::vector<TKtype>{b1, tk(7, "A2", 1000, 700)}, std::vector<TKtype>{b1}}) {
        irC<TKtype>("TARTASIKOT.DTA", most);
        const std::string elotte = test::readFile(szintUtvonal(Szint::C, "TARTASIKOT.DTA"));
        TKrek = a2;
        TKrek.ossz = 6000;
        ui->expectMessage(TK_ELTUNT_MENTES);
        EXPECT_FALSE(TKlapTarolas(1, a2));
        EXPECT_EQ(test::readFile(szintUtvonal(Szint::C, "TARTASIKOT.DTA")), elotte);
        ui->expectMessage(TK_ELTUNT_MEGNYITAS);
        EXPECT_EQ(TKmegnyitas(mutatott, 1), -1);
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}
