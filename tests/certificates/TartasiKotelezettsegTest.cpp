// The maintenance-obligation sheet: every counted obligation in the count
// line but only court orders listed (golden file); four blocks a page at 56
// lines, the fifth after a whole heading; an empty file; two copies.
#include <gtest/gtest.h>

#include <string>

#include "certificates/termination/TartasiKotelezettseg.h"
#include "core/records/Config.h"
#include "core/records/Kotelezettseg.h"
#include "platform/Codepage.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Prints the maintenance-obligation sheet from obligations that each test adds to the in-memory
// year and writes with iras(). The checks separate two rules, which obligations are counted and
// which are listed, and then follow the page breaks and the copies. The sheet is read back as
// UTF-8 text, where a form feed marks the end of a page.
class TartasiKotelezettsegTeszt : public KilepoTeszt {
  protected:
    // By default a court order (elrend 0) with 250000 of 600000 still owed. The returned reference
    // points into the vector, so use it before adding the next obligation, which may move the
    // records.
    TKtype& kotelezettseg(const std::string& hat, Integer elrend = 0, Integer ssz = KILEPO_SSZ) {
        TKtype t = kotelezettsegRekord(ssz, hat);
        t.ossz = 600000;
        t.hatra = 250000;
        t.elrend = elrend;
        t.kedvn.set("Kedvezményezett " + hat);
        t.kirsz.set("1234");
        t.kcim.set("Fő tér 2.");
        t.banksz.set("11111111-22222222-33333333");
        t.bankn.set("Minta Bank");
        t.birsz.set("1051");
        t.bcim.set("Bank utca 1.");
        t.megj.set("Városi Bíróság");
        ev.kotelezettsegek.push_back(t);
        return ev.kotelezettsegek.back();
    }
    std::string lap(int peldany) {
        return toUtf8(nyomtatva([&] { TartasiKotNyomt(peldany, kiallitas); }));
    }
};

// The count is 2: the court order and EGYEB-1, which has no total and so counts even with nothing
// left. KIFIZETVE has a total of 600000 and 0 left, so it is settled and drops out; MASIK belongs
// to employee 1.
TEST_F(TartasiKotelezettsegTeszt, CountHoldsEveryObligationButOnlyCourtOrdersAreListed) {
    kotelezettseg("P.20.123/2024/5");
    TKtype& nulla = kotelezettseg("EGYEB-1", 1);  // counted, not listed
    nulla.ossz = 0;
    nulla.hatra = 0;
    kotelezettseg("KIFIZETVE").hatra = 0;  // neither counted nor listed
    kotelezettseg("MASIK", 0, 1);
    CONFIGrek.kif_nev = 1;
    CONFIGrek.kif_cegnev.set("Minta Kft.");
    iras();
    const std::string s = nyomtatva([&] { TartasiKotNyomt(1, kiallitas); });
    EXPECT_TRUE(goldenEgyezik(s, "tartasi_ketto.txt"));
    const std::string u = toUtf8(s);
    EXPECT_NE(u.find("Összes tartási kötelezettség(db): 2 azaz Kettő  darab\r\n"),
              std::string::npos);
    EXPECT_EQ(elofordulas(u, ". Határozatszám: "), 1u);
    EXPECT_NE(u.find("1. Határozatszám: P.20.123/2024/5"), std::string::npos);
    EXPECT_EQ(u.find("Vége az oldalnak"), std::string::npos);
}

// The count line belongs to the heading, so page two repeats it with the full 5 and not with what
// remains to be listed. The closing notice is printed once, not on both pages.
TEST_F(TartasiKotelezettsegTeszt, FourBlocksFillAPageAndTheFifthStartsAfterAWholeHeading) {
    for (int i = 1; i <= 5; ++i) kotelezettseg("H-" + std::to_string(i));
    iras();
    const std::string u = lap(1);
    EXPECT_EQ(elofordulas(u, "Vége az oldalnak. Folytatás a következőn.\r\n\x0c"), 1u);
    const std::size_t vege = u.find("Vége az oldalnak");
    // Searching backwards from the page-end note shows that block 4 is still on page one; the
    // searches from there on show that block 5 comes after the new heading.
    EXPECT_NE(u.rfind("4. Határozatszám: H-4", vege), std::string::npos);
    const std::size_t fej2 = u.find("ADATLAP", vege);
    ASSERT_NE(fej2, std::string::npos);
    EXPECT_GT(u.find("5. Határozatszám: H-5"), fej2);
    // The words keep the amount routine's lower-case "ö" (only a-z is raised).
    EXPECT_NE(u.find("Összes tartási kötelezettség(db): 5 azaz öt  darab", fej2),
              std::string::npos);
    EXPECT_EQ(elofordulas(u, "Felhívjuk figyelmét"), 1u);
}

TEST_F(TartasiKotelezettsegTeszt, EmptyFileStillPrintsTheSheetAndEachCopyIsWhole) {
    iras();
    const std::string u = lap(2);
    // Zero has no number word, so nothing is expected between "azaz" and the space after it.
    EXPECT_EQ(elofordulas(u, "Összes tartási kötelezettség(db): 0 azaz "), 2u);
    EXPECT_EQ(elofordulas(u, "Felhívjuk figyelmét"), 2u);
    // Each copy ends with the signature line and a page break directly behind it, so the next copy
    // starts on a fresh page.
    EXPECT_EQ(elofordulas(u, std::string(58, ' ') + "Kifizető\r\n\x0c"), 2u);
    EXPECT_EQ(u.find(". Határozatszám"), std::string::npos);
    EXPECT_EQ(lap(0), "");
}

}  // namespace
}  // namespace lbx::test
