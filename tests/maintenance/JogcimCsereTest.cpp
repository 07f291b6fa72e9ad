// The pay-item code replacement: the list, the code check, the stored rows
// and the wage tables in the three modes.
#include <gtest/gtest.h>

#include <cstring>

#include "maintenance/codes/JogcimCsere.h"
#include "masterdata/payitems/JRfajlok.h"
#include "platform/Paths.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

JRtype jcsTetel(const std::string& kod, const std::string& nev, Double erteke) {
    JRtype r = berdSor(0, 0, 0, 0, kod, 0);
    r.nev.set(nev);
    r.erteke = erteke;
    r.szamol = 5;
    return r;
}

std::string jcsKod(const JRtype& r) { return r.kod.get(); }

class JogcimCsere : public JavitoTeszt {
  protected:
    void SetUp() override {
        JavitoTeszt::SetUp();
        ev.dolgozok = {nevesDolgozo(7, "Kiss", "Anna", "8123456789"),
                       nevesDolgozo(8, "Nagy", "Béla", "8123456780"),
                       nevesDolgozo(1234, "Tóth", "Ede", "8123456781"),
                       nevesDolgozo(12345, "Szabó", "Éva", "8123456782")};
        ev.jogviszonyok = {jogviszonyRekord(7, 1, 1, "2025.01.01"),
                           jogviszonyRekord(8, 1, 1, "2025.01.01"),
                           jogviszonyRekord(1234, 1, 1, "2025.01.01"),
                           jogviszonyRekord(12345, 10, 1, "2025.01.01")};
        JVMtype regi = munkaadatRekord(7, 1, 1, "2025.01.01", "2025.03.31");
        regi.MKor.set("Könyvelő");
        JVMtype mai = munkaadatRekord(7, 1, 2, "2025.04.01");
        mai.MKor.set("Főkönyvelő");
        ev.munkaadatok = {regi, mai};
        BJtype lezart = berjRekord(7, 1, 1, 2);
        lezart.zdatum.set("2025.04.05");
        ev.berj[3] = {berjRekord(7, 1, 1, 1), lezart, berjRekord(8, 1, 1, 1)};
        ev.berd[3] = {berdSor(7, 1, 1, 1, "1102", 100), berdSor(7, 1, 1, 2, "1102", 200),
                      berdSor(8, 1, 1, 1, "1102", 300), berdSor(7, 1, 1, 1, "11021", 400)};
        ev.iras();
        ceges = {jcsTetel("1000", "\\Alapbérek", 0), jcsTetel("1101", "Havi alapbér", 250000),
                 jcsTetel("1102", "Órabér", 1500)};
        rekordokIrasa(cegesJogcimFajl(), ceges);
        JRtype kozponti = jcsTetel("1101", "Havi alapbér (központi)", 0);
        rekordokIrasa(kozpontiJogcimFajl(), std::vector<JRtype>{kozponti});
        rekordokIrasa(Y("BERTABLA.DTA"),
                      std::vector<JRtype>{bertablaSor(7, 1, 2, "1102", 1600),
                                          bertablaSor(8, 1, 1, "1102", 1700),
                                          bertablaSor(1234, 1, 1, "1102", 1800),
                                          bertablaSor(12345, 10, 1, "1102", 1900)});
    }

    std::vector<std::string> berdKodok() {
        std::vector<std::string> k;
        for (const JRtype& r : rekordokOlvasasa<JRtype>(Y("BERD03.DTA"))) k.push_back(jcsKod(r));
        return k;
    }
    std::vector<std::string> bertablaKodok() {
        std::vector<std::string> k;
        for (const JRtype& r : rekordokOlvasasa<JRtype>(Y("BERTABLA.DTA"))) k.push_back(jcsKod(r));
        return k;
    }

    std::vector<JRtype> ceges;
};

using JcsKodok = std::vector<std::string>;

