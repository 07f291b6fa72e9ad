// The payslip frame: the order of the pay-item work file and its failure,
// the dispatcher, the page head, the page test and break, the end of a
// payslip and what the payslip gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/files/Fajlok.h"
#include "core/print/Nyconf.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/NormSZ.h"
#include "payslips/frame/BerlapHivasok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/BerszamfejtoLap.h"
#include "tests/payslips/BerlapTeszt.h"
#include "tests/payslips/UgyanazAFajl.h"
#include "tests/support/Golden.h"

using namespace lbx;
using lbx::test::hmiHonap;
using lbx::test::munkaadatRekord;
using lbx::test::napKod;

namespace {

class BerlapKeret : public test::BerlapTeszt {
  protected:
    static std::vector<std::string> kodok() {
        std::vector<std::string> k;
        for (const JRtype& r :
             test::rekordokOlvasasa<JRtype>(szintUtvonal(Szint::P, "JRMUNKA.DTA")))
            k.push_back(Levag(r.kod.get()) + "/" + std::to_string(static_cast<int>(r.erteke)));
        return k;
    }
};

TEST_F(BerlapKeret, PayItemsRegroupedStablyAndTheSortFileRemoved) {
    struct Eset {
        std::vector<std::string> be, ki;
    };
    const std::vector<Eset> esetek = {
        {{"4301", "1101", "4401", "2001"}, {"1101", "2001", "4301", "4401"}},
        {{"4402", "4302", "1101", "4401", "4301", "2001"},
         {"1101", "2001", "4302", "4301", "4402", "4401"}},
        {{"443", "434", "4"}, {"4", "434", "443"}},
        {{}, {}},
    };
    for (const Eset& e : esetek) {
        std::vector<JRtype> sorok;
        std::vector<std::string> vart;
        for (std::size_t i = 0; i < e.be.size(); ++i) sorok.push_back(sor(e.be[i], double(i)));
        for (const std::string& k : e.ki) {
            const auto it = std::find(e.be.begin(), e.be.end(), k);
            vart.push_back(k + "/" + std::to_string(it - e.be.begin()));
        }
        jrmunka(sorok);
        ASSERT_TRUE(JogcimekRendezese());
        EXPECT_EQ(kodok(), vart);
        EXPECT_FALSE(std::filesystem::exists(szintUtvonal(Szint::P, "rendezo.dta")));
    }
}

TEST_F(BerlapKeret, PayItemsInOrderLeaveTheWorkFileAsItIs) {
    const std::string ut = szintUtvonal(Szint::P, "JRMUNKA.DTA");
    jrmunka({sor("1101", 0), sor("2001", 1), sor("4301", 2), sor("4401", 3)});
    const test::UgyanazAFajl ugyanaz(ut);
    ASSERT_TRUE(JogcimekRendezese());
    EXPECT_TRUE(ugyanaz());
    EXPECT_EQ(kodok(), (std::vector<std::string>{"1101/0", "2001/1", "4301/2", "4401/3"}));
    EXPECT_FALSE(std::filesystem::exists(szintUtvonal(Szint::P, "rendezo.dta")));
}

TEST_F(BerlapKeret, BlockedSortFileKeepsTheWorkFileAndPrintsNothing) {
    jrmunka({sor("4301", 1), sor("1101", 2)});
    const std::string elotte = test::readFile(szintUtvonal(Szint::P, "JRMUNKA.DTA"));
    std::filesystem::create_directories(szintUtvonal(Szint::P, "rendezo.dta"));
    ui->expectMessage("rendezo.dta");
    const std::string ki = nyomtat(2);
    EXPECT_TRUE(ui->done());
    EXPECT_EQ(ki, "");
    EXPECT_EQ(test::readFile(szintUtvonal(Szint::P, "JRMUNKA.DTA")), elotte);
}

TEST_F(BerlapKeret, OtherLanguageNumberPrintsNothing) {
    jrmunka({sor("4301"), sor("1101")});
    const HMItype elotte = HMIrek;
    EXPECT_EQ(nyomtat(2, 4), "");
    EXPECT_EQ(std::memcmp(&elotte, &HMIrek, sizeof HMIrek), 0);
    EXPECT_EQ(kodok(), (std::vector<std::string>{"4301/0", "1101/0"}));
}

TEST_F(BerlapKeret, WorkDataOfAnotherRelationshipGivesWayToTheOneValidAtTheMonthEnd) {
    JVMtype regi = munkaadatRekord(1, 1, 1, "2024.03.01", "2025.02.14");
    JVMtype uj = munkaadatRekord(1, 1, 2, "2025.02.15");
    JVMtype kesobbi = munkaadatRekord(1, 1, 3, "2025.03.01");
    JVMtype masik = munkaadatRekord(1, 2, 1, "2024.01.01");
    test::rekordokIrasa(JOGVMUNKfile.path(), std::vector<JVMtype>{regi, uj, kesobbi, masik});
    JVMrek = masik;
    BerszamfejtoLap(2, 4, false, URES_DATUM);
    EXPECT_EQ(JVMrek.jvssz, 1);
    EXPECT_EQ(JVMrek.JVMssz, 2);
    // Work data of the relationship itself is left alone.
    JVMrek = kesobbi;
    BerszamfejtoLap(2, 4, false, URES_DATUM);
    EXPECT_EQ(JVMrek.JVMssz, 3);
}

TEST_F(BerlapKeret, HeadOfTheMonthAndOfAnUnstoredResult) {
    HMIrek = hmiHonap(1, 1, 1, 1, 3);
    BerlapAllapot a;
    a.honap = 3;
    NyomtatasKezdes();
    BerlapFejlec(a);
    EXPECT_EQ(a.Sorszam, 7);
    CONFIGrek.helynyomt = 1;
    JVMrek.mhnev.set("Központ");
    BerlapFejlec(a);
    EXPECT_EQ(a.Sorszam, 8);
    CONFIGrek.helynyomt = 0;
    a.betekinto = true;
    DRrek.okt_azon.set("7123456789");
    JVrek.jelleg = 4;
    JVMrek.FixKezd.set("2025.03.01");
    JVMrek.FixVege.set("2025.03.31");
    BerlapFejlec(a);
    EXPECT_EQ(a.Sorszam, 8);
    NyomtatasVege();
    const std::string b = test::readFile(NyomtatFile.path());
    const auto s = sorai(b);
    EXPECT_TRUE(van(s, std::string(25, ' ') + "\x08" + "Bérszámfejtő lap\x09"));
    EXPECT_TRUE(van(s, Kozepre("Számfejtési időszak: 2025. március", 80)));
    EXPECT_TRUE(van(s, "\x06"));
    EXPECT_TRUE(van(s, "\x08" + Kozepre("Bérszámfejtő lap (nem rögzített)", 40) + "\x09"));
    EXPECT_TRUE(test::goldenEgyezik(b, "fejlec_marcius.txt"));
}

TEST_F(BerlapKeret, PageTestAtTheDefaultCapacity) {
    NYCONFnullazas();
    ASSERT_EQ(NYCONFrek.maxsor, 56);
    struct Eset {
        int sorszam, k;
        bool tor;
    };
    for (const Eset& e :
         {Eset{68, 0, false}, Eset{69, 0, true}, Eset{61, 7, false}, Eset{62, 7, true}}) {
        NyomtatasKezdes();
        BerlapAllapot a;
        a.honap = 2;
        a.Sorszam = e.sorszam;
        EXPECT_EQ(BerlapLaptest(a, e.k), e.tor) << e.sorszam << " " << e.k;
        EXPECT_EQ(a.Lapszam, e.tor ? 2 : 1);
        EXPECT_EQ(a.Sorszam, e.tor ? 7 : e.sorszam);
        NyomtatasVege();
    }
}

TEST_F(BerlapKeret, PageBreakEndsThePageAndWritesTheHeadAgain) {
    NyomtatasKezdes();
    BerlapAllapot a;
    a.honap = 2;
    BerlapLapdobas(a);
    NyomtatasVege();
    const std::string b = test::readFile(NyomtatFile.path());
    const std::string vart =
        "\r\n\x01" + fromUtf8(Kozepre(BERLAP_LAPVEGE, 80)) + "\x02\r\n\x0c\x07";
    EXPECT_EQ(b.compare(0, vart.size(), vart), 0);
    EXPECT_EQ(a.Lapszam, 2);
}

TEST_F(BerlapKeret, TwoPayslipsOfOneJobFollowPageByPageAndGiveTheRecordBack) {
    jrmunka({sor("1101", 400000)});
    CONFIGrek.keretfizuntiltas = 1;
    napKod(HMIrek, 3, 3, 8);
    const HMItype elotte = HMIrek;
    NyomtatasKezdes();
    BerszamfejtoLap(2, 1, false, URES_DATUM);
    EXPECT_EQ(std::memcmp(&elotte, &HMIrek, sizeof HMIrek), 0);
    BerszamfejtoLap(2, 1, true, URES_DATUM);
    NyomtatasVege();
    EXPECT_EQ(std::memcmp(&elotte, &HMIrek, sizeof HMIrek), 0);
    const std::string b = test::readFile(NyomtatFile.path());
    const std::size_t vege = b.find("\r\n\x07\r\n\x0c");
    ASSERT_NE(vege, std::string::npos);
    // The second begins with the standard header and its own title.
    EXPECT_EQ(b.compare(vege + 6, 2, "\x07 "), 0);
    EXPECT_NE(b.find("\x08" + fromUtf8(Kozepre(BERLAP_CIM_BETEKINTO, 40)), vege),
              std::string::npos);
    EXPECT_EQ(b.substr(b.size() - 4), "\x07\r\n\x0c");
}

}  // namespace

namespace {

TEST_F(BerlapKeret, ReachedThroughTheRegistryAndTheComputationFormsPrintButton) {
    berlapHivasokRegisztralasa();
    jrmunka({sor("1101", 400000)});
    NyomtatasKezdes();
    EXPECT_TRUE(RutinFuttatas<szerzodes::BerszamfejtoLap>({.honap = 2}));
    NyomtatasVege();
    const std::string b = test::readFile(NyomtatFile.path());
    EXPECT_NE(b.find(fromUtf8(BERLAP_CIM)), std::string::npos);

    // The computation form: unstored results say so in the title.
    ASSERT_TRUE(normSZhorgok().nyomtatas);
    NormSZ f;
    f.allapot.urlap.honap = 2;
    f.v.RogzitesGomb = true;
    normSZhorgok().nyomtatas(f);
    EXPECT_NE(test::readFile(NyomtatFile.path()).find(fromUtf8(BERLAP_CIM_BETEKINTO)),
              std::string::npos);
}

}  // namespace
