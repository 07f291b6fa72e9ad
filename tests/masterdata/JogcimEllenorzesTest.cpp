// The storing checks of a pay-item row and the record converter of the
// yearly carry-over.
#include <gtest/gtest.h>

#include "masterdata/payitems/JogcimEllenorzes.h"
#include "masterdata/payitems/JogcimKonvertalas.h"
#include "tests/masterdata/JogcimTeszt.h"

using namespace lbx;
using F = JogcimEllenorzesFajta;

namespace {

class JogcimEllenorzes : public test::JogcimTeszt {};

}  // namespace

TEST_F(JogcimEllenorzes, SettingChecksInTheirOrder) {
    struct Eset {
        const char* nev;
        const char* kod;
        Integer ktsgtip, szamol;
        const char* ajogc;
        double ktsg_sz;
        F fajta;
        const char* uzenet;
    } esetek[] = {
        {"cost type 4 off 1257", "1250", 4, 3, "", 0, F::Hiba, "csak a 1257 jogcímnél"},
        {"cost type 4 on 1257", "125701", 4, 8, "", 0, F::Rendben, ""},
        {"base code missing", "1101", 0, 3, "", 0, F::Kerdes, "nincs alap jogcím megadva"},
        {"base code given", "1101", 0, 3, "1100", 0, F::Rendben, ""},
        {"itemised cost with percentage", "1251", 3, 8, "", 10, F::Hiba, "Vagy költséghányad"},
        {"itemised cost on another code", "1301", 3, 8, "", 10, F::Rendben, ""},
        {"cost type 4 wins over the question", "1101", 4, 3, "", 0, F::Hiba, "1257"},
    };
    for (const Eset& e : esetek) {
        JRtype r = test::jogcimSor(e.kod);
        r.ktsgtip = e.ktsgtip;
        r.szamol = e.szamol;
        r.ajogc.set(e.ajogc);
        r.ktsg_sz = e.ktsg_sz;
        JogcimEllenorzesEredmeny v = JogcimTarolasEllenorzes(r, {});
        EXPECT_EQ(v.fajta, e.fajta) << e.nev;
        EXPECT_NE(v.uzenet.find(e.uzenet), std::string::npos) << e.nev << ": " << v.uzenet;
    }
    // Yes to the question lets the row through, but not past the later check.
    JRtype r = test::jogcimSor("1251");
    r.szamol = 3;
    // The third argument says that the row is new, the fourth that the question has been answered
    // with yes. Computation 3 without a base code would otherwise stop here.
    EXPECT_TRUE(JogcimTarolasEllenorzes(r, {}, true, true).rendben());
    r.ktsgtip = 3;
    r.ktsg_sz = 5;
    // Cost type 3 together with a percentage on 1251 is an error that the earlier yes does not
    // lift.
    EXPECT_EQ(JogcimTarolasEllenorzes(r, {}, true, true).fajta, F::Hiba);
}

TEST_F(JogcimEllenorzes, WagePeriodsMustNotOverlapAnyEarlierRow) {
    // Two periods that follow each other without a gap, both of work data 12/1/2. The new row is
    // compared with both of them, not just with the first one that matches.
    const std::vector<JRtype> ketto = {
        test::idoszak(test::jogcimSor("1101", "Alapbér", 12, 1, 2), "2025.01.01", "2025.03.31"),
        test::idoszak(test::jogcimSor("1101", "Alapbér", 12, 1, 2), "2025.04.01", "2025.06.30"),
    };
    struct Eset {
        const char* kod;
        Integer JVMssz;
        const char* kezd;
        F fajta;
    } esetek[] = {
        {"1101", 2, "2025.07.01", F::Rendben}, {"1101", 2, "2025.06.01", F::Letezik},
        {"1101", 2, "2025.05.01", F::Letezik},  // passed the first row alone
        {"1101", 3, "2025.05.01", F::Rendben},  // another work data
        {"1102", 2, "2025.05.01", F::Rendben},
    };
    for (const Eset& e : esetek) {
        JRtype uj =
            test::idoszak(test::jogcimSor(e.kod, "Alapbér", 12, 1, e.JVMssz), e.kezd, URES_DATUM);
        EXPECT_EQ(JogcimTarolasEllenorzes(uj, ketto).fajta, e.fajta) << e.kod << " " << e.kezd;
    }
    // An open-ended row blocks every later one; a modified row is not looked up.
    std::vector<JRtype> nyitott = {
        test::idoszak(test::jogcimSor("1101", "Alapbér", 12, 1, 2), "2025.01.01", URES_DATUM)};
    JRtype uj = test::idoszak(test::jogcimSor("1101", "Alapbér", 12, 1, 2), "2025.09.01", "");
    EXPECT_EQ(JogcimTarolasEllenorzes(uj, nyitott).uzenet, JOGCIM_LETEZIK);
    // With false as the third argument the same row passes, because a row being modified would
    // otherwise collide with its own stored copy.
    EXPECT_TRUE(JogcimTarolasEllenorzes(uj, nyitott, false).rendben());
}

