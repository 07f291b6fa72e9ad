// The basic settings: loading with its corrections, the field checks, and
// storing with the safety copy of the record as it was opened.
#include <gtest/gtest.h>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/print/Nyconf.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/settings/AlapBeallitas.h"
#include "tests/shell/AlapBeallitasTeszt.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

using test::egyRekord;
using test::irRekord;

class AlapBeallitas : public test::AlapBeallitasTeszt {
  protected:
    std::string mentes() {
        return szintUtvonal(Szint::Y, "AUTOMENT/CONFIG_12345678_20250314_090507.DTA");
    }
};

}  // namespace

TEST_F(AlapBeallitas, AFreshYearShowsTheDefaultsAndPutsThePercentageInRange) {
    AlapBeallAdatok a = nyitas();
    EXPECT_TRUE(fileExists(config()));
    EXPECT_TRUE(fileExists(CrekMunkaUtvonal()));
    EXPECT_EQ(a.EPDFnyomt, "Microsoft Print to PDF");
    EXPECT_TRUE(a.CBcafszja);
    EXPECT_TRUE(a.CBtanmido);
    EXPECT_FALSE(a.CBkifizetohely);
    EXPECT_EQ(a.EKIVAkezd, "    .  .  ");
    EXPECT_EQ(a.EBSZemeltSzaz, "70");
    EXPECT_EQ(CONFIGrek.bszemeltszaz, 70);
    EXPECT_EQ(a.EBSZemeltNap, "0");
    EXPECT_EQ(a.EMaxsor, "56");
    EXPECT_FALSE(a.CBintFriss);
    CrekMunkaTorles();
    EXPECT_FALSE(fileExists(CrekMunkaUtvonal()));
}

TEST_F(AlapBeallitas, LoadingCorrectsWhatTheStoredRecordHoldsOutOfRange) {
    CONFIGrek = CONFIGtype{};
    CONFIGnullazas();
    CONFIGrek.pdfnyomt.set("");
    CONFIGrek.bszemeltnap = 20;
    CONFIGrek.bszemeltszaz = 85.5;
    CONFIGrek.fizunmod = 7;  // anything but 251: no split
    CONFIGrek.kif_nev = 0;
    CONFIGrek.kif_cegnev.set("  Régi Név Kft.  ");
    CONFIGrek.kifizetohely = 0;
    CONFIGrek.lap0901 = 1;
    CONFIGrek.kifmod = 2;
    CONFIGrek.szabkorrkiir = 1.6;
    CONFIGrek.csalkedvftra = 5;
    CONFIGrek.keretfizuntiltas = 5;  // only 1 ticks the Integer switches
    irRekord(config(), CONFIGrek);
    test::writeFile(*dir / "prog/intbeall.dta", "\1");

    ui->expectMessage(
        "Nem volt beállítva az alapértelmezett PDF nyomtató. \"Rögzítés\" gombbal zárja majd be "
        "az ablakot!");
    AlapBeallAdatok a = nyitas();
    EXPECT_EQ(a.EPDFnyomt, "Microsoft Print to PDF");
    EXPECT_EQ(a.EBSZemeltNap, "0");
    EXPECT_EQ(CONFIGrek.bszemeltnap, 0);
    EXPECT_EQ(a.EBSZemeltSzaz, "85,5");
    EXPECT_EQ(a.CBfizunmod, 0);
    EXPECT_EQ(a.ECegnev, "");
    EXPECT_FALSE(a.CBlap0901);
    EXPECT_EQ(a.CBkifmod, 0);
    EXPECT_EQ(a.CBszabkorrkiir, 2);
    EXPECT_TRUE(a.CBcsalkedvftra);
    EXPECT_FALSE(a.CBKeretFizUnTiltas);
    EXPECT_TRUE(a.CBintFriss);

    a.CBkif_nev = 1;
    KifNevValtozas(a);
    EXPECT_EQ(a.ECegnev, "Régi Név Kft.");
}

