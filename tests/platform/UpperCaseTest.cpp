/*
 * Checks that upperCase turns accented letters of code page 1250 into their capitals and that
 * comparing without case ignores only case, so é still differs from e.
 */
#include <gtest/gtest.h>

#include "platform/UpperCase.h"

using lbx::upperCase;

TEST(UpperCase, LettersOfCodePage1250GetTheirCapitals) {
    struct Eset {
        const char* be;
        const char* ki;
    } esetek[] = {
        {"özv. kovács", "ÖZV. KOVÁCS"},
        {"őrült űrhajó", "ŐRÜLT ŰRHAJÓ"},
        {"łódź žiť ščř ăîâ ľĺ", "ŁÓDŹ ŽIŤ ŠČŘ ĂÎÂ ĽĹ"},
        {"ß µ ÷ 1-2 ÁB", "ß µ ÷ 1-2 ÁB"},  // no capital in the page, or no letter
    };
    for (const Eset& e : esetek) EXPECT_EQ(upperCase(e.be), e.ki) << e.be;
    EXPECT_TRUE(lbx::equalIgnoringCase("/Adat/Cég", "/ADAT/CÉG"));
    EXPECT_FALSE(lbx::equalIgnoringCase("/adat/ceg", "/adat/cég"));
}