TEST_F(JogcimEllenorzes, OtherCodesRefuseAnySecondRow) {
    // The stored row ended on 2025.01.31, months before the new one starts. For 1101 such a gap is
    // enough, but for 2301 the existence of the row already refuses the second.
    std::vector<JRtype> lista = {
        test::idoszak(test::jogcimSor("2301", "Levonás", 12, 1, 2), "2025.01.01", "2025.01.31")};
    JRtype uj = test::idoszak(test::jogcimSor("2301", "Levonás", 12, 1, 2), "2025.06.01", "");
    EXPECT_EQ(JogcimTarolasEllenorzes(uj, lista).fajta, F::Letezik);
}

TEST_F(JogcimEllenorzes, HealthBaseForcedOnTheTwoCodeFamilies) {
    // Both families are matched by their beginning: 115601 counts as 1156 and 1901 as 190.
    for (const char* kod : {"1156", "115601", "190", "1901"}) {
        JRtype r = test::jogcimSor(kod);
        r.EGBalap = 50;
        EXPECT_TRUE(JogcimEGBalapKorrekcio(r)) << kod;
        EXPECT_EQ(r.EGBalap, 100) << kod;
        // The return value means that something was changed. The second call finds 100 already
        // there and returns false, so a caller can tie its message to the result.
        EXPECT_FALSE(JogcimEGBalapKorrekcio(r)) << kod;
    }
    JRtype r = test::jogcimSor("1157");
    EXPECT_FALSE(JogcimEGBalapKorrekcio(r));
    EXPECT_EQ(r.EGBalap, 0);
}

TEST_F(JogcimEllenorzes, ConversionMovesValidityIntoTheYear) {
    struct Eset {
        const char *kezd, *vege, *ujKezd, *ujVege;
    } esetek[] = {
        {"2024.03.01", URES_DATUM, "2025.01.01", "2025.12.31"},
        {"", "", "2025.01.01", "2025.12.31"},
        {"2025.02.01", "2025.06.30", "2025.02.01", "2025.06.30"},
        {"2023.01.01", "2023.12.31", "2025.01.01", "2025.12.31"},
        {"2024.01.01", "2024.12.31", "2025.01.01", "2025.12.31"},
        {"2022.01.01", "2022.06.30", "2025.01.01", "2022.06.30"},
        {"2022.01.01", "2022.12.31", "2025.01.01", "2022.12.31"},
    };
    for (const Eset& e : esetek) {
        JRtype r = test::idoszak(test::jogcimSor("1101", "Alapbér", 3, 1, 2), e.kezd, e.vege);
        // Source and target are the same record here, so the converter must not clear the target
        // before it has read the source.
        JogcimRekKonvertalas(r, r, false);
        EXPECT_EQ(r.idkezd.get(), e.ujKezd) << e.kezd << "-" << e.vege;
        EXPECT_EQ(r.idvege.get(), e.ujVege) << e.kezd << "-" << e.vege;
        EXPECT_EQ(r.JVMssz, 2);
    }
}

TEST_F(JogcimEllenorzes, ConversionCarriesSettingsClearsStampsAndFolds8503) {
    JRtype r = test::jogcimSor("850312", "SZÉP", 1, 2, 3);
    r.erteke = 12.5;
    r.EGBalap = 100;
    r.idegennev2.set("Voucher");
    r.ktsg_alapokbol_is = 1;
    r.PRver.set("24.01.0001");
    // Three fields that belong to the old year or to no setting. They are filled here so that the
    // empty values checked below prove the clearing.
    r.SZJA25 = 77;
    r.ures7 = 9;
    JRtype c;
    JogcimRekKonvertalas(r, c, false);
    // Codes are held at a fixed width of eight characters, padded with spaces. With false as the
    // last argument 850312 is kept in full.
    EXPECT_EQ(c.kod.get(), "850312  ");
    EXPECT_EQ(c.erteke, 12.5);
    EXPECT_EQ(c.EGBalap, 100);
    EXPECT_EQ(c.idegennev2.get(), "Voucher");
    EXPECT_EQ(c.ktsg_alapokbol_is, 1);
    EXPECT_TRUE(c.PRver.empty());
    EXPECT_EQ(c.SZJA25, 0);
    EXPECT_EQ(c.ures7, 0);
    EXPECT_EQ(c.devtip.get(), "HUF");
    // With true as the last argument, codes beginning with 8503 shrink to 8503 itself, while 8504
    // stays. The target is reused from call to call, so its earlier content must not show through.
    for (const char* kod : {"850312", "8503"}) {
        JogcimRekKonvertalas(test::jogcimSor(kod), c, true);
        EXPECT_EQ(c.kod.get(), "8503    ") << kod;
    }
    JogcimRekKonvertalas(test::jogcimSor("8504"), c, true);
    EXPECT_EQ(c.kod.get(), "8504    ");
}

