// The monthly posting: the summary lines (sum per accounts and work number,
// the text of the group's first line, "Adókedvezmények", none for a zero
// sum, the bank lines), the order of the work file, KONTIROZ.DTA byte for
// byte in both of its kinds, a target that cannot take the file, the
// monthly list, the remembered folder, and the yearly list with and without
// the monthly breakdown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"
#include "transfers/posting/KontirEves.h"
#include "transfers/posting/KontirFile.h"

namespace lbx::test {
namespace {

// Follows the posting from single work records to the finished files. The plain tests hand records
// made by munkaSor() straight to the steps: the summing, the sort, the making of posting records
// and the yearly adding up. The KontirTeszt tests run KontirFeladas() on a written test year and
// read KONTIROZ.DTA back from the folder cel, so iras() has to come before the run. munkaSor()
// pads a code to 8 characters but leaves an empty one empty, because an empty code is what marks a
// summary line.
MUNKAtype munkaSor(const std::string& kod, const std::string& nev, double osszeg,
                   const std::string& tar, const std::string& kov, const std::string& msz = "",
                   const std::string& kk = "") {
    MUNKAtype r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.kod.set(kod.empty() ? "" : JobbraTolt(kod, 8));
    r.nev.set(nev);
    r.osszeg = osszeg;
    r.tar.set(tar);
    r.kov.set(kov);
    r.msz.set(msz);
    r.kkhely.set(kk);
    return r;
}

// The amount is cut to a whole number and the cost centre is left out, so a difference in either
// has to be checked on the record itself.
std::string leiras(const MUNKAtype& r) {
    return JobbLevag(r.kod.get()) + "|" + r.nev.get() + "|" + r.tar.get() + "/" + r.kov.get() +
           "|" + r.msz.get() + "|" + std::to_string(static_cast<long long>(r.osszeg));
}

std::vector<std::string> leirasok(const std::vector<MUNKAtype>& v) {
    std::vector<std::string> s;
    for (const MUNKAtype& r : v) s.push_back(leiras(r));
    return s;
}

// The text fields of the posting file carry no control byte, whatever the
// work file held; their lengths stay.
TEST(KontirRekordokTeszt, TextFieldsCarryNoControlByte) {
    // Each control byte becomes one blank, and the code is also cut from 8 characters to 7. The
    // work number's literal is in two parts because the 1 would otherwise be read as a digit of
    // the hex escape.
    const std::vector<KontirozRek> r =
        KontirRekordok({munkaSor("11\x01", "Alap\r\nb\xC3\xA9r\x1a", 1000, "54\t1", "47\n",
                                 "M\x02"
                                 "1")},
                       3, false);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kod.raw(), "11     ");
    EXPECT_EQ(r[0].msz.raw(), "M 1");
    EXPECT_EQ(r[0].nev.raw(), "Alap  b\xE9r ");
    EXPECT_EQ(r[0].tar.raw(), "54 1");
    EXPECT_EQ(r[0].kov.raw(), "47 ");
    EXPECT_EQ(r[0].honap, 3);
}

TEST(KontirOsszesitesTeszt, OneSummaryPerAccountsAndWorkNumberInTheSortedOrder) {
    // 4101 and 4102 cancel out and 4103 is 0 itself, so neither 1/2 nor 3/4 gets a summary. One
    // BANK line shares 541/471 with the wages, the other has a pair of accounts of its own.
    std::vector<MUNKAtype> sorok = {
        munkaSor("1101", "Alapbér", 300000, "541", "471"),
        munkaSor("1101", "Alapbér", 1000, "541", "471", "A"),
        munkaSor("1120", "Pótlék", 70000, "541", "471"),
        munkaSor("6299", "Kedvezmény", 10000, "471", "462"),
        munkaSor("6301", "Más", 500, "471", "462"),
        munkaSor("4101", "Plusz", 2000, "1", "2"),
        munkaSor("4102", "Mínusz", -2000, "1", "2"),
        munkaSor("4103", "Nulla", 0, "3", "4"),
        munkaSor("BANK", "Utalás bankszámlára", 5000, "541", "471"),
        munkaSor("BANK", "Utalás bankszámlára", 9000, "4710", "3840"),
    };
    // With false the BANK lines are left out, yet 541/471 sums to 300000 + 70000 + 5000 = 375000.
    // The 471/462 group gives 10000 + 500 = 10500.
    std::vector<MUNKAtype> k = KontirOsszesites(sorok, false);
    MunkaRendezes(k);
    EXPECT_EQ(leirasok(k), (std::vector<std::string>{
                               "4101|Plusz|1/2||2000",
                               "4102|Mínusz|1/2||-2000",
                               "4103|Nulla|3/4||0",
                               "|Adókedvezmények|471/462||10500",
                               "6299|Kedvezmény|471/462||10000",
                               "6301|Más|471/462||500",
                               "|Alapbér|541/471||375000",  // the bank amount stays in the sum
                               "1101|Alapbér|541/471||300000",
                               "1120|Pótlék|541/471||70000",
                               "|Alapbér|541/471|A|1000",
                               "1101|Alapbér|541/471|A|1000",
                           }));
    k = KontirOsszesites(sorok, true);
    MunkaRendezes(k);
    // The 11 lines above, the two BANK lines and a summary for 4710/3840 make 14.
    ASSERT_EQ(k.size(), 14u);
    EXPECT_EQ(leiras(k[6]), "|Utalás bankszámlára|4710/3840||9000");
    EXPECT_EQ(leiras(k[7]), "BANK|Utalás bankszámlára|4710/3840||9000");
    EXPECT_EQ(leiras(k[11]), "BANK|Utalás bankszámlára|541/471||5000");
}

class KontirTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        // A fixed day, so that what the runs take from today's date is the same whenever the tests
        // run.
        MaiDatum = "2025.04.10";
        ev.kont = {kontRekord("1101", "Alapbér", "541", "471"),
                   kontRekord("1120", "Pótlék", "541", "471"),
                   kontRekord("6299", "Kedvezmény", "471", "462"),
                   kontRekord("BANK", "Utalás bankszámlára", "4710", "3840")};
        ev.jogcimek.push_back(jogcimRekord("1120", "Műszakpótlék", 0, 0));
        ev.jogcimek.push_back(jogcimRekord("6299", "Családi kedvezmény", 0, 0));
        // This code has no row in ev.kont, so its lines come out without accounts. With 8
        // characters it is also one longer than the code field of the posting file.
        ev.jogcimek.push_back(jogcimRekord("12345678", "Hosszú kódú jogcím", 0, 0));
        ev.lapBeallitas(60, 11, 9, 7);
        cel = pathJoin({dir->path(), "konyveles"});
        makeFolders(cel);
    }
    // March: employee 1 with 1101, 1120, 6299 and her net pay to the bank;
    // employee 2 with a code without setting.
    void marcius() {
        ev.eredmeny(3, 1, 370000);
        ev.sor(3, 1, "1101", 300000);
        ev.sor(3, 1, "1120", 70000);
        ev.sor(3, 1, "6299", 10000);
        ev.bankszamlak.push_back(bankszamlaRekord(1, 0, 100));
        ev.eredmeny(3, 2, 1000);
        ev.sor(3, 2, "12345678", 1000);
    }
    // With osszesito the posting file gets the summary records, without it the detail lines. A
    // month of 13 or 0 asks for the yearly list instead.
    KontirParameterek param(int honap, bool osszesito = true) const {
        KontirParameterek p;
        p.honap = honap;
        p.utvonal = cel;
        p.osszesito = osszesito;
        return p;
    }
    std::string kontiroz() const { return readFile(pathJoin({cel, "KONTIROZ.DTA"})); }
    std::vector<KontirozRek> kontirozRekordok() const {
        return rekordokOlvasasa<KontirozRek>(pathJoin({cel, "KONTIROZ.DTA"}));
    }
    std::string cel;
};

