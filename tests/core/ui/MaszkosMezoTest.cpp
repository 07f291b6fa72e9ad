// A masked field takes typing however the focus reached it: a click behind
// the typed characters puts the cursor on the first blank position, a click
// on typed characters keeps its place; by Tab, and back from a message that
// the field before it showed as it was left, typing is taken too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "core/ui/UrlapSzabalyok.h"
#include "core/ui/Vezerlok.h"

namespace {

QPoint hely(QLineEdit* e, int karakter) {
    // the middle of character `karakter`, found by the field's own mapping
    for (int x = 0; x < e->width(); ++x)
        if (e->cursorPositionAt(QPoint(x, e->height() / 2)) == karakter + 1)
            return QPoint(x - 2, e->height() / 2);
    return QPoint(e->width() - 4, e->height() / 2);
}

}  // namespace

TEST(MaszkosMezo, AClickTakesTheCursorToTheFirstBlankButKeepsItOnTypedCharacters) {
    QWidget szulo;
    QLineEdit* e = lbx::maszkosMezo(&szulo, "9999.99.99");
    e->resize(240, 26);
    szulo.show();
    const QPoint veg(e->width() - 4, e->height() / 2);

    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, veg);
    EXPECT_EQ(e->cursorPosition(), 0);
    QTest::keyClicks(e, "2025");
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, veg);
    EXPECT_EQ(e->cursorPosition(), 5);  // the blank after the dot
    QTest::keyClicks(e, "03");

    const QPoint masodik = hely(e, 1);
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, masodik);
    EXPECT_EQ(e->cursorPosition(), e->cursorPositionAt(masodik));  // kept on "0"
    EXPECT_LT(e->cursorPosition(), 5);

    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, veg);
    QTest::keyClicks(e, "01");
    EXPECT_EQ(lbx::mezoSzoveg(e), "2025.03.01");
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, veg);  // filled: the click holds
    EXPECT_EQ(e->cursorPosition(), e->cursorPositionAt(veg));
}

// A masked field takes typing however the focus reached it: by Tab, and
// back from a message that the field before it showed as it was left.
TEST(MaszkosMezo, TypingIsTakenAfterTabAndAfterAMessageOfThePreviousField) {
    lbx::urlapSzabalyokTelepitese();
    for (bool uzenettel : {false, true}) {
        SCOPED_TRACE(uzenettel);
        QDialog d;
        QLineEdit* ado = lbx::maszkosMezo(&d, "0000000000");
        QLineEdit* taj = lbx::maszkosMezo(&d, "000000000");
        auto* l = new QVBoxLayout(&d);
        l->addWidget(ado);
        l->addWidget(taj);
        int uzenetek = 0;
        if (uzenettel)
            lbx::kilepeskor(ado, [&] {
                ++uzenetek;
                QTimer::singleShot(50, [] {
                    if (QWidget* b = QApplication::activeModalWidget())
                        QTest::keyClick(b, Qt::Key_Return);
                });
                QMessageBox::information(&d, "Lonbrix", QString::fromUtf8("Hibás adóazonosító!"));
            });
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        taj->setCursorPosition(4);  // the cursor left mid-field, behind its blanks
        ado->setFocus();
        QTest::keyClicks(ado, "1234");
        QTest::keyClick(ado, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(uzenetek, uzenettel ? 1 : 0);
        // the window system hands the activation back to the sheet
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(&d);
        ASSERT_EQ(QApplication::focusWidget(), taj);
        QTest::keyClicks(QApplication::focusWidget(), "123456788");
        EXPECT_EQ(lbx::mezoSzoveg(taj), "123456788");
    }
}