TEST_F(JogcimEllenorzes, DefaultTablesConvertedFromLastYear) {
    JRtype kozp = test::idoszak(test::jogcimSor("1101", "Alapbér"), "2025.03.01", "2025.05.31");
    kozp.erteke = 290800;
    kozp.EGBalap = 100;
    kozp.szamol = 8;
    test::rekordokIrasa(D("JOGC2025.DTA"), std::vector<JRtype>{kozp});

    JRtype regi =
        test::idoszak(test::jogcimSor("1101", "Régi alapbér"), "2024.01.01", "2024.06.30");
    regi.erteke = 266800;
    JRtype hianyzo = test::idoszak(test::jogcimSor("9999", "Saját"), "2024.02.01", "2024.12.31");
    hianyzo.erteke = 5;
    // Of these four rows 4103 and 430101 do not reach the new table. 1101 is in the central list
    // and 9999 is not, which gives the two kinds of result checked below.
    test::rekordokIrasa(D("BT012024.DTA"), std::vector<JRtype>{test::jogcimSor("4103"), regi,
                                                               test::jogcimSor("430101"), hianyzo});
    test::rekordokIrasa(
        D("BT012025.DTA"),
        std::vector<JRtype>{test::jogcimSor("A"), test::jogcimSor("B"), test::jogcimSor("C")});
    test::rekordokIrasa(D("BT022025.DTA"), std::vector<JRtype>{test::jogcimSor("X")});

    ui->expectAsk("Egészen biztosan?", true).expectMessage("Az átemelés megtörtént.");
    ASSERT_TRUE(BertablaKonverzio());

    std::vector<JRtype> bt01 = olvas<JRtype>(D("BT012025.DTA"));
    // The two converted rows are written from the start of the existing table, over A and B. The
    // file is not shortened, so C stays behind them.
    EXPECT_EQ(kodok(bt01), (std::vector<std::string>{"1101", "9999", "C"}));
    // For a code in the central list the settings come from there (290800, not last year's
    // 266800), while the name stays last year's. The dates come from neither: the row covers the
    // whole year, although one source ends in May and the other in June.
    EXPECT_EQ(bt01[0].erteke, 290800);
    EXPECT_EQ(bt01[0].EGBalap, 100);
    EXPECT_EQ(bt01[0].szamol, 8);
    EXPECT_EQ(bt01[0].nev.get(), test::jogcimSor("1101", "Régi alapbér").nev.get());
    EXPECT_EQ(bt01[0].idkezd.get(), "2025.01.01");
    EXPECT_EQ(bt01[0].idvege.get(), "2025.12.31");
    EXPECT_EQ(bt01[1].erteke, 5);  // not in the central list: as converted
    EXPECT_EQ(bt01[1].idkezd.get(), "2025.01.01");
    EXPECT_EQ(bt01[1].idvege.get(), "2025.12.31");

    EXPECT_TRUE(fileExists(findPath(D("BT022024.DTA"))));
    // No table 02 was written for 2024 by this test. It exists afterwards and is empty, so it has
    // nothing to put over X in the 2025 table.
    EXPECT_TRUE(olvas<JRtype>(D("BT022024.DTA")).empty());
    EXPECT_EQ(kodok(D("BT022025.DTA")), (std::vector<std::string>{"X"}));
    EXPECT_TRUE(fileExists(findPath(D("BT442025.DTA"))));
}

TEST_F(JogcimEllenorzes, DefaultTableConversionNeedsTheYes) {
    ui->expectAsk("Egészen biztosan?", false);
    // A refusal returns false before the table of the new year is created.
    EXPECT_FALSE(BertablaKonverzio());
    EXPECT_FALSE(fileExists(findPath(D("BT012025.DTA"))));
}
