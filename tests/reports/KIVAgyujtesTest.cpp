// The KIVA collection: the member's floor, the pay-item rules, the narrowing to
// the company's KIVA period, and the rows of a large year collected at once
// against each row collected alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "tests/support/RiportEv.h"
#include "reports/kiva/KIVAgyujtes.h"
#include "reports/kiva/KIVAtabla.h"

namespace lbx::test {
namespace {

// These tests check how the KIVA collection turns payroll records into one row per work-data
// record. The rule tests change the in-memory sample year `ev`; sora() then writes it to files,
// collects the wanted months with KIVAfeltoltesUj and picks one employee's row out of the stored
// table, so changes to `ev` and CONFIGrek must come before that call. Monthly figures are read
// through kivaElem(month), the figures of the whole collected period through KIVA_IDOSZAK. The
// last tests call KIVAgyujtes directly on a KIVAforras and compare its rows byte by byte.
class KIVAgyujtesTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        CONFIGnullazas();
        CONFIGrek.adomod = 1;
        // CONFIGrek is global, so both limits are emptied before every test. An empty start or end
        // leaves that side of the KIVA period open, and the collected months then all count.
        CONFIGrek.kivakezd.setRaw(URES_DATUM);
        CONFIGrek.kivavege.setRaw(URES_DATUM);
    }
    // The working-time record of a result with the two counters.
    void munkaido(int honap, Integer ssz, int napok, int kieso) {
        // The record belongs to relationship 1 of the employee and is appended, so a second call
        // for the same month leaves two records behind.
        HMItype h = hmiHonap(ssz, 1, 1, 1, honap);
        h.szamlalo[hmiSzamlalo::naptari] = napok;
        h.szamlalo[hmiSzamlalo::kieso] = kieso;
        ev.hmid[honap].push_back(h);
    }
    // The row of an employee after collecting months kezd-vege.
    KIVAtype sora(Integer ssz, int kezd, int vege) {
        // KIVAfeltoltesUj receives only the months, so the records in `ev` have to be on disk
        // before it runs.
        iras();
        KIVAfeltoltesUj(kezd, vege);
        for (const KIVAtype& r : KIVAtablaOlvasas())
            if (r.ssz == ssz) return r;
        ADD_FAILURE() << "no row of " << ssz;
        return {};
    }
};

TEST_F(KIVAgyujtesTeszt, RowsOfTheYearInEmployeeOrder) {
    iras();
    KIVAfeltoltesUj(1, 3);
    const std::vector<KIVAtype> sorok = KIVAtablaOlvasas();
    // Kind 48 (employee 4) gives no row, nor the relationship without employee.
    ASSERT_EQ(sorok.size(), 4u);
    EXPECT_EQ(sorok[0].ssz, 1);
    EXPECT_EQ(sorok[1].ssz, 2);
    EXPECT_EQ(sorok[2].ssz, 3);
    EXPECT_EQ(sorok[3].ssz, 5);
    EXPECT_EQ(sorok[0].nev.get(), "Kiss Anna");
    EXPECT_EQ(sorok[1].statusz[kivaElem(4)].get(), "Főfoglalkozású tag, ");
    EXPECT_EQ(sorok[0].ErvVege.raw(), URES_DATUM);
    // The leaver's work data ends with the relationship.
    EXPECT_EQ(sorok[3].ErvVege.raw(), "2025.03.31");
    // Employee 2 has an April status above although only months 1-3 were collected, so the empty
    // text here comes from the end of the relationship and not from the collected range.
    EXPECT_EQ(sorok[3].statusz[kivaElem(4)].hossz, 0);
}

