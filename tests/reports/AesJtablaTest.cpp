// The tax and contribution base table: the twelve sums of a relationship, the
// member's KIVA floor, the hidden and the printed relationships, the page
// break after 26 lines, the missing employee and month 0.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/tax/AesJtabla.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// The sums are checked at two levels: sumok() takes the twelve figures of one relationship
// straight from the calculation, tabla() goes through the whole printed page.
class AesJteszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        CONFIGnullazas();
        CONFIGrek.adomod = 1;
        CONFIGrek.kivakezd.setRaw(URES_DATUM);
        CONFIGrek.kivavege.setRaw(URES_DATUM);
        // The relationship without employee only where a test wants it.
        ev.jogviszonyok.pop_back();
        // The work data of the same relationship goes too, so that the two lists stay in step.
        ev.munkaadatok.pop_back();
    }
    void munkaido(int honap, Integer ssz, int napok, int kieso) {
        HMItype h = hmiHonap(ssz, 1, 1, 1, honap);
        h.szamlalo[hmiSzamlalo::naptari] = napok;
        h.szamlalo[hmiSzamlalo::kieso] = kieso;
        ev.hmid[honap].push_back(h);
    }
    // iras() has to run before AesJepites(), which builds the working data for the months;
    // AesJsor() then adds up relationship 1 of the employee.
    aesj::AesJosszegek sumok(Integer ssz, int kezd, int vege) {
        iras();
        const aesj::AesJmunka w = aesj::AesJepites(kezd, vege);
        return aesj::AesJsor(w, ssz, 1);
    }
    std::string tabla(int kezd, int vege) {
        iras();
        aesj::AdoalapTabla({kezd, vege});
        return toUtf8(nyomtatas());
    }
};

TEST_F(AesJteszt, TheTwelveSums) {
    BJtype& b = ev.eredmeny(3, 1, 300000);
    b.adoalap = 300000;
    b.szjam = 45000;
    b.szjakem = 5000;
    b.kulonal = 1000;
    b.szjak = 150;
    b.SzocAlap = 300000;
    b.SzocAdo = 39000;
    b.SzocKedv = 4000;
    b.KIVAa = 10;
    b.KIVAcB = 20;
    b.KIVAcE = 30;
    b.KIVAk = 7;
    b.anyugdd = 300000;
    b.nyugdd = 30000;
    b.aegbiztd = 300000;
    b.egbiztd = 21000;
    b.MEPJD = 4500;
    b.csalkedvjar_t = 500;
    BJtype& tb = ev.eredmeny(4, 1, 100000);
    tb.TBalapUj = 100000;
    tb.TBjarUj = 18500;
    tb.anyugdd = 100000;  // no pension base beside the unified one
    tb.COVSzocKedvAlap = 50000;
    tb.SzocAdo = 6500;  // not counted beside a COVID base
    ev.sor(3, 1, "2122", 13000);
    const aesj::AesJosszegek o = sumok(1, 3, 4);
    // The second sum is 45 000 - 5 000. Row 2122 adds its 13 000 to the social tax and, at 13%, a
    // base of 100 000, so the fifth sum is 300 000 + 100 000 + 50 000 and the sixth 39 000 - 4 000
    // + 13 000. The seventh adds the three KIVA items (10 + 20 + 30), while KIVAk stays apart as
    // the eighth.
    const aesj::AesJosszegek vart = {
        300000, 40000, 1000,   150,   400000 + 50000, 35000 + 13000,
        60,     7,     300000, 30000, 400000,         21000 + 4500 - 500 + 18500};
    for (std::size_t k = 0; k < o.size(); ++k) EXPECT_DOUBLE_EQ(o[k], vart[k]) << "sum " << k + 1;
}

TEST_F(AesJteszt, KivaFloorOfAMember) {
    struct Eset {
        Integer adomod;
        int kieso;
        double vart;
    };
    // The floor is 10 905 a day for at most 30 days: 31 days count as 30 (327 150), 31 - 3 = 28
    // days give 305 340. Without KIVA the result's own 1 000 stays.
    const Eset esetek[] = {{1, 0, 327150}, {1, 3, 305340}, {0, 0, 1000}};
    for (const Eset& e : esetek) {
        ev = RiportEv::minta();
        // The fresh sample brings back the relationship without employee that SetUp() removed, so
        // it is taken out again.
        ev.jogviszonyok.pop_back();
        ev.munkaadatok.pop_back();
        CONFIGrek.adomod = e.adomod;
        ev.eredmeny(3, 2, 100000).KIVAa = 1000;
        munkaido(3, 2, 31, e.kieso);
        EXPECT_DOUBLE_EQ(sumok(2, 3, 3)[6], e.vart) << e.adomod << " " << e.kieso;
    }
}

