// Group raise of base wages: which relationships are listed with which wage,
// ticking by amount, the change of the wage tables and the notice.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Fajlok.h"
#include "core/print/NyomtatFajl.h"
#include "masterdata/workdata/Beremeles.h"
#include "platform/Codepage.h"
#include "tests/support/Golden.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {
namespace {

class BeremelesTeszt : public TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        szabvanyosFajlnevek();
        ZorqYrek.nev.set("Minta Kft.");
        ZorqYrek.irsz.set("6720");
        ZorqYrek.varos.set("Szeged");
        ZorqYrek.cim.set("Fő tér 1.");
        ZorqYrek.adosz.set("12345678-2-06");
        DRtype kiss = nevesDolgozo(1, "Kiss", "Anna", "8412345678", "1980.05.06");
        kiss.szulhely.set("Szeged");
        kiss.avez_nev.set("Nagy");
        kiss.aker_nev.set("Éva");
        kiss.tajszam.set("123456788");
        ev.dolgozok = {kiss, nevesDolgozo(2, "Kovács", "Béla"), nevesDolgozo(3, "Tóth", "Ede"),
                       nevesDolgozo(4, "Szabó", "Ida")};
        ev.jogviszonyok = {jogviszonyRekord(1, 1, 0, "2025.01.01"),
                           jogviszonyRekord(2, 1, 0, "2025.01.01"),
                           jogviszonyRekord(3, 1, 0, "2025.01.01", "2025.02.28"),
                           jogviszonyRekord(4, 1, 47, "2025.01.01"),
                           jogviszonyRekord(9, 1, 0, "2025.01.01"),
                           jogviszonyRekord(4, 2, 0, "2025.01.01")};
        ev.munkaadatok = {munkaadatRekord(1, 1, 1, "2025.01.01", "2025.05.31"),
                          munkaadatRekord(1, 1, 2, "2025.06.01"),
                          munkaadatRekord(2, 1, 1, "2025.01.01"),
                          munkaadatRekord(3, 1, 1, "2025.01.01"),
                          munkaadatRekord(4, 1, 1, "2025.01.01"),
                          munkaadatRekord(4, 2, 1, "2025.01.01")};
        ev.munkaadatok[1].FEOR.set("2131    ");
        ev.munkaadatok[1].MKor.set("könyvelő");
        ev.munkaadatok[5].FEOR.set("9999    ");
        ev.munkaadatok[5].bermod = 1;
        bertabla = {bertablaSor(1, 1, 1, "1101", 200000), bertablaSor(1, 1, 2, "1201", 9000),
                    bertablaSor(1, 1, 2, "1101", 250000), bertablaSor(2, 1, 1, "1201", 5000),
                    bertablaSor(3, 1, 1, "1101", 250000), bertablaSor(4, 2, 1, "1101", 1500)};
    }
    void iras() {
        ev.iras();
        rekordokIrasa(y("BERTABLA.DTA"), bertabla);
        FEORtype f{};
        f.kod1.set("2131    ");
        f.nev1.set(std::string(60, ' '));
        f.kod.set("2512    ");
        f.nev.set("Könyvelő");
        rekordokIrasa(pathJoin({MunkaKonyvtar, "FEORTABL.DTA"}), std::vector<FEORtype>{f});
        FEORTABLfile.assign(pathJoin({MunkaKonyvtar, "FEORTABL.DTA"}));
    }
    std::vector<BeremelesSor> lista(double szuro = 0) {
        ui->expectMessage(
            "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az "
            "ügyfélszolgálatot!");
        return beremelesListaBetoltes(szuro);
    }
    std::string nyomtatas() { return toUtf8(readFile(NyomtatFile.path())); }
    BeremelesAdatok adatok(const char* ujber) {
        BeremelesAdatok a;
        a.ujber = ujber;
        a.hatalyDatum = "2025.04.01";
        a.kelt = "2025.03.14";
        return a;
    }
    std::vector<JRtype> bertabla;
};

