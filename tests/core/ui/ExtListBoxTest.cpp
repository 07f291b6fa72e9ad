// The marked list box: marks, drawing, position label, type-ahead and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "core/ui/ExtListBox.h"
#include "tests/support/ui/Modal.h"

using namespace lbx;

namespace {

// Gives each test a shown, active window with the list focused, so that key presses and focus
// moves behave as in a running form. The widgets are all children of `w` and are destroyed with
// it, unless a test deletes one earlier.
struct Ablak {
    QWidget w;
    TExtListBox* lista = new TExtListBox(&w);
    QLineEdit* elotte = new QLineEdit(&w);
    QLineEdit* utana = new QLineEdit(&w);
    QLabel* pozicio = new QLabel(&w);
    QLabel* kereso = new QLabel(&w);
    QLabel* tajek = new QLabel(QStringLiteral("tipp"), &w);
    Ablak(std::initializer_list<const char*> sorok) {
        auto* l = new QVBoxLayout(&w);
        for (QWidget* x : {static_cast<QWidget*>(elotte), static_cast<QWidget*>(lista),
                           static_cast<QWidget*>(utana), static_cast<QWidget*>(pozicio),
                           static_cast<QWidget*>(kereso), static_cast<QWidget*>(tajek)})
            l->addWidget(x);
        // The list is created before `elotte`, and Qt's default tab order follows creation, so the
        // order is set explicitly; without it Shift+Enter from the list would not reach `elotte`.
        QWidget::setTabOrder(elotte, lista);
        QWidget::setTabOrder(lista, utana);
        for (const char* s : sorok) lista->addItem(QString::fromUtf8(s));
        w.resize(400, 300);
        w.show();
        QApplication::setActiveWindow(&w);
        lista->setFocus();
    }
};

}  // namespace

TEST(ExtListBox, MarksOutsideTheLinesChangeNothingAndReadFalse) {
    Ablak a{"egy", "kettő", "három"};
    TExtListBox& l = *a.lista;
    // With three lines the valid rows are 0 to 2, so -1 and 3 test the nearest row beyond each
    // end.
    EXPECT_FALSE(l.SetMarked(-1, true));
    EXPECT_FALSE(l.SetMarked(3, true));
    for (int i = -1; i <= 3; ++i) EXPECT_FALSE(l.GetMarked(i)) << i;

    EXPECT_TRUE(l.SetMarked(1, true));
    EXPECT_TRUE(l.GetMarked(1));
    // A mark belongs to its line: it moves with it, new lines start unmarked.
    l.insertItem(0, QStringLiteral("nulla"));
    EXPECT_FALSE(l.GetMarked(0));
    EXPECT_FALSE(l.GetMarked(1));
    EXPECT_TRUE(l.GetMarked(2));
    // The result tells whether the row exists, not the new state of the mark: clearing a mark
    // returns true as well.
    EXPECT_TRUE(l.SetMarked(2, false));
    EXPECT_FALSE(l.GetMarked(2));
}

TEST(ExtListBox, MarkedLinesAreDrawnInTheItemFont) {
    Ablak a{"XXXXXXXX", "XXXXXXXX"};
    TExtListBox& l = *a.lista;
    l.setFontItemColor(QColor(255, 0, 0));
    l.SetMarked(1, true);
    // The viewport is grabbed, not the whole list, because `visualItemRect` gives viewport
    // coordinates and the frame would shift them.
    QImage kep = l.viewport()->grab().toImage();
    // Counts the clearly red pixels in a rectangle. The thresholds leave room for smoothed glyph
    // edges, and the loops use `<=` because QRect's `bottom()` and `right()` are still inside it.
    auto piros = [&](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                QColor c = kep.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    };
    EXPECT_EQ(piros(l.visualItemRect(l.item(0))), 0);
    EXPECT_GT(piros(l.visualItemRect(l.item(1))), 0);
}

