// The lists of the list progress window: the proportional service-time list
// (ratio, service days, the code-10 days, who is listed) and the
// maintenance-obligation list (the deduction check, the history copies).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/labour/ListaKesz.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class ListaKeszTeszt : public RiportTeszt {
  protected:
    std::string szoveg() const { return toUtf8(nyomtatas()); }
    // Work data of employee ssz: the working-time kind.
    void mido(Integer ssz, Integer m) {
        for (JVMtype& r : ev.munkaadatok)
            if (r.ssz == ssz) r.mido = m;
    }
    // A normal result of the month with its working-time record.
    HMItype& honap(int m, Integer ssz, double nyugdAlap, Integer hanyadik = 1) {
        ev.eredmeny(m, ssz, nyugdAlap, hanyadik).anyugdd = nyugdAlap;
        ev.hmid[m].push_back(hmiHonap(ssz, 1, 1, hanyadik, m));
        return ev.hmid[m].back();
    }
};

// 1 the minimum wage all year; 2 half of it; 3 April and May with ten days
// "Nem állt jogviszonyban" each; 4 kind 48; 5 part-time without base, left in
// March; 9 without employee; 6 full-time without base; 7 part-time, left in
// 2024. An individual result (modszer 1) of employee 1 counts nothing.
class AranyosTeszt : public ListaKeszTeszt {
  protected:
    void SetUp() override {
        ListaKeszTeszt::SetUp();
        for (int m = 1; m <= 12; ++m) {
            honap(m, 1, Minimalber(m));
            honap(m, 2, Minimalber(m) / 2);
        }
        honap(1, 1, 999999, 2);
        ev.berj[1].back().modszer = 1;
        napKod(honap(4, 3, 100000), 1, 10, 10);
        napKod(honap(5, 3, 100000), 1, 10, 10);
        mido(1, 1);
        mido(5, 2);
        for (Integer ssz : {6, 7}) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Vég", std::to_string(ssz)));
            ev.jogviszonyok.push_back(
                jogviszonyRekord(ssz, 1, 0, "2024.01.01", ssz == 7 ? "2024.06.30" : URES_DATUM));
            ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
        }
        mido(6, 1);
        mido(7, 2);
        iras();
    }
};