TEST_F(JogcimCsere, ListLinesCarryTheirOwnKeysAndTheJobTitleOfTheWorkingDate) {
    std::vector<jcs::JCSsor> sorok;
    ASSERT_TRUE(jcs::ListaBetoltes(sorok));
    ASSERT_EQ(sorok.size(), 4u);
    EXPECT_EQ(sorok[0].szoveg, "   7  1 Kiss Anna            8123456789   Főkönyvelő          ");
    EXPECT_EQ(sorok[3].ssz, 12345);
    EXPECT_EQ(sorok[3].jvssz, 10);
    EXPECT_EQ(sorok[3].szoveg.substr(0, 9), "12345 10 ");

    rekordokIrasa(Y("JOGVISZ.DTA"), std::vector<JVtype>{jogviszonyRekord(7, 1, 1, "2025.01.01"),
                                                        jogviszonyRekord(99, 1, 1, "2025.01.01")});
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó adatait! Hívja a forglamazót!");
    EXPECT_FALSE(jcs::ListaBetoltes(sorok));
    EXPECT_EQ(sorok.size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JogcimCsere, TheCodeCheckReadsTheCompanyListInUpperCase) {
    jcs::KodAllapot a = jcs::KodEllenorzes(" ab ", "1101", 3, 3);
    EXPECT_EQ(a.regi, "AB");
    EXPECT_TRUE(a.rendben);
    EXPECT_FALSE(jcs::KodEllenorzes("1102", "1101", 4, 3).rendben);
    EXPECT_TRUE(jcs::KodEllenorzes("1102", "1101", 0, 0).rendben);
    // Only one code filled: nothing is looked up, the button stays off.
    EXPECT_FALSE(jcs::KodEllenorzes("1102", "", 3, 3).rendben);

    for (const char* rossz : {"9999", "1000"}) {
        ui->expectMessage(jcs::JCS_NINCS_KOD);
        a = jcs::KodEllenorzes("1102", rossz, 3, 3);
        EXPECT_EQ(a.uj, "") << rossz;
        EXPECT_TRUE(a.ujHiba);
        EXPECT_FALSE(a.rendben);
    }
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JogcimCsere, ChooserLinesComeFromTheListOfTheMode) {
    std::vector<JRlistaElem> s = jcs::ValasztoSorok(jcs::JCSmod::MindenCeges);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0].jelolt);
    EXPECT_EQ(s[0].sor, "1000     Alapbérek");
    EXPECT_EQ(s[1].sor.substr(0, 23), "1101     Havi alapbér ");
    EXPECT_EQ(jcs::ValasztoSorok(jcs::JCSmod::CsakKod).size(), 1u);
    EXPECT_EQ(jcs::ValasztottKod(jcs::JCSmod::MindenCeges, true, s[2].sor), "1102");
    ui->expectMessage("Nem tudom betölteni a központi alap jogcímlistát!");
    EXPECT_EQ(jcs::ValasztottKod(jcs::JCSmod::CsakKod, false, ""), "");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JogcimCsere, StoredRowsOfTickedOpenComputationsChangeWithTheirSafetyCopy) {
    const std::string regi = readFile(Y("BERD03.DTA"));
    jcs::CsereAdatok a{.regi = "1102", .uj = "1101", .kezd = 3, .vege = 3};
    a.jeloltek = {{7, 1}};
    ui->expectAsk("Biztosan indíthatom?", true);
    ui->expectMessage("Parancs végrehajtva a tárolt adatokon. 1 csere történt.");
    EXPECT_TRUE(jcs::RendbengombClick(a));
    EXPECT_TRUE(ui->done()) << ui->report();
    // The closed computation's row, 8/1's row and the longer code stay.
    EXPECT_EQ(berdKodok(), (JcsKodok{"1101    ", "1102    ", "1102    ", "11021   "}));
    EXPECT_EQ(readFile(Y("AUTOMENT/BERD03.001")), regi);
    EXPECT_EQ(bertablaKodok()[0], "1102    ");
    EXPECT_FALSE(fileExists(Y("AUTOMENT/BERTABLA.001")));

    a.bert = true;
    ui->expectMessage("Parancs végrehajtva a tárolt adatokon. 0 csere történt.");
    ui->expectMessage("A bértáblákban 1 csere történt.");
    jcs::Csere(a);
    EXPECT_EQ(bertablaKodok(), (JcsKodok{"1101    ", "1102    ", "1102    ", "1102    "}));
    EXPECT_TRUE(fileExists(Y("AUTOMENT/BERTABLA.001")));
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JogcimCsere, ModesWithoutMonthsOrWithoutTheWageTablesChangeOnlyWhatTheyMay) {
    struct Eset {
        jcs::JCSmod mod;
        int kezd, vege;
        bool bert;
        std::vector<std::string> uzenetek;
        JcsKodok berd, bertabla;
    };
    const JcsKodok berdRegi{"1102    ", "1102    ", "1102    ", "11021   "};
    const JcsKodok btRegi{"1102    ", "1102    ", "1102    ", "1102    "};
    const JcsKodok btUj{"1101    ", "1102    ", "1102    ", "1102    "};
    const Eset esetek[] = {
        {jcs::JCSmod::CsakKod, 0, 0, true, {"A bértáblákban 1 csere történt."}, berdRegi, btUj},
        {jcs::JCSmod::MindenCeges, 3, 3, false, {}, berdRegi, btRegi},
        {jcs::JCSmod::MindenKozponti, 3, 3, false, {}, berdRegi, btRegi},
        {jcs::JCSmod::CsakKod,
         4,
         3,
         false,
         {"Parancs végrehajtva a tárolt adatokon. 0 csere történt."},
         berdRegi,
         btRegi},
    };
    bool ujra = false;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(static_cast<int>(e.mod));
        if (ujra) {
            TearDown();
            SetUp();
        }
        ujra = true;
        jcs::CsereAdatok a{.regi = "1102",
                           .uj = "1101",
                           .kezd = e.kezd,
                           .vege = e.vege,
                           .mod = e.mod,
                           .bert = e.bert};
        a.jeloltek = {{7, 1}};
        for (const std::string& u : e.uzenetek) ui->expectMessage(u);
        const auto elotte = pillanatkep();
        jcs::Csere(a);
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(berdKodok(), e.berd);
        EXPECT_EQ(bertablaKodok(), e.bertabla);
        if (e.uzenetek.empty()) {
            EXPECT_EQ(pillanatkep(), elotte);
        }
    }
}

