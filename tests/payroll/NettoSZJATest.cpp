#include <gtest/gtest.h>

#include <vector>

#include "core/legal/EvesOsszegek.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/net/NettoLepesek.h"
#include "tests/payroll/NettoTeszt.h"

namespace lbx::test {
namespace {

struct Eltartott {
    double mert;
    std::string kezd = URES_DATUM, vege = URES_DATUM;
    int eltart = 1;
};

class NettoSZJATeszt : public NettoTeszt {
  protected:
    void SetUp() override {
        NettoTeszt::SetUp();
        a.JV.csalkedv = 1;
    }
    void csalad(const std::vector<Eltartott>& tagok) {
        SZABtype r = csaladRekord(SSZ);
        for (std::size_t i = 0; i < tagok.size(); ++i) {
            r.GYnv[i].set("Gyermek");
            r.eltart[i] = tagok[i].eltart;
            r.mert[i] = tagok[i].mert;
            r.kezd[i].set(tagok[i].kezd);
            r.vege[i].set(tagok[i].vege);
        }
        CegEv ev;
        ev.csaladok = {csaladRekord(99), r};
        ev.iras();
    }
    // Writes the family file empty: call before csalad.
    void tarolt(const BJtype& bj, const std::vector<JRtype>& sorok = {}) {
        CegEv ev;
        ev.berj[a.urlap.honap] = {bj};
        ev.berd[a.urlap.honap] = sorok;
        ev.iras();
    }
    JRtype& adoSor() {
        JRtype r = nettoSor("6101", 1, 15, 5);
        return sor(r);
    }
};

TEST_F(NettoSZJATeszt, FamilyAllowanceAboveTheTaxBaseLeavesAContributionAllowanceBase) {
    struct Eset {
        int beallitas;
        double csalkedvjar;
    };
    for (const Eset e : {Eset{1, 50000}, Eset{0, 0}}) {
        SCOPED_TRACE(e.beallitas);
        a.sorok.clear();
        a.BJ.szjam = 0;
        a.JV.csalkedv = e.beallitas;
        csalad({{200000}});
        a.BJ.adoalap = 150000;
        adoSor();
        SZJAszamitas2023(a);
        EXPECT_EQ(a.BJ.csalkedv, 150000);
        EXPECT_EQ(a.BJ.CSKbeirt, 200000);
        EXPECT_EQ(a.BJ.csalkedvjar_a, e.csalkedvjar);
        EXPECT_EQ(a.BJ.adoalap, 150000) << "the tax rows take the allowance off";
        EXPECT_EQ(a.BJ.eredeti_adoalap, 150000);
        EXPECT_EQ(a.BJ.szjam, 0);
        EXPECT_EQ(a.BJ.SZJAKCSKmod, e.beallitas == 1 ? 'd' : 'e');
    }
}

TEST_F(NettoSZJATeszt, ContributionAllowanceIsFifteenPercentLimitedByTheTbContribution) {
    struct Eset {
        double tbJarulek, tenyleges;
    };
    for (const Eset e : {Eset{27750, 7500}, Eset{5000, 5000}}) {
        SCOPED_TRACE(e.tbJarulek);
        a.sorok.clear();
        a.BJ.adoalap = a.BJ.brutto = a.BJ.TBalapUj = 150000;
        a.BJ.TBjarUj = e.tbJarulek;
        a.BJ.csalkedv = 150000;
        a.BJ.CSKbeirt = 200000;
        a.BJ.csalkedvjar_a = 50000;
        CsaladiJarKedv(a);
        EXPECT_EQ(a.BJ.csalkedvjar_o, 7500);
        EXPECT_EQ(a.BJ.csalkedvjar_t, e.tenyleges);
        ASSERT_EQ(a.sorok.size(), 1u);
        const JRtype& r = a.sorok[0].jr;
        EXPECT_EQ(r.kod.get(), "6305    ");
        EXPECT_EQ(r.nev.get(), JobbraTolt("%Családi járulék kedvezmény TB járulék", 50));
        EXPECT_EQ(r.mibol, 21);
        EXPECT_EQ(r.szamol, 8);
        EXPECT_EQ(r.sz_alap, 50000);
        EXPECT_EQ(r.sz_ert, e.tenyleges);
        EXPECT_EQ(r.ssz, SSZ);
        EXPECT_EQ(r.szorzo, 1);
    }
}

TEST_F(NettoSZJATeszt, ARunTurnsTheUnusedFamilyAllowanceIntoLessTbContribution) {
    csalad({{200000}});
    a.JV.tavdij = 100;
    sor(nettoSor("3151", 1, 18.5, 21));
    sor(nettoSor("6101", 1, 15, 5));
    SzamfejtesLepesek l = alapLepesek();
    l.BruttoJovedelemSzamitas = [](SzamfejtesAllapot& s, bool) {
        s.BJ.brutto = s.BJ.TBalapUj = s.BJ.adoalap = 150000;
    };
    SzamfejtesFuttatas(a, l);
    EXPECT_EQ(a.BJ.TBjarUj, 27750);
    EXPECT_EQ(a.BJ.szjam, 0);
    EXPECT_EQ(a.BJ.csalkedvjar_a, 50000);
    EXPECT_EQ(a.BJ.csalkedvjar_t, 7500);
    ASSERT_EQ(a.sorok.size(), 3u);
    EXPECT_EQ(a.sorok[2].jr.kod.get(), "6305    ");
    EXPECT_EQ(MaradekNetto(a.BJ), 150000 - 27750 + 7500);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoSZJATeszt, ContributionAllowanceAlreadyStoredForTheRelationshipIsRefused) {
    a.BJ.TBjarUj = a.BJ.TBalapUj = 27750;
    a.BJ.csalkedvjar_a = 50000;
    tarolt(berjRekord(SSZ, JVSSZ, 1, 1), {berdSor(SSZ, JVSSZ, 1, 1, "6305", 3000)});
    ui->expectMessage("már számolt el családi járulékkedvezményt");
    CsaladiJarKedv(a);
    EXPECT_TRUE(a.sorok.empty());
    EXPECT_EQ(a.BJ.csalkedvjar_t, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoSZJATeszt, DependantsCountOnlyInsideTheirEntitlement) {
    struct Eset {
        Eltartott tag;
        double vart;
    };
    const Eset esetek[] = {
        {{100000, "2025.01.01", "2025.02.28"}, 0},       // ended last month
        {{100000, "2025.01.01", URES_DATUM}, 100000},    // no end
        {{100000, "2025.04.01", "2025.12.31"}, 0},       // starts next month
        {{100000, "2025.03.15", "2025.03.20"}, 100000},  // within the month
        {{100000, URES_DATUM, URES_DATUM, 0}, 0},        // does not count
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.tag.kezd + " " + e.tag.vege);
        csalad({e.tag});
        a.BJ.adoalap = 1000000;
        SZJAszamitas2023(a);
        EXPECT_EQ(a.BJ.CSKbeirt, e.vart);
    }
}

TEST_F(NettoSZJATeszt, StandardAmountsOfTheFamilySheetAreRaisedFromJuly) {
    struct Eset {
        std::vector<Eltartott> tagok;
        int honap;
        double csalkedv, szja;
    };
    const Eset esetek[] = {
        {{{66670}}, 6, 66670, 50000},  // (400'000 - 66'670) x 15 % = 49'999.5
        {{{66670}}, 7, 100000, 45000},
        {{{133330}, {133330}}, 8, 400000, 0},
        {{{220000}, {286670, URES_DATUM, URES_DATUM, 4}, {220000}}, 12, 1090000, 0},
        {{{50000}}, 9, 50000, 52500},  // typed by hand
        {{{100000}}, 3, 100000, 45000},
        // The July amount typed by hand for two children stays as typed; so
        // does the amount of two typed for one child.
        {{{200000}, {200000}}, 9, 400000, 0},
        {{{133330}}, 7, 133330, 40001},  // (400'000 - 133'330) x 15 % = 40'000.5
        // A dependant whose entitlement ends in August: the last month it
        // counts, then the other child alone, at the amount of two.
        {{{133330}, {133330, "2025.01.01", "2025.08.31"}}, 8, 400000, 0},
        {{{133330}, {133330, "2025.01.01", "2025.08.31"}}, 9, 200000, 30000},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.honap);
        a.sorok.clear();
        a.BJ.szjam = 0;
        a.urlap.honap = e.honap;
        a.BJ.adoalap = 400000;
        csalad(e.tagok);
        adoSor();
        SZJAszamitas2023(a);
        EXPECT_EQ(a.BJ.CSKbeirt, e.csalkedv);
        EXPECT_EQ(a.BJ.szjam, e.szja);
        EXPECT_EQ(kod("6101").sz_ert, e.szja);
    }
}

TEST_F(NettoSZJATeszt, FamilyAllowanceAmountsComeFromTheTableOfTheLaw) {
    EXPECT_EQ(CsaladiKedvezmenyAlap(2025, 6, 2), 133330);
    EXPECT_EQ(CsaladiKedvezmenyAlap(2025, 7, 2), 200000);
    EXPECT_EQ(CsaladiKedvezmenyAlap(2025, 12, 5), 330000);
    EXPECT_EQ(CsaladiKedvezmenyAlap(2025, 7, 0), 0);
    EXPECT_EQ(CsaladiKedvezmenyTobblet(2025, 1), 66670);
    EXPECT_EQ(CsaladiKedvezmenyTobblet(2025, 7), 100000);
}

TEST_F(NettoSZJATeszt, PersonalAllowanceIsLimitedToTheTaxBaseAndTakenOnceAMonth) {
    a.JV.csalkedv = 2;
    a.JV.SzemKedvTip = 1;
    a.BJ.adoalap = 50000;
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.szemkedva, 50000);
    EXPECT_EQ(a.BJ.adoalap, 0);
    EXPECT_EQ(a.BJ.SZJAKtSZEM, 96900);

