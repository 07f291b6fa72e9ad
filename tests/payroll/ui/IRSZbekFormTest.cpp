// The postal-code filter of the payslip print: Enter walks from the fields to
// "Rendben", which then holds the focus, and the next Enter presses it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "payroll/ui/printing/IRSZbekForm.h"
#include "tests/support/ui/Modal.h"

namespace {

TEST(IRSZbekDialog, EnterWalksToRendbenAndTheNextEnterPressesIt) {
    for (bool rendezes : {false, true}) {
        SCOPED_TRACE(rendezes);
        TIRSZbekForm form;
        form.rendezesEngedely(rendezes);
        bool gombonVolt = false;
        const int r =
            lbx::test::modalFuttatas([&] { return form.exec(); },
                                     [&] {
                                         form.EIRSZ->setFocus();
                                         lbx::test::gepeles(form.EIRSZ, "6720");
                                         for (int i = 0; i < 8; ++i) {
                                             QWidget* f = QApplication::focusWidget();
                                             if (f == form.BitBtn1) break;
                                             lbx::test::billentyu(f, Qt::Key_Return);
                                         }
                                         gombonVolt = QApplication::focusWidget() == form.BitBtn1;
                                         if (!gombonVolt)
                                             form.reject();
                                         else
                                             lbx::test::billentyu(form.BitBtn1, Qt::Key_Return);
                                     });
        EXPECT_TRUE(gombonVolt);
        EXPECT_EQ(r, QDialog::Accepted);
        EXPECT_EQ(form.EIRSZ->text(), QStringLiteral("6720"));
    }
}

}  // namespace
