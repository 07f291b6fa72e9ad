// The printouts of the transfer table: the yearly table with its page ends
// (always after "11.", else past the line limit of the print settings) and
// the yearly ratio, and the month's obligation list in one block; lines of
// tax type 999 are left out of both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"
#include "transfers/table/UtalasNyomtatas.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx::test {
namespace {

// Starts each test from the table's untouched base rows, row n at t[n - 1]. A test sets the cells
// it needs, and sometimes a tax type, then writes the table with tablaIras() and prints it.
// Changes made after tablaIras() would not reach the print, which works from the file.
class UtalasNyomtatasTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        for (int n = 1; n <= UTAL_SOROK; ++n) t.push_back(alapSor(n));
    }
    void tablaIras() {
        ev.iras();
        rekordokIrasa(UTALfile.path(), t);
    }
    std::vector<HTUtype> t;
};

TEST_F(UtalasNyomtatasTeszt, TheYearlyTableEndsItsFirstPageAfterLineEleven) {
    ev.lapBeallitas(56, 11, 9, 7);  // line limit 88
    // Row 1 has transferred 12 of 12, which gives the yearly ratio 1.00.
    ertek(t[0], 3, HTU_HAVI) = 12345;
    ertek(t[0], 3, HTU_GONGYOLITETT) = 12345;
    ertek(t[0], 3, HTU_KEREKITETT) = 12;
    ertek(t[0], 3, HTU_UTALANDO) = 12;
    ertek(t[0], 3, HTU_UTALT) = 12;
    ertek(t[0], 3, HTU_ARANY) = 1;
    ertek(t[1], 2, HTU_UTALANDO) = 10;  // 5 transferred of 10 - 2: 0.625
    ertek(t[1], 2, HTU_REVIZIO) = -2;
    ertek(t[1], 2, HTU_UTALT) = 5;
    ertek(t[1], 2, HTU_ARANY) = 0.625;
    // 10 000 transferred of 40 000 gives 0.25. No transferable amount is set for this row, so the
    // ratio has to come from the cumulative sum.
    ertek(t[12], 12, HTU_GONGYOLITETT) = 40000;  // a forint line: December's cumulative sum
    ertek(t[12], 12, HTU_HAVI) = 40000;
    ertek(t[12], 12, HTU_UTALT) = 10000;
    tablaIras();
    UtalasTablaNyomtatas();
    const std::string k = nyomtatas();
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_EQ(elofordulas(k, NyLapdobas), 2u);
    const std::size_t lap = k.find(NyLapdobas);
    // Searching backwards from the first page end finds "11." before it; the next check wants
    // "12." after it. The limit of 88 lines would not by itself end the page there.
    EXPECT_NE(k.rfind(fromUtf8(JobbraTolt("11.", 8)), lap), std::string::npos);
    EXPECT_EQ(k.find(fromUtf8(JobbraTolt("12.", 8))) > lap, true);
    EXPECT_NE(k.find(fromUtf8("         Aránysz.(Éves:  1.00)")), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("         Aránysz.(Éves:  0.63)")), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("         Aránysz.(Éves:  0.25)")), std::string::npos);
    // Of the 19 rows three have figures; the other 16 have nothing to transfer and show 100.00.
    EXPECT_EQ(elofordulas(k, fromUtf8("         Aránysz.(Éves:100.00)")), 16u);
    EXPECT_TRUE(goldenEgyezik(k, "utalas_tabla.txt"));
}

TEST_F(UtalasNyomtatasTeszt, ALineLimitOfSixtyThreeHoldsEightLinesAPage) {
    ev.lapBeallitas(40, 11, 9, 7);
    t[3].adonem = 999;  // not printed, the page test still runs
    tablaIras();
    UtalasTablaNyomtatas();
    const std::string k = nyomtatas();
    EXPECT_EQ(k.find(fromUtf8(JobbraTolt("4.", 8) + " ")), std::string::npos);
    // 1-3, 5-9 (eight blocks); 10-11 (ends after 11.); 12-19
    const std::vector<std::string> lapok = [&] {
        std::vector<std::string> v;
        // Collects the text before each page end, so anything after the last one would not count
        // as a page.
        for (std::size_t p = 0, q; (q = k.find(NyLapdobas, p)) != std::string::npos; p = q + 1)
            v.push_back(k.substr(p, q - p));
        return v;
    }();
    // 8 + 2 + 8 blocks make 18, the 19 rows less the one left out. The middle page is short
    // because the page end after "11." comes regardless of the room left.
    ASSERT_EQ(lapok.size(), 3u);
    EXPECT_EQ(elofordulas(lapok[0], fromUtf8("Gönygyölített")), 8u);
    EXPECT_NE(lapok[0].find(fromUtf8(JobbraTolt("9.", 8))), std::string::npos);
    EXPECT_EQ(elofordulas(lapok[1], fromUtf8("Gönygyölített")), 2u);
    EXPECT_EQ(elofordulas(lapok[2], fromUtf8("Gönygyölített")), 8u);
    EXPECT_EQ(elofordulas(k, fromUtf8("Utalás gyűjtő tábla")), 3u);
}

TEST_F(UtalasNyomtatasTeszt, TheObligationListIsOneBlockOfAmountsInForints) {
    // The revision is added in the row's own unit: 53 210 - 210 = 53 000 forints here, while row 1
    // gives (125 - 5) x 1000 = 120 000.
    ertek(t[11], 4, HTU_HAVI) = 53210;  // "12.", forints
    ertek(t[11], 4, HTU_REVIZIO) = -210;
    ertek(t[0], 4, HTU_UTALANDO) = 125;  // "1.", thousands
    ertek(t[0], 4, HTU_REVIZIO) = -5;
    ertek(t[0], 5, HTU_UTALANDO) = 999;  // another month
    // Row 9 gets the tax type that is left out; its name is searched for below.
    t[8].adonem = 999;
    tablaIras();
    KotelezettsegNyomtatas(4);
    const std::string k = nyomtatas();
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_NE(
        k.find(fromUtf8("    " + std::string("Egészségbiztosítási és munkaerő-piaci já") + " " +
                        JobbraTolt("10032000-06055981", 26) + " " + OsszegFormaz(10, 0, 120000))),
        std::string::npos);
    EXPECT_NE(k.find(fromUtf8(OsszegFormaz(10, 0, 53000))), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("53'000")), std::string::npos);
    EXPECT_EQ(k.find(fromUtf8("Egysz. foglalkoztatásból")), std::string::npos);
    EXPECT_EQ(elofordulas(k, fromUtf8("Utalás lista")), 1u);
    EXPECT_TRUE(goldenEgyezik(k, "kotelezettseg_lista.txt"));
}

}  // namespace
}  // namespace lbx::test
