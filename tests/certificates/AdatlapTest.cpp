// The tax data sheet at termination: the pay-item rules, the opening values
// and their message, the empty sheet's code cells, kinds 47 and 48 from the
// handed-over result, and the three pages of a leaver against a golden file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/termination/Adatlap.h"
#include "certificates/termination/KilepoNyomtatas.h"
#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Adds to the leaver fixture the inputs the sheet is built from: pay items, the year's definition
// file and the opening values. In the tests below, changes to the year's results and pay items
// come before gyujtesElott(), and the sheet is assembled after it.
class AdatlapTeszt : public KilepoTeszt {
  protected:
    // Returns a reference so that a caller can fill further fields of the new item, as the rules
    // test does with ktsg_ft.
    JRtype& tetel(int ho, const std::string& kod, double ertek) {
        return ev.sor(ho, KILEPO_SSZ, kod, ertek);
    }
    // The definition file of the year with these row codes.
    void definicio(const std::vector<std::string>& kodok) {
        // The order of the codes matters, since a code's position decides the row it gets in the
        // sheet.
        std::vector<TABLADEFtype> v;
        for (const std::string& k : kodok) {
            TABLADEFtype d{};
            d.kod.set(k);
            v.push_back(d);
        }
        rekordokIrasa(szintUtvonal(Szint::D, "ADATLAP" + EvSzam + ".DEF"), v);
    }
    // Opening values of the leaver's relationship, written as the read copy.
    void nyito(const std::vector<std::pair<std::string, double>>& sorok) {
        std::vector<ADATBEtype> v;
        for (const auto& [kod, ertek] : sorok) {
            ADATBEtype a{};
            a.ssz = KILEPO_SSZ;
            a.jvssz = 1;
            a.kod.set(kod);
            // The value in slot 1 comes back in column 1 of the sheet: 1234 given for code "2" is
            // expected in ertek[2][1].
            a.ertek[1] = ertek;
            v.push_back(a);
        }
        rekordokIrasa(pathJoin({masolatEvKonyvtar(EvSzam), "ADATLAP" + EvSzam + ".DTA"}), v);
    }
    // Without an argument no result is handed over, which matters for kinds 47 and 48.
    AdatlapTabla tabla(const std::optional<BJtype>& b = std::nullopt) {
        return AdatlapOsszeallitas(b);
    }
};

TEST_F(AdatlapTeszt, PayItemRulesFillTheirRows) {
    // One item booked for March, with its cost, and one cell (sor, oszlop) to look at. A code that
    // fills several cells has a line for each.
    struct Eset {
        const char* kod;
        double ertek;
        double koltseg;
        int sor, oszlop;
        // The rules behind the expected numbers: 1707 splits at the limit, 50 000 - 29 080 = 20
        // 920; 1182 counts only above the minimum wage, 300 000 - 290 800 = 9 200, and exactly at
        // it gives 0; 1958 is reduced by its cost, 1 000 - 200 = 800; 100 000.5 rounds up to 100
        // 001. 9301 is taken off row 1 and 93013 added to it, while both show as positive in row
        // 31.
        double vart;
    };
    // 290 800 is the 2025 minimum wage: the 1707 limit is 29 080.
    const std::vector<Eset> esetek{
        {"1707", 50000, 0, 2, 2, 29080},     {"1707", 20000, 0, 2, 2, 20000},
        {"1707", 50000, 0, 2, 3, 20920},     {"1259", 1000, 0, 7, 1, 1000},
        {"1259", 1000, 0, 8, 1, 1000},       {"1259", 1000, 0, 7, 3, 1000},
        {"9301", 800, 0, 1, 3, -800},        {"9301", 800, 0, 31, 1, 800},
        {"93013", 800, 0, 1, 3, 800},        {"93013", 800, 0, 31, 1, 800},
        {"1182", 300000, 0, 5, 3, 9200},     {"1182", 290800, 0, 5, 3, 0},
        {"1101", 100000.5, 0, 1, 3, 100001}, {"1103", 1000, 0, 1, 3, 0},
        {"1958", 1000, 200, 18, 2, 800},     {"8501", 1000, 0, 1, 3, 0},
    };
    for (const Eset& e : esetek) {
        // Each case starts without items, as those of the earlier cases would otherwise add to the
        // same cells.
        ev.berd.clear();
        tetel(3, e.kod, e.ertek).ktsg_ft = e.koltseg;
        gyujtesElott();
        const AdatlapTabla t = tabla();
        EXPECT_EQ(t.ertek[e.sor][e.oszlop], e.vart) << e.kod << " " << e.ertek;
    }
}

