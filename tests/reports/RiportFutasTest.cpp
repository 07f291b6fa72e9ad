// The report run: page capacities of the print settings, the bar of two runs
// one after the other, the landscape flag, a run stopped by an I/O error,
// the KIVA answers of a run and the refusal of month 0.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/Fajlok.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/legal/EvesOsszegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/TovabbitoUi.h"
#include "reports/host/RiportFutas.h"
#include "reports/monthly/JogcimHavi.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// The port of the test with the bar's movements written down.
class CsikNaplo final : public TovabbitoUi {
  public:
    // Calls in the order they arrive: "start <text> <max>", the bare number for a step, and
    // "finish".
    std::vector<std::string> naplo;
    // -1 stands for no open bar, so a bar just started at 0 can be told from one that is closed.
    int allas = -1;

    void progressStart(const std::string& t, int m) override {
        allas = 0;
        naplo.push_back("start " + t + " " + std::to_string(m));
    }
    void progressStep(int p) override {
        allas = p;
        naplo.push_back(std::to_string(p));
    }
    void progressFinish() override {
        allas = -1;
        naplo.push_back("finish");
    }
};

class RiportFutasTeszt : public RiportTeszt {};

TEST_F(RiportFutasTeszt, PageEndsOnTheLineThatPassesTheCapacity) {
    struct Eset {
        Integer sorok;
        Byte pica, elite, surit;
        Betumeret b;
        int utolso;  // the line that ends the page
    };
    // The expected lines agree with rows * pica / font size, and the page ends on the first line
    // beyond that. Elite: 56 * 11 / 9 = 68.4, so 69; condensed: 56 * 11 / 7 = 88 exactly, so 89
    // and not 88; pica: 56, so 57; the last case: 60 * 12 / 10 = 72, so 73.
    const Eset esetek[] = {{56, 11, 9, 7, Betumeret::Elite, 69},
                           {56, 11, 9, 7, Betumeret::Surit, 89},
                           {56, 11, 9, 7, Betumeret::Pica, 57},
                           {60, 12, 10, 7, Betumeret::Elite, 73}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.utolso);
        ev.lapBeallitas(e.sorok, e.pica, e.elite, e.surit);
        ev.iras();
        // lapVege is static, so the run is made after the settings are written and stays alive
        // while the lines are counted.
        RiportFutas futas;
        int n = 1;
        while (!RiportFutas::lapVege(n, e.b)) ++n;
        EXPECT_EQ(n, e.utolso);
        futas.vege();
    }
}

TEST_F(RiportFutasTeszt, EveryRunStartsWithAnEmptyBarAndEndsWithNoneLeft) {
    // The log is never handed to the run: constructing it beforehand is enough for the bar's calls
    // to reach it.
    CsikNaplo csik;
    {
        // The inner block destroys the first run before the second is made, so the second bar
        // starts only after the first has finished.
        RiportFutas futas;
        // Thirds as whole percents: 33, 67 and 100.
        for (int i = 1; i <= 3; ++i) futas.csik(i, 3);
        futas.csik(3, 3);  // no change: not told again
        futas.vege();
    }
    EXPECT_EQ(csik.allas, -1);
    RiportFutas masodik;
    EXPECT_EQ(csik.allas, 0);
    EXPECT_EQ(masodik.csikAllas(), 0);
    masodik.csik(1, 8);  // 12.5 % -> 12, a half to even
    masodik.vege();
    EXPECT_EQ(csik.naplo,
              (std::vector<std::string>{"start Feldolgozás 100", "33", "67", "100", "finish",
                                        "start Feldolgozás 100", "12", "finish"}));
    EXPECT_EQ(elonezetek(), 2);
}

