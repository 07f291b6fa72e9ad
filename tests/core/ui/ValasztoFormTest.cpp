// The chooser (F1 pick lists) opens as wide as its longest line.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/ui/ExtListBox.h"
#include "core/ui/ValasztoForm.h"

TEST(ValasztoForm, OpensAsWideAsItsLongestLine) {
    TValasztoForm f;
    const QString hosszu =
        QString::fromUtf8("3130  Rendkívüli munkaidő pótléka (munkanapon, 50 %)");
    f.Lista->addItem(QStringLiteral("1101  Alapbér"));
    f.Lista->addItem(hosszu);
    f.show();
    QApplication::processEvents();
    EXPECT_GE(f.Lista->viewport()->width(), f.Lista->fontMetrics().horizontalAdvance(hosszu));
    f.hide();
}