TEST(ExtListBox, PositionLabelFollowsSelectionAndCount) {
    Ablak a{"a", "b", "c"};
    a.lista->setPozicioLabel(a.pozicio);
    // The first number is the current row counted from one, so no current row reads 0 and row 1
    // reads 2.
    EXPECT_EQ(a.pozicio->text(), QStringLiteral("0/3 tétel"));
    a.lista->setCurrentRow(1);
    EXPECT_EQ(a.pozicio->text(), QStringLiteral("2/3 tétel"));
    a.lista->addItem(QStringLiteral("d"));
    EXPECT_EQ(a.pozicio->text(), QStringLiteral("2/4 tétel"));
    a.lista->clear();
    EXPECT_EQ(a.pozicio->text(), QStringLiteral("0/0 tétel"));
}

TEST(ExtListBox, LabelsGoneBeforeTheListAreLeftAlone) {
    // the labels are destroyed first; the list changes after that
    auto a = std::make_unique<Ablak>(std::initializer_list<const char*>{"a", "b"});
    a->lista->setPozicioLabel(a->pozicio);
    a->lista->setKereses(a->kereso, a->tajek);
    // Deleting a child also takes it off its parent, so the window does not delete it again later.
    delete a->pozicio;
    delete a->kereso;
    delete a->tajek;
    a->lista->setCurrentRow(1);
    a->lista->addItem(QStringLiteral("c"));
    a->lista->KeresesTorles();
    EXPECT_EQ(a->lista->count(), 3);
    // a list destroyed with its lines and its label still there (the base
    // classes empty the model after the list box's own part is gone)
    auto b = std::make_unique<Ablak>(std::initializer_list<const char*>{"a", "b"});
    b->lista->setPozicioLabel(b->pozicio);
    b->lista->setCurrentRow(0);
    delete b->lista;
    // The label keeps its last text, which shows that emptying the lines during destruction no
    // longer writes to it.
    EXPECT_EQ(b->pozicio->text(), QStringLiteral("1/2 tétel"));
}

TEST(ExtListBox, TypeAheadShowsItsTextAndEscClearsIt) {
    Ablak a{"Kovács AB [0]", "Szabó ab [1]", "Őri Ödön [2]"};
    TExtListBox& l = *a.lista;
    l.setKereses(a.kereso, a.tajek);
    EXPECT_TRUE(a.tajek->isHidden());

    test::gepeles(&l, "ab");
    // "ab" is found inside the line and regardless of case: row 0 matches through "AB".
    EXPECT_EQ(l.currentRow(), 0);
    EXPECT_EQ(a.kereso->text(), QStringLiteral("Keressük: ab"));
    EXPECT_FALSE(a.tajek->isHidden());
    // While there is search text, Enter steps to the next match, here from row 0 to row 1, and
    // does not leave the list.
    test::billentyu(&l, Qt::Key_Return);
    EXPECT_EQ(l.currentRow(), 1);

    test::billentyu(&l, Qt::Key_Escape);
    EXPECT_EQ(a.kereso->text(), QString());
    EXPECT_TRUE(a.tajek->isHidden());
    test::gepeles(&l, "ő");  // accented letters match in either case
    EXPECT_EQ(l.currentRow(), 2);
    // The text is "ő" and not "abő", so Esc really emptied the earlier search.
    EXPECT_EQ(l.Kereses().szoveg, "ő");
}

TEST(ExtListBox, EnterAndEscWithoutSearchText) {
    Ablak a{"a", "b"};
    TExtListBox& l = *a.lista;
    // Nobody listens: Enter moves to the next control, Shift+Enter back.
    test::billentyu(&l, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a.utana);
    l.setFocus();
    test::billentyu(&l, Qt::Key_Return, true);
    EXPECT_EQ(QApplication::focusWidget(), a.elotte);

    int enter = 0, esc = 0;
    QObject::connect(&l, &TExtListBox::EnterUres, [&] { ++enter; });
    QObject::connect(&l, &TExtListBox::EscUres, [&] { ++esc; });
    // Shift+Enter left the focus on `elotte`, so it has to come back before the next keys.
    l.setFocus();
    test::billentyu(&l, Qt::Key_Return);
    test::billentyu(&l, Qt::Key_Escape);
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(esc, 1);
    // Once the signals have listeners, Enter only notifies them and the focus stays on the list.
    EXPECT_EQ(QApplication::focusWidget(), &l);
}
