#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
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

// The file dialog's types and dates read Hungarian: the default and the
// system locale are Hungarian and the folder type is translated.
TEST(QtUi, FileDialogTypesAndDatesAreHungarian) {
    ASSERT_TRUE(qtMagyarForditas());
    EXPECT_EQ(QLocale().language(), QLocale::Hungarian);
    EXPECT_EQ(QLocale::system().language(), QLocale::Hungarian);
    const QDate nap(2025, 12, 15);
    EXPECT_EQ(QLocale::system().toString(nap, QLocale::ShortFormat),
              QStringLiteral("2025. 12. 15."));
    EXPECT_TRUE(QLocale::system().toString(nap, QLocale::LongFormat).contains("december"));
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Mappa"));
    EXPECT_EQ(QString::asprintf("%.1f", 2.5), QStringLiteral("2.5"));  // numbers stay
}
