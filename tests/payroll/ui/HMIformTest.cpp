// The monthly working-time form offscreen: what its opening shows and
// enables, a click handed to the logic with the chosen radio button, storing
// that closes the form, the daily-hours dialog writing back and clearing,
// and the registry's opener.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolButton>

#include "payroll/ui/worktime/HMIform.h"
#include "payroll/ui/worktime/MunkaidoUrlapok.h"
#include "payroll/ui/worktime/NapiOraForm.h"
#include "payroll/worktime/NapiOrak.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/payroll/MunkaidoTeszt.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

using HMIformTeszt = MunkaidoTeszt;

TEST_F(HMIformTeszt, OpeningShowsTheMonthAndEnablesByTheRecord) {
    JVMrek = munkaadatRekord(1, 1, 1, "2025.06.10");
    QPixmap kep(8, 8);
    kep.fill(Qt::green);
    ASSERT_TRUE(kep.save(QString::fromStdString(ProgramKonyvtar + "/gombledo.bmp"), "BMP"));
    THMIform f;
    f.honap = 6;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_TRUE(f.RBleptetett->isChecked());
                      EXPECT_EQ(f.BitBtn[0]->text(), "0");
                      EXPECT_FALSE(f.BitBtn[0]->isEnabled());
                      EXPECT_EQ(f.BitBtn[6]->text(), "1");
                      EXPECT_TRUE(f.BitBtn[35]->isEnabled());
                      EXPECT_EQ(f.EMunkanap->text(), "20");
                      EXPECT_TRUE(f.RogzitesGomb->isEnabled());
                      EXPECT_FALSE(f.TorlesGomb->isEnabled());
                      EXPECT_FALSE(f.KiesoToligGomb->isEnabled());
                      // A worked day shows its picture; a missing picture a plain colour.
                      EXPECT_FALSE(f.BitBtn[15]->icon().isNull());
                      EXPECT_TRUE(f.BitBtn[15]->styleSheet().isEmpty());
                      EXPECT_TRUE(f.BitBtn[12]->icon().isNull());
                      EXPECT_FALSE(f.BitBtn[12]->styleSheet().isEmpty());
                      EXPECT_TRUE(f.BitBtn[7]->toolTip().startsWith("Nem állt jogviszonyban"));
                      f.RBspeci->setChecked(true);
                      EXPECT_FALSE(f.KiesoToligGomb->isEnabled());
                      f.CBspeci->setCurrentIndex(3);
                      EXPECT_TRUE(f.KiesoToligGomb->isEnabled());
                      f.BitBtn[24]->click();  // 2025.06.19
                      EXPECT_EQ(nap(19).kod, 15);
                      EXPECT_EQ(f.TarolvaLabel->text(), QString::fromUtf8(HMI_NINCS_MENTVE));
                      EXPECT_EQ(f.ELedolgNap->text(), "14");
                      f.BezarasGomb->click();
                  });
    EXPECT_FALSE(f.valtozott);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(HMI_FELIRAT));
}

TEST_F(HMIformTeszt, TheOtherDayKindsShowTheirOwnTextsAndTheAbolishedOneCannotBeChosen) {
    THMIform f;
    ASSERT_EQ(f.CBspeci->count(), SPECI_ELEMEK);
    EXPECT_EQ(f.CBspeci->itemText(1), QString::fromUtf8("Csecsemőgondozási díj"));
    EXPECT_EQ(f.CBspeci->itemText(6), QString::fromUtf8("NEM VÁLASZTHATÓ - sorkatonai szolg."));
    const auto* m = qobject_cast<const QStandardItemModel*>(f.CBspeci->model());
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < SPECI_ELEMEK; ++i) EXPECT_EQ(m->item(i)->isEnabled(), i != 6) << i;
}

TEST_F(HMIformTeszt, StoringClosesTheFormAndReportsTheChange) {
    THMIform f;
    f.honap = 1;
    ui->expectMessage(HMI_TAROLVA);
    const int eredmeny = modalFuttatas([&] { return f.exec(); },
                                       [&] {
                                           f.EMunkanap->setText("21");
                                           f.RogzitesGomb->click();
                                       });
    EXPECT_EQ(eredmeny, QDialog::Accepted);
    EXPECT_TRUE(f.valtozott);
    const auto recs = rekordokOlvasasa<HMItype>(adat("HMID", 1));
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].munkanap, 21);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(HMIformTeszt, DailyHoursWriteBackAndClearing) {
    HMIrek = HMItype{};
    HMIalapraAll(1);
    TNapiOraForm d;
    d.honap = 1;
    d.mentheto = true;
    modalFuttatas([&] { return d.exec(); },
                  [&] {
                      ASSERT_EQ(d.Lista->rowCount(), 34);
                      EXPECT_TRUE(d.Lista->isColumnHidden(2));
                      d.Lista->item(2, 1)->setText("6,5");  // typing a cell
                      EXPECT_EQ(d.Lista->item(32, 1)->text(), "174,50");
                      d.MentesGomb->click();
                  });
    EXPECT_TRUE(d.valtoztatott);
    EXPECT_EQ(ora(2), 6.5);

    ui->expectAsk(NAPI_ORA_TORLES_KERDES, true);
    d.mentheto = false;
    modalFuttatas([&] { return d.exec(); },
                  [&] {
                      EXPECT_FALSE(d.MentesGomb->isEnabled());
                      d.OratorlesGomb->click();
                      EXPECT_EQ(d.Lista->item(32, 1)->text(), "  0,00");
                      d.BezarasGomb->click();
                  });
    EXPECT_TRUE(d.valtoztatott);
    EXPECT_EQ(ora(2), 0.0);  // closing does not undo the clearing
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(HMIformTeszt, TheRegistryOpensTheFormForAMonth) {
    QWidget szulo;
    munkaidoUrlapokRegisztralasa(&szulo);
    UrlapValasz v;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("THMIform", {{"honap", "3"}, {"Caption", "cím"}});
            return 0;
        },
        [] {
            auto* f = qobject_cast<THMIform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), "cím");
            EXPECT_EQ(f->allapot().honap, 3);
            f->BezarasGomb->click();
        });
    EXPECT_TRUE(v.megnyilt);
    EXPECT_EQ(v.mezok.at("valtozott"), "0");
}

}  // namespace
}  // namespace lbx::test
