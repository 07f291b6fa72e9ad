// The employment certificate with the unpaid-leave statement: the whole
// print file, the termination mode on or under its label, the obligations
// reported, the copies' order and page numbers, the cancelled dialog, an
// unset relationship type and the merged relationships' figures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "certificates/termination/FoglalkoztatasiIgazolas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "platform/Codepage.h"
#include "platform/ScriptedUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Prints the certificate for a leaver with three months of pay results and compares the text with
// expected lines and a golden file. SetUp fills the shared year `ev` and registers a handler that
// answers the dialog instead of a window, so a test steers the answer through `rendben`. Each test
// changes the records first, then runs gyujtesElott, betoltes and the print or the collecting, in
// that order. The last test skips printing and checks the collected figures directly.
class FoglalkoztatasiTeszt : public KilepoTeszt {
  protected:
    // Read when the dialog opens, not when the handler is registered, so a test can still change
    // it after SetUp.
    bool rendben = true;

    void SetUp() override {
        KilepoTeszt::SetUp();
        jogviszony().JVtipus = 2;
        jogviszony().mszmod.set("Munkáltatói felmondá");  // 20 characters
        // 92500 less 10000.4 must count as 82500 in each month. Rounding the three-month total
        // instead would give 247499, not the 247500 expected in MergedRelationshipsAreSummed.
        for (int ho = 1; ho <= 3; ++ho) {
            BJtype& b = ev.eredmeny(ho, KILEPO_SSZ, 500000);
            b.TBjarUj = 92500;
            b.csalkedvjar_t = 10000.4;
            b.szjam = 75000;
            b.szjakem = 5000;
        }
        ev.sor(3, KILEPO_SSZ, "1901", 1000000.4);
        ev.sor(3, KILEPO_SSZ, "1156", 150000);
        ev.sor(3, KILEPO_SSZ, "2141", 1000);
        urlapNyitoRegisztralas("TMNL2010Form", [this](const UrlapKeres&) {
            UrlapValasz v;
            // A cancelled dialog still counts as opened; just `ok` turns false.
            v.megnyilt = true;
            v.ok = rendben;
            MNL2010mezok = adatok();
            return v;
        });
    }
    static MNL2010Adatok adatok() { return mnlAdatok("2024.01.01", "6000000", "12,00", "500000"); }
    static TKtype kotelezettseg(Integer ssz, const std::string& hatsz, double ossz, double hatra) {
        TKtype t;
        // Clears the whole record, so fields not set below hold zero bytes rather than stack
        // contents.
        std::memset(&t, 0, sizeof t);
        t.ssz = ssz;
        t.aktiv = 1;
        t.hatsz.set(hatsz);
        t.ossz = ossz;
        t.hatra = hatra;
        t.megj.set("Bíróság");
        t.kedvn.set("Kovács Anna");
        t.kirsz.set("1111");
        t.kcim.set("Fő utca 2.");
        t.banksz.set("11111111-22222222");
        return t;
    }
    std::string igazolas(int peldany) {
        gyujtesElott();
        betoltes();
        // The print comes back in the printer's code page; converting it lets it be compared with
        // the UTF-8 literals here.
        return toUtf8(nyomtatva([&] { Foglalkoztatasi_igazolas(peldany, kiallitas, false); }));
    }
};

TEST_F(FoglalkoztatasiTeszt, CertificateAndStatementMatchGolden) {
    // A zero remainder alone does not drop an obligation: H-1 has a total and is left out, while
    // H-2 has none and prints a line to fill in by hand.
    ev.kotelezettsegek = {kotelezettseg(KILEPO_SSZ, "H-1", 100000, 0),  // paid off
                          kotelezettseg(KILEPO_SSZ, "H-2", 0, 0),       // no total
                          kotelezettseg(KILEPO_SSZ, "H-3", 200000, 50000),
                          kotelezettseg(1, "H-9", 0, 0)};  // another employee
    gyujtesElott();
    betoltes();
    // Kept unconverted for the golden comparison; the searches below use the UTF-8 copy.
    const std::string u = nyomtatva([&] { Foglalkoztatasi_igazolas(1, kiallitas, false); });
    EXPECT_TRUE(goldenEgyezik(u, "foglalkoztatasi.txt"));
    const std::string s = toUtf8(u);
    EXPECT_EQ(s.find("H-1"), std::string::npos);
    EXPECT_EQ(s.find("H-9"), std::string::npos);
    EXPECT_NE(s.find("A megítélt teljes összeg:  ____________ Ft"), std::string::npos);
    EXPECT_NE(s.find("jogcíme: Munkáltatói felmondá\r\n"), std::string::npos);
}