TEST_F(BeremelesTeszt, ListsActiveRelationshipsWithTheirCurrentBaseWage) {
    iras();
    std::vector<BeremelesSor> s = lista();
    ASSERT_EQ(s.size(), 3u);  // no leaver, no kind 47, no relationship without its employee
    EXPECT_EQ(s[0].szoveg, "   1    1    2 Kiss Anna                 könyvelő           250'000");
    EXPECT_EQ(s[1].szoveg.substr(0, 15), "   2    1    1 ");
    EXPECT_EQ(s[1].szoveg.substr(s[1].szoveg.size() - 10), "         0");
    EXPECT_EQ(s[2].szoveg.substr(0, 15), "   4    2    1 ");
    for (const BeremelesSor& l : s) EXPECT_FALSE(l.jelolt);
    const BeremelesKulcs k = beremelesKulcs(s[2].szoveg);
    EXPECT_EQ(k.ssz * 100 + k.jvssz * 10 + k.JVMssz, 421);
    EXPECT_EQ(beremelesCimke(1, 3), "Kijelölve: 1, össz. dolgozó: 3");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BeremelesTeszt, TickingByTheOldWageTicksExactlyTheLinesShowingIt) {
    bertabla.push_back(bertablaSor(2, 1, 1, "1101", 250001));
    iras();
    ui->expectInput("Régi bér összege", "250000");
    const std::optional<double> x = kijelolesBruttoAlapjan("0");
    ASSERT_EQ(x, 250000.0);
    std::vector<BeremelesSor> s = lista(*x);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0].jelolt);
    EXPECT_FALSE(s[1].jelolt);
    EXPECT_FALSE(s[2].jelolt);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BeremelesTeszt, NoNewWageChangesNothing) {
    iras();
    const std::string eredeti = readFile(y("BERTABLA.DTA"));
    ui->expectMessage("Adja meg az új bért, amire változtassam!");
    EXPECT_FALSE(beremelesRogzites(adatok("abc"), {"   1    1    2 x"}));
    ui->expectAsk("Biztosan változtathatom?", false);
    EXPECT_FALSE(beremelesRogzites(adatok("300000"), {"   1    1    2 x"}));
    EXPECT_EQ(readFile(y("BERTABLA.DTA")), eredeti);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BeremelesTeszt, ChangeSetsTheTickedBaseWagesConvertsCodesAndPrintsNotices) {
    iras();
    writeFile(pathJoin({MunkaKonyvtar, CegKonyvtar, "csopmod2025.txt"}),
              fromUtf8("A bérpótlékok változatlanok.\r\nMásodik sor.\r\n"));
    std::vector<BeremelesSor> s = lista();
    BeremelesAdatok a = adatok("312500,5");
    a.feorCsere = true;
    ui->expectAsk("Biztosan változtathatom?", true);
    ui->expectMessage("Csere végrehajtva.");
    ASSERT_TRUE(beremelesRogzites(a, {s[0].szoveg, s[1].szoveg, s[2].szoveg}));

    std::vector<JRtype> b = olvas<JRtype>(y("BERTABLA.DTA"));
    EXPECT_DOUBLE_EQ(b[0].erteke, 200000);  // another work data of the relationship
    EXPECT_DOUBLE_EQ(b[2].erteke, 312500.5);
    EXPECT_DOUBLE_EQ(b[3].erteke, 5000);  // no base-wage row: nothing changes
    EXPECT_DOUBLE_EQ(b[4].erteke, 250000);
    EXPECT_DOUBLE_EQ(b[5].erteke, 312500.5);
    std::vector<JVMtype> m = olvas<JVMtype>(y("JOGVMUNK.DTA"));
    EXPECT_EQ(m[1].FEOR.get(), "2512    ");
    EXPECT_EQ(m[5].FEOR.get(), "9999    ");  // no conversion row: the code stays

    const std::string p = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(p.substr(0, p.find(NyLapdobas) + 1), "csoportos_ertesito.txt"));
    // Two notices: the relationship without a base-wage row gets none.
    EXPECT_EQ(std::count(p.begin(), p.end(), NyLapdobas[0]), 2);
    const std::string masodik = p.substr(p.find(NyLapdobas) + 1);
    EXPECT_NE(masodik.find("      FEOR száma :      " + NyKiemelBe + "9999    "),
              std::string::npos);
    EXPECT_EQ(masodik.find("Régi FEOR"), std::string::npos);
    EXPECT_NE(masodik.find(" Ft/óra-ra módosítja."), std::string::npos);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BeremelesTeszt, NoticeWithoutTheCompanyTextInsertsNothing) {
    iras();
    std::vector<BeremelesSor> s = lista();
    ui->expectAsk("Biztosan változtathatom?", true);
    ui->expectMessage("Csere végrehajtva.");
    ASSERT_TRUE(beremelesRogzites(adatok("300000"), {s[0].szoveg}));
    const std::string p = nyomtatas();
    EXPECT_NE(p.find("      FEOR száma :      " + NyKiemelBe + "2131    "), std::string::npos);
    const std::size_t ber = p.find(NyKiemelKi, p.find(" Ft-ra módosítja."));
    ASSERT_NE(ber, std::string::npos);
    const std::string vart =
        "\r\n\r\n\r\n" + NyElite + "      A szerződés többi pontja változatlan marad.";
    EXPECT_EQ(p.substr(ber + 1, vart.size()), vart);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
