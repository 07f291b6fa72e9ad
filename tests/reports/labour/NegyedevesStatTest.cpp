// The headcount and earnings statistics: the averages over the period's
// calendar days, the prefix adjustments, pass 1's rows against pass 2's
// relationships, the long-absence test, individual computations, the
// postal-code filter, thousands; the quarter's page and the annual variant
// against golden files.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/NegyedevesStat.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// These are row indexes into the result's tabla: the category's enum value is the row number, and
// the NS_ constants address the further rows of the same table.
constexpr int TF = static_cast<int>(MunkaugyiKategoria::TeljesFizikai);
constexpr int TS = static_cast<int>(MunkaugyiKategoria::TeljesSzellemi);
constexpr int ROVID = static_cast<int>(MunkaugyiKategoria::Rovid);
constexpr int NA = static_cast<int>(MunkaugyiKategoria::NemAllomany);

class NegyedevesStatTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        // The base has to run first, since it fills the year that the following lines cut down to
        // two relationships and adjust.
        RiportTeszt::SetUp();
        // Only Anna (full-time manual) and Béla (full-time intellectual).
        ev.jogviszonyok.resize(2);
        ev.munkaadatok.resize(2);
        beallit(1, 1, 0, 40);
        beallit(2, 1, 1, 40);
    }
    // Changes each work-data record of the employee. A number without a record changes nothing and
    // raises no error, so call it only after the record is in place.
    void beallit(Integer ssz, Integer mido, Integer fmod, Double hora) {
        for (JVMtype& m : ev.munkaadatok)
            if (m.ssz == ssz) {
                m.mido = mido;
                m.fmod = fmod;
                m.Hora = hora;
            }
    }
    // The reference points into the month's container, so finish with it before adding another
    // record to the same month.
    HMItype& honap(Integer ssz, int m, Integer hanyadik = 1) {
        ev.hmid[m].push_back(hmiHonap(ssz, 1, 1, hanyadik, m));
        return ev.hmid[m].back();
    }
    // Returns the stored row so that a test can still set szorzo or JVMssz on it; such changes
    // count only if made before gyujtes writes the files.
    JRtype& tetel(int m, Integer ssz, const char* kod, double ertek) {
        return ev.sor(m, ssz, kod, ertek);
    }
    // Writes the year held in ev to files and then collects from them, so a test can call it
    // repeatedly with other periods or settings, but changes to ev must come before the call. The
    // period check does not stop the run: a bad code would go on with months 0 to 0.
    NegyedevesStatEredmeny gyujtes(int idoszak, const EvesStatErtekek& e = {}) {
        iras();
        ev.masolatIras();
        int elso = 0, utolso = 0;
        EXPECT_TRUE(negyedevesHonapok(idoszak, elso, utolso));
        RiportFutas futas;
        NegyedevesAdatok a;
        return negyedevesStatGyujtes(elso, utolso, e, a, futas);
    }
};

TEST_F(NegyedevesStatTeszt, ThePeriods) {
    // Code 0 is the whole year, 1 to 4 are the quarters and 5 to 16 the single months, so a month
    // is the code less 4: 16 gives 12 and the 8 used in other tests gives April.
    const struct {
        int idoszak, elso, utolso;
        const char* cimke;
    } esetek[] = {{0, 1, 12, "egész év"},      {1, 1, 3, "I. negyedév"}, {3, 7, 9, "III. negyedév"},
                  {4, 10, 12, "IV. negyedév"}, {5, 1, 1, "január"},      {16, 12, 12, "december"}};
    for (const auto& e : esetek) {
        int a = 0, b = 0;
        ASSERT_TRUE(negyedevesHonapok(e.idoszak, a, b));
        EXPECT_EQ(a, e.elso);
        EXPECT_EQ(b, e.utolso);
        EXPECT_EQ(negyedevesCimke(e.idoszak), e.cimke);
    }
    int a = 0, b = 0;
    // 17 and -1 lie just outside the accepted codes at either end.
    EXPECT_FALSE(negyedevesHonapok(17, a, b));
    EXPECT_FALSE(negyedevesHonapok(-1, a, b));
}

TEST_F(NegyedevesStatTeszt, ThirtyDaysInOneMonthOfTheSecondQuarter) {
    ev.eredmeny(4, 1, 300000);
    honap(1, 4);  // the 30 days of April, all below kind 10
    ev.dolgozok[0].neme = 2;
    const NegyedevesStatEredmeny r = gyujtes(2);
    EXPECT_EQ(r.naptariNapok, 91);
    // The second quarter has 30 + 31 + 30 = 91 days, and 30 / 91 = 0.3297 is rounded to two
    // decimals. Earnings are not averaged: the full 300000 stays.
    EXPECT_DOUBLE_EQ(r.tabla[TF][0], 0.33);
    EXPECT_DOUBLE_EQ(r.tabla[NS_NOK_FIZIKAI][0], 0.33);
    EXPECT_DOUBLE_EQ(r.tabla[TF][1], 300000);
    EXPECT_DOUBLE_EQ(r.tabla[NS_OSSZESEN][0], 0.33);
    EXPECT_DOUBLE_EQ(r.tabla[NS_KULFOLDI][0], 0);
    // The month alone: the whole headcount.
    EXPECT_DOUBLE_EQ(gyujtes(8).tabla[TF][0], 1.0);
}

