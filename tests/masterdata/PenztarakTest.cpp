// Pension and health fund memberships: the fund box, the list lines, the
// one-value and fund checks, the mandatory-overlap test of new records, and
// deletion with its log. The rules are one implementation for both kinds.
#include <gtest/gtest.h>

#include "core/legal/Kodszovegek.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/Penztarak.h"
#include "platform/Paths.h"
#include "tests/masterdata/SzamlaTesztAlap.h"

namespace lbx::test {
namespace {

const PenztarLeiras& NYP = penztarLeiras(PenztarFajta::Nyugdij);
const PenztarLeiras& EGP = penztarLeiras(PenztarFajta::Egeszseg);

class Penztarak : public SzamlaTeszt {
  protected:
    // A sheet for a new membership of the kind, the fund of the given line chosen.
    PenztarLapAdatok ujLap(const PenztarLeiras& p, int listaSorok, int kodIndex,
                           const std::string& kezd) {
        PenztarUj(p, listaSorok);
        PenztarLapAdatok a = PenztarBetoltes(p, PenztarKodSorok(p));
        a.kodIndex = kodIndex;
        a.kezd = kezd;
        return a;
    }
};

TEST_F(Penztarak, FundBoxesOfferTheNamedCodes) {
    std::vector<std::string> nyp = PenztarKodSorok(NYP);
    ASSERT_GE(nyp.size(), 3u);
    EXPECT_EQ(nyp[0], PENZTAR_VALASSZON);
    EXPECT_EQ(nyp[1], "0001 " + NyugdijpenztarNev(1));
    EXPECT_EQ(nyp.back(), "NK02 " + NyugdijpenztarNev(102));
    for (const std::string& s : nyp) EXPECT_NE(s.rfind("0000 ", 0), 0u) << "code 0 is no fund";

    std::vector<std::string> egp = PenztarKodSorok(EGP);
    EXPECT_EQ(egp[0], PENZTAR_VALASSZON);
    EXPECT_EQ(egp[1], "E001 " + EgeszsegpenztarNev(1));
}

TEST_F(Penztarak, StoresTheChosenFundAndListsItsLine) {
    PenztarLapAdatok a = ujLap(NYP, 1, 1, "2025.02.01");
    a.nysz = "ab-12";
    a.djarsz = "2,5";
    ASSERT_EQ(PenztarRogzites(NYP, a, PenztarKodSorok(NYP), {}, -1), PenztarEredmeny::Tarolva);
    NYPtype r = evFajlOlvasas<NYPtype>("DOLGNYP.DTA").at(0);
    EXPECT_EQ(r.ssz, DOLGOZO);
    EXPECT_EQ(r.jelleg, 1);
    EXPECT_EQ(r.kod.get(), "0001");
    EXPECT_EQ(r.nev.get(), JobbraTolt(NyugdijpenztarNev(1), 60));
    EXPECT_EQ(r.nysz.get(), JobbraTolt("AB-12", 30));
    EXPECT_EQ(r.djarsz, 2.5);
    EXPECT_EQ(
        PenztarListaBetoltes(NYP),
        std::vector<std::string>{"0001 AXA Önkéntes és Magán 2025.02.01     .  .       0,00    "
                                 "2,50%      0 Ft    0,00%      0 Ft    [0]"});

    // The sheet shows the stored record again.
    PenztarOlvasas(NYP, 0);
    PenztarLapAdatok vissza = PenztarBetoltes(NYP, PenztarKodSorok(NYP));
    EXPECT_EQ(vissza.kodIndex, 1);
    EXPECT_EQ(vissza.nysz, "AB-12");
    EXPECT_EQ(vissza.djarsz, "2,5");
}

TEST_F(Penztarak, HealthFundLineHasNoContributionColumn) {
    EGPtype r = tagsag(DOLGOZO, 0, "E002", "2025.01.01");
    r.nev.set(JobbraTolt(EgeszsegpenztarNev(2), 60));
    r.mjarft = 3000;
    EXPECT_EQ(
        PenztarListaSor(EGP, r, 4),
        "E002 Dimenzió Egészségpénz 2025.01.01     .  .      0,00%      0 Ft     0,00%  3'000 "
        "Ft    [4]");
}

TEST_F(Penztarak, FirstMembershipIsMandatoryLaterOnesVoluntary) {
    PenztarUj(NYP, 0);
    EXPECT_EQ(NYPrek.jelleg, 0);
    PenztarUj(NYP, 2);
    EXPECT_EQ(NYPrek.jelleg, 1);

    PenztarLapAdatok a;
    a.jelleg = 0;
    a.djarsz = "3";
    a.mjarft = "1000";
    a.jarsz = "5";
    PenztarJellegValtas(a);
    EXPECT_FALSE(PenztarKiegeszitesSzerkesztheto(a));
    EXPECT_EQ(a.djarsz, "0");
    EXPECT_EQ(a.mjarft, "0");
    EXPECT_EQ(a.jarsz, "0");
}

TEST_F(Penztarak, NewMandatoryMembershipMayNotOverlapAnother) {
    struct Eset {
        const char* nev;
        NYPtype meglevo;
        const char* kezd;
        bool elfogadva;
    };
    const std::vector<Eset> esetek = {
        {"starts on the day the previous one ends",
         tagsag(DOLGOZO, 0, "0001", "2024.01.01", "2025.03.31"), "2025.03.31", false},
        {"starts the day after", tagsag(DOLGOZO, 0, "0001", "2024.01.01", "2025.03.31"),
         "2025.04.01", true},
        {"an open-ended one exists", tagsag(DOLGOZO, 0, "0001", "2026.01.01"), "2020.01.01", false},
        {"the other is voluntary", tagsag(DOLGOZO, 1, "0001", "2024.01.01"), "2025.01.01", true},
        {"the other is another employee's", tagsag(MASIK, 0, "0001", "2024.01.01"), "2025.01.01",
         true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        evFajlIras("DOLGNYP.DTA", std::vector<NYPtype>{e.meglevo});
        PenztarLapAdatok a = ujLap(NYP, 0, 1, e.kezd);
        if (!e.elfogadva)
            ui->expectMessage(
                "Van már rögzítve MNYP kód a dolgozóhoz. Több nem vihető fel átfedő időszakra!");
        EXPECT_EQ(PenztarRogzites(NYP, a, PenztarKodSorok(NYP), {}, -1),
                  e.elfogadva ? PenztarEredmeny::Tarolva : PenztarEredmeny::Atfedes);
        EXPECT_EQ(evFajlOlvasas<NYPtype>("DOLGNYP.DTA").size(), e.elfogadva ? 2u : 1u);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

TEST_F(Penztarak, ModifyingRunsNoOverlapCheck) {
    evFajlIras("DOLGNYP.DTA", std::vector<NYPtype>{tagsag(DOLGOZO, 0, "0001", "2024.01.01"),
                                                   tagsag(DOLGOZO, 0, "0002", "2024.06.01")});
    PenztarOlvasas(NYP, 1);
    PenztarLapAdatok a = PenztarBetoltes(NYP, PenztarKodSorok(NYP));
    a.kodIndex = 1;
    a.nysz = "X1";
    ASSERT_EQ(PenztarRogzites(NYP, a, PenztarKodSorok(NYP), NYPrek, 1), PenztarEredmeny::Tarolva);
    auto recs = evFajlOlvasas<NYPtype>("DOLGNYP.DTA");
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[1].nysz.get(), JobbraTolt("X1", 30));
}

TEST_F(Penztarak, OnlyOneKindOfSupplementPerRecordForBothFundKinds) {
    for (const PenztarLeiras* p : {&NYP, &EGP}) {
        SCOPED_TRACE(p->fajl);
        PenztarLapAdatok a = ujLap(*p, 1, 1, "2025.01.01");
        a.djarsz = "2";
        a.mjarft = "1000";
        ui->expectMessage(PENZTAR_EGYFELE);
        EXPECT_EQ(PenztarRogzites(*p, a, PenztarKodSorok(*p), {}, -1), PenztarEredmeny::Hibas);
        EXPECT_FALSE(fileExists(evFajl(p->fajl)));

        a.mjarft = "0";
        EXPECT_EQ(PenztarRogzites(*p, a, PenztarKodSorok(*p), {}, -1), PenztarEredmeny::Tarolva);
        a = ujLap(*p, 1, 1, "2025.01.01");
        a.mjarft = "1 000";
        EXPECT_EQ(PenztarRogzites(*p, a, PenztarKodSorok(*p), {}, -1), PenztarEredmeny::Tarolva);
        auto recs = evFajlOlvasas<NYPtype>(p->fajl);
        ASSERT_EQ(recs.size(), 2u);
        EXPECT_EQ(recs[0].djarsz, 2.0);
        EXPECT_EQ(recs[1].mjarft, 1000.0);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

TEST_F(Penztarak, FundMustBeChosenAndNonNumbersCountAsZero) {
    PenztarLapAdatok a = ujLap(EGP, 0, 0, "2025.01.01");
    a.djarsz = "2";
    a.mjarsz = "sok";
    ui->expectMessage("A pénztárt mindenképpen ki kell választani!");
    EXPECT_EQ(PenztarRogzites(EGP, a, PenztarKodSorok(EGP), {}, -1), PenztarEredmeny::Hibas);

    a.kodIndex = 2;
    ASSERT_EQ(PenztarRogzites(EGP, a, PenztarKodSorok(EGP), {}, -1), PenztarEredmeny::Tarolva);
    EGPtype r = evFajlOlvasas<EGPtype>("DOLGEGP.DTA").at(0);
    EXPECT_EQ(r.kod.get(), "E002");
    EXPECT_EQ(r.jelleg, 0);
    EXPECT_EQ(r.mjarsz, 0.0);
    EXPECT_EQ(r.jarsz, 0.0);
}

TEST_F(Penztarak, DeletionLogsTheRecordAndCompactsTheFile) {
    for (const PenztarLeiras* p : {&NYP, &EGP}) {
        SCOPED_TRACE(p->fajl);
        const NYPtype a = tagsag(DOLGOZO, 0, p == &NYP ? "0001" : "E001", "2024.01.01"),
                      b = tagsag(MASIK, 0, "0002", "2024.01.01"),
                      c = tagsag(DOLGOZO, 1, "0003", "2025.01.01");
        evFajlIras(p->fajl, std::vector<NYPtype>{a, b, c});

        ui->expectAsk("\"" + a.kod.get() + "\"" + p->torlesKerdes, true);
        ASSERT_EQ(PenztarTorles(*p, PenztarListaSorok(*p).at(0)), TorlesEredmeny::torolve);
        auto recs = evFajlOlvasas<NYPtype>(p->fajl);
        ASSERT_EQ(recs.size(), 2u);
        EXPECT_TRUE(azonos(recs[0], b));
        EXPECT_TRUE(azonos(recs[1], c));

        ui->expectAsk(p->torlesKerdes, true);
        const PenztarSor utolso = PenztarListaSorok(*p).at(0);
        ASSERT_EQ(ListaAzonosito(utolso.sor), 1);
        ASSERT_EQ(PenztarTorles(*p, utolso), TorlesEredmeny::torolve);  // only a truncation
        recs = evFajlOlvasas<NYPtype>(p->fajl);
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_TRUE(azonos(recs[0], b));

        auto naplo = evFajlOlvasas<NYPtype>(p->naplo);
        ASSERT_EQ(naplo.size(), 2u);
        EXPECT_TRUE(azonos(naplo[0], a));
        EXPECT_TRUE(azonos(naplo[1], c));
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

// The memberships were listed, then another workstation changed the fund
// file: the line chosen deletes its own membership, never the record now at
// its record number.
TEST_F(Penztarak, AStaleLineDeletesItsOwnMembershipOrNothing) {
    const NYPtype a = tagsag(DOLGOZO, 0, "0001", "2024.01.01"),
                  b = tagsag(MASIK, 0, "0002", "2024.01.01"),
                  c = tagsag(DOLGOZO, 1, "0003", "2025.01.01"),
                  d = tagsag(MASIK, 1, "0004", "2025.01.01");
    evFajlIras(NYP.fajl, std::vector<NYPtype>{a, b, c});
    const PenztarSor sor = PenztarListaSorok(NYP).at(1);
    ASSERT_EQ(ListaAzonosito(sor.sor), 2);
    evFajlIras(NYP.fajl, std::vector<NYPtype>{b, c, d});
    ui->expectAsk("\"" + c.kod.get() + "\"" + NYP.torlesKerdes, true);
    ASSERT_EQ(PenztarTorles(NYP, sor), TorlesEredmeny::torolve);
    auto recs = evFajlOlvasas<NYPtype>(NYP.fajl);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_TRUE(azonos(recs[0], b));
    EXPECT_TRUE(azonos(recs[1], d));

    ui->expectAsk(NYP.torlesKerdes, true);
    ui->expectMessage("A pénztártagságot időközben törölték");
    EXPECT_EQ(PenztarTorles(NYP, sor), TorlesEredmeny::eltunt);
    EXPECT_EQ(evFajlOlvasas<NYPtype>(NYP.fajl).size(), 2u);
    EXPECT_EQ(evFajlOlvasas<NYPtype>(NYP.naplo).size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
