// The employment calendar on the recording canvas: the list without
// simplified employment, the page grid of a 2850 x 2000 page, the day codes
// of half-covered and doubly recorded months, the totals in days and hours,
// the paid-holiday row by pay mode, a page per relationship record and the
// cancelled set-up dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "certificates/calendar/FoglNapt.h"
#include "core/files/Globalis.h"
#include "core/collect/Gyujtesek.h"
#include "core/records/Munkaido.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Runs the calendar against a canvas that records the drawing calls. `nyomtat` writes the year,
// checks the lines and prints; `db` and `sorErtek` then read the recorded texts by place and page.
class FoglNaptTeszt : public RiportTeszt {
  protected:
    // Points into the canvas that `kesz` owns; null until the factory has run.
    RecordingCanvas* vaszon = nullptr;
    int gyartva = 0;

    // The code under test owns the canvas it gets and may destroy it after printing. So it gets a
    // forwarder, while the recording itself stays with the fixture and can be read afterwards.
    // `gyartva` shows whether a canvas was asked for at all.
    PrinterCanvasFactory gyar() {
        return [this](const PrinterChoice&) -> std::unique_ptr<PrinterCanvas> {
            ++gyartva;
            auto v = std::make_unique<RecordingCanvas>(2850, 2000);
            vaszon = v.get();
            kesz.reset(v.release());
            return std::unique_ptr<PrinterCanvas>(new Tovabbito(*vaszon));
        };
    }
    // Prints the lines of the employees in `ssz` with the dialog confirmed.
    void nyomtat(std::vector<Integer> ssz) {
        // The marks run parallel to the list lines, and the first four characters of a line are
        // the employee number. One number can therefore check several lines. The function returns
        // void because `ASSERT_NE` needs it.
        iras();
        ui->expectMessage("Súlyos hiba!");  // relationship 9 has no employee
        const std::vector<std::string> sorok = foglnapt::JVlistaBetoltes();
        std::vector<bool> jelolt(sorok.size());
        for (std::size_t i = 0; i < sorok.size(); ++i)
            for (Integer s : ssz)
                if (std::stoi(sorok[i].substr(0, 4)) == s) jelolt[i] = true;
        ui->expectPrinter("", PrinterChoice{});
        // -1 stands for no current line, so the marks alone decide what is printed.
        foglnapt::NyomtatGombClick(sorok, jelolt, -1, gyar());
        EXPECT_TRUE(ui->done()) << ui->report();
        ASSERT_NE(vaszon, nullptr);
    }
    // Counts exact matches on one page, so "D" is not found inside a longer text.
    int db(const std::string& s, int lap = 1) const {
        return static_cast<int>(std::count_if(
            vaszon->texts().begin(), vaszon->texts().end(),
            [&](const RecordingCanvas::Text& t) { return t.text == s && t.page == lap; }));
    }
    // The text right-aligned at `jobb` on the line of the label.
    std::string sorErtek(const std::string& cimke, int jobb) const {
        // Numbers are right-aligned, so a value is found by its right edge: x plus the number of
        // characters times three times the font size. "365" ending at 2650 thus starts 9 font
        // sizes to the left of it. A missing label and a missing value give different answers,
        // which tells the two failures apart.
        const RecordingCanvas::Text* c = vaszon->find(cimke);
        if (!c) return "<no row>";
        for (const RecordingCanvas::Text& t : vaszon->texts())
            if (t.y == c->y && t.page == c->page &&
                t.x + static_cast<int>(t.text.size()) * t.size * 3 == jobb)
                return t.text;
        return "<none>";
    }
    // Adds a month record to relationship 1 of employee 1, with the same code and hours on each
    // day. The reference points into `ev.hmid[m]`, so finish with it before adding another record
    // for that month.
    HMItype& honap(int m, Integer kod, double ora = 0) {
        HMItype h = hmiHonap(1, 1, 1, 1, m);
        // The grid has six weeks of seven cells; those with day 0 lie outside the month and keep
        // their state.
        for (int i = 0; i < 42; ++i)
            if (h.nap[i].nap != 0) {
                h.nap[i].kod = kod;
                h.ora[i].ora = ora;
            }
        // The record carries counts of its days, which must be made again after the codes have
        // changed.
        HMInapokSzamlalasa(h);
        ev.hmid[m].push_back(h);
        return ev.hmid[m].back();
    }

