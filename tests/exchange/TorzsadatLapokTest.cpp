// The family, social-tax allowance and full master data workbooks: the rows
// they take from the employee file and its companions, the name split and the
// address of a dependant, the return codes of the allowance items, the valid
// bank accounts of an employee.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "exchange/SzochoKodok.h"
#include "exchange/torzsadat/Csalad.h"
#include "exchange/torzsadat/SzochoKedv.h"
#include "exchange/torzsadat/TeljesTorzsadat.h"
#include "platform/Paths.h"
#include "tests/exchange/XLStablaTeszt.h"
#include "tests/support/Golden.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {
namespace {

using TorzsadatLapokTeszt = XLStablaTeszt;

// Fills the name and birth date of slot i, counted from 0. The date goes in through setRaw, so the
// blank URES_DATUM default is stored as it stands.
void gyerek(SZABtype& sz, int i, const std::string& nev, const std::string& szul = URES_DATUM) {
    sz.GYnv[i].set(nev);
    sz.GYns[i].setRaw(szul);
}

// Rows follow the employee file, not the family file: b is stored before a, yet employee 1's rows
// come first. Slots 0 and 2 of a give rows 2 and 3, slots 0, 4 and 9 of b give rows 4 to 6, and
// the record of the unknown employee 9 gives none.
TEST_F(TorzsadatLapokTeszt, FamilyRowsPerNamedSlot) {
    SZABtype a = csaladRekord(1);
    gyerek(a, 0, "Kiss Anna Mária", "2015.04.02");
    a.GYadoazon[0].set("8412345678");
    a.eltart[0] = 1;
    a.jogosult[0] = 1;
    a.anya30alatt[0] = 2;
    a.mert[0] = 33333.5;
    a.TarsNeve[0].set("  Kiss Béla ");
    a.Orszag[0].set("Magyarország");
    a.Irszam[0].set("7621");
    a.Varos[0].set("Pécs");
    a.utcanev[0].set("Király");
    a.Kozjel[0].set("utca");
    // The first index of Hazszam picks the part of the address and the second the slot, the
    // reverse of what the other arrays suggest. Parts 0, 3 and 4 come out in U2 as "5 2 em. 3
    // ajtó".
    a.Hazszam[0][0].set("5");
    a.Hazszam[3][0].set("2");
    a.Hazszam[4][0].set("3");
    a.kulfoldi[0] = 1;
    gyerek(a, 1, "   ");  // blanks only: no row
    gyerek(a, 2, "Anna");
    a.Varos[2].set("Pécs");
    a.eltart[2] = 9;  // outside the list
    // These two members have no slot index: they belong to the whole record, not to one dependant.
    a.anya4kedv = 1;
    a.megoszt = 2;
    SZABtype b = csaladRekord(2);
    gyerek(b, 0, "Magzat", "2025.09.01");
    gyerek(b, 4, "Kovács Magzat", "2025.10.01");
    // The leading blank matters: the name is split at it, so the family name in G6 is empty and
    // "Zoli" lands in H6.
    gyerek(b, 9, " Zoli");
    SZABtype ures = csaladRekord(9);  // no employee
    gyerek(ures, 0, "Senki");
    ev.csaladok = {b, a, ures};

    const XlsxFuzet f = futtatas(CsaladXLSX, CSALAD_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(utolsoSor(l), 6);
    EXPECT_EQ(l.ertek("A2"), "n:1");
    EXPECT_EQ(l.ertek("C2"), "s:Igénybe veszi");
    EXPECT_EQ(l.ertek("D2"), "s:8410000001");
    EXPECT_EQ(l.ertek("E2"), "s:8412345678");
    EXPECT_EQ(l.ertek("F2"), "e:");
    EXPECT_EQ(l.ertek("G2"), "s:Kiss");
    // The split is at the first blank only, so further given names stay together.
    EXPECT_EQ(l.ertek("H2"), "s:Anna Mária");
    EXPECT_EQ(l.ertek("I2"), "d:2015-04-02T00:00:00");
    EXPECT_EQ(l.ertek("J2"), "e:");
    EXPECT_EQ(l.ertek("K2"), "s:1 - Kedvezményezett eltartott");
    // Compares the first 16 bytes only, prefix "s:" included; the golden file covers the rest of
    // the long label.
    EXPECT_EQ(l.ertek("L2").substr(0, 16), "s:a - Gyermek ut");
    EXPECT_EQ(l.ertek("M2"), "s:Magzatra tekintettel");
    EXPECT_EQ(l.ertek("N2"), "n:33333.5");
    EXPECT_EQ(l.ertek("O2"), "s:Megosztott");
    EXPECT_EQ(l.ertek("P2"), "s:Kiss Béla");
    EXPECT_EQ(l.ertek("T2"), "b:True");
    EXPECT_EQ(l.ertek("U2"), "s:Magyarország 7621 Pécs Király utca 5 2 em. 3 ajtó");
    // Slot 3 follows slot 1 at once.
    EXPECT_EQ(l.ertek("G3"), "s:Anna");
    // A name without a blank cannot be split and appears whole in both name columns.
    EXPECT_EQ(l.ertek("H3"), "s:Anna");
    EXPECT_EQ(l.ertek("I3"), "e:");
    EXPECT_EQ(l.ertek("K3"), "e:");
    for (const char* c : {"L3", "M3"}) EXPECT_EQ(l.ertek(c), "e:") << c;
    EXPECT_EQ(l.ertek("N3"), "n:0");
    EXPECT_EQ(l.ertek("T3"), "b:False");
    // Empty country and postcode leave no blank in front, but the empty street parts still leave
    // their two separators after the town.
    EXPECT_EQ(l.ertek("U3"), "s:Pécs  ");
    EXPECT_EQ(l.ertek("A4"), "n:2");
    EXPECT_EQ(l.ertek("I4"), "e:");
    EXPECT_EQ(l.ertek("J4"), "d:2025-09-01T00:00:00");
    EXPECT_EQ(l.ertek("G5"), "s:Kovács");
    EXPECT_EQ(l.ertek("I5"), "d:2025-10-01T00:00:00");
    EXPECT_EQ(l.ertek("J5"), "e:");
    EXPECT_EQ(l.ertek("G6"), "e:");
    EXPECT_EQ(l.ertek("H6"), "s:Zoli");
    // 0 is a listed value with its own label, unlike the 9 of K3, which gives an empty cell.
    EXPECT_EQ(l.ertek("K6"), "s:0 - Kedvezménybe nem számítható");
    EXPECT_TRUE(l.cella("U1").felkover);
    EXPECT_EQ(l.cella("J6").igazitas, "left");
    EXPECT_EQ(l.cella("K6").igazitas, "");

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "csaladi_adatok.txt"));
}

