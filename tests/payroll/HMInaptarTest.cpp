// The calendar of the monthly working time: the base month with the daily
// hours, the buttons of a month that reaches the sixth row, the days outside
// the work data's validity, the click on such a day, stepping and the range
// settings.
#include <gtest/gtest.h>

#include "payroll/engine/HMIbeker.h"
#include "platform/InstallSettings.h"
#include "tests/payroll/MunkaidoTeszt.h"

namespace lbx::test {
namespace {

using HMInaptar = MunkaidoTeszt;

TEST_F(HMInaptar, BaseCalendarOfJanuaryCarriesTheDailyHoursOnWorkedDaysOnly) {
    for (HMIora& o : HMIrek.ora) o.telj = 97;  // performance is left as it is
    HMIalapraAll(1);
    EXPECT_EQ(HMIrek.munkanap, 22);
    EXPECT_EQ(HMIrek.nap[2].nap, 1);  // Wednesday
    EXPECT_EQ(HMIrek.nap[2].kod, 8);
    for (int k = 0; k < 42; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(HMIrek.ora[k].ora, HMIrek.nap[k].kod == 1 ? 8.0 : 0.0);
        EXPECT_EQ(HMIrek.ora[k].telj, 97);
    }

    HMIallapot a = megnyitas(1);
    const HMIkijelzes k = HMIfeliratok(a);
    EXPECT_EQ(k.naptariNap, 31);
    EXPECT_EQ(k.ledolgNap, 22);
    EXPECT_EQ(k.fizetettUnnep, 1);
    EXPECT_EQ(k.pihenoNap, 8);
    EXPECT_EQ(k.munkanap, 22);
    EXPECT_EQ(k.ledolgOra, "176,00");
    EXPECT_EQ(k.gombok[3].sugo, "Ledolgozott () napi óra:   8,00");
    EXPECT_EQ(k.gombok[3].kep, "gombledo.bmp");
    EXPECT_EQ(k.gombok[2].kep, "gombfizu.bmp");
}

TEST_F(HMInaptar, AMonthStartingOnSundayUsesTheSixthRowAndCellsOutsideShowZero) {
    HMIallapot a = megnyitas(6);  // 2025.06.01 is a Sunday
    const HMIkijelzes k = HMIfeliratok(a);
    EXPECT_EQ(k.gombok[6].felirat, "1");
    EXPECT_EQ(k.gombok[35].felirat, "30");
    EXPECT_TRUE(k.gombok[35].engedelyezett);
    for (int i : {0, 5, 36, 41}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k.gombok[i].felirat, "0");
        EXPECT_FALSE(k.gombok[i].engedelyezett);
        EXPECT_EQ(k.gombok[i].kep, "gombseml.bmp");
    }
}

TEST_F(HMInaptar, DaysBeforeTheWorkDataOrAfterTheExitAreOutsideTheRelationship) {
    struct Eset {
        const char* kezd;
        const char* vege;
        const char* kilep;
        int elsoBenne, utolsoBenne;
    } esetek[] = {
        {"2025.01.10", URES_DATUM, URES_DATUM, 10, 31},
        {"2024.03.01", URES_DATUM, "2025.01.20", 1, 20},  // exit without a work-data end
        {"2024.03.01", "2025.01.20", URES_DATUM, 1, 20},
        {"2025.01.10", "2025.01.24", URES_DATUM, 10, 24},
        {"2024.03.01", URES_DATUM, "2025.02.20", 1, 31},  // an exit in another month
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.kezd) + " " + e.vege + " " + e.kilep);
        JVMrek = munkaadatRekord(1, 1, 1, e.kezd, e.vege);
        JVrek = jogviszonyRekord(1, 1, 0, "2024.03.01", e.kilep);
        megnyitas(1);
        for (int d = 1; d <= 31; ++d) {
            const bool benne = d >= e.elsoBenne && d <= e.utolsoBenne;
            EXPECT_EQ(nap(d).kod == NAPKOD_NEM_JOGVISZONY, !benne) << d;
            if (!benne) {
                EXPECT_EQ(ora(d), 0.0) << d;
            }
        }
    }
}

TEST_F(HMInaptar, OnlyTheSetOperatorMayChangeADayOutsideTheRelationship) {
    struct Eset {
        const char* beallitas;  // nullptr: not set
        int kezelo;
        bool szabad;
    } esetek[] = {{nullptr, 21, true}, {nullptr, 5, false}, {"7", 7, true},
                  {"7", 21, false},    {"abc", 21, true},   {"0", 0, false}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.kezelo) + " " + (e.beallitas ? e.beallitas : "-"));
        installSettings().reset();
        if (e.beallitas) installSettings().set(setting::NemJogviszonyNapKezelo, e.beallitas);
        KezeloKod = e.kezelo;
        EXPECT_EQ(HMInemJogviszonyAllithato(), e.szabad);
    }
}

