// The stored pay-item browser: the list line, the three filters, the whole
// year through jrossz.dta and the row a double click loads.
#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "payroll/browse/HJRbongeszo.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {
namespace {

using namespace lbx::hjr;

class HJRbongeszoTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        ev.mindenHonap();
        ev.berd[2] = {berdSor(7, 1, 1, 1, "110", 250000), berdSor(7, 0, 1, 1, "1101", 1000),
                      berdSor(8, 1, 1, 1, "211", 5)};
        ev.berd[3] = {berdSor(8, 2, 1, 2, "110", 300000)};
        // The results that carry them; a row no result carries is not shown.
        ev.berj[2] = {berjRekord(7, 1, 1, 1), berjRekord(7, 0, 1, 1), berjRekord(8, 1, 1, 1)};
        ev.berj[3] = {berjRekord(8, 2, 1, 2)};
        ev.berd[3].push_back(berdSor(8, 2, 1, 3, "110", 5000));
        ev.iras();
    }
    // The codes of the listed lines.
    static std::vector<std::string> kodok(const std::vector<std::string>& sorok) {
        std::vector<std::string> k;
        for (const std::string& s : sorok) k.push_back(s.substr(0, 4) + "/" + s.substr(15, 8));
        return k;
    }
    CegEv ev;
};

TEST_F(HJRbongeszoTeszt, TheLineShowsEveryColumnInItsPlace) {
    JRtype r = berdSor(12, 3, 45, 6, "12345678", 1234567.4);
    r.nev.set(JobbraTolt("Alapbér és egy nagyon hosszú megnevezés vége", 50));
    r.jovtip = 1;
    r.foglalk = true;
    r.sz_alap = 1234567.5;
    r.erteke = 12.5;
    r.egyseg = 1;
    r.szorzo = 1;
    r.anya4a = 1000;
    r.SZJA25 = -2500;
    EXPECT_EQ(ListaSor(r, 17),
              "  12  3  45  6 12345678 N Alapbér és egy nagyon hosszú m M    1'234'568     "
              "12,50 %     1,00 1'234'567     1'000    -2'500    [17]");
    r.nev.set("Alapber");
    r.egyseg = 5;  // a unit the sheet does not know shows as blanks
    r.jovtip = 0;
    r.foglalk = false;
    EXPECT_EQ(ListaSor(r, 0).substr(24, 1), "I");
    EXPECT_EQ(ListaSor(r, 0).substr(57, 1), "D");
    EXPECT_EQ(ListaSor(r, 0).substr(81, 4), "    ");
}

TEST_F(HJRbongeszoTeszt, FiltersByEmployeeRelationshipAndCodePrefix) {
    struct Eset {
        Szurok sz;
        std::vector<std::string> varas;
    };
    const Eset esetek[] = {
        {{"", "", ""}, {"   7/110     ", "   7/1101    ", "   8/211     "}},
        {{"", "", "11"}, {"   7/110     ", "   7/1101    "}},
        {{"", "0", ""}, {"   7/1101    "}},
        {{"", "x", ""}, {"   7/1101    "}},
        {{"8", "", ""}, {"   8/211     "}},
        {{"7", "1", "110"}, {"   7/110     "}},
    };
    for (const Eset& e : esetek) {
        std::vector<std::string> varas;
        for (const std::string& v : e.varas) varas.push_back(v.substr(0, 13));
        EXPECT_EQ(kodok(ListaBetoltes(2, e.sz)), varas)
            << e.sz.dolgozo << "|" << e.sz.jogviszony << "|" << e.sz.jogcim;
    }
}

TEST_F(HJRbongeszoTeszt, TheWholeYearNumbersTheRowsOfItsWorkFileAndShowsNoRow) {
    const std::vector<std::string> sorok = ListaBetoltes(0, {});
    ASSERT_EQ(sorok.size(), 4u);
    for (std::size_t i = 0; i < sorok.size(); ++i)
        EXPECT_EQ(ListaAzonosito(sorok[i]), static_cast<int>(i));
    // The work file holds the year's rows as stored, the unfinished storing's too.
    EXPECT_EQ(rekordokOlvasasa<JRtype>(szintUtvonal(Szint::P, "jrossz.dta")).size(), 5u);
    EXPECT_FALSE(SorBetoltes(0, sorok[3]));

    // A single month loads the row its line names.
    const std::vector<std::string> marcius = ListaBetoltes(3, {});
    ASSERT_EQ(marcius.size(), 1u);
    JRrek = JRtype{};
    EXPECT_TRUE(SorBetoltes(3, marcius[0]));
    EXPECT_EQ(JRrek.ssz, 8);
    EXPECT_EQ(JRrek.sz_ert, 300000);
    EXPECT_EQ(hjr::TetelSzoveg(-1, 4), "0/4");
    EXPECT_EQ(hjr::TetelSzoveg(2, 4), "3/4");
}

TEST_F(HJRbongeszoTeszt, ActivationTakesTheMonthOfTheWorkingDate) {
    EXPECT_EQ(AktivalasHonap(), 3);
    EXPECT_EQ(HonapFelirat(0), "Egész év");
    EXPECT_EQ(HonapFelirat(12), "December");
}

}  // namespace
}  // namespace lbx::test
