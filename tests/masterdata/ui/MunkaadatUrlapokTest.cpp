// The work-data windows and the group raise offscreen: the buttons of each
// mode, the hand-over to the pay-item form, the fields the sheet opens, and
// the tick count of the group raise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/records/Berrekordok.h"
#include "core/ui/ExtListBox.h"
#include "masterdata/ui/workdata/BeremelesForm.h"
#include "masterdata/ui/workdata/JVMform.h"
#include "masterdata/ui/workdata/JVMlapForm.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/ui/Modal.h"

using namespace lbx;
using test::modalFuttatas;

namespace {

// Tests the work-data list, its sheet and the group raise on one employee with one relationship
// and two work-data records. SetUp only fills ev and the shared DRrek and JVrek; a test that needs
// the files calls ev.iras() itself. A chosen record reaches the next form both in the shared
// JVMrek and in the text fields of the request, so the registered openers note what they receive
// and the checks follow after the window has closed. TearDown removes those openers, because they
// refer to local variables of the test.
class MunkaadatUrlapok : public test::TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        test::szabvanyosFajlnevek();
        DRrek = test::nevesDolgozo(1, "Kiss", "Anna");
        JVrek = test::jogviszonyRekord(1, 1, 0, "2025.01.01");
        ev.dolgozok = {DRrek};
        ev.jogviszonyok = {JVrek};
        ev.munkaadatok = {test::munkaadatRekord(1, 1, 1, "2025.01.01"),
                          test::munkaadatRekord(1, 1, 2, "2025.07.01")};
        ev.munkaadatok[1].azon = 1;
    }
    void TearDown() override {
        urlapNyitokTorlese();
        TorzsadatTeszt::TearDown();
    }
};

TEST_F(MunkaadatUrlapok, WageTableButtonOpensThePayItemFormOnTheChosenWorkData) {
    ev.iras();
    std::map<std::string, std::string> kapott;
    Integer JVMssz = 0;
    urlapNyitoRegisztralas("TJRform", [&](const UrlapKeres& k) {
        kapott = k.mezok;
        // JVMrek is read at the moment the pay-item form is asked for: it has to hold the chosen
        // record by then, not just after the window closes.
        JVMssz = JVMrek.JVMssz;
        return UrlapValasz{};
    });
    TJVMform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.windowTitle(),
                                QStringLiteral("Jogviszony munkavégzésre vonatkozó adatai (Kiss "
                                               "Anna) 1. jogv."));
                      ASSERT_EQ(f.Lista->count(), 2);
                      // With ok left as the form sets it, the window opens for editing; the next
                      // test sets it to false and gets the chooser's buttons.
                      EXPECT_TRUE(f.ModositGomb->isVisible());
                      EXPECT_FALSE(f.KivalasztGomb->isVisible());
                      f.Lista->setCurrentRow(1);
                      // Called by hand because setCurrentRow changes the row without the mouse
                      // click that normally leads here.
                      f.ListaClick();
                      EXPECT_TRUE(f.BertablaGomb->isEnabled());
                      f.BertablaGomb->click();
                      f.BezarasGomb->click();
                  });
    EXPECT_EQ(kapott["ok"], "1");
    // The second line has row index 1, but the request and JVMrek both carry 2.
    EXPECT_EQ(kapott["melyiket"], "2");
    EXPECT_EQ(JVMssz, 2);
}

TEST_F(MunkaadatUrlapok, ChooserHandsTheChosenRecordToTheSheet) {
    ev.iras();
    TJVMform f;
    // Set before opening: false turns the window into a chooser, and a choice turns it to true.
    f.ok = false;
    // Starts at -1, as does the fallback in the opener, so neither a sheet that was never asked
    // for nor a missing field can pass for position 1.
    int lapPozicio = -1;
    urlapNyitoRegisztralas("TJVMlapForm", [&](const UrlapKeres& k) {
        lapPozicio = keresEgesz(k, "pozicio", -1);
        return UrlapValasz{};
    });
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_FALSE(f.ModositGomb->isVisible());
                      EXPECT_FALSE(f.TorlesGomb->isVisible());
                      EXPECT_TRUE(f.KivalasztGomb->isVisible());
                      f.Lista->setCurrentRow(1);
                      f.KivalasztGomb->click();
                  });
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(JVMrek.JVMssz, 2);
    // The sheet gets the position counted from zero, while the chosen record's own number is 2.
    EXPECT_EQ(lapPozicio, 1);
}

