// The certificate of deducted contributions: a whole certificate with the
// employer's items against a golden file; the numbering without them; the
// KIVA company's lines; the rounding of the fund fees; the sum of merged
// relationships; the bases of zero contributions; kinds 47 and 48 taking
// their own year's sum; and the rows of a storing that did not finish left
// out of the sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/termination/JarulekIgazolas.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Checks the yearly sums on the certificate by building months of pay results and pay-item rows
// and reading amounts back from the printed text. Results and rows are added to `ev` first,
// gyujtesElott follows, and igazolas then prints from the collected data. Both carry a
// relationship number and a computation number, and the tests rely on these to decide what belongs
// in a sum. Settings such as CONFIGrek and JVrek are globals that must be in place before the
// print.
class JarulekIgazolasTeszt : public KilepoTeszt {
  protected:
    // A month's result of the leaver's relationship `jvssz` with its
    // contributions, and the pay items of the month.
    BJtype& eredmeny(int ho, Integer jvssz = 1) {
        BJtype& b = ev.eredmeny(ho, KILEPO_SSZ, 500000);
        b.jvssz = jvssz;
        b.aegbiztd = 500000;
        b.egbiztd = 35000;
        b.anyugdd = 500000;
        b.nyugdd = 50000;
        b.MEPJD = 7500;
        b.cskj_tegb = 1000;
        b.cskj_pegb = 500;
        b.cskj_nyj = 2000;
        b.TBalapUj = 500000;
        b.TBjarUj = 92500;
        b.EgyesMeghatSzocho = 1300;
        b.BerenKivSzocho = 200;
        b.SzocAlap = 999;  // replaced by the pay-item sums
        b.SzocAdo = 999;
        return b;
    }
    // The returned row lets the caller add a base, which not every code needs.
    JRtype& tetel(int ho, const std::string& kod, double ertek, Integer jvssz = 1) {
        JRtype& r = ev.sor(ho, KILEPO_SSZ, kod, ertek);
        r.jvssz = jvssz;
        return r;
    }
    // Gives the result and its rows the same relationship number; rows numbered differently would
    // not belong to the result. The base 500000 with 65000 and the base 10000 with 1300 are both
    // 13 percent.
    void honap(int ho, Integer jvssz = 1) {
        eredmeny(ho, jvssz);
        tetel(ho, "2121", 65000, jvssz).sz_alap = 500000;
        tetel(ho, "2122", 1300, jvssz).sz_alap = 10000;
        tetel(ho, "2202", 1234.5, jvssz);
        tetel(ho, "2203", 2000, jvssz);
        tetel(ho, "4301", 100.4, jvssz);
        tetel(ho, "3202", 5000, jvssz);
        tetel(ho, "3201", 3000, jvssz);
        tetel(ho, "3121", 400, jvssz);
        tetel(ho, "8501", 1000000, jvssz);  // never a member of the selection
    }
    std::string igazolas(int peldany, bool munkaltatoi) {
        return nyomtatva([&] { JarulekIgNyomt(peldany, kiallitas, munkaltatoi); });
    }
    // The amount of the line that holds `felirat`, as printed.
    static std::string osszeg(const std::string& u, const std::string& felirat) {
        // Labels are passed with their leading ". " but without the item number, so a lookup still
        // works when the numbering shifts.
        const std::size_t p = u.find(felirat);
        // A line that is not printed gives "nincs", which keeps it apart from a printed zero.
        if (p == std::string::npos) return "nincs";
        // Takes the first amount that ends a line at or after the label. The 12 characters before
        // " Ft" hold the number padded with blanks, so "1'000'000" loses three of them in the
        // trimming. The label must be followed by such a line.
        const std::size_t v = u.find(" Ft\r\n", p);
        return Levag(u.substr(v - 12, 12));
    }
};

TEST_F(JarulekIgazolasTeszt, WholeCertificateWithEmployerItemsMatchesGolden) {
    honap(1);
    honap(2);
    // 10000.5 prints as 10'000 because a half goes to the even number. The 1000 of row 214 is not
    // in that amount.
    tetel(2, "157", 10000.5);
    tetel(2, "214", 1000);
    // Its 500000 must stay out: January and February give the expected 1'000'000, and counting
    // March would give 1'500'000.
    eredmeny(3, 2);  // another relationship of the employee
    CONFIGrek.kif_nev = 1;
    CONFIGrek.kif_cegnev.set("Minta Kft.");
    // An empty membership file, so there is no fund to name; it is in place before gyujtesElott
    // runs.
    rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}), std::vector<NYPtype>{});
    gyujtesElott();
    const std::string s = igazolas(1, true);
    EXPECT_TRUE(goldenEgyezik(s, "jarulekig_munkaltatoi.txt"));
    const std::string u = toUtf8(s);
    EXPECT_EQ(osszeg(u, ". Egészségbiztosítási alapot képező jövedelem"), "1'000'000");
    EXPECT_EQ(osszeg(u, ". Felszolgálási díj összege"), "10'000");
    // The print has to end with these two control characters, one byte each.
    EXPECT_EQ(u.substr(u.size() - 2), NyPica + NyLapdobas);
    // Zero copies print nothing at all, not even control characters.
    EXPECT_EQ(nyomtatva([&] { JarulekIgNyomt(0, kiallitas, true); }), "");
}

