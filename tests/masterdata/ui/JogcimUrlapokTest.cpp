// The pay-item forms offscreen: the layout and caption of the modes, the
// wage-table form opening its kind's table, the type-ahead of the main list,
// and the sheet's controls that depend on the mode and on each other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/ui/ExtListBox.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/payitems/JRfajlok.h"
#include "masterdata/payitems/JRlista.h"
#include "masterdata/ui/payitems/BertablaForm.h"
#include "masterdata/ui/payitems/JRform.h"
#include "masterdata/ui/payitems/JRlapForm.h"
#include "masterdata/ui/payitems/JogcimUrlapok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/masterdata/JogcimTeszt.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class JogcimUrlapok : public JogcimTeszt {};

TEST_F(JogcimUrlapok, WageTableModeShowsItsThreeLists) {
    munkaadat(2);
    rekordokIrasa(y("BERTABLA.DTA"), std::vector<JRtype>{jogcimSor("1101", "A", 12, 1, 2),
                                                         jogcimSor("1102", "X", 12, 1, 3)});
    rekordokIrasa(D("BT012025.DTA"),
                  std::vector<JRtype>{jogcimSor("1101"), jogcimSor("9000", "Egyéb")});
    TJRform f;
    f.melyiket = 2;
    f.ok = true;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.windowTitle().toStdString(),
                                "Bértábla (12) Kiss Anna 1/2. jogviszony (0)");
                      EXPECT_TRUE(f.Lista2->isVisible());
                      EXPECT_TRUE(f.FelGomb->isVisible());
                      EXPECT_FALSE(f.KivalasztGomb->isEnabled());
                      ASSERT_EQ(f.Lista->count(), 1);
                      ASSERT_EQ(f.Lista2->count(), 1);
                      EXPECT_TRUE(f.Lista2->Sor(0).rfind("9000", 0) == 0);
                      EXPECT_EQ(f.TetelLabel->text().toStdString(), "0/2 tétel");
                      f.MegseGomb->click();
                  });
    EXPECT_EQ(BERDfile.path(), y("BERTABLA.DTA"));

    f.melyiket = 3;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.windowTitle().toStdString(),
                                "Munkaviszony alapbeállítások BT012025.DTA");
                      EXPECT_FALSE(f.Lista2->isVisible());
                      EXPECT_FALSE(f.FelGomb->isVisible());
                      EXPECT_EQ(f.Lista->count(), 2);
                      // Type-ahead: a code's own digits come too early.
                      gepeles(f.Lista, "90");
                      EXPECT_EQ(f.Lista->Kijelolt(), -1);
                      gepeles(f.Lista, "egy");
                      EXPECT_EQ(f.Lista->Kijelolt(), 1);
                      EXPECT_EQ(f.KeresoLabel->text().toStdString(), "Keressük: egy");
                      billentyu(f.Lista, Qt::Key_Escape);
                      EXPECT_FALSE(f.KeresoLabel->isVisible());
                      f.MegseGomb->click();
                  });
}

TEST_F(JogcimUrlapok, WageTableFormOpensTheTableOfTheChosenKind) {
    std::map<std::string, std::string> kapott;
    urlapNyitoRegisztralas("TJRform", [&](const UrlapKeres& k) {
        kapott = k.mezok;
        return UrlapValasz{true, true, {}};
    });
    TBertablaForm f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.windowTitle().toStdString(), "BT012025.DTA");
                      EXPECT_FALSE(f.CsomagolasGomb->isVisible());
                      f.CBfajta->setCurrentIndex(43);
                      EXPECT_EQ(f.windowTitle().toStdString(), "BT442025.DTA");
                      f.MegnyitGomb->click();
                      f.BezarasGomb->click();
                  });
    EXPECT_EQ(kapott["melyiket"], "46");
    EXPECT_EQ(kapott["ok"], "1");
    EXPECT_EQ(JRmodFajl(46), D("BT442025.DTA"));
}

