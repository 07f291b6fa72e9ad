// The payroll-result option dialog offscreen: the defaults of every showing,
// the menu's relabelling, the confirmation of amounts and the values it
// leaves for the payout documents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "reports/ui/register/BJform.h"
#include "reports/ui/register/RegiszterUrlapok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/BJform.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Opens the option dialog by name, changes it through its controls and reads the answer it leaves.
// No report is run here: the results are the field map of the answer and the typed structure made
// from it.
class BJformTeszt : public AdatTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        AdatTeszt::SetUp();
        regiszterUrlapokRegisztralasa(&szulo);
    }
    static TBJform* dialogus() { return qobject_cast<TBJform*>(QApplication::activeModalWidget()); }
    // Finds the button by its exact text. If no button matches, nothing is clicked and the dialog
    // stays open.
    static void rendben(TBJform* d) {
        for (QPushButton* g : d->findChildren<QPushButton*>())
            if (g->text() == QStringLiteral("Rendben")) g->click();
    }
};

TEST_F(BJformTeszt, EveryShowingStartsFromTheDefaults) {
    UrlapValasz v;
    // The two dates cover both branches of the proposed month: 14 March gives 2, the month before,
    // while 10 January gives 1 because there is no earlier month in the year. The second pass also
    // shows that the postal code typed in the first is gone.
    for (const char* nap : {"2025.03.14", "2025.01.10"}) {
        SCOPED_TRACE(nap);
        MaiDatum = nap;
        modalFuttatas(
            [&] {
                // A plain Caption goes to the window title, while a key with a control's name in
                // front changes that control.
                v = UrlapMegnyitas("TBJform",
                                   {{"Caption", "Aláíró ív"},
                                    {"CBreszletes.Caption", "Dupla soremelés (aláíráshoz)"},
                                    {"CBkiirasOsszeggel.Enabled", "1"}});
                return 0;
            },
            [&] {
                TBJform* d = dialogus();
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Aláíró ív"));
                EXPECT_EQ(d->CBreszletes->text(), QStringLiteral("Dupla soremelés (aláíráshoz)"));
                EXPECT_EQ(d->CBHonap->currentIndex(), MaiDatum == "2025.01.10" ? 1 : 2);
                EXPECT_TRUE(d->CBHonap->hasFocus());
                EXPECT_TRUE(d->EMHirsz->text().isEmpty());
                EXPECT_TRUE(d->CBnemCsakKPsokat->isChecked());
                EXPECT_TRUE(d->CBkilepettis->isChecked());
                EXPECT_FALSE(d->CBkiirasOsszeggel->isChecked());
                // Changed this time, gone the next.
                d->CBfmod->setCurrentIndex(2);
                d->EMHirsz->setText(QStringLiteral("10"));
                rendben(d);
            });
        ASSERT_TRUE(v.ok);
        // The same choice is read in two forms: the number 2 from the structure and the text "2"
        // from the map. The print date equals MaiDatum although no step enters it.
        const auto e = szerzodesKi<szerzodes::BJform>(v);
        EXPECT_EQ(e.CBfmod, 2);
        EXPECT_EQ(e.EMHirsz, "10");
        EXPECT_EQ(e.ENyomtDatum, nap);
        EXPECT_EQ(v.mezok.at("CBfmod"), "2");
    }
}

TEST_F(BJformTeszt, AmountsOnTheSheetOnlyAfterYes) {
    UrlapValasz v;
    for (bool igen : {false, true}) {
        // The question and its answer are registered before the dialog opens, since the click on
        // the box brings the question up.
        ui->expectAsk("FIGYELEM! Csak olyan államban adható ki összeggel a lista", igen);
        modalFuttatas(
            [&] {
                // The box has to be enabled, because click() does nothing on a disabled button.
                v = UrlapMegnyitas("TBJform", {{"CBkiirasOsszeggel.Enabled", "1"}});
                return 0;
            },
            [&] {
                TBJform* d = dialogus();
                ASSERT_NE(d, nullptr);
                // click() emits clicked as a user's press does; setChecked() would not. After a
                // "no" the box ends up unticked again.
                d->CBkiirasOsszeggel->click();
                EXPECT_EQ(d->CBkiirasOsszeggel->isChecked(), igen);
                rendben(d);
            });
        EXPECT_EQ(szerzodesKi<szerzodes::BJform>(v).CBkiirasOsszeggel, igen);
    }
    EXPECT_TRUE(ui->done());
}

}  // namespace
}  // namespace lbx::test
