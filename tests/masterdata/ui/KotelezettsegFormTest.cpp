// The obligation forms offscreen: what the forms themselves do (enabled
// controls, focus moves, the flow of the modal dialogs, what a handler
// hands to the logic and shows back).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/ExtListBox.h"
#include "masterdata/obligations/TKBontas.h"
#include "masterdata/obligations/TKMtortenet.h"
#include "masterdata/obligations/TKlap.h"
#include "masterdata/ui/obligations/KotelezettsegUrlapok.h"
#include "masterdata/ui/obligations/TKBform.h"
#include "masterdata/ui/obligations/TKMlistaForm.h"
#include "masterdata/ui/obligations/TKbontListaForm.h"
#include "masterdata/ui/obligations/TKform.h"
#include "masterdata/ui/obligations/TKlapForm.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/masterdata/KotelezettsegTeszt.h"
#include "tests/support/ui/Modal.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/TKbontListaForm.h"

using namespace lbx;
using test::billentyu;
using test::gepeles;
using test::kovetkezoModal;
using test::modalFuttatas;

namespace {

// Works the obligation windows, from the sheet and the list through splits and history to the
// applied splits, with the keys, focus moves and clicks of a user. Tests write the records they
// need with irC, open a form in modalFuttatas, and check the controls as well as what olvC reads
// back. The selected obligation passes between windows in the shared TKrek, so it is set before
// the split or history window opens. A window that opens from another one is served by
// kovetkezoModal, which has to be set up before the click, since that click returns only after the
// inner window has closed.
class KotForm : public test::KotTeszt {
  protected:
    std::vector<std::string> sorok(TExtListBox* l) { return l->Sorok(); }
};

}  // namespace