TEST_F(KontirTeszt, MonthWritesTheSummariesToThePostingFileAndPrintsTheList) {
    marcius();
    iras();
    KontirFeladas(param(3));
    EXPECT_EQ(elonezetek(), 1);
    const std::vector<KontirozRek> r = kontirozRekordok();
    // The records come in the order of their accounts: the one without any, then 471/462, then
    // 541/471 with 300000 + 70000 = 370000. The bank transfer on 4710/3840 does not get into the
    // file.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].tar.empty() && r[0].kov.empty());  // the code without setting
    EXPECT_EQ(r[0].osszeg, 1000);
    EXPECT_EQ(r[1].nev.get(), "Adókedvezmények");
    EXPECT_EQ(r[1].osszeg, 10000);
    EXPECT_EQ(JobbLevag(r[2].nev.get()), "Alapbér");
    EXPECT_EQ(r[2].osszeg, 370000);
    EXPECT_TRUE(r[2].kod.empty());
    EXPECT_TRUE(goldenEgyezik(kontiroz(), "kontiroz_osszesito.dta"));
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "kontir_havi_lista.txt"));
    // WyqUTV.TXT is not the run's business.
    EXPECT_FALSE(fileExists(findPath(pathJoin({szintKonyvtar(Szint::C), "WyqUTV.TXT"}))));
}