TEST_F(AdatlapTeszt, EmptySheetShowsOnlyTheMarkersAndOpeningValuesFindTheirRows) {
    gyujtesElott();
    const AdatlapTabla ures = tabla();
    // The text cells are compared with their padding: eight spaces before the marker in these
    // rows, seven in row 30.
    for (int s : {2, 3, 6, 7}) EXPECT_EQ(ures.szoveg[s][0], "        *") << s;
    EXPECT_EQ(ures.szoveg[30][0], "       *");
    // A cell without a value is an empty text, not a printed zero.
    EXPECT_EQ(ures.szoveg[1][3], "");
    EXPECT_FALSE(ures.korabbi);

    // Row codes by position; "912" gives the next row "913".
    definicio({"1", "2", "9.12", "22", "176", "x"});
    // Amounts given for 22 and 176 must be ignored: their cells stay 0 and korabbi stays false, as
    // if there were no opening values.
    nyito({{"22", 5000}, {"176", 5000}});
    const AdatlapTabla osszeg = tabla();
    // "9.12" is third in the list and loses its dot. The added 913 takes row 4 and moves the rest
    // down by one, so 22 and 176 are looked for in rows 5 and 6. "x" is not a number and gives "0"
    // in row 7; rows past the list hold "-1".
    EXPECT_EQ(osszeg.kod[3], "912");
    EXPECT_EQ(osszeg.kod[4], "913");
    EXPECT_EQ(osszeg.kod[7], "0");
    EXPECT_EQ(osszeg.kod[8], "-1");
    EXPECT_FALSE(osszeg.korabbi);
    EXPECT_EQ(osszeg.ertek[5][1], 0);
    EXPECT_EQ(osszeg.ertek[6][1], 0);

    // One known and one unknown code. "77" has no row, so the message is expected, naming position
    // 49 and its "-1", yet the value for "2" must still be loaded.
    nyito({{"2", 1234}, {"77", 1}});
    ui->expectMessage(
        "Hiba az adatlap nyitó adatainak betöltésekor(ADATLAP sor: \"77\"/TÁBLA: (49)\"-1\"! "
        "Kérem, értesítse a Forgalmazót!");
    const AdatlapTabla nyitott = tabla();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(nyitott.korabbi);
    EXPECT_EQ(nyitott.ertek[2][1], 1234);
    EXPECT_EQ(nyitott.szoveg[2][3], "        0");
}

TEST_F(AdatlapTeszt, SimplifiedEmploymentTakesTheHandedOverResult) {
    // This item must not show in the sheet: for kind 48 the amounts come from the handed-over
    // result alone, and the last check gets 0 in spite of it.
    tetel(2, "1101", 99999);
    gyujtesElott();
    JVrek.jelleg = 48;
    BJtype b{};
    b.kifizj = 10000;
    b.EFOejsz = 500.5;
    b.EFOnapidij = 3000;
    const AdatlapTabla t = tabla(b);
    // 10 000 + 500.5 = 10 500.5, rounded up to 10 501.
    EXPECT_EQ(t.ertek[1][3], 10501);
    EXPECT_EQ(t.ertek[2][1], 3000);
    EXPECT_EQ(t.ertek[2][2], 3000);
    EXPECT_EQ(t.ertek[2][3], 0);
    EXPECT_EQ(tabla().ertek[1][3], 0);  // no result handed over: nothing
}

TEST_F(AdatlapTeszt, TerminationRunPrintsTheSheetWithTheYearsSumOfASimplifiedEngagement) {
    jogviszony().jelleg = 48;
    ev.eredmeny(1, KILEPO_SSZ, 0).kifizj = 12000;
    ev.eredmeny(2, KILEPO_SSZ, 0).kifizj = 8000;
    // Makes a sum over the wrong employee visible: the leaver's own months give 12 000 + 8 000 =
    // 20 000, with this one it would be 520 000.
    ev.eredmeny(2, 1, 0).kifizj = 500000;  // another employee's
    gyujtesElott();
    betoltes();
    KilepoBeallitasok b;
    b.Edit2 = "1";
    b.EHelyseg = "Budapest";
    b.Ekelt = "2025.06.10";
    // Expected messages are registered before the run that shows them; done() then tells whether
    // they all came.
    ui->expectMessage("FIGYELEM!\nA kiállított nyomtatványokat ellenőrizze");
    KilepoNyomtatas(b);
    EXPECT_TRUE(ui->done()) << ui->report();
    const std::string u = toUtf8(nyomtatas());
    EXPECT_EQ(elofordulas(u, "Adatlap 2025" + NyKiemelKi), 3u);
    // The padding and the closing byte are part of the search, so a longer number ending in 20000
    // cannot match.
    EXPECT_NE(u.find("\x14     20000 \x14"), std::string::npos);
}