TEST_F(HMInaptar, AClickOnADayOutsideTheRelationshipIsRefusedUnlessAllowed) {
    JVMrek = munkaadatRekord(1, 1, 1, "2025.01.10");
    HMIallapot a = megnyitas(1);
    ui->expectMessage(HMI_NEM_ALKALMAZOTT);
    HMIallitas(a, gomb(6));
    EXPECT_EQ(nap(6).kod, NAPKOD_NEM_JOGVISZONY);
    EXPECT_EQ(a.statusz, "");
    EXPECT_TRUE(ui->done()) << ui->report();

    KezeloKod = 21;
    HMIallitas(a, gomb(6));  // stepping: 10 is above 9
    EXPECT_EQ(nap(6).kod, 1);
    EXPECT_EQ(ora(6), 8.0);
    EXPECT_EQ(a.statusz, HMI_NINCS_MENTVE);
}

TEST_F(HMInaptar, SteppingAndRadioCodesSetTheCodeAndTheHours) {
    struct Eset {
        int valasztas, speci;
        Integer elotte, utana;
    } esetek[] = {{HMI_LEPTETETT, -1, 7, 8},
                  {HMI_LEPTETETT, -1, 9, 1},
                  {HMI_LEPTETETT, -1, 15, 1},
                  {HMI_LEPTETETT, -1, 1, 2},
                  {2, -1, 1, 2},
                  {1, -1, 9, 1},
                  {HMI_SPECI, 0, 1, 12},
                  {HMI_SPECI, 20, 1, 32}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.valasztas) + ": " + std::to_string(e.elotte));
        HMIallapot a = megnyitas(1);
        a.valasztas = e.valasztas;
        a.speciIndex = e.speci;
        nap(15).kod = e.elotte;
        HMIrek.ora[gomb(15) - 1].ora = 5;
        HMIallitas(a, gomb(15));
        EXPECT_EQ(nap(15).kod, e.utana);
        EXPECT_EQ(ora(15), e.utana == 1 ? 8.0 : 0.0);
    }
}

TEST_F(HMInaptar, AnOtherCodeWithoutAChosenItemIsRefused) {
    HMIallapot a = megnyitas(1);
    a.valasztas = HMI_SPECI;
    HMIrek.ora[gomb(15) - 1].ora = 5;
    EXPECT_FALSE(HMIkiesoToligEngedelyezett(a));
    ui->expectMessage(HMI_VALASSZON_KODOT);
    HMIallitas(a, gomb(15));
    EXPECT_EQ(nap(15).kod, 1);
    EXPECT_EQ(ora(15), 5.0);  // typed hours are not lost by a refused click
}

TEST_F(HMInaptar, TheAbolishedMilitaryServiceItemIsShownButRefused) {
    struct Szoveg {
        Integer kod;
        const char* szoveg;
    } szovegek[] = {{12, "Baleseti táppénz"},
                    {13, "Csecsemőgondozási díj"},
                    {17, "Munkavégzési kötelezettség alóli mentesség"},
                    {18, "NEM VÁLASZTHATÓ - sorkatonai szolg."},
                    {19, "Katonai szolgálatot teljesítő tartalékos katona"},
                    {20, "Fiz.nélküli szab. gyermekápolás, gondozás"},
                    {21, "GYED"},
                    {32, "Apa kiegészítő szabadság (+5 nap 40%)"}};
    for (const Szoveg& e : szovegek)
        EXPECT_STREQ(HMIspeciSzoveg(e.kod - ELSO_SPECIALIS_NAPTIPUS), e.szoveg) << e.kod;
    for (int i = 0; i < SPECI_ELEMEK; ++i)
        EXPECT_EQ(HMIspeciValaszthato(i), i + ELSO_SPECIALIS_NAPTIPUS != 18) << i;

    HMIallapot a = megnyitas(1);
    a.valasztas = HMI_SPECI;
    a.speciIndex = 18 - ELSO_SPECIALIS_NAPTIPUS;
    EXPECT_FALSE(HMIkiesoToligEngedelyezett(a));
    ui->expectMessage(HMI_NEM_VALASZTHATO_KOD);
    HMIallitas(a, gomb(15));
    EXPECT_EQ(nap(15).kod, 1);
    HMItolIg(a, HMItartomany::kieso, "13", "17");
    for (int d = 13; d <= 17; ++d) EXPECT_EQ(nap(d).kod, 1) << d;
    EXPECT_EQ(a.statusz, "");
}