    BJtype masik = berjRekord(SSZ, 5, 1, 1);
    masik.szemkedva = 96900;
    tarolt(masik);
    a.BJ.adoalap = 50000;
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.szemkedva, 0);
    EXPECT_EQ(a.BJ.adoalap, 50000);
    EXPECT_EQ(a.BJ.SZJAKtSZEM, 96900);
}

TEST_F(NettoSZJATeszt, FamilyAllowanceUsedByAStoredComputationIsTakenOff) {
    BJtype masik = berjRekord(SSZ, 5, 1, 1);
    masik.csalkedv = 120000;
    tarolt(masik);
    csalad({{200000}});
    a.BJ.adoalap = 500000;
    adoSor();
    ui->expectMessage("annak összegét (120000) levonom a kedvezmény alapból.");
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.CSKbeirt, 200000);
    EXPECT_EQ(a.BJ.csalkedv, 80000);
    EXPECT_EQ(a.BJ.szjam, 63000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Two computations of one month share the family allowance (one dependant,
// 200 000, worth 30 000): "Súlyos hiba!" only when this computation's
// allowance and the earlier one's together exceed that.
TEST_F(NettoSZJATeszt, FamilyAllowanceSharedByTwoComputationsOfTheMonth) {
    struct Eset {
        const char* nev;
        double taroltCsalkedv, taroltJarulek;  // the earlier computation's
        int beallitas;                         // this relationship's csalkedv
        bool egyedi;
        double adoalap, tbJarulek;
        bool sulyos;
    };
    const Eset esetek[] = {
        {"half and half off the tax base", 100000, 0, 1, false, 100000, 18500, false},
        {"half earlier, none in this relationship", 100000, 0, 2, false, 100000, 18500, false},
        {"half earlier, an individual one without it", 100000, 0, 1, true, 100000, 18500, false},
        {"each half off the base and half off the contribution", 50000, 7500, 1, false, 50000, 7500,
         false},
        {"half earlier off the contribution, none here", 0, 15000, 2, false, 100000, 18500, false},
        {"half earlier off the contribution, the rest off the base", 0, 15000, 0, false, 100000,
         18500, false},
        {"all used earlier, half more here", 100000, 15000, 1, false, 100000, 18500, true},
        {"half earlier off the contribution, more off it here", 0, 15000, 1, false, 50000, 18500,
         true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        BJtype elozo = berjRekord(SSZ, 5, 1, 1);
        elozo.csalkedv = e.taroltCsalkedv;
        std::vector<JRtype> sorok;
        if (e.taroltJarulek > 0) sorok.push_back(berdSor(SSZ, 5, 1, 1, "6305", e.taroltJarulek));
        tarolt(elozo, sorok);
        csalad({{200000}});
        a.sorok.clear();
        a.BJ = BJtype{};
        a.BJ.ssz = SSZ;
        a.BJ.jvssz = JVSSZ;
        a.BJ.adoalap = e.adoalap;
        a.BJ.brutto = a.BJ.TBalapUj = 100000;
        a.BJ.TBjarUj = e.tbJarulek;
        a.JV.csalkedv = e.beallitas;
        a.urlap.RBnormal = !e.egyedi;
        a.urlap.RBegyedi = e.egyedi;
        if (e.taroltCsalkedv > 0) ui->expectMessage("levonom a kedvezmény alapból.");
        if (e.taroltJarulek > 0) ui->expectAsk("tilthatom a figyelembevételét?", false);
        if (e.egyedi) ui->expectAsk("Kezeljem a családi kedvezményt", false);
        if (e.sulyos) ui->expectMessage("Súlyos hiba!");
        adoSor();
        try {
            SZJAszamitas2023(a);
            CsaladiJarKedv(a);
        } catch (const UnexpectedPrompt&) {
        }
        EXPECT_TRUE(ui->done()) << ui->report();
        ui.reset();  // a fresh script for the next case
        ui = std::make_unique<ScriptedUi>();
    }
}

TEST_F(NettoSZJATeszt, StoredContributionAllowanceMayProhibitTheFamilyAllowance) {
    tarolt(berjRekord(SSZ, 5, 1, 1), {berdSor(SSZ, 5, 1, 1, "6305", 3000)});
    csalad({{200000}});
    a.BJ.adoalap = 500000;
    ui->expectAsk("tilthatom a figyelembevételét?", true)
        .expectMessage("tiltottam a kedvezmények figyelembevételét.");
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.csalkedv, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoSZJATeszt, FirstMarriedAllowanceNeedsAValidityPeriod) {
    a.JV.csalkedv = 2;
    a.JV.EHfajta = 1;
    a.JV.EHosszeg = 33335;
    a.JV.EHkezd.set("2025.01.01");
    a.JV.EHvege.set("2026.12.31");
    a.BJ.adoalap = 300000;
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.EHkedv, 33335);
    EXPECT_EQ(a.BJ.adoalap, 266665);

    a.JV.EHvege.set(URES_DATUM);
    a.BJ.adoalap = 300000;
    ui->expectMessage("Nincs beállítva az első házas kedvezmény érvényessége!");
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.EHkedv, 0);
    EXPECT_EQ(a.BJ.adoalap, 300000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoSZJATeszt, IndividualComputationAsksAndADividendGetsNoFamilyAllowance) {
    csalad({{100000}});
    a.urlap.RBnormal = false;
    a.urlap.RBegyedi = true;
    a.BJ.adoalap = 500000;
    ui->expectAsk("Kezeljem a családi kedvezményt az egyedi számfejtésnél?", false);
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.csalkedv, 0);
    a.urlap.CBbertabla = 1;
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.csalkedv, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(NettoSZJATeszt, FixedAmountTaxRowKeepsItsAmountAndSeparateTaxRowsOnlyWhenChecked) {
    a.JV.csalkedv = 2;
    a.BJ.adoalap = 100000;
    sor(nettoSor("6101", 0, 12345, 5));
    JRtype osztalek = nettoSor("6103", 1, 15, 8);
    sor(osztalek, false);
    ui->expectMessage("FIGYELEM! Fix összegű adót írt be");
    SZJAszamitas2023(a);
    EXPECT_EQ(a.BJ.szjam, 12345);
    EXPECT_EQ(a.BJ.szjak, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
