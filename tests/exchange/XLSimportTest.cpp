// Employees from a sheet: the workbook written with libxlsxwriter, read
// through munka.txt into employee records; the columns and their widths, sex
// and kind of public place, the numbering past the previous and the open year
// with the counter stepped (the same numbers the per-row look-up gives), rows
// refused for their characters, tax id or TAJ number, refused tax numbers and
// the closing message.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <map>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/Kodszovegek.h"
#include "core/files/Atsorolas.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "exchange/xlsimport/XLSimport.h"
#include "masterdata/employees/DolgozoSorszam.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

namespace xi = xlsimport;

using XlsSor = std::map<char, std::string>;  // column letter A-Z -> text

// Each test puts its starting files into the company's folders, runs the import on a real workbook
// and reads the record files back. The helpers write those files whole, so a second call replaces
// the earlier content.
class XLSimportTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }

    std::string y(const char* nev) const { return szintUtvonal(Szint::Y, nev); }

    // The company folder's dolgozok.xlsx: a heading row, then the rows.
    void munkafuzet(const std::vector<XlsSor>& sorok) {
        // The default source path of the import, so a test passes the same alapForras() to
        // ImportFuttatas.
        lxw_workbook* wb = workbook_new(xi::alapForras().c_str());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        for (int o = 0; o < xi::XLS_OSZLOPOK; ++o)
            worksheet_write_string(ws, 0, static_cast<lxw_col_t>(o), "Fejléc", nullptr);
        // Row 0 holds the headings, so sorok[0] lands in the sheet's second row. The messages
        // count sheet rows from 1: "3. sor" is sorok[1]. The column is the letter's distance from
        // A, so Y is 24.
        for (std::size_t r = 0; r < sorok.size(); ++r)
            for (const auto& [betu, szoveg] : sorok[r])
                worksheet_write_string(ws, static_cast<lxw_row_t>(r + 1),
                                       static_cast<lxw_col_t>(betu - 'A'), szoveg.c_str(), nullptr);
        // libxlsxwriter writes the file only on closing, so the import must not start earlier. The
        // ASSERT needs this helper to return void.
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }

    // Writes employees numbered tol to ig, both included, as the whole content of the file.
    void dolgozok(const std::string& utvonal, Integer tol, Integer ig) {
        std::vector<DRtype> d;
        for (Integer i = tol; i <= ig; ++i) {
            d.push_back(dolgozoRekord(i));
            // Gives each employee a different ten-digit id, 8000000011 for number 1, that none of
            // the imported rows uses. The length holds up to number 89.
            d.back().adoazon.set("80000000" + std::to_string(10 + i));
        }
        // The previous year's folder may not be there yet.
        makeFolders(folderOf(utvonal));
        rekordokIrasa(utvonal, d);
    }

    // The stored value is the next number to give out, not the last one given.
    void szamlalo(Integer kovetkezo) {
        SSZCONFtype c{};
        c.kovetkezoSsz = kovetkezo;
        rekordokIrasa(y("SSZCONF.DTA"), std::vector<SSZCONFtype>{c});
    }
};

