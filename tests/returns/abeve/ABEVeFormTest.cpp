// The return export form without its window, over the standard company year:
// the period and dispatch tables, the relationship list (order, filter,
// 08 pre-checks, casual-work lines, the 58 narrowing), the activation
// defaults, the option files and the Export button's flow.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/records/Berrekordok.h"
#include "platform/Paths.h"
#include "returns/abeve/ABEVeAllapot.h"
#include "returns/abeve/ABEVeExport.h"
#include "returns/abeve/JVlistaEpites.h"
#include "returns/anyk/ImportFajl.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HibaEllForm.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using abeve::ExportMuvelet;

const char* const IDOSZAK_VALTOZOTT = "Az időszak kezdete/vége változott. Kérem ellenőrizze!";

// Tests change the records in ev, and lista() writes them out and triggers the month change that
// builds a.v.JVlista. The results are then read back from the text of the list lines, so these
// tests depend on the fixed columns of that text.
class ABEVeTeszt : public RiportTeszt {
  protected:
    abeve::ABEVeAllapot a;

    void SetUp() override {
        RiportTeszt::SetUp();
        // Relationship 9 has no employee record behind it, and building a list with it raises an
        // error message. It is taken out here so that the other tests run without that message;
        // the test of the missing employee puts it back.
        std::erase_if(ev.jogviszonyok, [](const JVtype& jv) { return jv.ssz == 9; });
    }
    // The order matters: the records are written before CBhonapChange builds the list from the
    // files, and the form name, the enabled flag and the month are set before it because the
    // period and the filter follow from them.
    void lista(const std::string& nyomtatvany, int honap) {
        ev.mindenHonap();
        iras();
        a.v.nyomtatvany = nyomtatvany;
        a.CBhonapEnabled = true;
        a.v.CBhonap = honap;
        abeve::CBhonapChange(a);
    }
    // The employee number fills the first four characters, right-aligned; stoi skips the leading
    // blanks, so "  12" gives 12. The order is that of the list.
    std::vector<Integer> sorDolgozok() const {
        std::vector<Integer> s;
        for (const JVlistaSor& l : a.v.JVlista) s.push_back(std::stoi(l.szoveg.substr(0, 4)));
        return s;
    }
    std::vector<Integer> kijeloltDolgozok() const {
        std::vector<Integer> s;
        for (const JVlistaSor& l : a.v.JVlista)
            if (l.kijelolt) s.push_back(std::stoi(l.szoveg.substr(0, 4)));
        return s;
    }
};

// Besides the months, 13 opens the range fully and 14 to 17 are the quarters: 15 is the second, so
// it runs from April to the end of June. A disabled choice with -1 also gives the open range.
// Choice 0 yields empty dates and is the one row that asks for no rebuild.
TEST_F(ABEVeTeszt, PeriodOfTheMonthChoice) {
    const struct {
        int i;
        bool enabled;
        const char* kezd;
        const char* vege;
        bool ujra;
    } esetek[] = {
        {3, true, "2025.03.01", "2025.03.31", true},  {2, true, "2025.02.01", "2025.02.28", true},
        {15, true, "2025.04.01", "2025.06.30", true}, {17, true, "2025.10.01", "2025.12.31", true},
        {13, true, "0000.00.00", "9999.99.99", true}, {-1, false, "0000.00.00", "9999.99.99", true},
        {0, true, URES_DATUM, URES_DATUM, false},
    };
    for (const auto& e : esetek) {
        const abeve::Idoszak p = abeve::IdoszakSzabaly(e.i, e.enabled);
        EXPECT_EQ(p.kezd, e.kezd) << e.i;
        EXPECT_EQ(p.vege, e.vege) << e.i;
        EXPECT_EQ(p.ujraepites, e.ujra) << e.i;
    }
}