TEST_F(NegyedevesStatTeszt, PrefixAdjustments) {
    ev.eredmeny(5, 1, 500000);
    honap(1, 5);
    tetel(5, 1, "8501", 1000);
    tetel(5, 1, "1221", 2000);
    tetel(5, 1, "1258", 3000);
    tetel(5, 1, "1156", 4000);
    tetel(5, 1, "1153", 5000);
    tetel(5, 1, "1154", 6000);
    tetel(5, 1, "1191", 7000).szorzo = 3.5;
    const NegyedevesStatEredmeny r = gyujtes(2);
    // Three items come off the gross, leaving 491000. Of these only 1221 reappears in the next
    // column, where it joins 8501 to make 3000; 1258 and 1156 are just deducted.
    EXPECT_DOUBLE_EQ(r.tabla[TF][1], 500000 - 2000 - 3000 - 4000);
    EXPECT_DOUBLE_EQ(r.tabla[TF][2], 1000 + 2000);
    // The bonus items 1153 and 1154 are shown here as 11000 but stay within the earnings as well.
    EXPECT_DOUBLE_EQ(r.tabla[TF][3], 5000 + 6000);
    // Overtime is taken from szorzo, not from the amount, and the 7000 of the 1191 row changes
    // none of the money columns.
    EXPECT_DOUBLE_EQ(r.tulora, 3.5);
}

TEST_F(NegyedevesStatTeszt, IndividualRejectedAndKind32) {
    // Béla: an individual computation, gross into (b) and (d), no days, his
    // 1153 not added again.
    BJtype& b = ev.eredmeny(4, 2, 200000);
    b.modszer = 1;
    honap(2, 4);
    tetel(4, 2, "1153", 9000);
    // Ede (sick pay all month): rejected, gross only.
    ev.jogviszonyok.push_back(jogviszonyRekord(5, 1, 0, "2024.01.01"));
    JVMtype m5 = munkaadatRekord(5, 1, 1, "2024.01.01");
    m5.mido = 1;
    ev.munkaadatok.push_back(m5);
    ev.eredmeny(4, 5, 100000);
    napKod(honap(5, 4), 1, 30, 7);
    tetel(4, 5, "1221", 1000);
    // Kind 32 with occasional work: rows dropped, gross and days kept.
    ev.jogviszonyok.push_back(jogviszonyRekord(3, 1, 32, "2024.01.01"));
    JVMtype m3 = munkaadatRekord(3, 1, 1, "2024.01.01");
    m3.mido = 3;
    m3.Hora = 10;
    ev.munkaadatok.push_back(m3);
    ev.eredmeny(4, 3, 50000);
    honap(3, 4);
    tetel(4, 3, "8501", 700);

    NegyedevesStatEredmeny r = gyujtes(8);
    EXPECT_DOUBLE_EQ(r.tabla[TS][0], 0);
    EXPECT_DOUBLE_EQ(r.tabla[TS][1], 200000);
    EXPECT_DOUBLE_EQ(r.tabla[TS][3], 200000);
    // Anna has no result in this test, so the manual row shows Ede alone: his gross stays at the
    // full 100000 because his 1221 row is neither deducted nor moved.
    EXPECT_DOUBLE_EQ(r.tabla[TF][0], 0);
    EXPECT_DOUBLE_EQ(r.tabla[TF][1], 100000);
    EXPECT_DOUBLE_EQ(r.tabla[TF][2], 0);
    // Work kind 3 puts the relationship in the short category, where 30 counted days of April's 30
    // make a whole head.
    EXPECT_DOUBLE_EQ(r.tabla[ROVID][0], 1.0);
    EXPECT_DOUBLE_EQ(r.tabla[ROVID][1], 50000);
    EXPECT_DOUBLE_EQ(r.tabla[ROVID][2], 0);

    EvesStatErtekek tilt;
    // With this tick the absent month is no longer rejected: Ede counts as one head and his 1221
    // row takes effect, 100000 - 1000 = 99000, with the 1000 in the next column.
    tilt.CBkiesoTilt = true;
    r = gyujtes(8, tilt);
    EXPECT_DOUBLE_EQ(r.tabla[TF][0], 1.0);
    EXPECT_DOUBLE_EQ(r.tabla[TF][1], 99000);
    EXPECT_DOUBLE_EQ(r.tabla[TF][2], 1000);
}

TEST_F(NegyedevesStatTeszt, MissingRelationshipAndWorkDataOfARow) {
    ev.eredmeny(4, 1, 100000);
    honap(1, 4);
    tetel(4, 77, "8501", 100);
    JRtype& r = tetel(4, 1, "8501", 200);
    r.JVMssz = 5;
    // Both messages must be registered before the run that raises them; done() then tells whether
    // they came.
    ui->expectMessage("Súlyos hiba! Nem találom 77 ssz. dolgozó / 1 jogviszonyát!");
    ui->expectMessage("HIBA! Nem tudom betolteni a jogviszony kiegészítő adatot!");
    const NegyedevesStatEredmeny e = gyujtes(8);
    EXPECT_TRUE(ui->done()) << ui->report();
    // The row of the missing work data is kept, but no result has JVMssz 5.
    EXPECT_DOUBLE_EQ(e.tabla[TF][2], 0);
}

