// The citizenship country list: code, one blank, the Hungarian name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "masterdata/employees/Orszagok.h"

namespace lbx::test {
namespace {

TEST(OrszagLista, EveryCodeOnceInListOrderWithItsHungarianName) {
    std::set<std::string> kodok;
    for (const char* t : ORSZAG_LISTA) {
        const std::string s = t;
        ASSERT_GT(s.size(), 3u) << s;
        EXPECT_EQ(s[2], ' ') << s;
        EXPECT_TRUE(kodok.insert(s.substr(0, 2)).second) << "twice: " << s;
    }
    struct Eset {
        int hely;
        const char* tetel;
    };
    const Eset esetek[] = {
        {0, "AD Andorra"},          {1, "AE Egyesült Arab Emírségek"},
        {92, "HU Magyarország"},    {227, "XK Koszovó"},
        {229, "RS Szerbia"},        {235, "EU Európai Unió"},
        {254, "W1 Gáza és Jerikó"},
    };
    for (const Eset& e : esetek) EXPECT_STREQ(ORSZAG_LISTA[e.hely], e.tetel) << e.hely;
}

}  // namespace
}  // namespace lbx::test
