// The labour tables' forms offscreen: what every showing starts from, and
// "Rendben" running the report with the dialog's values and leaving it open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "reports/ui/labour/MunkaTablaForm.h"
#include "reports/ui/labour/MunkaTablaUrlapok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class MunkaTablaFormTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        munkaTablaUrlapokRegisztralasa(&szulo);
    }
    template <class F>
    static F* dialogus() {
        return qobject_cast<F*>(QApplication::activeModalWidget());
    }
};

TEST_F(MunkaTablaFormTeszt, TheLabourTablePrintsTheNormalListAndStaysOpen) {
    ev.eredmeny(1, 1, 300000);
    gyujtesElott();
    modalFuttatas([] { return UrlapMegnyitas("TMunkaTablaForm").megnyilt ? 1 : 0; },
                  [this] {
                      auto* f = dialogus<TMunkaTablaForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_TRUE(f->CBlistafajta->hasFocus());
                      EXPECT_EQ(f->CBlistafajta->currentIndex(), 0);
                      EXPECT_EQ(f->Csik->value(), 0);
                      f->RendbenGomb->click();
                      EXPECT_TRUE(f->isVisible());
                      EXPECT_EQ(elonezetek(), 1);
                      EXPECT_NE(toUtf8(nyomtatas()).find("Kiss Anna"), std::string::npos);
                      f->MegseGomb->click();
                  });
}

}  // namespace
}  // namespace lbx::test