TEST_F(NegyedevesStatTeszt, PostalCodeMatchedWholeAndThousands) {
    ev.eredmeny(4, 1, 1400);
    honap(1, 4);
    ev.eredmeny(4, 2, 1400);
    honap(2, 4);
    EvesStatErtekek e;
    // A beginning is not enough here, unlike in the closing headcount, where "10" finds 1011. Only
    // the full code brings in one of the two employees.
    e.EIrsz = "11";
    EXPECT_DOUBLE_EQ(gyujtes(8, e).tabla[NS_OSSZESEN][1], 0);
    e.EIrsz = "1111";
    EXPECT_DOUBLE_EQ(gyujtes(8, e).tabla[NS_OSSZESEN][1], 1400);
    e.EIrsz.clear();
    e.CBezerFt = true;
    const NegyedevesStatEredmeny r = gyujtes(8, e);
    EXPECT_DOUBLE_EQ(r.tabla[TF][1], 1);
    EXPECT_DOUBLE_EQ(r.tabla[TS][1], 1);
    // Each row is rounded from its own full sum: 1400 gives 1, but 2800 gives 3 rather than 1 + 1.
    EXPECT_DOUBLE_EQ(r.tabla[NS_OSSZESEN][1], 3);
    // Adds up the rounded figures, 1 + 1 + 3 = 5; rounding the full sum of 5600 would give 6.
    EXPECT_DOUBLE_EQ(r.tabla[NS_TECHNIKAI][1], 5);
}

TEST_F(NegyedevesStatTeszt, PageOfTheThirdQuarter) {
    ev.jogviszonyok.push_back(jogviszonyRekord(4, 1, 48, "2024.01.01"));
    JVMtype m4 = munkaadatRekord(4, 1, 1, "2024.01.01");
    m4.Hora = 4;
    ev.munkaadatok.push_back(m4);
    ev.dolgozok[1].allamp.set("DE");
    ev.dolgozok[0].neme = 2;
    for (int m : {7, 8, 9}) {
        ev.eredmeny(m, 1, 400000);
        HMItype& h = honap(1, m);
        for (HMIora& o : h.ora) o.ora = 8;
        ev.eredmeny(m, 2, 600000);
        honap(2, m);
        tetel(m, 2, "1191", 30000).szorzo = 4;
        ev.eredmeny(m, 4, 20000);
        honap(4, m);
    }
    tetel(9, 1, "1221", 100000);
    iras();
    ev.masolatIras();
    NegyedevesStat(3, {});
    EXPECT_EQ(elonezetek(), 1);
    const std::string s = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(s, "negyedeves_stat.txt"));
    const std::string u = toUtf8(s);
    // The label is cut to a field of 12 characters, which costs "III. negyedév" its last letter;
    // shorter labels are padded, as "egész év" is with four spaces.
    EXPECT_NE(u.find("Jelentés 2025 évről  (III. negyedé)"), std::string::npos);
    std::size_t tablaSorok = 0;
    // Steps through the lines by their CRLF ends and picks out table lines by their first border
    // character. Width is measured in characters, since accented letters take more than one byte
    // in UTF-8.
    for (std::size_t p = 0, q; (q = u.find("\r\n", p)) != std::string::npos; p = q + 2) {
        const std::string sor = u.substr(p, q - p);
        if (sor.rfind("     |", 0) != 0 && sor.rfind("     +", 0) != 0) continue;
        EXPECT_EQ(utf8Length(sor), 104u) << sor;
        ++tablaSorok;
    }
    // Without this count the width check would also pass on a page with no table lines.
    EXPECT_EQ(tablaSorok, 51u);
}

TEST_F(NegyedevesStatTeszt, TheAnnualVariantCountsAsTheYear) {
    for (int m : {2, 11}) {
        ev.eredmeny(m, 1, 300000);
        honap(1, m);
        tetel(m, 1, "8501", 5000);
    }
    iras();
    ev.masolatIras();
    EvesStat({});
    // Kept before the next report runs, because nyomtatas() then returns that report's print.
    const std::string eves = toUtf8(nyomtatas());
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "eves_stat.txt"));
    NegyedevesStat(0, {});
    const std::string ev0 = toUtf8(nyomtatas());
    EXPECT_NE(eves.find("         Éves létszám, kereset jelentés"), std::string::npos);
    EXPECT_NE(ev0.find("(egész év    )"), std::string::npos);
    // The headings of the two reports differ, so the comparison starts at the table's title. If
    // the title were absent, substr would throw and fail the test.
    const auto tablak = [](const std::string& s) {
        return s.substr(s.find("Létszám, kereset és"));
    };
    EXPECT_EQ(tablak(eves), tablak(ev0));
}

}  // namespace
}  // namespace lbx::test
