// The teacher payroll workbook: one summed row per employee and month in the
// employee-file order, the identifier's three texts, the pay-item groups by
// prefix, the working time of the last counted result, the formats and the
// total row; a result outside its work data's validity counts in F-J only.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/tanari/TanariXLSX.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/XlsxVisszaolvasas.h"

namespace lbx::test {
namespace {

// Builds a small school payroll on disk, runs the teacher export and checks both sheets of the
// workbook read back. The static helpers make zeroed records, and iras writes them as the yearly
// and monthly files that the export opens. Pay items and working times copy their keys from a
// result, which ties them to it. Files have to be written after SetUp has chosen the year and
// before futtatas is called. The last test calls the splitting of identifiers and the grouping of
// codes directly.
template <class T>
T nulla() {
    T r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

// Creates the file anew with exactly the given records in the given order, each sizeof(T) bytes
// long. It is closed before returning, so the export can open it afterwards.
template <class T>
void iras(const std::string& utvonal, const std::vector<T>& r) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    f.create();
    f.replaceAll(r);
    f.close();
}

class TanariTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        // The year has to be set up before d is worked out from EvSzam below, as the test files go
        // into that year's folder.
        cegEv();
        ki = *dir / "ki";
        makeFolders(ki);
        d = adatEvKonyvtar(EvSzam);
    }
    static DRtype dolgozo(int ssz, const char* nev, const char* azon) {
        DRtype r = nulla<DRtype>();
        r.ssz = ssz;
        r.vez_nev1.set(nev);
        r.ker_nev1.set("Tanár");
        r.okt_azon.set(azon);
        return r;
    }
    // The deductions follow from the gross pay, so sums are easy to check: 100000 and 50000
    // together give a tax of 22500, a contribution of 27750 and, after both, 99750 in column I.
    static BJtype eredmeny(int ssz, int jvssz, int hanyadik, double brutto) {
        BJtype b = nulla<BJtype>();
        b.ssz = ssz;
        b.jvssz = jvssz;
        b.JVMssz = 1;
        b.hanyadik = hanyadik;
        b.brutto = brutto;
        b.szjam = brutto * 0.15;
        b.TBjarUj = brutto * 0.185;
        b.SzocAdo = brutto * 0.13;
        // The half cent shows when rounding happens: two results add up to 2001.11 in AH4, whereas
        // rounding each to 1000.56 first would give 2001.12.
        b.tavoldij = 1000.555;
        return b;
    }
    // The four key fields are taken from the result, so the item counts for that one result and
    // shares its fate if the result is left out.
    static JRtype jogcim(const BJtype& b, const char* kod, double ertek) {
        JRtype r = nulla<JRtype>();
        r.ssz = b.ssz;
        r.jvssz = b.jvssz;
        r.JVMssz = b.JVMssz;
        r.hanyadik = b.hanyadik;
        r.kod.set(kod);
        r.sz_ert = ertek;
        return r;
    }
    static HMItype munkaido(const BJtype& b, int ledolgozott) {
        HMItype h = nulla<HMItype>();
        h.ssz = b.ssz;
        h.jvssz = b.jvssz;
        h.JVMssz = b.JVMssz;
        h.hanyadik = b.hanyadik;
        h.munkanap = 21;
        // The first counter is expected in column W and the second, the worked days, in column Y;
        // munkanap goes to X between them.
        h.szamlalo[0] = 31;
        h.szamlalo[1] = ledolgozott;
        return h;
    }
    static JVMtype munkaadat(int ssz, int jvssz, const char* kezd) {
        JVMtype j = nulla<JVMtype>();
        j.ssz = ssz;
        j.jvssz = jvssz;
        j.JVMssz = 1;
        j.ErvKezd.set(kezd);
        // An end date with only its dots is an unset one: the work data stays valid from ErvKezd
        // onwards.
        j.ErvVege.set("    .  .  ");
        return j;
    }
    XlsxFuzet futtatas(int idoszak) {
        XLSexportErtekek p{.EUtvonal = ki, .Efilenev = "Tanari_elszamolas.xlsx"};
        p.CBidoszak = idoszak;
        // The message has to be announced before the export shows it; done() then confirms that it
        // really appeared.
        ui->expectMessage("A fájl mentése megtörtént.");
        EXPECT_TRUE(TanariXLSXbe(p));
        EXPECT_TRUE(ui->done());
        XlsxFuzet f = xlsxVisszaolvasas(ki + "/Tanari_elszamolas.xlsx");
        EXPECT_TRUE(f.ok) << f.hiba;
        return f;
    }
    std::string ki, d;
};

