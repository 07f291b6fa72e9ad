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
