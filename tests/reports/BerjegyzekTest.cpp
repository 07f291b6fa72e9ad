// The payroll register: whole print files against golden files, the page
// head, the formulas of a line, the transfers, the KIVA base, the filters,
// the page ends, the totals as sums of the printed lines, the questions and
// a register cut short by a missing relationship or employee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "reports/host/RiportFutas.h"
#include "reports/register/Berjegyzek.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// The lines of the print file (CP1250 decoded), split at CR LF.
std::vector<std::string> sorokra(const std::string& cp1250) {
    std::vector<std::string> s;
    const std::string t = toUtf8(cp1250);
    std::size_t p = 0;
    for (std::size_t q; (q = t.find("\r\n", p)) != std::string::npos; p = q + 2)
        s.push_back(t.substr(p, q - p));
    if (p < t.size()) s.push_back(t.substr(p));
    return s;
}

// The number printed by OsszegFormaz in a column (blanks: 0).
double oszlopErtek(const std::string& sor, std::size_t kezd, std::size_t szel) {
    std::string t;
    for (char c : fromUtf8(sor).substr(kezd, szel))
        if (c != ' ' && c != '\'') t += c == ',' ? '.' : c;
    return t.empty() ? 0 : std::stod(t);
}

// Column k of line 1 (after the name) and of line 2 (after 30 blanks).
constexpr int SZEL1[] = {8, 6, 7, 7, 6, 7, 6, 8, 7, 7, 7, 8, 8, 5, 7};
constexpr int SZEL2[] = {9, 8, 8, 8, 9, 9, 9, 9, 9, 8, 6, 11};
double o1(const std::string& sor, int k) {
    std::size_t p = 31;
    for (int i = 0; i < k; ++i) p += SZEL1[i] + 1;
    return oszlopErtek(sor, p, SZEL1[k]);
}
double o2(const std::string& sor, int k) {
    std::size_t p = 30;
    for (int i = 0; i < k; ++i) p += SZEL2[i] + 1;
    return oszlopErtek(sor, p, SZEL2[k]);
}
// Line 1 without the bold markers of the detailed register.
std::string vastagNelkul(const std::string& s) {
    return !s.empty() && s[0] == NyKiemelBe[0] ? s.substr(1, s.size() - 2) : s;
}

class BerjegyzekTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        CONFIGrek.adomod = 1;
        CONFIGrek.kivakezd.setRaw("2025.01.01");
        CONFIGrek.kivavege.setRaw(URES_DATUM);
    }
    static szerzodes::BJertekek marcius(bool reszletes = false) {
        szerzodes::BJertekek p;
        p.CBHonap = 3;
        p.ENyomtDatum = "2025.04.10";
        p.CBreszletes = reszletes;
        return p;
    }
    // A March working-time record of the result's keys.
    void munkaido(Integer ssz, int napok, int kiesok) {
        HMItype h{};
        h.ssz = ssz;
        h.jvssz = 1;
        h.JVMssz = 1;
        h.hanyadik = 1;
        h.szamlalo[hmiSzamlalo::naptari] = napok;
        h.szamlalo[hmiSzamlalo::kieso] = kiesok;
        ev.hmid[3].push_back(h);
    }
    // The March month of the golden files.
    void marciusEredmenyek() {
        BJtype& kiss = ev.eredmeny(3, 1, 300000);
        kiss.TBjarUj = 55500;
        kiss.szjam = 45000;
        kiss.TBalapUj = 300000;
        kiss.adoalap = 300000;
        kiss.SzocAlap = 300000;
        kiss.SzocAdo = 39000;
        kiss.KIVAa = 300000;
        kiss.betegsz = 20000;
        ev.sor(3, 1, "1220411", 5000);  // into the net
        ev.bankszamlak = {bankszamlaRekord(1, 0, 60), bankszamlaRekord(1, 0, 60),
                          bankszamlaRekord(3, 50000)};
        ev.levonasok = {levonasRekord(1, 1, 2025, 3, 15000)};

        BJtype& nagy = ev.eredmeny(3, 2, 250000);  // company member: the KIVA floor
        nagy.TBjarUj = 46250;
        nagy.COVSzocKedvAlap = 10000;
        nagy.SzocKedv = 1300;
        munkaido(2, 31, 0);

        BJtype& toth = ev.eredmeny(3, 3, 200000);  // sole trader: S1803 above the net
        toth.szjam = 30000;
        ev.sor(3, 3, "1803", 180000);

        BJtype& szabo = ev.eredmeny(3, 4, 150000);  // a 1254 item leaves the KIVA base
        szabo.KIVAa = 500000;
        ev.sor(3, 4, "1254", 80000);
    }
    std::vector<std::string> futtat(const szerzodes::BJertekek& p) {
        Berjegyzek2025(p);
        return sorokra(nyomtatas());
    }
};

