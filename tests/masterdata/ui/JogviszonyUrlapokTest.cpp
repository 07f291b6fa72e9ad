// The relationship list windows offscreen: caption, lines, the buttons the
// selection enables, and the hand-over to the sheets through the registry.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/records/Munkaadat.h"
#include <QLineEdit>

#include "masterdata/ui/relations/JVform.h"
#include "masterdata/ui/relations/SzabAranyForm.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/ui/Modal.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/TFform.h"

using namespace lbx;
using test::modalFuttatas;

namespace {

// Works the relationship windows without a screen, against record files that the tests write
// themselves. A test fills ev, writes it with ev.iras(), sets the shared records DRrek and JVrek
// where it needs them, and opens a form in modalFuttatas, whose second lambda plays the user while
// the window is open. What the form stored or handed over is checked after it has closed.
// Registered openers take the place of the real sheets; they capture a test's locals by reference,
// so TearDown removes them before the next test can run into them.
class JogviszonyUrlapok : public test::TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        test::szabvanyosFajlnevek();
        DRrek = test::nevesDolgozo(1, "Kiss", "Anna");
    }
    void TearDown() override {
        urlapNyitokTorlese();
        TorzsadatTeszt::TearDown();
    }
};

TEST_F(JogviszonyUrlapok, EmptyListAsksForASelectionBeforeDeleting) {
    ev.dolgozok = {DRrek};
    ev.iras();
    TJVform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.windowTitle(),
                                QStringLiteral("Jogviszonyok kezelése (Kiss Anna)"));
                      EXPECT_EQ(f.Lista->count(), 0);
                      EXPECT_FALSE(f.TobbesListaGomb->isEnabled());
                      // The expectation comes before the click because click() runs the handler at
                      // once, and the message appears inside it.
                      ui->expectMessage("Először jelölje ki, melyiket!");
                      f.TorlesGomb->click();
                      f.BezarasGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Another workstation deleted relationship 1 after the list was loaded: the
// line of relationship 2 deletes relationship 2, not the one now at its record
// number.
TEST_F(JogviszonyUrlapok, DeleteTakesTheRelationshipTheLineShows) {
    ev.dolgozok = {DRrek};
    ev.jogviszonyok = {test::jogviszonyRekord(1, 1, 0, "2025.01.01"),
                       test::jogviszonyRekord(1, 2, 0, "2025.02.01"),
                       test::jogviszonyRekord(1, 3, 0, "2025.03.01")};
    ev.iras();
    TJVform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      ASSERT_EQ(f.Lista->count(), 3);
                      // The list still has three lines while the file has two records:
                      // relationship 2 has moved to position 0 and relationship 3 to position 1,
                      // the row selected next.
                      test::rekordokIrasa(
                          y("JOGVISZ.DTA"),
                          std::vector<JVtype>{ev.jogviszonyok[1], ev.jogviszonyok[2]});
                      f.Lista->setCurrentRow(1);
                      ui->expectAsk("Biztosan töröljem?", true);
                      f.TorlesGomb->click();
                      // One line is left, not two, because the deletion reloads the list from the
                      // changed file.
                      EXPECT_EQ(f.Lista->count(), 1);
                      f.BezarasGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
    const auto marad = olvas<JVtype>(y("JOGVISZ.DTA"));
    ASSERT_EQ(marad.size(), 1u);
    // A deletion by row number would have removed relationship 3 and kept 2.
    EXPECT_EQ(marad[0].jvssz, 3);
    // The deleted record is not lost: it is found in TORLJOGV.DTA.
    ASSERT_EQ(olvas<JVtype>(y("TORLJOGV.DTA")).size(), 1u);
    EXPECT_EQ(olvas<JVtype>(y("TORLJOGV.DTA"))[0].jvssz, 2);
}

