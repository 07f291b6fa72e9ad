// The check and month-repair forms offscreen: what lives in the forms.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "maintenance/ui/repair/AdathibaJavForm.h"
#include "maintenance/ui/repair/VegyesForm.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

TEST_F(AdatTeszt, CheckFormTakesItsCaptionAndClosesOnlyWhereTheRoutineSaysSo) {
    cegEv();
    TVegyesForm f;
    f.setWindowTitle("Ellenőrző rutinok");
    f.mit = 6;
    f.FormActivate();
    EXPECT_EQ(f.windowTitle().toStdString(), "Ellenőrző rutinok");
    ui->expectAsk("Biztosan indíthatom?", true).expectMessage("Nem volt szükség");
    f.RendbenGombClick();
    EXPECT_NE(f.result(), QDialog::Accepted);

    f.mit = 1;
    f.FormActivate();
    EXPECT_EQ(f.windowTitle().toStdString(), "Távolléti díj alapra állítás");
    ui->expectAsk("Biztosan indíthatom?", true).expectAsk("100-ra", false);
    f.RendbenGombClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(AdatTeszt, RepairStartsOnlyWithTheDisclaimerAcceptedAndAMonthChosen) {
    TAdathibaJavForm f;
    f.CBmegertettem->setChecked(true);
    f.CBidoszak->setCurrentIndex(3);
    f.FormActivate();
    EXPECT_FALSE(f.CBmegertettem->isChecked());
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
    f.CBidoszak->setCurrentIndex(3);
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
    f.CBmegertettem->setChecked(true);
    EXPECT_TRUE(f.RendbenGomb->isEnabled());
    f.CBidoszak->setCurrentIndex(0);
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
}

}  // namespace
}  // namespace lbx::test
