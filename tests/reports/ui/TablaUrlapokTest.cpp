// The calculator and the table dialogs offscreen: Enter in the calculator's
// edits recalculates, a second showing keeps the allowance base; the income
// table's dialog hands its buttons' choice to the menu and "Excel export"
// without a folder stays open; the pay-item table's dialog builds and prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/Globalis.h"
#include "reports/payitems/IdoszakiJogcimTabla.h"
#include "reports/ui/calculator/NetKalkForm.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/tables/IJTform.h"
#include "reports/ui/tables/JovJarForm.h"
#include "reports/ui/tables/TablaUrlapok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Works the net pay calculator and two table dialogs through the registry, with steps played on
// the active modal widget. The calculator test depends on two showings in a row, the second
// checking what the first left behind. The income dialog does no export itself here: it returns
// fields that tell the caller what to do. The pay-item dialog runs its report while open, and
// leaves the finished table in global variables that are examined after it has closed.
class TablaUrlapTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    TNyomtatasok* host = nullptr;
    void SetUp() override {
        RiportTeszt::SetUp();
        host = new TNyomtatasok(&szulo);
        tablaUrlapokRegisztralasa(&szulo, host);
    }
    template <class T>
    static T* dialogus() {
        return qobject_cast<T*>(QApplication::activeModalWidget());
    }
};

TEST_F(TablaUrlapTeszt, EnterRecalculatesAndASecondShowingKeepsTheAllowanceBase) {
    modalFuttatas([] { return UrlapMegnyitas("TNetKalkForm").megnyilt ? 1 : 0; },
                  [] {
                      auto* f = dialogus<TNetKalkForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_TRUE(f->ENetto->hasFocus());
                      EXPECT_TRUE(f->ESzocho->isReadOnly());
                      EXPECT_FALSE(f->Enullcsalalap->isVisible());
                      // Setting the text alone computes nothing; the key press that follows starts
                      // the calculation.
                      f->ENetto->setText(QStringLiteral("200000"));
                      billentyu(f->ENetto, Qt::Key_Return);
                      // The amounts fit together: 200000 / 0.665 is 300751.9, shown as 300'752,
                      // and 300752 * 1.13 is 339849.8, shown as 339'850.
                      EXPECT_EQ(f->EBrutto->text(), QStringLiteral("300'752"));
                      EXPECT_EQ(f->EKTSG->text(), QStringLiteral("339'850"));
                      EXPECT_EQ(f->ESzamNetto->text(), QStringLiteral("200'000"));
                      f->ECsalAlap->setText(QStringLiteral("abc"));  // no number
                      // Key_Enter is the numeric pad's key and Key_Return the main one; both must
                      // recalculate, so the test uses each of them.
                      billentyu(f->ECsalAlap, Qt::Key_Enter);
                      EXPECT_EQ(f->ECsalAlap->text(), QStringLiteral("0"));
                      f->ECsalAlap->setText(QStringLiteral("100000"));
                      billentyu(f->ECsalAlap, Qt::Key_Return);
                      // 15% of the base of 100000.
                      EXPECT_EQ(f->EOsszCsalFt->text(), QStringLiteral("15'000"));
                      f->CBSZJA25kedv->click();
                      EXPECT_EQ(f->ESZJA25osszeg->text(), QStringLiteral("656785"));
                      // The text is trimmed because what is compared is the amount, not the
                      // padding around it.
                      EXPECT_EQ(f->ESZJA->text().trimmed(), QStringLiteral("0"));
                      EXPECT_TRUE(f->ENetto->hasFocus());
                      f->BezarasGomb->click();
                  });
    // The second showing must follow the first in the same test: amounts and the tick start from
    // zero again, while the base of 100000 typed earlier and the 15'000 derived from it remain.
    modalFuttatas([] { return UrlapMegnyitas("TNetKalkForm").megnyilt ? 1 : 0; },
                  [] {
                      auto* f = dialogus<TNetKalkForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(f->ENetto->text(), QStringLiteral("0"));
                      EXPECT_EQ(f->ESZJA25osszeg->text(), QStringLiteral("0"));
                      EXPECT_FALSE(f->CBSZJA25kedv->isChecked());
                      EXPECT_EQ(f->ECsalAlap->text(), QStringLiteral("100000"));
                      EXPECT_EQ(f->EOsszCsalFt->text(), QStringLiteral("15'000"));
                      EXPECT_EQ(f->EBrutto->text().trimmed(), QStringLiteral("0"));
                      f->BezarasGomb->click();
                  });
}

