// The income and contribution table: the columns and both pairs of formulas,
// the work-number share, the pages of 40 rows with running totals in the
// print and in xlsmunka.txt, the workbook read back with openpyxl, and the
// question before an existing workbook is replaced.
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/tables/JovedelemJarulek.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"
#include "tests/support/XlsxVisszaolvasas.h"

namespace lbx::test {
namespace {

// Expected once in each run that gets as far as the employees, because the year holds employee 9
// without an employee record. A run refused for its month does not show it.
const std::string NINCS =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

// The tests set up results, call iras() and then run the table through futtat(), which also
// expects the message above; the print comes back from nyomtatas(), the text behind the workbook
// from xlsmunka(). That text is written for a printed run too, so the sums can be checked there
// without opening a workbook.
class JovJarTeszt : public RiportTeszt {
  protected:
    static JovJarErtekek idoszak(int tol, int ig, const std::string& irsz = "") {
        JovJarErtekek p;
        p.CBkezdHo = tol;
        p.CBvegeHo = ig;
        p.EIRSZ = irsz;
        p.EDatum = "2025.04.10";
        return p;
    }
    void futtat(const JovJarErtekek& p, const std::string& msz = "", bool excelbe = false,
                const std::string& cel = "") {
        ui->expectMessage(NINCS);
        JovedelemEsJarulekTabla(p, msz, !excelbe, excelbe, cel);
    }
    static std::string xlsmunka() { return toUtf8(readFile(JovJarMunkaFajl())); }
    // Only text closed by a line end becomes a line; a rest after the last one is dropped.
    static std::vector<std::string> sorok(const std::string& s) {
        std::vector<std::string> v;
        for (std::size_t p = 0, e; (e = s.find("\r\n", p)) != std::string::npos; p = e + 2)
            v.push_back(s.substr(p, e - p));
        return v;
    }
    // March and April of employees 1 and 2: the old formulas for 1, the new
    // for 2, sick leave and sick pay with their days.
    void tavasz() {
        // Both months are alike, so each sum for the period is twice the amount given here.
        for (int m : {3, 4}) {
            BJtype& a = ev.eredmeny(m, 1, 300000);
            a.nyugdd = 30000;
            a.egbiztd = 21000;
            a.szjam = 45000;
            a.SzocAdo = 39000;
            a.EKHOalap = 6.25;  // 0.2 x 12.5 = 2.5 rounds to 2
            a.SzocKedv = 1000;
            a.betegsz = 10000;
            a.tappenz = 5000;
            a.kifizj = 700;
            BJtype& b = ev.eredmeny(m, 2, 200000);
            // The deductions of employee 2 for a month are 37000 - 2000 + 30000 + 500 = 65500, of
            // which the individual contributions are 65000: the 500 belongs only to the first. For
            // two months that makes the 131000 and 130000 looked for below.
            b.TBjarUj = 37000;
            b.csalkedvjar_t = 2000;
            b.szjam = 30000;
            b.egyeble = 500;
            b.SzocAdo = 26000;
            b.SzocKedv = 3000;
            // Without this flag 2 x 3000 would come off the 52000, as the 1000 a month does for
            // employee 1.
            b.COVSzocKedv = 1;
            HMItype h{};
            h.ssz = 1;
            h.jvssz = 1;
            h.JVMssz = 1;
            // 2 and 3 days a month give the 4 and 6 of the period.
            h.szamlalo[hmiSzamlalo::betegszab] = 2;
            h.szamlalo[hmiSzamlalo::tappenz] = 3;
            ev.hmid[m].push_back(h);
        }
    }
};

TEST_F(JovJarTeszt, ColumnsFormulasAndTheTextOfTheWorkbook) {
    tavasz();
    iras();
    futtat(idoszak(3, 4));
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "jovjar_tavasz.txt"));
    EXPECT_EQ(elonezetek(), 1);
    const std::vector<std::string> x = sorok(xlsmunka());
    ASSERT_GE(x.size(), 5u);
    // Three lines come before the data: this one, the head and the column titles. Employees start
    // at x[3].
    EXPECT_EQ(x[0], "2");
    EXPECT_EQ(x[1], "Dátum: \t2025.04.10\tIdőintervallum: 2025. Március - Április\t");
    // employee 1: deductions 60 000 + 42 000 + 90 000, net 600 000 + 1 400 - that,
    // employer's 78 000 + 2 - 2 000
    EXPECT_EQ(x[3], "1\tKiss Anna\t1\t" + FixpontosSzoveg(600000, 12, 0) + "\t" +
                        FixpontosSzoveg(1400, 12, 0) + "\t" + FixpontosSzoveg(192000, 12, 0) +
                        "\t" + FixpontosSzoveg(409400, 12, 0) + "\t" +
                        FixpontosSzoveg(76002, 12, 0) + "\t" + FixpontosSzoveg(192000, 12, 0) +
                        "\t" + FixpontosSzoveg(0, 12, 0) + "\t      4\t" +
                        FixpontosSzoveg(20000, 12, 0) + "\t      6\t" +
                        FixpontosSzoveg(10000, 12, 0));
    // employee 2: the new pair; the allowance against the employer's tax left
    // in because of COVSzocKedv
    EXPECT_EQ(x[4].rfind("2\tNagy Béla\t1\t" + FixpontosSzoveg(400000, 12, 0), 0), 0u);
    EXPECT_NE(x[4].find("\t" + FixpontosSzoveg(131000, 12, 0) + "\t"), std::string::npos);
    EXPECT_NE(x[4].find("\t" + FixpontosSzoveg(52000, 12, 0) + "\t"), std::string::npos);
    EXPECT_NE(x[4].find("\t" + FixpontosSzoveg(130000, 12, 0) + "\t"), std::string::npos);
    EXPECT_EQ(x.back().rfind("Összesen:\t\t\t" + FixpontosSzoveg(1000000, 12, 0), 0), 0u);
}