TEST_F(KontirTeszt, DetailRunWritesTheLinesWithACodeCutToSeven) {
    marcius();
    iras();
    KontirFeladas(param(3, false));
    const std::vector<KontirozRek> r = kontirozRekordok();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kod.raw(), "1234567");
    EXPECT_EQ(r[1].kod.raw(), "6299   ");
    EXPECT_EQ(r[2].kod.raw(), "1101   ");
    EXPECT_EQ(r[2].honap, 3);
    EXPECT_EQ(r[2].tar.get(), "541");
    EXPECT_EQ(r[3].osszeg, 70000);
    EXPECT_TRUE(goldenEgyezik(kontiroz(), "kontiroz_reszletes.dta"));
}

TEST_F(KontirTeszt, SplitByWorkNumberCollectsEachWorkNumberWithItsSummaries) {
    marcius();
    // Shares of 60 and 40 per cent: the 10000 of 6299 splits into 6000 and 4000, the 370000 on
    // account 541 into 222000 and 148000.
    ev.mszh[3] = {mszhRekord(1, 1, "A", 60), mszhRekord(1, 1, "B", 40)};
    iras();
    KontirParameterek p = param(3);
    p.mszBontva = true;
    p.emsz = "C";  // not used with the split
    p.irsz = "1111";
    KontirFeladas(p);
    std::vector<std::string> s;
    for (const KontirozRek& r : kontirozRekordok())
        s.push_back(r.msz.get() + ":" + r.tar.get() + ":" +
                    std::to_string(static_cast<long long>(r.osszeg)));
    EXPECT_EQ(
        s, (std::vector<std::string>{"A:471:6000", "A:541:222000", "B:471:4000", "B:541:148000"}));
    // The literal is split after \x01 because the A that follows is a hex digit and would join the
    // escape. The line names the postal code and the split, but not C.
    EXPECT_EQ(elofordulas(nyomtatas(), fromUtf8("\x01"
                                                "A kimutatás szűkítve \"1111\" irányítószámra, "
                                                " munkaszámra bontva\x02")),
              1u);
}

TEST_F(KontirTeszt, EmptyMonthReplacesThePostingFileWithAnEmptyOne) {
    marcius();
    iras();
    KontirFeladas(param(3));
    ASSERT_FALSE(kontiroz().empty());
    // April has no rows: the March file must not be left in the folder, and the list is still
    // shown.
    KontirFeladas(param(4));
    EXPECT_EQ(kontiroz(), "");
    EXPECT_EQ(elonezetek(), 2);
}