TEST_F(BerjegyzekTeszt, MarchRegisterAgainstTheGoldenFiles) {
    marciusEredmenyek();
    iras();
    for (bool reszletes : {false, true}) {
        SCOPED_TRACE(reszletes);
        const std::vector<std::string> s = futtat(marcius(reszletes));
        ASSERT_GT(s.size(), 10u);
        EXPECT_EQ(s[3],
                  NyKiemelBe + Kozepre("Bérjegyzék 2025. év Március hónapra", 122) + NyKiemelKi);
        EXPECT_EQ(s[4], "Dátum: 2025.04.10" + std::string(95, ' ') + " Oldal:  1");
        EXPECT_EQ(s[5], "\\\\FONTSIZE=09\\ ");  // size 9 for the rest of the page
        EXPECT_EQ(s[reszletes ? 10 : 8], std::string(149, '\x1b'));
        EXPECT_EQ(vastagNelkul(s[reszletes ? 11 : 9]).size(), 149u);
        EXPECT_TRUE(goldenEgyezik(nyomtatas(), reszletes ? "berjegyzek_marcius_reszletes.txt"
                                                         : "berjegyzek_marcius.txt"));
    }
    EXPECT_EQ(elonezetek(), 2);
}

TEST_F(BerjegyzekTeszt, LineFormulasTransfersAndTheKIVABase) {
    marciusEredmenyek();
    iras();
    const std::vector<std::string> s = futtat(marcius(true));
    ASSERT_GT(s.size(), 18u);
    // Kiss: N = 300 000 - 100 500 = 199 500; the accounts of 60 % and 60 %
    // take 119 700 and 79 800.
    EXPECT_EQ(s[11].substr(0, 1), NyKiemelBe);
    const std::string k = vastagNelkul(s[11]);
    EXPECT_EQ(k.substr(0, 30), BalLevagJobbraTolt("Kiss Anna", 30));
    EXPECT_EQ(o1(k, 0), 280000);   // gross less sick pay
    EXPECT_EQ(o1(k, 1), 20000);    // sick pay
    EXPECT_EQ(o1(k, 4), 55500);    // contributions
    EXPECT_EQ(o1(k, 5), 45000);    // personal income tax
    EXPECT_EQ(o1(k, 7), 5000);     // net addition with the 122041 item
    EXPECT_EQ(o1(k, 8), -15000);   // other deductions less the garnishment
    EXPECT_EQ(o1(k, 9), 15000);    // garnishment
    EXPECT_EQ(o1(k, 10), 199500);  // both transfers
    EXPECT_EQ(o1(k, 11), 5000);    // payable
    EXPECT_EQ(o2(s[12], 2), 39000);
    EXPECT_EQ(o2(s[12], 11), 300000);
    // Nagy: the KIVA floor of 31 days without lost days; the COVID base
    // clears the allowance and counts in the base.
    EXPECT_EQ(o2(s[14], 11), 327150);
    EXPECT_EQ(o2(s[14], 0), 10000);
    EXPECT_EQ(o2(s[14], 3), 0);
    EXPECT_EQ(o1(vastagNelkul(s[13]), 14), 10000);
    // Tóth: S1803 not below N, no transfer, the whole payable stays.
    const std::string t = vastagNelkul(s[15]);
    EXPECT_EQ(o1(t, 10), 0);
    EXPECT_EQ(o1(t, 11), 170000);
    // Szabó: the 1254 item of 80 000 without cost lowers the KIVA base.
    EXPECT_EQ(o2(s[18], 11), 420000);
}