TEST_F(KIVAgyujtesTeszt, FloorOfACompanyMember) {
    // The floor is 112.5 % of the wage minimum: 290 800 x 1.125 = 327 150, or 348 800 x 1.125 =
    // 392 400 when a qualification is needed. With 10 of 31 days lost, the 21 days left give 21/30
    // of it, 229 005, which is more than the 20/30 obtained by subtracting the lost days from 30.
    struct Eset {
        Integer vegzIgeny;
        int napok, kieso;
        double kivaA, vart;
    };
    const Eset esetek[] = {
        {1, 31, 0, 0, 327150},       // 112.5 % of the minimum wage
        {1, 31, 10, 0, 229005},      // the days left weigh more than the lost ones
        {2, 31, 0, 0, 392400},       // the guaranteed wage minimum
        {1, 31, 0, 400000, 400000},  // a higher base stays
        {1, 0, 0, 0, 0},             // no working-time record: no floor
    };
    for (const Eset& e : esetek) {
        ev = RiportEv::minta();
        ev.munkaadatok[1].vegzIgeny = e.vegzIgeny;
        ev.eredmeny(3, 2, 100000).KIVAa = e.kivaA;
        // Zero days stands for a month without any record, not for a record holding zeros.
        if (e.napok) munkaido(3, 2, e.napok, e.kieso);
        // March is collected alone, so the period element must repeat the March figure exactly.
        const KIVAtype r = sora(2, 3, 3);
        EXPECT_DOUBLE_EQ(r.KIVAalap[kivaElem(3)], e.vart) << e.vegzIgeny << " " << e.kieso;
        EXPECT_DOUBLE_EQ(r.KIVAalap[KIVA_IDOSZAK], e.vart);
        EXPECT_EQ(r.kieso[KIVA_IDOSZAK], e.kieso);
    }
}

TEST_F(KIVAgyujtesTeszt, PayItemRules) {
    // Gross, base and the amount outside the base are checked separately because they do not move
    // together. In the first row 80 000 leaves the base but stays in the gross; in the 1144 row 10
    // 000 leaves the gross but stays in the base. The daily limit is 87 240 / 30 = 2 908, and 80
    // 000 over 15 days is 5 333 a day, so the second row keeps its full base.
    struct Eset {
        const char* kod;
        double szocalap;
        const char* tol;
        const char* ig;
        double brutto, alap, nemalap, napok;
        bool egesz;
    };
    const Eset esetek[] = {
        // Below 87 240 for the whole month, no cost: out of the base.
        {"1254", 0, "2025.04.01", "2025.04.30", 200000, 120000, 80000, 30, true},
        // 15 days: 5 333 a day is not below 2 908.
        {"1254", 0, "2025.04.01", "2025.04.15", 200000, 200000, 0, 15, false},
        {"1258", 100, "2025.04.01", "2025.04.30", 190000, 190000, 10000, 30, false},
        {"1258", 50, "2025.04.01", "2025.04.30", 200000, 200000, 10000, 30, false},
        {"1144", 0, "2025.04.01", "2025.04.30", 190000, 200000, 10000, 30, false},
    };
    for (const Eset& e : esetek) {
        ev = RiportEv::minta();
        BJtype& bj = ev.eredmeny(4, 1, 200000);
        bj.KIVAa = 200000;
        bj.ervkezd.setRaw(e.tol);
        bj.ervvege.setRaw(e.ig);
        ev.sor(4, 1, "1101", 120000);
        ev.sor(4, 1, e.kod, std::string(e.kod) == "1254" ? 80000 : 10000).Szocalap = e.szocalap;
        const KIVAtype r = sora(1, 4, 4);
        const int m = kivaElem(4);
        EXPECT_DOUBLE_EQ(r.brutto[m], e.brutto) << e.kod << " " << e.szocalap << " " << e.ig;
        EXPECT_DOUBLE_EQ(r.KIVAalap[m], e.alap) << e.kod << " " << e.szocalap << " " << e.ig;
        EXPECT_DOUBLE_EQ(r.nemalap[m], e.nemalap) << e.kod << " " << e.szocalap << " " << e.ig;
        EXPECT_DOUBLE_EQ(r.tetelNap[m], e.napok) << e.kod << " " << e.ig;
        EXPECT_EQ(r.egeszHo[m] != 0, e.egesz) << e.kod << " " << e.ig;
    }
}

