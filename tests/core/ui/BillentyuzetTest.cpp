// The keyboard alone through the forms, with the keys sent as the window
// system sends them (to the window that has the keyboard): Enter in a record
// sheet's last field stores, never presses a button that follows the fields;
// Enter in a table's cell editor keeps the value and presses no default
// button; a button's Alt key runs the leaving check of the field it takes
// the focus from, as a click does; a closing message box or form hands the
// keyboard back to the window that opened it; a prompt the script did not
// expect, met inside a click handler, fails its test and the binary goes on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/LapForm.h"
#include "core/ui/UrlapSzabalyok.h"
#include "core/ui/Vezerlok.h"
#include "platform/ScriptedUi.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test::billentyuzet {
namespace {

// A key to the window that has the keyboard, through the window system.
void billentyuzet(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWindow* w = QGuiApplication::focusWindow();
    ASSERT_TRUE(w) << "no window of the program has the keyboard";
    QTest::keyClick(w, k, m);
}

void gepeles(const char* szoveg) {
    for (const char* c = szoveg; *c; ++c) {
        QWindow* w = QGuiApplication::focusWindow();
        ASSERT_TRUE(w) << "no window of the program has the keyboard";
        QTest::keyClick(w, *c);
    }
}

void aktival(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// A sheet whose fields end with a button of their own (a print of the
// record), as the employee sheet's do.
class NyomtatoLap : public TLapForm {
  public:
    QLineEdit* a = new QLineEdit(Mezok);
    QLineEdit* b = new QLineEdit(Mezok);
    QPushButton* nyomtat = Gomb("Törzslap nyomtatás", Mezok);
    int irva = 0, nyomtatva = 0;
    NyomtatoLap() {
        auto* l = new QVBoxLayout(Mezok);
        for (QWidget* w : std::initializer_list<QWidget*>{a, b, nyomtat}) l->addWidget(w);
        QObject::connect(nyomtat, &QPushButton::clicked, [this] { ++nyomtatva; });
    }

  protected:
    void Iras() override { ++irva; }
};

// While the sheet holds "Rögzítés" back (what storing needs is missing),
// Enter in the last field stays there with a beep: it neither goes on to
// "Mégse" nor to the sheet's own button.
TEST(Billentyuzet, EnterInARecordSheetsLastFieldStoresAndPressesNoButtonAfterTheFields) {
    urlapSzabalyokTelepitese();
    ScriptedUi s;
    NyomtatoLap lap;
    aktival(&lap);
    lap.RogzitesGomb->setEnabled(false);
    lap.b->setFocus();
    for (int i = 0; i < 2; ++i) billentyuzet(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), lap.b);
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_TRUE(lap.isVisible());

    lap.RogzitesGomb->setEnabled(true);
    lap.a->setFocus();
    billentyuzet(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), lap.b);
    billentyuzet(Qt::Key_Return);
    EXPECT_EQ(lap.irva, 1);
    EXPECT_EQ(lap.nyomtatva, 0);
    EXPECT_TRUE(lap.valtozott);
    EXPECT_TRUE(s.done()) << s.report();
}

// A dialog with a table whose cells take typing, a field after it and its
// default button.
struct TablasDialogus {
    QDialog d;
    QTableWidget* tabla = new QTableWidget(2, 2, &d);
    QLineEdit* megjegyzes = new QLineEdit(&d);
    QPushButton* rendben = AlapGomb("&Rendben", &d);
    int nyomva = 0;
    explicit TablasDialogus(bool mezoUtana) {
        auto* l = new QVBoxLayout(&d);
        l->addWidget(tabla);
        l->addWidget(megjegyzes);
        megjegyzes->setVisible(mezoUtana);
        l->addWidget(rendben);
        for (int s = 0; s < 2; ++s)
            for (int o = 0; o < 2; ++o) tabla->setItem(s, o, new QTableWidgetItem);
        QObject::connect(rendben, &QPushButton::clicked, [this] { ++nyomva; });
        urlapSzabalyokTelepitese();
    }
};

TEST(Billentyuzet, EnterInATablesCellEditorKeepsTheValueAndPressesNoDefaultButton) {
    for (const bool mezoUtana : {true, false}) {
        SCOPED_TRACE(mezoUtana ? "a field after the table" : "the table last");
        TablasDialogus u(mezoUtana);
        aktival(&u.d);
        u.tabla->setCurrentCell(0, 1);
        u.tabla->setFocus();
        billentyuzet(Qt::Key_F2);
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        ASSERT_TRUE(u.tabla->isAncestorOf(QApplication::focusWidget()));
        gepeles("120");
        billentyuzet(Qt::Key_Return);
        EXPECT_EQ(u.tabla->item(0, 1)->text(), "120");
        EXPECT_EQ(u.nyomva, 0);
    }
}