TEST_F(JogcimUrlapok, SheetControlsFollowTheModeAndTheComputation) {
    TJRlapForm lap;
    JRnullazas();
    JRrek = jogcimSor("2301", "Levonás");
    lap.melyiket = 3;
    lap.pozicio = 0;
    modalFuttatas([&] { return lap.exec(); },
                  [&] {
                      EXPECT_FALSE(lap.Ekod->isEnabled());
                      EXPECT_FALSE(lap.EIdegenNev1->isEnabled());
                      EXPECT_TRUE(lap.CBbetsbol->isEnabled());  // a decreasing item
                      EXPECT_FALSE(lap.EAjogc->isEnabled());
                      lap.CBszamol->setCurrentIndex(3);
                      EXPECT_TRUE(lap.EAjogc->isEnabled());
                      lap.CBegyseg->setCurrentIndex(1);
                      ui->expectMessage("csak bruttóhoz vagy nettóhoz adandó");
                      lap.CBszamol->setCurrentIndex(24);
                      EXPECT_EQ(lap.CBhatasa->currentText().toStdString(), "növel");
                      EXPECT_EQ(lap.CBmibol->currentText().toStdString(), "Bruttó");
                      EXPECT_EQ(lap.CBegyseg->currentText().toStdString(), "Ft");
                      EXPECT_FALSE(lap.CBegyseg->isEnabled());
                      EXPECT_FALSE(lap.CBbetsbol->isEnabled());
                      lap.MegseGomb->click();
                  });
    EXPECT_FALSE(lap.valtozott);

    lap.melyiket = 1;
    lap.pozicio = -1;
    JRnullazas();
    modalFuttatas([&] { return lap.exec(); },
                  [&] {
                      EXPECT_TRUE(lap.Ekod->isEnabled());
                      EXPECT_TRUE(lap.EIdegenNev1->isEnabled());
                      lap.MegseGomb->click();
                  });
}

TEST_F(JogcimUrlapok, AnAmountThatIsNoNumberOrCarriesAThousandsDotIsRefusedAtStoring) {
    munkaadat(2);
    rekordokIrasa(y("BERTABLA.DTA"), std::vector<JRtype>{jogcimSor("1101", "Alapbér", 12, 1, 2)});
    const std::string elotte = readFile(y("BERTABLA.DTA"));
    FileNevBeallBertablaMokolo(2);
    JRrek = olvas<JRtype>(y("BERTABLA.DTA")).front();
    TJRlapForm lap;
    lap.melyiket = 2;
    lap.pozicio = 0;
    modalFuttatas([&] { return lap.exec(); },
                  [&] {
                      lap.Eerteke->setText(QStringLiteral("4OOOOO"));  // letter O
                      ui->expectMessage("Érték: a beírt érték nem szám („4OOOOO”)!");
                      lap.RogzitesGomb->click();
                      EXPECT_TRUE(ui->done()) << ui->report();
                      EXPECT_TRUE(lap.isVisible());
                      EXPECT_EQ(QApplication::focusWidget(), lap.Eerteke);
                      EXPECT_EQ(readFile(y("BERTABLA.DTA")), elotte);
                      lap.Eerteke->setText(QStringLiteral("400000"));
                      lap.EEmax->setText(QStringLiteral("1.000.000"));
                      ui->expectMessage("Éves maximum Ft: a „1.000.000” nem egyértelmű");
                      lap.RogzitesGomb->click();
                      EXPECT_TRUE(ui->done()) << ui->report();
                      EXPECT_EQ(QApplication::focusWidget(), lap.EEmax);
                      lap.EEmax->clear();  // blank: no maximum
                      lap.Eerteke->setText(QStringLiteral("12.500"));
                      ui->expectMessage("Érték: a „12.500” nem egyértelmű");
                      lap.RogzitesGomb->click();
                      EXPECT_TRUE(ui->done()) << ui->report();
                      // in per cent the dot is the decimal mark
                      lap.CBegyseg->setCurrentIndex(1);
                      lap.RogzitesGomb->click();
                  });
    EXPECT_TRUE(lap.valtozott);
    const std::vector<JRtype> v = olvas<JRtype>(y("BERTABLA.DTA"));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].erteke, 12.5);
    EXPECT_EQ(v[0].egyseg, 1);
    EXPECT_EQ(v[0].emax, 0);
}