  private:
    // The canvas the code gets, forwarding to the recording one the test keeps.
    struct Tovabbito final : PrinterCanvas {
        RecordingCanvas& c;
        explicit Tovabbito(RecordingCanvas& v) : c(v) {}
        void setLandscape(bool l) override { c.setLandscape(l); }
        void setTitle(const std::string& t) override { c.setTitle(t); }
        bool beginDoc() override { return c.beginDoc(); }
        void endDoc() override { c.endDoc(); }
        void newPage() override { c.newPage(); }
        int pageWidth() override { return c.pageWidth(); }
        int pageHeight() override { return c.pageHeight(); }
        void setFont(const std::string& n, int s, bool b) override { c.setFont(n, s, b); }
        void setFontSize(int s) override { c.setFontSize(s); }
        void setBold(bool b) override { c.setBold(b); }
        void setDotted(bool d) override { c.setDotted(d); }
        void rectangle(int a, int b, int x, int y) override { c.rectangle(a, b, x, y); }
        void moveTo(int x, int y) override { c.moveTo(x, y); }
        void lineTo(int x, int y) override { c.lineTo(x, y); }
        void textOut(int x, int y, const std::string& t) override { c.textOut(x, y, t); }
        int textWidth(const std::string& t) override { return c.textWidth(t); }
        int textHeight(const std::string& t) override { return c.textHeight(t); }
    };
    // Keeps the recording alive for the checks; a second print job would replace it.
    std::unique_ptr<RecordingCanvas> kesz;
};

TEST_F(FoglNaptTeszt, ListLeavesOutSimplifiedEmployment) {
    iras();
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alap adatait!");
    const std::vector<std::string> s = foglnapt::JVlistaBetoltes();
    // Five lines although relationship 9 has no employee: the message reports it. The records of
    // kind 48 give no line.
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].substr(0, 14), "   1  1 Kiss A");
    for (const std::string& l : s) EXPECT_EQ(l.find("Szabó"), std::string::npos);
    EXPECT_NE(s[3].find("[4]"), std::string::npos);  // record 3 (kind 48) is passed over
}

TEST_F(FoglNaptTeszt, PageGridOnA2850By2000Page) {
    nyomtat({1});
    EXPECT_EQ(vaszon->calls().front(), "landscape");
    EXPECT_EQ(vaszon->title(), foglnapt::NYOMTATAS_CIM);
    EXPECT_EQ(vaszon->fontName(), "Sans Serif");
    EXPECT_EQ(vaszon->calls().back(), "portrait");
    EXPECT_EQ(vaszon->pages(), 1);
    const RecordingCanvas::Text* cim = vaszon->find("Kiss Anna munkaidő kartonja");
    ASSERT_NE(cim, nullptr);
    EXPECT_EQ(cim->x, 100);
    EXPECT_EQ(cim->y, 100);
    // The height of the title line at font size 14; the month frames start 50 below it, at 100 +
    // 56 + 50 = 206.
    const int h = 14 * 4;
    ASSERT_EQ(vaszon->rects().size(), 12u);
    const RecordingCanvas::Rect jan = vaszon->rects()[0];
    EXPECT_EQ(jan.x1, 100);
    EXPECT_EQ(jan.y1, 100 + h + 50);
    EXPECT_EQ(jan.x2 - jan.x1, 500);
    EXPECT_EQ(jan.y2 - jan.y1, 500);
    // The frames are 500 wide with a gap of 50, so the fourth begins at 100 + 3 * 550 = 1750. The
    // summary takes the fifth column at 100 + 4 * 550 = 2300, and May opens the second row 550
    // further down.
    EXPECT_EQ(vaszon->rects()[3].x1, 1750);           // April
    EXPECT_EQ(vaszon->rects()[4].y1, 100 + h + 600);  // May, the second row
    EXPECT_EQ(vaszon->find("Összesítő adatok")->x, 2300);
    EXPECT_NE(vaszon->find(
                  "Adóazonosító: 8410000001 Jogviszonykód: 00-000-000000-000 Belépés: 2024.01.01"),
              nullptr);
    EXPECT_NE(vaszon->find("2025. január"), nullptr);
    // No record all year: every day counts as "Nincs rögz. adat".
    EXPECT_EQ(sorErtek("Nincs rögz. adat", 2650), "365");
    EXPECT_EQ(sorErtek("Naptári nap", 2650), "0");
    EXPECT_EQ(db("--"), 0);
    EXPECT_EQ(vaszon->find("Fizetett ünnep (FÜ)"), nullptr);  // "Havi díjas"
}

