/*
 * Exercises the sheet on which one relationship record is entered: building and adjusting its
 * code, the rules per kind, the checks before saving, and the save with its journal and log. The
 * functions under test work on shared globals, so DRrek (employee) and JVrek (relationship) are
 * filled before each call that reads them. Stored data is described in `ev` first and then written
 * out by ev.iras(). Expected questions and messages are scripted on `ui` ahead of the call that
 * raises them, and ui->done() confirms at the end that the script was used up.
 */
#include <gtest/gtest.h>

#include "core/files/Fajlok.h"
#include "masterdata/relations/JVlap.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {
namespace {

class JVlapTeszt : public TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        szabvanyosFajlnevek();
        // The birth date drives the under-25 test: the 25th birthday falls on 2026.05.10. Number
        // 12 must match JVrek.ssz in uj() and the stored records meant to belong to this employee.
        DRrek = nevesDolgozo(12, "Kiss", "Anna", "", "2001.05.10");
    }
    // Clears JVrek first so that no code or serial from an earlier step survives, then sets only
    // the fields the code is derived from. fkod is left for FoglKodGen() to fill.
    void uj(Integer jelleg, const std::string& belep) {
        JVnullazas();
        JVrek.ssz = 12;
        JVrek.jelleg = jelleg;
        JVrek.belep.set(belep);
    }
    static std::string naplo() {
        return readFile(pathJoin({MunkaKonyvtar, HNfajlNev("2025", "03")}));
    }
};