TEST_F(XLSimportTeszt, RowsBecomeEmployeesNumberedPastBothYears) {
    // The previous year reaches 12, the open year only 5 and the counter stands at 6, so the first
    // new employee must get 13 and the fourth 16, which leaves the counter at 17.
    dolgozok(pathJoin({MunkaKonyvtar, CegKonyvtar, "2024", "DOLGADAT.DTA"}), 1, 12);
    dolgozok(y("DOLGADAT.DTA"), 1, 5);
    szamlalo(6);
    const std::string hosszu(45, 'H');
    munkafuzet({
        {{'A', "Kovács"}, {'B', "Anna"},   {'C', "Nagy"}, {'D', "Éva"},        {'E', "Anyja"},
         {'F', "Neve"},   {'G', "Nő"},     {'L', "Pécs"}, {'M', "1980.05.06"}, {'N', "7621"},
         {'O', "Pécs"},   {'P', "Király"}, {'Q', "út"},   {'R', "5"},          {'S', "A"},
         {'T', "2"},      {'U', "3"},      {'V', "4"},    {'Y', "8412345673"}, {'Z', "123456788"}},
        {{'A', hosszu}, {'G', "n"}, {'Q', "utca"}, {'Y', "8412345614"}},
        {{'A', "Férfi"}, {'G', "Férfi"}, {'Q', "nincs ilyen"}, {'Y', "8412345606"}},
        {{'A', "Üres"}, {'Y', "8412345622"}},
        {{'A', "Adószám nélkül"}},
    });
    // The last row has no tax id: it counts as read, but it is left out without being named.
    ui->expectMessage("5 sor beolvasva, felvittem 4 dolgozót.");
    EXPECT_EQ(xi::ImportFuttatas(xi::alapForras()), 4);
    EXPECT_TRUE(ui->done()) << ui->report();

    const auto d = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
    // Five stored employees and four new ones; the new records follow the old, at indexes 5 to 8.
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(d[5].ssz, 13);
    EXPECT_EQ(d[6].ssz, 14);
    EXPECT_EQ(d[8].ssz, 16);
    EXPECT_EQ(rekordokOlvasasa<SSZCONFtype>(y("SSZCONF.DTA")).at(0).kovetkezoSsz, 17);

    const DRtype& a = d[5];
    EXPECT_EQ(a.vez_nev1.get(), JobbraTolt("Kovács", 40));
    EXPECT_EQ(a.ker_nev1.get(), JobbraTolt("Anna", 40));
    // Columns C and D each fill two fields, the ones ending in 2 and in 3.
    EXPECT_EQ(a.vez_nev2.get(), JobbraTolt("Nagy", 40));
    EXPECT_EQ(a.vez_nev3.get(), JobbraTolt("Nagy", 40));
    EXPECT_EQ(a.ker_nev2.get(), JobbraTolt("Éva", 40));
    EXPECT_EQ(a.ker_nev3.get(), JobbraTolt("Éva", 40));
    EXPECT_EQ(a.avez_nev.get(), JobbraTolt("Anyja", 40));
    EXPECT_EQ(a.aker_nev.get(), JobbraTolt("Neve", 40));
    // "Nő" and the bare "n" of the next row give 2; "Férfi" and an empty cell give 1.
    EXPECT_EQ(a.neme, 2);
    EXPECT_EQ(a.szulhely.get(), JobbraTolt("Pécs", 40));
    EXPECT_EQ(a.szulido.get(), "1980.05.06");
    EXPECT_EQ(a.all_irsz.get(), "7621");
    EXPECT_EQ(a.all_utca.get(), JobbraTolt("Király", 25));
    // The text of column Q is stored as its index in KOZTERULET_JELLEGEK. A text not in the table
    // and an empty cell both give 0.
    EXPECT_EQ(a.all_jell, 5);
    EXPECT_STREQ(KOZTERULET_JELLEGEK[5], "út");
    EXPECT_EQ(a.all_ajto.get(), JobbraTolt("4", 8));
    EXPECT_EQ(a.adoazon.get(), "8412345673");
    // Nine digits in a field of eleven characters, filled up with blanks.
    EXPECT_EQ(a.tajszam.get(), "123456788  ");
    EXPECT_EQ(a.allamp.get(), "HU");
    // The sheet brings one address, and the lev_ and th_ fields are filled from it. Comparing
    // raw() checks the stored bytes, padding included.
    for (const auto* cim : {&a.lev_varos, &a.th_varos}) EXPECT_EQ(cim->raw(), a.all_varos.raw());
    EXPECT_EQ(a.lev_irsz.raw(), a.all_irsz.raw());
    EXPECT_EQ(a.th_utca.raw(), a.all_utca.raw());
    EXPECT_EQ(a.lev_jell, 5);
    EXPECT_EQ(a.th_jell, 5);
    EXPECT_EQ(a.th_hazsz.raw(), a.all_hazsz.raw());
    EXPECT_EQ(a.lev_ajto.raw(), a.all_ajto.raw());

    EXPECT_EQ(d[6].vez_nev1.get(), std::string(40, 'H'));  // 45 characters cut to 40
    EXPECT_EQ(d[6].neme, 2);
    EXPECT_EQ(d[6].all_jell, 4);  // "utca"
    EXPECT_EQ(d[7].neme, 1);
    EXPECT_EQ(d[7].all_jell, 0);
    EXPECT_EQ(d[8].neme, 1);  // empty
    EXPECT_EQ(d[8].all_jell, 0);
}

