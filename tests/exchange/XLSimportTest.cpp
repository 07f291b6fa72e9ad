// Employees from a sheet: the workbook written with libxlsxwriter, read
// through munka.txt into employee records; the columns and their widths, sex
// and kind of public place, the numbering past the previous and the open year
// with the counter stepped, refused tax numbers and the closing message.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <map>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/Kodszovegek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "exchange/xlsimport/XLSimport.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

namespace xi = xlsimport;

using XlsSor = std::map<char, std::string>;  // column letter A-Z -> text

class XLSimportTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }

    std::string y(const char* nev) const { return szintUtvonal(Szint::Y, nev); }

    // The company folder's dolgozok.xlsx: a heading row, then the rows.
    void munkafuzet(const std::vector<XlsSor>& sorok) {
        lxw_workbook* wb = workbook_new(xi::alapForras().c_str());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        for (int o = 0; o < xi::XLS_OSZLOPOK; ++o)
            worksheet_write_string(ws, 0, static_cast<lxw_col_t>(o), "Fejléc", nullptr);
        for (std::size_t r = 0; r < sorok.size(); ++r)
            for (const auto& [betu, szoveg] : sorok[r])
                worksheet_write_string(ws, static_cast<lxw_row_t>(r + 1),
                                       static_cast<lxw_col_t>(betu - 'A'), szoveg.c_str(), nullptr);
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }

    void dolgozok(const std::string& utvonal, Integer tol, Integer ig) {
        std::vector<DRtype> d;
        for (Integer i = tol; i <= ig; ++i) {
            d.push_back(dolgozoRekord(i));
            d.back().adoazon.set("80000000" + std::to_string(10 + i));
        }
        makeFolders(folderOf(utvonal));
        rekordokIrasa(utvonal, d);
    }

    void szamlalo(Integer kovetkezo) {
        SSZCONFtype c{};
        c.kovetkezoSsz = kovetkezo;
        rekordokIrasa(y("SSZCONF.DTA"), std::vector<SSZCONFtype>{c});
    }
};

TEST_F(XLSimportTeszt, RowsBecomeEmployeesNumberedPastBothYears) {
    dolgozok(pathJoin({MunkaKonyvtar, CegKonyvtar, "2024", "DOLGADAT.DTA"}), 1, 12);
    dolgozok(y("DOLGADAT.DTA"), 1, 5);
    szamlalo(6);
    const std::string hosszu(45, 'H');
    munkafuzet({
        {{'A', "Kovács"}, {'B', "Anna"},   {'C', "Nagy"}, {'D', "Éva"},        {'E', "Anyja"},
         {'F', "Neve"},   {'G', "Nő"},     {'L', "Pécs"}, {'M', "1980.05.06"}, {'N', "7621"},
         {'O', "Pécs"},   {'P', "Király"}, {'Q', "út"},   {'R', "5"},          {'S', "A"},
         {'T', "2"},      {'U', "3"},      {'V', "4"},    {'Y', "8412345678"}, {'Z', "123456789"}},
        {{'A', hosszu}, {'G', "n"}, {'Q', "utca"}, {'Y', "8412345679"}},
        {{'A', "Férfi"}, {'G', "Férfi"}, {'Q', "nincs ilyen"}, {'Y', "8412345680"}},
        {{'A', "Üres"}, {'Y', "8412345681"}},
        {{'A', "Adószám nélkül"}},
    });
    ui->expectMessage("5 sor beolvasva, felvittem 4 dolgozót.");
    EXPECT_EQ(xi::ImportFuttatas(xi::alapForras()), 4);
    EXPECT_TRUE(ui->done()) << ui->report();

    const auto d = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(d[5].ssz, 13);
    EXPECT_EQ(d[6].ssz, 14);
    EXPECT_EQ(d[8].ssz, 16);
    EXPECT_EQ(rekordokOlvasasa<SSZCONFtype>(y("SSZCONF.DTA")).at(0).kovetkezoSsz, 17);

    const DRtype& a = d[5];
    EXPECT_EQ(a.vez_nev1.get(), JobbraTolt("Kovács", 40));
    EXPECT_EQ(a.ker_nev1.get(), JobbraTolt("Anna", 40));
    EXPECT_EQ(a.vez_nev2.get(), JobbraTolt("Nagy", 40));
    EXPECT_EQ(a.vez_nev3.get(), JobbraTolt("Nagy", 40));
    EXPECT_EQ(a.ker_nev2.get(), JobbraTolt("Éva", 40));
    EXPECT_EQ(a.ker_nev3.get(), JobbraTolt("Éva", 40));
    EXPECT_EQ(a.avez_nev.get(), JobbraTolt("Anyja", 40));
    EXPECT_EQ(a.aker_nev.get(), JobbraTolt("Neve", 40));
    EXPECT_EQ(a.neme, 2);
    EXPECT_EQ(a.szulhely.get(), JobbraTolt("Pécs", 40));
    EXPECT_EQ(a.szulido.get(), "1980.05.06");
    EXPECT_EQ(a.all_irsz.get(), "7621");
    EXPECT_EQ(a.all_utca.get(), JobbraTolt("Király", 25));
    EXPECT_EQ(a.all_jell, 5);
    EXPECT_STREQ(KOZTERULET_JELLEGEK[5], "út");
    EXPECT_EQ(a.all_ajto.get(), JobbraTolt("4", 8));
    EXPECT_EQ(a.adoazon.get(), "8412345678");
    EXPECT_EQ(a.tajszam.get(), "123456789  ");
    EXPECT_EQ(a.allamp.get(), "HU");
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

TEST_F(XLSimportTeszt, TaxNumberAlreadyStoredNamesTheStoredEmployeeFirst) {
    DRtype sajat = dolgozoRekord(1);
    sajat.adoazon.set("8412345678");
    sajat.vez_nev1.set("Saját");
    sajat.ker_nev1.set("Ember");
    rekordokIrasa(y("DOLGADAT.DTA"), std::vector<DRtype>{sajat});
    munkafuzet({
        {{'A', "Kovács"}, {'B', "Anna"}, {'Y', "8412345678"}},
        {{'A', "Új"}, {'B', "Egy"}, {'Y', "8412345699"}},
        {{'A', "Új"}, {'B', "Kettő"}, {'Y', "8412345699"}},
    });
    ui->expectMessage("Saját Ember néven van már ilyen adóazonosító (Kovács Anna 8412345678)");
    ui->expectMessage("Új Egy néven van már ilyen adóazonosító (Új Kettő 8412345699)");
    ui->expectMessage("3 sor beolvasva, felvittem 1 dolgozót.");
    EXPECT_EQ(xi::ImportFuttatas(xi::alapForras()), 1);
    EXPECT_TRUE(ui->done()) << ui->report();
    const auto d = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].ssz, 2);
    EXPECT_EQ(Levag(d[1].ker_nev1.get()), "Egy");
}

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
    const std::string elotte = readFile(y("DOLGADAT.DTA"));
    nyitasSzunetMs = 0;
    ASSERT_FALSE(fileExists(xi::munkaFajl()));
    EXPECT_THROW(xi::Konvert(), IOError);
    EXPECT_EQ(readFile(y("DOLGADAT.DTA")), elotte);
}

}  // namespace
}  // namespace lbx::test
