// The certificates' shared frame: the date line, the company address, the
// kind text cut at its bracket, the mandatory pension-fund membership valid
// at a date with its printed lines, and the signature chosen by the setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/common/IgazolasKeret.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Checks the text pieces and the fund lookup that the certificates share, partly as returned
// strings and partly as printed lines. Memberships built here carry their start date inside their
// number, so an expected number tells at once which record was chosen. The fixture wraps a
// line-writing function in the start and end of a print and returns the result as UTF-8. Settings
// and company data are global records that a test fills before its call.
NYPtype tagsag(Integer ssz, Integer jelleg, const std::string& kezd, const std::string& vege) {
    NYPtype r{};
    r.ssz = ssz;
    r.jelleg = jelleg;
    r.kod.set("0101");
    r.nev.set("Minta Magánnyugdíjpénztár");
    r.nysz.set("NY-" + kezd);
    r.kezd.set(kezd);
    r.vege.set(vege);
    return r;
}

class IgazolasKeretTeszt : public RiportTeszt {
  protected:
    // The writing functions need a started print, and the text is read back after NyomtatasVege
    // has ended it.
    std::string nyomtatott(const std::function<void()>& iro) {
        NyomtatasKezdes();
        iro();
        NyomtatasVege();
        return toUtf8(nyomtatas());
    }
};

TEST_F(IgazolasKeretTeszt, KeltSorPadsPlaceAndDateTo69AfterTheIndent) {
    const std::string s = KeltSor({"Budapest", "2025.06.10"}, 4);
    // "Budapest, 2025.06.10" has 20 characters, so 49 blanks follow. The indent and the "Kelt: "
    // label are not part of the 69.
    EXPECT_EQ(s, "    Kelt: Budapest, 2025.06.10" + std::string(69 - 20, ' '));
    // rfind with position 0 tests the beginning alone, so this case says nothing about the padding
    // behind a place name with an accented letter.
    EXPECT_EQ(KeltSor({"Győr", "2025.06.10"}, 3).rfind("   Kelt: Győr, 2025.06.10", 0), 0u);
    // A longer text is not cut.
    const std::string hosszu(80, 'x');
    EXPECT_EQ(KeltSor({hosszu, "2025.06.10"}, 0), "Kelt: " + hosszu + ", 2025.06.10");
}

TEST_F(IgazolasKeretTeszt, CegCimTrimsEachPartAndJoinsWithOneBlank) {
    // Empties the global company record, so no value from elsewhere can get into the address.
    ZorqYnullazas(ZorqYrek);
    ZorqYrek.irsz.set(" 1111 ");
    ZorqYrek.varos.set("  Budapest ");
    ZorqYrek.cim.set(" Fő utca 1.  ");
    EXPECT_EQ(CegCim(), "1111 Budapest Fő utca 1.");
}

TEST_F(IgazolasKeretTeszt, JellegSzovegCutsAtTheChosenBracket) {
    struct Eset {
        Integer jelleg;
        JellegVagas vagas;
        const char* vart;
    };
    // Kind 47 has two brackets: cutting at the last keeps "(AM könyv) ", cutting at the first
    // drops it. A blank before the bracket stays in the result. Kinds 64 and -1 have no text and
    // give an empty string.
    const std::vector<Eset> esetek{
        {0, JellegVagas::Utolso, "Főfoglalkozású munkaviszony "},
        {0, JellegVagas::Elso, "Főfoglalkozású munkaviszony "},
        {47, JellegVagas::Utolso, "Eü. pénzbeli ellátás(AM könyv) "},
        {47, JellegVagas::Elso, "Eü. pénzbeli ellátás"},
        {59, JellegVagas::Utolso, "Hallgatói munkadíj "},
        {63, JellegVagas::Utolso, "Köznevelési nyugdíjas foglalkoztatotti jogviszony "},
        {64, JellegVagas::Utolso, ""},
        {-1, JellegVagas::Elso, ""},
    };
    for (const Eset& e : esetek) EXPECT_EQ(JellegSzoveg(e.jelleg, e.vagas), e.vart) << e.jelleg;
}

