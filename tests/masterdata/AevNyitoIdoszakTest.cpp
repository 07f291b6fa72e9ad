// The period the sole trader's supplementary opening sheet shows for an entry
// date: the quarter and month texts and the columns that take figures; a
// stored record keeps showing its own months.
#include <gtest/gtest.h>

#include "core/aev/AevNyito.h"
#include "masterdata/opening/AevNyitoIdoszak.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {
namespace {

class AevNyitoIdoszak : public TorzsadatTeszt {};

TEST_F(AevNyitoIdoszak, TheEntryDateGivesThePeriodShown) {
    struct Eset {
        const char* belep;
        const char *negyedev, *honap1, *honap2, *honap3;
        bool negyedevOszlop, honap1Oszlop, honap2Oszlop;
    } esetek[] = {
        {"2025.05.15", "I. negyedév", "Nem értelmezett", "2025. április", "2025. május", true,
         false, true},
        {"2025.02.10", "Nem értelmezett", "Nem értelmezett", "2025. január", "2025. február", false,
         false, true},
        {"2025.10.01", "II. negyedév", "2025. július", "2025. augusztus", "2025. szeptember", true,
         true, true},
        {"2025.04.01", "Nem értelmezett", "2025. január", "2025. február", "2025. március", false,
         true, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.belep);
        AEVtype r{};
        AEVnullazas(r);
        AEVidoszakHonapok(e.belep, r);
        const AEVidoszak d = AEVidoszakLeiras(r, r);
        EXPECT_EQ(d.negyedev, e.negyedev);
        EXPECT_EQ(d.honap1, e.honap1);
        EXPECT_EQ(d.honap2, e.honap2);
        EXPECT_EQ(d.honap3, e.honap3);
        EXPECT_EQ(d.negyedevOszlop, e.negyedevOszlop);
        EXPECT_EQ(d.honap1Oszlop, e.honap1Oszlop);
        EXPECT_EQ(d.honap2Oszlop, e.honap2Oszlop);
    }
}

TEST_F(AevNyitoIdoszak, AStoredRecordShowsItsOwnMonthsUnderTheEntryDatesColumns) {
    AEVtype most{}, tarolt{};
    AEVnullazas(most);
    AEVnullazas(tarolt);
    AEVidoszakHonapok("2025.02.10", most);
    AEVidoszakHonapok("2025.10.01", tarolt);
    const AEVidoszak d = AEVidoszakLeiras(most, tarolt);
    EXPECT_EQ(d.negyedev, "II. negyedév");
    EXPECT_EQ(d.honap3, "2025. szeptember");
    EXPECT_FALSE(d.negyedevOszlop);
    EXPECT_FALSE(d.honap1Oszlop);
}

}  // namespace
}  // namespace lbx::test
