// The end of the payslip: the employer charges with the NFA support shares,
// the reductions and the social contribution tax, the information on the
// allowances, the flat-rate sole trader's table or notice, the closing text
// and the customer's notice of unjustified absences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/aev/AevTabla.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "payslips/blocks/BerlapBlokkok.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "tests/payslips/BerlapTeszt.h"
#include "tests/support/Golden.h"

using namespace lbx;
using lbx::test::hmiHonap;
using lbx::test::napKod;

namespace {

// The left margin of the payslip lines, kept apart so that the expected texts show only what
// follows it.
const std::string KM(10, ' ');

// Helpers that build the employer's rows, the lines expected from them and the closing text file.
// They work on the shared records, so a test must call them before it prints.
class BerlapMunkaltatoTeszt : public test::BerlapTeszt {
  protected:
    // Starts from an empty row of the given code. With foglalk true the amount adds to the
    // employer's total; the reductions test sets it to false to get a row that is subtracted.
    static JRtype munkaltatoi(const std::string& kod, const std::string& nev, double szErt) {
        JRtype r = sor(kod, 0, 0);
        r.nev.set(JobbraTolt(nev, 50));
        r.sz_ert = szErt;
        r.foglalk = true;
        r.noveli = false;
        return r;
    }
    static void nfa(const std::string& kezdete) {
        JVrek.jelleg = 55;
        JVMrek.TamNFA = 1;
        JVMrek.TamKezd.set(kezdete);
    }
    // The nine spaces stand where other rows have their four-digit code and the gap after it, so
    // name and amount stay in the same columns. The (-) marks a support share, which lowers the
    // amount to pay.
    static std::string nfaSor(const std::string& szoveg, const std::string& osszeg, bool minusz) {
        return KM + std::string(9, ' ') + JobbraTolt(szoveg, 50) + " " + BalraTolt(osszeg, 12) +
               (minusz ? " Ft (-)" : " Ft");
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next print. Opening it replaces the earlier content, and binary mode keeps the line ends
    // as given.
    static void zaradekIras(const std::string& tartalom) {
        std::ofstream(pathJoin({MunkaKonyvtar, CegKonyvtar, "zaradek.txt"}), std::ios::binary)
            << tartalom;
    }
};

TEST_F(BerlapMunkaltatoTeszt, NfaSupportOfTheMonthOfTheThirdAnniversary) {
    HMIrek = hmiHonap(1, 1, 1, 1, 3);
    // The support started on 15 March 2022, so the share changes during the printed March. 62000
    // over 31 days is 2000 a day: 15 days at 50 % give 15'000, 16 days at 25 % give 8'000, and
    // 39'000 is left to pay.
    nfa("2022.03.15");
    jrmunka({munkaltatoi("3121", "Szociális hozzájárulási adó", 62000)});
    const std::string b = nyomtat(3);
    const auto s = sorai(b);
    EXPECT_TRUE(van(s, nfaSor("Ebből NFA támogatás  50% (15 nap)", "15'000,00", true)));
    EXPECT_TRUE(van(s, nfaSor("Ebből NFA támogatás  25% (16 nap)", "8'000,00", true)));
    EXPECT_TRUE(van(s, nfaSor("Ténylegesen fizetendő", "39'000,00", false)));
    EXPECT_TRUE(test::goldenEgyezik(b, "munkaltatoi_nfa_marcius.txt"));
}

TEST_F(BerlapMunkaltatoTeszt, NfaSharesByTheRelationshipsDays) {
    struct Eset {
        const char* belep;
        const char* kilep;
        const char* kezdete;
        int honap;
        double szErt, A, B;
        const char* napA;
        const char* napB;
        double osszegA, osszegB;
    };
    // The anniversary day itself still belongs to the earlier share, and the daily amount is taken
    // over the days in the relationship, not the whole month. In the first case that is 30000 / 20
    // = 1500 a day, in the last one 10000 / 10 = 1000, so 4 days at 75 % and 6 days at 50 % both
    // give 3000.
    const Eset esetek[] = {
        // Entry on the 11th, the change on the 21st of a 30-day month: 10 and 10 days.
        {"2025.04.11", URES_DATUM, "2022.04.20", 4, 30000, 0.5, 0.25, "(10 nap)", "(10 nap)", 7500,
         3750},
        {"2024.01.01", URES_DATUM, "2022.03.15", 3, 62000, 0.5, 0.25, "(15 nap)", "(16 nap)", 15000,
         8000},
        // The month of the fourth anniversary: the second share at 0 %.
        {"2024.01.01", URES_DATUM, "2021.03.15", 3, 62000, 0.25, 0.000001, "(15 nap)", "(16 nap)",
         7500, 0},
        {"2024.01.01", URES_DATUM, "2020.01.10", 3, 62000, 0, 0, "", "", 0, 0},
        {"2024.01.01", URES_DATUM, "2024.06.01", 3, 62000, 1, 0, "", "", 62000, 0},
        // A leaver on the 10th: the change on the 5th splits 4 and 6 days.
        {"2024.01.01", "2025.03.10", "2023.03.04", 3, 10000, 0.75, 0.5, "(4 nap)", "(6 nap)", 3000,
         3000},
    };
    // Entry, exit and start date are all written for each case, so nothing carries over from the
    // one before. The fourth-anniversary share is a tiny number instead of 0: it keeps its "(16
    // nap)" text, while 32000 times 0.000001 still rounds to an amount of 0.
    for (const Eset& e : esetek) {
        JVrek.belep.set(e.belep);
        JVrek.kilep.set(e.kilep);
        JVMrek.TamKezd.set(e.kezdete);
        NFAtamogatas t;
        ASSERT_TRUE(NFAszamitas(e.honap, e.szErt, t)) << e.kezdete;
        EXPECT_EQ(t.A, e.A) << e.kezdete;
        EXPECT_EQ(t.B, e.B) << e.kezdete;
        EXPECT_EQ(t.napA, e.napA) << e.kezdete;
        EXPECT_EQ(t.napB, e.napB) << e.kezdete;
        EXPECT_EQ(t.osszegA, e.osszegA) << e.kezdete;
        EXPECT_EQ(t.osszegB, e.osszegB) << e.kezdete;
    }
    // An empty date, a blank date mask, a month 13 and wrong separators must all be refused
    // through the return value.
    for (const char* rossz : {"", "    .  .  ", "2022.13.01", "2022-03-15"}) {
        JVMrek.TamKezd.set(rossz);
        NFAtamogatas t;
        EXPECT_FALSE(NFAszamitas(3, 62000, t)) << rossz;
    }
}

TEST_F(BerlapMunkaltatoTeszt, ReductionsSocialContributionTaxAndTheActualTax) {
    CONFIGrek.tenylegesszocho = 1;
    BJrek.SzocAdo = 13000;
    // The row's own amount is 0, so the 13'000,00 expected on the payslip cannot come from sz_ert.
    JRtype szocho = munkaltatoi("2121", "Szociális hozzájárulási adó", 0);
    szocho.sz_alap = 100000;
    JRtype kedv = munkaltatoi("4401", "Kedvezmény", 2000);
    kedv.foglalk = false;
    // A row with a multiplier also shows how it was worked out: 1,5 times the base of 2000 gives
    // its 3000.
    JRtype szorzos = munkaltatoi("3301", "Egyéb teher", 3000);
    szorzos.szorzo = 1.5;
    szorzos.sz_alap = 2000;
    std::vector<JRtype> sorok = {szocho, szocho, szorzos, kedv};
    // Rows of these codes must neither be printed nor counted. They share the beginning of their
    // name, so one search at the end covers the four, and their 500 each would show up in the
    // total.
    for (const char* kod : {"2203", "3201", "4301", "4501"})
        sorok.push_back(munkaltatoi(kod, std::string("Kimarad ") + kod, 500));
    jrmunka(sorok);
    const auto s = sorai(nyomtat(2));
    const std::string szochoSor =
        KM + "2121     " + JobbraTolt("Szociális hozzájárulási adó", 50) + "    13'000,00 Ft";
    EXPECT_EQ(std::count(s.begin(), s.end(), szochoSor), 2);
    // The name is padded to 48 instead of 50 to make room for the minus sign, which keeps the
    // amount in line with the other rows.
    EXPECT_TRUE(van(s, KM + "4401     " + JobbraTolt("Kedvezmény", 48) + " -     2'000,00 Ft"));
    EXPECT_TRUE(van(
        s, KM + "3301     " + JobbraTolt("Egyéb teher", 50) + "     3'000,00 Ft (1,5X2000 Ft)"));
    // The tax counts once here although its row appears twice: 13'000 less the 2'000 reduction.
    EXPECT_TRUE(van(s, KM + "         " +
                           JobbraTolt("Ténylegesen fizetendő szoc.hozzájárulási adó", 48) +
                           " =    11'000,00 Ft"));
    // The total does count both tax rows: 13'000 + 13'000 + 3'000 - 2'000 = 27'000.
    EXPECT_TRUE(van(s, "\x01" + KM +
                           JobbraTolt("Dolgozó után fizetési kötelezettség összesen:", 60) +
                           "   27'000,00 Ft\x02"));
    EXPECT_EQ(talalt(s, "Kimarad"), "");
}

TEST_F(BerlapMunkaltatoTeszt, InformationOnTheAllowancesTaken) {
    CONFIGrek.csalkedvftra = 1;
    BJrek.szemkedva = 100000;
    BJrek.EHkedv = 77300;
    BJrek.csalkedv = 200000;
    BJrek.adoalap = 500000;
    BJrek.csalkedvjar_t = 4000;
    jrmunka({});
    const std::string b = nyomtat(2);
    const auto s = sorai(b);
    // The three allowances make 100000 + 77300 + 200000 = 377300, which stays below the tax base
    // of 500000; 15 % of it is 56'595.
    EXPECT_TRUE(van(s, KM + "\x01" +
                           JobbraTolt("Igénybe vett személyi jövedelemadó kedvezmény :", 65) +
                           "    56'595\x02"));
    EXPECT_TRUE(test::goldenEgyezik(b, "munkaltatoi_tajekoztato.txt"));
}

TEST_F(BerlapMunkaltatoTeszt, FlatRateSoleTradersQuarterTableOrNotice) {
    JVrek.jelleg = 7;
    JVrek.atalanyadozo = 1;
    HMIrek = hmiHonap(1, 1, 1, 1, 6);
    // A stored June result of the relationship: the table asks about the
    // guaranteed wage minimum of a secondary-schooled trader through the port.
    BJrek.brutto = 600000;
    const std::string ev = szintKonyvtar(Szint::Y);
    // The files take copies of the records, so the gross amount, the June calendar and vegzIgeny
    // must be set before the writes. The table is then built from this stored June result.
    test::rekordokIrasa(haviFajl(ev, "BERJ", 6), std::vector<BJtype>{BJrek});
    test::rekordokIrasa(haviFajl(ev, "HMID", 6), std::vector<HMItype>{HMIrek});
    JVMrek.vegzIgeny = 0;
    test::rekordokIrasa(JOGVMUNKfile.path(), std::vector<JVMtype>{JVMrek});
    DRrek.isk_vegz = 4;
    // The question has to be announced before the print that asks it; done() afterwards proves
    // that it was really asked.
    ui->expectAsk("Számoljak a garantált bérminimummal?", false);
    jrmunka({});
    auto s = sorai(nyomtat(6));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(van(s, KM + std::string(18, ' ') + "     április" + " " + "       május" + " " +
                           "      június" + "\x01   Negyedéves összeg\x02"));
    // Without this check the comparisons below could pass on a table of zeros, because they take
    // their expected figures from the same AEVevesTabla.
    EXPECT_GT(AEVevesTabla.BevallottTBalap[14], 0);
    const std::string tb = talalt(s, "TB alap");
    // Element 6 is June and element 14 the quarter's total, the last two columns of the line.
    EXPECT_TRUE(tb.ends_with(OsszegFormaz(12, 0, AEVevesTabla.BevallottTBalap[6]) + " \x01" +
                             OsszegFormaz(16, 0, AEVevesTabla.BevallottTBalap[14]) + " Ft\x02"))
        << tb;
    const std::string szja = talalt(s, "Adónem SZJA");
    ASSERT_NE(szja, "");
    EXPECT_TRUE(
        szja.ends_with(BalraTolt(OsszegFormaz(16, 0, AEVevesTabla.SzamSZJA[14]), 16) + " Ft\x02"));
    EXPECT_EQ(talalt(s, "Felhívjuk figyelmét"), "");

    // May is not the last month of a quarter, so the notice is printed in place of the table.
    HMIrek = hmiHonap(1, 1, 1, 1, 5);
    jrmunka({});
    s = sorai(nyomtat(5));
    EXPECT_TRUE(van(s, KM + "Felhívjuk figyelmét, hogy átalányadózó E.V. esetében  a  szoc. "
                            "hozzájárulási"));
    EXPECT_TRUE(van(s, KM + "utolsó számfejtésekor válik elérhetővé."));
    EXPECT_EQ(talalt(s, "negyedéves elszámolás"), "");
}

TEST_F(BerlapMunkaltatoTeszt, ClosingTextOfTheCompanyFolder) {
    // Prints and returns what follows the total line and the one line after it, so the expected
    // lists hold just the closing text and the two control lines at the end.
    const auto utolso = [&]() {
        jrmunka({});
        const auto s = sorai(nyomtat(2));
        const auto it = std::find_if(s.begin(), s.end(), [](const std::string& x) {
            return x.find("Dolgozó után fizetési kötelezettség összesen:") != std::string::npos;
        });
        return std::vector<std::string>(it + 2, s.end());
    };
    // This must come before the first zaradekIras, while the folder has no closing text. An empty
    // file already makes a difference: it adds an empty line.
    EXPECT_EQ(utolso(), (std::vector<std::string>{"\x07", "\x0c"}));
    zaradekIras("");
    EXPECT_EQ(utolso(), (std::vector<std::string>{"", "\x07", "\x0c"}));
    zaradekIras(fromUtf8("Köszönjük munkáját!\r\n  Második sor  \r\n"));
    // The line ends are removed and the last one adds no further line, while the spaces at the
    // start and end of a line are kept behind the margin.
    EXPECT_EQ(utolso(), (std::vector<std::string>{"", KM + "Köszönjük munkáját!",
                                                  KM + "  Második sor  ", "\x07", "\x0c"}));
}

TEST_F(BerlapMunkaltatoTeszt, NoticeOfUnjustifiedAbsencesForTheCustomersCompany) {
    HMItype marcius = hmiHonap(1, 2, 1, 1, 3);
    napKod(marcius, 3, 5, 14);
    HMItype masik = hmiHonap(2, 1, 1, 1, 3);
    napKod(masik, 3, 3, 14);
    // Both employees are in the March file. The first has code 14 on the 3rd, 4th and 5th, which
    // gives 3; counting the other one's day as well would give 4. The notice shows these March
    // days even though February is printed.
    test::rekordokIrasa(pathJoin({ProgramKonyvtar, CegKonyvtar, EvSzam, "HMID03.DTA"}),
                        std::vector<HMItype>{marcius, masik});
    EXPECT_EQ(IgazolatlanNapokSzama(1), 3);

    jrmunka({});
    EXPECT_EQ(talalt(sorai(nyomtat(2)), "igazolatlan napja"), "") << "no codes set";
    // The notice needs both the customer's code in the list and the company's tax number equal to
    // the setting. Here 42 is the second item of the list.
    UgyfelKod = 42;
    installSettings().set(setting::IgazolatlanErtesitoUgyfelKodok, "17,42");
    installSettings().set(setting::IgazolatlanErtesitoAdoszam, "12345678-2-42");
    ZorqYrek.adosz.set("12345678-2-42");
    jrmunka({});
    const auto s = sorai(nyomtat(2));
    EXPECT_TRUE(van(s, KM + "Önnek 2025. január 01-től  3 igazolatlan napja van. A  harmadik  "
                            "ilyen  figyelmeztetés  után,"));
    EXPECT_TRUE(van(s, KM + "nem jelenik meg munkára alkalmas állapotban - az Varnholt  "
                            "Fabrications  Limited  Mo-i  Fiók-"));

    // A text from the settings replaces the built-in one: the bar separates the lines, and the two
    // marks are replaced by the year and the number of days passed in.
    installSettings().set(setting::IgazolatlanErtesitoSzoveg, "Első sor|*?EVSZAM: *?NAPOK nap");
    EXPECT_EQ(IgazolatlanErtesitoSorok(104),
              (std::vector<std::string>{"Első sor", "2025: 104 nap"}));
    // The customer's code still matches, so the different tax number alone must keep the notice
    // away.
    ZorqYrek.adosz.set("99999999-2-42");
    jrmunka({});
    EXPECT_EQ(talalt(sorai(nyomtat(2)), "Első sor"), "") << "another company";
}

}  // namespace
