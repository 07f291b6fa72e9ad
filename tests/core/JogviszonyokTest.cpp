/*
 * Checks the yes-or-no questions asked about the current relationship: what kind it is, whether
 * its pay is split, which pension its code means and whether a given record belongs to it. Most of
 * the predicates take their input from global records such as JVrek, JVMrek and CONFIGrek, so the
 * fixture resets those three before each test and a test then sets only the fields it is about.
 * When JVrek.jvssz is 0, membership is decided by the list in EGYBEJVfile, which egybe() fills and
 * leaves open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Config.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

class Jogviszonyok : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        JVnullazas();
        JVMnullazas();
        CONFIGnullazas();
    }
    void TearDown() override {
        // egybe() leaves this file open for the predicates, so it is closed here, before the base
        // fixture tears down.
        EGYBEJVfile.close();
        AdatTeszt::TearDown();
    }
    // The gathered relationships of one employee's certificates, open.
    void egybe(const std::vector<Integer>& jvsszek, Integer ssz = 900) {
        std::vector<JVtype> v;
        for (Integer j : jvsszek) {
            JVtype r{};
            r.ssz = ssz;
            r.jvssz = j;
            v.push_back(r);
        }
        EGYBEJVfile.assign(*dir / "egybeJV.dta");
        EGYBEJVfile.replaceAll(v);
    }
};

TEST_F(Jogviszonyok, RelationshipKinds) {
    // Kinds for which each predicate holds.
    struct Eset {
        const char* nev;
        bool (*teszt)();
        std::vector<int> jellegek;
    } const esetek[] = {
        {"EgyeniVallalkozo", EgyeniVallalkozo, {7, 22, 23, 24, 52, 53}},
        {"EgyeniVallalkozoVagyHeti36", EgyeniVallalkozoVagyHeti36, {7, 53}},
        {"TarsasVallalkozo", TarsasVallalkozo, {1, 3, 6, 25, 26, 27}},
        {"FofoglalkozasuTarsas", FofoglalkozasuTarsas, {1}},
        {"Tanuloszerzodes", Tanuloszerzodes, {19}},
        {"BontottBerezes", BontottBerezes, {54}},
    };
    for (const Eset& e : esetek) {
        // Walks through every valid kind, so a predicate fails both when it misses a listed kind
        // and when it accepts one that is not listed. BontottBerezes also depends on the pay mode
        // and a setting; with both reset, only kind 54 makes it true.
        for (int j = 0; j < JOGVISZONY_JELLEG_DB; ++j) {
            JVrek.jelleg = j;
            bool vart = std::find(e.jellegek.begin(), e.jellegek.end(), j) != e.jellegek.end();
            EXPECT_EQ(e.teszt(), vart) << e.nev << " of kind " << j;
        }
    }
}

TEST_F(Jogviszonyok, SplitPayForEveryPayModeButMonthlyOrBySetting) {
    JVrek.jelleg = 0;
    EXPECT_FALSE(BontottBerezes());
    for (Integer mod = 1; mod < 5; ++mod) {
        JVMrek.bermod = mod;
        EXPECT_TRUE(BontottBerezes()) << bermodLista[mod];
    }
    // Back to the monthly mode, so that the setting alone has to turn the result.
    JVMrek.bermod = 0;
    CONFIGrek.fizunmod = 251;
    EXPECT_TRUE(BontottBerezes());
}

TEST_F(Jogviszonyok, PensionKindFromTheEmploymentCode) {
    // Only the first two characters of the code decide: 01, 02, 06 and 09 give the first kind of
    // pension, 03, 07 and 08 the second. "1 " is read as 1, while blanks, letters and an empty
    // code give neither. A nemkedv of 1 switches both answers off.
    struct Eset {
        Boolean nemkedv;
        const char* fkod;
        bool korhatarElotti, sajatJogu;
    } const esetek[] = {
        {0, "01-113-250101-001", true, false},
        {0, "02-113", true, false},
        {0, "06-113", true, false},
        {0, "09-113", true, false},
        {0, "03-113", false, true},
        {0, "07-113", false, true},
        {0, "08-113", false, true},
        {0, "00-113", false, false},
        {0, "04-113", false, false},
        {0, "10-113", false, false},
        {0, "1 -113", true, false},
        {0, "  -113", false, false},
        {0, "ab-113", false, false},
        {0, "", false, false},
        {1, "01-113", false, false},
        {1, "03-113", false, false},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(KorhatarElottiEllatas(e.nemkedv, e.fkod), e.korhatarElotti) << e.fkod;
        EXPECT_EQ(SajatJoguNyugdijas(e.nemkedv, e.fkod), e.sajatJogu) << e.fkod;
    }
}

TEST_F(Jogviszonyok, RecordsOfTheCurrentRelationship) {
    JVrek.ssz = 5;
    JVrek.jvssz = 2;
    struct Eset {
        Integer ssz, jvssz;
        // Both numbers must match. A record with relationship number 0 does not belong to
        // relationship 2: zero is no wildcard on the record's side.
        bool tartozik;
    } const esetek[] = {{5, 2, true}, {5, 1, false}, {5, 0, false}, {6, 2, false}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.ssz) + "/" + std::to_string(e.jvssz));
        BJtype bj{};
        bj.ssz = e.ssz;
        bj.jvssz = e.jvssz;
        EXPECT_EQ(JVhezTartozikBJrekord(bj), e.tartozik);
        BJrek = bj;
        EXPECT_EQ(JVhezTartozikBJ(), e.tartozik);
        JRtype jr{};
        JRnullazas(jr);
        jr.ssz = e.ssz;
        jr.jvssz = e.jvssz;
        // The BERD form also looks at the pay code, so the record needs one that it does not
        // exclude.
        jr.kod.set("1101    ");
        EXPECT_EQ(JVhezTartozikJRrekord(jr), e.tartozik);
        JRrek = jr;
        EXPECT_EQ(JVhezTartozikBERD(), e.tartozik);
        ADATBErek = ADATBEtype{};
        ADATBErek.ssz = e.ssz;
        ADATBErek.jvssz = e.jvssz;
        EXPECT_EQ(JVhezTartozikADATBE(), e.tartozik);
        HMIrek = HMItype{};
        HMIrek.ssz = e.ssz;
        HMIrek.jvssz = e.jvssz;
        EXPECT_EQ(JVhezTartozikHMI(), e.tartozik);
    }
}

TEST_F(Jogviszonyok, CafeteriaLinesNeverBelongToTheRelationship) {
    JVrek.ssz = 5;
    JVrek.jvssz = 2;
    JRnullazas();
    JRrek.ssz = 5;
    JRrek.jvssz = 2;
    // Same employee and relationship as JVrek, so only the code can make the difference: 8501 is
    // excluded, while 8601 below is not.
    JRrek.kod.set("8501    ");
    EXPECT_FALSE(JVhezTartozikBERD());
    EXPECT_TRUE(JVhezTartozikJRrekord(JRrek));  // the record form does not look at the code
    JRrek.kod.set("8601    ");
    EXPECT_TRUE(JVhezTartozikBERD());
}

TEST_F(Jogviszonyok, GatheredRelationshipsOfTheEmployee) {
    JVrek.ssz = 5;
    // Zero switches the comparison from a single number to the gathered list.
    JVrek.jvssz = 0;
    egybe({1, 3, 4});  // gathered under another employee number: not compared
    BJtype bj{};
    bj.ssz = 5;
    struct Eset {
        Integer jvssz;
        bool tartozik;
        // The search stops on a hit and otherwise runs to the end: 3 is the second record and
        // leaves position 2, while 2 is missing and leaves 3, although the larger number 3 was
        // passed on the way.
        std::int64_t pozicio;  // where the gathered file is left
    } const esetek[] = {{1, true, 1}, {3, true, 2}, {4, true, 3}, {2, false, 3}, {0, false, 3}};
    for (const Eset& e : esetek) {
        bj.jvssz = e.jvssz;
        EXPECT_EQ(JVhezTartozikBJrekord(bj), e.tartozik) << e.jvssz;
        EXPECT_EQ(EGYBEJVfile.position(), e.pozicio) << e.jvssz;
    }
    // Number 1 is in the list, but the employee is still compared with JVrek, so the record of
    // employee 6 is refused.
    bj.ssz = 6;
    bj.jvssz = 1;
    EXPECT_FALSE(JVhezTartozikBJrekord(bj));

    // With an empty list no record belongs, not even one of the right employee.
    egybe({});
    bj.ssz = 5;
    EXPECT_FALSE(JVhezTartozikBJrekord(bj));
}

}  // namespace