TEST_F(KotForm, NewObligationSheetAndItsStoreButton) {
    // Only the first record belongs to employee 7, whose sheet this is, so only the number
    // 123/2024 can count as a duplicate below.
    irC<TKtype>("TARTASIKOT.DTA", {tk(7, "123/2024"), tk(8, "9")});
    TTKlapForm lap;
    // A new obligation starts from an emptied TKrek, and position -1 marks it as not yet stored;
    // both have to be in place before the sheet opens.
    TKnullazas();
    lap.pozicio = -1;
    modalFuttatas([&] { return lap.exec(); },
                  [&] {
                      EXPECT_EQ(QApplication::focusWidget(), lap.CBaktiv);
                      EXPECT_TRUE(lap.CBaktiv->isChecked());
                      EXPECT_EQ(lap.CBfajta->currentText(), QStringLiteral("Gyermektartás"));
                      EXPECT_EQ(lap.CBelrend->currentText(), QStringLiteral("Bíróság"));
                      EXPECT_EQ(lap.Eossz->text(), QStringLiteral("0"));
                      // An empty date still shows the dots of its mask, so the comparison is with
                      // blanks and dots, not with an empty text.
                      EXPECT_EQ(lap.EKelte->displayText(), QStringLiteral("    .  .  "));
                      billentyu(lap.CBaktiv, Qt::Key_Return);
                      EXPECT_EQ(QApplication::focusWidget(), lap.EKelte);
                      // The date was empty until the focus arrived: entering the field fills in
                      // the day.
                      EXPECT_EQ(lap.EKelte->displayText(), QStringLiteral("2025.03.14"));

                      EXPECT_FALSE(lap.RogzitesGomb->isEnabled());
                      // A number made only of blanks counts as empty and must not enable the store
                      // button.
                      lap.Ehatsz->setText(QStringLiteral("   "));
                      EXPECT_FALSE(lap.RogzitesGomb->isEnabled());
                      lap.Ehatsz->clear();
                      lap.Ehatsz->setFocus();
                      gepeles(lap.Ehatsz, "123/2024");
                      EXPECT_TRUE(lap.RogzitesGomb->isEnabled());

                      // The employee already has this number: nothing is written.
                      ui->expectMessage(TK_DUPLIKALT_UJ);
                      // The focus is moved away first, so that finding it on the number afterwards
                      // proves that the refusal put it there.
                      lap.Eossz->setFocus();
                      lap.RogzitesGomb->click();
                      EXPECT_TRUE(lap.isVisible());
                      EXPECT_EQ(QApplication::focusWidget(), lap.Ehatsz);

                      lap.Ehatsz->clear();
                      gepeles(lap.Ehatsz, "vh/5");
                      // Typed in lower case, the number turns to capitals in the field, and it is
                      // stored and logged that way.
                      EXPECT_EQ(lap.Ehatsz->text(), QStringLiteral("VH/5"));
                      // A blank between the thousands is accepted: this is stored as 1000.
                      lap.Eossz->setText(QStringLiteral("1 000"));
                      // An amount that is no number: its message, the focus on it.
                      lap.EHmin->setText(QStringLiteral("2O00"));
                      ui->expectMessage("Havi minimum Ft: a beírt érték nem szám („2O00”)!");
                      lap.RogzitesGomb->click();
                      // Checked while the sheet is still open, so that the message is known to
                      // belong to this click and not to the later one.
                      EXPECT_TRUE(ui->done()) << ui->report();
                      EXPECT_TRUE(lap.isVisible());
                      EXPECT_EQ(QApplication::focusWidget(), lap.EHmin);
                      // Still the two records from the start: neither refusal wrote anything.
                      EXPECT_EQ(olvC<TKtype>("TARTASIKOT.DTA").size(), 2u);
                      lap.EHmin->clear();  // blank: no monthly minimum
                      // With the amount blank the same button stores and closes the sheet, which
                      // lets modalFuttatas return.
                      lap.RogzitesGomb->click();
                  });
    EXPECT_TRUE(lap.valtozott);
    std::vector<TKtype> recs = olvC<TKtype>("TARTASIKOT.DTA");
    ASSERT_EQ(recs.size(), 3u);
    // Text fields are stored at their full width, so the number comes back with blanks after it.
    EXPECT_EQ(recs[2].hatsz.get(), "VH/5                ");
    EXPECT_DOUBLE_EQ(recs[2].ossz, 1000);
    EXPECT_DOUBLE_EQ(recs[2].hmin, 0);
    EXPECT_EQ(recs[2].kelte.get(), "2025.03.14");
    // A bank number left empty keeps its two dashes between three blank groups of eight.
    EXPECT_EQ(recs[2].banksz.get(), "        -        -        ");
    // The iban also keeps its full width of 34 characters, though nothing was typed into it.
    EXPECT_EQ(recs[2].iban.get().size(), 34u);
    // One log line only: the refused attempts leave no entry.
    EXPECT_EQ(naplo(), std::vector<std::string>{"VH/5 felvitel"});
}

