// The pay-item sheet's rules: completing a new item from the list above,
// the dependent fields, the cost rules, the F1 choice and storing.
#include <gtest/gtest.h>

#include "masterdata/payitems/JRfajlok.h"
#include "masterdata/payitems/JRlap.h"
#include "tests/masterdata/JogcimTeszt.h"

using namespace lbx;

namespace {

class JogcimLap : public test::JogcimTeszt {
  protected:
    // A new wage-table row of 12/1/2 stored from the sheet.
    JRrogzitesEredmeny ujSor(const std::string& kod, const std::string& kezd,
                             const std::string& vege = URES_DATUM) {
        // The current file has to be set before storing. The row is built without employee
        // numbers, so they must come from the current records that munkaadat() prepares. The empty
        // old row and the record number -1 mark it as new.
        FileNevBeallBertablaMokolo(2);
        return JRlapRogzites(test::idoszak(test::jogcimSor(kod), kezd, vege), {}, -1, 2);
    }
};

}  // namespace

TEST_F(JogcimLap, NewCompanyItemTakesTheCentralSettings) {
    JRtype kozp = test::jogcimSor("1101", "Alapbér");
    kozp.erteke = 290800;
    kozp.idegennev1.set("Grundlohn");
    test::rekordokIrasa(D("JOGC2025.DTA"), std::vector<JRtype>{kozp});
    test::rekordokIrasa(y("JOGC2025.DTA"), std::vector<JRtype>{test::jogcimSor("1200")});
    FileNevBeallBertablaMokolo(1);

    // Clearing JRrek first makes sure that the values checked afterwards come from the lookup, not
    // from an earlier item.
    JRnullazas();
    // In mode 1 a typed code is looked for in two places: in the company list, where a match is a
    // duplicate, and in the central list, whose match supplies the settings.
    EXPECT_EQ(JRkodKilepes("1101", 1), JRkodEredmeny::Atveve);
    EXPECT_EQ(JRrek.erteke, 290800);
    EXPECT_EQ(JRrek.idegennev1.get(), "Grundlohn");

    ui->expectMessage("Már létezik ez a jogcímkód a listában!");
    EXPECT_EQ(JRkodKilepes("1200", 1), JRkodEredmeny::Letezik);
    // A duplicate also empties the code field, so the refused code cannot be stored by going on.
    EXPECT_TRUE(Levag(JRrek.kod.get()).empty());

    JRnullazas();  // a code the central list lacks keeps what was typed
    EXPECT_EQ(JRkodKilepes("7777", 1), JRkodEredmeny::Semmi);
    EXPECT_EQ(JRrek.kod.get(), "7777    ");
    EXPECT_EQ(JRrek.erteke, 0);

    ui->expectMessage("KIVA kedvezmények");
    JRkodKilepes("4501", 1);
}

TEST_F(JogcimLap, DefaultTableRowTakesTheCompanyItemAndRefusesADuplicate) {
    test::rekordokIrasa(y("JOGC2025.DTA"), std::vector<JRtype>{test::jogcimSor("1101", "Céges")});
    test::rekordokIrasa(D("BT012025.DTA"), std::vector<JRtype>{test::jogcimSor("1200")});
    // In mode 3 the source is one level lower than for a company item: the settings come from the
    // company list, and duplicates are looked for in default table 01.
    FileNevBeallBertablaMokolo(3);
    JRnullazas();
    EXPECT_EQ(JRkodKilepes("1101", 3), JRkodEredmeny::Atveve);
    EXPECT_EQ(Levag(JRrek.nev.get()), "Céges");
    ui->expectMessage("Már létezik ez a jogcímkód a listában!");
    JRnullazas();
    EXPECT_EQ(JRkodKilepes("1200", 3), JRkodEredmeny::Letezik);
}

