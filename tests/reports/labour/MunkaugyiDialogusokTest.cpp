// The activation values of the labour report dialogs for a table of working
// dates, and what they keep of the menu's settings.
#include <gtest/gtest.h>

#include <string>

#include "reports/labour/MunkaugyiDialogusok.h"

namespace lbx::test {
namespace {

// Each row pairs a working date with the months three default-value functions should propose. One
// period-end column serves two dialogs, because both are expected to close their period on the
// same month.
struct NapEset {
    const char* mai;
    int hstatHonap;   // THStatForm.CBhonap
    int idoszakVege;  // TFTform.CBhonapig = THonapBeForm.CBhoVege
};

TEST(MunkaugyiDialogusok, MonthsProposedForTheWorkingDate) {
    // The statistic takes the month before the working date, held at 1 in January, while the
    // period ends with the working month itself: 2025.08.14 gives 7 and 8. The day plays no part,
    // so January 2 and 31 agree.
    const NapEset esetek[] = {{"2025.01.02", 1, 1},
                              {"2025.01.31", 1, 1},
                              {"2025.02.01", 1, 2},
                              {"2025.08.14", 7, 8},
                              {"2025.12.31", 11, 12}};
    for (const NapEset& e : esetek) {
        SCOPED_TRACE(e.mai);
        const HStatErtekek h = HStatAlapertekek(e.mai);
        EXPECT_EQ(h.CBhonap, e.hstatHonap);
        EXPECT_EQ(h.EDatum, e.mai);
        const FTertekek f = FTalapertekek(e.mai);
        EXPECT_EQ(f.CBhonaptol, 1);
        EXPECT_EQ(f.CBhonapig, e.idoszakVege);
        const HonapBeErtekek b = HonapBeAlapertekek(e.mai);
        EXPECT_EQ(b.CBhoKezd, 1);
        EXPECT_EQ(b.CBhoVege, e.idoszakVege);
    }
}

TEST(MunkaugyiDialogusok, ActivationClearsTheFieldsButKeepsTheMenusTicks) {
    HStatErtekek h;
    h.EMSZ = "A1";
    h.EIRSZ = "1111";
    h.CBezerFt = true;
    h.CBreszletes = true;
    h.CBkiesoTilt = true;
    // The old values go in as the second argument, which is how the two ticks survive; the one for
    // thousands is reset all the same.
    const HStatErtekek uj = HStatAlapertekek("2025.06.10", h);
    EXPECT_TRUE(uj.EMSZ.empty());
    EXPECT_TRUE(uj.EIRSZ.empty());
    EXPECT_FALSE(uj.CBezerFt);
    EXPECT_TRUE(uj.CBreszletes);
    EXPECT_TRUE(uj.CBkiesoTilt);

    const HonapBeErtekek b = HonapBeAlapertekek("2025.06.10");
    EXPECT_TRUE(b.EMHirsz.empty());
    EXPECT_TRUE(b.CBkilepettis);
    EXPECT_FALSE(b.CBreszletes);

    EvesStatErtekek ev;
    ev.CBidoszak = 7;
    ev.EIrsz = "2000";
    ev.EMSZ = "X";
    ev.CBezerFt = true;
    ev.CBkiesoTilt = true;
    // No date is passed here: the period goes from 7 back to 0, which does not depend on the
    // working month.
    const EvesStatErtekek ujEv = EvesStatAlapertekek(ev);
    EXPECT_EQ(ujEv.CBidoszak, 0);
    EXPECT_TRUE(ujEv.EIrsz.empty());
    EXPECT_TRUE(ujEv.EMSZ.empty());
    EXPECT_FALSE(ujEv.CBezerFt);
    EXPECT_TRUE(ujEv.CBkiesoTilt);

    const FTertekek f = FTalapertekek("2025.06.10");
    EXPECT_EQ(f.CBjelleg, 0);
    EXPECT_EQ(f.CBfMod, 0);
    EXPECT_EQ(f.CBbermod, 0);
    EXPECT_TRUE(f.CBgongyolitve);
    EXPECT_TRUE(f.EIRSZ.empty());
}

}  // namespace
}  // namespace lbx::test