// 2025 law: a month of the TB contribution may carry the separate 10 %
// pension contribution of a childcare fee. Kiss Anna in March: 300 000 of
// wage and 100 000 of childcare fee; TB contribution 18,5 % x 300 000 =
// 55 500, pension contribution 10 % x 100 000 = 10 000, income tax 45 000.
// Deductions and individual contributions 55 500 + 10 000 + 45 000 = 110 500,
// net 400 000 - 110 500 = 289 500.
TEST_F(JovJarTeszt, ThePensionContributionOfAChildcareFeeBesideTheTbContribution) {
    BJtype& a = ev.eredmeny(3, 1, 400000);
    // The wage part alone, 400000 - 100000; the gross above holds both.
    a.TBalapUj = 300000;
    a.TBjarUj = 55500;
    a.anyugdd = 100000;
    a.nyugdd = 10000;
    a.szjam = 45000;
    iras();
    futtat(idoszak(3, 3));
    const std::vector<std::string> x = sorok(xlsmunka());
    ASSERT_GE(x.size(), 4u);
    EXPECT_EQ(x[3].rfind("1\tKiss Anna\t1\t" + FixpontosSzoveg(400000, 12, 0) + "\t" +
                             FixpontosSzoveg(0, 12, 0) + "\t" + FixpontosSzoveg(110500, 12, 0) +
                             "\t" + FixpontosSzoveg(289500, 12, 0) + "\t",
                         0),
              0u)
        << x[3];
    // 110500 stands twice in the line, as deductions and as individual contributions; the 0 after
    // it picks out the second.
    EXPECT_NE(
        x[3].find("\t" + FixpontosSzoveg(110500, 12, 0) + "\t" + FixpontosSzoveg(0, 12, 0) + "\t"),
        std::string::npos)
        << x[3];
}

