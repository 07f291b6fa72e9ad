// The gross income of the payslip: the base-wage row with work on public
// holidays and its sub-lines, the valuation of performance pay, the items
// settled apart, the rows that never count as gross items, and the
// simplified-employment block.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/collect/Gyujtesek.h"
#include "core/text/Szovegek.h"
#include "payslips/blocks/BerlapBlokkok.h"
#include "tests/payslips/BerlapTeszt.h"
#include "tests/support/Golden.h"

using namespace lbx;
using lbx::test::hmiHonap;
using lbx::test::napKod;

namespace {

class BerlapBruttoTeszt : public test::BerlapTeszt {
  protected:
    // A gross item: increasing, computed from the gross, of the employee.
    static JRtype tetel(const std::string& kod, const std::string& nev, double szErt) {
        JRtype r = sor(kod, 0, 0);
        r.nev.set(JobbraTolt(nev, 50));
        r.sz_ert = szErt;
        r.noveli = true;
        r.mibol = 0;
        return r;
    }
    // April 2025 with the two Easter holidays (18th and 21st) worked.
    static void aprilisUnnepiMunka() {
        HMIrek = hmiHonap(1, 1, 1, 1, 4);
        napKod(HMIrek, 18, 18, 1);
        napKod(HMIrek, 21, 21, 1);
        for (int i = 0; i < 42; ++i)
            if (HMIrek.nap[i].kod == 1) HMIrek.ora[i].ora = 8;
        HMInapokSzamlalasa(HMIrek);
    }
    static std::string sorVege(const std::vector<std::string>& s, const std::string& eleje) {
        return test::BerlapTeszt::talalt(s, eleje);
    }
};

const std::string BM(10, ' ');
const char* ALAPBER = "Alapbér";

TEST_F(BerlapBruttoTeszt, HolidayWorkOfAMonthlyWageAndTheSplitSwitchedOff) {
    aprilisUnnepiMunka();
    JRtype alap = tetel("1101", ALAPBER, 440000);
    alap.sz_alap = 400000;
    alap.erteke = 400000;
    alap.szorzo = 1;
    jrmunka({alap});
    BJrek.brutto = 440000;
    const std::string b = nyomtat(4);
    const auto s = sorai(b);
    EXPECT_TRUE(van(s, BM + "1101     " + JobbraTolt(ALAPBER, 50) + "+  400'000,00 Ft"));
    const std::string unnepi =
        BM + "         Munkaszüneti napon végzett munkáért járó munkabér  +   40'000,00 Ft";
    const auto it = std::find(s.begin(), s.end(), unnepi);
    ASSERT_NE(it, s.end());
    EXPECT_EQ(it[1], BM + std::string(75, '-')) << "the holiday caption is the last sub-line";
    EXPECT_TRUE(test::goldenEgyezik(b, "brutto_aprilis_unnepi.txt"));

    CONFIGrek.bontastiltasa = 1;
    jrmunka({alap});
    const auto t = sorai(nyomtat(4));
    EXPECT_TRUE(van(t, BM + "1101     " + JobbraTolt(ALAPBER, 50) + "+  440'000,00 Ft"));
    EXPECT_EQ(sorVege(t, "Munkaszüneti napon"), "");
    EXPECT_EQ(sorVege(t, "- ebből ledolgozott"), "");
}

TEST_F(BerlapBruttoTeszt, ValuationsAndTheRowsOfTheGrossList) {
    JVMrek.bermod = 2;
    BJrek.ledolgoz = 300000;
    BJrek.tavoldij = 15000;
    JRtype alap = tetel("1101", ALAPBER, 330000);
    alap.szorzo = 1.2;
    alap.sz_alap = 250000;
    JRtype kulszolg = tetel("1803", "Kiküldetés", 12000);
    JRtype korrekcio = tetel("1501", "Korrekció", -2500);
    korrekcio.szorzo = 2;
    korrekcio.sz_alap = 1250;
    std::vector<JRtype> sorok = {alap, kulszolg, korrekcio};
    for (const char* kod : {"8501", "8601", "8101", "93013"})
        sorok.push_back(tetel(kod, std::string("Nem bruttó ") + kod, 1000));
    jrmunka(sorok);
    const auto s = sorai(nyomtat(2));
    const std::string ledolg = sorVege(s, "- ebből ledolgozott munkaidőre eső");
    ASSERT_NE(ledolg, "");
    EXPECT_TRUE(ledolg.ends_with(" Ft  (120% X 250000 Ft)")) << ledolg;
    EXPECT_TRUE(van(s, BM + "1803   * " + JobbraTolt("Kiküldetés", 50) + "+   12'000,00 Ft"));
    // Pay mode 2: the valuation of other rows goes to the worked sub-line, not the item.
    EXPECT_TRUE(van(s, BM + "1501     " + JobbraTolt("Korrekció", 50) + "-    2'500,00 Ft"));
    const auto eleje = std::find_if(s.begin(), s.end(), [](const std::string& x) {
        return x.find("Bruttó jövedelem részletezése") != std::string::npos;
    });
    const auto vege = std::find_if(eleje, s.end(), [](const std::string& x) {
        return x.find("Bruttó jövedelem összesen") != std::string::npos;
    });
    ASSERT_NE(vege, s.end());
    for (auto it = eleje; it != vege; ++it)
        EXPECT_EQ(it->find("Nem bruttó"), std::string::npos) << *it;
}

TEST_F(BerlapBruttoTeszt, ItemValuationTexts) {
    struct Eset {
        int bermod, mido, egyseg;
        const char* kod;
        double szorzo, sz_alap, erteke;
        const char* vart;
    };
    const Eset esetek[] = {
        {0, 0, 0, "1201", 2, 1500, 0, " (2X1500 Ft)"},
        {0, 0, 1, "1301", 3, 200000, 10, " (3X20000 Ft)"},
        {1, 3, 0, "1101", 160, 2000, 0, " (160X2000 Ft)"},
        {4, 0, 0, "1201", 2, 1000, 0, " (2 X 1000Ft X0%)"},
        {0, 0, 0, "1201", 1, 1000, 0, ""},
    };
    for (const Eset& e : esetek) {
        JVMrek.bermod = e.bermod;
        JVMrek.mido = e.mido;
        JRtype r = tetel(e.kod, "Tétel", 5000);
        r.egyseg = e.egyseg;
        r.szorzo = e.szorzo;
        r.sz_alap = e.sz_alap;
        r.erteke = e.erteke;
        jrmunka({r});
        const auto s = sorai(nyomtat(2));
        EXPECT_TRUE(van(s, BM + JobbraTolt(e.kod, 8) + " " + JobbraTolt("Tétel", 50) +
                               "+    5'000,00 Ft" + e.vart))
            << e.kod << " " << e.vart;
    }
}

TEST_F(BerlapBruttoTeszt, SimplifiedEmploymentPrintsItsTotalAndPeriod) {
    HMIrek = hmiHonap(1, 1, 1, 1, 3);
    BJrek.efjell = 1;
    BJrek.kifizj = 24000;
    BJrek.efkezd.set("05");
    BJrek.efvege.set("20");
    jrmunka({});
    const std::string b = nyomtat(3);
    const auto s = sorai(b);
    EXPECT_TRUE(van(s, "\x01" + BM +
                           "Egyszerűsített foglalkoztatás keretében kifizetve:         +   "
                           "24'000,00 Ft\x02"));
    EXPECT_TRUE(van(s, BM + "Foglalkoztatás időtartama: 2025.03.05 - 2025.03.20"));
    EXPECT_EQ(sorVege(s, "alapbér"), "");
    EXPECT_TRUE(test::goldenEgyezik(b, "egyszerusitett_marcius.txt"));
}

}  // namespace
