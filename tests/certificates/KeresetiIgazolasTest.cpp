// The earnings certificate (month table, counted months, the average and the
// statements) and the other income certificate (the twelve months back from
// the print date read from each year's folder, the columns, the refusals),
// with the preparation of the previous year's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "certificates/earnings/KeresetiIgazolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// Covers two certificates that look back from a print date, possibly into the previous year.
// Results and rows for 2024 are collected in the two maps here, those for 2025 in the shared `ev`;
// elokeszites writes both years into their own folders and then runs the certificate's
// preparation. A test therefore adds its data first, calls elokeszites, and only then asks for an
// average, a print or the collected months. The settings structures stand in for what a user
// enters in the window.
class IgazolasTeszt : public KilepoTeszt {
  protected:
    std::map<int, std::vector<BJtype>> tavalyBerj;
    std::map<int, std::vector<JRtype>> tavalyBerd;

    // The leaver (employee 5) of the standard year, entered 2024.01.01.
    void SetUp() override {
        KilepoTeszt::SetUp();
        // The shared year has this employee leaving; an empty exit date makes the relationship
        // open again for these tests.
        jogviszony().kilep.setRaw(URES_DATUM);
        betoltes();
    }
    // The year and the previous one written into the data folder, the
    // activation's files prepared.
    void elokeszites(bool tavaly = true) {
        iras();
        if (tavaly) {
            const std::string y = adatEvKonyvtar("2024");
            makeFolders(y);
            // Just the months present in the maps are written, so these loops do not touch a file
            // that an earlier call left for another month.
            for (const auto& [m, r] : tavalyBerj) rekordokIrasa(haviFajl(y, "BERJ", m), r);
            for (const auto& [m, r] : tavalyBerd) rekordokIrasa(haviFajl(y, "BERD", m), r);
        }
        betoltes();
        // Runs after the previous year's files exist. With `tavaly` false it has to create that
        // year's folder itself.
        KerIgElokeszites();
    }
    BJtype& eredmeny(int ev, int honap, double brutto, Integer hanyadik = 1) {
        // The parameter hides the member of the same name, hence `this->ev`. Any year other than
        // 2024 goes into the standard year's data.
        auto& lista = ev == 2024 ? tavalyBerj[honap] : this->ev.berj[honap];
        BJtype b = berjRekord(KILEPO_SSZ, 1, 1, hanyadik);
        b.brutto = brutto;
        lista.push_back(b);
        // Refers into a vector, so use it before adding another result to the same month.
        return lista.back();
    }
    JRtype& sor(int ev, int honap, const std::string& kod, double ertek) {
        auto& lista = ev == 2024 ? tavalyBerd[honap] : this->ev.berd[honap];
        lista.push_back(berdSor(KILEPO_SSZ, 1, 1, 1, kod, ertek));
        return lista.back();
    }
    static std::vector<std::string> honapok(const std::string& datum, int elso) {
        std::vector<std::string> v;
        // The table runs from the oldest month to the newest, and `elso` counts from 1. Starting
        // at 10 therefore gives the last three months.
        const auto t = KerIgHonapTabla(datum);
        for (int i = elso; i <= 12; ++i)
            v.push_back(std::to_string(t[static_cast<std::size_t>(i - 1)].ev) + "." +
                        ketJegy(t[static_cast<std::size_t>(i - 1)].honap));
        return v;
    }
};

TEST_F(IgazolasTeszt, EarningsMonthTableFollowsTheReferenceMonthRules) {
    EXPECT_EQ(honapok("2025.03.15", KerIgElsoBejegyzes(0)), std::vector<std::string>{"2025.02"});
    EXPECT_EQ(honapok("2025.01.10", KerIgElsoBejegyzes(1)),
              (std::vector<std::string>{"2024.10", "2024.11", "2024.12"}));
    // A date in the year after the data year stops at December 2025 and does not move on to
    // January 2026.
    EXPECT_EQ(honapok("2026.02.01", KerIgElsoBejegyzes(0)), std::vector<std::string>{"2025.12"});
    EXPECT_EQ(KerIgHonapTabla("2025.03.15")[11].nev, "február");
    // Kinds 0 to 3 start at entries 12, 10, 7 and 1, which means one, three, six and twelve
    // months.
    EXPECT_EQ(KerIgElsoBejegyzes(2), 7);
    EXPECT_EQ(KerIgElsoBejegyzes(3), 1);
}

