// The stored-data check and the monthly closing forms offscreen: what lives
// in the forms (the proposed month, the ticks, the verdict, which buttons
// are enabled).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Jogviszony.h"
#include "maintenance/ui/check/HibaEllForm.h"
#include "maintenance/ui/closing/HaviZarasForm.h"
#include "platform/Clock.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HibaEllForm.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class EllenorzoUrlapok : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar("2025"));
        MaiDatum = "2025.04.10";
        ev.dolgozok = {nevesDolgozo(1, "Minta", "Anna"), nevesDolgozo(2, "Kiss", "Béla")};
        JVtype a = jogviszonyRekord(1, 1, 1, "2025.01.01");
        a.fkod.set("01-101-250101-001");
        JVtype b = jogviszonyRekord(2, 1, 1, "2025.02.01");
        b.fkod.set("01-101-250201-001");
        ev.jogviszonyok = {a, b};
        ev.munkaadatok = {munkaadatRekord(1, 1, 1, "2025.01.01"),
                          munkaadatRekord(2, 1, 1, "2025.02.01")};
        ev.berj[3] = {berjRekord(1, 1, 1, 1)};
        ev.hmid[3] = {hmiHonap(1, 1, 1, 1, 3)};
        ev.iras();
    }
    TorzsadatEv ev;
};

TEST_F(EllenorzoUrlapok, CheckFormProposesAMonthTicksEveryLineAndClosesOnAPassingRun) {
    THibaEllForm f;
    EXPECT_EQ(f.CBhonap->currentIndex(), -1);
    f.FormActivate();
    EXPECT_EQ(f.CBhonap->currentIndex(), 3);  // April's working date: March
    EXPECT_EQ(f.elore, 0);
    EXPECT_FALSE(f.CBauto->isChecked());
    ASSERT_EQ(f.Lista->count(), 2);
    EXPECT_TRUE(f.Lista->item(1)->text().endsWith("   [1]"));
    f.Button2Click();
    EXPECT_EQ(f.Lista->item(0)->checkState(), Qt::Unchecked);
    f.Button1Click();
    EXPECT_EQ(f.Lista->item(1)->checkState(), Qt::Checked);

    // A preset month stays, and only a passing run of that month is a verdict.
    f.CBhonap->setCurrentIndex(3);
    f.FormActivate();
    EXPECT_EQ(f.elore, 3);
    f.CBhonap->setCurrentIndex(5);
    ui->expectMessage("Adatok rendben.");
    f.EllenorzesGombClick();
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.CBhonap->currentIndex(), -1);  // closed: the month is cleared

    f.CBhonap->setCurrentIndex(3);
    f.FormActivate();
    EXPECT_FALSE(f.ok);
    ui->expectMessage("Adatok rendben.");
    f.EllenorzesGombClick();
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // A run with findings left keeps the form open with the verdict False.
    f.FormActivate();
    f.CBhonap->setCurrentIndex(2);  // February: no working-time record for the relationship
    rekordokIrasa(szintUtvonal(Szint::Y, "BERJ02.DTA"),
                  std::vector<BJtype>{berjRekord(1, 1, 1, 1)});
    ui->expectMessage("nem lettek javítva");
    f.EllenorzesGombClick();
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.CBhonap->currentIndex(), 2);
    // the bar shows that the run is over
    EXPECT_EQ(f.Csik->value(), f.Csik->maximum());
}

// The check run from the keyboard over the program's own message box: its
// "Adatok rendben." answered by Enter closes the form, and the window it was
// opened from has the keyboard again, without a click.
TEST_F(EllenorzoUrlapok, APassingCheckClosesTheFormAndTheWindowBeneathHasTheKeyboard) {
    QWidget fo;
    auto* foMezo = new QLineEdit(&fo);
    (new QVBoxLayout(&fo))->addWidget(foMezo);
    fo.show();
    QApplication::setActiveWindow(&fo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fo));
    foMezo->setFocus();
    THibaEllForm f(&fo);
    QtUi port;
    setUi(&port);
    auto billentyu = [](Qt::Key k) {
        QWindow* w = QGuiApplication::focusWindow();
        ASSERT_TRUE(w) << "no window of the program has the keyboard";
        QTest::keyClick(w, k);
    };
    QString uzenet;
    const int r = modalFuttatas([&] { return f.exec(); },
                                [&] {
                                    kovetkezoModal([&] {
                                        uzenet = QApplication::activeModalWidget()
                                                     ->findChild<QLabel*>("qt_msgbox_label")
                                                     ->text();
                                        billentyu(Qt::Key_Return);
                                    });
                                    f.EllenorzesGomb->setFocus();
                                    billentyu(Qt::Key_Return);
                                });
    setUi(ui.get());
    EXPECT_EQ(uzenet, "Adatok rendben.");
    EXPECT_EQ(r, QDialog::Accepted);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &fo);
    billentyu(Qt::Key_7);
    EXPECT_EQ(foMezo->text(), "7");
}

TEST_F(EllenorzoUrlapok, ClosingIsEnabledOnlyByAPassingCheckOfTheMonthShown) {
    bool atment = true;
    urlapNyitoRegisztralas<szerzodes::HibaEllForm>([&](const szerzodes::HibaEllForm::Be&, bool) {
        SzerzodesValasz<szerzodes::HibaEllForm> v;
        v.megnyilt = true;
        v.ok = v.ki.ok = atment;
        return v;
    });
    THaviZarasForm f;
    f.FormActivate();
    EXPECT_EQ(f.HonapCombo->currentIndex(), 0);
    EXPECT_FALSE(f.EllenorzesGomb->isEnabled());
    EXPECT_FALSE(f.ZarasGomb->isEnabled());
    f.HonapCombo->setCurrentIndex(3);
    EXPECT_TRUE(f.EllenorzesGomb->isEnabled());
    EXPECT_FALSE(f.ZarasGomb->isEnabled());
    f.EllenorzesGombClick();
    EXPECT_TRUE(f.ZarasGomb->isEnabled());
    f.HonapCombo->setCurrentIndex(4);  // another month: its own check first
    EXPECT_FALSE(f.ZarasGomb->isEnabled());

    atment = false;
    ui->expectMessage("Hibát találtam. Így a művelet nem folytatható.");
    f.EllenorzesGombClick();
    EXPECT_FALSE(f.ZarasGomb->isEnabled());
    f.HonapCombo->setCurrentIndex(0);
    EXPECT_FALSE(f.EllenorzesGomb->isEnabled());

    atment = true;
    f.HonapCombo->setCurrentIndex(3);
    f.EllenorzesGombClick();
    ui->expectAsk("Egészen biztosan zárhatom az adott hónapot?", true)
        .expectMessage("A zárás megtörtént.");
    f.ZarasGombClick();
    const auto berj = rekordokOlvasasa<BJtype>(szintUtvonal(Szint::Y, "BERJ03.DTA"));
    EXPECT_EQ(berj[0].zdatum.raw(), "2025.04.10");
    EXPECT_TRUE(f.ZarasGomb->isEnabled());
}

}  // namespace
}  // namespace lbx::test