TEST_F(JarulekIgazolasTeszt, WithoutEmployerItemsTheNumbersCloseUp) {
    honap(1);
    gyujtesElott();
    const std::string u = toUtf8(igazolas(1, false));
    // Items 7 to 9 are checked with their numbers, since leaving out the employer's lines must not
    // leave gaps in the numbering.
    EXPECT_NE(u.find("     7. Dolgozói önkéntes egészségpénztári befizetés"), std::string::npos);
    EXPECT_NE(u.find("     8. Munkaerőpiaci járulék (dolgozói)"), std::string::npos);
    for (const char* nincs :
         {"munkáltatói)", "Munkáltatói hozzájárulás", "Szociális hozzájárulási adó alapja",
          "Béren kívüli", "Egészségügyi szolgáltatási", "Felszolgálási"})
        EXPECT_EQ(u.find(nincs), std::string::npos) << nincs;
    EXPECT_NE(u.find("     9. Szociális hozzájárulási adó (levont %-os)"), std::string::npos);
    // The signature of the payer.
    EXPECT_NE(u.find(std::string(66, ' ') + "Kifizető\r\n"), std::string::npos);
}

TEST_F(JarulekIgazolasTeszt, KivaCompanyDropsTheSocialContributionTaxLines) {
    honap(1);
    // Makes this a KIVA company. The employer's items are still requested, so the missing lines
    // come from this setting and not from the last argument.
    CONFIGrek.adomod = 1;
    gyujtesElott();
    const std::string u = toUtf8(igazolas(1, true));
    EXPECT_EQ(u.find("Szociális hozzájárulási adó alapja"), std::string::npos);
    EXPECT_EQ(u.find("Munkáltató által fizetendő"), std::string::npos);
    EXPECT_EQ(u.find("jóváírva"), std::string::npos);
    EXPECT_EQ(u.find("Ténylegesen fizetett szociális"), std::string::npos);
    const std::string mepj = "        Ténylegesen megfizetett MEPJ";
    const std::size_t p = u.find(mepj);
    ASSERT_NE(p, std::string::npos);
    // Steps over the line end to the start of the next line. Item 11 must stand right there, which
    // proves that nothing is left between the two and that the number fits.
    const std::size_t kov = u.find("\r\n", p) + 2;
    const std::string kovetkezo = "    11. Béren kívüli jutt. és egyes meghat. juttatások szocho ";
    EXPECT_EQ(u.substr(kov, kovetkezo.size()), kovetkezo);
}

TEST_F(JarulekIgazolasTeszt, FundFeesRoundHalfToEvenAndAllowancesCountAsStored) {
    struct Eset {
        double ertek;
        const char* sajat;
    };
    // Two halves are needed to tell the rules apart: rounding up would give 1'235 for the first,
    // and cutting off would give 1'235 for the second.
    for (const Eset& e : std::vector<Eset>{{1234.5, "1'234"}, {1235.5, "1'236"}}) {
        // Both rounds use the same fixture, so without clearing, the second would also sum the
        // first one's rows.
        ev.berj.clear();
        ev.berd.clear();
        eredmeny(1);
        tetel(1, "2202", e.ertek);
        tetel(1, "2121", 1000).sz_alap = 10000;
        // Three allowances of 100.4 make 301.2 and print as 301. Rounding each before adding would
        // give 300.
        tetel(1, "4301", 100.4);
        tetel(1, "4302", 100.4);
        tetel(1, "4401", 100.4);
        gyujtesElott();
        const std::string u = toUtf8(igazolas(1, true));
        EXPECT_EQ(osszeg(u, ". Kiegészítő tagdíj (saját)"), e.sajat);
        // 301.2 credited: 1 000 - 301.2 = 698.8 paid.
        EXPECT_EQ(osszeg(u, "jóváírva"), "301");
        EXPECT_EQ(osszeg(u, "Ténylegesen fizetett szociális"), "699");
    }
}