TEST_F(JovJarTeszt, AWorkNumberTakesTheMonthsShareAndBlanksTheDays) {
    tavasz();
    // A12 only begins like A1. Were it counted, employee 1 would have 150 % of March instead of
    // 50.
    ev.mszh[3] = {mszhRekord(1, 1, "A12", 100), mszhRekord(1, 1, "A1", 50)};
    ev.mszh[4] = {mszhRekord(2, 1, "A1", 100)};
    ev.eredmeny(3, 3, 333.33);
    ev.mszh[3].push_back(mszhRekord(3, 1, "A1", 50));
    iras();
    futtat(idoszak(3, 4), " A1 ");
    const std::string k = toUtf8(nyomtatas());
    EXPECT_NE(k.find(Kozepre("Szűkítve \"A1\" munkaszámra", 90)), std::string::npos);
    const std::vector<std::string> x = sorok(xlsmunka());
    EXPECT_EQ(x[1],
              "Dátum: \t2025.04.10\tIdőintervallum: 2025. Március - Április\tSzűkítve "
              "\"A1\" munkaszámra");
    // 1: March at 50 % (not A12), April nothing; 2: April whole; 3: 166.665 -> 166.67
    EXPECT_EQ(x[3].rfind("1\tKiss Anna\t1\t" + FixpontosSzoveg(150000, 12, 0), 0), 0u);
    // Days are not split by work number: both day columns are seven blanks, while the sick leave
    // amount between them is halved, 10000 x 0.5 = 5000.
    EXPECT_NE(x[3].find("\t       \t" + FixpontosSzoveg(5000, 12, 0) + "\t       \t"),
              std::string::npos);
    EXPECT_EQ(x[4].rfind("2\tNagy Béla\t1\t" + FixpontosSzoveg(200000, 12, 0), 0), 0u);
    EXPECT_EQ(x[5].rfind("3\tTóth Csaba\t1\t" + FixpontosSzoveg(167, 12, 0), 0), 0u);
    EXPECT_NE(k.find(OsszegFormaz(12, 0, 166.67 + 350000)), std::string::npos);
}

TEST_F(JovJarTeszt, FortyRowsAPageWithRunningTotals) {
    // 35 employees of 1000 each make the 35000 at the foot of page 1; the five ready-made ones add
    // nothing to it.
    for (Integer ssz = 10; ssz < 45; ++ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Próba", std::to_string(ssz)));
        ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
        ev.eredmeny(5, ssz, 1000);
    }
    // 5 + 35 = 40 printed rows (and 9 without employee skipped), then the 41st
    ev.dolgozok.push_back(nevesDolgozo(45, "Utolsó", "Sor"));
    ev.jogviszonyok.push_back(jogviszonyRekord(45, 1, 0, "2024.01.01"));
    ev.munkaadatok.push_back(munkaadatRekord(45, 1, 1, "2024.01.01"));
    ev.eredmeny(5, 45, 7);
    iras();
    futtat(idoszak(5, 5));
    const std::string k = toUtf8(nyomtatas());
    const std::size_t lap2 = k.find(" Oldal:  2");
    ASSERT_NE(lap2, std::string::npos);
    const std::string elso = k.substr(0, lap2);
    EXPECT_EQ(elofordulas(elso, "Összesen:"), 1u);
    EXPECT_NE(elso.find(OsszegFormaz(12, 0, 35000)), std::string::npos);
    EXPECT_NE(k.substr(lap2).find("Utolsó Sor"), std::string::npos);
    // The total runs on over the pages: 35000 + 7, not 7 alone.
    EXPECT_NE(k.substr(lap2).find(OsszegFormaz(12, 0, 35007)), std::string::npos);
    EXPECT_EQ(k.back(), '\x0c');
    const std::vector<std::string> x = sorok(xlsmunka());
    // 3 lines at the top, 40 employees, the total of page 1, the 41st employee, the final total.
    ASSERT_EQ(x.size(), 3u + 40 + 1 + 1 + 1);
    // Employees take x[3] to x[42], so the page total comes next.
    EXPECT_EQ(x[43].rfind("Összesen:\t\t\t" + FixpontosSzoveg(35000, 12, 0), 0), 0u);
    EXPECT_EQ(x[44].rfind("45\tUtolsó Sor", 0), 0u);
}

