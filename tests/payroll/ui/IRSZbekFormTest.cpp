// The postal-code filter of the payslip print: Enter in either of its fields,
// sent as the window system sends a key, takes what was typed ("Rendben").
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "payroll/ui/printing/IRSZbekForm.h"
#include "tests/support/ui/Modal.h"

namespace {

TEST(IRSZbekDialog, EnterInAFieldTakesWhatWasTyped) {
    for (bool peldany : {false, true}) {
        SCOPED_TRACE(peldany ? "the number of copies" : "the postal code");
        TIRSZbekForm form;
        const int r = lbx::test::modalFuttatas([&] { return form.exec(); },
                                               [&] {
                                                   form.EIRSZ->setFocus();
                                                   lbx::test::gepeles(form.EIRSZ, "6720");
                                                   if (peldany) form.Eosszpeld->setFocus();
                                                   QWindow* w = QGuiApplication::focusWindow();
                                                   ASSERT_TRUE(w);
                                                   QTest::keyClick(w, Qt::Key_Return);
                                                   if (form.isVisible()) form.reject();
                                               });
        EXPECT_EQ(r, QDialog::Accepted);
        EXPECT_EQ(form.EIRSZ->text(), QStringLiteral("6720"));
    }
}

}  // namespace