// The preview takes the screen only after the run's window has gone, and
// the window is closed once.
TEST_F(RiportFutasTeszt, BarIsClosedBeforeThePreview) {
    CsikNaplo csik;
    // It starts at 0, so the -1 expected below can come only from the callback having run while no
    // bar was open.
    int allasElonezetkor = 0;
    setNyomtMegmutato([&] { allasElonezetkor = csik.allas; });
    {
        RiportFutas futas;
        futas.csik(1, 2);
        futas.vege();
    }
    EXPECT_EQ(allasElonezetkor, -1);
    EXPECT_EQ(csik.naplo, (std::vector<std::string>{"start Feldolgozás 100", "50", "finish"}));
}

TEST_F(RiportFutasTeszt, LandscapeFlagIsClearedAfterThePreviewAndOnAnError) {
    {
        RiportFutas futas(true);
        EXPECT_TRUE(NyomtElforgatas);
        futas.vege();
    }
    EXPECT_FALSE(NyomtElforgatas);
    try {
        RiportFutas futas(true);
        // Thrown before vege() is reached, so only the run's destructor, called as the stack
        // unwinds, can clear the flag and the current run.
        throw IOError(IOEredmeny::IrasiHiba, "x");
    } catch (const IOError&) {
    }
    EXPECT_FALSE(NyomtElforgatas);
    EXPECT_EQ(RiportFutas::aktualis(), nullptr);
}

TEST_F(RiportFutasTeszt, MonthFileThatIsAFolderStopsTheRunWithEverythingClosed) {
    iras();
    const std::string berj = haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 5);
    std::filesystem::remove(berj);
    // A folder under the month file's name makes the path exist while it cannot be read as a file,
    // which brings out the I/O error in the middle of a real report.
    std::filesystem::create_directory(berj);
    CsikNaplo csik;
    JHOertekek p;
    p.CBHonap = 5;
    try {
        BerszamfejtesekOsszListaja(p);
        ADD_FAILURE() << "no I/O error";
    } catch (const IOError& e) {
        EXPECT_EQ(fileNameOf(e.file()), "BERJ05.DTA");
    }
    // The report has been left by an exception, so these show that the files, the print file and
    // the bar are closed on that way out too, and that no preview opens on a partial list.
    EXPECT_FALSE(BERJfile.isOpen());
    EXPECT_FALSE(DOLGADATfile.isOpen());
    EXPECT_FALSE(NyomtatFile.isOpen());
    EXPECT_EQ(elonezetek(), 0);
    EXPECT_EQ(csik.naplo.back(), "finish");
}

TEST_F(RiportFutasTeszt, KivaMonthIsAskedOncePerRun) {
    CONFIGnullazas();
    CONFIGrek.adomod = 1;
    CONFIGrek.kivakezd.setRaw("2025.05.15");
    CONFIGrek.kivavege.setRaw(URES_DATUM);
    // A single yes is queued for three kivaHonap calls, two for May and one for June. The start
    // date falls inside May, and done() holds only when the question was put as expected.
    ui->expectAsk("", true);
    RiportFutas futas;
    EXPECT_TRUE(futas.kivaHonap(5));
    EXPECT_TRUE(futas.kivaHonap(5));
    EXPECT_TRUE(futas.kivaHonap(6));
    futas.vege();
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(RiportFutasTeszt, MonthZeroIsRefusedAndTheIncompleteNoteIsBold) {
    ui->expectMessage("Válasszon hónapot!");
    EXPECT_TRUE(HonapNullaTiltas(0));
    EXPECT_FALSE(HonapNullaTiltas(1));
    EXPECT_TRUE(ui->done()) << ui->report();
    RiportFutas futas;
    HianyosListaMegjegyzes();
    futas.vege();
    // The bytes 1 and 2 enclose the bold text. The literal is split after \x01 because F is a
    // hexadecimal digit: joined up, the compiler would read \x01F as one escape.
    EXPECT_EQ(nyomtatas(), fromUtf8("\x01"
                                    "FIGYELEM! A lista hiányos: a jelzett hiba miatt nem minden "
                                    "adat szerepel benne.\x02\r\n"));
}

}  // namespace
}  // namespace lbx::test
