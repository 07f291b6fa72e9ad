/*
 * Drives the company register form TZorqY on a small register file: filling the controls,
 * searching by typing, adding, modifying, archiving and entering a company. A test prepares the
 * register, the stored list position and any opening message first and then calls megnyitas,
 * because the form reads them while it opens. Outcomes are checked in the widgets, in the register
 * file read back, in the log naplo and in the shared ZorqYrek and CegKonyvtar.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/files/Globalis.h"
#include "shell/ceg/CegLista.h"
#include "shell/ceg/CegMuveletek.h"
#include "core/text/Szovegek.h"
#include "shell/ceg/ZorqY.h"
#include "shell/ui/ZorqYForm.h"
#include "tests/shell/ShellTeszt.h"

using namespace lbx;

namespace {

// The form is not created in SetUp, so that a test can still replace the three companies or script
// a message before it opens.
class ZorqYForm : public test::ShellTeszt {
  protected:
    void SetUp() override {
        ShellTeszt::SetUp();
        cegFajl(CEGEK_FAJL, {ceg(1, "Alfa Bt", "ALFA", "11111111-1-01"),
                             ceg(2, "Béta Kft", "BETA", "22222222-2-02"),
                             ceg(3, "Gamma kft", "GAMMA", "33333333-3-03")});
    }
    void TearDown() override {
        // The form goes first, while what the base fixture set up still exists.
        forma.reset();
        ShellTeszt::TearDown();
    }
    void megnyitas() {
        forma = std::make_unique<TZorqY>();
        forma->show();
        QApplication::setActiveWindow(forma.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get()));
    }
    // Delivers one key press directly to w, without passing through the window system or the
    // current focus. The text is what the search by typing reads; the key code serves Enter and
    // Esc.
    void billentyu(QWidget* w, Qt::Key k, const QString& szoveg = {}) {
        QKeyEvent le(QEvent::KeyPress, k, Qt::NoModifier, szoveg);
        QApplication::sendEvent(w, &le);
    }
    std::unique_ptr<TZorqY> forma;
};

}  // namespace

TEST_F(ZorqYForm, OpensOnTheStoredPositionAndFillsTheControls) {
    // The position counts from 0, so 1 opens the form on the second company, Béta.
    listaPozicioIras(1);
    megnyitas();
    EXPECT_EQ(forma->Lista->count(), 3);
    EXPECT_EQ(forma->Lista->currentRow(), 1);
    EXPECT_EQ(forma->ECegnev->text(), QString::fromUtf8("Béta Kft"));
    EXPECT_EQ(forma->EADOSZ->text(), "22222222-2-02");
    EXPECT_EQ(forma->CBstatus->currentIndex(), 1);
    EXPECT_EQ(forma->Cegszam->text(), QString::fromUtf8("3 cég a listában."));
    // Changing the row is enough to refill the controls; no click is needed.
    forma->Lista->setCurrentRow(2);
    EXPECT_EQ(forma->Ealkonyvtar->text(), "GAMMA");
    EXPECT_FALSE(forma->ok);
}

TEST_F(ZorqYForm, EmptyRegisterAsksForACompany) {
    // Writes an empty register over the three companies of SetUp before the form opens.
    cegFajl(CEGEK_FAJL, {});
    ui->expectMessage("Vigyen be céget!");
    megnyitas();
    EXPECT_EQ(forma->EIrsz->text(), "0000");
    EXPECT_EQ(forma->CBstatus->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), forma->ECegnev);
}

TEST_F(ZorqYForm, TypeAheadEnterAndEscape) {
    megnyitas();
    QListWidget* l = forma->Lista;
    l->setFocus();
    // The search ignores case and looks inside the name: "kFt" skips "Alfa Bt" and stops at "Béta
    // Kft" in row 1, while the label keeps the letters as typed.
    for (const char* c : {"k", "F", "t"}) billentyu(l, Qt::Key_unknown, c);
    EXPECT_EQ(l->currentRow(), 1);
    EXPECT_EQ(forma->KeresoLabel->text(), QString::fromUtf8("Keressük: kFt"));
    EXPECT_FALSE(forma->TajekLabel->isHidden());
    billentyu(l, Qt::Key_unknown, "x");  // matches nothing: ignored
    EXPECT_EQ(forma->kereso(), "kFt");
    // Enter has two meanings in the list: during a search it steps to the next match, here from
    // row 1 to "Gamma kft" in row 2; without one it enters the selected company.
    billentyu(l, Qt::Key_Return);  // next match
    EXPECT_EQ(l->currentRow(), 2);
    EXPECT_EQ(forma->ECegnev->text(), "Gamma kft");
    // Esc has two steps as well: the first ends the search and leaves the form open, the next one
    // asks to close it.
    billentyu(l, Qt::Key_Escape);  // ends the search
    EXPECT_TRUE(forma->kereso().empty());
    EXPECT_TRUE(forma->KeresoLabel->text().isEmpty()) << forma->KeresoLabel->text().toStdString();
    EXPECT_TRUE(forma->TajekLabel->isHidden());
    EXPECT_TRUE(forma->isVisible());

    // Esc without a search closes; with no company open the form asks first.
    ui->expectAsk("Nem választott ki céget. Kilépünk a programból?", false);
    billentyu(l, Qt::Key_Escape);
    EXPECT_TRUE(forma->isVisible());

    // Row 2 is still selected from the search, hence company 3 and its folder GAMMA.
    billentyu(l, Qt::Key_Return);  // enters the selected company
    EXPECT_TRUE(forma->ok);
    EXPECT_FALSE(forma->isVisible());
    EXPECT_EQ(forma->result(), QDialog::Accepted);
    EXPECT_EQ(ZorqYrek.cegkod, 3);
    EXPECT_EQ(CegKonyvtar, "GAMMA");
}

TEST_F(ZorqYForm, EscapeInAControlDropsTheEdits) {
    megnyitas();
    forma->ECegnev->setFocus();
    forma->ECegnev->setText("Átírt név");
    // Esc in a field fills the controls again with the stored company and gives the focus back to
    // the list, without closing the form.
    billentyu(forma->ECegnev, Qt::Key_Escape);
    EXPECT_EQ(forma->ECegnev->text(), "Alfa Bt");
    EXPECT_EQ(QApplication::focusWidget(), forma->Lista);
    forma->ECegnev->setFocus();
    billentyu(forma->ECegnev, Qt::Key_Return);  // Enter moves on
    EXPECT_NE(QApplication::focusWidget(), forma->ECegnev);
    EXPECT_TRUE(forma->isVisible());
}

TEST_F(ZorqYForm, FolderProposalAndTaxNumberCheck) {
    megnyitas();
    // The button has two roles: over a registered company it only empties the controls, and on a
    // blank entry it stores what was typed.
    forma->HozzaadasGomb->click();  // the controls showed a company: a blank entry
    EXPECT_TRUE(forma->ECegnev->text().isEmpty());
    EXPECT_EQ(forma->EIrsz->text(), "0000");

    // The untouched field holds the blank pattern: leaving it asks nothing and
    // proposes no folder.
    forma->EADOSZ->setFocus();
    EXPECT_EQ(forma->EADOSZ->displayText(), URES_ADOSZAM);
    forma->ECegnev->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), forma->ECegnev);
    forma->Ealkonyvtar->setFocus();
    EXPECT_TRUE(forma->Ealkonyvtar->text().isEmpty());

    forma->EADOSZ->setFocus();
    // The mask is filled from the cursor on, so the cursor must stand at the first place before
    // typing.
    forma->EADOSZ->home(false);
    // The x is dropped and the eleven digits left fall into the places 8-1-2: 44444444, 4 and 04.
    QTest::keyClicks(forma->EADOSZ, "4444x4444404");  // only digits take a place
    EXPECT_EQ(forma->EADOSZ->displayText(), "44444444-4-04");
    forma->EADOSZ->clear();
    forma->EADOSZ->setText("44444444-4-04");
    // Leaving the tax number proposes its first eight digits as the folder name.
    forma->ECegnev->setFocus();
    EXPECT_EQ(forma->Ealkonyvtar->text(), "44444444");
    forma->CBstatus->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit forma->CBstatus->activated(3);
    // This status puts an F in place of the first digit: 44444444 becomes F4444444, still eight
    // characters.
    EXPECT_EQ(forma->Ealkonyvtar->text(), "F4444444");

    forma->ECegnev->setText("  Delta Zrt  ");
    // Leaving the name field trims the blanks around the name, and the trimmed name is what gets
    // logged.
    forma->Ealkonyvtar->setFocus();
    EXPECT_EQ(forma->ECegnev->text(), "Delta Zrt");
    forma->HozzaadasGomb->click();
    EXPECT_EQ(forma->Lista->count(), 4);
    EXPECT_EQ(naplo, std::vector<std::string>{"Új cég felvitele: Delta Zrt"});
    // A registered folder is not overwritten by the status proposal.
    forma->Lista->setCurrentRow(0);
    forma->CBstatus->setCurrentIndex(0);
    emit forma->CBstatus->activated(0);
    EXPECT_EQ(forma->Ealkonyvtar->text(), "ALFA");
}

// Alt+H with the focus still in "Adószám" adds the company as a click on
// "Hozzáad" would: leaving the field proposes the folder first.
TEST_F(ZorqYForm, AltHFromTheTaxNumberProposesTheFolderFirstAndAddsTheCompany) {
    megnyitas();
    forma->HozzaadasGomb->click();  // the controls showed a company: a blank entry
    forma->ECegnev->setText(QString::fromUtf8("Delta Zrt"));
    forma->EADOSZ->setFocus();
    forma->EADOSZ->home(false);
    // Keys given to the window handle take the path of real typing and reach the widget that has
    // the focus.
    for (char c : std::string("44444444404")) QTest::keyClick(forma->windowHandle(), c);
    ASSERT_EQ(forma->EADOSZ->displayText(), "44444444-4-04");
    // The focus has not left the tax number yet, so nothing has been proposed; this shows that the
    // folder checked below comes from the shortcut.
    ASSERT_TRUE(forma->Ealkonyvtar->text().isEmpty());
    QTest::keyClick(forma->windowHandle(), Qt::Key_H, Qt::AltModifier);
    // Repeats the check while events are processed, as the shortcut need not have finished when
    // keyClick returns.
    QTRY_COMPARE(forma->Lista->count(), 4);
    EXPECT_EQ(forma->Ealkonyvtar->text(), "44444444");
    EXPECT_EQ(naplo, std::vector<std::string>{"Új cég felvitele: Delta Zrt"});
    EXPECT_EQ(cegekOlvasasa().back().adosz.get(), "44444444-4-04");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(ZorqYForm, TypingOverAShownCompanyAndAddingKeepsWhatWasTypedAndSaysWhy) {
    ZorqYtype alfa = ceg(1, "Alfa Bt", "ALFA", "11111111-1-01");
    // Alfa gets a postcode and a town so that the form has values the clerk never touched, which
    // must not slip into the new company.
    alfa.irsz.set("7621");
    alfa.varos.set("Pécs");
    cegFajl(CEGEK_FAJL, {alfa, ceg(2, "Béta Kft", "BETA", "22222222-2-02")});
    megnyitas();
    ASSERT_EQ(forma->Ealkonyvtar->text(), "ALFA");
    forma->ECegnev->setText(QString::fromUtf8("Delta Zrt"));
    forma->EADOSZ->setText("44444444-4-04");
    ui->expectMessage("A mezők egy már felvett cég (Alfa Bt) adatait mutatták");
    // The first press stores nothing. It sorts the fields: those that were typed over stay, those
    // still showing Alfa's data are emptied, and the folder is proposed from the new number.
    forma->HozzaadasGomb->click();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(forma->Lista->count(), 2);  // nothing stored yet
    EXPECT_EQ(forma->ECegnev->text(), QString::fromUtf8("Delta Zrt"));
    EXPECT_EQ(forma->EADOSZ->displayText(), "44444444-4-04");
    EXPECT_TRUE(forma->EVaros->text().isEmpty());  // still the shown company's: emptied
    EXPECT_EQ(forma->EIrsz->text(), "0000");
    EXPECT_EQ(forma->Ealkonyvtar->text(), "44444444");  // proposed from the typed number
    // The controls now count as a new entry, so the second press adds the company.
    forma->HozzaadasGomb->click();
    EXPECT_EQ(forma->Lista->count(), 3);
    EXPECT_EQ(naplo, std::vector<std::string>{"Új cég felvitele: Delta Zrt"});
    EXPECT_EQ(cegekOlvasasa().back().adosz.get(), "44444444-4-04");
    EXPECT_EQ(cegekOlvasasa().back().varos.get(), "");
}

// The form shows Béta; another workstation stores Béta's new address; the
// clerk types a new name and presses "Módosítás": refused, the form stays as
// typed and the register as the colleague left it. Esc opens Béta again as
// it stands, and the same change then lands beside the colleague's address.
TEST_F(ZorqYForm, AModificationRefusedForAColleaguesChangeKeepsWhatWasTyped) {
    listaPozicioIras(1);
    megnyitas();
    ASSERT_EQ(forma->Ealkonyvtar->text(), "BETA");
    ZorqYtype beta = ceg(2, "Béta Kft", "BETA", "22222222-2-02");
    beta.cim.set("Új utca 5.");
    // Rewrites the register behind the open form, which still holds Béta as it was read at
    // opening.
    cegFajl(CEGEK_FAJL, {ceg(1, "Alfa Bt", "ALFA", "11111111-1-01"), beta,
                         ceg(3, "Gamma kft", "GAMMA", "33333333-3-03")});
    const std::string fajl = pathJoin({MunkaKonyvtar, CEGEK_FAJL});
    // Taken after the colleague's change: the byte comparison below shows that the refused change
    // wrote nothing at all.
    const std::string kollegaUtan = test::readFile(fajl);

    forma->ECegnev->setFocus();
    forma->ECegnev->setText(QString::fromUtf8("Béta Zrt"));
    // The question comes first and is answered yes; the refusal follows only when the change is
    // about to be stored.
    ui->expectAsk("Biztosan módosítunk?", true).expectMessage(CEG_ELTUNT_MENTES);
    forma->ModositGomb->click();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(forma->isVisible());
    EXPECT_EQ(forma->ECegnev->text(), QString::fromUtf8("Béta Zrt"));
    // The form still shows the address as it was at opening, not the colleague's new one.
    EXPECT_TRUE(forma->Ecim->text().isEmpty());
    EXPECT_EQ(forma->Lista->currentRow(), 1);
    EXPECT_EQ(test::readFile(fajl), kollegaUtan);
    EXPECT_TRUE(naplo.empty());

    forma->ECegnev->setFocus();
    // Esc reads Béta again from the register, so the next change starts from the current record
    // and is accepted.
    billentyu(forma->ECegnev, Qt::Key_Escape);
    EXPECT_EQ(forma->Ecim->text(), QString::fromUtf8("Új utca 5."));
    forma->ECegnev->setText(QString::fromUtf8("Béta Zrt"));
    ui->expectAsk("Biztosan módosítunk?", true);
    forma->ModositGomb->click();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(Levag(cegekOlvasasa()[1].nev.get()), "Béta Zrt");
    EXPECT_EQ(Levag(cegekOlvasasa()[1].cim.get()), "Új utca 5.");
    EXPECT_EQ(naplo, std::vector<std::string>{"Cég adatainak módosítása: Béta Zrt"});
}

TEST_F(ZorqYForm, ArchiveListRestoresAndTheRegisterFollows) {
    megnyitas();
    forma->Lista->setCurrentRow(2);
    ui->expectAsk("archiválni", true);
    forma->ArchivalasGomb->click();
    EXPECT_EQ(forma->Lista->count(), 2);
    EXPECT_EQ(forma->Lista->currentRow(), 1);  // the old line is gone: the last one

    // The click on ArchivListaGomb returns only when the archive window is closed, so its steps
    // are queued beforehand and run in that window's event loop. ArchivForm is looked up inside
    // the callback, once the window is open.
    QTimer::singleShot(0, [this] {
        TArchivZorqYform* a = forma->ArchivForm;
        EXPECT_EQ(a->Lista->count(), 1);
        a->Lista->setCurrentRow(0);
        a->VisszaallitasGomb->click();
        EXPECT_EQ(a->Lista->count(), 0);
        a->BezarasGomb->click();
    });
    // A way out after three seconds: if a step above fails and the window stays open, it is closed
    // here and the test ends instead of hanging.
    QTimer::singleShot(3000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    forma->ArchivListaGomb->click();
    // The restored company is back in the list, and the selection stays on the row it had before
    // the archive window opened.
    EXPECT_EQ(forma->Lista->count(), 3);
    EXPECT_EQ(forma->Lista->currentRow(), 1);
}
