/*
 * Tests the version stamp, the closed-month check, the numbering of new records and the list texts
 * of the payroll records. The fixture points BERJfile at BERJ03.DTA of an open company year, and
 * its helper leaves the file closed after filling it. The numbering tests can therefore see
 * whether UjHanyadik puts the file back into the state in which it found it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Berrekordok.h"
#include "core/records/RekordSegito.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

class Berrekordok : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        BERJfile.assign(szintUtvonal(Szint::Y, "BERJ03.DTA"));
    }
    // Appends to whatever the file already holds; opening creates it if it is missing.
    void berj(const std::vector<BJtype>& v) {
        BERJnyitas();
        BERJfile.appendAll(v.data(), v.size());
        BERJfile.close();
    }
};

using lbx::test::berjRekord;

}  // namespace

TEST_F(Berrekordok, VersionStampFollowsTheOpenYear) {
    // The stamp starts with the last two digits of EvSzam, so "2024" gives "24.00.0000".
    EvSzam = "2024";
    BJnullazas2();
    EXPECT_EQ(BJrek2.PRver.get(), "24.00.0000");
}

TEST(BJlezart, OnlyARealClosingDateClosesTheMonth) {
    struct Eset {
        std::string zdatum;
        bool lezart;
    } esetek[] = {{"    .  .  ", false}, {"", false}, {"2025.02.10", true}};
    for (const auto& e : esetek) {
        // A fresh record for each case keeps the date of the previous one from leaking in.
        BJtype r = ujRekord<BJtype>(&BJnullazas);
        r.zdatum.set(e.zdatum);
        EXPECT_EQ(BJlezart(r), e.lezart) << "'" << e.zdatum << "'";
    }
    EXPECT_FALSE(BJlezart(ujRekord<BJtype>(&BJnullazas)));
}

TEST_F(Berrekordok, NewSerialCountsPerEmployeeAndRelationshipInTheMonthsFile) {
    EXPECT_EQ(UjHanyadik(1, 1), 1);  // no file yet: created empty
    // Serials out of order, other work data of the same relationship, and
    // other relationships and employees with higher serials.
    berj({berjRekord(1, 1, 1, 2), berjRekord(1, 1, 2, 1), berjRekord(1, 2, 1, 5),
          berjRekord(2, 1, 1, 7), berjRekord(1, 1, 1, 1)});
    // The result is the highest serial of the pair plus one, not a count and not the last one
    // read. For 1/1 the file holds 2, 1 and 1, so 3 is due, where counting would give 4. The third
    // key does not separate records, and a pair without records starts at 1.
    struct Eset {
        Integer ssz, jvssz;
        int vart;
    } esetek[] = {{1, 1, 3}, {1, 2, 6}, {2, 1, 8}, {2, 2, 1}, {3, 1, 1}};
    for (const auto& e : esetek)
        EXPECT_EQ(UjHanyadik(e.ssz, e.jvssz), e.vart) << e.ssz << "/" << e.jvssz;
    // UjHanyadik opened the file itself, so it must also close it.
    EXPECT_FALSE(BERJfile.isOpen());
}

TEST_F(Berrekordok, NewSerialOfAnOpenFileKeepsItOpenAtItsPosition) {
    berj({berjRekord(1, 1, 1, 1), berjRekord(1, 1, 1, 2)});
    BERJnyitas();
    // A position other than the start shows that the caller's place is restored after the search.
    BERJfile.seek(1);
    EXPECT_EQ(UjHanyadik(1, 1), 3);
    EXPECT_TRUE(BERJfile.isOpen());
    EXPECT_EQ(BERJfile.position(), 1);
    BERJfile.close();
}

TEST(JRlistak, StoredIndexesShowTheirTexts) {
    // noveli and foglalk store the negation of the list index.
    EXPECT_STREQ(noveliSzoveg(1), "növel");
    EXPECT_STREQ(noveliSzoveg(0), "csökkent");
    EXPECT_STREQ(foglalkSzoveg(0), "dolgozó");
    EXPECT_STREQ(foglalkSzoveg(1), "foglalkoztató");
    EXPECT_STREQ(listaElem(mibolLista, 13), "KIVA alap");
    EXPECT_STREQ(listaElem(szamolLista, 24), "Ledolgozott munkanapokkal szorozva állandó érték");
    EXPECT_STREQ(listaElem(ktsgtipLista, 4),
                 "SZJA 17.§ (5) bek. alapján 0 fizetendő SZJA, ő is bérbevesz másikat");
    EXPECT_STREQ(listaElem(efjellLista, 3), "06 Alkalmi munka");
    // Index 13 is the last entry, so 14 and -1 lie outside the list and must give an empty text.
    EXPECT_STREQ(listaElem(mibolLista, 14), "");
    EXPECT_STREQ(listaElem(mibolLista, -1), "");
}