TEST_F(KotForm, ListMovesDeletesAndOpensItsWindows) {
    TKtype fizetett = tk(7, "A1", 1000, 0);
    // The record of employee 8 lies between the two of employee 7, so moving a line has to reach
    // across a record that the list doesn't show.
    irC<TKtype>("TARTASIKOT.DTA", {fizetett, tk(8, "B"), tk(7, "A2", 500, 500)});
    TTKform f;
    modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            EXPECT_EQ(f.windowTitle(),
                      QStringLiteral("Letiltások / tartási kötelezettségek (7) Kiss Anna"));
            ASSERT_EQ(f.Lista->count(), 2);
            // The marked line is A1, which has nothing outstanding; A2 still has 500.
            EXPECT_TRUE(f.Lista->GetMarked(0));
            EXPECT_FALSE(f.Lista->GetMarked(1));
            EXPECT_EQ(f.Lista->Kijelolt(), 0);

            f.SorrendFel->click();  // the first line: nothing
            f.Lista->setCurrentRow(1);
            f.SorrendFel->click();
            // The selection goes along with the moved line, so a second click would act on the
            // same obligation.
            EXPECT_EQ(f.Lista->Kijelolt(), 0);
            // The line's identifier is the position of its record in the file. A2 came from
            // position 2, and after the move it carries 0, its new place.
            EXPECT_EQ(ListaAzonosito(f.Lista->Sor(0)), 0);
            EXPECT_EQ(olvC<TKtype>("TARTASIKOT.DTA")[0].hatsz.get(), "A2                  ");
            // Positions 0 and 2 were exchanged, and the record of employee 8 in between stayed
            // where it was.
            EXPECT_EQ(olvC<TKtype>("TARTASIKOT.DTA")[1].ssz, 8);

            // The history of the selected obligation: the history window
            // gets it in TKrek.
            kovetkezoModal([&] {
                EXPECT_EQ(TKrek.hatsz.get(), "A2                  ");
                f.TKMlistaForm->BezarasGomb->click();
            });
            // This opens the history window and returns once the lambda above has closed it.
            f.ReszletekGomb->click();
            // The sheet has also been given the record position of the selected line.
            EXPECT_EQ(f.TKlapForm->pozicio, 0);

            // Answering no has to leave the list as it is; the same click is then repeated with
            // yes.
            ui->expectAsk("Biztosan törölni szeretné a bejegyzést?", false);
            f.TorlesGomb->click();
            EXPECT_EQ(f.Lista->count(), 2);
            ui->expectAsk("Biztosan törölni szeretné a bejegyzést?", true);
            f.TorlesGomb->click();
            ASSERT_EQ(f.Lista->count(), 1);
            // The remaining line is selected by itself, so the buttons have a line to act on after
            // the deletion.
            EXPECT_EQ(f.Lista->Kijelolt(), 0);
            // The deleted obligation is kept in a file of its own.
            EXPECT_EQ(olvC<TKtype>(TK_TOROLT_FAJL).size(), 1u);
            f.BezarasGomb->click();
        });
}

TEST_F(KotForm, EmptyListOnlyAsksForALine) {
    // No record file is written here, so the window has to cope with an employee who has no
    // obligations.
    TTKform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Lista->count(), 0);
                      ui->expectMessage("Jelölje ki, melyiket!");
                      f.ModositGomb->click();
                      ui->expectMessage("Jelölje ki, melyiket töröljük!");
                      f.TorlesGomb->click();
                      ui->expectMessage("Jelölje ki, melyiket!");
                      f.BontasGomb->click();
                      ui->expectMessage("Jelölje ki, melyiket!");
                      f.ReszletekGomb->click();
                      // No message is expected for this button: with no line to move it does
                      // nothing.
                      f.SorrendLe->click();
                      // Escape in the list closes the window just as the close button does.
                      billentyu(f.Lista, Qt::Key_Escape);
                  });
}

