// The two income certificate forms offscreen: the defaults of every showing,
// the deduction fields following "Van levonás", the average recomputed when
// the period changes, and the other certificate's refusal keeping it open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/ui/earnings/KerIgForm.h"
#include "certificates/ui/multi/TobbJVurlapok.h"
#include "core/files/Globalis.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Drives two dialogs through the opening registry on the data of a leaving employee. The fixture
// registers the forms after the base set-up, and a test writes its records before it opens a form,
// because the form fills itself from them. Inside the modal run the steps set the widgets
// directly. What was printed is checked afterwards from the preview count and the captured print
// text.
class KerIgFormTeszt : public KilepoTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        KilepoTeszt::SetUp();
        tobbJVurlapokRegisztralasa(&szulo);
    }
    template <class T>
    static T* dialogus() {
        // The cast gives null when no modal window is up or when it is of another class, so the
        // ASSERT in the steps also proves that the right form opened.
        return qobject_cast<T*>(QApplication::activeModalWidget());
    }
};

TEST_F(KerIgFormTeszt, EarningsFormStartsFromItsDefaultsAndRecomputesTheAverage) {
    // Two unequal months, so that the average tells which period was used: month 5 alone gives
    // 300000, while a period of three months gives (300000 + 100000) / 3.
    ev.eredmeny(5, KILEPO_SSZ, 300000);
    ev.eredmeny(4, KILEPO_SSZ, 100000);
    iras();
    betoltes();
    modalFuttatas([] { return UrlapMegnyitas("TKerIgForm").ok ? 1 : 0; },
                  [] {
                      auto* f = dialogus<TKerIgForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(f->Edit3->text(), QStringLiteral("5"));
                      EXPECT_EQ(f->ENev->text(), QStringLiteral("Fekete Ede"));
                      EXPECT_EQ(f->EDatum->text(), QStringLiteral("2025.06.10"));
                      EXPECT_EQ(f->Edit1->text(), QStringLiteral("0"));
                      EXPECT_TRUE(f->CheckBox2->isChecked());
                      EXPECT_TRUE(f->CBegyedi->isChecked());
                      EXPECT_FALSE(f->Edit2->isEnabled());
                      EXPECT_FALSE(f->Label5->isEnabled());
                      // Checking the box is what enables the three deduction fields; Edit2 was
                      // seen disabled just before.
                      f->CheckBox3->click();
                      EXPECT_TRUE(f->Edit2->isEnabled() && f->Edit4->isEnabled() &&
                                  f->MaskEdit1->isEnabled());
                      f->CBfajta->setFocus();
                      f->CBfajta->setCurrentIndex(0);
                      f->Edit1->setFocus();
                      EXPECT_EQ(f->Edit1->text(), QStringLiteral("300000"));
                      f->CBfajta->setCurrentIndex(1);
                      f->CBegyedi->click();
                      // 400000 / 3 = 133333.33, shown in whole forints; the month without a result
                      // still counts in the divisor.
                      EXPECT_EQ(f->Edit1->text(), QStringLiteral("133333"));
                      f->BezarasGomb->click();
                  });
    EXPECT_EQ(elonezetek(), 0);
}

TEST_F(KerIgFormTeszt, OtherIncomeFormRefusesWithoutPeriodAndStaysOpen) {
    iras();
    modalFuttatas([] { return UrlapMegnyitas("TUjKerigForm").ok ? 1 : 0; },
                  [this] {
                      auto* f = dialogus<TUjKerigForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(f->CBfajta->currentText(),
                                QStringLiteral("letelepedési engedély kiadásához"));
                      EXPECT_EQ(f->CBidoszak->currentIndex(), 0);
                      EXPECT_FALSE(f->CB9299is->isChecked());
                      // The message has to be scripted before the click, since the click itself
                      // brings it up.
                      ui->expectMessage("Válassza ki a nyomtatandó időszakot!");
                      f->RendbenGomb->click();
                      EXPECT_TRUE(f->isVisible());
                      f->CBidoszak->setCurrentIndex(1);
                      // The blanks around the typed purpose are deliberate: the printed sentence
                      // searched for below has a single space after it.
                      f->CBfajta->setEditText(QStringLiteral("  saját célra "));
                      f->RendbenGomb->click();
                      EXPECT_TRUE(f->isVisible());
                      // Printing does not close the form either, so the modal run ends only by
                      // this click.
                      f->MegseGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
    // One preview from two clicks: the refused one printed nothing.
    EXPECT_EQ(elonezetek(), 1);
    // The print text is held in code page 1250, so the accented letters are given as single bytes:
    // E1 is á, E9 is é, ED is í.
    EXPECT_NE(nyomtatas().find("saj\xE1t c\xE9lra \xE1ll\xEDtottuk ki."), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
