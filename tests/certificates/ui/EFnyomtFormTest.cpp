// The simplified-employment print form offscreen: it closes by its own
// button, as by Esc.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "certificates/ui/simplified/EFOurlapok.h"
#include "certificates/ui/simplified/EFnyomtForm.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Opens the form through the opening registry, where the fixture has registered the forms with a
// parent widget it owns. The modalFuttatas helper runs the opener and then the test's steps while
// the form is the active modal window. The steps close it and leave the outcome in a local that is
// checked after the modal run.
class EFnyomtFormTeszt : public AdatTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        efoUrlapokRegisztralasa(&szulo);
    }
    static int megnyitas() {
        return UrlapMegnyitas(UrlapKeres{"TEFnyomtForm", {{"honap", "3"}}, true}).megnyilt ? 1 : 0;
    }
};

TEST_F(EFnyomtFormTeszt, TheFormClosesByItsButtonAndByEsc) {
    for (const bool gombbal : {true, false}) {
        // Starts false in both passes, so an ASSERT that leaves only the lambda still makes the
        // pass fail below.
        bool zarva = false;
        modalFuttatas(megnyitas, [&] {
            auto* f = qobject_cast<TEFnyomtForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            if (gombbal) {
                ASSERT_TRUE(f->BezarasGomb->isVisible());
                // Qt keeps the mnemonic's ampersand in text(), so it is removed before the caption
                // is compared.
                EXPECT_EQ(f->BezarasGomb->text().remove('&'), QString::fromUtf8("Bezárás"));
                f->BezarasGomb->click();
            } else {
                QTest::keyClick(f, Qt::Key_Escape);
            }
            zarva = !f->isVisible();
        });
        EXPECT_TRUE(zarva) << (gombbal ? "button" : "Esc");
    }
}

}  // namespace
}  // namespace lbx::test
