// The job-seeker figures (reference period, contribution base and insured
// months over the previous and the open year, the base pay by pay mode, the
// dialog's checks) and the job-seeker certificate printed from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/termination/Allaskeresesi.h"
#include "certificates/termination/KilepoNyomtatas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// AlapbertKeres raises this message in the pay-mode cases below whose bermod is not 0.
constexpr const char* ELLENORIZZE = "Kérem ellenőrizze a havi szerződés szerinti bér értékét!";

// Fixture for the figures. It keeps two years of records: the inherited ev for 2025 and tavaly for
// 2024. A test fills both, changes single months, and then calls kiiras, because changes made to
// the records after that call do not reach the calculation.
class AllaskeresesiTeszt : public KilepoTeszt {
  protected:
    CegEv tavaly;

    void SetUp() override {
        KilepoTeszt::SetUp();
        jogviszony().kilep.set("2025.05.15");
    }
    // One result record of the leaver. The defaults give each month a base of 100000, so an
    // expected sum shows directly how many months were counted. hanyadik numbers further results
    // of the same relationship within one month.
    static BJtype jarulekos(Integer hanyadik = 1, double alap = 100000, double jarulek = 18500) {
        BJtype b = berjRekord(KILEPO_SSZ, 1, 1, hanyadik);
        b.TBalapUj = alap;
        b.TBjarUj = jarulek;
        return b;
    }
    // Results with full working-time months: 2024 months 1-12, 2025 1-5.
    void evek() {
        for (int ho = 1; ho <= 12; ++ho) {
            tavaly.berj[ho].push_back(jarulekos());
            tavaly.hmid[ho].push_back(hmiHonap(KILEPO_SSZ, 1, 1, 1, ho));
        }
        for (int ho = 1; ho <= 5; ++ho) {
            ev.berj[ho].push_back(jarulekos());
            ev.hmid[ho].push_back(hmiHonap(KILEPO_SSZ, 1, 1, 1, ho));
        }
    }
    // Writes both years and then loads the buffers, in that order, since the calculation reads
    // last year from its own folder. With tavalyiDolgozo false, last year's employee file is left
    // unwritten, so the leaver cannot be found there although his results and working time exist.
    void kiiras(bool tavalyiDolgozo = true) {
        gyujtesElott();
        tavaly.mindenHonap();
        tavaly.iras(adatEvKonyvtar("2024"));
        if (tavalyiDolgozo)
            rekordokIrasa(pathJoin({adatEvKonyvtar("2024"), "DOLGADAT.DTA"}),
                          std::vector<DRtype>{dolgozo()});
        betoltes();
    }
    // Fails if a scripted message or question was not used up, so a dialog that should have come
    // up but did not is noticed too.
    void kesz() { EXPECT_TRUE(ui->done()) << ui->report(); }
};

// Base: April to December 2024 gives 9 * 100000, the second May result adds 50000, and January to
// March 2025 adds 3 * 100000, together 1250000. Months: eleven full ones and June with 20 of 30
// days, 0,67, make 11,67. Bases add up by result, while a month counts once however many records
// it has.
TEST_F(AllaskeresesiTeszt, ExitInMayCountsLastYearFromAprilAndThisYearToMarch) {
    evek();
    // A second working-time record of the same relationship in April 2024 and
    // a second result in May 2024: each month still counts once.
    tavaly.hmid[4].push_back(hmiHonap(KILEPO_SSZ, 1, 1, 2, 4));
    tavaly.berj[5].push_back(jarulekos(2, 50000));
    tavaly.hmid[5].push_back(hmiHonap(KILEPO_SSZ, 1, 1, 2, 5));
    // 30 calendar days with 10 lost: 0,67 of a month.
    HMItype& jun = tavaly.hmid[6][0];
    napKod(jun, 1, 10, 7);
    kiiras();
    EXPECT_EQ(KezdonapKereses(), "2024.04.01");
    const JarulekalapEredmeny e = JarulekalapotKeres("2024.04.01");
    EXPECT_DOUBLE_EQ(e.alap, 9 * 100000 + 50000 + 3 * 100000);
    EXPECT_DOUBLE_EQ(e.honapok, 11.67);
    // The text fields carry the same figures as the certificate takes them: no thousands
    // separator, and a decimal comma.
    EXPECT_EQ(e.EJarAlap, "1250000");
    EXPECT_EQ(e.Ehonapszam, "11,67");
    kesz();
}

