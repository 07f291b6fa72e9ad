#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/QtUi.h"

using namespace lbx;

// A modal box of the Qt port is really shown and answered (offscreen).
TEST(QtUi, QuestionBoxIsModalAndCarriesTheProgramTitle) {
    QtUi port;
    QString title;
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->button(QMessageBox::Yes)->click();
        }
    });
    QTimer::singleShot(3000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    EXPECT_TRUE(port.ask("Biztosan ezt szeretné?"));
    EXPECT_EQ(title, QStringLiteral("Lonbrix"));
}

// The standard buttons speak Hungarian once Qt's translation is loaded.
TEST(QtUi, StandardButtonsAreHungarian) {
    ASSERT_TRUE(qtMagyarForditas());
    QMessageBox box(QMessageBox::Question, "Lonbrix", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Igen"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Nem"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QString::fromUtf8("Mégse"));
}
