// The T1041 relationship codes and the T1011 options: the enabling rule of
// "Rendben" and what an opening resets.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/records/Jogviszony.h"
#include "returns/bejelentes/T1011.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

using T1011Teszt = AdatTeszt;

// The second value matters for kind 0, where 1 gives 1112 while 0 and 2 give 1101. Kinds without a
// code, the negative one included, give an empty string and no error.
TEST_F(T1011Teszt, RelationshipCodesByKind) {
    struct Eset {
        Integer jelleg;
        Byte tobbes;
        const char* kod;
    };
    for (const Eset& e : std::vector<Eset>{
             {0, 1, "1112"},  {0, 0, "1101"},  {0, 2, "1101"},  {1, 0, "1451"},  {3, 0, "1452"},
             {4, 0, "1202"},  {5, 0, "3110"},  {7, 0, "1341"},  {19, 0, "1130"}, {22, 0, "1342"},
             {23, 0, "1344"}, {54, 0, "1109"}, {61, 0, "1131"}, {62, 0, "1102"}, {63, 0, "1102"},
             {2, 0, ""},      {6, 0, ""},      {24, 0, ""},     {25, 0, ""},     {64, 0, ""},
             {-1, 0, ""}})
        EXPECT_EQ(T1041JogviszonyKod(e.jelleg, e.tobbes), e.kod)
            << e.jelleg << "/" << int(e.tobbes);
    // The call without arguments takes both values from the global JVrek, so the record must be
    // filled first.
    JVrek.jelleg = 0;
    JVrek.tobbesJV = 1;
    EXPECT_EQ(T1041JogviszonyKod(), "1112");
}

// Kind 1 goes by the start date, kind 2 by the end date, and kind 3 is content with either; kind 0
// stays disabled even with both. {2, d, u} is false because only the start is given. An empty
// string counts as a missing date just as URES_DATUM does.
TEST_F(T1011Teszt, RendbenByKindAndDates) {
    const std::string d = "2025.03.01", u = URES_DATUM;
    struct Eset {
        int jelleg;
        std::string kezd, vege;
        bool rendben;
    };
    for (const Eset& e : std::vector<Eset>{{0, d, d, false},
                                           {1, d, u, true},
                                           {1, u, d, false},
                                           {2, u, d, true},
                                           {2, d, u, false},
                                           {3, u, d, true},
                                           {3, d, u, true},
                                           {3, u, u, false},
                                           {3, "", "", false}})
        EXPECT_EQ(T1011RendbenEngedelyezve(e.jelleg, e.kezd, e.vege), e.rendben)
            << e.jelleg << " " << e.kezd << " " << e.vege;
}

TEST_F(T1011Teszt, OpeningResetsTheKindAndTheSigningAndKeepsTheDates) {
    MaiDatum = "2025.06.10";
    // The blanks around the town are there to show that the opening trims it before it becomes the
    // place of signing.
    ZorqYrek.varos.set("  Pécs ");
    // Every field starts with a value that differs from the expected reset, so a field left
    // untouched by the opening would show up.
    T1011Ertekek e;
    e.ok = true;
    e.CBjellege = 2;
    e.Ekezd = "2025.01.01";
    e.EVege = "2025.02.28";
    e.EKelt = "2024.12.01";
    e.EHelyseg = "Győr";
    T1011Nyitas(e);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.CBjellege, 0);
    EXPECT_EQ(e.EKelt, "2025.06.10");
    EXPECT_EQ(e.EHelyseg, "Pécs");
    EXPECT_EQ(e.Ekezd, "2025.01.01");
    EXPECT_EQ(e.EVege, "2025.02.28");
}

}  // namespace
}  // namespace lbx::test