TEST_F(JovJarTeszt, TheWorkbookHoldsTheTextAndAnExistingOneIsKeptOnNo) {
    tavasz();
    iras();
    const std::string cel = *dir / (std::string("ki/") + JOVJAR_FAJLNEV);
    makeFolders(*dir / "ki");
    futtat(idoszak(3, 4), "", true, cel);
    EXPECT_EQ(elonezetek(), 0);
    XlsxFuzet f = xlsxVisszaolvasas(cel);
    ASSERT_TRUE(f.ok) << f.hiba;
    const XlsxLap& l = f.lapok[0];
    const std::vector<std::string> x = sorok(xlsmunka());
    // The first line of the text is not copied to the sheet: x[1] is row 1, and the first
    // employee, x[3], is row 3.
    EXPECT_EQ(l.maxSor, int(x.size()) - 1);
    // The letter before the colon is the type of the cell: text, number or date. The date and the
    // sums must arrive as real values, not as text.
    EXPECT_EQ(l.ertek("A1"), "s:Dátum: ");
    EXPECT_EQ(l.ertek("B1"), "d:2025-04-10T00:00:00");
    EXPECT_EQ(l.ertek("D2"), "s:Teljes bruttó jövedelem");
    EXPECT_TRUE(l.cella("A1").felkover);
    EXPECT_TRUE(l.cella("N2").felkover);
    EXPECT_FALSE(l.cella("A3").felkover);
    EXPECT_EQ(l.ertek("A3"), "n:1");
    EXPECT_EQ(l.ertek("B3"), "s:Kiss Anna");
    EXPECT_EQ(l.ertek("D3"), "n:600000");
    EXPECT_EQ(l.ertek("K3"), "n:4");
    // Five employees fill rows 3 to 7, so the total is in row 8.
    EXPECT_EQ(l.ertek("A8"), "s:Összesen:");
    EXPECT_EQ(l.ertek("D8"), "n:1000000");
    for (const char* o : {"A", "D", "N"}) {
        EXPECT_GE(l.szelesseg(o), 15) << o;
        EXPECT_LT(l.szelesseg(o), 16) << o;
    }

    const std::string elotte = readFile(cel);
    // No comes first, while the workbook is still the one read into elotte. The period is March
    // alone, so the Yes that follows gives different bytes, and the comparison tells replaced from
    // kept.
    for (bool igen : {false, true}) {
        ui->expectMessage(NINCS).expectAsk("A(z) \"" + cel + "\" fájl már létezik. Felülírjam?",
                                           igen);
        JovedelemEsJarulekTabla(idoszak(3, 3), "", false, true, cel);
        EXPECT_EQ(readFile(cel) == elotte, !igen);
    }
}

TEST_F(JovJarTeszt, MonthZeroIsRefusedAndTheFolderIsRemembered) {
    iras();
    // The refusal comes before the employees are read: the message about missing employee data is
    // not expected here.
    ui->expectMessage("Válasszon hónapot!");
    JovedelemEsJarulekTabla(idoszak(0, 3), "", true, false, "");
    EXPECT_EQ(elonezetek(), 0);

    // Until a folder is saved, the default is CegKonyvtar under MunkaKonyvtar.
    EXPECT_EQ(JovJarAlapertekek().EUtvonal, pathJoin({MunkaKonyvtar, CegKonyvtar}));
    EXPECT_EQ(JovJarAlapertekek().CBkezdHo, 5);
    // Surrounding blanks and the closing backslash are cut, and the path is returned as it was
    // saved.
    EXPECT_EQ(JovJarUtvonalMentes("  C:\\Mentes\\ "), "C:\\Mentes");
    EXPECT_EQ(JovJarAlapertekek().EUtvonal, "C:\\Mentes");
    EXPECT_EQ(JovJarAlapertekek().Efilenev, JOVJAR_FAJLNEV);

    // the folder choice: an existing folder is taken, a missing one refused
    ui->expectFolder(dir->path());
    EXPECT_EQ(JovJarTallozas("C:\\Mentes"), dir->path());
    ui->expectFolder(*dir / "nincs").expectMessage("Nem létező útvonal!");
    // After a refused folder the one passed in comes back, and the remembered one stays.
    EXPECT_EQ(JovJarTallozas(dir->path()), dir->path());
    EXPECT_EQ(JovJarAlapertekek().EUtvonal, dir->path());
}

}  // namespace
}  // namespace lbx::test
