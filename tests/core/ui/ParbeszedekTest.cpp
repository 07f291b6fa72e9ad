// The shared small dialogs, shown modally offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QPushButton>

#include "core/ui/DatumBeForm.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Felbukkano.h"
#include "core/ui/TPform.h"
#include "core/ui/UtvalasztoForm.h"
#include "core/ui/ValasztoForm.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

using namespace lbx;
using test::billentyu;
using test::gepeles;
using test::modalFuttatas;

namespace {
// The fixture adds nothing to test::AdatTeszt; through it the tests reach `ui`, where expected
// messages are registered, and `dir`, the root of the folder test's tree. Each test gives
// modalFuttatas two lambdas: one blocks in exec(), the other works the open dialog and ends with a
// step that closes it, since exec() returns only then. Results are checked afterwards on the same
// form object.
class Parbeszedek : public test::AdatTeszt {};
}  // namespace

TEST_F(Parbeszedek, TPformRefusesDaysOutside1To31AndStaysOpen) {
    TTPform f;
    int valasz = modalFuttatas([&] { return f.exec(); },
                               [&] {
                                   EXPECT_EQ(QApplication::activeModalWidget(), &f);
                                   // 0 lies just below the lower limit while 15 is valid, so a
                                   // single message is expected. It is registered before the click
                                   // because click() runs the handler at once.
                                   f.EKnap->setText("0");
                                   f.EVnap->setText("15");
                                   ui->expectMessage("Értelmetlen a kezdő nap megadása!");
                                   f.RendbenGomb->click();
                                   EXPECT_TRUE(f.isVisible());
                                   EXPECT_FALSE(f.ok);
                                   // Both fields are wrong now, one empty and one just above the
                                   // limit. One click must bring both messages, so checking goes
                                   // on after the first bad field.
                                   f.EKnap->setText("");
                                   f.EVnap->setText("32");
                                   ui->expectMessage("Értelmetlen a kezdő nap megadása!");
                                   ui->expectMessage("Értelmetlen a záró nap megadása!");
                                   f.RendbenGomb->click();
                                   EXPECT_TRUE(f.isVisible());
                                   // 31 and 1 are the limits themselves and both pass. The start
                                   // may also be later than the end: the form compares each day
                                   // with the range, not with the other day.
                                   f.EKnap->setText("31");
                                   f.EVnap->setText("1");
                                   f.RendbenGomb->click();
                               });
    EXPECT_EQ(valasz, QDialog::Accepted);
    EXPECT_TRUE(f.ok);

    // The next showing starts empty; Esc leaves ok False.
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.EKnap->text(), QString());
                      EXPECT_EQ(QApplication::focusWidget(), f.EKnap);
                      billentyu(f.EKnap, Qt::Key_Escape);
                  });
    // The first showing left ok true, so this also proves that a new showing resets it.
    EXPECT_FALSE(f.ok);
}

TEST_F(Parbeszedek, FelbukkanoWithNoLineChosenAsksForOne) {
    TFelbukkano f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Label1->text(), QStringLiteral("Listaelemek száma: 0"));
                      ui->expectMessage("Először jelöld ki, melyiket!");
                      f.KivalasztGomb->click();
                      EXPECT_TRUE(f.isVisible());
                      f.MegseGomb->click();
                  });
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.eredmeny, "");
}

TEST_F(Parbeszedek, FelbukkanoTypeAheadAndChoice) {
    TFelbukkano f;
    f.Fejsor->setText("Kód  Megnevezés");
    // The lines are chosen for the searches below: "312 Alma" contains 12 but does not begin with
    // it, "12 Körte" and "120 Szilva" do, and only "7 za1" contains "a1".
    for (const char* s : {"312 Alma", "12 Körte", "120 Szilva", "7 za1"})
        f.ListBox1->addItem(QString::fromUtf8(s));
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      QListWidget* l = f.ListBox1;
                      EXPECT_EQ(f.Label1->text(), QStringLiteral("Listaelemek száma: 4"));
                      EXPECT_EQ(f.Label3->text(),
                                QStringLiteral("Kereséshez kezdje gépelni a szót"));
                      EXPECT_EQ(l->currentRow(), 0);
                      gepeles(l, "12");
                      EXPECT_EQ(l->currentRow(), 1);  // digits only: the line must begin with them
                      EXPECT_EQ(f.Label2->text(), QStringLiteral("Keressük: 12"));
                      EXPECT_FALSE(f.Label2->isHidden());
                      EXPECT_EQ(f.Label3->text(), QStringLiteral("A keresésből ESC-pel léphet ki"));
                      // During a search Return steps to the next match, here from "12 Körte" to
                      // "120 Szilva", instead of accepting the line.
                      billentyu(l, Qt::Key_Return);
                      EXPECT_EQ(l->currentRow(), 2);
                      // The list's own keys do not move the selection away during a search.
                      billentyu(l, Qt::Key_Down);
                      EXPECT_EQ(l->currentRow(), 2);
                      // The first Esc ends only the search: the dialog stays open and the row
                      // found remains current.
                      billentyu(l, Qt::Key_Escape);
                      EXPECT_TRUE(f.isVisible());
                      EXPECT_TRUE(f.Label2->isHidden());
                      // A plain z would have found "7 za1" in row 3, so the unchanged row 2 shows
                      // that the key was not taken as search text.
                      QTest::keyClick(l, Qt::Key_Z, Qt::AltModifier);  // a shortcut, no search
                      EXPECT_TRUE(f.Label2->isHidden());
                      EXPECT_EQ(l->currentRow(), 2);
                      gepeles(l, "A1");  // a letter first: anywhere, in either case
                      EXPECT_EQ(l->currentRow(), 3);
                      // The search must end first, otherwise Return would look for another match
                      // and the dialog would stay open.
                      billentyu(l, Qt::Key_Escape);
                      billentyu(l, Qt::Key_Return);
                  });
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.eredmeny, "7 za1");
    // Both positions count from 0, so the fourth line gives 3.
    EXPECT_EQ(f.hanyadik, 3);
    EXPECT_EQ(f.fpozicio, 3);
    // The width follows the header text, which therefore has to be set before exec().
    EXPECT_EQ(f.width(), f.Fejsor->sizeHint().width() + 48);

    // The line chosen last is offered again; Esc without a search cancels.
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.ListBox1->currentRow(), 3);
                      billentyu(f.ListBox1, Qt::Key_Escape);
                  });
    EXPECT_FALSE(f.ok);
    // Cancelling also clears the "7 za1" left by the showing before.
    EXPECT_EQ(f.eredmeny, "");
}