TEST_F(IgazolasKeretTeszt, KotelezoPenztarIsTheFirstMandatoryMembershipValidAtTheDate) {
    // The order of the records matters, because several can be valid on one date and the first
    // wins.
    const std::vector<NYPtype> t{
        tagsag(2, 0, "2020.01.01", URES_DATUM),    // another employee
        tagsag(1, 1, "2020.01.01", URES_DATUM),    // voluntary
        tagsag(1, 0, "2020.01.01", "2024.12.31"),  // ended before
        tagsag(1, 0, "2025.04.01", URES_DATUM),    // begun after
        tagsag(1, 0, "2021.01.01", "2025.03.31"),  // ends on the date
        tagsag(1, 0, "2022.01.01", URES_DATUM),    // open, last in the file
    };
    struct Eset {
        const char* datum;
        const char* nysz;  // "" none found
    };
    // For 2025.01.15 the 2020 membership has ended and the 2025 one has not begun, so the 2021 one
    // is found before the open one of 2022. Both the start and the end date belong to the
    // membership.
    const std::vector<Eset> esetek{
        {"2025.03.31", "NY-2021.01.01"},
        {"2025.04.01", "NY-2025.04.01"},  // begun on the date
        {"2021.06.30", "NY-2020.01.01"},  // the first valid one in file order
        {"2025.01.15", "NY-2021.01.01"},
        {"2019.12.31", ""},
        {URES_DATUM, ""},  // an empty exit date finds nothing with a start date
    };
    for (const Eset& e : esetek) {
        const auto p = KotelezoPenztarDatumra(t, 1, e.datum);
        EXPECT_EQ(p ? p->nysz.get() : std::string(), e.nysz) << e.datum;
    }
    // An empty end text means an open membership, just as URES_DATUM does.
    NYPtype ures = tagsag(1, 0, "2020.01.01", "");
    EXPECT_TRUE(KotelezoPenztarDatumra({ures}, 1, "2025.03.31"));
}

TEST_F(IgazolasKeretTeszt, PenztarSorokReadTheReadCopyWithTheIndent) {
    // Written straight into the read copy's folder, since the printing function gets no records,
    // just an employee number and a date.
    const std::string ut = pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"});
    rekordokIrasa(ut, std::vector<NYPtype>{tagsag(5, 0, "2020.02.01", URES_DATUM)});
    EXPECT_EQ(nyomtatott([] { MagannyugdijpenztarSorok("    ", 5, "2025.03.31"); }),
              "    Magánnyugdíjpénztár neve   : 0101 Minta Magánnyugdíjpénztár\r\n"
              "    Magánnyugdíjp. nyilv.szám  : NY-2020.02.01\r\n"
              "    Magánnyugdíjp. belépés kelt: 2020.02.01\r\n");
    // Employee 1 has no record in this file: the labels are still printed, with dashes for the
    // name and nothing after the other two.
    EXPECT_EQ(nyomtatott([] { MagannyugdijpenztarSorok("", 1, "2025.03.31"); }),
              "Magánnyugdíjpénztár neve   : ----\r\n"
              "Magánnyugdíjp. nyilv.szám  : \r\n"
              "Magánnyugdíjp. belépés kelt: \r\n");
}

TEST_F(IgazolasKeretTeszt, SignatureFollowsTheLeavingPapersSetting) {
    CONFIGrek.kif_nev = 0;
    CONFIGrek.kif_cegnev.set(" Minta Kft. ");
    EXPECT_FALSE(MegadottCegnevAlairas());
    CONFIGrek.kif_nev = 1;
    EXPECT_TRUE(MegadottCegnevAlairas());
    // The blanks around the stored name are trimmed first; its 10 characters are then centred in
    // 20 with five blanks on each side.
    EXPECT_EQ(AlairoCegnev(20), "     Minta Kft.     ");
    EXPECT_EQ(AlairoCegnev(20, true), "     Minta Kft.     ");
    CONFIGrek.kif_cegnev.set("Minta Kft.");
    // The 18 underscores start at column 65 and the 20-wide name at column 64, counted from zero,
    // so the name field extends one column beyond the line on both sides.
    EXPECT_EQ(nyomtatott([] { CegnevesAlairasSorok(); }),
              std::string(65, ' ') + std::string(18, '_') + "\r\n" + std::string(64, ' ') +
                  "     Minta Kft.     \r\n");
}

}  // namespace
}  // namespace lbx::test
