#include "tests/support/LapMentesEset.h"

#include <gtest/gtest.h>

#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Each child's answer: "1" when its step returned true with no message.
void lapMentesKimenet(const std::string& utvonal, bool jo, const AllandoValaszUi& ui) {
    std::string k = jo && ui.uzenetek.empty() ? "1" : "0";
    for (const std::string& u : ui.uzenetek) k += "[" + u + "]";
    writeFile(utvonal, k);
}

}  // namespace

void lapMentesEgymasUtan(const std::vector<LapMentesEset>& esetek, ScriptedUi* ui) {
    for (const LapMentesEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        e.kezdet();
        AllandoValaszUi valasz(true);
        setUi(&valasz);
        EXPECT_TRUE(e.kollega());
        EXPECT_TRUE(e.tarto());
        setUi(ui);
        EXPECT_TRUE(valasz.uzenetek.empty()) << valasz.uzenetek.front();
        e.ellenorzes();
    }
}

void lapMentesKetFolyamatban(const std::vector<LapMentesEset>& esetek, const TempDir& mappa) {
    const std::string tarto = mappa / "tarto", kollega = mappa / "kollega";
    for (const LapMentesEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        e.kezdet();
        ASSERT_TRUE(tartottOlvasasUtan(
            e.fajl,
            [&] {
                AllandoValaszUi valasz(true);
                setUi(&valasz);
                lapMentesKimenet(tarto, e.tarto(), valasz);
            },
            [&] {
                AllandoValaszUi valasz(true);
                setUi(&valasz);
                lapMentesKimenet(kollega, e.kollega(), valasz);
            }));
        EXPECT_EQ(readFile(tarto), "1");
        EXPECT_EQ(readFile(kollega), "1");
        e.ellenorzes();
    }
}

}  // namespace lbx::test
