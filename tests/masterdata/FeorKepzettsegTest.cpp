#include <gtest/gtest.h>

#include "core/files/RecordFile.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "masterdata/employees/Kepzettseg.h"
#include "masterdata/feor/Feor.h"
#include "platform/Codepage.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {
namespace {

using FeorTeszt = TorzsadatTeszt;

FEORtype feorRekord(const std::string& kod, const std::string& nev) {
    FEORtype r{};
    r.kod.set(JobbraTolt(kod, 8));
    r.nev.set(nev);
    return r;
}

std::string feorTabla() { return pathJoin({MunkaKonyvtar, "FEORTABL.DTA"}); }

TEST_F(FeorTeszt, ChosenFourDigitCodeGivesSixtyCharacters) {
    const std::string nev = "Szoftverfejlesztő és -üzemeltető, alkalmazásfejlesztő, rendszergazda";
    rekordokIrasa(feorTabla(), std::vector<FEORtype>{feorRekord("2511", "  " + nev)});
    std::vector<std::string> sorok = feorListaSorok();
    ASSERT_EQ(sorok.size(), 1u);
    EXPECT_EQ(utf8Length(sorok[0]), 70u);
    const std::string e = feorEredmeny(sorok[0]);
    EXPECT_EQ(e, " 2511     " + utf8Substr(nev, 0, 50));
    EXPECT_EQ(utf8Length(e), 60u);
}

TEST_F(FeorTeszt, BuildAddsOnlyMissingCodesOnce) {
    rekordokIrasa(feorTabla(), std::vector<FEORtype>{feorRekord("1111", "Törvényhozó")});
    writeFile(pathJoin({ProgramKonyvtar, "FEORKONV.TXT"}),
              fromUtf8("1\ta\t2511\tSzoftverfejlesztő\r\n"
                       "2\tb\t1111\tMár megvan\r\n"
                       "3\tc\t2511\tMásodszor\r\n"
                       "csak\tkét mező\r\n"
                       "4\td\t    \tÜres kód\r\n"
                       "5\te\t9310\tEgyszerű ipari foglalkozású\textra\n"));
    ui->expectMessage("2 tételt felvittem.");
    EXPECT_EQ(FEORtablaOlvasas(), 2);
    std::vector<FEORtype> t = olvas<FEORtype>(feorTabla());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].kod.get(), "2511    ");
    EXPECT_EQ(t[1].nev.get(), JobbraTolt("Szoftverfejlesztő", 60));
    EXPECT_EQ(t[1].kod1.get(), "        ");
    EXPECT_EQ(t[2].kod.get(), "9310    ");

    ui->expectMessage("0 tételt felvittem.");
    EXPECT_EQ(FEORtablaOlvasas(), 0);
}

TEST_F(FeorTeszt, MissingTextFileRaisesAndAddsNothing) {
    EXPECT_THROW(FEORtablaOlvasas(), IOError);
    EXPECT_TRUE(olvas<FEORtype>(feorTabla()).empty());
}

using KepzettsegTeszt = TorzsadatTeszt;