// A field whose leaving fills another one (a folder proposed from a tax
// number) or, while `tartja`, refuses and keeps the focus; the button reads
// what the fill left.
struct KitoltoDialogus {
    QDialog d;
    QLineEdit* adoszam = new QLineEdit(&d);
    QLineEdit* konyvtar = new QLineEdit(&d);
    QPushButton* hozzaad = Gomb("&Hozzáad", &d);
    bool tartja = false;
    std::vector<QString> hozzaadva;
    KitoltoDialogus() {
        auto* l = new QVBoxLayout(&d);
        for (QWidget* w : std::initializer_list<QWidget*>{adoszam, konyvtar, hozzaad})
            l->addWidget(w);
        kilepeskor(adoszam, [this] {
            if (tartja)
                adoszam->setFocus();
            else if (konyvtar->text().isEmpty())
                konyvtar->setText(adoszam->text().left(8));
        });
        QObject::connect(hozzaad, &QPushButton::clicked,
                         [this] { hozzaadva.push_back(konyvtar->text()); });
        urlapSzabalyokTelepitese();
    }
};

TEST(Billentyuzet, AButtonsAltKeyFirstRunsTheLeavingCheckOfTheFocusedField) {
    KitoltoDialogus u;
    aktival(&u.d);
    u.adoszam->setFocus();
    gepeles("44444444");
    billentyuzet(Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(u.hozzaadva.size(), std::size_t{1});
    EXPECT_EQ(u.hozzaadva[0], "44444444") << "the button saw the field's fill";
    EXPECT_EQ(QApplication::focusWidget(), u.hozzaad);

    // The check keeps the focus: nothing is pressed.
    u.konyvtar->clear();
    u.tartja = true;
    u.adoszam->setFocus();
    billentyuzet(Qt::Key_H, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(u.hozzaadva.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), u.adoszam);
}

// A form opened from a main window: its field, and a handler that shows
// `uzenetek` message boxes (each answered by Enter) and then closes the form
// when `bezar` says so.
struct UzenoUrlap {
    QWidget fo;
    QLineEdit* foMezo = new QLineEdit(&fo);
    QDialog urlap{&fo};
    QLineEdit* mezo = new QLineEdit(&urlap);
    UzenoUrlap() {
        (new QVBoxLayout(&fo))->addWidget(foMezo);
        (new QVBoxLayout(&urlap))->addWidget(mezo);
        urlapSzabalyokTelepitese();
    }
    void uzenetek(int db, bool bezar) {
        for (int i = 0; i < db; ++i) {
            kovetkezoModal([] { billentyuzet(Qt::Key_Return); });
            QMessageBox::information(QApplication::activeModalWidget(), "Lonbrix",
                                     QStringLiteral("Adatok rendben."));
        }
        if (bezar) urlap.accept();
    }
};

TEST(Billentyuzet, AClosingMessageBoxOrFormHandsTheKeyboardBackToTheWindowThatOpenedIt) {
    UzenoUrlap u;
    aktival(&u.fo);
    u.foMezo->setFocus();
    modalFuttatas([&] { return u.urlap.exec(); },
                  [&] {
                      u.mezo->setFocus();
                      for (int db : {1, 2}) {
                          SCOPED_TRACE(std::to_string(db) + " message boxes");
                          u.mezo->clear();
                          u.uzenetek(db, false);
                          QApplication::processEvents();
                          EXPECT_EQ(QApplication::activeWindow(), &u.urlap);
                          gepeles("12");
                          EXPECT_EQ(u.mezo->text(), "12");
                      }
                      u.uzenetek(1, true);  // the form closes itself from its message
                  });
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &u.fo);
    gepeles("7");
    EXPECT_EQ(u.foMezo->text(), "7");
}

// A form whose button asks what the script does not expect, pressed from
// the keyboard inside its modal loop: the test fails with the prompt's
// text, the form goes on as if the prompt was cancelled, and what follows
// runs.
TEST(Billentyuzet, AnUnexpectedPromptInsideAClickHandlerFailsItsTestAndTheRunGoesOn) {
    urlapSzabalyokTelepitese();
    QDialog d;
    QPushButton* torol = Gomb("&Törlés", &d);
    (new QVBoxLayout(&d))->addWidget(torol);
    bool igen = true;
    QObject::connect(torol, &QPushButton::clicked, [&] {
        igen = ui().ask("Biztosan törli?");
        d.accept();
    });
    ScriptedUi s;
    s.expectMessage("Törölve.");
    EXPECT_NONFATAL_FAILURE(modalFuttatas([&] { return d.exec(); },
                                          [&] {
                                              torol->setFocus();
                                              billentyuzet(Qt::Key_Return);
                                          }),
                            "unexpected question: \"Biztosan törli?\"");
    EXPECT_FALSE(igen) << "answered as cancelled";
    EXPECT_FALSE(s.done());
    ui().message("Törölve.");  // the script goes on where it stood
    EXPECT_EQ(s.failures().size(), 1u);
}

}  // namespace
}  // namespace lbx::test::billentyuzet
