// The frame of the spreadsheet exports: the run with its two messages and the
// progress, a failed save and an I/O error; the common filler of the monthly
// tax tables over the report fixture year.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/RecordFile.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/frame/XLStoltes.h"
#include "platform/Desktop.h"
#include "platform/Workbook.h"
#include "tests/support/RiportEv.h"
#include "tests/support/XlsxVisszaolvasas.h"

namespace lbx::test {
namespace {

class XLSkeretTeszt : public RiportTeszt {
  protected:
    XLSexportErtekek ertekek(const std::string& nev = "proba.xlsx") {
        return {.EUtvonal = *dir / "ki", .Efilenev = nev};
    }
    void SetUp() override {
        RiportTeszt::SetUp();
        makeFolders(*dir / "ki");
    }
    void TearDown() override {
        setDesktopOpener({});
        RiportTeszt::TearDown();
    }
};

TEST_F(XLSkeretTeszt, ASavedWorkbookIsReportedAndShownWhenAsked) {
    std::vector<std::string> megnyitott;
    setDesktopOpener([&](const std::string& p) {
        megnyitott.push_back(p);
        return true;
    });
    for (bool latszik : {false, true}) {
        XLSexportErtekek p = ertekek();
        p.CBexcelLatszik = latszik;
        ui->expectMessage("A kimeneti fájl mentése megtörtént.");
        EXPECT_TRUE(XLSexportFuttatas(
            p, [] { return true; },
            [](Workbook& wb) {
                XLSfejlec(wb, 0, 1, {"egy", "kettő"});
            }));
        EXPECT_FALSE(ui->progressOpen());
        const XlsxFuzet f = xlsxVisszaolvasas(XLSutvonal(p));
        ASSERT_TRUE(f.ok) << f.hiba;
        EXPECT_EQ(f.lapok[0].sor(1), (std::vector<std::string>{"e:", "s:egy", "s:kettő"}));
    }
    EXPECT_EQ(megnyitott, std::vector<std::string>{*dir / "ki/proba.xlsx"});
}

TEST_F(XLSkeretTeszt, AFillerNotDoneWritesNothingAndShowsNothing) {
    bool irt = false;
    EXPECT_FALSE(XLSexportFuttatas(
        ertekek(), [] { return false; }, [&](Workbook&) { irt = true; }));
    EXPECT_FALSE(irt);
    EXPECT_FALSE(std::filesystem::exists(XLSutvonal(ertekek())));
    EXPECT_FALSE(ui->progressOpen());
}

TEST_F(XLSkeretTeszt, AnErrorOfTheFillerClosesTheProgressWindow) {
    EXPECT_THROW(XLSexportFuttatas(
                     ertekek(), []() -> bool { throw std::logic_error("hiba"); }, [](Workbook&) {}),
                 std::logic_error);
    EXPECT_FALSE(ui->progressOpen());
    EXPECT_FALSE(std::filesystem::exists(XLSutvonal(ertekek())));
}

TEST_F(XLSkeretTeszt, AFailedSaveShowsOnlyItsMessageAndLeavesNoFile) {
    // A folder that cannot take the file (the superuser writes a read-only
    // folder too, so a folder that is a file stands in for it).
    writeFile(*dir / "nemmappa", "");
    XLSexportErtekek p = {.EUtvonal = *dir / "nemmappa", .Efilenev = "x.xlsx"};
    ui->expectMessage("Az Excel fájl mentése nem történt meg! A hiba: " + *dir / "nemmappa/x.xlsx");
    EXPECT_FALSE(XLSexportFuttatas(
        p, [] { return true; }, [](Workbook& wb) { wb.setText(0, 0, "a"); }));
    EXPECT_EQ(ui->shown().size(), 1u);
    if (::geteuid() != 0) {
        const std::string ro = *dir / "csakolvas";
        makeFolders(ro);
        ::chmod(ro.c_str(), 0555);
        ui->expectMessage("Az Excel fájl mentése nem történt meg!");
        EXPECT_FALSE(XLSexportFuttatas(
            {.EUtvonal = ro, .Efilenev = "x.xlsx"}, [] { return true; },
            [](Workbook& wb) { wb.setText(0, 0, "a"); }));
        ::chmod(ro.c_str(), 0755);
        EXPECT_TRUE(std::filesystem::is_empty(ro));
    }
    EXPECT_FALSE(ui->progressOpen());
}

// A save that fails at its placement keeps the earlier workbook and says
// why; one whose folder cannot be synced once the workbook is under its name
// says that it stands there and what may happen to it. Neither tells the
// save as done.
TEST_F(XLSkeretTeszt, AFailedPlacementAndAnUnsyncedFolderAreToldAsTheyHappened) {
    const std::string ut = XLSutvonal(ertekek());
    const std::string mappa = *dir / "ki";
    struct Eset {
        const char* lepes;
        std::string uzenet;
        bool uj;  // the new workbook stands under the name
    };
    const std::vector<Eset> esetek = {
        {"hely", "Az Excel fájl mentése nem történt meg! A hiba: " + ut + " (I/O error 1005).",
         false},
        {"mappa",
         "A fájl a helyére került (" + ut +
             "), de a mappát nem sikerült lemezre írni, így egy áramszünet után hiányozhat. A "
             "mentés megismétlése rendbe teszi a mappát. A hiba: " +
             mappa + " (I/O error 1005).",
         true},
    };
    static const char* hibasLepes = nullptr;
    for (const Eset& e : esetek) {
        writeFile(ut, "earlier");
        hibasLepes = e.lepes;
        elhelyezesHiba = [](const char* lepes, const std::string&) {
            return std::string(lepes) == hibasLepes ? EIO : 0;
        };
        ui->expectMessage(e.uzenet);
        EXPECT_FALSE(XLSexportFuttatas(
            ertekek(), [] { return true; }, [](Workbook& wb) { XLSfejlec(wb, 0, 0, {"új"}); }));
        elhelyezesHiba = nullptr;
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(ui->shown().back(), e.uzenet);
        EXPECT_EQ(readFile(ut) != "earlier", e.uj) << e.lepes;
        if (e.uj) {
            EXPECT_TRUE(xlsxVisszaolvasas(ut).ok);
        }
        for (const auto& f : std::filesystem::directory_iterator(mappa))
            EXPECT_EQ(f.path().filename(), "proba.xlsx");
    }
}

// A typed name with a NUL byte is refused as a name the folder cannot take:
// the save's message, and no workbook under the name cut at the NUL.
TEST_F(XLSkeretTeszt, ANameWithANulByteIsRefusedAndNothingIsSaved) {
    ui->expectMessage("Az Excel fájl mentése nem történt meg!");
    EXPECT_FALSE(XLSexportFuttatas(
        ertekek("proba" + std::string(1, '\0') + ".xlsx"), [] { return true; },
        [](Workbook& wb) { wb.setText(0, 0, "a"); }));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(std::filesystem::is_empty(*dir / "ki"));
}

TEST_F(XLSkeretTeszt, AnIOErrorStopsTheRunWithItsMessageAndNoWorkbook) {
    const IOError e(IOEredmeny::Foglalt, "BERJ01.DTA");
    ui->expectMessage(e.what());
    EXPECT_FALSE(XLSexportFuttatas(
        ertekek(), [] { return true; },
        [](Workbook& wb) {
            wb.setText(0, 0, "a");
            throw IOError(IOEredmeny::Foglalt, "BERJ01.DTA");
        }));
    EXPECT_FALSE(std::filesystem::exists(XLSutvonal(ertekek())));
    EXPECT_FALSE(ui->progressOpen());
}

// A small table: gross pay in row 0, the result count in row 1.
using ProbaRekord = XLSmunkaRekord<2, 13>;
static_assert(offsetof(ProbaRekord, osszeg) == 56 && sizeof(ProbaRekord) == 56 + 208 + 16);

XLStoltesSzabaly<ProbaRekord> probaSzabaly() {
    return {.elfogad = [](const JVtype& jv) { return jv.jelleg != 48; },
            .hozzaad =
                [](ProbaRekord& r, int e, const BJtype& bj) {
                    r.osszeg[0][e] += bj.brutto;
                    r.osszeg[1][e] += 1;
                },
            .vegso = {}};
}

TEST_F(XLSkeretTeszt, TheCommonFillerMakesOneRecordPerRelationshipAndAddsTheMonths) {
    JVtype masodik = ev.jogviszonyok[0];  // employee 1's second relationship
    masodik.jvssz = 2;
    ev.jogviszonyok.push_back(masodik);
    ev.eredmeny(3, 1, 1000);
    ev.eredmeny(3, 1, 500);  // a further computation of the month
    ev.eredmeny(4, 1, 200).jvssz = 2;
    ev.eredmeny(5, 9, 7000);         // a relationship without employee
    ev.eredmeny(5, 1, 9).jvssz = 7;  // an unknown relationship
    ev.eredmeny(6, 4, 3000);         // simplified employment, left out
    ev.iras();                       // no month file of the year is made

    ASSERT_TRUE(XLStoltes("proba.dta", probaSzabaly()));
    const std::vector<ProbaRekord> r = XLSmunkaOlvasas<ProbaRekord>("proba.dta");
    ASSERT_EQ(r.size(), 5u);
    const std::pair<Integer, Integer> kulcsok[] = {{1, 1}, {1, 2}, {2, 1}, {3, 1}, {5, 1}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(r[i].ssz, kulcsok[i].first) << i;
        EXPECT_EQ(r[i].jvssz, kulcsok[i].second) << i;
    }
    EXPECT_EQ(r[0].nev.get(), "Kiss Anna");
    EXPECT_EQ(r[0].osszeg[0][2], 1500);
    EXPECT_EQ(r[0].osszeg[1][2], 2);
    EXPECT_EQ(r[0].osszeg[0][XLS_EV], 1500);
    EXPECT_EQ(r[0].honapJelzo[2], 1);
    EXPECT_EQ(r[0].honapJelzo[3], 0);
    EXPECT_EQ(r[1].osszeg[0][3], 200);
    EXPECT_EQ(r[1].honapJelzo[3], 1);
    for (int m = 0; m < 12; ++m) EXPECT_EQ(r[2].honapJelzo[m], 0);
    EXPECT_EQ(r[2].osszeg[0][XLS_EV], 0);
    // Every month file missing from the data folder is made, its copy refreshed.
    for (const char* tove : {"BERJ", "BERD", "HMID"})
        for (int m = 1; m <= 12; ++m) {
            EXPECT_TRUE(std::filesystem::exists(haviFajl(adatEvKonyvtar(EvSzam), tove, m)))
                << tove << m;
            EXPECT_TRUE(std::filesystem::exists(haviFajl(masolatEvKonyvtar(EvSzam), tove, m)))
                << tove << m;
        }

    // A second run starts from zero and reads the month files again.
    ev.berj.clear();
    ev.eredmeny(1, 2, 10);
    ev.mindenHonap();
    ev.iras();
    ASSERT_TRUE(XLStoltes("proba.dta", probaSzabaly()));
    const std::vector<ProbaRekord> u = XLSmunkaOlvasas<ProbaRekord>("proba.dta");
    ASSERT_EQ(u.size(), 5u);
    EXPECT_EQ(u[0].osszeg[0][XLS_EV], 0);
    EXPECT_EQ(u[2].osszeg[0][0], 10);
    EXPECT_EQ(std::filesystem::file_size(XLSmunkaUtvonal("proba.dta")), 5 * sizeof(ProbaRekord));
}

}  // namespace
}  // namespace lbx::test