TEST_F(AranyosTeszt, RatioServiceAndWhoIsListed) {
    const std::vector<AranyosSor> sorok = AranyosSzolgalatiIdoGyujtes();
    ASSERT_EQ(sorok.size(), 8u);
    const double min = Minimalber(1);
    EXPECT_DOUBLE_EQ(sorok[0].alap, 12 * min);
    EXPECT_DOUBLE_EQ(sorok[0].minimum, 12 * min);
    EXPECT_EQ(sorok[0].napok, 365);
    // a 30-day month adds 20/30 of the minimum, a 31-day one 21/30
    EXPECT_DOUBLE_EQ(sorok[2].minimum, (30 - 10) * min / 30 + (31 - 10) * min / 30);
    EXPECT_TRUE(sorok[3].kihagy);   // kind 48
    EXPECT_EQ(sorok[4].napok, 90);  // to the leaving date 2025.03.31
    EXPECT_TRUE(sorok[7].kihagy);   // left in 2024

    AranyosSzolgalatiIdo();
    const std::string k = szoveg();
    struct Eset {
        const char* nev;
        const char* vege;  // ratio and service, or "" for not listed
    };
    const Eset esetek[] = {{"Kiss Anna", "100,00       365"},
                           {"Nagy Béla", " 50,00       183"},
                           {"Fekete Ede", "  0,00         0"},
                           {"Szabó Dóra", ""},
                           {"Vég 6", ""},
                           {"Vég 7", ""}};
    for (const Eset& e : esetek) {
        const auto p = k.find(BalLevagJobbraTolt(e.nev, 20));
        if (!*e.vege) {
            EXPECT_EQ(p, std::string::npos) << e.nev;
            continue;
        }
        ASSERT_NE(p, std::string::npos) << e.nev;
        const std::string sor = k.substr(p, k.find('\r', p) - p);
        EXPECT_TRUE(sor.ends_with(e.vege)) << sor;
    }
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "aranyos_szolgalati_ido.txt"));
    EXPECT_EQ(elonezetek(), 0);
    EXPECT_EQ(JOGVMUNKfile.path(), pathJoin({adatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
}

// 2025 law: the pension-insurance base is the TB base. Vég 6, full-time all
// year, has a TB base of half the minimum wage every month and no separate
// pension base: ratio 50,00, service 365 x 0,5 + 0,49 = 183 days.
TEST_F(AranyosTeszt, The2025TbBaseIsThePensionInsuranceBase) {
    for (int m = 1; m <= 12; ++m) {
        ev.eredmeny(m, 6, Minimalber(m) / 2).TBalapUj = Minimalber(m) / 2;
        ev.hmid[m].push_back(hmiHonap(6, 1, 1, 1, m));
    }
    iras();
    const std::vector<AranyosSor> sorok = AranyosSzolgalatiIdoGyujtes();
    ASSERT_EQ(sorok.size(), 8u);
    EXPECT_EQ(sorok[6].ssz, 6);
    EXPECT_DOUBLE_EQ(sorok[6].alap, 6 * Minimalber(1));
    AranyosSzolgalatiIdo();
    const std::string k = szoveg();
    const auto p = k.find(BalLevagJobbraTolt("Vég 6", 20));
    ASSERT_NE(p, std::string::npos) << "a full-time relationship with a base is listed";
    EXPECT_TRUE(k.substr(p, k.find('\r', p) - p).ends_with(" 50,00       183"));
}

class TartKotTeszt : public ListaKeszTeszt {
  protected:
    void SetUp() override {
        ListaKeszTeszt::SetUp();
        TKtype a = kotelezettsegRekord(1, "H-1");
        a.kelte.set("2023.05.02");
        a.ossz = 100000;
        a.hatra = 40000;
        TKtype b = a;
        b.ssz = 2;
        b.hatsz.set("H-2");
        TKtype c = a;
        c.ossz = 0;
        c.hatsz.set("H-9");
        ev.kotelezettsegek = {a, b, c};
        ev.levonasok = {levonasRekord(1, 1, 2024, 11, 30000), levonasRekord(1, 1, 2025, 2, 30000),
                        levonasRekord(2, 1, 2025, 1, 59000), levonasRekord(2, 1, 2025, 2, 0),
                        levonasRekord(1, 1, 2025, 3, 5000)};
        ev.levonasok[2].hatsz.set("H-2");
        ev.levonasok[3].hatsz.set("H-2");
        ev.levonasok[4].hatsz.set("H-9");
        iras();
    }
    std::string tortenet(int evSzam) const {
        return pathJoin({szintKonyvtar(Szint::C), std::to_string(evSzam), "TARTKM.DTA"});
    }
};

TEST_F(TartKotTeszt, DetailedListChecksTheDeductions) {
    TartKotLista(true);
    const std::string k = szoveg();
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "tartkot_reszletes.txt"));
    // H-1: 60 000 deducted of 100 000 - 40 000: no mark; H-2: 59 000
    EXPECT_EQ(elofordulas(k, "HIBA!"), 1u);
    EXPECT_NE(k.find(std::string(NyKiemelBe) + std::string(43, ' ') + "Összesen:        " +
                     OsszegFormaz(16, 2, 59000) + " HIBA!    1'000 Ft ***" + NyKiemelKi),
              std::string::npos);
    EXPECT_EQ(elofordulas(k, " nem beleszámítandó ktg."), 1u);
    // H-9's deduction only under H-9 (total 0: never checked)
    EXPECT_EQ(elofordulas(k, OsszegFormaz(16, 2, 5000)), 2u);
    EXPECT_EQ(listaKeszFeladat(), "Adatok feldolgozása");
}

TEST_F(TartKotTeszt, ShortListHasOneLinePerObligation) {
    TartKotLista(false);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "tartkot_rovid.txt"));
    EXPECT_EQ(szoveg().find("Összesen"), std::string::npos);
}

TEST_F(TartKotTeszt, HistoryCopyGoesWithItsSource) {
    makeFolders(folderOf(tortenet(2012)));
    TKMtype r = levonasRekord(1, 1, 2012, 5, 1234);
    rekordokIrasa(tortenet(2012), std::vector<TKMtype>{r});
    TKMtype r11 = levonasRekord(1, 1, 2011, 7, 4321);
    makeFolders(folderOf(tortenet(2011)));
    std::string b(reinterpret_cast<const char*>(&r11), TKM_2011_MERET);
    writeFile(tortenet(2011), b);
    TartKotLista(true);
    std::string k = szoveg();
    EXPECT_NE(k.find(std::string(43, ' ') + std::string(9, ' ') + " 2011.07 " +
                     OsszegFormaz(16, 2, 4321)),
              std::string::npos);
    EXPECT_NE(k.find("   1    1 2012.05 " + OsszegFormaz(16, 2, 1234)), std::string::npos);
    EXPECT_TRUE(fileExists(pathJoin({masolatEvKonyvtar(EvSzam), "TARTKM2012.DTA"})));

    std::filesystem::remove(tortenet(2012));
    TartKotLista(true);
    k = szoveg();
    EXPECT_EQ(k.find("2012.05"), std::string::npos);
    EXPECT_NE(k.find("2011.07"), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