TEST_F(KIVAgyujtesTeszt, AllowanceCutToTheBase) {
    BJtype& bj = ev.eredmeny(2, 1, 300000);
    bj.KIVAa = 50000;
    // The allowance of 90 000 exceeds the base of 50 000, so 50 000 is kept in the month and again
    // in the period total.
    bj.KIVAk = 90000;
    bj.KIVAkk = 3;
    const KIVAtype r = sora(1, 1, 3);
    EXPECT_DOUBLE_EQ(r.kedvOsszeg[kivaElem(2)], 50000);
    EXPECT_DOUBLE_EQ(r.kedvOsszeg[KIVA_IDOSZAK], 50000);
    EXPECT_EQ(r.kedvFajta[kivaElem(2)], 3);
    // Element 13 takes the texts and the kind of the last month: March has none.
    EXPECT_EQ(r.kedvFajta[KIVA_IDOSZAK], 0);
}

TEST_F(KIVAgyujtesTeszt, PensionerGetsCafeteriaAndAllowanceOnly) {
    ev.jogviszonyok[0].fkod.set("03-123-250101-001");  // own-right pensioner
    BJtype& bj = ev.eredmeny(2, 1, 300000);
    bj.KIVAa = 50000;
    bj.KIVAcB = 20000;
    bj.KIVAk = 90000;
    bj.KIVAkk = 3;
    const KIVAtype r = sora(1, 1, 3);
    const int m = kivaElem(2);
    // The checks below mean something only if the fund code really made the employee a pensioner,
    // hence the ASSERT. Gross and base stay 0 despite the result of 300 000, and the allowance is
    // cut to that zero base while its kind is still stored.
    ASSERT_TRUE(r.nyugdijas);
    EXPECT_DOUBLE_EQ(r.brutto[m], 0);
    EXPECT_DOUBLE_EQ(r.KIVAalap[m], 0);
    EXPECT_DOUBLE_EQ(r.kedvOsszeg[m], 0);  // cut to the base
    EXPECT_DOUBLE_EQ(r.cafeteria[KIVA_IDOSZAK], 20000);
    EXPECT_EQ(r.kedvFajta[m], 3);
}

TEST_F(KIVAgyujtesTeszt, OnlyTheMonthsOfTheKivaPeriod) {
    // January and February have no working-time record and stay at 100 000; March gets one below
    // and is raised to 327 150. The open period that began in 2023 therefore adds up to 100 000 +
    // 100 000 + 327 150 = 527 150.
    for (int m = 1; m <= 3; ++m) ev.eredmeny(m, 2, 100000).KIVAa = 100000;
    struct Eset {
        const char* kezd;
        const char* vege;
        double jan, marc, osszes;
    };
    const Eset esetek[] = {
        {"2025.03.01", URES_DATUM, 0, 327150, 327150},
        {"2023.06.01", URES_DATUM, 100000, 327150, 527150},  // began years ago
        {URES_DATUM, "2025.01.31", 100000, 0, 100000},
    };
    for (const Eset& e : esetek) {
        CONFIGrek.kivakezd.setRaw(e.kezd);
        CONFIGrek.kivavege.setRaw(e.vege);
        munkaido(3, 2, 31, 0);
        const KIVAtype r = sora(2, 1, 3);
        // `ev` is not rebuilt in this loop, so the March record is removed before the next case
        // adds its own.
        ev.hmid[3].clear();
        EXPECT_DOUBLE_EQ(r.KIVAalap[kivaElem(1)], e.jan) << e.kezd;
        EXPECT_DOUBLE_EQ(r.KIVAalap[kivaElem(3)], e.marc) << e.kezd;
        EXPECT_DOUBLE_EQ(r.KIVAalap[KIVA_IDOSZAK], e.osszes) << e.kezd;
    }
}