TEST_F(AlapBeallitas, FieldChecksCorrectAndReport) {
    AlapBeallAdatok a = nyitas();
    struct Eset {
        const char* nap;
        const char* szaz;
        bool napJo, szazJo;
        const char* napUtan;
        const char* szazUtan;
    } esetek[] = {
        {"20", "90", false, true, "0", "90"},  // 0 days then: any percentage
        {"15", "100", true, true, "15", "100"}, {"3", "60", true, false, "3", "70"},
        {"3", "101", true, false, "3", "70"},   {"0", "5", true, true, "0", "5"},
        {"-1", "80", false, true, "0", "80"},   {"2,5", "80", false, true, "0", "80"},
    };
    for (const Eset& e : esetek) {
        a.EBSZemeltNap = e.nap;
        a.EBSZemeltSzaz = e.szaz;
        if (!e.napJo) ui->expectMessage("Az értéknek 0 és 15 közöttinek kell lennie!");
        EXPECT_EQ(BSZemeltNapKilepes(a), e.napJo) << e.nap;
        if (!e.szazJo)
            ui->expectMessage(
                "Amennyiben van beállítva emelt összegű kifizetés nap, az értéknek 70 és 100 "
                "közöttinek kell lennie!");
        EXPECT_EQ(BSZemeltSzazKilepes(a), e.szazJo) << e.nap << " " << e.szaz;
        EXPECT_EQ(a.EBSZemeltNap, e.napUtan);
        EXPECT_EQ(a.EBSZemeltSzaz, e.szazUtan);
    }

    a.CBadomod = 0;
    a.EKIVAkezd = "2024.05.01";
    EXPECT_TRUE(KIVAkezdKilepes(a));  // disabled: not checked
    a.CBadomod = 1;
    ui->expectMessage("Nem volt helyes az időszak kijelölés, módosítottam. Ellenőrizze!");
    EXPECT_FALSE(KIVAkezdKilepes(a));
    EXPECT_EQ(a.EKIVAkezd, "2025.01.01");
    a.EKIVAvege = "2026.01.31";
    ui->expectMessage("Nem volt helyes az időszak kijelölés");
    EXPECT_FALSE(KIVAvegeKilepes(a));
    EXPECT_EQ(a.EKIVAvege, "2025.12.31");
    a.EKIVAvege = "    .  .  ";
    EXPECT_TRUE(KIVAvegeKilepes(a));
    a.EKIVAvege = "2025.06.30";
    EXPECT_TRUE(KIVAvegeKilepes(a));
}

TEST_F(AlapBeallitas, StoringKeepsTheOpenedRecordAsSafetyCopyAndConvertsTheFields) {
    AlapBeallAdatok a = nyitas();
    const std::string megnyitott = test::readFile(config());  // before the load's corrections
    CONFIGrek.sugas = 0;  // a field the form does not show keeps its loaded value
    a.CBfizunmod = 1;
    a.ETEAOR = "  6920  ";
    a.CBkif_nev = 0;
    a.ECegnev = "";
    a.EPDFvarakozik = "9";
    a.EBSZemeltNap = "10";
    a.EBSZemeltSzaz = "85,5";
    a.CBszabkorrkiir = 2;
    a.CBKeretFizUnTiltas = true;
    a.CBcsalkedvftra = true;
    a.CBkombi = true;
    a.EBalMargo = "12";
    a.EFentMargo = "3";
    a.EMaxsor = "60";
    a.CBserver = 2;
    a.CBintFriss = true;

    ui->expectAsk("Biztosan meg akarja bontani a nyomtatásban a bruttó bért", true);
    ui->expectAskYes("AUTOMENT könyvtár nem létezik! Létrehozzam?", true);
    ui->expectMessage("könyvtár létrehozva");
    ASSERT_TRUE(Rogzites(a)) << ui->report();

    EXPECT_EQ(test::readFile(mentes()), megnyitott);
    CONFIGtype r = egyRekord<CONFIGtype>(config());
    EXPECT_EQ(r.fizunmod, 251);
    EXPECT_EQ(r.teaor.get(), "6920");
    EXPECT_EQ(r.kif_cegnev.get(), "");
    EXPECT_EQ(r.pdfvarakozik, 5);
    EXPECT_EQ(r.bszemeltnap, 10);
    EXPECT_DOUBLE_EQ(r.bszemeltszaz, 85.5);
    EXPECT_DOUBLE_EQ(r.szabkorrkiir, 2.0);
    EXPECT_EQ(r.keretfizuntiltas, 1);
    EXPECT_EQ(r.csalkedvftra, 1);
    EXPECT_EQ(r.kombi, 1);
    EXPECT_EQ(r.sugas, 0);
    EXPECT_EQ(r.tartalek212, 1);
    NYCONFtype ny = egyRekord<NYCONFtype>(szintUtvonal(Szint::C, "NYCONF.DTA"));
    EXPECT_EQ(ny.balmargo, 12);
    EXPECT_EQ(ny.fentmargo, 3);
    EXPECT_EQ(ny.maxsor, 60);
    EXPECT_EQ(ny.pica, 11);  // the sizes keep their values
    EXPECT_EQ(egyRekord<SERVCONFtype>(szintUtvonal(Szint::P, "SERVCONF.DTA")).szerver, 2);
    EXPECT_EQ(test::readFile(*dir / "prog/intbeall.dta"), "\1");

    // Opened and stored again in the same second: the same safety copy is
    // overwritten, with the record as the first store left it.
    a = nyitas();
    const std::string tarolt = test::readFile(config());
    a.CBfizunmod = 0;
    ASSERT_TRUE(Rogzites(a));
    EXPECT_EQ(test::readFile(mentes()), tarolt);
}