TEST_F(TorzsadatLapokTeszt, ReturnCodesOfTheAllowanceItems) {
    // A code matches with or without its padding to 8 characters. Longer codes, codes with a
    // non-digit, the bare "44" and items that have no return code all give an empty text.
    const std::pair<const char*, const char*> esetek[] = {
        {"4401", "18"}, {"4401    ", "18"}, {"4402", ""},  {"4403", ""}, {"4407", "06"},
        {"4422", "05"}, {"44011", ""},      {"4450", ""},  {"44.1", ""}, {"44-1", ""},
        {"44", ""},     {"4412", "23"},     {"4416", "25"}};
    for (const auto& [kod, vart] : esetek) EXPECT_EQ(Szocho08KodSzovegbol(kod), vart) << kod;
}

TEST_F(TorzsadatLapokTeszt, AllowanceItemsOfTheWageTable) {
    // The name is taken from the first record of a number, so row 2 must still show "Nagy Béla".
    ev.dolgozok.push_back(nevesDolgozo(2, "Másik", "Béla", "8499999999"));  // a second record of 2
    JRtype a = bertablaSor(2, 1, 1, "4401    ", 0);
    a.idkezd.set("2025.01.01");
    a.idvege.setRaw(URES_DATUM);
    JRtype b = bertablaSor(1, 2, 3, "4401", 0);
    // Stored raw, the code has no padding: I3 shows "4401", where I2 shows "4401" followed by four
    // blanks.
    b.kod.setRaw("4401");
    rekordokIrasa(
        pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}),
        std::vector<JRtype>{a, bertablaSor(1, 1, 1, "144", 0), bertablaSor(9, 1, 1, "4404", 0), b,
                            bertablaSor(3, 1, 1, "44011", 0), bertablaSor(3, 1, 1, "44.1", 0)});

    const XlsxFuzet f = futtatas(SzochoKedvXLSX, SZOCHOKEDV_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("F1"), "s:NAV \"08\" bevallás kód");
    EXPECT_EQ(l.ertek("I1"), "s:Lonbrix jogcímkód");
    // Four of the six items remain: "144" does not begin with 44, and employee 9 does not exist.
    // The rows keep the order of the wage table.
    EXPECT_EQ(utolsoSor(l), 5);
    // The filled start date becomes a date cell, while the blank end date stays a text of blanks
    // and dots.
    EXPECT_EQ(l.sor(2),
              (std::vector<std::string>{"n:2", "s:Nagy Béla", "n:1", "n:1", "s:8410000002", "s:18",
                                        "d:2025-01-01T00:00:00", "s:    .  .  ", "s:4401    "}));
    EXPECT_EQ(l.ertek("A3"), "n:1");
    EXPECT_EQ(l.ertek("C3"), "n:2");
    EXPECT_EQ(l.ertek("D3"), "n:3");
    EXPECT_EQ(l.ertek("F3"), "s:18");
    EXPECT_EQ(l.ertek("I3"), "s:4401");
    // An item beginning with 44 but without a return code keeps its row; just the code cell is
    // empty.
    EXPECT_EQ(l.ertek("F4"), "e:");
    EXPECT_EQ(l.ertek("I4"), "s:44011   ");
    EXPECT_EQ(l.ertek("F5"), "e:");
    EXPECT_EQ(l.cella("I5").igazitas, "left");
    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "szocho_kedvezmenyek.txt"));
}