TEST_F(JarulekIgazolasTeszt, MergedRelationshipsAreSummedAndAnUnlistedOneLeftOut) {
    honap(1, 1);
    honap(2, 2);
    honap(3, 3);
    gyujtesElott();
    // A copy of the leaver's relationship under number 2. Number 3 has results too but is not
    // written to the list, so March must not be counted.
    JVtype masik = jogviszony();
    masik.jvssz = 2;
    rekordokIrasa(pathJoin({ProgramKonyvtar, CegKonyvtar, "egybeJV.dta"}),
                  std::vector<JVtype>{jogviszony(), masik});
    // Relationship number 0 asks for the sum of the listed relationships. It is set last, after
    // the list has been written with the real numbers.
    JVrek.jvssz = 0;
    const std::string u = toUtf8(igazolas(1, true));
    EXPECT_EQ(osszeg(u, ". Egészségbiztosítási járulék 4+3% (dolgozói)"), "70'000");
    EXPECT_EQ(osszeg(u, ". Szociális hozzájárulási adó alapja"), "1'000'000");
    // Each month's 1234.5 is rounded to 1234 before adding, which gives 2'468; adding first would
    // give 2'469.
    EXPECT_EQ(osszeg(u, ". Kiegészítő tagdíj (saját)"), "2'468");
    EXPECT_EQ(osszeg(u, ". Egészségügyi szolgáltatási járulék"), "800");
}

TEST_F(JarulekIgazolasTeszt, BaseIsZeroWhenItsContributionIsZero) {
    // The bases in the result stay at 500000 while the contributions become zero, so a printed 0
    // shows that the base depends on its contribution.
    BJtype& b = eredmeny(1);
    b.egbiztd = 0;
    b.nyugdd = 0;
    b.cskj_nyj = 0;
    // The same rule for a pay-item row: its base is 500000, but its amount is zero.
    tetel(1, "2121", 0).sz_alap = 500000;
    gyujtesElott();
    const std::string u = toUtf8(igazolas(1, true));
    EXPECT_EQ(osszeg(u, ". Egészségbiztosítási alapot képező jövedelem"), "0");
    EXPECT_EQ(osszeg(u, ". Nyugdíjbiztosítási alapot képező jövedelem"), "0");
    EXPECT_EQ(osszeg(u, ". Szociális hozzájárulási adó alapja"), "0");
}

TEST_F(JarulekIgazolasTeszt, SimplifiedEmploymentTakesItsOwnYearNotTheBuffer) {
    honap(1);
    gyujtesElott();
    JVrek.jelleg = 48;
    // Clears the buffer, then puts in a contribution that would print as 123'456 if the
    // certificate took it from there instead of summing the year.
    BJnullazas();
    BJrek.egbiztd = 123456;  // another employee's result left in the buffer
    const std::string u = toUtf8(igazolas(1, true));
    EXPECT_EQ(osszeg(u, ". Egészségbiztosítási járulék 4+3% (dolgozói)"), "35'000");
}

TEST_F(JarulekIgazolasTeszt, RowsOfAStoringThatDidNotFinishAreNotSummed) {
    honap(1);
    gyujtesElott();
    // The print before the extra rows is the reference; afterwards the same bytes are expected.
    const std::string ep = igazolas(1, true);
    // Rows no result carries: a second computation of January and a first
    // one of February, both of storings that died before their result.
    struct Sor {
        const char* kod;
        double ertek, alap;
    };
    for (int ho : {1, 2}) {
        // January already has a finished first computation, so its stray rows get number 2.
        // February has no result, so even rows numbered 1 belong to nothing.
        const Integer hanyadik = ho == 1 ? 2 : 1;
        for (const Sor& s : std::vector<Sor>{{"2121", 13000, 100000},
                                             {"2122", 200, 2000},
                                             {"2202", 1000, 0},
                                             {"2203", 500, 0},
                                             {"4401", 50, 0},
                                             {"3202", 700, 0},
                                             {"3201", 300, 0},
                                             {"3121", 100, 0},
                                             {"157", 2000, 0},
                                             {"214", 300, 0}})
            ev.sor(ho, KILEPO_SSZ, s.kod, s.ertek, hanyadik).sz_alap = s.alap;
    }
    // Has to run again, because the rows were added after the first collecting.
    gyujtesElott();
    const std::string s = igazolas(1, true);
    EXPECT_EQ(s, ep);
    const std::string u = toUtf8(s);
    // Fixed amounts as well, since two equal prints could both be wrong in the same way.
    EXPECT_EQ(osszeg(u, ". Szociális hozzájárulási adó alapja"), "500'000");
    EXPECT_EQ(osszeg(u, ". Kiegészítő tagdíj (saját)"), "1'234");
    // The service charge exists in the stray rows alone, so the whole line must be missing rather
    // than show zero.
    EXPECT_EQ(osszeg(u, ". Felszolgálási díj összege"), "nincs");
}

}  // namespace
}  // namespace lbx::test