// The check covers employees stored before the run as well as rows accepted earlier in it: the
// first row clashes with the file, the third with the second. Each clash has its own message,
// which names the holder first and the refused row in brackets.
TEST_F(XLSimportTeszt, TaxNumberAlreadyStoredNamesTheStoredEmployeeFirst) {
    DRtype sajat = dolgozoRekord(1);
    sajat.adoazon.set("8412345673");
    sajat.vez_nev1.set("Saját");
    sajat.ker_nev1.set("Ember");
    rekordokIrasa(y("DOLGADAT.DTA"), std::vector<DRtype>{sajat});
    munkafuzet({
        {{'A', "Kovács"}, {'B', "Anna"}, {'Y', "8412345673"}},
        {{'A', "Új"}, {'B', "Egy"}, {'Y', "8412345703"}},
        {{'A', "Új"}, {'B', "Kettő"}, {'Y', "8412345703"}},
    });
    ui->expectMessage("Saját Ember néven van már ilyen adóazonosító (Kovács Anna 8412345673)");
    ui->expectMessage("Új Egy néven van már ilyen adóazonosító (Új Kettő 8412345703)");
    ui->expectMessage("3 sor beolvasva, felvittem 1 dolgozót.");
    EXPECT_EQ(xi::ImportFuttatas(xi::alapForras()), 1);
    EXPECT_TRUE(ui->done()) << ui->report();
    const auto d = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
    ASSERT_EQ(d.size(), 2u);
    // The refused first row used up no number, so the second row follows directly on employee 1.
    EXPECT_EQ(d[1].ssz, 2);
    EXPECT_EQ(Levag(d[1].ker_nev1.get()), "Egy");
}