TEST_F(JogcimLap, WageRowsStoredOnlyAfterTheEarlierPeriodsEnd) {
    munkaadat(2);
    test::rekordokIrasa(y("BERTABLA.DTA"), std::vector<JRtype>{});
    // Each call relies on the rows stored before it. The first three periods follow one another.
    // The row from 2025.06.01 then meets both the one ending on 2025.06.30 and the open one from
    // July, and is refused.
    EXPECT_TRUE(ujSor("1101", "2025.01.01", "2025.03.31").irva);
    EXPECT_TRUE(ujSor("1101", "2025.04.01", "2025.06.30").irva);
    EXPECT_TRUE(ujSor("1101", "2025.07.01").irva);
    ui->expectMessage("Már létezik ez a jogcímkód a listában!");
    JRrogzitesEredmeny e = ujSor("1101", "2025.06.01");
    EXPECT_FALSE(e.irva);
    EXPECT_FALSE(e.nyitva);  // the sheet closes after the message
    EXPECT_TRUE(ujSor("2301", "2025.01.01", "2025.01.31").irva);
    ui->expectMessage("Már létezik ez a jogcímkód a listában!");
    // The earlier 2301 row ended in January, but outside the wage codes any existing row of the
    // same code refuses a second.
    EXPECT_FALSE(ujSor("2301", "2025.06.01").irva);

    std::vector<JRtype> v = olvas<JRtype>(y("BERTABLA.DTA"));
    ASSERT_EQ(v.size(), 4u);
    // Record 3 is the 2301 row, after three rows of 1101. The two refused rows left nothing in the
    // file. Its numbers 12/1/2 were filled in while storing.
    EXPECT_EQ(v[3].ssz, 12);
    EXPECT_EQ(v[3].jvssz, 1);
    EXPECT_EQ(v[3].JVMssz, 2);
    EXPECT_EQ(naplo().front(), "Jogcím felvitele: 1101 BT(12/1/2)");
}

TEST_F(JogcimLap, OverlapPastTheFirstPeriodRefused) {
    munkaadat(2);
    test::rekordokIrasa(
        y("BERTABLA.DTA"),
        std::vector<JRtype>{
            test::idoszak(test::jogcimSor("1101", "A", 12, 1, 2), "2025.01.01", "2025.03.31"),
            test::idoszak(test::jogcimSor("1101", "B", 12, 1, 2), "2025.04.01", "2025.06.30")});
    ui->expectMessage("Már létezik ez a jogcímkód a listában!");
    // The start lies after the first row's end and inside the second row's period, so a check that
    // stopped at the first row would let it through.
    EXPECT_FALSE(ujSor("1101", "2025.05.01").irva);
    EXPECT_EQ(olvas<JRtype>(y("BERTABLA.DTA")).size(), 2u);
}

TEST_F(JogcimLap, StoringChecksKeepTheSheetOpen) {
    test::rekordokIrasa(y("JOGC2025.DTA"), std::vector<JRtype>{});
    FileNevBeallBertablaMokolo(1);
    JRtype r = test::jogcimSor("1250");
    r.ktsgtip = 4;
    // Computation 3 without a base code would raise the question as well, but the cost type error
    // comes first and no question is asked.
    r.szamol = 3;
    ui->expectMessage("Ez a ktsg típus csak a 1257 jogcímnél választható!");
    JRrogzitesEredmeny e = JRlapRogzites(r, {}, -1, 1);
    EXPECT_TRUE(e.nyitva);
    // The result also names the field at fault, so the form can put the user back on it.
    EXPECT_EQ(e.mezo, JogcimMezo::CBktsgtip);

    // With the cost type cleared only the question is left. The same row is then stored twice
    // over: no keeps the sheet open and the file empty, yes writes it.
    r.ktsgtip = 0;
    ui->expectAsk("nincs alap jogcím megadva", false);
    EXPECT_TRUE(JRlapRogzites(r, {}, -1, 1).nyitva);
    EXPECT_TRUE(olvas<JRtype>(y("JOGC2025.DTA")).empty());

    ui->expectAsk("nincs alap jogcím megadva", true);
    EXPECT_TRUE(JRlapRogzites(r, {}, -1, 1).irva);
    EXPECT_EQ(naplo().back(), "Jogcím felvitele: 1250 (Céges alap)");
}

TEST_F(JogcimLap, StoringCorrectsTheHealthBaseAndRewritesInPlace) {
    test::rekordokIrasa(D("JOGC2025.DTA"),
                        std::vector<JRtype>{test::jogcimSor("1000"), test::jogcimSor("1156")});
    FileNevBeallBertablaMokolo(0);
    JRtype r = test::jogcimSor("1156", "Új név");
    r.EGBalap = 40;
    ui->expectMessage("Ennél a jogcímnél a dolgozói egbizt alap 100%! Módosítottam.");
    // The old row and its record number 1 make this a modification. The base of 40 is raised to
    // 100 with a message, and storing goes on. The file keeps its two records and the log speaks
    // of a modification, not of a new item.
    EXPECT_TRUE(JRlapRogzites(r, test::jogcimSor("1156"), 1, 0).irva);
    std::vector<JRtype> v = olvas<JRtype>(D("JOGC2025.DTA"));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].EGBalap, 100);
    EXPECT_EQ(Levag(v[1].nev.get()), "Új név");
    EXPECT_EQ(naplo().back(), "Jogcím módosítása: 1156");

    ui->expectMessage("FIGYELEM!\nA 1257 jogcím");
    JRtype b = test::jogcimSor("125701");
    b.ktsgtip = 4;
    EXPECT_TRUE(JRlapRogzites(b, {}, -1, 0).irva);
}