// A new wage-table row from the keyboard: the code brings its catalogue
// item once; going back over the code with Shift+Tab and on with Tab keeps
// the amount typed since, and a changed code brings its own item.
TEST_F(JogcimUrlapok, LeavingTheCodeAgainKeepsWhatWasTyped) {
    munkaadat(2);
    JRtype premium = jogcimSor("1153", "Prémium, jutalom");
    premium.noveli = true;
    JRtype alapber = jogcimSor("1101", "Alapbér");
    alapber.erteke = 1000;
    rekordokIrasa(cegesJogcimFajl(), std::vector<JRtype>{premium, alapber});
    rekordokIrasa(y("BERTABLA.DTA"), std::vector<JRtype>{});
    QWidget szulo;
    jogcimUrlapokRegisztralasa(&szulo);
    auto tab = [](QWidget* w, int n, bool vissza) {
        for (int i = 0; i < n; ++i)
            ablakBillentyu(QApplication::focusWidget() ? QApplication::focusWidget() : w,
                           Qt::Key_Tab, vissza ? Qt::ShiftModifier : Qt::NoModifier);
    };
    kovetkezoModal([&] {
        auto* lista = qobject_cast<TJRform*>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        kovetkezoModal([&] {
            auto* lap = qobject_cast<TJRlapForm*>(QApplication::activeModalWidget());
            ASSERT_NE(lap, nullptr);
            ASSERT_EQ(QApplication::focusWidget(), lap->Ekod);
            gepeles(lap->Ekod, "1153");
            tab(lap, 3, false);
            ASSERT_EQ(QApplication::focusWidget(), lap->Eerteke);
            EXPECT_EQ(lap->ENev->text(), QString::fromUtf8("Prémium, jutalom"));
            gepeles(lap->Eerteke, "50000");
            lap->ENev->setText(QString::fromUtf8("Prémium"));
            tab(lap, 3, true);
            ASSERT_EQ(QApplication::focusWidget(), lap->Ekod);
            tab(lap, 1, false);
            EXPECT_EQ(lap->Eerteke->text(), QStringLiteral("50000"));
            EXPECT_EQ(lap->ENev->text(), QString::fromUtf8("Prémium"));
            // another code brings its own item
            lap->Ekod->setFocus(Qt::OtherFocusReason);
            lap->Ekod->setText(QStringLiteral("1101"));
            tab(lap, 1, false);
            EXPECT_EQ(lap->ENev->text(), QString::fromUtf8("Alapbér"));
            EXPECT_EQ(lap->Eerteke->text(), tizedesSzoveg(1000));
            // and back to the first code, typed over again
            lap->Ekod->setFocus(Qt::OtherFocusReason);
            lap->Ekod->setText(QStringLiteral("1153"));
            tab(lap, 1, false);
            EXPECT_EQ(lap->ENev->text(), QString::fromUtf8("Prémium, jutalom"));
            lap->Eerteke->setText(QStringLiteral("380000"));
            tab(lap, 1, true);
            ASSERT_EQ(QApplication::focusWidget(), lap->Ekod);
            tab(lap, 1, false);
            lap->RogzitesGomb->click();
        });
        lista->HozzaadGomb->click();
        lista->MegseGomb->click();
    });
    UrlapMegnyitas("TJRform", {{"melyiket", "2"}});
    const std::vector<JRtype> v = olvas<JRtype>(y("BERTABLA.DTA"));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(Levag(v[0].kod.get()), "1153");
    EXPECT_EQ(Levag(v[0].nev.get()), "Prémium, jutalom");
    EXPECT_EQ(v[0].erteke, 380000);
    EXPECT_TRUE(ui->done()) << ui->report();
    urlapNyitokTorlese();
}

}  // namespace
}  // namespace lbx::test