// Each row the employee sheet's checks would refuse is named with its column
// and stored not at all; the other rows go on, numbered without a gap.
TEST_F(XLSimportTeszt, RowsWithControlOrMissingCharactersOrBadIdsAreNamedAndNotStored) {
    // Valid ids matter here, so that a row fails only for its intended fault. For 8412345673 the
    // first nine digits times their positions add up to 212, and 212 mod 11 is the last digit, 3.
    // For TAJ 123456788 the weights 3 and 7 in turn give 188, whose last digit is the check digit
    // 8.
    munkafuzet({
        {{'A', "Jó"}, {'B', "Első"}, {'Y', "8412345673"}, {'Z', "123456788"}},
        {{'A', "Vég\x1aJel"}, {'Y', "8412345606"}},
        {{'A', "Piros"}, {'B', "Vezérlő\x01\x1b[31m"}, {'Y', "8412345614"}},
        {{'A', "Kiss\tAnna"}, {'Y', "8412345622"}},
        {{'A', "Utca"}, {'P', "Fő\r\n3001=HAMIS"}, {'Y', "8412345630"}},
        {{'A', "Ωmega"}, {'Y', "8412345649"}},
        {{'A', "Hibás"}, {'Y', "8412345678"}},
        {{'A', "Rövid"}, {'Y', "841234565"}},
        {{'A', "Tagolt"}, {'Y', "8 412 345 657"}},
        {{'A', "Taj"}, {'Y', "8412345665"}, {'Z', "123456789"}},
        {{'A', "Tajrövid"}, {'Y', "8412345681"}, {'Z', "12345678"}},
        {{'A', "Nem olvasott"}, {'H', "\x1a"}, {'Y', "8412345606"}},
    });
    // The refusals are gathered into the closing message, in sheet order, one line for a row. Only
    // the first bad character is named: row 4 also holds an escape character, but just code 1 is
    // told. The spaced id in row 10 fails on length, as its blanks are counted.
    ui->expectMessage(
        "12 sor beolvasva, felvittem 2 dolgozót.\n"
        "A hibás sorokat nem vettem fel:\n"
        "3. sor, A oszlop: vezérlőkarakter (kód: 26)\n"
        "4. sor, B oszlop: vezérlőkarakter (kód: 1)\n"
        "5. sor, A oszlop: tabulátor\n"
        "6. sor, P oszlop: sorvége\n"
        "7. sor, A oszlop: nem tárolható karakter („Ω”)\n"
        "8. sor, Y oszlop (8412345678): Hibás adóazonosító!\n"
        "9. sor, Y oszlop (841234565): Hibás az adóazonosító hossza!\n"
        "10. sor, Y oszlop (8 412 345 657): Hibás az adóazonosító hossza!\n"
        "11. sor, Z oszlop (123456789): Hibás TAJ szám! (Ellenőrző szám!)\n"
        "12. sor, Z oszlop (12345678): Hibás a TAJ szám hossza!");
    EXPECT_EQ(xi::ImportFuttatas(xi::alapForras()), 2);
    EXPECT_TRUE(ui->done()) << ui->report();

    // The last row is stored despite the control character in its column H, because the import
    // does not use that column.
    const auto d = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(Levag(d[0].vez_nev1.get()), "Jó");
    EXPECT_EQ(d[0].ssz, 1);
    // the tax id of a refused row is not taken: a later row may bring it
    EXPECT_EQ(Levag(d[1].vez_nev1.get()), "Nem olvasott");
    EXPECT_EQ(d[1].adoazon.get(), "8412345606");
    EXPECT_EQ(d[1].ssz, 2);
}