TEST_F(TanariTeszt, TheRowsFollowTheEmployeesMonthAfterMonth) {
    iras(pathJoin({d, "DOLGADAT.DTA"}),
         std::vector<DRtype>{dolgozo(1, "Első", "x#123;T;FT"), dolgozo(2, "=A1", "#A"),
                             dolgozo(3, "Nincs", "")});
    // The work data of employee 2 starts in April, so the March result m3 falls before it and the
    // May result inside it.
    iras(pathJoin({d, "JOGVMUNK.DTA"}),
         std::vector<JVMtype>{munkaadat(1, 1, "2025.01.01"), munkaadat(1, 2, "2025.01.01"),
                              munkaadat(2, 1, "2025.04.01")});
    const BJtype m1 = eredmeny(1, 1, 1, 100000), m2 = eredmeny(1, 2, 1, 50000),
                 m3 = eredmeny(2, 1, 1, 80000), maj = eredmeny(2, 1, 2, 90000);
    // Employee 2 stands first in the file on purpose: the rows must follow the employee file, not
    // the order of the results.
    iras(haviFajl(d, "BERJ", 3), std::vector<BJtype>{m3, m1, m2});
    // The codes "11043" and "110431" share a beginning but belong to different columns, S and T.
    // The 1000.4 is expected as 1000. The 700 of m3 must not appear, since that result is outside
    // the validity of its work data.
    iras(haviFajl(d, "BERD", 3),
         std::vector<JRtype>{jogcim(m1, "11043", 1000.4), jogcim(m2, "110431", 500),
                             jogcim(m2, "1706", 300), jogcim(m3, "1706", 700)});
    iras(haviFajl(d, "HMID", 3),
         std::vector<HMItype>{munkaido(m1, 15), munkaido(m2, 6), munkaido(m3, 9)});
    iras(haviFajl(d, "BERJ", 5), std::vector<BJtype>{maj});

    const XlsxFuzet f = futtatas(13);
    ASSERT_EQ(f.lapok.size(), 2u);
    const XlsxLap& b = f.lap("Base");
    const XlsxLap& e = f.lap("Extended");
    // March: employee 1 summed, employee 2 (work data from April) in F-J only; May: employee 2.
    EXPECT_EQ(b.sor(4),
              (std::vector<std::string>{"e:", "s:Első Tanár", "s:123", "s:T", "s:FT", "n:150000",
                                        "n:22500", "n:27750", "n:99750", "n:19500",
                                        "e:", "e:", "n:300", "n:0", "e:", "n:0", "n:0"}));
    // A surname starting with an equals sign stays a text and is not turned into a formula.
    EXPECT_EQ(b.ertek("B5"), "s:=A1 Tanár");
    EXPECT_EQ(b.ertek("C5"), "s:A");
    EXPECT_EQ(b.ertek("D5"), "e:");
    EXPECT_EQ(b.ertek("F5"), "n:80000");
    EXPECT_EQ(b.ertek("M5"), "n:0");
    EXPECT_EQ(b.ertek("F6"), "n:90000");
    // April has no row, so May follows March directly in row 6. Row 7 is left blank and the total
    // stands in row 8, two below the last data row; its 320000 is 150000 + 80000 + 90000.
    EXPECT_EQ(b.ertek("B7"), "e:");
    EXPECT_EQ(e.ertek("S4"), "n:1000");
    EXPECT_EQ(e.ertek("T4"), "n:500");
    EXPECT_EQ(e.ertek("W4"), "n:31");
    EXPECT_EQ(e.ertek("X4"), "n:21");
    EXPECT_EQ(e.ertek("Y4"), "n:6");  // the last counted result's working time
    EXPECT_EQ(e.ertek("W5"), "n:0");
    EXPECT_EQ(e.ertek("AH4"), "n:2001.11");
    EXPECT_EQ(b.ertek("C3"), "s:Külső azonosító");
    EXPECT_EQ(b.ertek("G2"), "s:6101");
    EXPECT_EQ(e.ertek("F2"), "s:1101");
    EXPECT_EQ(b.ertek("B8"), "s:Összesen");
    EXPECT_EQ(b.cella("F8").formula, "=SUM(F4:F6)");
    EXPECT_EQ(b.ertek("F8"), "n:320000");
    EXPECT_EQ(e.cella("U8").formula, "=SUM(U4:U6)");
    EXPECT_EQ(b.cella("K8").formula, "=SUM(K4:K6)");
    EXPECT_EQ(b.cella("B6").kitoltes, "FFFFCC");
    EXPECT_EQ(b.cella("B6").betuszin, "008000");
    EXPECT_EQ(e.cella("W4").kitoltes, "00B0F0");
    EXPECT_EQ(e.cella("AH6").kitoltes, "92D050");
    EXPECT_EQ(b.cella("F8").kitoltes, "");
    EXPECT_TRUE(b.cella("I4").felkover);
    EXPECT_EQ(b.cella("D4").igazitas, "center");
    EXPECT_EQ(b.cella("L4").vonalJobb, "");
    EXPECT_EQ(b.cella("K4").vonalJobb, "thin");
    EXPECT_TRUE(goldenEgyezik(fromUtf8(xlsxLenyomat(f)), "tanari_elszamolas.txt"));
    // The work copies stay in the program folder.
    EXPECT_TRUE(fileExists(pathJoin({masolatEvKonyvtar(EvSzam), "BERJ04MUNKA.DTA"})));
}

