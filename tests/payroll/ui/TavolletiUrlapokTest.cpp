// The absence-fee and average-earnings forms offscreen through the dialog
// port: what they show, what a box click changes, and what they hand back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/HaviFajlok.h"
#include "payroll/absence/Tavolleti.h"
#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/ui/absence/AbsenceUrlapok.h"
#include "payroll/ui/absence/AtlagKerForm.h"
#include "payroll/ui/absence/TavolletiForm.h"
#include "platform/Paths.h"
#include "tests/payroll/TavolletiTeszt.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class TavolletiUrlapok : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        tavAllapot(a, 0);
        a.sorok = {{tavSor("1101", 0, 0, 348000), true}};
        a.futas.sor = 0;
        tavolletiUrlapokRegisztralasa(&szulo);
    }
    QWidget szulo;
    SzamfejtesAllapot a;
};

TEST_F(TavolletiUrlapok, AbsenceFeeDialogHandsBackTheTypedFeeOrZero) {
    for (bool rendben : {true, false}) {
        TavolletiSzamolas sz(a, 3);
        sz.FormActivate();
        for (std::size_t i = 0; i < 6; ++i) {
            sz.TavolletiTabla[i].berpotlek = 1000;
            sz.TavolletiTabla[i].muszakft = 100;
            sz.TavolletiTabla[i].muszakora = 30;
            sz.TavolletiTabla[i].ledolgora = 100;
        }
        sz.TablaKiiras();
        kovetkezoModal([&] {
            auto* f = qobject_cast<TTavolletiForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Edit19->text(), QString::fromUtf8("174,000"));
            EXPECT_EQ(f->Edit20->text(), QString::fromUtf8("2 000,000"));
            EXPECT_EQ(f->Edit17->text(), QStringLiteral("16000"));
            EXPECT_EQ(f->Edit14->text(), QString::fromUtf8("6 000"));
            EXPECT_TRUE(f->muszakDobozok[2]->isChecked());
            f->muszakDobozok[2]->click();
            EXPECT_EQ(f->Edit14->text(), QString::fromUtf8("5 900"));
            if (rendben) {
                f->Edit17->setText(QStringLiteral("16 OOO"));
                ui->expectMessage("Napi távolléti díj: a beírt érték nem szám („16 OOO”)!");
                f->RendbenGomb->click();
                EXPECT_TRUE(ui->done()) << ui->report();
                EXPECT_TRUE(f->isVisible());
                EXPECT_EQ(QApplication::focusWidget(), f->Edit17);
                // a forint amount: a dot before three digits groups the thousands
                f->Edit17->setText(QStringLiteral("16.000"));
                ui->expectMessage("Napi távolléti díj: a „16.000” nem egyértelmű");
                f->RendbenGomb->click();
                EXPECT_TRUE(ui->done()) << ui->report();
                EXPECT_TRUE(f->isVisible());
            }
            f->Edit17->setText(QStringLiteral("16 000,5"));
            (rendben ? f->RendbenGomb : f->MegseGomb)->click();
        });
        EXPECT_DOUBLE_EQ(regiszterSzamfejtesUi().TavolletiDijMegerosites(sz),
                         rendben ? 16000.5 : 0);
    }
}

TEST_F(TavolletiUrlapok, AverageEarningsFormReadsTheBuffersAndHandsBackTheChoice) {
    JVrek = a.JV;
    JVMrek = a.JVM;
    HMIrek = tavHMI(1, 1, 1, 0, "11777");
    JRtype sor = tavSor("1101", 0, 0, 250000);
    rekordokIrasa(pathJoin({adatEvKonyvtar("2025"), "BERTABLA.DTA"}), std::vector<JRtype>{sor});
    for (bool rendben : {true, false}) {
        kovetkezoModal([&] {
            auto* f = qobject_cast<TAtlagKerForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->EJogNap->text(), QStringLiteral("2025.05.03"));
            EXPECT_TRUE(f->RadioButton[2]->isChecked());
            EXPECT_EQ(f->ENapiAtlag->text(), QString::fromUtf8("8 333,33"));
            f->RadioButton[0]->click();
            EXPECT_EQ(f->ENapiAtlag->text(), QStringLiteral("0,00"));
            if (rendben) {
                f->ENapiAtlag->setText(QStringLiteral("9OOO"));
                ui->expectMessage("Napi átlagkereset: a beírt érték nem szám („9OOO”)!");
                f->RendbenGomb->click();
                EXPECT_TRUE(ui->done()) << ui->report();
                EXPECT_EQ(QApplication::focusWidget(), f->ENapiAtlag);
            }
            f->ENapiAtlag->setText(QStringLiteral("9000"));
            (rendben ? f->RendbenGomb : f->MegseGomb)->click();
        });
        EXPECT_DOUBLE_EQ(regiszterSzamfejtesUi().AtlagKereset(5, 1, 1, 1), rendben ? 9000 : 0);
    }
}

// Enter in the daily fee confirms it, as "Rendben" does; in the average
// earnings dialog too.
TEST_F(TavolletiUrlapok, EnterInTheDailyAmountConfirmsIt) {
    TavolletiSzamolas sz(a, 3);
    sz.FormActivate();
    kovetkezoModal([&] {
        auto* f = qobject_cast<TTavolletiForm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), f->Edit17);
        f->Edit17->setText(QStringLiteral("15000"));
        ablakBillentyu(f->Edit17, Qt::Key_Return);
        if (f->isVisible()) f->MegseGomb->click();
    });
    EXPECT_DOUBLE_EQ(regiszterSzamfejtesUi().TavolletiDijMegerosites(sz), 15000);

    JVrek = a.JV;
    JVMrek = a.JVM;
    HMIrek = tavHMI(1, 1, 1, 0, "11777");
    rekordokIrasa(pathJoin({adatEvKonyvtar("2025"), "BERTABLA.DTA"}),
                  std::vector<JRtype>{tavSor("1101", 0, 0, 250000)});
    kovetkezoModal([&] {
        auto* f = qobject_cast<TAtlagKerForm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), f->ENapiAtlag);
        f->ENapiAtlag->setText(QStringLiteral("9000"));
        ablakBillentyu(f->ENapiAtlag, Qt::Key_Return);
        if (f->isVisible()) f->MegseGomb->click();
    });
    EXPECT_DOUBLE_EQ(regiszterSzamfejtesUi().AtlagKereset(5, 1, 1, 1), 9000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