// The year in the name is not simply compared with the open year: 2408 in 2024 and 2658 in 2026
// are refused although they match, while 25T1041 passes in 2024 and 25T1042 in 2026. For the 58,
// the month value decides between the monthly and the quarterly run, 14 leading to the latter.
TEST_F(ABEVeTeszt, DispatchByKindAndYear) {
    const struct {
        const char* ny;
        const char* ev;
        int honap;
        ExportMuvelet m;
    } esetek[] = {
        {"2508 járulék bevallás", "2025", 3, ExportMuvelet::Havi2508},
        {"2408 járulék bevallás", "2024", 3, ExportMuvelet::NemEzAzEv},
        {"2558 járulék bevallás", "2025", 3, ExportMuvelet::Havi2558},
        {"2558 járulék bevallás", "2025", 14, ExportMuvelet::Negyedeves2558},
        {"2658 járulék bevallás", "2026", 3, ExportMuvelet::NemEzAzEv},
        {"25T1041 bejelentés", "2024", 13, ExportMuvelet::T1041},
        {"25T1042 bejelentés", "2026", 3, ExportMuvelet::T1042E},
        {"25T1011U bejelentés", "2025", 13, ExportMuvelet::T1011U},
        {"24T1011U bejelentés", "2024", 13, ExportMuvelet::T1011U},
        {"25M30 igazolás", "2025", 0, ExportMuvelet::M30Export},
        {"25M30 (nyomtatás)", "2025", 0, ExportMuvelet::M30Nyomtatas},
        {"24M30 igazolás", "2024", 0, ExportMuvelet::NemEzAzEv},
        {"valami más", "2025", 3, ExportMuvelet::Nincs},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(abeve::ExportDiszpecser(e.ny, e.ev, e.honap, "2026.01.15", false), e.m) << e.ny;
    // M30 only after the year, or in the developer environment.
    EXPECT_EQ(abeve::ExportDiszpecser("25M30 igazolás", "2025", 0, "2025.12.31", false),
              ExportMuvelet::Nincs);
    EXPECT_EQ(abeve::ExportDiszpecser("25M30 igazolás", "2025", 0, "2025.12.31", true),
              ExportMuvelet::M30Export);
    // The quarterly 58 starts counting at 1 and the T1041 at 0; the export tests below see these
    // values in the counter handed to the builders.
    EXPECT_EQ(abeve::kezdoSzamlalo(ExportMuvelet::Negyedeves2558), 1);
    EXPECT_EQ(abeve::kezdoSzamlalo(ExportMuvelet::T1041), 0);
    EXPECT_EQ(abeve::nemEzAzEvUzenet("2408 járulék bevallás"),
              "2408 járulék bevallás: ehhez az évhez nem készíthető export.");
}

// Other tests cut the line at these offsets: employee number at 0, relationship number at 5, name
// at 10, FEOR at 36, job title at 45. The number in brackets at the end is what ListaAzonosito
// reads to find the record, so it must stay in the text.
TEST_F(ABEVeTeszt, ListLineHasTheTenColumnsAndTheRecordNumber) {
    JVtype jv = jogviszonyRekord(12, 3, 0, "2024.01.01", "2025.03.31");
    jv.JVkezd.setRaw("2024.01.01");
    EXPECT_EQ(abeve::JVlistaSorSzoveg(jv, "Kiss Anna", "1234", "Könyvelő", 7),
              "  12    3 Kiss Anna                 1234     Könyvelő             2024.01.01 "
              "2025.03.31 2024.01.01 .  .       Főfoglalkozású munka [7]");
}

TEST_F(ABEVeTeszt, EqualNamesAreOrderedByEmployeeNumberAndSoleTradersLeaveThe08) {
    // Employee 6 gets the same name as employee 1, so only the number can decide which of them
    // comes first.
    ev.dolgozok.push_back(nevesDolgozo(6, "Kiss", "Anna", "8410000006"));
    ev.jogviszonyok.push_back(jogviszonyRekord(6, 1, 0, "2024.01.01"));
    JVtype regi = jogviszonyRekord(7, 1, 0, "2023.01.01", "2024.06.30");
    regi.JVvege.setRaw("2024.06.30");
    ev.dolgozok.push_back(nevesDolgozo(7, "Ács", "Ádám", "8410000007"));
    ev.jogviszonyok.push_back(regi);
    lista("2508 járulék bevallás", 3);
    // 3 (kind 7) is a sole trader; 7's relationship ended before the year.
    EXPECT_EQ(sorDolgozok(), (std::vector<Integer>{5, 1, 6, 2, 4}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Employee 2 has a result in April only and stays unticked. The expected order is that of the
// list, 5 before 1, not the order in which the results were added.
TEST_F(ABEVeTeszt, March08PreChecksExactlyTheRelationshipsPaidInMarch) {
    ev.eredmeny(3, 1, 300000);
    ev.eredmeny(3, 5, 250000);
    ev.eredmeny(4, 2, 100000);
    lista("2508 járulék bevallás", 3);
    EXPECT_EQ(kijeloltDolgozok(), (std::vector<Integer>{5, 1}));
}

TEST_F(ABEVeTeszt, CasualWorkerHasOneT1042LinePerPayrollRecord) {
    const std::pair<const char*, const char*> napok[] = {{"03", "05"}, {"10", "10"}, {"20", "22"}};
    // The records hold only the days. The list adds the year and the month, so "03" and "05" in
    // the March list become 2025.03.03 and 2025.03.05.
    for (const auto& [k, v] : napok) {
        BJtype& b = ev.eredmeny(3, 4, 20000);
        b.efjell = 3;
        b.efkezd.set(k);
        b.efvege.set(v);
    }
    lista("25T1042 bejelentés", 3);
    ASSERT_EQ(a.v.JVlista.size(), 3u);
    const std::vector<abeve::JOGVISZMtype> m = abeve::JOGVISZMbetoltes();
    ASSERT_EQ(m.size(), 7u);  // the other relationships stay in the work file
    std::vector<std::string> datumok;
    for (const JVlistaSor& l : a.v.JVlista) {
        EXPECT_NE(l.szoveg.find("Szabó Dóra"), std::string::npos);
        EXPECT_NE(l.szoveg.find("         06 Alkalmi munka"), std::string::npos) << l.szoveg;
        // The bracketed number indexes the whole work file, not the visible list: three lines are
        // shown out of seven records, so the position of a line in the list would pick the wrong
        // record.
        const abeve::JOGVISZMtype& jv = m[static_cast<std::size_t>(ListaAzonosito(l.szoveg))];
        datumok.push_back(jv.belep.raw() + "-" + jv.kilep.raw());
    }
    EXPECT_EQ(datumok, (std::vector<std::string>{"2025.03.03-2025.03.05", "2025.03.10-2025.03.10",
                                                 "2025.03.20-2025.03.22"}));
    // The whole year has no payroll file of its own: no casual-work line.
    a.v.CBhonap = abeve::HONAP_EGESZ_EV;
    abeve::CBhonapChange(a);
    EXPECT_TRUE(a.v.JVlista.empty());
}

// Each line takes its own employee, work data and result, wherever they
// stand in their files: two relationships of one employee, each with its
// own work data, one of them changed at the start of March; the first
// record of a number twice in the employee file; a result for the second
// relationship only.
TEST_F(ABEVeTeszt, EachLineFindsItsOwnEmployeeWorkDataAndResult) {
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 0, "2025.01.01"));
    ev.munkaadatok[0].FEOR.set("1111");
    ev.munkaadatok[0].MKor.set("Első");
    JVMtype februar = munkaadatRekord(1, 2, 1, "2025.01.01", "2025.02.28");
    februar.FEOR.set("3333");
    februar.MKor.set("Februári");
    JVMtype marcius = munkaadatRekord(1, 2, 2, "2025.03.01");
    marcius.FEOR.set("4444");
    marcius.MKor.set("Márciusi");
    // The March record goes to the front of the file and the February one to the end, so neither
    // the first nor the last match by position gives the right answer for both months; the
    // validity dates have to decide.
    ev.munkaadatok.insert(ev.munkaadatok.begin(), marcius);
    ev.munkaadatok.push_back(februar);
    // This second record with number 2 must lose to the earlier one, which is why the line is
    // expected to read Nagy Béla.
    ev.dolgozok.push_back(nevesDolgozo(2, "Zöld", "Zoltán", "8410000099"));
    // The result belongs to relationship 2 of employee 1, so the line of relationship 1 must stay
    // unticked although the employee number matches.
    ev.eredmeny(3, 1, 300000).jvssz = 2;
    ev.eredmeny(3, 2, 200000);
    lista("2508 járulék bevallás", 3);
    struct Sor {
        Integer ssz, jvssz;
        std::string nev, feor, munkakor;
        bool kijelolt;
    };
    std::vector<Sor> sorok;
    // substr counts bytes, and an accented letter takes two of them in UTF-8, so an accented name
    // shifts the columns after it. FEOR and job title are therefore compared only on the lines of
    // Kiss Anna.
    for (const JVlistaSor& l : a.v.JVlista)
        sorok.push_back({std::stoi(l.szoveg.substr(0, 4)), std::stoi(l.szoveg.substr(5, 4)),
                         JobbLevag(l.szoveg.substr(10, 25)), JobbLevag(l.szoveg.substr(36, 8)),
                         JobbLevag(l.szoveg.substr(45, 20)), l.kijelolt});
    ASSERT_EQ(sorok.size(), 5u);
    // Expected pairs of employee and relationship number in list order. Indexes 2 and 3, that is
    // 1/2 and 2/1, are the two with a March result and so the ticked ones.
    const std::pair<Integer, Integer> kulcsok[] = {{5, 1}, {1, 1}, {1, 2}, {2, 1}, {4, 1}};
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        EXPECT_EQ(sorok[i].ssz, kulcsok[i].first) << i;
        EXPECT_EQ(sorok[i].jvssz, kulcsok[i].second) << i;
        EXPECT_EQ(sorok[i].kijelolt, i == 2 || i == 3) << i;
    }
    EXPECT_EQ(sorok[1].nev, "Kiss Anna");
    EXPECT_EQ(sorok[1].feor, "1111");
    EXPECT_EQ(sorok[1].munkakor, "Első");
    EXPECT_EQ(sorok[2].nev, "Kiss Anna");
    EXPECT_EQ(sorok[2].feor, "4444");
    EXPECT_EQ(sorok[2].munkakor, "Márciusi");
    EXPECT_EQ(sorok[3].nev, "Nagy Béla");
    // February's list takes the work data valid then.
    a.v.CBhonap = 2;
    // The February record is valid until 2025.02.28, so the same relationship now has to show 3333
    // instead of 4444.
    abeve::CBhonapChange(a);
    for (const JVlistaSor& l : a.v.JVlista)
        if (l.szoveg.substr(0, 9) == "   1    2")
            EXPECT_EQ(JobbLevag(l.szoveg.substr(36, 8)), "3333") << l.szoveg;
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Choice 14 would cover 2025.01.01 to 2025.03.31. Because the sole trader starts on 2025.03.15,
// the start moves there while the end stays, the user is told of the change, and only that
// person's line is ticked.
TEST_F(ABEVeTeszt, SoleTraderStartedInMarchNarrowsTheFirstQuarter) {
    for (JVtype& jv : ev.jogviszonyok)
        if (jv.ssz == 3) jv.belep.setRaw("2025.03.15");
    ui->expectMessage(IDOSZAK_VALTOZOTT);
    lista("2558 járulék bevallás", 14);
    EXPECT_EQ(a.v.Ekezd, "2025.03.15");
    EXPECT_EQ(a.v.Evege, "2025.03.31");
    EXPECT_EQ(kijeloltDolgozok(), (std::vector<Integer>{3}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A missing employee record is reported but does not drop the relationship, so the user can still
// see which number lacks its data.
TEST_F(ABEVeTeszt, MissingEmployeeIsReportedAndItsLineStays) {
    ev.jogviszonyok.push_back(jogviszonyRekord(9, 1, 0, "2024.01.01"));
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alap adatait!");
    lista("2508 járulék bevallás", 3);
    EXPECT_EQ(sorDolgozok().front(), 9);  // no name: before the named ones
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(ABEVeTeszt, JoinedM30HasOneLineWithSerialZeroPerPerson) {
    ev.jogviszonyok.push_back(jogviszonyRekord(1, 2, 1, "2025.02.01"));
    ev.mindenHonap();
    iras();
    a.v.nyomtatvany = "25M30 igazolás";
    // lista() is not used here because it enables the month choice; this form works with the
    // choice disabled. Employee 1 has two relationships, yet the joined list holds a single {1, 0}
    // for them.
    a.CBhonapEnabled = false;
    a.v.CBjvOsszevon = true;
    abeve::CBhonapChange(a);
    std::vector<std::pair<Integer, Integer>> p;
    for (const abeve::JOGVISZMtype& jv : abeve::JOGVISZMbetoltes()) p.push_back({jv.ssz, jv.jvssz});
    EXPECT_EQ(p,
              (std::vector<std::pair<Integer, Integer>>{{5, 0}, {1, 0}, {2, 0}, {4, 0}, {3, 0}}));
}

TEST_F(ABEVeTeszt, ActivationDefaultsOfTheForms) {
    iras();
    makeFolders(*dir / "EXPORT");
    // The stored folder exists, so the activation asks nothing about folders and the settings
    // warning is the only message to expect.
    writeFile(pathJoin({ProgramKonyvtar, CegKonyvtar, "ABEVUTV.TXT"}), (*dir / "EXPORT/") + "\r\n");
    // With the working date 2025.06.10 the 2508 proposes the month before, 5, while the T1042
    // proposes the current one, 6. The T1041 starts at 13, and the printed M30 has no month at
    // all, -1, with its period fields disabled.
    const struct {
        const char* ny;
        int honap;
        bool ekezd;
        bool cbhonap;
        bool m30;
        const char* gomb;
    } esetek[] = {
        {"2508 járulék bevallás", 5, true, true, false, "&Export"},  // working date 2025.06.10
        {"25T1041 bejelentés", 13, true, true, false, "&Export"},
        {"25T1042 bejelentés", 6, true, true, false, "&Export"},
        {"25M30 (nyomtatás)", -1, false, false, true, "&Nyomtatás"},
    };
    for (const auto& e : esetek) {
        // Each form starts from a fresh state, so no default of the previous row can pass for one
        // of its own.
        a = {};
        a.v.nyomtatvany = e.ny;
        ui->expectMessage("FIGYELEM! Nincsenek megadva az ÁNYK-hoz szükséges beállítások!");
        abeve::FormActivate(a);
        EXPECT_EQ(a.Caption, std::string("ÁNYK export átadás - ") + e.ny);
        EXPECT_EQ(a.v.CBhonap, e.honap) << e.ny;
        EXPECT_EQ(a.EkezdEnabled, e.ekezd) << e.ny;
        EXPECT_EQ(a.CBhonapEnabled, e.cbhonap) << e.ny;
        EXPECT_EQ(a.M30Enabled, e.m30) << e.ny;
        EXPECT_EQ(a.ExportGombFelirat, e.gomb) << e.ny;
        EXPECT_EQ(a.v.EKelt, "2025.06.10");
        EXPECT_EQ(a.v.EOlvUtv, a.v.Eutvonal);
        EXPECT_TRUE(ui->done()) << e.ny << ui->report();
    }
    EXPECT_TRUE(fileExists(pathJoin({MunkaKonyvtar, "ABEVEFOtiltCheck.dta"})));
}

TEST_F(ABEVeTeszt, FlatRateSoleTraderTurnsThe58IntoAQuarter) {
    // The flat-rate mark on this one relationship is enough to make the form propose a quarter
    // instead of a month.
    for (JVtype& jv : ev.jogviszonyok)
        if (jv.ssz == 3) jv.atalanyadozo = 1;
    iras();
    a.v.nyomtatvany = "2558 járulék bevallás";
    // The three dialogues come in this order. Refusing to create the folder does not stop the
    // activation: a warning about the path follows, and the defaults are still filled in.
    ui->expectAskYes("EXPORT könyvtár nem létezik! Létrehozzam?", false);
    ui->expectMessage("Nem létező útvonal van megadva! Így nem lesz jó a feladás!");
    ui->expectMessage("FIGYELEM! Nincsenek megadva");
    abeve::FormActivate(a);
    EXPECT_EQ(a.v.CBhonap, 15);  // the quarter ended before the working date 2025.06.10
    EXPECT_EQ(a.v.Ekezd, "2025.04.01");
    EXPECT_TRUE(a.atalanyosEV);
}

// The quarter follows the working date in a later year too, and January and
// February give the quarter just ended (the fourth of the year before) or,
// in the open year, the first.
TEST(NegyedevJavaslat, TheQuarterOfTheWorkingDate) {
    // The rows fit 13 plus the month divided by three, rounded down, so a quarter is proposed from
    // its last month on: May gives 13 + 1 = 14, June 13 + 2 = 15. For January and February the
    // division gives 0, and the year decides between 14 and 17. A date before the open year gives
    // 14.
    const struct {
        const char* ma;
        int negyedev;
    } esetek[] = {
        {"2025.01.20", 14}, {"2025.02.28", 14}, {"2025.03.10", 14}, {"2025.05.31", 14},
        {"2025.06.10", 15}, {"2025.09.01", 16}, {"2025.11.30", 16}, {"2025.12.16", 17},
        {"2026.01.20", 17}, {"2026.02.12", 17}, {"2026.04.10", 14}, {"2026.08.01", 15},
        {"2026.10.10", 16}, {"2026.12.16", 17}, {"2024.12.31", 14},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(abeve::NegyedevJavaslat(e.ma, "2025"), e.negyedev) << e.ma;
}

TEST_F(ABEVeTeszt, TheDefaultExportFolderIsTheCompanysOwnOfferedForCreation) {
    iras();
    const std::string alap = pathJoin({ProgramKonyvtar, CegKonyvtar, "EXPORT"}) + "/";
    // No folder is stored yet, so the default path comes back. Reading it creates nothing; the
    // folder appears only after the question in FormActivate is answered with yes.
    EXPECT_EQ(abeve::AbevUtvonalBeolvasas(), alap);
    a.v.nyomtatvany = "2508 járulék bevallás";
    ui->expectAskYes(
        pathJoin({ProgramKonyvtar, CegKonyvtar, "EXPORT"}) + " könyvtár nem létezik! Létrehozzam?",
        true);
    ui->expectMessage("EXPORT könyvtár létrehozva");
    ui->expectMessage("FIGYELEM! Nincsenek megadva");
    abeve::FormActivate(a);
    EXPECT_EQ(a.v.Eutvonal, alap);
    EXPECT_EQ(a.v.EOlvUtv, alap);
    EXPECT_TRUE(folderExists(alap));
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(ABEVeTeszt, ExportFolderIsStoredTrimmedWithItsSeparator) {
    makeFolders(*dir / "EXPORT");
    a.v.Eutvonal = "  " + (*dir / "EXPORT") + "  ";
    // Leaving the field trims the path, adds the closing separator and writes it to ABEVUTV.TXT as
    // one line with CRLF.
    abeve::EutvonalExit(a);
    EXPECT_EQ(a.v.Eutvonal, (*dir / "EXPORT") + "/");
    EXPECT_EQ(readFile(pathJoin({ProgramKonyvtar, CegKonyvtar, "ABEVUTV.TXT"})),
              (*dir / "EXPORT") + "/\r\n");
    // An emptied field shows the stored folder again.
    a.v.Eutvonal = "   ";
    // A blank entry is not saved as a path: the field is filled again with the folder stored
    // above.
    abeve::EutvonalExit(a);
    EXPECT_EQ(a.v.Eutvonal, (*dir / "EXPORT") + "/");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(ABEVeTeszt, OptionsAreStoredInTheirOrderAndExcludeEachOther) {
    abeve::CBegyszTiltClick(a, true);
    // Ticking this option clears CBegyszTilt, which was set a line earlier; the two cannot be on
    // together.
    abeve::CBegyszLevonassalClick(a, true);
    EXPECT_FALSE(a.v.CBegyszTilt);
    // The answer no keeps the check running, so the box falls back to unticked and nothing of it
    // reaches the file.
    ui->expectAsk("Egészen biztosan ki akarja kapcsolni az EFO adatok ellenőrzését?", false);
    abeve::CBEFOhibaEllenorzesClick(a, true);
    EXPECT_FALSE(a.v.CBEFOhibaEllenorzes);
    // The file has one byte per option, and the third belongs to CBegyszLevonassal. The length 4
    // must be given, because a string built from the literal alone would end at its first zero
    // byte.
    EXPECT_EQ(readFile(pathJoin({MunkaKonyvtar, "ABEVEFOtiltCheck.dta"})),
              std::string("\x00\x00\x01\x00", 4));
    // A second state is loaded so that the values can only come from the file and not from what a
    // still holds.
    abeve::ABEVeAllapot b;
    abeve::CheckBoxBetoltes(b);
    EXPECT_TRUE(b.v.CBegyszLevonassal);
    EXPECT_FALSE(b.v.CBjvOsszevon);

    a.v.CBnemBiztTiltas = true;
    // This option has a save and a load function of its own, apart from the ones that handle the
    // four-byte file.
    abeve::CBnemBiztTiltasClick(a);
    abeve::CBnemBiztTiltasBetoltes(b);
    EXPECT_TRUE(b.v.CBnemBiztTiltas);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(ABEVeTeszt, LockedOptionFileIsReportedAfterTheBoundedAttempts) {
    const std::string ut = pathJoin({MunkaKonyvtar, "ABEVEFOtiltCheck.dta"});
    writeFile(ut, std::string(4, '\0'));
    const std::string jel = pathJoin({MunkaKonyvtar, "zarva.jel"});
    // The lock is held by a second process, which then sleeps far longer than the save is expected
    // to keep trying; the parent ends it with SIGKILL instead of waiting out the 20 seconds.
    const pid_t p = gyerekben([&] {
        RecordFile f(1);
        f.assign(ut);
        f.tryOpen();
        RecordFile::Lock zar(f);
        // The marker is written only once the lock is held. The parent waits for it, otherwise it
        // could try to save before the file is locked and succeed.
        writeFile(jel, "x");
        std::this_thread::sleep_for(std::chrono::seconds(20));
    });
    while (!fileExists(jel)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    a.v.CBegyszTilt = true;
    a.v.CBjvOsszevon = true;
    ui->expectMessage("Nem tudom menteni a beállításokat. Hibakód: 32");
    EXPECT_FALSE(abeve::CheckBoxMentes(a));
    ::kill(p, SIGKILL);
    bevar(p);
    // A failed save leaves the ticks in the state as the user set them.
    EXPECT_TRUE(a.v.CBegyszTilt);
    EXPECT_TRUE(a.v.CBjvOsszevon);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The real builders are replaced by recorders, so a test reads from futott which builder ran, in
// what order and with what starting counter, without any return being made.
class ABEVeExportTeszt : public ABEVeTeszt {
  protected:
    std::vector<std::string> futott;
    abeve::ExportEpitok epitok;
    int hibaEllHonap = 0;

    void SetUp() override {
        ABEVeTeszt::SetUp();
        makeFolders(*dir / "EXPORT");
        // The path is left without its closing separator on purpose, so a test can see the Export
        // button add it.
        a.v.Eutvonal = (*dir / "EXPORT");
        a.v.JVlista = {{"   1    1 Kiss Anna [0]", true}};
        // Makes a builder that notes its name and the counter, such as "2508:0". The name is kept
        // as a pointer, which is fine for the string literals passed below because they live as
        // long as the program.
        auto jel = [this](const char* n) {
            return [this, n](ABEVeVezerlok& v) {
                futott.push_back(std::string(n) + ":" + std::to_string(v.szamlalo));
            };
        };
        epitok.UjExport2508 = jel("2508");
        epitok.Export2558 = jel("2558");
        epitok.ExportNegyedeves2558 = jel("2558n");
        epitok.ExportM30 = jel("M30");
        // No builder is set for the T1042 and the T1011U, so these forms reach the branch that
        // says the function is not available yet.
        epitok.Lap25T1041 = jel("T1041");
        // Stands in for the check form: it notes the month it was given and answers that it opened
        // but the check did not pass, which leads to the question whether to go on.
        urlapNyitoRegisztralas<szerzodes::HibaEllForm>(
            [this](const szerzodes::HibaEllForm::Be& be, bool) {
                hibaEllHonap = be.CBhonap;
                SzerzodesValasz<szerzodes::HibaEllForm> v;
                v.megnyilt = true;
                v.ki.ok = false;
                return v;
            });
    }
};

// The first click accepts the check, which reports errors, and declines to go on, so no builder
// runs, though the path has already got its separator. The second click declines the check and
// goes straight to the builder with counter 0.
TEST_F(ABEVeExportTeszt, CheckOfferedForAMonthAndNoAnswerStops) {
    a.v.nyomtatvany = "2508 járulék bevallás";
    a.v.CBhonap = 3;
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", true);
    ui->expectAsk("Hibát találtam. Ennek ellenére folytassuk?", false);
    abeve::ExportGombClick(a, epitok);
    EXPECT_EQ(hibaEllHonap, 3);
    EXPECT_TRUE(futott.empty());
    EXPECT_EQ(a.v.Eutvonal, (*dir / "EXPORT") + "/");
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false);
    abeve::ExportGombClick(a, epitok);
    EXPECT_EQ(futott, (std::vector<std::string>{"2508:0"}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A return made of the ticked lines, with none ticked, is refused before
// the check is offered or the folder is looked at; the 58 return does not
// go by the ticks.
TEST_F(ABEVeExportTeszt, NothingTickedIsRefusedBeforeAnyQuestion) {
    a.v.JVlista[0].kijelolt = false;
    a.v.Eutvonal = (*dir / "NINCS") + "/";
    // The date lies after the year's end, so the M30 is not held back by its date rule and the
    // refusal can only come from the missing tick.
    MaiDatum = "2026.01.20";
    a.v.CBhonap = 3;
    for (const char* ny : {"2508 járulék bevallás", "25T1041 bejelentés", "25T1042E bejelentés",
                           "25T1011U bejelentés", "25M30 igazolás"}) {
        a.v.nyomtatvany = ny;
        ui->expectMessage(NINCS_KIJELOLT_EXPORT);
        abeve::ExportGombClick(a, epitok);
        EXPECT_TRUE(ui->done()) << ny << ": " << ui->report();
    }
    EXPECT_TRUE(futott.empty());
    EXPECT_EQ(a.v.Eutvonal, (*dir / "NINCS") + "/");
}

TEST_F(ABEVeExportTeszt, QuarterRunsTheQuarterly58WithoutTheCheck) {
    a.v.nyomtatvany = "2558 járulék bevallás";
    a.v.CBhonap = 14;
    // No question is announced for the quarter. The monthly run below does offer the check, and
    // both 58 builders get the counter 1.
    abeve::ExportGombClick(a, epitok);
    a.v.CBhonap = 3;
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false);
    abeve::ExportGombClick(a, epitok);
    EXPECT_EQ(futott, (std::vector<std::string>{"2558n:1", "2558:1"}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(ABEVeExportTeszt, OtherYearAndUnbuiltFormsSaySo) {
    EvSzam = "2024";
    a.v.nyomtatvany = "2408 járulék bevallás";
    a.v.CBhonap = 3;
    // The check is offered before the year is examined, so the question comes first even for a
    // return that is then refused.
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false);
    ui->expectMessage("2408 járulék bevallás: ehhez az évhez nem készíthető export.");
    abeve::ExportGombClick(a, epitok);
    EvSzam = "2025";
    a.v.nyomtatvany = "25T1042 bejelentés";
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false);
    ui->expectMessage("Ez a funkció még nem érhető el.");
    abeve::ExportGombClick(a, epitok);
    // T1011U never offers the check; its builder is not there.
    a.v.nyomtatvany = "25T1011U bejelentés";
    ui->expectMessage("Ez a funkció még nem érhető el.");
    abeve::ExportGombClick(a, epitok);
    EXPECT_TRUE(futott.empty());
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(ABEVeExportTeszt, ARunThatPlacedNothingNamesTheFileAndTheCause) {
    a.v.nyomtatvany = "2508 járulék bevallás";
    a.v.CBhonap = 3;
    const std::string fajl = a.v.Eutvonal + "I2508M0002.IMP";
    // The lambda holds fajl by reference, so the string has to outlive the click. The exception
    // carries the path and the cause, and both must turn up in the text shown to the user.
    epitok.UjExport2508 = [&fajl](ABEVeVezerlok&) {
        throw KimenoFutasHiba(IOEredmeny::IrasiHiba, fajl);
    };
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false);
    ui->expectMessage("Az exportálás hibával zárult, egyik fájl sem került a helyére.");
    abeve::ExportGombClick(a, epitok);
    EXPECT_TRUE(ui->done()) << ui->report();
    const std::string& m = ui->shown().back();
    EXPECT_NE(m.find("I2508M0002.IMP"), std::string::npos) << m;
    EXPECT_NE(m.find("megtelt a lemez"), std::string::npos) << m;
    // Any other I/O error is the application's to report.
    epitok.UjExport2508 = [](ABEVeVezerlok&) { throw IOError(IOEredmeny::IrasiHiba, "x"); };
    ui->expectAsk("Előtte lefuttassunk egy hibaellenőrzést?", false);
    EXPECT_THROW(abeve::ExportGombClick(a, epitok), IOError);
}

TEST_F(ABEVeExportTeszt, M30BeforeTheYearsEndDoesNothing) {
    a.v.nyomtatvany = "25M30 igazolás";
    // The working date still lies in 2025, so the click ends without a builder and without a
    // message. After the date moves to 2026 the same click runs the builder, and no check is
    // offered for this form.
    abeve::ExportGombClick(a, epitok);
    EXPECT_TRUE(futott.empty());
    MaiDatum = "2026.01.20";
    abeve::ExportGombClick(a, epitok);
    EXPECT_EQ(futott, (std::vector<std::string>{"M30:0"}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test

namespace lbx::test {
namespace {

TEST_F(ABEVeTeszt, TypeAheadFindsTheLastLineAndEscClearsFirst) {
    a.v.JVlista = {{"   1    1 Kiss Anna [0]", false},
                   {"   2    1 Nagy Béla [1]", false},
                   {"   3    1 Tóth Csaba [2]", false}};
    // The search ignores case, so "tóT" finds Tóth Csaba. Each typed letter returns false, which
    // means that the form stays open.
    for (const char* c : {"t", "ó", "T"}) EXPECT_FALSE(abeve::JVlistaKeyPress(a, c));
    EXPECT_EQ(a.v.JVlistaAktualis, 2);
    EXPECT_EQ(a.jvpozi, 2);
    EXPECT_EQ(a.kereso.szoveg, "tóT");
    EXPECT_FALSE(abeve::JVlistaKeyPress(a, "x"));  // no line holds it: the text stays
    EXPECT_EQ(a.kereso.szoveg, "tóT");
    // The label counts from one while the current index counts from zero, so index 2 of three
    // lines reads 3/3.
    EXPECT_EQ(abeve::JVlabelSzoveg(a), "3/3 tétel");
    // The first Esc only empties the search text; with nothing left to clear, the next one returns
    // true.
    EXPECT_FALSE(abeve::JVlistaKeyPress(a, abeve::BILL_ESC));
    EXPECT_FALSE(a.kereso.aktiv());
    EXPECT_TRUE(abeve::JVlistaKeyPress(a, abeve::BILL_ESC));  // closes the form
}

TEST_F(ABEVeTeszt, ExportFolderIsTakenOverFromTheDataFolder) {
    // A folder stored on Windows: its drive letter stands for the home folder.
    const char* regi = std::getenv("HOME");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string mentett = regi ? regi : "";
    setenv("HOME", dir->path().c_str(), 1);
    writeFile(pathJoin({MunkaKonyvtar, CegKonyvtar, "ABEVUTV.TXT"}), "D:\\ANYK\\Export\\\r\n");
    // The old setting is read from the data folder, the drive letter is replaced by HOME and the
    // backslashes become slashes. The setting is also written to the program folder, where the
    // next line looks for it.
    EXPECT_EQ(abeve::AbevUtvonalBeolvasas(), *dir / "ANYK/Export/");
    EXPECT_TRUE(fileExists(pathJoin({ProgramKonyvtar, CegKonyvtar, "ABEVUTV.TXT"})));
    // An unset HOME is removed again rather than set to an empty string, so later tests in the
    // same process find the environment as it was.
    if (regi)
        setenv("HOME", mentett.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace lbx::test