TEST_F(BerjegyzekTeszt, TotalsAreTheSumsOfThePrintedLines) {
    marciusEredmenyek();
    iras();
    for (bool reszletes : {false, true}) {
        SCOPED_TRACE(reszletes);
        const std::vector<std::string> s = futtat(marcius(reszletes));
        std::vector<std::string> sor1, sor2;
        std::string ossz1, ossz2;
        const std::size_t elso = reszletes ? 11 : 9;
        for (std::size_t i = elso; i + 2 < s.size(); ++i) {
            if (s[i] == std::string(149, '\x1b')) {
                ossz1 = vastagNelkul(s[i + 1]);
                ossz2 = s[i + 2];
                break;
            }
            if (reszletes && (i - elso) % 2 == 1)
                sor2.push_back(s[i]);
            else
                sor1.push_back(vastagNelkul(s[i]));
        }
        ASSERT_EQ(sor1.size(), 4u);
        EXPECT_EQ(ossz1.rfind("Összesen:", 0), 0u);
        for (int c = 0; c < 15; ++c) {
            double osszeg = 0;
            for (const std::string& l : sor1) osszeg += o1(l, c);
            EXPECT_EQ(o1(ossz1, c), osszeg) << "line 1 column " << c;
        }
        if (!reszletes) continue;
        ASSERT_EQ(sor2.size(), 4u);
        for (int c = 0; c < 12; ++c) {
            double osszeg = 0;
            for (const std::string& l : sor2) osszeg += o2(l, c);
            EXPECT_EQ(o2(ossz2, c), osszeg) << "line 2 column " << c;
        }
    }
}

TEST_F(BerjegyzekTeszt, FiltersAndTheirTitles) {
    marciusEredmenyek();
    ev.munkaadatok[2].fmod = 1;  // Tóth works intellectually
    iras();
    struct Eset {
        int fmod, jelleg, ber;
        std::vector<std::string> nevek;
        std::string cim;
    };
    const Eset esetek[] = {
        {0, 1, 0, {"Kiss Anna", "Nagy Béla", "Szabó Dóra"}, "Nem egyéni vállalkozó"},
        {0, 2, 0, {"Tóth Csaba"}, "Egyéni vállalkozó"},
        {0, 4, 0, {}, ""},
        {1, 0, 0, {"Kiss Anna", "Nagy Béla", "Szabó Dóra"}, ""},
        {2, 0, 0, {"Tóth Csaba"}, ""},
        {0, 0, 2, {}, ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.fmod) + "/" + std::to_string(e.jelleg) + "/" +
                     std::to_string(e.ber));
        szerzodes::BJertekek p = marcius();
        p.CBfmod = e.fmod;
        p.CBjelleg = e.jelleg;
        p.CBber = e.ber;
        const std::vector<std::string> s = futtat(p);
        std::vector<std::string> nevek;
        for (const std::string& l : s)
            for (const char* n : {"Kiss Anna", "Nagy Béla", "Tóth Csaba", "Szabó Dóra"})
                if (l.rfind(n, 0) == 0) nevek.push_back(n);
        EXPECT_EQ(nevek, e.nevek);
        if (!e.cim.empty()) {
            EXPECT_EQ(s[5], NyKiemelBe + Kozepre(e.cim, 122) + NyKiemelKi);
        }
        // One page at least: the head, the rule and the totals.
        EXPECT_EQ(elofordulas(nyomtatas(), NyLapdobas), 1u);
        EXPECT_NE(toUtf8(nyomtatas()).find("Összesen:"), std::string::npos);
    }
}

