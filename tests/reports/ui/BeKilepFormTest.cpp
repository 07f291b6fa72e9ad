// The joiners-and-leavers dialog offscreen: the open year and both lists at
// every showing, the focus on the start, "Rendben" printing the chosen list
// and leaving the dialog open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "reports/ui/labour/BeKilepForm.h"
#include "reports/ui/labour/MunkaListaUrlapok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Shows the dialog twice in one test, printing from it the first time and only looking at its
// defaults the second time. The base fixture supplies the year's data, the preview counter and the
// printed text.
class BeKilepFormTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        munkaListaUrlapokRegisztralasa(&szulo);
    }
    static TBeKilepForm* dialogus() {
        return qobject_cast<TBeKilepForm*>(QApplication::activeModalWidget());
    }
};

TEST_F(BeKilepFormTeszt, EveryShowingStartsFromTheOpenYearAndRendbenPrints) {
    gyujtesElott();
    // The first round changes the start date and the list, so the second round's checks prove that
    // the defaults are set again at each showing and not just at creation.
    for (int kor = 0; kor < 2; ++kor)
        modalFuttatas([] { return UrlapMegnyitas("TBeKilepForm").megnyilt ? 1 : 0; },
                      [this, kor] {
                          auto* f = dialogus();
                          ASSERT_NE(f, nullptr);
                          EXPECT_TRUE(f->EKezd->hasFocus());
                          EXPECT_EQ(f->EKezd->text(), QStringLiteral("2025.01.01"));
                          EXPECT_EQ(f->EVege->text(), QStringLiteral("2025.12.31"));
                          EXPECT_EQ(f->CBmit->currentIndex(), 0);
                          EXPECT_EQ(f->Csik->value(), 0);
                          if (kor == 0) {
                              // Only the start is changed. The heading must then join the typed
                              // 2025.03.01 with the untouched default end, 2025.12.31, and index 2
                              // must give the list of leavers.
                              f->EKezd->setText(QStringLiteral("2025.03.01"));
                              f->CBmit->setCurrentIndex(2);
                              f->RendbenGomb->click();
                              EXPECT_TRUE(f->isVisible());
                              EXPECT_EQ(elonezetek(), 1);
                              // The print is converted to UTF-8 first, otherwise the accented
                              // words of the heading would not match the literals.
                              const std::string t = toUtf8(nyomtatas());
                              EXPECT_NE(t.find("2025.03.01-2025.12.31 időintervallumban "
                                               "kilépettek"),
                                        std::string::npos);
                              EXPECT_NE(t.find("Fekete Ede"), std::string::npos);
                          }
                          // Both rounds have to close the dialog this way, since Rendben leaves it
                          // open after printing.
                          f->MegseGomb->click();
                      });
}

}  // namespace
}  // namespace lbx::test
