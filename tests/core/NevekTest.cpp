#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

class Nevek : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        DRnullazas();
        FEORTABLfile.assign(szintUtvonal(Szint::D, "FEORTABL.DTA"));
    }
    // Name fields are stored blank-padded to their capacity.
    template <std::size_t N>
    static void tolt(Szoveg<N>& mezo, const char* szoveg) {
        mezo.set(JobbraTolt(szoveg, N));
    }
    void feorTabla(const std::vector<std::pair<const char*, const char*>>& sorok) {
        std::vector<FEORtype> v;
        for (auto [kod1, kod] : sorok) {
            FEORtype f{};
            tolt(f.kod1, kod1);
            tolt(f.nev1, "");
            tolt(f.kod, kod);
            tolt(f.nev, "Foglalkozás");
            v.push_back(f);
        }
        FEORTABLfile.replaceAll(v);
        FEORTABLfile.close();
    }
};

TEST_F(Nevek, NameFormsTrimTheirParts) {
    struct Eset {
        const char *titulus, *vezetek, *kereszt, *nev;
    } const esetek[] = {
        {"", "Kovács", "Anna", "Kovács Anna"},
        {"Dr.", "Kovács", "Anna", "Dr. Kovács Anna"},
        {"  Dr.", "  Kovács  ", " Anna ", "Dr. Kovács Anna"},
        {"Dr.", "", "Anna", "Dr.  Anna"},  // the parts keep their separating blanks
        {"", "", "", ""},
    };
    for (const Eset& e : esetek) {
        tolt(DRrek.titulus1, e.titulus);
        tolt(DRrek.vez_nev1, e.vezetek);
        tolt(DRrek.ker_nev1, e.kereszt);
        EXPECT_EQ(DolgozoNeve(), e.nev);
    }
    tolt(DRrek.titulus2, "Dr.");
    tolt(DRrek.vez_nev2, "Szabó");
    tolt(DRrek.ker_nev2, "Anna");
    tolt(DRrek.vez_nev3, "Nagy");
    tolt(DRrek.ker_nev3, "Anna Mária");
    tolt(DRrek.avez_nev, "Tóth");
    tolt(DRrek.aker_nev, "Éva");
    EXPECT_EQ(ElozoNev(), "Szabó Anna");
    EXPECT_EQ(SzuletesiNev(), "Nagy Anna Mária");
    EXPECT_EQ(AnyjaNeve(), "Tóth Éva");
    tolt(DRrek.avez_nev, "");
    EXPECT_EQ(AnyjaNeve(), "Éva");
}

TEST_F(Nevek, AddressLinesKeepTheBlanksOfEmptyParts) {
    DRrek.all_irsz.set("1111");
    DRrek.all_varos.set("Budapest ");
    DRrek.all_utca.set(" Fő");
    DRrek.all_jell = 0;
    DRrek.all_hazsz.set("5");
    EXPECT_EQ(AllandoLakcim(), "1111 Budapest Fő  5    ");

    struct Eset {
        Integer jelleg;
        const char* tipus;
    } const esetek[] = {{4, "utca"},  {9, "postafiók"}, {10, "akna_felső"},
                        {176, "zug"}, {177, ""},        {-1, ""}};
    for (const Eset& e : esetek) {
        DRrek.all_jell = e.jelleg;
        EXPECT_EQ(AllandoLakcim(), std::string("1111 Budapest Fő ") + e.tipus + " 5    ")
            << e.jelleg;
    }

    DRrek.th_irsz.set("72  ");  // the postal code as stored, not trimmed
    DRrek.th_varos.set("Pécs");
    DRrek.th_utca.set("Király");
    DRrek.th_jell = 4;
    DRrek.th_hazsz.set("12/B");
    DRrek.th_epul.set("C");
    DRrek.th_lh.set("2");
    DRrek.th_em.set(" 3 ");
    DRrek.th_ajto.set("14");
    EXPECT_EQ(TartozkodasiHely(), "72   Pécs Király utca 12/B C 2 3 14");
}

TEST_F(Nevek, OccupationCodeConversionThroughTheTable) {
    // The table as its builder writes it: every reserved code blank.
    feorTabla({{"", "1111"}, {"", "2131"}});
    EXPECT_EQ(FEORkonverzio("2131"), "2131");
    EXPECT_EQ(FEORkonverzio(""), "1111    ");  // matches the first row's blank kod1

    feorTabla({{"3141", "3142"}, {"9999", "3141"}, {"9999", "5555"}});
    EXPECT_EQ(FEORkonverzio("9999"), "3141    ");
    EXPECT_EQ(FEORkonverzio("9999    "), "3141    ");
    EXPECT_EQ(FEORkonverzio("3141"), "3142    ");
    EXPECT_EQ(FEORkonverzio("3142"), "3142");
    EXPECT_FALSE(FEORTABLfile.isOpen());
}

TEST_F(Nevek, MissingOccupationTableIsCreatedEmpty) {
    EXPECT_EQ(FEORkonverzio("2131"), "2131");
    EXPECT_TRUE(fileExists(FEORTABLfile.path()));
    EXPECT_TRUE(test::readFile(FEORTABLfile.path()).empty());
}

TEST_F(Nevek, BirthDateInTheTaxIdentificationNumber) {
    struct Eset {
        const char *adoazon, *datum;
    } const esetek[] = {
        {"8000000000", "1867.01.01"}, {"8000010000", "1867.01.02"}, {"8120510000", "1899.12.30"},
        {"8376200000", "1970.01.01"}, {"8450000000", "1990.03.17"}, {"8999990000", "2140.10.15"},
        {"8", "1867.01.01"},          {"", "1867.01.01"},           {"8abcde0000", "1867.01.01"},
    };
    for (const Eset& e : esetek) EXPECT_EQ(AdoazonositoSzulDatum(e.adoazon), e.datum) << e.adoazon;
}

TEST_F(Nevek, TajCheckDigit) {
    struct Eset {
        const char* taj;
        bool helyes;
    } const esetek[] = {
        {"111111110", true}, {"111111111", false}, {"123456788", true}, {"123456789", false},
        {"000000000", true}, {"12345678", false},  {"", false},         {"1234a6788", false},
    };
    for (const Eset& e : esetek) EXPECT_EQ(TAJellenorzes(e.taj), e.helyes) << e.taj;
}

TEST_F(Nevek, TajCheckShowsTheCorrectDigitOnlyInTheDeveloperEnvironment) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    ui->expectMessage("Saját üzenet: a helyes TAJ ellenőrző szám=8");
    EXPECT_FALSE(TAJellenorzes("123456781"));
    EXPECT_TRUE(TAJellenorzes("123456788"));  // a correct number shows nothing
}

}  // namespace
