// The posting-settings sheet and the transfer-table row sheet on two
// workstations at once, as real processes on one data folder, with the
// window between the store's read and its write held open
// (tartottOlvasasUtan): under the file's lock held across both the
// colleague's change waits and the sheet lands on the record it opened;
// without it the sheet writes where its record stood before the change.
#include <gtest/gtest.h>

#include "tests/transfers/LapMentesEsetek.h"

namespace lbx::test {
namespace {

class UtalasLapTobbPeldany : public UtalasLapTeszt {};

TEST_F(UtalasLapTobbPeldany, TheSheetLandsOnItsRecordWhileAColleagueChangesTheFile) {
    lapMentesKetFolyamatban(esetek(), *dir);
}

}  // namespace
}  // namespace lbx::test