TEST_F(TorzsadatLapokTeszt, EmployeesWithTheirValidAccounts) {
    DRtype& kiss = ev.dolgozok[0];
    kiss.tajszam.set("012345678");
    kiss.neme = 2;
    kiss.isk_vegz = 8;
    kiss.all_jell = 4;
    kiss.all_varos.set("Pécs ");
    kiss.kulfoldi = 1;
    kiss.betegszaz = 70;
    // Looks like a formula, but must arrive in BJ2 as plain text.
    kiss.telefon.set("=1+1");
    ev.dolgozok[1].neme = 0;
    ev.dolgozok[1].isk_vegz = 0;
    // An unlisted value gives an empty cell (AU5), while 0 gives the list's prompt "Válasszon!"
    // (AU2).
    ev.dolgozok[1].lev_jell = 500;  // outside the list
    // Its validity ended in 2024, so it must add no row; the account number of nines would make it
    // easy to spot.
    DBtype lejart = bankszamlaRekord(1, 0, 0, "2024.01.01", "2024.12.31");
    lejart.szla.set("99999999-99999999-99999999");
    DBtype masodik = bankszamlaRekord(1, 0);
    // With a blank account number the IBAN is shown instead. The empty string of the third account
    // has the same effect.
    masodik.szla.set(URES_SZAMLASZAM);
    masodik.iban.set("HU42117730161111101800000000");
    DBtype harmadik = bankszamlaRekord(1, 0, 0, "2025.01.01");
    harmadik.szla.set("");
    harmadik.iban.set("DE89370400440532013000");
    ev.bankszamlak = {bankszamlaRekord(1, 0), bankszamlaRekord(3, 0), lejart, masodik, harmadik,
                      bankszamlaRekord(9, 0)};

    const XlsxFuzet f = futtatas(TeljesTorzsadatXLSX, TORZSADAT_FAJLNEV);
    ASSERT_EQ(f.lapok.size(), 1u);
    const XlsxLap& l = f.lapok[0];
    EXPECT_EQ(l.ertek("AB1"), "s:Anyja vezeteék neve");
    EXPECT_EQ(l.ertek("BS1"), "s:Bankszámlaszám(ok)");
    EXPECT_TRUE(l.cella("BS1").felkover);
    // Employee 1 has three valid accounts and fills rows 2 to 4; employees 2 to 5 take one row
    // each, 5 to 8, even without an account. The account of the unknown employee 9 adds none.
    EXPECT_EQ(utolsoSor(l), 8);  // employee 1 takes three rows
    EXPECT_EQ(l.ertek("A2"), "n:1");
    EXPECT_EQ(l.ertek("B2"), "s:Kiss Anna");
    EXPECT_EQ(l.ertek("D2"), "s:8410000001");
    EXPECT_EQ(l.ertek("E2"), "s:012345678");
    EXPECT_EQ(l.ertek("I2"), "s:Nő");
    EXPECT_EQ(l.ertek("J2"), "s:00 - Nem részesül nyugellátásban");
    EXPECT_EQ(l.ertek("L2"), "b:True");
    EXPECT_EQ(l.ertek("R2"), "e:");
    EXPECT_EQ(l.ertek("S2"), "e:");
    // The separate name column keeps the field's padding to 40 characters, whereas the joined name
    // in B2 is trimmed.
    EXPECT_EQ(l.ertek("U2"), "s:" + JobbraTolt("Kiss", 40));
    EXPECT_EQ(l.ertek("AJ2"), "s:Pécs ");
    EXPECT_EQ(l.ertek("AL2"), "s:utca");
    EXPECT_EQ(l.ertek("AU2"), "s:Válasszon!");
    EXPECT_EQ(l.ertek("BJ2"), "s:=1+1");
    EXPECT_EQ(l.ertek("BM2"), "s:Személyi igazolvány");
    EXPECT_EQ(l.ertek("BN2"), "n:70");
    EXPECT_EQ(l.ertek("BR2"), "s:Egyetem");
    EXPECT_EQ(l.ertek("BS2"), "s:11111111-22222222         ");
    // BS is column 71 (2 x 26 + 19), so a continuation row is 70 empty cells and then the account.
    // This IBAN has 28 characters and is not cut, while shorter ones are padded to 26.
    std::vector<std::string> csakSzamla(70, "e:");
    csakSzamla.push_back("s:HU42117730161111101800000000");
    EXPECT_EQ(l.sor(3), csakSzamla);
    EXPECT_EQ(l.ertek("BS4"), "s:DE89370400440532013000    ");
    EXPECT_EQ(l.ertek("A4"), "e:");
    EXPECT_EQ(l.ertek("A5"), "n:2");
    // With 0 the cell shows the caption "Neme" in place of a value.
    EXPECT_EQ(l.ertek("I5"), "s:Neme");
    EXPECT_EQ(l.ertek("BR5"), "s:Válasszon!");
    EXPECT_EQ(l.ertek("AU5"), "e:");
    EXPECT_EQ(l.ertek("BS5"), "e:");
    EXPECT_EQ(l.ertek("A6"), "n:3");
    EXPECT_EQ(l.ertek("BS6"), "s:11111111-22222222         ");
    EXPECT_EQ(l.ertek("A8"), "n:5");
    EXPECT_EQ(l.cella("N8").igazitas, "left");
    EXPECT_EQ(l.cella("O8").igazitas, "");

    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "torzsadatok.txt"));
}

}  // namespace
}  // namespace lbx::test
