// The rules every form follows: Enter moves the focus and presses the
// button that has it, and the default button a form names from its last
// field (from any single-line field of a dialog); drop-downs stay narrow and
// open wide; the wheel leaves unfocused fields alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOption>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QAbstractItemView>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/LapForm.h"
#include "core/ui/UrlapSzabalyok.h"
#include "core/ui/Vezerlok.h"

namespace {

void enter(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, m, "\r");
    QApplication::sendEvent(w, &k);
}

void gorget(QWidget* w) {
    const QPointF hol(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(hol, w->mapToGlobal(hol), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

struct Urlap {
    QDialog d;
    QLineEdit* a = new QLineEdit(&d);
    QLineEdit* b = new QLineEdit(&d);
    QPlainTextEdit* memo = new QPlainTextEdit(&d);
    QPushButton* ok = new QPushButton("OK", &d);
    int nyomva = 0;
    Urlap() {
        auto* l = new QVBoxLayout(&d);
        for (QWidget* w : std::initializer_list<QWidget*>{a, b, memo, ok}) l->addWidget(w);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++nyomva; });
        lbx::urlapSzabalyokTelepitese();
        d.show();
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    }
};

}  // namespace

TEST(UrlapSzabalyok, EnterMovesTheFocusAndNeverPressesTheDefaultButton) {
    Urlap u;
    u.a->setFocus();
    enter(u.a);
    EXPECT_EQ(QApplication::focusWidget(), u.b);
    EXPECT_EQ(u.nyomva, 0);  // a button Qt calls default is no default of the forms
    enter(u.b, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), u.a);

    u.memo->setFocus();  // a memo keeps its Enter
    enter(u.memo);
    EXPECT_EQ(QApplication::focusWidget(), u.memo);
    EXPECT_EQ(u.memo->toPlainText(), "\n");

    u.ok->setFocus();
    enter(u.ok, Qt::ShiftModifier);  // Shift+Enter moves back from a button
    EXPECT_EQ(u.nyomva, 0);
    EXPECT_NE(QApplication::focusWidget(), u.ok);
    u.ok->setFocus();
    enter(u.ok);  // Enter presses the button that has the focus
    EXPECT_EQ(u.nyomva, 1);
    QTest::keyClick(u.ok, Qt::Key_Space);  // and so does Space
    EXPECT_EQ(u.nyomva, 2);
}

namespace {

void enterBillentyuvel(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w, Qt::Key_Return, m);
}

// A dialog that names its default button: two single-line fields, a drop-down,
// a check box last, then "Rendben" (the default) and "Mégse".
struct AlapGombosDialogus {
    QDialog d;
    QLineEdit* nev = new QLineEdit(&d);
    QComboBox* lista = new QComboBox(&d);
    QLineEdit* jelszo = new QLineEdit(&d);
    QCheckBox* mutat = new QCheckBox("mutat", &d);
    QPushButton* rendben = lbx::Gomb("&Rendben", &d);
    QPushButton* megse = lbx::Gomb("&Mégse", &d);
    int nyomva = 0;
    AlapGombosDialogus() {
        lista->addItems({"egy", "kettő"});
        auto* l = new QVBoxLayout(&d);
        for (QWidget* w :
             std::initializer_list<QWidget*>{nev, lista, jelszo, mutat, rendben, megse})
            l->addWidget(w);
        lbx::AlapGombJelzes(rendben);
        QObject::connect(rendben, &QPushButton::clicked, [this] { ++nyomva; });
        lbx::urlapSzabalyokTelepitese();
        d.show();
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    }
};

class Lap : public TLapForm {
  public:
    QLineEdit* a = new QLineEdit(Mezok);
    QLineEdit* b = new QLineEdit(Mezok);
    int irva = 0;
    Lap() {
        auto* l = new QVBoxLayout(Mezok);
        l->addWidget(a);
        l->addWidget(b);
        lbx::AlapGombJelzes(RogzitesGomb);
    }

  protected:
    void Iras() override { ++irva; }
};

}  // namespace