TEST_F(KotForm, SplitsWarnAboutTheOrderAndTheSheetKeepsTheOutstandingAtZero) {
    // The splits shown are those of the obligation in TKrek, here with its whole amount of 100000
    // still outstanding.
    TKrek = tk(7, "123/2024", 100000, 100000);
    TKrek.kedvn.set(JobbraTolt("Gyám Géza", 40));
    // The first split takes 50 % and the second a fixed 3000 Ft. The last argument makes the
    // second one a split that doesn't reduce the debt.
    irC<TKBtype>("TARTKOTBONTAS2.DTA",
                 {tkb(7, "123/2024", 1, 50, 0), tkb(7, "123/2024", 2, 0, 3000, true)});
    TTKBform f;
    // The warning comes while the window loads its list, before the lambda gets control, so it is
    // expected ahead of exec.
    ui->expectMessage(TKB_SORREND_HIBA);
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.Lista->count(), 2);
                      EXPECT_TRUE(f.Lista->GetMarked(1));
                      // Only the flagged split is summed here: 0 % and 3000 Ft. The 50 % of the
                      // first one is left out, as it does reduce the debt.
                      EXPECT_EQ(
                          f.Label2->text(),
                          QStringLiteral("Nem csökkenti a tartozás összegét (ktg)    0,00% és    "
                                         "3'000 Ft"));
                      TTKBlapForm& lap = *f.TKBlapForm;
                      kovetkezoModal([&] {
                          // The new split starts without a stored position, yet the sheet already
                          // shows the beneficiary's name from the obligation.
                          EXPECT_EQ(lap.pozicio, -1);
                          EXPECT_EQ(QApplication::focusWidget(), lap.EMegj);
                          EXPECT_EQ(lap.Ekedvn->text().trimmed(), QStringLiteral("Gyám Géza"));
                          lap.EHatra_van->setFocus();
                          lap.EHatra_van->setText(QStringLiteral("5000"));
                          ui->expectMessage(TKB_HATRA_VAN_HIBA);
                          billentyu(lap.EHatra_van, Qt::Key_Return);
                          // The 5000 is not accepted: after the message the field goes back to 0,
                          // and Return still moves on to the next field.
                          EXPECT_EQ(lap.EHatra_van->text(), QStringLiteral("0"));
                          EXPECT_EQ(QApplication::focusWidget(), lap.ETeljes_osszeg);
                          // The dot, comma and dash make this no number, so the store is refused,
                          // the sheet stays open and the focus goes to the field.
                          lap.EFixFt->setText(QStringLiteral("2.000,-"));
                          ui->expectMessage("Havi fix összeg: a beírt érték nem szám");
                          lap.RogzitesGomb->click();
                          EXPECT_TRUE(ui->done()) << ui->report();
                          EXPECT_EQ(QApplication::focusWidget(), lap.EFixFt);
                          lap.EFixFt->setText(QStringLiteral("2000"));
                          ui->expectMessage(TKB_SORREND_HIBA);  // the reload after storing
                          lap.RogzitesGomb->click();
                      });
                      // Runs the whole lambda above; by the time it returns, the new split is
                      // stored and the list has been loaded again.
                      f.HozzaadGomb->click();
                      EXPECT_EQ(f.Lista->count(), 3);
                      billentyu(f.Lista, Qt::Key_Escape);
                  });
    std::vector<TKBtype> recs = olvC<TKBtype>("TARTKOTBONTAS2.DTA");
    ASSERT_EQ(recs.size(), 3u);
    // The new split got the number after 1 and 2.
    EXPECT_EQ(recs[2].sorsz, 3);
    EXPECT_DOUBLE_EQ(recs[2].fixft, 2000);
    EXPECT_EQ(recs[2].hatra_van, 0);
}

TEST_F(KotForm, HistoryOffersTheCorrectionAndHidesItAfterwards) {
    // The stored outstanding amount of 80000 doesn't fit the payments: 100000 less the single
    // movement of 30000 is 70000. This difference is what makes the form offer its correction.
    TKrek = tk(7, "123/2024", 100000, 80000);
    irC<TKtype>("TARTASIKOT.DTA", {TKrek});
    irC<TKMtype>("TARTKOTMOZG.DTA", {tkm(7, 2025, 1, "123/2024", 30000)});
    TTKMlistaForm f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_FALSE(f.EllenorzesGomb->isHidden());
                      ui->expectAsk(TKM_JAVITAS_KERDES, true);
                      f.EllenorzesGomb->click();
                      // Once the amounts agree there is nothing left to correct, so the button
                      // goes away in the open window.
                      EXPECT_TRUE(f.EllenorzesGomb->isHidden());
                      f.BezarasGomb->click();
                  });
    EXPECT_DOUBLE_EQ(olvC<TKtype>("TARTASIKOT.DTA")[0].hatra, 70000);
}

