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
    kepzettsegTarolas(-1, "  " + hosszu + " ", " BME ", "ab-123");
    std::vector<std::string> sorok = kepzettsegListaSorok();
    ASSERT_EQ(sorok.size(), 1u);
    EXPECT_EQ(sorok[0], utf8Substr(hosszu, 0, 30) + " " + JobbraTolt("BME", 20) + " " +
                            JobbraTolt("AB-123", 24) + " [1]");
    std::vector<DKtype> t = olvas<DKtype>(pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgkepz.dta"}));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].Vegz.get(), hosszu);
    EXPECT_EQ(t[1].ssz, 5);
    EXPECT_EQ(kepzettsegCaption(), "(5) Kiss Anna dolgozó képzettsége(i)");

    ASSERT_TRUE(kepzettsegBetoltes(1));
    kepzettsegTarolas(1, "Érettségi", "", "");
    kepzettsegTorles(0);
    t = olvas<DKtype>(pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgkepz.dta"}));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Vegz.get(), "Érettségi");
    EXPECT_EQ(ListaAzonosito(kepzettsegListaSorok().at(0)), 0);
}

}  // namespace
}  // namespace lbx::test
