// The income certificate for health-insurance benefits: the whole print file
// over a previous and an open year (bases counting 0 without contribution,
// parts rounded in the cells and not in the totals, non-regular items
// deducted and listed with their periods, the "85" rule of each year, the
// absence periods and the base pay looked up again), the rows of the absence
// periods with their limit, a relationship begun this year and the copies of
// the termination run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/termination/Allaskeresesi.h"
#include "certificates/termination/KilepoNyomtatas.h"
#include "certificates/termination/UjEgbiztIgazolas.h"
#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaido.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

constexpr const char* TOBB_KIESO = "Nem tudom megjeleníteni az összes kieső időt!";

class EgbiztTeszt : public KilepoTeszt {
  protected:
    CegEv tavaly;

    void SetUp() override {
        KilepoTeszt::SetUp();
        MNL2010mezok.Ealapber = "350000";
    }
    static BJtype jarulekos(int ho, const std::string& kifizdat, double alap, double jarulek,
                            Integer hanyadik = 1) {
        BJtype b = berjRekord(KILEPO_SSZ, 1, 1, hanyadik);
        b.TBalapUj = alap;
        b.TBjarUj = jarulek;
        b.kifizdat.set(kifizdat + "." + ketJegy(ho + 1) + ".10");
        return b;
    }
    // A non-regular pay item (income type 1, adding to the pay).
    static JRtype jutalom(const std::string& kod, double ertek, double EGBalap,
                          const std::string& idkezd = URES_DATUM,
                          const std::string& idvege = URES_DATUM) {
        JRtype r = berdSor(KILEPO_SSZ, 1, 1, 1, kod, ertek);
        r.jovtip = 1;
        r.noveli = 1;
        r.EGBalap = EGBalap;
        r.nev.set("Jutalom " + kod);
        r.idkezd.set(idkezd);
        r.idvege.set(idvege);
        return r;
    }
    // The previous year's folders and files (data folder) and this year's.
    void kiiras(bool tavalyiMappak = true) {
        gyujtesElott();
        if (tavalyiMappak) {
            tavaly.mindenHonap();
            tavaly.iras(adatEvKonyvtar("2024"));
            makeFolders(masolatEvKonyvtar("2024"));
        }
        betoltes();
    }
    std::string igazolas(int peldany) {
        return nyomtatva([&] { UjEgbiztIgazolas(peldany, kiallitas); });
    }
    void kesz() { EXPECT_TRUE(ui->done()) << ui->report(); }
};

