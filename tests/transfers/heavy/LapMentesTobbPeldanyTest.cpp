// The posting-settings sheet and the transfer-table row sheet on two
// workstations at once, as real processes on one data folder, with the
// window between the store's read and its write held open
// (tartottOlvasasUtan): under the file's lock held across both the
// colleague's change waits and the sheet lands on the record it opened;
// without it the sheet writes where its record stood before the change.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"
#include "tests/transfers/LapMentesEsetek.h"

namespace lbx::test {
namespace {

class UtalasLapTobbPeldany : public UtalasLapTeszt {};

void kimenet(const std::string& utvonal, bool jo, const AllandoValaszUi& ui) {
    std::string k = jo && ui.uzenetek.empty() ? "1" : "0";
    for (const std::string& u : ui.uzenetek) k += "[" + u + "]";
    writeFile(utvonal, k);
}

TEST_F(UtalasLapTobbPeldany, TheSheetLandsOnItsRecordWhileAColleagueChangesTheFile) {
    const std::string tarto = *dir / "tarto", kollega = *dir / "kollega";
    for (const UtalasLapEset& e : esetek()) {
        SCOPED_TRACE(e.nev);
        e.kezdet();
        ASSERT_TRUE(tartottOlvasasUtan(
            e.fajl,
            [&] {
                AllandoValaszUi valasz(true);
                setUi(&valasz);
                kimenet(tarto, e.tarto(), valasz);
            },
            [&] {
                AllandoValaszUi valasz(true);
                setUi(&valasz);
                kimenet(kollega, e.kollega(), valasz);
            }));
        EXPECT_EQ(readFile(tarto), "1");
        EXPECT_EQ(readFile(kollega), "1");
        e.ellenorzes();
    }
}

}  // namespace
}  // namespace lbx::test