TEST_F(FoglNaptTeszt, HalfCoveredAndDoublyRecordedMonthsWithTheirHours) {
    HMItype& jan = honap(1, 1, 8);
    napKod(jan, 16, 31, 10);  // the record covers the first half only
    honap(3, 1, 8);
    // A second record for March. On the 1st to the 10th its BS replaces the first record's worked
    // days; from the 11th its "--" yields to them.
    HMItype& kesobbi = honap(3, 6, 0);
    kesobbi.hanyadik = 2;
    napKod(kesobbi, 11, 31, 10);   // BS on the 1st-10th, "--" elsewhere
    ev.munkaadatok[0].bermod = 1;  // "Óradíjas"
    nyomtat({1});
    // These are the 16 days from 16 to 31 January. March adds none, since the first record covers
    // the days the second leaves open.
    EXPECT_EQ(db("--"), 16);
    EXPECT_EQ(db("BS"), 10);
    // Right edge 2650 is the column of days, 2750 that of hours. BS has no hours because its
    // record was made with 0.
    EXPECT_EQ(sorErtek("Betegszab. (BS)", 2650), "10");
    EXPECT_EQ(sorErtek("Betegszab. (BS)", 2750), "0");
    EXPECT_EQ(sorErtek("Ledolgozott (D)", 2650), "36");  // 15 + 21
    // 36 worked days of 8 hours each.
    EXPECT_EQ(sorErtek("Ledolgozott (D)", 2750), "288");
    // Two recorded months of 31 days; the other 365 - 62 = 303 days have no record.
    EXPECT_EQ(sorErtek("Naptári nap", 2650), "62");
    EXPECT_EQ(sorErtek("Nincs rögz. adat", 2650), "303");
    EXPECT_NE(vaszon->find("Fizetett ünnep (FÜ)"), nullptr);
    EXPECT_NE(vaszon->find("Munkavégzés adatai"), nullptr);
    EXPECT_NE(vaszon->find("Óradíjas / Heti óra: 0"), nullptr);
}

TEST_F(FoglNaptTeszt, APagePerRelationshipRecordInOneJob) {
    // The same numbers twice: two lines, each printing both records.
    ev.jogviszonyok.push_back(ev.jogviszonyok[0]);
    nyomtat({1, 3});
    // Employee 1 has two lines with two records each, employee 3 has one page: 2 * 2 + 1 = 5. The
    // doubled record stands at the end of the list, so employee 3 comes on page 3.
    EXPECT_EQ(vaszon->pages(), 5);
    EXPECT_EQ(std::count(vaszon->calls().begin(), vaszon->calls().end(), "beginDoc"), 1);
    // The first page comes with `beginDoc`, so five pages need four calls.
    EXPECT_EQ(std::count(vaszon->calls().begin(), vaszon->calls().end(), "newPage"), 4);
    EXPECT_EQ(db("Kiss Anna munkaidő kartonja", 2), 1);
    EXPECT_EQ(db("Tóth Csaba munkaidő kartonja", 3), 1);
}

TEST_F(FoglNaptTeszt, CancelledDialogDrawsNothingAndTheCurrentLineIsChecked) {
    iras();
    ui->expectMessage("Súlyos hiba!");
    const std::vector<std::string> sorok = foglnapt::JVlistaBetoltes();
    std::vector<bool> jelolt(sorok.size());
    ui->expectPrinter("", std::nullopt);
    foglnapt::NyomtatGombClick(sorok, jelolt, 1, gyar());
    EXPECT_TRUE(ui->done()) << ui->report();
    // The canvas is made only after the dialog is confirmed, so a cancelled one leaves the factory
    // untouched.
    EXPECT_EQ(gyartva, 0);
    EXPECT_TRUE(jelolt[1]);
    EXPECT_TRUE(fileExists(haviFajl(masolatEvKonyvtar(EvSzam), "HMID", 12)));
}

}  // namespace
}  // namespace lbx::test