TEST_F(JogcimLap, CostTypeCorrectedWhenShown) {
    struct Eset {
        const char* kod;
        Integer ktsgtip, lesz;
        bool uzenet;
    } esetek[] = {
        {"1250", 5, 3, true}, {"1250", 4, 1, true}, {"125701", 4, 4, false}, {"1250", 3, 3, false}};
    for (const Eset& e : esetek) {
        JRtype r = test::jogcimSor(e.kod);
        r.ktsgtip = e.ktsgtip;
        if (e.uzenet) ui->expectMessage("Korrigáltam.");
        EXPECT_EQ(JRktsgtipKorrekcio(r), e.uzenet) << e.kod << " " << e.ktsgtip;
        EXPECT_EQ(r.ktsgtip, e.lesz) << e.kod << " " << e.ktsgtip;
    }
}

TEST_F(JogcimLap, CostRulesOnLeavingTheCostType) {
    struct Eset {
        const char* kod;
        int tip;
        double sz, ft, ujSz, ujFt;
        const char* uzenet;
    } esetek[] = {
        {"1251", 3, 5, 100, 0, 100, "Csak százalékos esetben lehet megadva érték!"},
        {"1251", 0, 5, 100, 5, 0, "Csak tételes esetben lehet megadva összeg!"},
        {"1251", 1, 5, 0, 10, 0, ""},
        {"1257", 4, 5, 0, 0, 0, ""},
        {"1301", 3, 5, 100, 5, 100, ""},
    };
    for (const Eset& e : esetek) {
        JRkoltseg k{e.tip, e.sz, e.ft};
        // Messages are announced before the call, and just for the cases whose text is not empty.
        if (*e.uzenet) ui->expectMessage(e.uzenet);
        JRktsgKilepes(kod8(e.kod), k);
        EXPECT_EQ(k.szazalek, e.ujSz) << e.kod << " " << e.tip;
        EXPECT_EQ(k.osszeg, e.ujFt) << e.kod << " " << e.tip;
    }
}

TEST_F(JogcimLap, Computation24AddsToGrossOrNetOnly) {
    struct Eset {
        bool noveli;
        int mibol;
        bool javit;
    } esetek[] = {{false, 0, true}, {true, 3, true}, {true, 1, false}, {true, 0, false}};
    // Computation 24 demands an increasing item whose base is 0 or 1. A wrong flag or a base of 3
    // is put right to true and 0 with one message, while base 1 is left alone.
    for (const Eset& e : esetek) {
        bool noveli = e.noveli;
        int mibol = e.mibol;
        if (e.javit) ui->expectMessage("csak bruttóhoz vagy nettóhoz adandó");
        EXPECT_EQ(JRszamol24Javitas(24, noveli, mibol), e.javit);
        EXPECT_TRUE(noveli);
        EXPECT_EQ(mibol, e.javit ? 0 : e.mibol);
    }
    bool noveli = false;
    int mibol = 5;
    // The same unsuitable pair is accepted for computation 8, since the rule is tied to 24.
    EXPECT_FALSE(JRszamol24Javitas(8, noveli, mibol));
    EXPECT_FALSE(JRegysegEngedve(24));
}

TEST_F(JogcimLap, ChooserFillsAnEmptyCompanyListFromTheCentral) {
    JRtype a = test::jogcimSor("1101", "Alapbér");
    a.erteke = 1000;
    test::rekordokIrasa(D("JOGC2025.DTA"), std::vector<JRtype>{test::jogcimSor("1", "\\Bérek"), a});
    // The company list has not been written at this point. The chooser first copies the central
    // list into it, then builds its lines from the copy. The backslash at the start of a name
    // makes the row a heading.
    std::vector<JRlistaElem> sorok = JRvalasztoSorok();
    EXPECT_EQ(kodok(y("JOGC2025.DTA")), (std::vector<std::string>{"1", "1101"}));
    ASSERT_EQ(sorok.size(), 2u);
    EXPECT_TRUE(sorok[0].jelolt);
    EXPECT_EQ(sorok[1].sor, "1101     " + JobbraTolt("Alapbér", 50) + "     1'000,00 Ft");
    JRnullazas();
    // The item is found again by the code at the start of the line. An unknown code returns false.
    ASSERT_TRUE(JRvalasztasBetoltes(sorok[1].sor));
    EXPECT_EQ(JRrek.erteke, 1000);
    EXPECT_FALSE(JRvalasztasBetoltes("9999"));
}