TEST(UrlapSzabalyok, EnterInADialogsSingleLineFieldOrLastFieldPressesItsDefaultButton) {
    AlapGombosDialogus u;
    for (QLineEdit* mezo : {u.nev, u.jelszo}) {
        mezo->setFocus();
        const int elotte = u.nyomva;
        enterBillentyuvel(mezo);
        EXPECT_EQ(u.nyomva, elotte + 1) << "Enter in a single-line field";
    }
    u.lista->setFocus();  // a drop-down that is not the last field moves on
    enterBillentyuvel(u.lista);
    EXPECT_EQ(QApplication::focusWidget(), u.jelszo);
    EXPECT_EQ(u.nyomva, 2);
    u.mutat->setFocus();  // the last field presses it
    enterBillentyuvel(u.mutat);
    EXPECT_EQ(u.nyomva, 3);
    u.jelszo->setFocus();  // Shift+Enter still moves back
    enterBillentyuvel(u.jelszo, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), u.lista);
    EXPECT_EQ(u.nyomva, 3);
    u.megse->setFocus();  // a button with the focus is pressed itself
    enterBillentyuvel(u.megse);
    EXPECT_EQ(u.nyomva, 3);
    u.rendben->setEnabled(false);  // a disabled default: Enter moves the focus
    u.nev->setFocus();
    enterBillentyuvel(u.nev);
    EXPECT_EQ(QApplication::focusWidget(), u.lista);
    EXPECT_EQ(u.nyomva, 3);
}

TEST(UrlapSzabalyok, EnterPressesTheDefaultButtonOnlyAfterTheFieldsOwnCheckLetsTheFocusGo) {
    AlapGombosDialogus u;
    int ellenorzes = 0;
    bool tartja = true;
    lbx::kilepeskor(u.jelszo, [&] {
        ++ellenorzes;
        if (tartja) u.jelszo->setFocus();
    });
    u.jelszo->setFocus();
    enterBillentyuvel(u.jelszo);
    EXPECT_EQ(ellenorzes, 1);
    EXPECT_EQ(u.nyomva, 0) << "the check kept the focus in its field";
    tartja = false;
    u.jelszo->setFocus();
    enterBillentyuvel(u.jelszo);
    EXPECT_EQ(ellenorzes, 2);
    EXPECT_EQ(u.nyomva, 1);
}

TEST(UrlapSzabalyok, EnterMovesBetweenTheFieldsOfARecordSheetAndStoresFromTheLast) {
    lbx::urlapSzabalyokTelepitese();
    Lap lap;
    lap.show();
    QApplication::setActiveWindow(&lap);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lap));
    lap.a->setFocus();
    enterBillentyuvel(lap.a);
    EXPECT_EQ(QApplication::focusWidget(), lap.b);
    EXPECT_EQ(lap.irva, 0);
    enterBillentyuvel(lap.b);
    EXPECT_EQ(lap.irva, 1);
    EXPECT_TRUE(lap.valtozott);
}

namespace {

// The room a closed drop-down gives its text.
int szovegHely(QComboBox* c) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    return c->style()
               ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c)
               .width() -
           4;
}

}  // namespace

// A closed drop-down shows each of its items whole, also one added after it
// showed; only an item wider than the screen shows cut, and whole in the
// open list.
TEST(UrlapSzabalyok, ADropDownShowsItsLongestItemWholeWithinTheScreen) {
    lbx::urlapSzabalyokTelepitese();
    QDialog d;
    const QString szokasos = QString::fromUtf8("00 - Nem részesül nyugellátásban");
    const QString hosszabb =
        QString::fromUtf8("05 - Rokkantsági ellátásban, kivételes rokkantsági ellátásban részesül");
    auto* combo = new QComboBox(&d);
    auto* kesobb = new QComboBox(&d);
    combo->addItems({"rövid", szokasos, hosszabb});
    kesobb->addItem(QStringLiteral("rövid"));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(combo);
    l->addWidget(kesobb);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_GE(szovegHely(combo), combo->fontMetrics().horizontalAdvance(hosszabb));
    kesobb->addItem(szokasos);
    QApplication::processEvents();
    d.layout()->activate();
    EXPECT_GE(szovegHely(kesobb), kesobb->fontMetrics().horizontalAdvance(szokasos));

    const QString tulHosszu = QString("TBJ szerinti rendelkezés ").repeated(12);
    combo->addItem(tulHosszu);
    combo->setCurrentIndex(3);
    QApplication::processEvents();
    d.layout()->activate();
    const int kepernyo = d.screen()->availableGeometry().width();
    EXPECT_LE(d.minimumSizeHint().width(), kepernyo);
    EXPECT_EQ(lbx::listaMezoSzovegHatar(combo), kepernyo - lbx::LISTAMEZO_KEPERNYO_KERET);
    EXPECT_LT(szovegHely(combo), combo->fontMetrics().horizontalAdvance(tulHosszu));
    EXPECT_GE(szovegHely(combo), lbx::listaMezoSzovegHatar(combo) - 4);

    QTest::mouseClick(combo, Qt::LeftButton);
    QWidget* lista = combo->view()->window();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_GE(lista->width(), std::min(combo->view()->sizeHintForColumn(0), kepernyo));
    combo->hidePopup();
}