TEST_F(AesJteszt, PrintedTable) {
    BJtype& a = ev.eredmeny(3, 1, 300000);
    a.adoalap = 300000;
    a.szjam = 45000;
    a.SzocAlap = 300000;
    a.SzocAdo = 39000;
    ev.sor(3, 1, "2122", 13000);
    BJtype& c = ev.eredmeny(3, 3, 0);  // +5 000 and -5 000: printed
    // The two amounts cancel out, so the line appears only if each sum is tested for zero by
    // itself, not their total.
    c.adoalap = 5000;
    c.kulonal = -5000;
    ev.eredmeny(3, 5, 0);  // all zero: hidden
    ev.eredmeny(3, 2, 100000);
    munkaido(3, 2, 31, 0);
    const std::string k = tabla(1, 3);
    EXPECT_TRUE(goldenEgyezik(fromUtf8(k), "aesj_negyedev.txt"));
    EXPECT_NE(k.find("     3  1 Tóth Csaba "), std::string::npos);
    EXPECT_EQ(k.find("Fekete Ede"), std::string::npos);
    // Row 2122 counts here as well: 300 000 + 13 000 / 13% = 400 000 and 39 000 + 13 000 = 52 000.
    EXPECT_NE(k.find(OsszegFormaz(9, 0, 400000) + " " + OsszegFormaz(9, 0, 52000)),
              std::string::npos);
    EXPECT_NE(k.find(OsszegFormaz(9, 0, 327150)), std::string::npos);
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(AesJteszt, TwentySixLinesAPage) {
    // Numbers 10 to 39 make 30 lines: 10 to 35 fill the first page with 26, and the other four go
    // to the second. At 1 000 each, the feet show 26 000 and 30 000.
    for (Integer s = 10; s < 40; ++s) {
        ev.dolgozok.push_back(nevesDolgozo(s, "Dolgozó", std::to_string(s)));
        ev.jogviszonyok.push_back(jogviszonyRekord(s, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(s, 1, 1, "2024.01.01"));
        ev.eredmeny(1, s, 1000).adoalap = 1000;
    }
    const std::string k = tabla(1, 1);
    const std::size_t lap2 = k.find("2. oldal");
    ASSERT_NE(lap2, std::string::npos);
    EXPECT_LT(k.find("    35  1 Dolgozó 35"), lap2);  // the 26th line
    EXPECT_GT(k.find("    36  1 Dolgozó 36"), lap2);
    // Two form feeds for two pages: the last page ends with one too.
    EXPECT_EQ(elofordulas(k, "\x0c"), 2u);
    // Every foot carries the totals so far.
    EXPECT_NE(k.find(OsszegFormaz(9, 0, 26000)), std::string::npos);
    EXPECT_NE(k.find(OsszegFormaz(9, 0, 30000)), std::string::npos);
}

TEST_F(AesJteszt, MissingEmployeeIsSkipped) {
    // The full sample replaces the one shortened in SetUp(). The table must report employee 9,
    // still print Kiss Anna and carry the note that the list is incomplete.
    ev = RiportEv::minta();  // relationship 9 has no employee
    ev.eredmeny(2, 9, 1000).adoalap = 1000;
    BJtype& b = ev.eredmeny(2, 1, 1000);
    b.adoalap = 7000;
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Dolgozó ssz.: 9");
    const std::string k = tabla(2, 2);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_NE(k.find("Kiss Anna"), std::string::npos);
    EXPECT_NE(k.find(HIANYOS_LISTA_SZOVEG), std::string::npos);
}

// A zero first month stops the run with a message before any preview opens, even though the last
// month is valid.
TEST_F(AesJteszt, MonthZeroIsRefused) {
    iras();
    ui->expectMessage("Válasszon hónapot!");
    aesj::AdoalapTabla({0, 3});
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