TEST_F(AlapBeallitas, NothingIsStoredWhenTheOperatorSaysNoOrTheCopyCannotBeMade) {
    AlapBeallAdatok a = nyitas();
    const std::string eredeti = test::readFile(config());
    a.CBfizunmod = 1;
    a.CBkombi = true;
    ui->expectAsk("Biztosan meg akarja bontani", false);
    EXPECT_FALSE(Rogzites(a));

    a.CBfizunmod = 0;
    ui->expectAskYes("AUTOMENT könyvtár nem létezik! Létrehozzam?", false);
    ui->expectMessage(
        "Nem lehet menteni a beállításokat. Próbálja újra, ha továbbra sem sikerül, "
        "jelezze a problémát a program Forgalmazójánál!");
    EXPECT_FALSE(Rogzites(a));

    test::makeFolders(szintUtvonal(Szint::Y, "AUTOMENT"));
    CrekMunkaTorles();
    ui->expectMessage("Nem lehet menteni a beállításokat.");
    EXPECT_FALSE(Rogzites(a));

    a.EBSZemeltSzaz = "1-2";
    ui->expectMessage("Hibás érték: \"Százaléka\"");
    EXPECT_FALSE(Rogzites(a));
    a.EBSZemeltSzaz = "70";

    a.EMaxsor = "sok";  // read as a number it would be 0 lines a page
    ui->expectMessage("Hibás érték: \"Nyomtatható sorok\"");
    EXPECT_FALSE(Rogzites(a));

    EXPECT_EQ(test::readFile(config()), eredeti);
    EXPECT_FALSE(fileExists(*dir / "prog/intbeall.dta"));
    EXPECT_FALSE(fileExists(mentes()));
}

TEST_F(AlapBeallitas, TheTaxNumberCannotLeadTheCopyOutOfItsFolder) {
    ZorqYrek.adosz.set("../../x/y");
    EXPECT_EQ(fileNameOf(CrekKorabbiMentesUtvonal()), "CONFIG_______x__20250314_090507.DTA");
    EXPECT_EQ(folderOf(CrekKorabbiMentesUtvonal()), szintUtvonal(Szint::Y, "AUTOMENT"));
}

// Another workstation stored the settings after this form opened them: the
// store is refused with its message and writes nothing; opened again, the
// form stores over the other's record.
TEST_F(AlapBeallitas, SettingsAnotherWorkstationStoredMeanwhileAreNotWrittenOver) {
    test::makeFolders(szintUtvonal(Szint::Y, "AUTOMENT"));
    AlapBeallAdatok a = nyitas();
    CONFIGtype masik = egyRekord<CONFIGtype>(config());
    masik.teaor.set("8211");
    irRekord(config(), masik);
    const std::string eredeti = test::readFile(config());
    const std::string nyconf = test::readFile(szintUtvonal(Szint::C, "NYCONF.DTA"));
    a.CBkombi = true;
    a.EMaxsor = "60";
    ui->expectMessage(CONFIG_MODOSITVA);
    EXPECT_FALSE(Rogzites(a));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(test::readFile(config()), eredeti);
    EXPECT_EQ(test::readFile(szintUtvonal(Szint::C, "NYCONF.DTA")), nyconf);
    EXPECT_FALSE(fileExists(mentes()));
    EXPECT_FALSE(fileExists(*dir / "prog/intbeall.dta"));

    a = nyitas();
    EXPECT_EQ(a.ETEAOR, "8211");
    a.CBkombi = true;
    ASSERT_TRUE(Rogzites(a)) << ui->report();
    const CONFIGtype r = egyRekord<CONFIGtype>(config());
    EXPECT_EQ(r.kombi, 1);
    EXPECT_EQ(Levag(r.teaor.get()), "8211");
}

// Another workstation stored the print margins after this form opened the
// settings (its settings record came out as it was): a margin this form
// left as shown keeps the other's value while the form's own changes land;
// a margin both changed, to different values, refuses the whole store.
TEST_F(AlapBeallitas, PrintMarginsAnotherWorkstationStoredMeanwhileStay) {
    test::makeFolders(szintUtvonal(Szint::Y, "AUTOMENT"));
    const std::string nyconf = szintUtvonal(Szint::C, "NYCONF.DTA");
    auto masikMargo = [&](Integer fent, Integer maxsor) {
        NYCONFtype ny = egyRekord<NYCONFtype>(nyconf);
        ny.fentmargo = fent;
        ny.maxsor = maxsor;
        irRekord(nyconf, ny);
    };
    AlapBeallAdatok a = nyitas();
    const NYCONFtype nyitott = egyRekord<NYCONFtype>(nyconf);
    masikMargo(7, 55);
    a.CBkombi = true;
    a.EBalMargo = "12";
    a.EMaxsor = "55";  // what the other stored too
    ASSERT_TRUE(Rogzites(a)) << ui->report();
    NYCONFtype ny = egyRekord<NYCONFtype>(nyconf);
    EXPECT_EQ(ny.balmargo, 12);
    EXPECT_EQ(ny.fentmargo, 7);
    EXPECT_EQ(ny.maxsor, 55);
    EXPECT_EQ(ny.pica, nyitott.pica);
    EXPECT_EQ(egyRekord<CONFIGtype>(config()).kombi, 1);

    a = nyitas();
    masikMargo(7, 50);
    const std::string konfig = test::readFile(config()), masik = test::readFile(nyconf);
    a.EMaxsor = "60";
    a.CBkombi = false;
    ui->expectMessage(CONFIG_MODOSITVA);
    EXPECT_FALSE(Rogzites(a));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(test::readFile(config()), konfig);
    EXPECT_EQ(test::readFile(nyconf), masik);
}