// The numbers handed out are those that looking the candidate up again for
// every row (each employee appended before the next look-up) gives, over the
// previous year, the obligations, the open year and the counter.
TEST_F(XLSimportTeszt, NumbersAreThoseThePerRowLookUpGives) {
    // The first three are the highest employee numbers in each place, where 0 means none; szamlalo
    // is already the next free number.
    struct Eset {
        Integer elozoIg, kotelezettseg, sajatIg, szamlalo;
        std::vector<Integer> vart;
    };
    // The first number is the larger of the counter and the highest number plus one. In the first
    // case 20 + 1 = 21 beats 6; in the fourth 40 beats 21.
    const std::vector<Eset> esetek = {
        {12, 20, 5, 6, {21, 22, 23}},   // an obligation of a former employee is the highest
        {12, 0, 5, 6, {13, 14, 15}},    // the previous year
        {3, 7, 15, 2, {16, 17, 18}},    // the open year
        {12, 20, 5, 40, {40, 41, 42}},  // the counter
        {0, 0, 0, 0, {1, 2, 3}},        // nothing anywhere
    };
    const std::string elozo = pathJoin({MunkaKonyvtar, CegKonyvtar, "2024", "DOLGADAT.DTA"});
    const std::string kotelezettsegek = szintUtvonal(Szint::C, "TARTASIKOT.DTA");
    for (const Eset& e : esetek) {
        // Builds the same starting state twice for each case, since both ways of numbering change
        // the open year's file and the counter. Files of the case before are removed first, and
        // removing a missing one is no error.
        auto fixture = [&] {
            std::filesystem::remove(elozo);
            std::filesystem::remove(y("DOLGADAT.DTA"));
            if (e.elozoIg > 0) dolgozok(elozo, 1, e.elozoIg);
            if (e.sajatIg > 0) dolgozok(y("DOLGADAT.DTA"), 1, e.sajatIg);
            TKtype tk{};
            tk.ssz = e.kotelezettseg;
            // Written even without an obligation, so that an empty file replaces the one left by
            // the previous case.
            rekordokIrasa(kotelezettsegek,
                          e.kotelezettseg > 0 ? std::vector<TKtype>{tk} : std::vector<TKtype>{});
            szamlalo(e.szamlalo);
        };
        fixture();
        std::vector<Integer> sorronkent;
        for (int i = 0; i < 3; ++i) {
            DRtype dr = dolgozoRekord(0);
            // The reference way: look up a candidate, have it allotted, then append the employee
            // so that the next look-up finds it.
            dr.ssz = sorszamKiosztas(ujSorszamJelolt("").jelolt);
            hozzafuz(y("DOLGADAT.DTA"), std::vector<DRtype>{dr});
            sorronkent.push_back(dr.ssz);
        }
        const Integer sorronkentSzamlalo =
            rekordokOlvasasa<SSZCONFtype>(y("SSZCONF.DTA")).at(0).kovetkezoSsz;

        // Back to the starting state, or the import would go on from the three numbers just given
        // out.
        fixture();
        munkafuzet({{{'A', "Egy"}, {'Y', "8412345673"}},
                    {{'A', "Kettő"}, {'Y', "8412345681"}},
                    {{'A', "Három"}, {'Y', "8412345703"}}});
        ui->expectMessage("3 sor beolvasva, felvittem 3 dolgozót.");
        ASSERT_EQ(xi::ImportFuttatas(xi::alapForras()), 3);
        const auto d = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
        std::vector<Integer> importalt;
        // The import appends, so its employees are the last three records, behind those already in
        // the open year.
        for (std::size_t i = d.size() - 3; i < d.size(); ++i) importalt.push_back(d[i].ssz);
        // Compared with the look-up's numbers and with the written-out ones, so a mistake shared
        // by both ways of numbering is caught too.
        EXPECT_EQ(importalt, sorronkent) << e.elozoIg << " " << e.kotelezettseg;
        EXPECT_EQ(importalt, e.vart) << e.elozoIg << " " << e.kotelezettseg;
        EXPECT_EQ(rekordokOlvasasa<SSZCONFtype>(y("SSZCONF.DTA")).at(0).kovetkezoSsz,
                  sorronkentSzamlalo);
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A sheet with no data rows is a finished import of 0 employees; a missing source is told apart by
// -1. Neither adds a record.
TEST_F(XLSimportTeszt, HeadingsOnlyAndMissingWorkbook) {
    munkafuzet({});
    ui->expectMessage("0 sor beolvasva, felvittem 0 dolgozót.");
    EXPECT_EQ(xi::ImportFuttatas(xi::alapForras()), 0);

    ui->expectMessage("Nem találom a forrásfájlt!");
    EXPECT_EQ(xi::ImportFuttatas(pathJoin({MunkaKonyvtar, CegKonyvtar, "nincs.xlsx"})), -1);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA")).empty());
}

TEST_F(XLSimportTeszt, WorkFileThatWillNotOpenEndsInTheIOErrorWithNothingAdded) {
    dolgozok(y("DOLGADAT.DTA"), 1, 2);
    // The raw bytes are kept, so any rewriting of the file would show, not just a changed number
    // of records.
    const std::string elotte = readFile(y("DOLGADAT.DTA"));
    nyitasSzunetMs = 0;
    // Konvert is called directly, without the step of ImportFuttatas that makes the work file, so
    // its absence is the condition being tested.
    ASSERT_FALSE(fileExists(xi::munkaFajl()));
    EXPECT_THROW(xi::Konvert(), IOError);
    EXPECT_EQ(readFile(y("DOLGADAT.DTA")), elotte);
}

}  // namespace
}  // namespace lbx::test