TEST_F(EgbiztTeszt, CertificateOverTwoYearsMatchesGolden) {
    for (int ho = 1; ho <= 12; ++ho)
        tavaly.berj[ho].push_back(jarulekos(ho, "2024", 300000, 55500));
    // No contribution: the base does not count.
    tavaly.berj[2].push_back(jarulekos(2, "2024", 300000, 0, 2));
    // Halves: rounded up in each month's cell, summed unrounded in the total.
    tavaly.berj[5][0].COVDegbAlapKedv = 1000.5;
    tavaly.berj[6][0].COVDegbAlapKedv = 1000.5;
    // A previous-year "85" item counts; its period defaults to February 2024.
    tavaly.berd[2].push_back(jutalom("8501", 50000, 100));
    // A start before the entry and an end in a later year.
    tavaly.berd[11].push_back(jutalom("1901", 30001, 50, "2023.12.01", "2025.01.31"));
    tavaly.berd[11].push_back(berdSor(KILEPO_SSZ, 1, 1, 1, "1101", 300000));  // regular
    tavaly.hmid[6].push_back(hmiHonap(KILEPO_SSZ, 1, 1, 1, 6));
    napKod(tavaly.hmid[6][0], 3, 7, 7);     // sick pay
    napKod(tavaly.hmid[6][0], 10, 10, 17);  // exempt from work: not listed
    for (int ho = 1; ho <= 3; ++ho) ev.berj[ho].push_back(jarulekos(ho, "2025", 400000, 74000));
    ev.berd[3].push_back(jutalom("1311", 100000, 100));
    ev.berd[2].push_back(jutalom("8502", 70000, 100));  // neither deducted nor listed
    ev.berd[1].push_back(jutalom("1312", 20000, 100, "2025.01.15", "2025.04.30"));
    ev.hmid[2].push_back(hmiHonap(KILEPO_SSZ, 1, 1, 1, 2));
    napKod(ev.hmid[2][0], 10, 14, 3);  // unpaid leave
    napKod(ev.hmid[2][0], 20, 20, 32);
    // No base pay on the dialog: the wage table's is looked up.
    MNL2010mezok.Ealapber = "";
    JRtype ber = berdSor(KILEPO_SSZ, 1, 1, 1, "1101", 0);
    ber.erteke = 410000;
    rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), std::vector<JRtype>{ber});
    kiiras();

    const EgbiztAdatok a = EgbiztGyujtes();
    EXPECT_DOUBLE_EQ(a.tavalyi[1], 300000 - 50000);
    EXPECT_DOUBLE_EQ(a.tavalyi[4], 301001);
    EXPECT_DOUBLE_EQ(a.tavalyi[10], 300000 - 15001);
    EXPECT_DOUBLE_EQ(a.tavalyiOsszesen, 12 * 300000 + 2001 - 50000 - 15001);
    EXPECT_DOUBLE_EQ(a.idei[0], 400000 - 20000);
    EXPECT_DOUBLE_EQ(a.idei[1], 400000);
    EXPECT_DOUBLE_EQ(a.idei[2], 400000 - 100000);
    EXPECT_DOUBLE_EQ(a.nemRendszeresOsszesen, 50000 + 15000.5 + 20000 + 100000);
    EXPECT_DOUBLE_EQ(a.alapber, 410000);
    EXPECT_EQ(MNL2010mezok.Ealapber, "410000");
    EXPECT_EQ(a.kiesoSorok,
              (std::vector<std::string>{"2024.06.03-2024.06.07 Táppénz",
                                        "2025.02.10-2025.02.14 Fizetés nélküli szabadság"}));

    MNL2010mezok.Ealapber = "";
    const std::string u = igazolas(1);
    EXPECT_TRUE(goldenEgyezik(u, "egbizt_ket_ev.txt"));
    const std::string s = toUtf8(u);
    EXPECT_NE(s.find("2024.03.10           2024.02.01 - 2024.02.29  Jutalom 8501"),
              std::string::npos);
    EXPECT_NE(s.find("2024.01.01 - 2024.11.30  Jutalom 1901"), std::string::npos);
    EXPECT_NE(s.find("2025.01.15 - 2025.03.31  Jutalom 1312"), std::string::npos);
    EXPECT_NE(s.find("2025.04.10           2025.03.01 - 2025.03.31  Jutalom 1311"),
              std::string::npos);
    EXPECT_EQ(s.find("Jutalom 8502"), std::string::npos);
    kesz();
}