TEST_F(JogviszonyUrlapok, SelectionFollowsTheOtherEmployersFlagAndOpensTheirList) {
    ev.jogviszonyok = {test::jogviszonyRekord(1, 1, 0, "2025.01.01"),
                       test::jogviszonyRekord(1, 2, 0, "2025.02.01")};
    // Only the second record has the flag, so the button has to stay disabled until row 1 is
    // selected.
    ev.jogviszonyok[1].tobbesJV = 1;
    ev.iras();
    szerzodes::TFform::Be kapott;
    urlapNyitoRegisztralas<szerzodes::TFform>([&](const szerzodes::TFform::Be& be, bool) {
        // The input is copied out, as the checks run after the window has closed.
        kapott = be;
        return SzerzodesValasz<szerzodes::TFform>{};
    });
    TJVform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      ASSERT_EQ(f.Lista->count(), 2);
                      EXPECT_FALSE(f.TobbesListaGomb->isEnabled());
                      f.Lista->setCurrentRow(1);
                      EXPECT_TRUE(f.TobbesListaGomb->isEnabled());
                      f.TobbesListaGomb->click();
                      f.BezarasGomb->click();
                  });
    EXPECT_EQ(kapott.dolgozo, 1);
    // The sheet gets the relationship number 2 of the line, not its row index 1.
    EXPECT_EQ(kapott.jogviszony, 2);
}

TEST_F(JogviszonyUrlapok, ANewSimplifiedEmploymentGetsItsWorkDataWithoutTheSheet) {
    ev.iras();
    // Set before the window opens: the opener below finds SZJA25kedv already at 1 when the sheet
    // is asked for.
    DRrek.szulido.set("2000.06.30");
    bool munkaadatLap = false;
    urlapNyitoRegisztralas("TJVlapForm", [&](const UrlapKeres& k) {
        // The position travels as text, and -1 stands for a record not yet stored.
        EXPECT_EQ(k.mezok.at("pozicio"), "-1");
        EXPECT_EQ(JVrek.SZJA25kedv, 1);
        // Here the opener does the user's part: it writes the kind 48 and the number into the
        // shared JVrek, and its ok answer lets the form go on with them.
        JVrek.jelleg = 48;
        JVrek.jvssz = 1;
        UrlapValasz v;
        v.ok = true;
        return v;
    });
    urlapNyitoRegisztralas("TJVMlapForm", [&](const UrlapKeres&) {
        munkaadatLap = true;
        return UrlapValasz{};
    });
    TJVform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      f.HozzaadGomb->click();
                      f.BezarasGomb->click();
                  });
    EXPECT_FALSE(munkaadatLap);
    // One work-data record was written although its sheet never opened.
    EXPECT_EQ(olvas<JVMtype>(y("JOGVMUNK.DTA")).size(), 1u);
}

TEST_F(JogviszonyUrlapok, ProRataCalculatorShowsTheShareAndAccepts) {
    JVrek = test::jogviszonyRekord(1, 1, 0, "2025.07.01");
    TSzabAranyForm f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.EEvesNap->text(), QStringLiteral("0"));
                      f.EEvesNap->setText(QStringLiteral("20"));
                      EXPECT_EQ(f.EBelep->text(), QStringLiteral("2025.07.01"));
                      EXPECT_EQ(f.EKilep->text(), QStringLiteral("2025.12.31"));
                      // From 1 July to 31 December: 31 + 31 + 30 + 31 + 30 + 31 = 184 days. The
                      // share is 184 / 365 = 0.50411, and 20 days times that gives 10.08. Setting
                      // the text of the yearly days is enough to have it computed.
                      EXPECT_EQ(f.EHanyNap->text(), QStringLiteral("184"));
                      EXPECT_EQ(f.EArany->text().trimmed(), QStringLiteral("0,50411"));
                      EXPECT_EQ(f.EIdoaranyos->text().trimmed(), QStringLiteral("10,08"));
                      f.RendbenGomb->click();
                  });
    EXPECT_TRUE(f.ok);
}

}  // namespace
