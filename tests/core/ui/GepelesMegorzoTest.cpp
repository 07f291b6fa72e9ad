// Typing across the message boxes of a leaving handler, offscreen with the
// real boxes: what is typed while they are open goes on into the field the
// keyboard moved to, and no typed letter answers a question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "core/ui/GepelesMegorzo.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class GepelesMegorzoTeszt : public AdatTeszt {};

QWidget* dobozFokusz() {
    auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!doboz) return nullptr;
    return doboz->focusWidget() ? doboz->focusWidget() : doboz;
}

TEST_F(GepelesMegorzoTeszt, WhatIsTypedIntoTheBoxesGoesOnIntoTheNextFieldAndAnswersNothing) {
    QDialog d;
    auto* a = new QLineEdit(&d);
    auto* b = new QLineEdit(&d);
    b->setText(QStringLiteral("0"));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(a);
    l->addWidget(b);
    QtUi port;
    setUi(&port);
    std::optional<bool> valasz;
    kilepeskorGepelesMegorzes(a, [&] {
        lbx::ui().message("Figyelem!");
        valasz = lbx::ui().ask("Folytassam?");
    });
    bool kerdesNyitvaMaradt = false;
    modalFuttatas([&] { return d.exec(); },
                  [&] {
                      a->setFocus();
                      kovetkezoModal([&] {
                          QWidget* cel = dobozFokusz();
                          ASSERT_TRUE(cel);
                          gepeles(cel, "12");
                          // The question's box may stand where the message's stood.
                          auto* figyelo = new QTimer(&d);
                          QObject::connect(figyelo, &QTimer::timeout, [&, figyelo] {
                              auto* doboz =
                                  qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                              if (!doboz || doboz->text() != QStringLiteral("Folytassam?")) return;
                              figyelo->stop();
                              QWidget* kerdes = dobozFokusz();
                              // The first letters of "Igen", "Nem", "Yes" and "No".
                              gepeles(kerdes, "iNny");
                              kerdesNyitvaMaradt = dobozFokusz() != nullptr;
                              billentyu(kerdes, Qt::Key_Escape);
                          });
                          figyelo->start(5);
                          billentyu(cel, Qt::Key_Return);
                      });
                      billentyu(a, Qt::Key_Tab);
                      QTest::qWait(50);
                      EXPECT_EQ(d.focusWidget(), b);
                      EXPECT_EQ(b->text(), QStringLiteral("12iNny"));
                      d.reject();
                  });
    EXPECT_TRUE(kerdesNyitvaMaradt);
    EXPECT_EQ(valasz, false);
    setUi(ui.get());
}

}  // namespace
}  // namespace lbx::test