TEST_F(JVlapTeszt, CodeOfAFirstRelationshipAndItsPrefixOnEnteringTheField) {
    ev.iras();
    uj(0, "2025.03.15");
    // -1 means a record not stored yet; 0 or more is the number of an existing one. Entry date
    // 2025.03.15 becomes 250315 in the code, and with nothing stored the serial is 001.
    FoglKodGen(-1);
    EXPECT_EQ(JVrek.fkod.get(), "00-20 -250315-001");
    EXPECT_EQ(EazonBelepes(JVrek.fkod.get(), 0, "2025.03.15", -1), "0 -20 -250315-001");
    // An all-zero code gives the same result as the generated one, so the date and serial parts
    // are filled in here too, not just the prefix.
    EXPECT_EQ(EazonBelepes("00-000-000000-000", 0, "2025.03.15", -1), "0 -20 -250315-001");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapTeszt, APensionersCodeAsksBeforeTheStatusIsWrittenIn) {
    ev.iras();
    DRrek.ny_fajta = 1;
    uj(5, "2025.03.15");
    FoglKodGen(-1);
    EXPECT_EQ(JVrek.fkod.get().substr(0, 2), "01");
    ui->expectAsk("Módosíthatom a nyugdíjas státuszt a foglalkoztatás minősége kódban?", true);
    EXPECT_EQ(EazonBelepes(JVrek.fkod.get(), 5, "2025.03.15", -1), "1 -20 -250315-001");
    ui->expectAsk("Módosíthatom a nyugdíjas státuszt a foglalkoztatás minősége kódban?", false);
    // Answering no returns the code exactly as it was passed in, still with the prefix 01.
    EXPECT_EQ(EazonBelepes("01-20 -250315-001", 5, "2025.03.15", -1), "01-20 -250315-001");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapTeszt, ANewRelationshipIsNumberedAfterTheStoredOnes) {
    ev.jogviszonyok = {jogviszonyRekord(12, 1, 0, "2025.01.01"),
                       jogviszonyRekord(7, 1, 0, "2025.01.01")};
    ev.jogviszonyok[0].fkod.set("00-20 -250101-001");
    // Serial 009 belongs to employee 7 and must not count: employee 12 has one stored
    // relationship, so the new code ends in 002, not 010.
    ev.jogviszonyok[1].fkod.set("00-20 -250101-009");
    ev.iras();
    uj(0, "2025.03.15");
    ui->expectMessage("Van már a dolgozónak jogviszonya, ezért a sorszámot megváltoztattam!");
    FoglKodGen(-1);
    EXPECT_EQ(JVrek.fkod.get(), "00-20 -250315-002");
    uj(0, "2025.03.15");
    FoglKodGen(0);  // an existing record keeps serial 1
    EXPECT_EQ(JVrek.fkod.get(), "00-20 -250315-001");
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Kinds 47 and 50 bring a fixed code of their own, while kind 0 has none and leaves `kod` without
// a value. Kind 22 sets both jarFiz and atalanyado; kind 2 sets neither.
TEST_F(JVlapTeszt, KindRulesOfSimplifiedEmploymentAndOfAnOrdinaryKind) {
    JellegSzabaly e = jellegSzabaly(47);
    EXPECT_FALSE(e.datumok);
    EXPECT_FALSE(e.csalkedv);
    EXPECT_FALSE(e.evesSzoc);
    EXPECT_TRUE(e.aktiv);
    EXPECT_EQ(e.kod.value_or(""), "0 -60 -000000-000");
    JellegSzabaly n = jellegSzabaly(0);
    EXPECT_TRUE(n.datumok);
    EXPECT_FALSE(n.aktiv);
    EXPECT_FALSE(n.kod.has_value());
    EXPECT_EQ(jellegSzabaly(50).kod.value_or(""), "0 -41 -000000-000");
    EXPECT_TRUE(jellegSzabaly(22).jarFiz && jellegSzabaly(22).atalanyado);
    EXPECT_FALSE(jellegSzabaly(2).jarFiz || jellegSzabaly(2).atalanyado);
}

TEST_F(JVlapTeszt, SaveButtonFollowsTheCode) {
    // Each row gives the code, the kind in the record, the kind chosen and whether saving is
    // allowed. An all-zero code passes for kind 48 but not for 0, a blank mask passes for 57 but
    // not for 0, and a gap inside the date part ("25 315") blocks the save.
    struct Eset {
        const char* kod;
        int jvJelleg, valasztott;
        bool enged;
    } esetek[] = {
        {"00-000-000000-000", 48, 48, true}, {"00-000-000000-000", 0, 0, false},
        {"0 -20 -250315-001", 0, 0, true},   {"  -   -      -   ", 0, 0, false},
        {"  -   -      -   ", 57, 57, true}, {"0 -20 -25 315-001", 0, 0, false},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(RogzGombEng(e.kod, e.jvJelleg, e.valasztott), e.enged)
            << e.kod << " " << e.jvJelleg;
}

TEST_F(JVlapTeszt, AbsenceFeeOutsideFiftyToHundredFiftyAsks) {
    struct Eset {
        double tavdij;
        // Both limits are inclusive: 50 and 150 pass silently, 49.999 and 150.001 raise the
        // question. Answering yes replaces the value with 100.
        bool kerdez;
    } esetek[] = {{50, false}, {150, false}, {49.999, true}, {150.001, true}};
    for (const Eset& e : esetek) {
        JVrek.tavdij = e.tavdij;
        if (e.kerdez) ui->expectAsk("Valószínűleg hibás a távolléti díj százaléka (", true);
        tavdijEllenorzes();
        EXPECT_DOUBLE_EQ(JVrek.tavdij, e.kerdez ? 100.0 : e.tavdij);
        // Checked inside the loop so that a missing or surplus question is reported with the
        // percentage that caused it.
        EXPECT_TRUE(ui->done()) << e.tavdij << ui->report();
    }
}

TEST_F(JVlapTeszt, UnderTwentyFiveAllowanceDates) {
    Kedvezmeny k = SZJA25Igen();
    EXPECT_DOUBLE_EQ(k.osszeg, 656785);
    EXPECT_EQ(k.kezd, "2025.01.01");
    EXPECT_EQ(k.vege, "2026.05.10");
    // The end date first equals the 25th birthday, 2026.05.10. The check offers the last day of
    // that month instead, and accepts 2026.05.31 without asking again.
    ui->expectAsk(
        "A 25 év alatti adókedvezmények dátumbeállítása hibásnak tűnik. Kijavíthatom (2026.05.31 "
        "dátumra)?",
        true);
    EXPECT_EQ(SZJA25VegeEllenorzes(k.vege, 1), "2026.05.31");
    EXPECT_EQ(SZJA25VegeEllenorzes("2026.05.31", 1), "2026.05.31");
    std::string kezd = URES_DATUM, vege = URES_DATUM;
    // Both dates start empty and are filled through the arguments: the start from the given date,
    // the end as the last day of the birthday month.
    SZJA25KezdesBeallitas("2025.04.01", 1, kezd, vege);
    EXPECT_EQ(kezd, "2025.04.01");
    EXPECT_EQ(vege, "2026.05.31");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapTeszt, ChecksBeforeSaving) {
    // `a` passes every check. The later variants are copies with one deviation each, so the field
    // returned can only come from that change.
    JVlapAdatok a;
    a.jelleg = 0;
    a.ekhos = 0;
    a.fkod = "0 -20 -250315-001";
    a.belep = "2025.03.15";
    EXPECT_EQ(AdatokRendben(a), JVlapMezo::nincs);

    JVlapAdatok b = a;
    b.jelleg = 60;
    b.belep = "2020.05.31";
    ui->expectMessage("Hallgató munkaszerződés csak 2020.09.01-től választható!");
    EXPECT_EQ(AdatokRendben(b), JVlapMezo::CBjelleg);
    // An empty entry date is refused for kind 60 just like one before 2020.09.01.
    b.belep = URES_DATUM;
    ui->expectMessage("Hallgató munkaszerződés csak 2020.09.01-től választható!");
    EXPECT_EQ(AdatokRendben(b), JVlapMezo::CBjelleg);

    JVlapAdatok c = a;
    c.jelleg = 19;
    c.belep = "2026.01.05";
    ui->expectMessage("Tanulószerződés csak 2020.08.31-ig választható!");
    // This message is only a warning: nincs is returned, so the save may go on.
    EXPECT_EQ(AdatokRendben(c), JVlapMezo::nincs);

    JVlapAdatok d = a;
    d.tavdij = "0";
    ui->expectMessage("A távolléti díj százalékát meg kell adni");
    EXPECT_EQ(AdatokRendben(d), JVlapMezo::Etavdij);
    d = a;
    d.jvTipus = 0;
    ui->expectMessage("Állítsa be, hogy a jogviszony határozott");
    EXPECT_EQ(AdatokRendben(d), JVlapMezo::CBJVtipus);
    // With the control disabled, a missing type is no longer an error and no message is expected.
    d.jvTipusEngedelyezve = false;
    EXPECT_EQ(AdatokRendben(d), JVlapMezo::nincs);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapTeszt, SaveNumbersJournalsAndLogsEmployeeAndRelationship) {
    ev.iras();
    JVlapAdatok a;
    a.jelleg = 0;
    a.ekhos = 0;
    a.fkod = "0 -20 -250315-001";
    a.belep = "2025.03.15";
    uj(0, "2025.03.15");
    JVtype r = JVrek;
    r.fkod.set(a.fkod);
    // The new record arrives without a serial and is stored with jvssz 1. Each successful save
    // also adds one record to JVBK.DTA, which is why that file grows on the second save while
    // JOGVISZ.DTA stays at one.
    EXPECT_EQ(jvLapRogzites(-1, JVtype{}, a, r), JVlapMentes::mentve);
    std::vector<JVtype> jv = olvas<JVtype>(y("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 1u);
    EXPECT_EQ(jv[0].jvssz, 1);
    EXPECT_EQ(olvas<JVtype>(y("JVBK.DTA")).size(), 1u);
    EXPECT_NE(naplo().find("Jogviszony felvitele: (12/1) 0 -20 -250315-001"), std::string::npos);

    EXPECT_EQ(jvLapRogzites(0, JVrek, a, JVrek), JVlapMentes::mentve);
    EXPECT_EQ(olvas<JVtype>(y("JOGVISZ.DTA")).size(), 1u);
    EXPECT_EQ(olvas<JVtype>(y("JVBK.DTA")).size(), 2u);
    const std::string log = naplo();  // code page 1250
    const std::size_t elso = log.find("(12/1) 0 -20 -250315-001");
    ASSERT_NE(elso, std::string::npos);
    // Searching from just after the first hit proves that the second save wrote its own entry.
    // Both must read 12/1, employee then relationship; 12/12 would mean the employee number was
    // printed twice.
    EXPECT_NE(log.find("(12/1) 0 -20 -250315-001", elso + 1), std::string::npos);
    EXPECT_EQ(log.find("(12/12)"), std::string::npos);

    ui->expectMessage("Már létezik ez a jogviszonykód a listában és aktív!");
    // Saving the same active code again as a new record is refused before anything is written, so
    // both files keep their counts.
    EXPECT_EQ(jvLapRogzites(-1, JVtype{}, a, r), JVlapMentes::marVolt);
    EXPECT_EQ(olvas<JVtype>(y("JOGVISZ.DTA")).size(), 1u);
    EXPECT_EQ(olvas<JVtype>(y("JVBK.DTA")).size(), 2u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapTeszt, AValidityLeavingAStoredPayrollOutsideIsNotSaved) {
    ev.jogviszonyok = {jogviszonyRekord(12, 1, 0, "2025.01.01")};
    ev.munkaadatok = {munkaadatRekord(12, 1, 1, "2025.01.01")};
    ev.berj[3] = {berjRekord(12, 1, 1, 1)};
    ev.iras();
    JVrek = ev.jogviszonyok[0];
    JVMrek = ev.munkaadatok[0];
    JVlapAdatok a;
    a.jelleg = 0;
    a.ekhos = 0;
    a.fkod = "0 -20 -250101-001";
    a.belep = "2025.01.01";
    // The stored payroll sits under index 3, ahead of a validity starting on 2025.05.10. The
    // second half restores this date and moves the entry date instead, which is refused with a
    // different message. JVBK.DTA must stay empty both times.
    a.jvKezd = "2025.05.10";
    ui->expectMessage("FIGYELEM! Az érvényesség időszak eleje/vége így nem menthető");
    EXPECT_EQ(jvLapRogzites(0, JVrek, a, JVrek), JVlapMentes::maradt);
    EXPECT_TRUE(olvas<JVtype>(y("JVBK.DTA")).empty());
    a.jvKezd = "2025.01.01";
    a.belep = "2025.05.10";
    ui->expectMessage("FIGYELEM! A belépés/kilépés dátum így nem menthető");
    EXPECT_EQ(jvLapRogzites(0, JVrek, a, JVrek), JVlapMentes::maradt);
    EXPECT_TRUE(olvas<JVtype>(y("JVBK.DTA")).empty());
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(JVlapTeszt, ValuesThatCannotBeStoredAsTypedStopTheSaveNamingTheField) {
    using B = JVlapAdatok;
    // The valid base has its exit on the day of entry, which is allowed. In the table, an exit one
    // day earlier is refused, and the 61 characters are one over the limit.
    B jo;
    jo.belep = "2025.03.15";
    jo.kilep = "2025.03.15";
    jo.mszmod = "Közös megegyezéssel";
    jo.szja25vege = "2026.05.31";
    bevitelEsetek<B>(
        jo,
        {
            {&B::belep, "2025.02.30", "Belépés: nem létező dátum („2025.02.30”)!"},
            {&B::jvVege, "2025.13.45", "Érvényesség vége: nem létező dátum („2025.13.45”)!"},
            {&B::ehKezd, "0000.00.00", "Első házas kedvezmény kezdete: nem létező dátum"},
            {&B::kilep, "2025.03.14",
             "Kilépés: a kilépés dátuma (2025.03.14) korábbi a belépésénél (2025.03.15)!"},
            {&B::mszmod, std::string(61, 'x'), "Megszűnés mód: legfeljebb 60 karakter tárolható!"},
            {&B::jarFizNev, "Kft.\tBt.", "Máshol fizet járulékot: név: a mezőben vezérlőkarakter"},
            {&B::ehTarsNev, "Ñandú", "Első házas társ neve: a mezőben nem tárolható karakter"},
        },
        [](const B& a) { return JVlapBevitelEllenorzes(a); });
    // A control the operator cannot edit holds the record's own value.
    B a = jo;
    a.jarFizNev = "Kft.\tBt.";
    EXPECT_EQ(JVlapBevitelEllenorzes(a, {&B::jarFizNev}), nullptr);
    // An open exit or entry is no exit before the entry.
    a.kilep = URES_DATUM;
    a.belep = "2025.12.01";
    EXPECT_EQ(JVlapBevitelEllenorzes(a, {&B::jarFizNev}), nullptr);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