TEST_F(EgbiztTeszt, AbsencePeriodsBeyondTwelveGetRowsOfTheirOwnUpToTheLimit) {
    // N periods of sick pay on the odd days of January to March: 16, 14, 16.
    auto idoszakok = [&](int n) {
        ev.hmid.clear();
        for (int ho = 1; ho <= 3 && n > 0; ++ho) {
            HMItype h = hmiHonap(KILEPO_SSZ, 1, 1, 1, ho);
            for (int nap = 1; nap <= HonapHossza(ho) && n > 0; nap += 2, --n)
                napKod(h, nap, nap, 7);
            ev.hmid[ho].push_back(h);
        }
    };
    const std::string ures(16, ' ');
    const std::string kulon =
        "\x14" + ures + "\x14" + std::string(13, ' ') + "\x14" + std::string(14, ' ') + "\x14 20";
    // A company without a previous year: its folders are made on asking.
    ui->expectAskYes("könyvtár nem létezik! Létrehozzam?", true)
        .expectMessage("2024 könyvtár létrehozva")
        .expectAskYes("könyvtár nem létezik! Létrehozzam?", true)
        .expectMessage("2024 könyvtár létrehozva");
    struct Eset {
        int idoszak;
        std::size_t sorok;
        std::size_t kulonSorok;
        bool uzenet;
    };
    for (const Eset& e : {Eset{12, 12, 0, false}, Eset{13, 13, 1, false}, Eset{37, 36, 24, true},
                          Eset{36, 36, 24, false}}) {
        idoszakok(e.idoszak);
        kiiras(false);
        if (e.uzenet) ui->expectMessage(TOBB_KIESO);
        const std::string s = toUtf8(igazolas(1));
        EXPECT_EQ(elofordulas(s, " Táppénz "), e.sorok) << e.idoszak;
        EXPECT_EQ(elofordulas(s, kulon), e.kulonSorok) << e.idoszak;
        kesz();
    }
    EXPECT_TRUE(folderExists(findPath(masolatEvKonyvtar("2024"))));
}

TEST_F(EgbiztTeszt, RelationshipBegunThisYearHasNothingOfThePreviousYear) {
    jogviszony().belep.set("2025.01.01");
    for (int ho = 1; ho <= 12; ++ho)
        tavaly.berj[ho].push_back(jarulekos(ho, "2024", 300000, 55500));
    tavaly.berd[3].push_back(jutalom("1311", 50000, 100));
    tavaly.hmid[3].push_back(hmiHonap(KILEPO_SSZ, 1, 1, 1, 3));
    napKod(tavaly.hmid[3][0], 3, 7, 7);
    ev.berj[1].push_back(jarulekos(1, "2025", 400000, 74000));
    kiiras();
    const EgbiztAdatok a = EgbiztGyujtes();
    for (double x : a.tavalyi) EXPECT_EQ(x, 0);
    EXPECT_EQ(a.tavalyiOsszesen, 0);
    EXPECT_DOUBLE_EQ(a.idei[0], 400000);
    EXPECT_TRUE(a.kiesoSorok.empty());
    EXPECT_TRUE(a.nemRendszeres.empty());
    const std::string s = toUtf8(igazolas(1));
    EXPECT_EQ(elofordulas(s, "\x14           0 \x14"), 13u);  // twelve months and the total
    EXPECT_NE(s.find("    Jogviszony kezdete: 2025.01.01 Jogviszony vége : 2025.03.31\r\n"),
              std::string::npos);
    kesz();
}

TEST_F(EgbiztTeszt, TerminationRunPrintsItsCopiesAndNoneBelowOne) {
    ev.berj[1].push_back(jarulekos(1, "2025", 400000, 74000));
    kiiras();
    KilepoBeallitasok b = beallitasok();
    b.Edit10 = "3";
    ui->expectMessage("A kiállított nyomtatványokat ellenőrizze kiadás előtt");
    KilepoNyomtatas(b);
    EXPECT_EQ(elonezetek(), 1);
    const std::string s = toUtf8(nyomtatas());
    EXPECT_EQ(elofordulas(s, "Jövedelemigazolás egészségbiztosítási ellátás"), 3u);
    EXPECT_EQ(elofordulas(s, "aláírás\r\n\x07\r\n\x0c"), 3u);
    EXPECT_NE(
        s.find("     Budapest, 2025.06.10" + std::string(20, ' ') + " A munkáltató aláírása:"),
        std::string::npos);
    kesz();
    // No copies: nothing printed, the absence runs still rewritten.
    rekordokIrasa(KIESOMUNfile.path(), std::vector<KIESOtype>(3));
    EXPECT_EQ(igazolas(0), "");
    EXPECT_TRUE(rekordokOlvasasa<KIESOtype>(KIESOMUNfile.path()).empty());
    kesz();
}

}  // namespace
}  // namespace lbx::test