TEST_F(JogcimCsere, EverythingFromTheListKeepsTheRowsOwnKeys) {
    jcs::CsereAdatok a{.regi = "1102", .uj = "1101", .mod = jcs::JCSmod::MindenCeges, .bert = true};
    a.jeloltek = {{7, 1}};
    ui->expectMessage("A bértáblákban 1 csere történt.");
    jcs::Csere(a);
    std::vector<JRtype> bt = rekordokOlvasasa<JRtype>(Y("BERTABLA.DTA"));
    JRtype vart = ceges[1];
    vart.ssz = 7;
    vart.jvssz = 1;
    vart.JVMssz = 2;
    vart.hanyadik = 0;
    EXPECT_EQ(std::memcmp(&bt[0], &vart, sizeof vart), 0);
    EXPECT_EQ(bt[0].erteke, 250000);

    // The central list's record; a code the chosen list lacks changes nothing.
    a.regi = "1101";
    a.mod = jcs::JCSmod::MindenKozponti;
    ui->expectMessage("A bértáblákban 1 csere történt.");
    jcs::Csere(a);
    bt = rekordokOlvasasa<JRtype>(Y("BERTABLA.DTA"));
    EXPECT_EQ(bt[0].nev.get(), "Havi alapbér (központi)");
    EXPECT_EQ(bt[0].JVMssz, 2);
    a.uj = "1102";
    ui->expectMessage(jcs::JCS_NINCS_KOD);
    const auto elotte = pillanatkep();
    jcs::Csere(a);
    EXPECT_EQ(pillanatkep(), elotte);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JogcimCsere, AFiveDigitEmployeeIsNotTakenForAnotherOne) {
    jcs::CsereAdatok a{.regi = "1102", .uj = "1101", .bert = true};
    a.jeloltek = {{12345, 10}};
    ui->expectMessage("A bértáblákban 1 csere történt.");
    jcs::Csere(a);
    EXPECT_EQ(bertablaKodok(), (JcsKodok{"1102    ", "1102    ", "1102    ", "1101    "}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
