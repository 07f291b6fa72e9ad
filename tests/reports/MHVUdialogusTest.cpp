// The transfer-list dialog's values: the month's EFO dates, the check that
// keeps them inside the month, the defaults and the enabling rules.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "reports/transferlist/MHVUdialogus.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Exercises the dialog's logic on a plain MHVUertekek value, with no window open. Each test gets a
// filled value from MHVUalapertekek(month), changes fields as a user would, calls the matching
// handler and checks what it did to the other fields. The year and today's date come from the
// globals EvSzam and MaiDatum, so SetUp fixes them after the base fixture has run, and a test that
// needs another date overwrites them before asking for defaults.
class MHVUteszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        EvSzam = "2025";
        MaiDatum = "2025.05.10";
    }
};

TEST_F(MHVUteszt, EFODatesFollowTheMonth) {
    struct Eset {
        int honap;
        const char* kezdo;
        const char* zaro;
    };
    // Month 0 gives the December dates, and February 2025 ends on the 28th. Each case starts from
    // April's values, so the handler has to replace both dates.
    for (const Eset& e :
         {Eset{4, "2025.04.01", "2025.04.30"}, Eset{2, "2025.02.01", "2025.02.28"},
          Eset{12, "2025.12.01", "2025.12.31"}, Eset{0, "2025.12.01", "2025.12.31"}}) {
        SCOPED_TRACE(e.honap);
        MHVUertekek v = MHVUalapertekek(4);
        v.CBHonap = e.honap;
        CBHonapChange(v);
        EXPECT_EQ(v.EEFOszKezdo, e.kezdo);
        EXPECT_EQ(v.EEFOszZaro, e.zaro);
    }
    // 2024 is a leap year, so February ends on the 29th. No handler is called here: the defaults
    // alone must already fit the month.
    EvSzam = "2024";
    MHVUertekek v = MHVUalapertekek(2);
    EXPECT_EQ(v.EEFOszZaro, "2024.02.29");
}

TEST_F(MHVUteszt, DateOutsideTheMonthIsRefusedAndReset) {
    MHVUertekek v = MHVUalapertekek(4);
    v.EEFOszZaro = "2025.04.20";
    EXPECT_TRUE(EEFOszZaroChange(v));
    EXPECT_EQ(v.EEFOszZaro, "2025.04.20");
    // Both dates are now outside April, yet one call with one message puts both back to the
    // month's limits.
    v.EEFOszZaro = "2025.05.03";
    ui->expectMessage("A dátum csak hónapon belül módosítható!");
    v.EEFOszKezdo = "2025.03.31";
    EXPECT_FALSE(EEFOszZaroChange(v));
    ui->expectMessage("A dátum csak hónapon belül módosítható!");
    EXPECT_EQ(v.EEFOszKezdo, "2025.04.01");
    EXPECT_EQ(v.EEFOszZaro, "2025.04.30");
    v.EEFOszKezdo = "2025.03.31";
    EXPECT_FALSE(EEFOszKezdoExit(v));
    EXPECT_EQ(v.EEFOszKezdo, "2025.04.01");
}

TEST_F(MHVUteszt, DefaultsOfAShowing) {
    for (const char* nap : {"2025.05.10", "2025.01.10"}) {
        SCOPED_TRACE(nap);
        MaiDatum = nap;
        const MHVUertekek v = MHVUalapertekek(MHVUalapHonap());
        // The default is the month before today's, May giving 4, but January stays at 1 and does
        // not go back to 0 or 12.
        EXPECT_EQ(v.CBHonap, MaiDatum == std::string("2025.01.10") ? 1 : 4);
        EXPECT_EQ(v.EUtalasNap, "    .  .  ");
        EXPECT_TRUE(v.CBkilepettis);
        EXPECT_TRUE(v.CBezerft);
        EXPECT_TRUE(v.CBezerftEnabled);
        EXPECT_FALSE(v.CBhokozi || v.CBefois || v.CBcsakLakossag || v.CBcsakallami || v.CBosszMSZ);
        EXPECT_FALSE(v.EEFOszZaroEnabled);
        EXPECT_TRUE(v.Emunkaszam.empty() && v.EMHirsz.empty());
    }
}

TEST_F(MHVUteszt, OptionsEnableAndClearEachOther) {
    MHVUertekek v = MHVUalapertekek(4);
    v.CBefois = true;
    CBefoisClick(v);
    EXPECT_TRUE(v.EEFOszZaroEnabled);

    v.CBcsakLakossag = true;
    CBcsakLakossagClick(v);
    EXPECT_FALSE(v.CBcsakallamiEnabled);
    EXPECT_FALSE(v.CBcsakallami);
    EXPECT_FALSE(v.CBezerftEnabled);
    v.CBcsakLakossag = false;
    CBcsakLakossagClick(v);
    EXPECT_TRUE(v.CBcsakallamiEnabled);
    EXPECT_TRUE(v.CBezerftEnabled);

    v.CBcsakallami = true;
    CBcsakallamiClick(v);
    EXPECT_FALSE(v.CBcsakLakossagEnabled);
    // Unlike CBcsakLakossag, this option leaves the rounding box enabled.
    EXPECT_TRUE(v.CBezerftEnabled);
    v.CBcsakallami = false;
    CBcsakallamiClick(v);
    EXPECT_TRUE(v.CBcsakLakossagEnabled);

    // A work number or the split takes the rounding away; clearing it gives
    // the box back, still unticked.
    v.Emunkaszam = "A1";
    EmunkaszamChange(v);
    EXPECT_FALSE(v.CBezerft);
    EXPECT_FALSE(v.CBezerftEnabled);
    v.Emunkaszam.clear();
    EmunkaszamChange(v);
    EXPECT_TRUE(v.CBezerftEnabled);
    EXPECT_FALSE(v.CBezerft);
    // Ticked again by hand, since otherwise the check below would hold even if the split did not
    // clear it.
    v.CBezerft = true;
    v.CBosszMSZ = true;
    CBosszMSZClick(v);
    EXPECT_FALSE(v.CBezerft || v.CBezerftEnabled);
}

}  // namespace
}  // namespace lbx::test
