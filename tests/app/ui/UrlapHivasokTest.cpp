// The source scan of the registry test: which texts count as opener names.
#include <gtest/gtest.h>

#include "tests/app/ui/UrlapHivasok.h"

namespace lbx::test {
namespace {

// Each line of the sample is a case of its own, and the names differ, so a failure shows which
// form of call was misjudged.
TEST(UrlapHivasok, EveryOpeningFormCountsAndCommentsAndOtherCallsDoNot) {
    // The raw string needs its own delimiter because the sample itself contains )" inside the
    // message call.
    const std::string forras = R"src(
        UrlapMegnyitas("TAform", {{"ok", "1"}});
        lbx::UrlapBeallitas( "TBform", {});
        if (!RutinFuttatas(
                "TCform.Lepes")) return;
        parancs::mutat("TDform");
        jelentes("TEform", "Jelentes");
        UrlapKeres k{"TNyomtatasok." + nev, std::move(m), true};
        UrlapValasz v = UrlapMegnyitas(UrlapKeres{"TFform", {}, true});
        struct X { static constexpr const char* urlap = "TGform"; };
        // UrlapMegnyitas("TMegjegyzesForm");
        /* mutat("TBlokkForm"); */
        ui().message("UrlapMegnyitas(\"TSzovegForm\")");
        atmutat("THform"); mutatas("TIform"); UrlapMegnyitas(nev);
        if (urlap == "TJform") {}
        UrlapMegnyitas("");
        const char* u = "http://x"; mutat("TKform");
    )src";
    // Sets are compared whole, so an extra name fails as well as a missing one. TSzovegForm stays
    // out because a backslash, not a quote, follows the bracket there; TKform shows that // inside
    // a string hides nothing after it.
    const std::set<std::string> vart = {"TAform", "TBform", "TCform.Lepes",
                                        "TDform", "TEform", "TNyomtatasok",
                                        "TFform", "TGform", "TKform"};
    EXPECT_EQ(szovegbenHivottUrlapok(forras), vart);
}

}  // namespace
}  // namespace lbx::test
