// A masked field takes typing after a mouse click: a click behind the typed
// characters puts the cursor on the first blank position, a click on typed
// characters keeps its place.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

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
