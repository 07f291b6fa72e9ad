// The cafeteria transfer list: the rows in the order of employee,
// relationship, work data, serial and code; the account valid in the month
// or the code and name in its place; 0 not listed, negative listed; 8505 by
// the company's setting; the separator between employees; a page that fills
// up ends even when no later row is listed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"
#include "transfers/cafeteria/CafLista.h"

namespace lbx::test {
namespace {

// Makes the cafeteria list over a small test year and compares the printed text with rows the
// tests build themselves. A test fills ev and szamlak first; lista() then writes both to disk,
// runs the list for March and hands back its print, so a later change to ev or szamlak counts from
// the next call on. This helper makes one account row: the record is zeroed before its fields are
// set, the code is padded to 8 characters, and a date left at URES_DATUM leaves that end of the
// account's validity open.
CAFBtype cafSzamla(Integer ssz, const std::string& kod, const std::string& szla, Integer tipus,
                   const std::string& kezd = URES_DATUM, const std::string& vege = URES_DATUM) {
    CAFBtype c;
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    c.ssz = ssz;
    c.kod.set(JobbraTolt(kod, 8));
    c.szla.set(szla);
    c.tipus = tipus;
    c.kezd.setRaw(kezd);
    c.vege.setRaw(vege);
    return c;
}

class CafListaTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.jogcimek.push_back(jogcimRekord("8503", "SZÉP szálláshely", 0, 0));
        ev.jogcimek.push_back(jogcimRekord("8504", "SZÉP vendéglátás", 0, 0));
        ev.jogcimek.push_back(jogcimRekord("8505", "SZÉP szabadidő", 0, 0));
        ev.lapBeallitas(56, 11, 9, 7);
    }
    void iras() {
        RiportTeszt::iras();
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "CAFBANK.DTA"}), szamlak);
    }
    std::string lista(bool elvalaszto = false) {
        iras();
        CafListaKeszites({.CBhonap = 3, .CBelvalaszto = elvalaszto});
        return nyomtatas();
    }
    // Builds an expected row: margin 6, number 4, relationship 4, name 30, a blank, a column of 42
    // that the caller pads, a blank and the sum in 12. Without the margin that is 94, the length
    // of the rules checked below. The parts are padded as UTF-8 text, and the finished row is
    // turned into the print's code page.
    static std::string sor(Integer ssz, const std::string& nev, const std::string& oszlop,
                           double x) {
        return fromUtf8("      " + BalraTolt(std::to_string(ssz), 4) + "  1 " +
                        JobbraTolt(nev, 30) + " " + oszlop + " " + OsszegFormaz(12, 0, x));
    }
    std::vector<CAFBtype> szamlak;
};

TEST_F(CafListaTeszt, TheMonthsCafeteriaRowsWithTheirValidAccounts) {
    ev.sor(3, 3, "8505", 7000);
    ev.sor(3, 1, "8504", 5000);
    ev.sor(3, 1, "1101", 200000);
    ev.sor(3, 1, "8503", 10000);
    ev.sor(3, 2, "8503", 0);
    ev.sor(3, 2, "8504", -2000);
    ev.sor(3, 9, "8503", 100);  // no employee record
    ev.sor(2, 1, "8503", 999);  // February
    // The dates decide for March: of the 8504 accounts the one ending in 0001 starts in April, so
    // 0002, valid to 31 March, is printed; of the 8503 accounts 0003 ran out in February, so 0004
    // is. Employee 2 has no account and gets the code and name.
    szamlak = {cafSzamla(1, "8504", "11111111-00000001", 2, "2025.04.01"),
               cafSzamla(1, "8504", "11111111-00000002", 2, URES_DATUM, "2025.03.31"),
               cafSzamla(1, "8503", "11111111-00000003", 1, "2025.01.01", "2025.02.28"),
               cafSzamla(1, "8503", "11111111-00000004", 1),
               cafSzamla(3, "8505", "22222222-00000005", 0)};
    const std::string k = lista(true);
    EXPECT_EQ(elonezetek(), 1);
    const std::string a = sor(
        1, "Kiss Anna",
        BalLevagJobbraTolt("Szálláshely", 15) + " " + JobbraTolt("11111111-00000004", 26), 10000);
    const std::string b = sor(
        1, "Kiss Anna",
        BalLevagJobbraTolt("Vendéglátás", 15) + " " + JobbraTolt("11111111-00000002", 26), 5000);
    const std::string c =
        sor(2, "Nagy Béla", JobbraTolt(JobbraTolt("8504", 6) + " SZÉP vendéglátás", 42), -2000);
    const std::string d =
        sor(3, "Tóth Csaba",
            BalLevagJobbraTolt("Válasszon!", 15) + " " + JobbraTolt("22222222-00000005", 26), 7000);
    ASSERT_NE(k.find(a + "\r\n" + b + "\r\n\r\n" + c + "\r\n\r\n" + d + "\r\n"), std::string::npos)
        << toUtf8(k);
    EXPECT_NE(k.find("      " + fromUtf8("SSz. JV Dolgozó neve                   Cafeteria típusa "
                                         "és számla száma              Összeg Ft")),
              std::string::npos);
    EXPECT_EQ(elofordulas(k, "      " + std::string(94, '\x1b') + "\r\n"), 2u);
    EXPECT_EQ(k.find(fromUtf8("200'000")), std::string::npos);
    EXPECT_EQ(k.find(fromUtf8("    9 ")), std::string::npos);
    EXPECT_TRUE(goldenEgyezik(k, "caf_lista_marcius.txt"));

    // "Nettóhoz adva": 8505 is left out, the others stay
    CONFIGrek.nettohoz8505 = 1;
    // No separator this time, so the rows of different employees follow without a blank line. Row
    // d was in the first print, so the check for its absence relies on nyomtatas() giving the last
    // run alone.
    const std::string n = lista();
    EXPECT_EQ(n.find(d), std::string::npos);
    EXPECT_NE(n.find(a + "\r\n" + b + "\r\n" + c + "\r\n"), std::string::npos);
}

TEST_F(CafListaTeszt, APageThatFillsUpEndsAndTheNextRowStartsANewOne) {
    ev.lapBeallitas(8, 11, 9, 7);  // 9.78 lines: the page ends after the third row
    ev.sor(3, 1, "8503", 1000);
    ev.sor(3, 2, "8503", 2000);
    ev.sor(3, 3, "8503", 3000);
    ev.sor(3, 4, "1101", 4000);  // not listed, yet it opens the second page
    const std::string k = lista();
    EXPECT_EQ(elofordulas(k, NyLapdobas), 2u);
    EXPECT_NE(k.find(fromUtf8(" Oldal:  2")), std::string::npos);
    const std::size_t masodik = k.find(fromUtf8(" Oldal:  2"));
    // The search starts at the second page's header: the third employee's row must have stayed on
    // the first page.
    EXPECT_EQ(k.find(fromUtf8("Tóth Csaba"), masodik), std::string::npos);
    EXPECT_EQ(elofordulas(k, NyPica + NyLapdobas), 2u);
}

TEST_F(CafListaTeszt, WithoutAMonthNothingIsMade) {
    // lista() is fixed to March, so the month 0 is passed to the list directly.
    iras();
    CafListaKeszites({.CBhonap = 0, .CBelvalaszto = false});
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