// A start in July 2024 takes July to December, 6 * 100000, and from 2025 the five months that have
// records, 5 * 100000, so eleven months in all.
TEST_F(AllaskeresesiTeszt, StartMonthDecidesWhichMonthsCount) {
    evek();
    kiiras();
    struct Eset {
        const char* kezdonap;
        double alap;
        double honapok;
    };
    // First quarter: last year whole and nothing this year; an empty start
    // date likewise.
    for (const Eset& e : {Eset{"2024.01.01", 1200000, 12}, Eset{URES_DATUM, 1200000, 12},
                          Eset{"2024.07.01", 600000 + 500000, 11}}) {
        const JarulekalapEredmeny r = JarulekalapotKeres(e.kezdonap);
        EXPECT_DOUBLE_EQ(r.alap, e.alap) << e.kezdonap;
        EXPECT_DOUBLE_EQ(r.honapok, e.honapok) << e.kezdonap;
    }
    kesz();
}

// Only last year's part is lost when the employee is missing there. January to March 2025 still
// count, which leaves 3 * 100000 and three months; the calculation goes on after the message.
TEST_F(AllaskeresesiTeszt, UnknownLastYearEmployeeIsReportedAndCountsNothing) {
    evek();
    kiiras(false);
    ui->expectMessage("Nem tudtam beazonosítani a tavalyi jogviszonyát a dolgozónak!");
    const JarulekalapEredmeny r = JarulekalapotKeres("2024.04.01");
    EXPECT_DOUBLE_EQ(r.alap, 300000);
    EXPECT_DOUBLE_EQ(r.honapok, 3);
    kesz();
}

// The limit is inclusive: 87240 counts without any contribution and 87239 does not. Below the
// limit a contribution of 1 is enough. A result with modszer 1 stays out even with a high base and
// a contribution.
TEST(JarulekalapbaSzamitTeszt, BaseBelowThreeTenthsOfMinimumWageCountsOnlyWithContribution) {
    struct Eset {
        double alap;
        double jarulek;
        Integer modszer;
        bool szamit;
    };
    for (const Eset& e :
         {Eset{80000, 0, 0, false}, Eset{80000, 1, 0, true}, Eset{87240, 0, 0, true},
          Eset{87239, 0, 0, false}, Eset{500000, 92500, 1, false}}) {
        BJtype b{};
        b.TBalapUj = e.alap;
        b.TBjarUj = e.jarulek;
        b.modszer = e.modszer;
        EXPECT_EQ(JarulekalapbaSzamit(b, 3), e.szamit) << e.alap << " " << e.jarulek;
    }
}

// Mode 1 turns an hourly rate into a monthly amount with 21,75 days: 2000 * 8 * 21,75 = 348000,
// and with six hours 261000. Modes 0 and 2 hand back the stored 2000, and mode 4 gives 0.
TEST_F(AllaskeresesiTeszt, BasePayByPayMode) {
    JRtype sor = berdSor(KILEPO_SSZ, 1, 1, 1, "1101", 0);
    sor.erteke = 2000;
    JRtype masik = berdSor(KILEPO_SSZ, 2, 1, 1, "1101", 0);
    masik.erteke = 9999;  // another relationship
    gyujtesElott();
    // The other relationship's row is written first, so taking the first row of the employee would
    // yield 9999 and fail.
    rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}),
                  std::vector<JRtype>{masik, sor});
    struct Eset {
        Integer bermod;
        double ora;
        const char* alapber;
    };
    for (const Eset& e : {Eset{1, 8, "348000"}, Eset{1, 6, "261000"}, Eset{0, 8, "2000"},
                          Eset{2, 8, "2000"}, Eset{4, 8, "0"}}) {
        // Each case starts from freshly loaded buffers. The mode and the hours are written into
        // the buffer itself, so they have to follow the load.
        betoltes();
        JVMrek.bermod = e.bermod;
        JVMrek.NapiOra = e.ora;
        if (e.bermod != 0) ui->expectMessage(ELLENORIZZE);
        EXPECT_EQ(AlapbertKeres(), e.alapber) << e.bermod << " " << e.ora;
        kesz();
    }
}

// Two questions are scripted for three calls. "0" and the empty field each use one, and a real
// amount asks nothing. Answering yes rejects the figures so that they can be corrected; answering
// no accepts them as they are.
TEST_F(AllaskeresesiTeszt, ZeroBasePayAsksWhetherToCorrect) {
    ui->expectAsk("Nem adott meg szerződés szerinti alapbért! Javítsuk?", true)
        .expectAsk("Nem adott meg szerződés szerinti alapbért! Javítsuk?", false);
    EXPECT_FALSE(MNL2010Elfogadhato("0"));
    EXPECT_TRUE(MNL2010Elfogadhato(""));
    EXPECT_TRUE(MNL2010Elfogadhato("250000"));
    kesz();
    // An entry within the exit year gives false, and one on the last day of the year before gives
    // true.
    jogviszony().belep.set("2025.02.01");
    betoltes();
    EXPECT_FALSE(KezdonapUtanUjraszamol());
    jogviszony().belep.set("2024.12.31");
    betoltes();
    EXPECT_TRUE(KezdonapUtanUjraszamol());
}

