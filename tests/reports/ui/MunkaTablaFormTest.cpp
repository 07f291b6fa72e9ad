// The labour tables' forms offscreen: what every showing starts from, and
// "Rendben" running the report with the dialog's values and leaving it open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "reports/ui/labour/EFtablaForm.h"
#include "reports/ui/labour/MunkaTablaForm.h"
#include "reports/ui/labour/MunkaugyiForm.h"
#include "reports/ui/labour/MunkaTablaUrlapok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Opens three labour report forms from the registry and runs a report from inside each while the
// dialog is still up. A test first puts its data into ev and calls gyujtesElott(), then plays its
// steps on the active modal widget. The start values are checked before anything is touched, since
// later clicks change them. "Rendben" prints without closing the form, so the preview count and
// the printed text are examined within the steps, and the last step has to close the dialog or the
// opener would not return.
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
    // The one result, of employee 1, is what makes the name Kiss Anna appear in the printed list
    // further down.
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
                      // The print is held in the program's code page, so it is converted to UTF-8
                      // before the search.
                      EXPECT_NE(toUtf8(nyomtatas()).find("Kiss Anna"), std::string::npos);
                      f->MegseGomb->click();
                  });
}

TEST_F(MunkaTablaFormTeszt, TheSimplifiedEmploymentQueryAsksForAMonthOnlyForTheGrid) {
    // eredmeny returns a reference to the stored record, so the simplified-employment fields set
    // below change the test data itself.
    BJtype& b = ev.eredmeny(6, 4, 0);
    b.efjell = 1;
    b.efkezd.set("02");
    b.efvege.set("03");
    b.kifizj = 20000;
    gyujtesElott();
    modalFuttatas([] { return UrlapMegnyitas("TEFtablaForm").megnyilt ? 1 : 0; },
                  [this] {
                      auto* f = dialogus<TEFtablaForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_TRUE(f->CBmelyik->hasFocus());
                      EXPECT_EQ(f->CBmelyik->currentIndex(), 0);
                      // List kind 0 needs neither a month nor page breaks, so the month box is
                      // disabled and left without a choice (-1).
                      EXPECT_FALSE(f->CBHonap->isEnabled());
                      EXPECT_EQ(f->CBHonap->currentIndex(), -1);
                      EXPECT_FALSE(f->CBlapdobas->isEnabled());
                      EXPECT_EQ(f->ENyomtDatum->text(), QStringLiteral("2025.06.10"));
                      f->CBmelyik->setCurrentIndex(2);
                      EXPECT_TRUE(f->CBlapdobas->isEnabled());
                      // The box is ticked on purpose: moving to kind 1 must clear it as well as
                      // disable it, so that a setting from kind 2 does not linger.
                      f->CBlapdobas->setChecked(true);
                      f->CBmelyik->setCurrentIndex(1);
                      EXPECT_TRUE(f->CBHonap->isEnabled());
                      // The month is filled in when its box becomes enabled. Index 6 is June, the
                      // month of the print date 2025.06.10, as the printed heading confirms.
                      EXPECT_EQ(f->CBHonap->currentIndex(), 6);
                      EXPECT_FALSE(f->CBlapdobas->isEnabled());
                      EXPECT_FALSE(f->CBlapdobas->isChecked());
                      f->RendbenGomb->click();
                      EXPECT_TRUE(f->isVisible());
                      EXPECT_EQ(elonezetek(), 1);
                      EXPECT_NE(toUtf8(nyomtatas()).find("2025. Június"), std::string::npos);
                      EXPECT_NE(toUtf8(nyomtatas()).find("Szabó Dóra"), std::string::npos);
                      f->MegseGomb->click();
                  });
}

TEST_F(MunkaTablaFormTeszt, TheDetailedLabourListStartsFromThePreviousMonth) {
    gyujtesElott();
    modalFuttatas([] { return UrlapMegnyitas("TMunkaugyiForm").megnyilt ? 1 : 0; },
                  [this] {
                      auto* f = dialogus<TMunkaugyiForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_TRUE(f->CBkezdHo->hasFocus());
                      // Both ends propose the month before 2025.06.10: 6 - 1 = 5, May.
                      EXPECT_EQ(f->CBkezdHo->currentIndex(), 5);
                      EXPECT_EQ(f->CBvegeHo->currentIndex(), 5);
                      EXPECT_EQ(f->EDatum->text(), QStringLiteral("2025.06.10"));
                      EXPECT_TRUE(f->EIRSZ->text().isEmpty());
                      // Choosing the first month sets the last one to the same value, here from 5
                      // back to 3. The last month therefore has to be chosen after the first,
                      // otherwise the 4 below would be overwritten.
                      f->CBkezdHo->setCurrentIndex(3);
                      EXPECT_EQ(f->CBvegeHo->currentIndex(), 3);
                      f->CBvegeHo->setCurrentIndex(4);
                      f->EIRSZ->setText(QStringLiteral("1111"));
                      f->BitBtn1->click();
                      EXPECT_TRUE(f->isVisible());
                      EXPECT_EQ(elonezetek(), 1);
                      // The heading proves that the indexes are month numbers (3 is Március, 4 is
                      // Április) and that the typed postal code reached the report.
                      const std::string t = toUtf8(nyomtatas());
                      EXPECT_NE(t.find("2025. Március - Április"), std::string::npos);
                      EXPECT_NE(t.find("Szűkítve 1111 irányítószámra"), std::string::npos);
                      f->MegseGomb->click();
                  });
}

}  // namespace
}  // namespace lbx::test