TEST_F(KontirTeszt, TargetThatCannotTakeTheFileStopsTheRunBeforeThePreview) {
    marcius();
    iras();
    KontirFeladas(param(3));
    const std::string elotte = kontiroz();
    // The side file's name is taken by a folder that cannot be removed.
    makeFolders(pathJoin({cel, "KONTIROZ.DTA.uj", "foglalt"}));
    EXPECT_THROW(KontirFeladas(param(3, false)), IOError);
    // The posting file comes before the preview, so a failed write leaves the old file as it was
    // and the preview count at 1.
    EXPECT_EQ(kontiroz(), elotte);
    EXPECT_EQ(elonezetek(), 1);
    KontirParameterek p = param(3);
    p.utvonal = pathJoin({cel, "nincs"});
    EXPECT_THROW(KontirFeladas(p), IOError);
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(KontirTeszt, RememberedFolderEndsInTheSeparatorAndDefaultsToTheCompanyFolder) {
    iras();
    const std::string c = szintKonyvtar(Szint::C);
    // The blanks around the path are dropped and a separator is added; the same text goes to
    // WyqUTV.TXT with a line end.
    EXPECT_EQ(WyqUtvonalMentes("  " + cel + "  "), cel + "/");
    EXPECT_EQ(readFile(pathJoin({c, "WyqUTV.TXT"})), cel + "/\r\n");
    EXPECT_EQ(WyqUtvonalMentes(""), c + "/");
    // The question is answered with no, which brings the message, yet the path is returned and
    // remembered all the same.
    ui->expectAskYes(pathJoin({cel, "uj"}) + " könyvtár nem létezik! Létrehozzam?", false);
    ui->expectMessage("Nem létező útvonal! Így nem lesz jó a feladás!");
    EXPECT_EQ(WyqUtvonalMentes(pathJoin({cel, "uj"})), pathJoin({cel, "uj"}) + "/");
    EXPECT_EQ(readFile(pathJoin({c, "WyqUTV.TXT"})), pathJoin({cel, "uj"}) + "/\r\n");
    EXPECT_TRUE(ui->done());
}

TEST(KontirEvesGyujtesTeszt, DetailLinesAddUpByCodeAccountsWorkNumberAndCostCentre) {
    std::vector<EVESMUNKAtype> e;
    // The line without a code and the line of 0 are passed over, so January leaves one record.
    EvesHozzaadas(
        e, 1,
        {munkaSor("1101", "Alapbér", 100, "541", "471"), munkaSor("", "Alapbér", 100, "541", "471"),
         munkaSor("1120", "Pótlék", 0, "541", "471")});
    EvesHozzaadas(e, 3,
                  {munkaSor("1101", "Alapbér", 200, "541", "4711"),
                   munkaSor("1101", "Alapbér", 50, "541", "471", "", "KK1"),
                   munkaSor("1101", "Alapbér", 30, "541", "471")});
    ASSERT_EQ(e.size(), 3u);
    // havi is indexed from 0: January is havi[0], March is havi[2]. The March line of 30 agrees
    // with the January record in code, accounts, work number and cost centre and is added to it,
    // while 4711 and KK1 open records of their own.
    EXPECT_EQ(e[0].havi[0], 100);
    EXPECT_EQ(e[0].havi[2], 30);
    EXPECT_EQ(e[1].kov.get(), "4711");
    EXPECT_EQ(e[1].havi[2], 200);
    EXPECT_EQ(e[2].kkhely.get(), "KK1");
}

TEST_F(KontirTeszt, YearlyListWithAndWithoutTheMonthlyBreakdown) {
    ev.eredmeny(1, 1, 300000);
    ev.sor(1, 1, "1101", 300000);
    marcius();
    iras();
    KontirParameterek p = param(13);
    KontirFeladas(p);
    EXPECT_EQ(elonezetek(), 1);
    // One record for each of 1101, 1120, 6299 and 12345678: January's 300000 goes into the same
    // 1101 record as March's, and the bank transfer gets none.
    EXPECT_EQ(rekordokOlvasasa<EVESMUNKAtype>(EVESMUNKAutvonal()).size(), 4u);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "kontir_eves_lista.txt"));
    EXPECT_EQ(elofordulas(nyomtatas(), fromUtf8("Éves könyvelés feladás 2025. év\x02")), 1u);
    // The breakdown: three lines a record, the page test after them; a page
    // that the last record fills ends the list with a page of the header.
    ev.lapBeallitas(9, 11, 11, 7);
    iras();
    p.haviBontas = true;
    p.honap = 0;
    // Month 0 gives the yearly list just as 13 does above.
    KontirFeladas(p);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "kontir_eves_bontas.txt"));
}

}  // namespace
}  // namespace lbx::test