TEST_F(HMInaptar, RangeSettings) {
    // 2025.01.06 is a Monday; the 7th is paid leave, the 11th and 12th rest days.
    struct Eset {
        HMItartomany fajta;
        int speci;
        std::vector<Integer> kodok;  // days 6..12 after the setting
    } esetek[] = {
        {HMItartomany::kieso, 20, {32, 32, 32, 32, 32, 9, 9}},
        {HMItartomany::kieso, 2, {14, 14, 14, 14, 14, 14, 14}},
        {HMItartomany::tappenz, -1, {7, 7, 7, 7, 7, 7, 7}},
        {HMItartomany::betegszab, -1, {6, 2, 6, 6, 6, 9, 9}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kodok[0]);
        HMIallapot a = megnyitas(1);
        a.valasztas = HMI_SPECI;
        a.speciIndex = e.speci;
        nap(7).kod = 2;
        HMItolIg(a, e.fajta, "6", "12");
        for (int d = 6; d <= 12; ++d) EXPECT_EQ(nap(d).kod, e.kodok[d - 6]) << d;
        EXPECT_EQ(nap(5).kod, 9);
        EXPECT_EQ(nap(13).kod, 1);
        EXPECT_EQ(ora(8), 8.0);  // hours are not changed
        EXPECT_EQ(a.statusz, HMI_NINCS_MENTVE);
    }
}

TEST_F(HMInaptar, ARangeChangesDaysOutsideTheRelationshipAndRefusesBadDays) {
    JVMrek = munkaadatRekord(1, 1, 1, "2025.01.10");
    HMIallapot a = megnyitas(1);
    HMItolIg(a, HMItartomany::tappenz, "9", "40");
    EXPECT_EQ(nap(9).kod, NAPKOD_NEM_JOGVISZONY);
    EXPECT_EQ(a.statusz, "");
    HMItolIg(a, HMItartomany::tappenz, "5", "3");  // first after last: nothing
    EXPECT_EQ(nap(4).kod, NAPKOD_NEM_JOGVISZONY);
    HMItolIg(a, HMItartomany::tappenz, "8", "9");
    EXPECT_EQ(nap(8).kod, NAPKOD_TAPPENZ);
}

TEST_F(HMInaptar, BaseCalendarButtonAsksFirst) {
    HMIallapot a = megnyitas(1);
    nap(15).kod = 2;
    ui->expectAsk(HMI_ALAPRA_KERDES, false);
    HMIalapraGomb(a);
    EXPECT_EQ(nap(15).kod, 2);
    ui->expectAsk(HMI_ALAPRA_KERDES, true);
    HMIalapraGomb(a);
    EXPECT_EQ(nap(15).kod, 1);
    EXPECT_EQ(a.statusz, HMI_NINCS_MENTVE);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The worked-days dialog of an individual computation: the month's workdays
// alone in the record, "Rendben" only for a non-zero whole number.
TEST_F(HMInaptar, WorkedDaysDialogKeepsOnlyTheWorkdaysAndTakesANonZeroNumber) {
    HMInullazas();
    HMIrek.szamlalo[hmiSzamlalo::tappenz] = 3;
    EXPECT_EQ(HMIbekerAktivalas(1), 22);
    EXPECT_EQ(HMIrek.munkanap, 22);
    EXPECT_EQ(HMIrek.nap[2].kod, 0);  // the calendar itself is not kept
    EXPECT_EQ(HMIrek.szamlalo[hmiSzamlalo::tappenz], 0);

    HMIrek.munkanap = 20;  // a record with workdays stays as it is
    EXPECT_EQ(HMIbekerAktivalas(1), 20);

    for (const char* t : {"0", "", "abc", "2,5"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(HMIbekerRendbenEngedve(t));
        EXPECT_FALSE(HMIbekerRendben(t));
    }
    EXPECT_EQ(HMIrek.szamlalo[hmiSzamlalo::ledolgozott], 0);
    EXPECT_TRUE(HMIbekerRendbenEngedve("18"));
    EXPECT_TRUE(HMIbekerRendben("18"));
    EXPECT_EQ(HMIrek.szamlalo[hmiSzamlalo::ledolgozott], 18);
}

}  // namespace
}  // namespace lbx::test
