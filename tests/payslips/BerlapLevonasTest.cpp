// The deductions of the payslip: transfers to the employee's accounts with
// their cut at the payable amount and the accounts of a leaver, the
// obligations of the month with their beneficiaries (also as the garnishment
// step records them), the 2016-2019 rows in the totals, and the signature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "core/files/Fajlok.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "payroll/charges/TartasiKotelezettseg.h"
#include "payroll/engine/Szamfejtes.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/payslips/BerlapTeszt.h"
#include "tests/support/Golden.h"

using namespace lbx;

namespace {

const std::string LM(10, ' ');

class BerlapLevonasTeszt : public test::BerlapTeszt {
  protected:
    static DBtype szamla(const std::string& szla, double szaz, double fixft,
                         const std::string& vege = URES_DATUM) {
        DBtype d{};
        d.ssz = 1;
        d.szla.set(szla);
        d.kezd.set("2025.01.01");
        d.vege.set(vege);
        d.szaz = static_cast<float>(szaz);
        d.fixft = static_cast<float>(fixft);
        return d;
    }
    static void szamlak(const std::vector<DBtype>& d) {
        test::rekordokIrasa(DOLGBANKfile.path(), d);
    }
    static TKMtype mozgas(const std::string& hatsz, double osszeg) {
        TKMtype m{};
        m.ssz = 1;
        m.ev = 2025;
        m.honap = 2;
        m.hatsz.set(JobbraTolt(hatsz, 20));
        m.osszeg = osszeg;
        m.jvssz = 1;
        return m;
    }
    static TKtype kotelezettseg(const std::string& hatsz, const std::string& nev) {
        TKtype t{};
        t.ssz = 1;
        t.hatsz.set(JobbraTolt(hatsz, 20));
        t.kedvn.set(nev);
        t.aktiv = 1;
        t.hmin = 25000;
        return t;
    }
};

TEST_F(BerlapLevonasTeszt, PercentageAndFixedTransfersAreCutAtThePayableAmount) {
    BJrek.brutto = 300000;
    jrmunka({});
    szamlak({szamla("11773016-12345678-00000000", 60, 0),
             szamla("10400003-87654321-00000000", 0, 200000)});
    const std::string b = nyomtat(2);
    const auto s = sorai(b);
    EXPECT_TRUE(van(s, LM + "         Utalás bankszámlára (11773016-12345678-00000000)  -  "
                            "180'000,00 Ft"));
    EXPECT_TRUE(van(s, LM + "         Utalás bankszámlára (10400003-87654321-00000000)  -  "
                            "120'000,00 Ft"));
    EXPECT_TRUE(van(s, "\x01" + LM +
                           "Nettó kifizetendő összesen:                                 "
                           "        0,00 Ft\x02"));
    EXPECT_TRUE(van(s, LM + "Bérszámfejtés egy példányát átvettem:"));
    EXPECT_TRUE(test::goldenEgyezik(b, "levonas_utalasok.txt"));
}

TEST_F(BerlapLevonasTeszt, AnAccountEndingInTheMonthServesOnlyALeaverOfThatMonth) {
    BJrek.brutto = 100000;
    szamlak({szamla("11773016-12345678-00000000", 100, 0, "2025.02.15")});
    struct Eset {
        const char* kilep;
        bool utal;
    };
    for (const Eset& e :
         {Eset{"2025.02.10", true}, Eset{URES_DATUM, false}, Eset{"2025.01.31", false}}) {
        JVrek.kilep.set(e.kilep);
        jrmunka({});
        const auto s = sorai(nyomtat(2));
        EXPECT_EQ(talalt(s, "Utalás bankszámlára") != "", e.utal) << e.kilep;
    }
}

// The accounts and obligations of several employees in one file: each
// payslip of a series lists its own employee's, in file order, and the ones
// the files hold when it is printed (an account changed, added or removed
// between two payslips, the obligations' file rewritten).
TEST_F(BerlapLevonasTeszt, EachPayslipOfASeriesTakesItsEmployeesAccountsAsTheFilesHoldThem) {
    BJrek.brutto = 100000;
    jrmunka({});
    auto masike = [](DBtype d) {
        d.ssz = 2;
        return d;
    };
    TKtype masikKot = kotelezettseg("A1", "Szabó Béla");
    masikKot.ssz = 2;
    const TKMtype levonas = mozgas("A1", 1000);
    auto nyomtatas = [&](Integer ssz) {
        DRrek.ssz = BJrek.ssz = JVrek.ssz = ssz;
        TKMtype m = levonas;
        m.ssz = ssz;
        test::rekordokIrasa(szintUtvonal(Szint::P, "TKMID.DTA"), std::vector<TKMtype>{m});
        return sorai(nyomtat(2));
    };
    struct Eset {
        std::vector<DBtype> szamlak;
        std::vector<TKtype> kotelezettsegek;
        std::vector<const char*> elso, masodik;  // the account numbers listed
        const char *elsoNev, *masodikNev;        // the beneficiary of A1
    };
    const std::vector<Eset> esetek = {
        {{szamla("11111111-11111111-11111111", 40, 0),
          masike(szamla("22222222-22222222-22222222", 100, 0)),
          szamla("33333333-33333333-33333333", 100, 0)},
         {kotelezettseg("A1", "Kovács Anna"), masikKot},
         {"11111111-11111111-11111111", "33333333-33333333-33333333"},
         {"22222222-22222222-22222222"},
         "Kovács Anna",
         "Szabó Béla"},
        {{szamla("44444444-44444444-44444444", 100, 0),
          masike(szamla("22222222-22222222-22222222", 50, 0)),
          masike(szamla("55555555-55555555-55555555", 100, 0))},
         {masikKot},
         {"44444444-44444444-44444444"},
         {"22222222-22222222-22222222", "55555555-55555555-55555555"},
         "",
         "Szabó Béla"},
    };
    for (std::size_t i = 0; i < esetek.size(); ++i) {
        SCOPED_TRACE(i);
        const Eset& e = esetek[i];
        szamlak(e.szamlak);
        test::rekordokIrasa(TARTASIKOTfile.path(), e.kotelezettsegek);
        for (Integer ssz : {1, 2}) {
            const auto s = nyomtatas(ssz);
            std::vector<std::string> listazott;
            const std::string elotte = "Utalás bankszámlára (";
            for (const std::string& sor : s)
                if (const auto p = sor.find(elotte); p != std::string::npos)
                    listazott.push_back(sor.substr(p + elotte.size(), 26));
            const auto& vart = ssz == 1 ? e.elso : e.masodik;
            EXPECT_EQ(listazott, std::vector<std::string>(vart.begin(), vart.end())) << ssz;
            const std::string nev = ssz == 1 ? e.elsoNev : e.masodikNev;
            EXPECT_TRUE(van(s, LM + JobbraTolt("A1      " + nev, 58) + " -    1'000,00 Ft *"))
                << ssz << talalt(s, "1'000,00 Ft *");
        }
    }
}

TEST_F(BerlapLevonasTeszt, ObligationsOfTheMonthWithTheirBeneficiaries) {
    BJrek.brutto = 300000;
    BJrek.egyeble = 40000;
    jrmunka({});
    test::rekordokIrasa(
        TARTASIKOTfile.path(),
        std::vector<TKtype>{
            kotelezettseg("A1", "Kovács Anna"),
            kotelezettseg("2025/123456789012345", "Nagyon Hosszú Nevű Kedvezményezett Kft.")});
    TKMtype masikHonap = mozgas("A1", 1000);
    masikHonap.honap = 1;
    TKMtype masikJogviszony = mozgas("A1", 2000);
    masikJogviszony.jvssz = 2;
    test::rekordokIrasa(
        szintUtvonal(Szint::P, "TKMID.DTA"),
        std::vector<TKMtype>{mozgas("A1", 25000), masikHonap, masikJogviszony,
                             mozgas("2025/123456789012345", 15000), mozgas("X9", 500)});
    const auto s = sorai(nyomtat(2));
    EXPECT_TRUE(van(s, LM + JobbraTolt("A1      Kovács Anna", 58) + " -   25'000,00 Ft *"));
    EXPECT_TRUE(van(s, LM + "2025/123456789012345 Nagyon Hosszú Nevű Kedvezményezett Kf" +
                           " -   15'000,00 Ft *"));
    EXPECT_TRUE(van(s, LM + JobbraTolt("X9     ", 58) + " -      500,00 Ft *"));
    EXPECT_EQ(talalt(s, "1'000,00 Ft *"), "");
    EXPECT_EQ(talalt(s, "2'000,00 Ft *"), "");
}

TEST_F(BerlapLevonasTeszt, SimplifiedEmploymentListsTheObligationsUnderTheirTitle) {
    BJrek.efjell = 1;
    BJrek.kifizj = 20000;
    BJrek.egyeble = 5000;
    BJrek.efkezd.set("03");
    BJrek.efvege.set("07");
    jrmunka({});
    test::rekordokIrasa(TARTASIKOTfile.path(),
                        std::vector<TKtype>{kotelezettseg("A1", "Kovács Anna")});
    test::rekordokIrasa(szintUtvonal(Szint::P, "TKMID.DTA"),
                        std::vector<TKMtype>{mozgas("A1", 5000)});
    EXPECT_TRUE(test::goldenEgyezik(nyomtat(2), "levonas_egyszerusitett.txt"));
}

// The garnishment step records the decision number as the obligation holds
// it, so the payslip finds the beneficiary.
TEST_F(BerlapLevonasTeszt, TheGarnishmentStepsMovementFindsItsBeneficiary) {
    test::rekordokIrasa(TARTASIKOTfile.path(),
                        std::vector<TKtype>{kotelezettseg("A1", "Kovács Anna")});
    test::SzkriptSzamfejtesUi dialogok;
    SzamfejtesAllapot sz{dialogok};
    sz.DR.ssz = 1;
    sz.JV.ssz = 1;
    sz.JV.jvssz = 1;
    sz.urlap.honap = 2;
    sz.BJ.brutto = 300000;
    ui->expectInput("Kovács Anna (A1)", std::nullopt);
    TartasiKotelezettseg(sz);
    ASSERT_TRUE(ui->done()) << ui->report();
    ASSERT_EQ(sz.tartasiMozgasok.size(), 1u);
    EXPECT_EQ(sz.tartasiMozgasok[0].hatsz.raw(), JobbraTolt("A1", 20));
    BJrek.brutto = 300000;
    BJrek.egyeble = sz.BJ.egyeble;
    jrmunka({});
    const auto s = sorai(nyomtat(2));
    EXPECT_TRUE(van(s, LM + JobbraTolt("A1      Kovács Anna", 58) + " -   25'000,00 Ft *"));
}

TEST_F(BerlapLevonasTeszt, TheRowsOf2016To2019AreDeductedAndTheSignatureCanBeSwitchedOff) {
    BJrek.brutto = 100000;
    JRtype r = sor("2016", 0, 0);
    r.sz_ert = 9500;
    r.mibol = 0;
    jrmunka({r});
    auto s = sorai(nyomtat(2));
    EXPECT_TRUE(van(s, "\x01" + LM +
                           "Nettó kifizetendő összesen:                                 "
                           "   90'500,00 Ft\x02"));
    EXPECT_TRUE(van(s, "\x01" + LM +
                           "Levonások összesen:                                        -"
                           "    9'500,00 Ft\x02"));

    // A deduction from the pension contribution after a "+" row still shows "-".
    JRtype jovairas = sor("6301", 0, 0);
    jovairas.sz_ert = 100;
    JRtype nyugdij = sor("2111", 0, 0);
    nyugdij.sz_ert = 200;
    nyugdij.mibol = 11;
    jrmunka({jovairas, nyugdij});
    s = sorai(nyomtat(2));
    EXPECT_TRUE(van(s, LM + "6301     +      100,00 Ft"));
    EXPECT_TRUE(van(s, LM + "2111     -      200,00 Ft"));

    CONFIGrek.alairtilt = 1;
    jrmunka({r});
    s = sorai(nyomtat(2));
    const auto it = std::find_if(s.begin(), s.end(), [](const std::string& x) {
        return x.find("Nettó kifizetendő összesen:") != std::string::npos;
    });
    ASSERT_NE(it, s.end());
    EXPECT_EQ(it[1], "");
    EXPECT_NE(it[2].find("Dolgozó után a munkáltató"), std::string::npos) << it[2];
    EXPECT_EQ(talalt(s, "Bérszámfejtés egy példányát"), "");
}

TEST_F(BerlapLevonasTeszt, AnUnreadableObligationFileEndsThePayslipAsFailed) {
    nyitasSzunetMs = 1;
    jrmunka({});
    std::filesystem::create_directories(szintUtvonal(Szint::P, "TKMID.DTA"));
    const HMItype elotte = HMIrek;
    ui->expectMessage("TKMID.DTA");
    NyomtatasKezdes();
    EXPECT_FALSE(BerszamfejtoLap(2, 1, false, URES_DATUM));
    NyomtatasVege();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(std::memcmp(&elotte, &HMIrek, sizeof HMIrek), 0);
    EXPECT_FALSE(JRMUNKAfile.isOpen());
}

}  // namespace