TEST_F(TablaUrlapTeszt, TheIncomeDialogHandsOverItsChoiceAndExportNeedsAFolder) {
    UrlapValasz v;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TJovJarForm");
            return 0;
        },
        [] {
            auto* f = dialogus<TJovJarForm>();
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->CBkezdHo->currentIndex(), 5);
            EXPECT_EQ(f->Efilenev->text().toStdString(), JOVJAR_FAJLNEV);
            // The folder is emptied first, so that the click on the export button is refused and
            // the dialog stays open.
            f->EUtvonal->clear();
            f->ExcelGomb->click();
            EXPECT_TRUE(f->isVisible());
            f->EUtvonal->setText(QStringLiteral("/tmp/ki"));
            f->Emunkaszam->setText(QStringLiteral("A1"));
            // With a folder given, the same button closes the dialog and the answer carries
            // excelbe = "1".
            f->ExcelGomb->click();
        });
    EXPECT_TRUE(v.ok);
    // Indexing with [] creates a missing field as empty text, so an absent field shows up as a
    // failed comparison and not as an exception.
    EXPECT_EQ(v.mezok["excelbe"], "1");
    EXPECT_EQ(v.mezok["Emunkaszam"], "A1");
    EXPECT_EQ(v.mezok["EUtvonal"], "/tmp/ki");

    // v is overwritten by this showing, so the false below belongs to the cancelled dialog and not
    // to the accepted one before it.
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TJovJarForm");
            return 0;
        },
        [] { dialogus<TJovJarForm>()->BitBtn2->click(); });
    EXPECT_FALSE(v.ok);
}

TEST_F(TablaUrlapTeszt, ThePayItemDialogBuildsPrintsAndStaysOpen) {
    // Two employees have the same item in February: 1000 for employee 3 and 2000 for employee 1.
    // The different amounts reveal whose row got into the table.
    ev.eredmeny(2, 3, 1000);
    ev.sor(2, 3, "1101", 1000);
    ev.eredmeny(2, 1, 1000);
    ev.sor(2, 1, "1101", 2000);
    iras();
    modalFuttatas([] { return UrlapMegnyitas("TIJTform").ok ? 1 : 0; },
                  [this] {
                      auto* f = dialogus<TIJTform>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_TRUE(f->RBmindenki->isChecked());
                      f->RBEV->click();
                      f->EIrszam->setText(QStringLiteral("11"));
                      f->RendbenGomb->click();
                      EXPECT_TRUE(f->isVisible());
                      // The progress bar is back at zero after the run, ready for another one.
                      EXPECT_EQ(f->Csik->value(), 0);
                      EXPECT_EQ(elonezetek(), 1);
                      f->MegseGomb->click();
                  });
    ASSERT_EQ(IJTdarab, 9);
    // The amount is checked inside an if, so without this flag the test would pass even when the
    // item is not in the table.
    bool talalt = false;
    // Codes are padded to eight characters, hence the four spaces after 1101. Months count from 0
    // here, so honap[1] is February; it holds 1000 and not 3000, because the filters left out
    // employee 1.
    for (const IJTtype& r : IJTtabla)
        if (r.kod == "1101    ") {
            talalt = true;
            EXPECT_EQ(r.honap[1].osszeg, 1000);
        }
    EXPECT_TRUE(talalt);
}

}  // namespace
}  // namespace lbx::test