TEST_F(FoglalkoztatasiTeszt, LongTerminationModeGoesToItsOwnLine) {
    jogviszony().mszmod.set("Munkáltatói felmondás");  // 21 characters
    const std::string s = igazolas(1);
    // One character more than the fixture's text moves the mode off the label's line, which then
    // ends after the colon and blank.
    EXPECT_NE(s.find("jogcíme: \r\n         Munkáltatói felmondás\r\n"), std::string::npos);
}

TEST_F(FoglalkoztatasiTeszt, TwoCopiesPrintStatementsAfterBothAndPageNumbersRunOn) {
    // None of the six has a total, so none counts as paid off and all reach the statement.
    for (int i = 0; i < 6; ++i)
        ev.kotelezettsegek.push_back(kotelezettseg(KILEPO_SSZ, "H-" + std::to_string(i), 0, 0));
    const std::string s = igazolas(2);
    // Starting at offset 10 keeps a title at the very beginning from being taken for the second
    // copy's.
    const std::size_t masodik = s.find("Foglalkoztatási igazolás\x02\r\n", 10);
    const std::size_t elsoNyilatkozat = s.find("Nyilatkozat");
    ASSERT_NE(elsoNyilatkozat, std::string::npos);
    // The last end-of-page mark precedes the first statement, so both certificates come first. A
    // missing mark would give npos, the largest value, and fail too.
    EXPECT_LT(s.rfind("Vége az oldalnak"), elsoNyilatkozat);
    EXPECT_EQ(elofordulas(s, "Nyilatkozat"), 2u);
    EXPECT_NE(masodik, std::string::npos);
    const std::size_t o2 = s.find("Oldal: 2");
    const std::size_t o3 = s.find("Oldal: 3");
    ASSERT_NE(o2, std::string::npos);
    ASSERT_NE(o3, std::string::npos);
    EXPECT_LT(o2, o3);
    EXPECT_EQ(s.find("Oldal: 4"), std::string::npos);
}

TEST_F(FoglalkoztatasiTeszt, UnsetTypeWarnsAndCancelledDialogPrintsNothing) {
    jogviszony().JVtipus = 0;
    rendben = false;
    // Scripted before the call; done() then proves that the warning appeared although the dialog
    // was cancelled.
    ui->expectMessage(
        "Mivel a jogviszony lapon nem állította be a jogviszony típusát (igazolás 12. pontjához), "
        "ezért aláhúzással kell jelölnie a megfelelőt (vagy menjen vissza a jogviszony lapra és "
        "állítsa be)!");
    EXPECT_EQ(igazolas(1), "");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(FoglalkoztatasiTeszt, MergedRelationshipsAreSummed) {
    ev.jogviszonyok.push_back(jogviszonyRekord(KILEPO_SSZ, 2, 0, "2025.01.01", URES_DATUM));
    BJtype& b = ev.eredmeny(4, KILEPO_SSZ, 100000);
    // Moves the April result to the second relationship.
    b.jvssz = 2;
    gyujtesElott();
    betoltes();
    EgybeJVmegnyitas();
    // JVrek goes into the list while it still has its own number; zeroing jvssz below, which asks
    // for the merged figures, has to come after this.
    EGYBEJVfile.replaceAll(std::vector<JVtype>{JVrek, ev.jogviszonyok.back()});
    EGYBEJVfile.close();
    JVrek.jvssz = 0;
    const FoglIgAdatok f = FoglIgGyujtes();
    EXPECT_DOUBLE_EQ(f.jovedelem, 3 * 500000 + 100000);
    // 1000000.4 rounds to 1000000, and the 150000 of row 1156 is added. The severance pay is also
    // reported by itself below.
    EXPECT_DOUBLE_EQ(f.egyeb, 1150000);
    EXPECT_DOUBLE_EQ(f.vegkielegites, 1000000);
    EXPECT_DOUBLE_EQ(f.jarulekok, 1000 + 3 * 82500);
    EXPECT_DOUBLE_EQ(f.adoelolegek, 3 * 70000);
}

}  // namespace
}  // namespace lbx::test
