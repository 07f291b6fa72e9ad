// The KIVA list: whole print files of a detailed quarter and of an empty
// year, the page head, the page break after 35 data lines, the marks, and the
// months of the company's KIVA period.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/kiva/KIVAgyujtes.h"
#include "reports/kiva/KIVAlista.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class KIVAlistaTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.04.10";
        CONFIGnullazas();
        CONFIGrek.adomod = 1;
        CONFIGrek.kivakezd.setRaw(URES_DATUM);
        CONFIGrek.kivavege.setRaw(URES_DATUM);
    }
    void munkaido(int honap, Integer ssz, int napok, int kieso) {
        HMItype h = hmiHonap(ssz, 1, 1, 1, honap);
        h.szamlalo[hmiSzamlalo::naptari] = napok;
        h.szamlalo[hmiSzamlalo::kieso] = kieso;
        ev.hmid[honap].push_back(h);
    }
    // The quarter of the golden file: a worker, a member raised to the floor
    // (lost days in February), cafeteria and an allowance.
    void negyedev() {
        BJtype& a = ev.eredmeny(1, 1, 250000);
        a.KIVAa = 250000;
        a.KIVAcB = 15000;
        a.KIVAk = 40000;
        a.KIVAkk = 2;
        ev.eredmeny(2, 2, 100000);
        munkaido(2, 2, 28, 3);
        ev.eredmeny(3, 2, 400000).KIVAa = 400000;
        munkaido(3, 2, 31, 0);
        ev.eredmeny(3, 3, 120000).KIVAa = 120000;
    }
    std::string lista(int index, bool reszletes) {
        iras();
        const KIVAhonapok h = KIVAidoszakHonapjai(index);
        KIVAfeltoltesUj(h.kezd, h.vege);
        KIVAnyomtatasUj(index, reszletes);
        return toUtf8(nyomtatas());
    }
};

TEST_F(KIVAlistaTeszt, DetailedQuarter) {
    negyedev();
    const std::string k = lista(13, true);
    EXPECT_TRUE(goldenEgyezik(fromUtf8(k), "kiva_negyedev_reszletes.txt"));
    EXPECT_NE(k.find("   Dátum: 2025.04.10" +
                     Kozepre("KIVA legyűjtés 2025. I. negyedév időszakban  ", 89) + "Oldal:  1"),
              std::string::npos);
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_EQ(k.back(), '\x0c');
}

TEST_F(KIVAlistaTeszt, MarksOfTheMember) {
    struct Eset {
        double brutto, kivaA;
        int kieso;
        double alap;
        const char* jel;
    };
    const Eset esetek[] = {
        {100000, 0, 0, 327150, "*"},       // raised to the floor
        {100000, 0, 3, 305340, "*!"},      // raised, with lost days
        {400000, 400000, 0, 400000, " "},  // above the floor, gross = base
    };
    for (const Eset& e : esetek) {
        ev = RiportEv::minta();
        ev.eredmeny(3, 2, e.brutto).KIVAa = e.kivaA;
        munkaido(3, 2, 31, e.kieso);
        const std::string k = lista(3, false);
        EXPECT_NE(k.find(OsszegFormaz(12, 0, e.alap) + " " + e.jel + "\x04"), std::string::npos)
            << e.jel;
    }
}

TEST_F(KIVAlistaTeszt, EmptyYearGivesOnePageOfZeros) {
    ev.dolgozok.clear();
    const std::string k = lista(17, false);
    EXPECT_TRUE(goldenEgyezik(fromUtf8(k), "kiva_ures_ev.txt"));
    EXPECT_EQ(elofordulas(k, "\x0c"), 1u);
    EXPECT_EQ(elofordulas(k, ". hónap "), 12u);
}

TEST_F(KIVAlistaTeszt, ThirtySixthLineStartsPageTwo) {
    for (Integer s = 10; s < 42; ++s) {
        ev.dolgozok.push_back(nevesDolgozo(s, "Dolgozó", std::to_string(s)));
        ev.jogviszonyok.push_back(jogviszonyRekord(s, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(s, 1, 1, "2024.01.01"));
    }
    const std::string k = lista(3, false);  // 4 + 32 rows
    const std::size_t lap2 = k.find("Oldal:  2");
    ASSERT_NE(lap2, std::string::npos);
    EXPECT_LT(k.find("   40   1   1 Dolgozó 40"), lap2);  // the 35th line
    EXPECT_GT(k.find("   41   1   1 Dolgozó 41"), lap2);  // the 36th line
    EXPECT_EQ(elofordulas(k, "\x0c"), 2u);
}

TEST_F(KIVAlistaTeszt, KivaPeriodFromMarch) {
    negyedev();
    CONFIGrek.kivakezd.setRaw("2025.03.01");
    const std::string k = lista(13, true);
    EXPECT_NE(k.find("3. hónap: "), std::string::npos);
    EXPECT_EQ(k.find("1. hónap: "), std::string::npos);
    EXPECT_EQ(k.find("2. hónap: "), std::string::npos);
    EXPECT_NE(k.find("Összesen: 3. hónap "), std::string::npos);
    EXPECT_EQ(k.find("Összesen: 1. hónap "), std::string::npos);
    // The employee lines carry March alone: the January worker has nothing.
    const std::size_t kiss = k.find("Kiss Anna");
    ASSERT_NE(kiss, std::string::npos);
    EXPECT_EQ(k.find("250'000", kiss), std::string::npos);
}

TEST_F(KIVAlistaTeszt, InvalidPeriodIsRefused) {
    ui->expectMessage("Hibás hívás: időszak=0");
    KIVAnyomtatasUj(0, false);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