TEST_F(IgazolasTeszt, AverageCountsOnlyTheMonthsSinceEntryAndRoundsHalvesToEven) {
    struct Eset {
        const char* belep;
        const char* datum;
        int fajta;
        std::vector<std::pair<int, double>> honapok;  // year * 100 + month, net
        const char* atlag;
    };
    // In the third case the six months are January to June, but January precedes the entry and its
    // 999999 is ignored: 1500 over five months gives 300. In the fourth, November counts although
    // the entry was on the 20th, and 123456.5 rounds to the even 123456; the fifth gives 123457.5
    // and so 123458.
    const Eset esetek[] = {
        {"2024.01.01", "2025.03.15", 0, {{202502, 250000}, {202501, 1}}, "250000"},
        {"2024.01.01", "2025.01.10", 1, {{202410, 100}, {202411, 200}, {202412, 600}}, "300"},
        {"2025.02.01",
         "2025.07.05",
         2,
         {{202501, 999999},
          {202502, 100},
          {202503, 200},
          {202504, 300},
          {202505, 400},
          {202506, 500}},
         "300"},
        {"2024.11.20", "2025.01.10", 1, {{202411, 123456}, {202412, 123457}}, "123456"},
        {"2024.11.20", "2025.01.10", 1, {{202411, 123457}, {202412, 123458}}, "123458"},
    };
    for (const Eset& e : esetek) {
        // Results of the previous case would otherwise be averaged in.
        ev.berj.clear();
        tavalyBerj.clear();
        jogviszony().belep.set(e.belep);
        // Splits the combined number: 202411 becomes year 2024 and month 11. With no deductions
        // set, the gross given here is also the net.
        for (auto [eh, netto] : e.honapok) eredmeny(eh / 100, eh % 100, netto);
        elokeszites();
        KerIgBeallitasok b;
        b.EDatum = e.datum;
        b.CBfajta = e.fajta;
        EXPECT_EQ(KerIgAtlag(b), e.atlag) << e.belep << " " << e.datum;
    }
}

TEST_F(IgazolasTeszt, NoCountedMonthShowsZeroWithAMessage) {
    // Entry comes after all three months looked at, December to February, so there is nothing to
    // divide by.
    jogviszony().belep.set("2025.05.02");
    elokeszites();
    KerIgBeallitasok b;
    b.EDatum = "2025.03.15";
    b.CBfajta = 1;
    ui->expectMessage("Az időszakban nincs figyelembe vehető hónap.");
    EXPECT_EQ(KerIgAtlag(b), "0");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(IgazolasTeszt, PreviousYearsFolderIsCreatedByPathAndItsMonthFilesExist) {
    // Creating the folder must not change the program's working directory, which is compared again
    // afterwards.
    const std::string elotte = std::filesystem::current_path().string();
    elokeszites(false);
    EXPECT_TRUE(folderExists(adatEvKonyvtar("2024")));
    EXPECT_TRUE(fileExists(haviFajl(adatEvKonyvtar("2024"), "HMID", 12)));
    EXPECT_TRUE(fileExists(haviFajl(masolatEvKonyvtar("2024"), "BERJ", 1)));
    EXPECT_EQ(std::filesystem::current_path().string(), elotte);

    // A company folder that does not exist makes the creation fail, and the user must be told.
    CegKonyvtar = "NINCSILYEN";
    ui->expectMessage("Nem tudtam az előző évi könyvtárt létrehozni!");
    IgazolasEvElokeszites();
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(IgazolasTeszt, EarningsCertificateMatchesItsExpectedFiles) {
    eredmeny(2025, 4, 300000);
    eredmeny(2025, 5, 310000);
    // Added out of order on purpose: the months are found by number. March to May average 300000.
    eredmeny(2025, 3, 290000);
    elokeszites();
    jogviszony().kilep.set("2025.06.30");
    betoltes();
    KerIgBeallitasok b;
    b.EDatum = "2025.06.30";
    b.CBfajta = 1;
    b.Edit1 = KerIgAtlag(b);
    EXPECT_EQ(b.Edit1, "300000");
    b.CheckBox1 = true;
    b.CBoraszam = true;
    KerIg(b);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "kereseti_igazolas.txt"));
    EXPECT_EQ(elonezetek(), 1);

    // One day before the exit date, whereas the first print was made on the day itself. The
    // settings chosen above stay in force.
    b.EDatum = "2025.06.29";
    b.CBreszletes = true;
    b.CheckBox3 = true;
    b.Edit4 = "Letiltás";
    b.Edit2 = "15000";
    b.MaskEdit1 = "2025.12.31";
    KerIg(b);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "kereseti_igazolas_reszletes.txt"));

    // Still set in the two prints above; without it the sentence on the relationship has to
    // disappear.
    b.CheckBox2 = false;
    KerIg(b);
    EXPECT_EQ(toUtf8(nyomtatas()).find("jogviszonya"), std::string::npos);
}