TEST_F(Parbeszedek, DatumBeFormShowsTheDateAndChecksNothing) {
    TDatumBeForm f;
    f.setWindowTitle("Új kezdete");
    f.Kiindulas = "2025.03.14";
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Datum(), "2025.03.14");
                      EXPECT_TRUE(f.CBreszletes->isHidden());
                      EXPECT_EQ(QApplication::focusWidget(), f.EDatum);
                      f.EDatum->setText("2025.13.45");
                      f.RendbenGomb->click();  // no message: the caller checks the date
                  });
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Datum(), "2025.13.45");

    // A blank date keeps its ten characters, four, two and two spaces around the dots; Datum()
    // must return it untrimmed.
    f.Kiindulas = "    .  .  ";
    // The check box is shown only if the caller enables it before exec(); in the first showing it
    // stayed hidden.
    f.CBreszletes->setEnabled(true);
    int valasz = modalFuttatas([&] { return f.exec(); },
                               [&] {
                                   EXPECT_EQ(f.Datum(), "    .  .  ");
                                   EXPECT_FALSE(f.CBreszletes->isHidden());
                                   f.CBreszletes->setChecked(true);
                                   f.MegseGomb->click();
                               });
    EXPECT_EQ(valasz, QDialog::Rejected);
    // Cancelling does not undo the tick, so a caller has to look at the result before using it.
    EXPECT_TRUE(f.CBreszletes->isChecked());
}

TEST_F(Parbeszedek, ValasztoFormEmptyListClosesWithoutChoice) {
    TValasztoForm f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Lista->currentRow(), -1);
                      // Return closes the dialog even with nothing to choose, so callers must test
                      // ok, not just wait for the return.
                      billentyu(f.Lista, Qt::Key_Return);
                  });
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.valasz, "");
}

TEST_F(Parbeszedek, ValasztoFormSearchChoiceAndRememberedLine) {
    TValasztoForm f;
    // The first two lines contain "ab" in different case, the third does not. The trailing spaces
    // are there for the check of valasz below.
    for (const char* s : {"101 Alapbér AB   ", "102 Pótlék ab   ", "103 Jutalom     "})
        f.Lista->addItem(QString::fromUtf8(s));
    // The mark is separate from the current row: row 2 is marked, row 1 gets chosen, and the mark
    // must survive into the second showing.
    f.Lista->SetMarked(2, true);
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Lista->currentRow(), 0);
                      gepeles(f.Lista, "ab");
                      EXPECT_EQ(f.KeresoLabel->text(), QStringLiteral("Keressük: ab"));
                      EXPECT_FALSE(f.TajekLabel->isHidden());
                      // Row 0 already matches through "AB", so Return moves on to row 1.
                      billentyu(f.Lista, Qt::Key_Return);
                      EXPECT_EQ(f.Lista->currentRow(), 1);
                      billentyu(f.Lista, Qt::Key_Escape);  // clears the search, the dialog stays
                      EXPECT_TRUE(f.isVisible());
                      f.RendbenGomb->click();
                  });
    EXPECT_TRUE(f.ok);
    // The answer is the line's text without its trailing padding.
    EXPECT_EQ(f.valasz, "102 Pótlék ab");
    EXPECT_EQ(f.KeresoLabel->text(), QString());
    EXPECT_TRUE(f.TajekLabel->isHidden());

    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Lista->currentRow(), 1);
                      EXPECT_TRUE(f.Lista->GetMarked(2));
                      // With no search running, Esc cancels the dialog and empties valasz.
                      billentyu(f.Lista, Qt::Key_Escape);
                  });
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.valasz, "");
}

TEST_F(Parbeszedek, FolderChooserOpensFoldersByDoubleClick) {
    test::makeFolders(*dir / "mentes/alma");
    TUtvalasztoForm f;
    f.KonyvtarBeallitas(*dir / "mentes");
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Label1->text(), QString::fromStdString(*dir / "mentes"));
                      auto talalt = f.DirectoryListBox1->findItems("alma", Qt::MatchEndsWith);
                      // ASSERT leaves the lambda on failure, so talalt[0] is never read from an
                      // empty list.
                      ASSERT_EQ(talalt.size(), 1);
                      // The signal is emitted directly, so no mouse position has to be worked out
                      // for the item.
                      emit f.DirectoryListBox1->itemDoubleClicked(talalt[0]);
                      EXPECT_EQ(f.Label1->text(), QString::fromStdString(*dir / "mentes/alma"));
                      f.RogzitesGomb->click();
                  });
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.Konyvtar(), *dir / "mentes/alma");
}