// A large year in memory: 2 500 employees, three months of results, pay
// items and working time.
KIVAforras nagyEv(int n) {
    KIVAforras f;
    for (Integer s = 1; s <= n; ++s) {
        f.dolgozok.push_back(dolgozoRekord(s));
        f.jogviszonyok.push_back(jogviszonyRekord(s, 1, s % 3 == 0 ? 1 : 0, "2024.01.01"));
        f.munkaadatok.push_back(munkaadatRekord(s, 1, 1, "2024.01.01"));
        // A second work-data record from February gives each seventh employee two rows, so the
        // rows and the employees do not run in step.
        if (s % 7 == 0) f.munkaadatok.push_back(munkaadatRekord(s, 1, 2, "2025.02.01"));
        for (int m = 1; m <= 3; ++m) {
            BJtype bj = berjRekord(s, 1, 1, 1);
            bj.brutto = 1000.0 * s + m;
            bj.KIVAa = 900.0 * s;
            bj.KIVAk = 50.0 * m;
            bj.ervkezd.setRaw("2025.0" + std::to_string(m) + ".01");
            bj.ervvege.setRaw("2025.0" + std::to_string(m) + ".10");
            f.berj[m].push_back(bj);
            f.berd[m].push_back(berdSor(s, 1, 1, 1, "1254", 3000.0 + s));
            f.berd[m].push_back(berdSor(s, 1, 1, 1, "2141", 10));
            // The lost days vary from 0 to 4 with the employee number, so figures carried over
            // from a neighbour are likely to differ.
            HMItype h = hmiHonap(s, 1, 1, 1, m);
            h.szamlalo[hmiSzamlalo::kieso] = s % 5;
            f.hmid[m].push_back(h);
        }
    }
    return f;
}

TEST_F(KIVAgyujtesTeszt, EveryRowAsCollectedAlone) {
    const KIVAforras f = nagyEv(2500);
    const std::vector<KIVAtype> mind = KIVAgyujtes(f, 1, 3);
    // 2500 / 7 is 357 in whole numbers, so 2 857 rows are expected.
    ASSERT_EQ(mind.size(), 2500u + 2500u / 7);
    // The alone-collection scans the whole source for its employee, so only every 97th row is
    // compared, which makes 30 samples.
    for (std::size_t i = 0; i < mind.size(); i += 97) {
        const Integer s = mind[i].ssz;
        KIVAforras egy;
        for (const DRtype& d : f.dolgozok)
            if (d.ssz == s) egy.dolgozok.push_back(d);
        for (const JVtype& j : f.jogviszonyok)
            if (j.ssz == s) egy.jogviszonyok.push_back(j);
        for (const JVMtype& j : f.munkaadatok)
            if (j.ssz == s) egy.munkaadatok.push_back(j);
        for (int m = 1; m <= 3; ++m) {
            for (const BJtype& b : f.berj[m])
                if (b.ssz == s) egy.berj[m].push_back(b);
            for (const JRtype& b : f.berd[m])
                if (b.ssz == s) egy.berd[m].push_back(b);
            for (const HMItype& b : f.hmid[m])
                if (b.ssz == s) egy.hmid[m].push_back(b);
        }
        for (const KIVAtype& r : KIVAgyujtes(egy, 1, 3)) {
            // An employee with two work-data records gives two rows here too, and only the one
            // with the sampled JVMssz is comparable.
            if (r.JVMssz != mind[i].JVMssz) continue;
            // memcmp covers unused fields and padding as well, so a row must be built from cleared
            // memory to match.
            EXPECT_EQ(std::memcmp(&r, &mind[i], sizeof r), 0) << "row " << i;
        }
    }
}

TEST_F(KIVAgyujtesTeszt, TheFileHoldsTheRowsCollected) {
    ev.eredmeny(1, 1, 250000).KIVAa = 250000;
    ev.eredmeny(2, 2, 100000);
    munkaido(2, 2, 28, 3);
    iras();
    KIVAfeltoltesUj(1, 3);
    // The same records go straight into memory here, so a difference can come only from reading
    // the inputs or from storing the table.
    KIVAforras f;
    f.dolgozok = ev.dolgozok;
    f.jogviszonyok = ev.jogviszonyok;
    f.munkaadatok = ev.munkaadatok;
    for (int m = 1; m <= 12; ++m) {
        f.berj[m] = ev.berj[m];
        f.berd[m] = ev.berd[m];
        f.hmid[m] = ev.hmid[m];
    }
    const std::vector<KIVAtype> vart = KIVAgyujtes(f, 1, 3);
    const std::string fajl = readFile(KIVATABLAutvonal());
    // The table is nothing but records one after another, without a header, so its size is the row
    // count times the record size.
    ASSERT_EQ(fajl.size(), vart.size() * sizeof(KIVAtype));
    EXPECT_EQ(std::memcmp(fajl.data(), vart.data(), fajl.size()), 0);
}

}  // namespace
}  // namespace lbx::test