TEST_F(MunkaadatUrlapok, SheetOpensTheFieldsOfTheKindAndPayMode) {
    // The sheet works from the shared JVrek and JVMrek, so this test fills them directly and
    // writes no files.
    JVrek.jelleg = 48;
    JVMrek = ev.munkaadatok[0];
    JVMrek.mido = 1;
    JVMrek.bermod = 2;
    JVMrek.mkeret = 160;
    TJVMlapForm f;
    f.pozicio = 0;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.EJVMssz->text(), QStringLiteral("1"));
                      // The stored value 1 is the first entry of the box, index 0.
                      EXPECT_EQ(f.CBmido->currentIndex(), 0);
                      EXPECT_FALSE(f.CBmido->isEnabled());
                      EXPECT_FALSE(f.CBbermod->isEnabled());
                      EXPECT_FALSE(f.Emkeret->isEnabled());
                      // The record holds 160, but with this pay mode the frame doesn't apply: the
                      // field is closed and shows 0.
                      EXPECT_EQ(f.Emkeret->text(), QStringLiteral("0"));
                      EXPECT_FALSE(f.EFixKezd->isEnabled());
                      EXPECT_FALSE(f.EAEVszaz->isEnabled());
                      EXPECT_EQ(f.CBkorkedv->count(), 740);
                      // Another pay mode opens the frame field at once, without the sheet being
                      // loaded again.
                      f.CBbermod->setCurrentIndex(3);
                      EXPECT_TRUE(f.Emkeret->isEnabled());
                      // the frame's hours, months and calculation on one line
                      auto sorKozep = [&](QWidget* w) {
                          // Each centre is converted to the form's coordinates, because positions
                          // inside different parents can't be compared directly.
                          return w->mapTo(&f, w->rect().center()).y();
                      };
                      EXPECT_EQ(sorKozep(f.Emkido), sorKozep(f.Emkeret));
                      // The box may sit up to two pixels off the edit field and still count as
                      // being on the same line.
                      EXPECT_NEAR(sorKozep(f.CBmkszam), sorKozep(f.Emkeret), 2);
                      f.MegseGomb->click();
                  });
    // The pay mode was changed in the sheet, but leaving with cancel doesn't report a change.
    EXPECT_FALSE(f.valtozott);
}

TEST_F(MunkaadatUrlapok, GroupRaiseCountsTheTickedLines) {
    ev.iras();
    // A single pay row with item 1101 and a wage of 250000: the old wage given below has to match
    // it for the line to be ticked.
    test::rekordokIrasa(y("BERTABLA.DTA"),
                        std::vector<JRtype>{test::bertablaSor(1, 1, 2, "1101", 250000)});
    TBeremelesForm f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      ASSERT_EQ(f.Lista->count(), 1);
                      EXPECT_EQ(f.Ujber->text(), QStringLiteral("0"));
                      EXPECT_EQ(f.Label1->text(), QStringLiteral("Kijelölve: 0, össz. dolgozó: 1"));
                      // the old wage with a dot grouping its thousands is asked again
                      ui->expectInput("Régi bér összege", "250.000")
                          .expectMessage("Régi bér összege: a „250.000” nem egyértelmű")
                          .expectInput("Régi bér összege", "250000");
                      // One click runs the whole exchange: 250.000 is refused as ambiguous, the
                      // question comes again, and 250000 ticks the line with that wage.
                      f.KijelolesGomb->click();
                      EXPECT_EQ(f.Lista->item(0)->checkState(), Qt::Checked);
                      EXPECT_EQ(f.Label1->text(), QStringLiteral("Kijelölve: 1, össz. dolgozó: 1"));
                      f.Ujber->setText(QStringLiteral("3OOOOO"));  // letter O
                      ui->expectMessage(
                          "Ennyire változzon az alapbér (\"1101\"): a beírt érték nem szám "
                          "(„3OOOOO”)!");
                      f.RogzitesGomb->click();
                      EXPECT_TRUE(ui->done()) << ui->report();
                      // The refusal leaves the window open and puts the focus on the amount to be
                      // corrected.
                      EXPECT_EQ(QApplication::focusWidget(), f.Ujber);
                      f.EgyetsemGomb->click();
                      // Unticking everything brings the count back to 0, while the number of
                      // employees stays 1.
                      EXPECT_EQ(f.Label1->text(), QStringLiteral("Kijelölve: 0, össz. dolgozó: 1"));
                      f.BezarasGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
