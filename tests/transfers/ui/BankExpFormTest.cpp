// The bank export form offscreen, opened as the menu opens it: the monthly
// and the weekly mode's captions and enabled controls, the selective batch
// switching the list on and the section boxes off, and a site identifier
// refused on leaving its edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/Globalis.h"
#include "platform/Paths.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"
#include "transfers/bank/BankBeallitasok.h"
#include "transfers/bank/BankExpInditas.h"
#include "transfers/ui/Urlapok.h"
#include "transfers/ui/bank/BankExpForm.h"

namespace lbx::test {
namespace {

class BankExpFormTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.01.15";
        transfersUrlapokRegisztralasa(&szulo);
    }
    static void futas(const char* melyik, const std::function<void(TBankExpForm*)>& lepesek) {
        modalFuttatas(
            [melyik] {
                UrlapKeres k{.urlap = "TBankExpForm",
                             .mezok = {{"melyik", melyik}, {"RBnormal", "1"}}};
                return UrlapMegnyitas(k).megnyilt ? 1 : 0;
            },
            [lepesek] {
                auto* f = qobject_cast<TBankExpForm*>(QApplication::activeModalWidget());
                ASSERT_NE(f, nullptr);
                lepesek(f);
                f->BezarasGomb->click();
            });
    }
};

TEST_F(BankExpFormTeszt, TheMonthlyModeAndTheSelectiveBatch) {
    futas("1", [](TBankExpForm* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Havi adatok feladása bankprogram felé"));
        EXPECT_EQ(f->CBhonap->currentIndex(), 12);
        EXPECT_TRUE(f->CBhonap->isEnabled());
        EXPECT_FALSE(f->EKezd->isEnabled());
        EXPECT_EQ(f->CBbank->currentIndex(), 1);
        // The default folder as it lies on this computer.
        EXPECT_EQ(f->EUtvonal->text().toStdString(), driveToHome("C:\\IMPORT\\"));
        EXPECT_FALSE(f->Lista->isEnabled());
        EXPECT_TRUE(f->CBlakossagi->isChecked() && f->CBlakossagi->isEnabled());
        f->RBszelektiv->click();
        EXPECT_TRUE(f->Lista->isEnabled() && f->LakossagiBetoltesGomb->isEnabled());
        EXPECT_FALSE(f->CBjarulek->isEnabled() || f->CBefois->isEnabled());
        f->RBnormal->click();
        EXPECT_FALSE(f->Lista->isEnabled());
    });
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BankExpFormTeszt, TheWeeklyModeAndASiteIdentifierOfTwoLetters) {
    futas("2", [this](TBankExpForm* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Heti előleg feladása bankprogram felé"));
        EXPECT_FALSE(f->CBhonap->isEnabled());
        EXPECT_TRUE(f->EKezd->isEnabled() && f->EVege->isEnabled());
        EXPECT_EQ(f->EKezd->text(), QStringLiteral("2025.01.15"));
        f->ETazon->setText(QStringLiteral("AB"));
        ui->expectMessage(TAZON_HIBA);
        f->ETazonExit();
        EXPECT_EQ(f->ETazon->text(), QString());
        f->ETazon->setText(QStringLiteral("ABC"));
        f->ETazonExit();
    });
    EXPECT_EQ(TazonBetoltes(), "ABC");
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A finished run leaves the form's bar at its end (here the collection of
// the retail transfers for the selective batch).
TEST_F(BankExpFormTeszt, TheBarShowsTheEndOfARun) {
    futas("1", [this](TBankExpForm* f) {
        EXPECT_EQ(f->Csik->value(), 0);
        f->RBszelektiv->click();
        ui->expectMessage(LISTA_FIGYELEM);
        f->LakossagiBetoltesGomb->click();
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(f->Csik->value(), f->Csik->maximum());
    });
}

}  // namespace
}  // namespace lbx::test