TEST_F(TanariTeszt, WithoutResultsTheTotalRowIsRowFive) {
    const XlsxFuzet f = futtatas(3);
    const XlsxLap& b = f.lap("Base");
    EXPECT_EQ(b.ertek("B5"), "s:Összesen");
    // With no data the last data row counts as 3, the heading row, so the total lands in row 5 and
    // its range runs backwards, from 4 to 3. The stored value still has to be 0.
    EXPECT_EQ(b.cella("F5").formula, "=SUM(F4:F3)");
    EXPECT_EQ(b.ertek("F5"), "n:0");
    EXPECT_EQ(b.cella("B3").kitoltes, "FFFFCC");
    EXPECT_EQ(b.cella("B3").vonalJobb, "thin");
}

TEST_F(TanariTeszt, IdentifiersAndCodesAreSplitAsTheSchoolKeepsThem) {
    struct Eset {
        const char* azon;
        const char* c;
        const char* d;
        const char* e;
    };
    // Text up to the # is dropped and the rest is split at the semicolons. Missing parts stay
    // empty, a fourth part is ignored, surrounding spaces are removed, and an identifier without a
    // # gives three empty texts.
    for (const Eset& x : std::vector<Eset>{{"x#123;T;FT", "123", "T", "FT"},
                                           {" #A ", "A", "", ""},
                                           {"nincs", "", "", ""},
                                           {"a#1;2;3;4", "1", "2", "3"}}) {
        const TanariAzonosito a = TanariAzonositoBontas(x.azon);
        EXPECT_EQ(a.iSams, x.c) << x.azon;
        EXPECT_EQ(a.kategoria, x.d) << x.azon;
        EXPECT_EQ(a.alkategoria, x.e) << x.azon;
    }
    // A group is found by the beginning of the code, so "1104312" belongs with "110431". As
    // "11043" is also a group, the longer beginning has to win over the shorter one. A code of no
    // group gives -1.
    EXPECT_EQ(TanariCsoport("110431"), TanariCsoport("1104312"));
    EXPECT_NE(TanariCsoport("110431"), TanariCsoport("11043"));
    EXPECT_EQ(TanariCsoport("9999"), -1);
}

}  // namespace
}  // namespace lbx::test