// Fixture for the printed certificate. The figures are handed over ready made, so these tests do
// not depend on the calculation above.
class AllaskeresesiNyomtTeszt : public KilepoTeszt {
  protected:
    static MNL2010Adatok adatok() { return mnlAdatok("2024.04.01", "1250000", "11,67", "348000"); }
    void SetUp() override {
        KilepoTeszt::SetUp();
        jogviszony().mszmod.set("Munkavállalói felmondás");
        gyujtesElott();
        betoltes();
    }
};

TEST_F(AllaskeresesiNyomtTeszt, CertificateMatchesGolden) {
    const std::string u = nyomtatva([&] { AllaskeresesiNyomtatas(1, kiallitas, false, adatok()); });
    EXPECT_TRUE(goldenEgyezik(u, "allaskeresesi.txt"));
    // The pattern is plain ASCII, so it can be searched in the raw print bytes; accented texts
    // need toUtf8 first.
    EXPECT_EQ(elofordulas(u, "    --    "), 4u);
}

TEST_F(AllaskeresesiNyomtTeszt, AllWorkDataListsTwoLinesEachAndNoJobNamePrintsDashes) {
    JVMtype masodik = munkaadat();
    masodik.JVMssz = 2;
    masodik.FEOR.set("3611");
    masodik.MKor.set("Irodavezető");
    masodik.ErvKezd.set("2025.02.01");
    ev.munkaadatok.push_back(masodik);
    gyujtesElott();
    MNL2010Adatok a = adatok();
    a.E6honap = "  ";
    const std::string u = toUtf8(nyomtatva([&] { AllaskeresesiNyomtatas(1, kiallitas, true, a); }));
    const std::size_t p = u.find("12. Munkaköre (FEOR szerinti besorolásban):* \r\n");
    ASSERT_NE(p, std::string::npos);
    const std::size_t q = u.find("13. Munkaviszony", p);
    // Two work data records with two lines each, plus the line end of the caption: 1 + 2 * 2 = 5.
    EXPECT_EQ(elofordulas(u.substr(p, q - p), "\r\n"), 5u);  // the caption and four lines
    EXPECT_NE(u.find("Irodavezető"), std::string::npos);
    EXPECT_NE(u.find("         megnevezése:     ------------------------------ FEOR: ----\r\n"),
              std::string::npos);
}

TEST_F(AllaskeresesiNyomtTeszt, CancelledDialogPrintsNothingAndConfirmedPrintsItsFigures) {
    bool rendben = false;
    // Stands in for the dialog. rendben is captured by reference, so changing it later changes the
    // answer of the same opener. A confirmed dialog leaves its figures in the global MNL2010mezok,
    // from where the certificate takes them.
    urlapNyitoRegisztralas("TMNL2010Form", [&](const UrlapKeres&) {
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = rendben;
        if (rendben) MNL2010mezok = adatok();
        return v;
    });
    EXPECT_EQ(nyomtatva([&] { AllaskeresesiNyomt(1, kiallitas, false); }), "");
    rendben = true;
    const std::string u = nyomtatva([&] { AllaskeresesiNyomt(2, kiallitas, false); });
    // The word stands twice in each copy, and two copies were asked for.
    EXPECT_EQ(elofordulas(toUtf8(u), "Igazolólap"), 2u * 2);
    EXPECT_NE(toUtf8(u).find("    1'250'000 Ft"), std::string::npos);
}

TEST_F(AllaskeresesiNyomtTeszt, TerminationRunPrintsTheJobSeekerCountOutsideTheCopyRule) {
    urlapNyitoRegisztralas("TMNL2010Form", [&](const UrlapKeres&) {
        MNL2010mezok = adatok();
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = true;
        return v;
    });
    KilepoBeallitasok b = beallitasok();
    // The job-seeker count has its own field, set here after beallitasok has supplied the other
    // settings.
    b.Edit11 = "1";
    ui->expectMessage(
        "FIGYELEM!\nA kiállított nyomtatványokat ellenőrizze kiadás előtt a "
        "bérkartonnal, egyéb ellenőrző listákkal!");
    KilepoNyomtatas(b);
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_NE(toUtf8(nyomtatas()).find("                                    Igazolólap"),
              std::string::npos);
}

}  // namespace
}  // namespace lbx::test