TEST_F(KotForm, AppliedSplitsLabelFilterAndRegistry) {
    QWidget szulo;
    // The registry is emptied first, so the opener found below can only come from the registration
    // that follows.
    urlapNyitokTorlese();
    kotelezettsegUrlapokRegisztralasa(&szulo);
    EXPECT_TRUE(vanUrlapNyito(kotelezettsegUrlap::TTKform));
    // The form is created at registration as a child of szulo, and the same object serves both
    // openings below, so this pointer can be used throughout.
    auto* f = szulo.findChild<TTKbontListaForm*>();
    ASSERT_NE(f, nullptr);

    // The lambda turns the answer into a number because modalFuttatas works with the integer
    // result of an exec.
    modalFuttatas([&] { return UrlapMegnyitas<szerzodes::TKbontListaForm>().ok ? 1 : 0; },
                  [&] {
                      EXPECT_EQ(f->Label2->text(), QStringLiteral("0 tétel"));
                      f->BezarasGomb->click();
                  });

    TKBtype b = tkb(7, "123/2024", 1);
    b.ev = 2025;
    std::vector<TKBtype> recs;
    // Three applied splits that differ in the month alone: one for month 1 and two for month 2.
    // They go into the file whose name carries the year 2025.
    for (int h : {1, 2, 2}) {
        b.honap = h;
        recs.push_back(b);
    }
    irC("TKBA2025.DTA", recs);
    // The caption is set through the registry while the window is closed, and it takes effect on
    // the form at once.
    UrlapBeallitas<szerzodes::TKbontListaForm>(
        {.Caption = "Törölt tartási kötelezettség bontások listázása"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Törölt tartási kötelezettség bontások listázása"));
    modalFuttatas([&] { return UrlapMegnyitas<szerzodes::TKbontListaForm>().ok ? 1 : 0; },
                  [&] {
                      EXPECT_EQ(f->Label2->text(), QStringLiteral("3 tétel"));
                      f->Lista->setCurrentRow(0);
                      // With a line selected the label shows its place, counted from one, before
                      // the total.
                      EXPECT_EQ(f->Label2->text(), QStringLiteral("1/3 tétel"));

                      f->EHonap->setFocus();
                      f->EHonap->setText(QStringLiteral("2"));
                      // Return moves the focus to the list, and leaving the field runs the filter:
                      // the two records of month 2 remain.
                      billentyu(f->EHonap, Qt::Key_Return);
                      EXPECT_EQ(QApplication::focusWidget(), f->Lista);
                      EXPECT_EQ(f->Lista->count(), 2);

                      // Esc empties both fields; the list stays until the field is left.
                      f->EEv->setFocus();
                      f->EEv->setText(QStringLiteral("2025"));
                      billentyu(f->EEv, Qt::Key_Escape);
                      // In a filter field Escape only empties the fields and doesn't close the
                      // window.
                      EXPECT_TRUE(f->isVisible());
                      EXPECT_EQ(f->EHonap->text(), QString());
                      EXPECT_EQ(f->Lista->count(), 2);
                      f->Lista->setFocus();
                      // Moving the focus out of the year field runs the now empty filter, so all
                      // three lines return.
                      EXPECT_EQ(f->Lista->count(), 3);

                      f->Lista->setCurrentRow(1);
                      kovetkezoModal([&] {
                          // Row 1 is the second record written, the first of the two for month 2.
                          EXPECT_EQ(f->TKBontLapForm->EHonap->text(), QStringLiteral("2"));
                          EXPECT_EQ(f->TKBontLapForm->ENemcs->text(), QStringLiteral("Csökkenti"));
                          billentyu(f->TKBontLapForm->EDssz, Qt::Key_Escape);
                      });
                      // The signal is emitted directly in place of a mouse double-click. Its
                      // handler opens the detail sheet, which the lambda above reads and closes.
                      emit f->Lista->itemDoubleClicked(f->Lista->item(1));
                      f->BezarasGomb->click();
                  });
    // The registered forms belong to szulo, which is destroyed at the end of this test, so the
    // openers have to go before it.
    urlapNyitokTorlese();
}