TEST_F(AdatlapTeszt, ThreePagesOfALeaverTwiceMatchGolden) {
    for (int ho = 1; ho <= 3; ++ho) {
        BJtype& b = ev.eredmeny(ho, KILEPO_SSZ, 500000);
        b.szjam = 75000;
        b.aegbiztd = 500000;
        b.egbiztd = 35000;
        b.nyugdd = 50000;
        b.csalkedvjar_t = 10000;
        b.csalkedv = 20000;
        b.eredeti_adoalap = 500000;
        // Only the last month has these two amounts, so the golden file also covers values that do
        // not repeat from month to month.
        if (ho == 3) {
            b.szemkedva = 1000;
            b.SZJA25 = 2000;
        }
        tetel(ho, "1101", 500000);
        tetel(ho, "1707", 50000);
    }
    tetel(2, "6104", 1500);
    tetel(2, "1952", 10000);
    DRtype& d = dolgozo();
    d.adoazon.set("8123456789");
    d.okt_azon.set("71234567890");
    betoltes();
    // Three records with the same start, of which only the first may be printed. The other two
    // keep the shared number NY-1, so its count of 0 below shows that both the ended and the
    // voluntary one were left out.
    std::vector<NYPtype> penztarak(3);
    for (NYPtype& p : penztarak) {
        p = NYPtype{};
        p.ssz = KILEPO_SSZ;
        p.nysz.set("NY-1");
        p.kezd.set("2020.01.01");
    }
    penztarak[0].nysz.set("NY-NYITOTT");
    penztarak[1].vege.set("2024.12.31");  // ended before the year
    penztarak[2].jelleg = 1;              // voluntary
    gyujtesElott();
    rekordokIrasa(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}), penztarak);
    definicio({"1", "2"});
    // An opening value that finds its row turns the note on the sheet to IGEN; the next test has
    // none and expects NEM.
    nyito({{"1", 100000}});
    const std::string s = nyomtatva([&] { AdatlapNyomt({2, kiallitas, std::nullopt}); });
    EXPECT_TRUE(goldenEgyezik(s, "adatlap_2pld.txt"));
    const std::string u = toUtf8(s);
    // Two copies of three pages give six headings, while the lines checked below stand once in
    // each copy. These counts name what is wrong where the golden comparison only tells that
    // something differs.
    EXPECT_EQ(elofordulas(u, "Adatlap 2025" + NyKiemelKi), 6u);
    EXPECT_EQ(elofordulas(u, "szerepel az adatlapon:IGEN"), 2u);
    EXPECT_EQ(elofordulas(u, "NY-NYITOTT"), 2u);
    EXPECT_EQ(elofordulas(u, "NY-1"), 0u);
    EXPECT_EQ(elofordulas(u, " Oktatási azonosító:71234567890"), 2u);
    EXPECT_EQ(elofordulas(u, "A munkavállaló aláírása:"), 2u);
    EXPECT_EQ(u.substr(u.size() - 2), NyPica + NyLapdobas);
    // Zero copies must print nothing at all, not even control characters.
    EXPECT_EQ(nyomtatva([&] { AdatlapNyomt({0, kiallitas, std::nullopt}); }), "");
}

TEST_F(AdatlapTeszt, GivenCompanyNameSignsAndNoOpeningValuePrintsNem) {
    gyujtesElott();
    CONFIGrek.kif_nev = 1;
    CONFIGrek.kif_cegnev.set("  Minta Kft.  ");
    const std::string u = toUtf8(nyomtatva([&] { AdatlapNyomt({1, kiallitas, std::nullopt}); }));
    // " NEM" takes the same four characters as "IGEN", hence the space here and none in the other
    // test.
    EXPECT_NE(u.find("szerepel az adatlapon: NEM"), std::string::npos);
    EXPECT_NE(u.find("A magánszemély aláírása:"), std::string::npos);
    // The name has 10 characters and stands centred in 20, five spaces on either side, after an
    // indent of at least 64.
    EXPECT_NE(u.find(std::string(64, ' ') + "     Minta Kft.     \r\n"), std::string::npos);
    // With no identifier the label is left out too, not printed with an empty value.
    EXPECT_EQ(u.find("Oktatási azonosító"), std::string::npos);
    // No allowance in the exit month and no fund: two empty lines under the notes.
    EXPECT_NE(u.find("Feljegyzések: " + NyKiemelKi + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + NyPica),
              std::string::npos);
}

}  // namespace
}  // namespace lbx::test