TEST_F(BerjegyzekTeszt, EmptyMonthGivesAnEmptyPrintFile) {
    iras();
    Berjegyzek2025(marcius());
    EXPECT_EQ(nyomtatas(), "");
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(BerjegyzekTeszt, PageEndsOnceTheCounterPassesTheCapacity) {
    for (int i = 0; i < 45; ++i) ev.eredmeny(3, 1, 1000, i + 1);
    iras();
    struct Eset {
        bool reszletes;
        std::size_t elsoLapon;
    };
    for (const Eset& e : {Eset{false, 37}, Eset{true, 18}}) {
        SCOPED_TRACE(e.reszletes);
        Berjegyzek2025(marcius(e.reszletes));
        const std::string t = toUtf8(nyomtatas());
        const std::string elso = t.substr(0, t.find(NyLapdobas));
        EXPECT_EQ(elofordulas(elso, "Kiss Anna"), e.elsoLapon);
        EXPECT_EQ(elofordulas(t, "Oldal:  2"), 1u);
        EXPECT_EQ(elofordulas(t, "Összesen:"), e.reszletes ? 3u : 2u);
    }
}

TEST_F(BerjegyzekTeszt, QuestionsComeOncePerRunAndOnlyForListedResults) {
    CONFIGrek.kivakezd.setRaw("2025.03.15");
    ev.dolgozok[1].isk_vegz = 4;  // Nagy: secondary education, no qualification set
    ev.munkaadatok[1].vegzIgeny = 0;
    ev.eredmeny(3, 2, 250000, 1);
    ev.sor(3, 2, "1254", 1000, 1);
    ev.eredmeny(3, 2, 250000, 2);
    ev.sor(3, 2, "1401", 1000, 2);
    ev.eredmeny(3, 1, 100000);
    ev.sor(3, 1, "1254", 1000);
    iras();
    ui->expectAsk(
        "Nagy Béla\nNem állított be garantált bérminimumot járulékalapnak, de a dolgozó "
        "iskolai végzettsége középfokú vagy afeletti. Számoljak a garantált "
        "bérminimummal?",
        true);
    ui->expectAsk("Ebben a hónapban vált a KIVA(2025.03.15-    .  .  ). KIVÁ-sként kezeljem?",
                  true);
    Berjegyzek2025(marcius(true));
    // Individual computations only: Nagy's normal ones are left out, no question.
    szerzodes::BJertekek p = marcius();
    p.CBber = 2;
    Berjegyzek2025(p);
    EXPECT_TRUE(ui->done());
}

TEST_F(BerjegyzekTeszt, MissingRelationshipOrEmployeeEndsTheRegisterWithTheNote) {
    struct Eset {
        Integer ssz;
        std::string uzenet;
    };
    const Eset esetek[] = {
        {8,
         "Súlyos hiba! Nem találom (8/1) dolgozó jogviszony adatait! Hívja az "
         "ügyfélszolgálatot!"},
        {9, "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.ssz);
        ev.berj.clear();
        ev.eredmeny(3, 1, 100000);
        ev.eredmeny(3, e.ssz, 50000);
        ev.eredmeny(3, 3, 70000);
        iras();
        ui->expectMessage(e.uzenet);
        const std::vector<std::string> s = futtat(marcius());
        EXPECT_TRUE(ui->done());
        const std::string t = toUtf8(nyomtatas());
        EXPECT_EQ(elofordulas(t, "Kiss Anna"), 1u);
        EXPECT_EQ(elofordulas(t, "Tóth Csaba"), 0u);
        ASSERT_GE(s.size(), 3u);
        EXPECT_EQ(s[s.size() - 3].rfind("Összesen:", 0), 0u);
        EXPECT_EQ(o1(s[s.size() - 3], 0), 100000);
        EXPECT_EQ(s[s.size() - 2], NyKiemelBe + HIANYOS_LISTA_SZOVEG + NyKiemelKi);
    }
}

TEST_F(BerjegyzekTeszt, CustomerVariantWithoutTheNetAdditionItems) {
    marciusEredmenyek();
    iras();
    UgyfelKod = 77;
    installSettings().set(setting::BerjegyzekS122NelkulUgyfelKodok, "12,77");
    const std::vector<std::string> s = futtat(marcius(true));
    const std::string k = vastagNelkul(s[11]);
    EXPECT_EQ(o1(k, 7), 0);            // no 122041 item
    EXPECT_EQ(o1(k, 11), 0);           // payable without it
    EXPECT_EQ(o2(s[18], 11), 500000);  // no KIVA lowering by the 1254 item
}

}  // namespace
}  // namespace lbx::test
