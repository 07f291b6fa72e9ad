// The sample export of the Excel export form: the bold header row to Z, a
// row per employee record in file order, left alignment to Z of the last
// row, the widths; no entry of the form's list runs it.
#include <gtest/gtest.h>

#include <string>

#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "exchange/form/AlapExportMinta.h"
#include "exchange/form/XLSexportLista.h"
#include "platform/Codepage.h"
#include "platform/Workbook.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using AlapExportMintaTeszt = XLStablaTeszt;

TEST_F(AlapExportMintaTeszt, EveryEmployeeRecordUnderTheBoldHeaderRow) {
    ev.dolgozok[1].titulus1.set("dr.");
    ev.dolgozok.push_back(ev.dolgozok[0]);  // a second record of one number: a row of its own
    const XlsxFuzet f = futtatas(AlapExportMintaXLSX, "Minta.xlsx");
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("A1"), "s:Nyilv. sz.");
    EXPECT_EQ(l.ertek("B1"), "s:Dolgozó neve");
    for (int o = 1; o <= 26; ++o) {
        const std::string ref = oszlopNev(o) + "1";
        EXPECT_TRUE(l.cella(ref).felkover) << ref;
        if (o > 2) {
            EXPECT_EQ(l.ertek(ref), "e:") << ref;
        }
    }
    const int n = static_cast<int>(ev.dolgozok.size());
    EXPECT_EQ(utolsoSor(l), n + 1);
    EXPECT_EQ(l.sor(2), (std::vector<std::string>{"n:1", "s:" + DolgozoNeve(ev.dolgozok[0])}));
    EXPECT_EQ(l.ertek("B3"), "s:dr. " + Levag(ev.dolgozok[1].vez_nev1.get()) + " " +
                                 Levag(ev.dolgozok[1].ker_nev1.get()));
    EXPECT_EQ(l.sor(n + 1), l.sor(2));
    for (const std::string& ref : std::vector<std::string>{"A2", "Z1", "Z" + std::to_string(n + 1)})
        EXPECT_EQ(l.cella(ref).igazitas, "left") << ref;
    EXPECT_EQ(l.cella("A" + std::to_string(n + 2)).igazitas, "");
    EXPECT_GT(l.szelesseg("B"), l.szelesseg("A"));
    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "alap_export_minta.txt"));

    for (const XLSbejegyzes& b : XLSbejegyzesek())
        EXPECT_NE(std::string(b.rutin), "AlapExportMintaXLSX") << b.felirat;
}

// An empty employee file: the header row alone, aligned left.
TEST_F(AlapExportMintaTeszt, AnEmptyEmployeeFileGivesTheHeaderRowAlone) {
    ev.dolgozok.clear();
    const XlsxFuzet f = futtatas(AlapExportMintaXLSX, "Minta.xlsx");
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(utolsoSor(l), 1);
    EXPECT_EQ(l.cella("Z1").igazitas, "left");
    EXPECT_EQ(l.cella("A2").igazitas, "");
}

}  // namespace
}  // namespace lbx::test