TEST(UrlapSzabalyok, StandardMessageBoxesKeepTheirEnter) {
    lbx::urlapSzabalyokTelepitese();
    QMessageBox box(QMessageBox::Question, "Lonbrix", "Igen?", QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    enter(QApplication::focusWidget() ? QApplication::focusWidget() : &box);
    EXPECT_FALSE(box.isVisible());
}

TEST(UrlapSzabalyok, TheWheelChangesOnlyAFocusedField) {
    lbx::urlapSzabalyokTelepitese();
    QDialog d;
    auto* terulet = new QScrollArea(&d);
    auto* belso = new QWidget;
    belso->setMinimumHeight(2000);
    auto* combo = new QComboBox(belso);
    combo->addItems({"egy", "kettő", "három"});
    auto* szam = new QSpinBox(belso);
    szam->move(0, 40);
    auto* mezo = new QLineEdit(belso);
    mezo->move(0, 80);
    terulet->setWidget(belso);
    terulet->resize(200, 200);
    d.resize(220, 220);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(szam->focusPolicy(), Qt::StrongFocus);

    mezo->setFocus();
    gorget(combo);
    gorget(szam);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(szam->value(), 0);
    EXPECT_GT(terulet->verticalScrollBar()->value(), 0);  // the form scrolled instead

    combo->setFocus();
    gorget(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST(UrlapSzabalyok, ADialogOpensWideEnoughForItsTitleAndContents) {
    QDialog d;
    d.setWindowTitle(QString::fromUtf8("Bejelentkezés a bérszámfejtő rendszerbe"));
    auto* l = new QVBoxLayout(&d);
    auto* szoveg = new QLabel(QString::fromUtf8("Állítson be egy színsémát a programhoz!"), &d);
    l->addWidget(szoveg);
    d.resize(40, 20);  // far too small, as a layout of one short button would make it
    d.show();
    QFont cimBetu = QApplication::font("QMdiSubWindowTitleBar");
    cimBetu.setBold(true);
    EXPECT_GE(d.width(), QFontMetrics(cimBetu).horizontalAdvance(d.windowTitle()));
    EXPECT_GE(d.width(), szoveg->sizeHint().width());
    EXPECT_GE(d.height(), d.sizeHint().height());
}

// A standard message box, which sizes itself as it shows, still opens wide
// enough for its title beside the window's icon and buttons, however short
// its text.
TEST(UrlapSzabalyok, AShortMessageBoxShowsItsTitleWhole) {
    lbx::urlapSzabalyokTelepitese();
    for (const char* szoveg : {"Kész!", "OK", "Az exportálás sikeresen lezajlott."}) {
        QMessageBox box(QMessageBox::NoIcon, "Lonbrix", QString::fromUtf8(szoveg), QMessageBox::Ok);
        box.show();
        QApplication::processEvents();
        QFont cimBetu = QApplication::font("QMdiSubWindowTitleBar");
        cimBetu.setBold(true);
        EXPECT_GE(box.width(), QFontMetrics(cimBetu).horizontalAdvance(box.windowTitle()) +
                                   lbx::DIALOGUS_CIM_KERET)
            << szoveg;
        box.close();
    }
}