TEST_F(IgazolasTeszt, IncomeCertificateReadsTheMonthsBeforeThePrintDateFromTheirYearsFolder) {
    eredmeny(2024, 10, 400000).szjam = 60000;
    {
        BJtype& b = eredmeny(2024, 11, 400000);
        b.egbiztd = 74000;
        b.nyugdd = 1000;
        b.MEPJD = 500;
        b.kifizj = 1500;
    }
    eredmeny(2024, 11, 100000, 2);  // a second serial of the month adds
    // December has pay-item rows but no result, so its figures come from the rows alone.
    sor(2024, 12, "2017", 3333);
    sor(2024, 12, "214", 4444);
    sor(2024, 12, "2016", 5555);
    sor(2024, 12, "9299", 7000);
    eredmeny(2025, 3, 999999);  // outside the period
    elokeszites();
    JovIgBeallitasok b;
    b.EDatum = "2025.01.20";
    b.CBidoszak = 2;
    b.CBfajta = "  banki hitelhez ";
    EXPECT_TRUE(JovIgRendben(b));
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "jovedelem_igazolas.txt"));

    // Row 9299 enters the gross only with this setting, which gives December its 7000.
    b.CB9299is = true;
    const auto t = JovIgGyujtes(b);
    // Newest month first, the reverse of the earnings certificate's table.
    EXPECT_EQ(t[0].ev + t[0].honap, "202412");
    EXPECT_DOUBLE_EQ(t[0].brutto, 7000);
    // The deductions add up to 13332, so the net is -6332; it is not held at zero.
    EXPECT_DOUBLE_EQ(t[0].netto(), 7000 - 3333 - 4444 - 5555);
    // 400000 and the second computation's 100000, plus the 1500 in kifizj.
    EXPECT_DOUBLE_EQ(t[1].brutto, 501500);
}

TEST_F(IgazolasTeszt, IncomeCertificateRefusesWithoutPeriodOrPurposeAndLeavesLaterYearsAlone) {
    elokeszites();
    JovIgBeallitasok b;
    b.EDatum = "2025.06.10";
    b.CBfajta = "vízum kiadásához";
    // Period and purpose are tested one at a time, each refusal with its own message and no
    // preview. A purpose made of blanks counts as empty.
    ui->expectMessage("Válassza ki a nyomtatandó időszakot!");
    EXPECT_FALSE(JovIgRendben(b));
    b.CBidoszak = 4;
    b.CBfajta = "   ";
    ui->expectMessage("Válassza ki vagy írja be az igazolás célját!");
    EXPECT_FALSE(JovIgRendben(b));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(elonezetek(), 0);

    eredmeny(2025, 12, 200000);
    // Writes out the December result added after elokeszites.
    iras();
    b.EDatum = "2026.02.10";
    b.CBidoszak = 2;
    const auto t = JovIgGyujtes(b);
    // Unlike the earnings table, this one does reach January 2026. That year has no folder, so the
    // month counts as zero, and reading must not create the folder.
    EXPECT_EQ(t[0].ev + t[0].honap, "202601");
    EXPECT_DOUBLE_EQ(t[0].brutto, 0);
    EXPECT_DOUBLE_EQ(t[1].brutto, 200000);
    EXPECT_FALSE(folderExists(adatEvKonyvtar("2026")));
}

}  // namespace
}  // namespace lbx::test
