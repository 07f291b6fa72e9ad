// The record sheets and the list deletions on two workstations at once, as
// real processes on one data folder, with the window between a store's read
// and its write held open (tartottOlvasasUtan): while one workstation stores
// a sheet or deletes a line, the other deletes another line of the same file.
// Under the file's lock held across the read and the write the colleague
// waits, so the sheet lands on the record it opened and every deletion
// removes its own record only; without it the sheet lands where the record
// stood before the colleague's deletion (a record stored twice or another
// overwritten) and a deletion brings the colleague's deleted record back.
#include <gtest/gtest.h>

#include <string>

#include "tests/masterdata/LapMentesEsetek.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

class LapMentesTobbPeldany : public LapMentesTeszt {};

// Each child's answer: "1" when its step returned true with no message.
void kimenet(const std::string& utvonal, bool jo, const AllandoValaszUi& ui) {
    std::string k = jo && ui.uzenetek.empty() ? "1" : "0";
    for (const std::string& u : ui.uzenetek) k += "[" + u + "]";
    writeFile(utvonal, k);
}

TEST_F(LapMentesTobbPeldany, TheSheetLandsOnItsRecordAndEachDeletionRemovesOnlyItsOwn) {
    const std::string tarto = *dir / "tarto", kollega = *dir / "kollega";
    for (const LapMentesEset& e : esetek()) {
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
