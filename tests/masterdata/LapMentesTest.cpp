// The record sheets over a stale list, in one process: a colleague deleted
// an earlier line of the file after the clerk opened a sheet; the save lands
// on the record the sheet opened, never at its old record number, where the
// next record now stands (LapMentesEsetek.h).
#include <gtest/gtest.h>

#include "tests/masterdata/LapMentesEsetek.h"
#include "tests/support/AllandoValaszUi.h"

namespace lbx::test {
namespace {

class LapMentes : public LapMentesTeszt {};

TEST_F(LapMentes, AfterAColleaguesDeletionTheSheetStoresOverTheRecordItOpened) {
    for (const LapMentesEset& e : esetek()) {
        SCOPED_TRACE(e.nev);
        e.kezdet();
        AllandoValaszUi valasz(true);
        setUi(&valasz);
        EXPECT_TRUE(e.kollega());
        EXPECT_TRUE(e.tarto());
        setUi(ui.get());
        EXPECT_TRUE(valasz.uzenetek.empty()) << valasz.uzenetek.front();
        e.ellenorzes();
    }
}

}  // namespace
}  // namespace lbx::test