TEST_F(KepzettsegTeszt, LongQualificationIsCutInTheListAndStoredWhole) {
    ev.kepzettsegek = {kepzettsegRekord(2, "Más dolgozóé")};
    ev.iras();
    DRrek = nevesDolgozo(5, "Kiss", "Anna");
    const std::string hosszu = "Okleveles gépészmérnök, gépgyártástechnológia szakirány";
    kepzettsegTarolas(-1, {}, "  " + hosszu + " ", " BME ", "ab-123");
    std::vector<std::string> sorok = kepzettsegListaSorok();
    ASSERT_EQ(sorok.size(), 1u);
    EXPECT_EQ(sorok[0], utf8Substr(hosszu, 0, 30) + " " + JobbraTolt("BME", 20) + " " +
                            JobbraTolt("AB-123", 24) + " [1]");
    std::vector<DKtype> t = olvas<DKtype>(pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgkepz.dta"}));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].Vegz.get(), hosszu);
    EXPECT_EQ(t[1].ssz, 5);
    EXPECT_EQ(kepzettsegCaption(), "(5) Kiss Anna dolgozó képzettsége(i)");

    ASSERT_EQ(kepzettsegMegnyitas(sorok[0]), 1);
    EXPECT_TRUE(kepzettsegTarolas(1, DKrek, "Érettségi", "", ""));
    DRrek = nevesDolgozo(2, "Más", "Dolgozó");
    const std::string masikSora = kepzettsegListaSorok().at(0);
    EXPECT_EQ(kepzettsegTorles(masikSora), TorlesEredmeny::torolve);
    DRrek = nevesDolgozo(5, "Kiss", "Anna");
    t = olvas<DKtype>(pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgkepz.dta"}));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Vegz.get(), "Érettségi");
    EXPECT_EQ(ListaAzonosito(kepzettsegListaSorok().at(0)), 0);

    // The line shown before that deletion names record 1, where nothing of
    // employee 2 stands now: it deletes neither Kiss Anna's record nor any.
    DRrek = nevesDolgozo(2, "Más", "Dolgozó");
    ui->expectMessage("A képzettséget időközben törölték");
    EXPECT_EQ(kepzettsegTorles(masikSora), TorlesEredmeny::eltunt);
    EXPECT_EQ(olvas<DKtype>(pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgkepz.dta"})).size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A sheet opened from a line, stored after a colleague deleted an earlier
// record of the file: it writes over the record it opened, where it stands
// now; one gone or changed meanwhile is refused and nothing changes.
TEST_F(KepzettsegTeszt, TheSheetStoresOverTheRecordItOpenedOrIsRefused) {
    ev.kepzettsegek = {kepzettsegRekord(2, "Más dolgozóé"), kepzettsegRekord(5, "Érettségi")};
    ev.iras();
    DRrek = nevesDolgozo(5, "Kiss", "Anna");
    const std::string fajl = pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgkepz.dta"});
    const std::string sor = kepzettsegListaSorok().at(0);
    const DKtype masike = olvas<DKtype>(fajl)[0];
    ASSERT_EQ(kepzettsegMegnyitas(sor), 1);
    const DKtype megnyitott = DKrek;
    rekordokIrasa(fajl, std::vector<DKtype>{megnyitott});  // the colleague deleted record 0
    EXPECT_TRUE(kepzettsegTarolas(1, megnyitott, "Technikus", "", ""));
    std::vector<DKtype> t = olvas<DKtype>(fajl);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Vegz.get(), "Technikus");

    for (const std::vector<DKtype>& most : {std::vector<DKtype>{masike}, std::vector<DKtype>{}}) {
        rekordokIrasa(fajl, most);
        const std::string elotte = readFile(fajl);
        ui->expectMessage(KEPZETTSEG_ELTUNT_MENTES);
        EXPECT_FALSE(kepzettsegTarolas(0, megnyitott, "Mérnök", "", ""));
        EXPECT_EQ(readFile(fajl), elotte);
        ui->expectMessage(KEPZETTSEG_ELTUNT_MEGNYITAS);
        EXPECT_EQ(kepzettsegMegnyitas(sor), -1);
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The list was loaded, then another workstation deleted an earlier record:
// the line chosen deletes its own qualification, not the one now at its
// record number (another employee's).
TEST_F(KepzettsegTeszt, AStaleLineDeletesItsOwnQualification) {
    ev.kepzettsegek = {kepzettsegRekord(2, "Más dolgozóé"), kepzettsegRekord(5, "Saját"),
                       kepzettsegRekord(2, "Más második")};
    ev.iras();
    DRrek = nevesDolgozo(5, "Kiss", "Anna");
    const std::string sor = kepzettsegListaSorok().at(0);  // record 1
    const std::string fajl = pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgkepz.dta"});
    std::vector<DKtype> most = olvas<DKtype>(fajl);
    most.erase(most.begin());
    most.push_back(kepzettsegRekord(2, "Harmadik"));
    rekordokIrasa(fajl, most);
    EXPECT_EQ(kepzettsegTorles(sor), TorlesEredmeny::torolve);
    std::vector<std::string> marad;
    for (const DKtype& r : olvas<DKtype>(fajl)) marad.push_back(Levag(r.Vegz.get()));
    EXPECT_EQ(marad, (std::vector<std::string>{"Más második", "Harmadik"}));
}

}  // namespace
}  // namespace lbx::test
