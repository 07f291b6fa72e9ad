// The weekly-pay forms offscreen: the computation sheet opening a stored full
// computation, and the payment-date dialog through its contract.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/files/Globalis.h"
#include "core/records/Jogviszony.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Vezerlok.h"
#include "payroll/ui/weekly/HBform.h"
#include "payroll/ui/weekly/HBlapForm.h"
#include "payroll/ui/weekly/HetiUrlapok.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HBSZform.h"
#include "tests/payroll/HetiTeszt.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class HetiUrlapok : public HetiTeszt {
  protected:
    // Employee 5 and the relationship 5/1 the sheets store for, in the data
    // folder.
    void SetUp() override {
        HetiTeszt::SetUp();
        rekordokIrasa(szintUtvonal(Szint::Y, "DOLGADAT.DTA"),
                      std::vector<DRtype>{dolgozoRekord(5)});
        rekordokIrasa(szintUtvonal(Szint::Y, "JOGVISZ.DTA"),
                      std::vector<JVtype>{jogviszonyRekord(5, 1, 0, "2024.01.01")});
    }
};

QPushButton* gomb(QWidget* w, const char* felirat) {
    for (QPushButton* g : w->findChildren<QPushButton*>())
        if (g->text() == QString::fromUtf8(felirat)) return g;
    return nullptr;
}

// A new payment of March on each sheet, the advance sheet first, then the
// computation sheet (a full computation): `kozben` works the sheet while it
// runs, `utana` looks at it once it is closed.
void mindketLapon(const std::function<void(THBlapAlap& lap, bool teljes)>& kozben,
                  const std::function<void(THBlapAlap& lap)>& utana = {}) {
    for (bool teljes : {false, true}) {
        HBnullazas();
        HBrek.teljes = teljes ? 1 : 0;
        THBlapForm eloleg;
        THBTform szamfejtes;
        THBlapAlap& lap = teljes ? static_cast<THBlapAlap&>(szamfejtes) : eloleg;
        lap.honap = 3;
        modalFuttatas([&] { return lap.exec(); }, [&] { kozben(lap, teljes); });
        if (utana) utana(lap);
    }
}

TEST_F(HetiUrlapok, AStoredFullComputationSendsItsNetToTheBankAtOnce) {
    JVrek = jogviszonyRekord(5, 1, 0, "2024.01.01");
    HBtype t = fizetes(5, 1, "2025.03.07", 12345, true);
    t.utalva = 1000;
    hetiberIras({t});
    HBrek = t;
    THBTform lap;
    lap.honap = 3;
    modalFuttatas([&] { return lap.exec(); },
                  [&] {
                      EXPECT_EQ(ss(lap.Eutalva->text()), "8209");
                      EXPECT_EQ(ss(lap.ESZJAeloleg->text()), "1 852");
                      EXPECT_TRUE(lap.RogzitesGomb->isEnabled());
                      lap.EMegjegyz->setText(QStringLiteral("jegyzet"));
                      lap.RogzitesGomb->click();
                  });
    const std::vector<HBtype> f = hetiberOlvasas();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].utalva, 8209);
    EXPECT_EQ(f[0].levonasok, 4136);
    EXPECT_EQ(f[0].megjegyz.get(), "jegyzet" + std::string(23, ' '));
}

TEST_F(HetiUrlapok, ThePaymentDateDialogAnswersThroughItsContract) {
    QWidget szulo;
    hetiBerUrlapokRegisztralasa(&szulo);
    SzerzodesValasz<szerzodes::HBSZform> v;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas<szerzodes::HBSZform>({.EDatum = "2025.03.14", .EMHirsz = ""});
            return 0;
        },
        [] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            auto mezok = d->findChildren<QLineEdit*>();
            ASSERT_EQ(mezok.size(), 2);
            EXPECT_TRUE(mezok[0]->hasFocus());
            mezok[1]->setText(QStringLiteral("12"));
            gomb(d, "Rendben")->click();
        });
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.ki.EDatum, "2025.03.14");
    EXPECT_EQ(v.ki.EMHirsz, "12");
}

// Entering March of 2025 on 2026.12.16: both sheets and the ticked printing
// propose a date of March, and a new advance is stored with it.
TEST_F(HetiUrlapok, NewPaymentsAndTheTickedPrintingProposeADateOfTheChosenMonth) {
    MaiDatum = "2026.12.16";
    JVrek = jogviszonyRekord(5, 1, 0, "2024.01.01");
    mindketLapon([&](THBlapAlap& lap, bool teljes) {
        EXPECT_EQ(mezoSzoveg(lap.EDatum), "2025.03.31");
        lap.EElszam->setText(QStringLiteral("20000"));
        lap.EElszam->setFocus();  // leaving the date: no message
        lap.KifizetendoSzamol();
        EXPECT_TRUE(lap.RogzitesGomb->isEnabled());
        if (teljes)
            lap.MegseGomb->click();
        else
            lap.RogzitesGomb->click();
    });
    const std::vector<HBtype> f = hetiberOlvasas();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].datum.get(), "2025.03.31");

    dolgozo(5, "Kiss", "Anna");
    ev.iras();
    QWidget szulo;
    hetiBerUrlapokRegisztralasa(&szulo);
    THBform lista;
    modalFuttatas([&] { return lista.exec(); },
                  [&] {
                      lista.CBHonap->setCurrentIndex(3);
                      lista.JVbetoltGomb->click();
                      ASSERT_EQ(lista.JVlista->count(), 1);
                      lista.JVlista->item(0)->setCheckState(Qt::Checked);
                      lista.KijeloltNyomtGombBeallit();
                      kovetkezoModal([] {
                          auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                          ASSERT_NE(d, nullptr);
                          auto mezok = d->findChildren<QLineEdit*>();
                          ASSERT_EQ(mezok.size(), 2);
                          EXPECT_EQ(mezoSzoveg(mezok[0]), "2025.03.31");
                          gomb(d, "Mégse")->click();
                      });
                      lista.KijeloltNyomtGomb->click();
                      lista.BezarasGomb->click();
                  });
}

TEST_F(HetiUrlapok, TheAdvanceSheetReactsToTheNoteTheComputationSheetDoesNot) {
    JVrek = jogviszonyRekord(5, 1, 0, "2024.01.01");
    JVrek.banktilt = 1;
    mindketLapon([&](THBlapAlap& lap, bool teljes) {
        // Nothing to pay / a negative cash: refused without a note.
        lap.EElszam->setText(teljes ? QStringLiteral("5000") : QStringLiteral("0"));
        lap.ELevonas->setText(QStringLiteral("9000"));
        lap.KifizetendoSzamol();
        EXPECT_FALSE(lap.RogzitesGomb->isEnabled());
        gepeles(lap.EMegjegyz, "x");
        EXPECT_EQ(lap.RogzitesGomb->isEnabled(), !teljes) << teljes;
        lap.MegseGomb->click();
    });
    EXPECT_TRUE(hetiberOlvasas().empty());
}

TEST_F(HetiUrlapok, AnAmountThatIsNoNumberLeavesSavingOnAndIsRefusedByName) {
    JVrek = jogviszonyRekord(5, 1, 0, "2024.01.01");
    JVrek.banktilt = 1;
    mindketLapon(
        [&](THBlapAlap& lap, bool teljes) {
            lap.EElszam->clear();
            gepeles(lap.EElszam, "5O000");  // letter O
            EXPECT_TRUE(lap.RogzitesGomb->isEnabled());
            ui->expectMessage("Elszámolt összeg: a beírt érték nem szám („5O000”)!");
            lap.RogzitesGomb->click();
            EXPECT_TRUE(ui->done()) << ui->report();
            EXPECT_TRUE(lap.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), lap.EElszam);
            lap.EElszam->setText(QStringLiteral("50000"));
            lap.ELevonas->setText(QStringLiteral("1OO"));
            lap.KifizetendoSzamol();
            ui->expectMessage(teljes ? "Egyéb levonás a kifizetésből: a beírt érték"
                                     : "Levonás az aktuális kifizetésből: a beírt");
            lap.RogzitesGomb->click();
            EXPECT_TRUE(ui->done()) << ui->report();
            EXPECT_EQ(QApplication::focusWidget(), lap.ELevonas);
            lap.ELevonas->clear();  // blank: no deduction
            lap.KifizetendoSzamol();
            lap.RogzitesGomb->click();
        },
        [&](THBlapAlap& lap) { EXPECT_TRUE(lap.valtozott); });
    const std::vector<HBtype> f = hetiberOlvasas();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_DOUBLE_EQ(f[0].elszam, 50000);
    EXPECT_DOUBLE_EQ(f[0].levonas, 0);
}

TEST_F(HetiUrlapok, TheListFormFollowsTheChoicesAndTicksThePaidRelationships) {
    dolgozo(5, "Kiss", "Anna");
    dolgozo(6, "Nagy", "Béla");
    ev.iras();
    hetiberIras({fizetes(6, 1, "2025.03.07", 20000)});
    THBform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.CBHonap->currentIndex(), 3);
                      EXPECT_FALSE(f.UjelolegGomb->isEnabled());
                      f.JVbetoltGomb->click();
                      ASSERT_EQ(f.JVlista->count(), 2);
                      EXPECT_TRUE(f.SzamfEllGomb->isEnabled());
                      EXPECT_FALSE(f.KijeloltNyomtGomb->isEnabled());
                      f.JVlista->setCurrentRow(1);
                      EXPECT_TRUE(f.UjelolegGomb->isEnabled());
                      EXPECT_EQ(f.HBlista->count(), 1);
                      EXPECT_EQ(ss(f.Ekivalasztva->text()), "(6) Nagy Béla, Lakatos");
                      // Tab from the relationship list reaches the payments and
                      // chooses the current one
                      f.JVlista->setFocus(Qt::OtherFocusReason);
                      ablakBillentyu(f.JVlista, Qt::Key_Tab);
                      EXPECT_EQ(QApplication::focusWidget(), f.HBlista);
                      EXPECT_EQ(f.HBlista->Kijelolt(), 0);
                      EXPECT_TRUE(f.TorlesGomb->isEnabled());
                      f.SzamfEllGomb->click();
                      EXPECT_EQ(f.JVlista->item(0)->checkState(), Qt::Unchecked);
                      EXPECT_EQ(f.JVlista->item(1)->checkState(), Qt::Checked);
                      EXPECT_TRUE(f.KijeloltNyomtGomb->isEnabled());
                      f.BezarasGomb->click();
                  });
}

// The relationship list from the keyboard alone: the first Down after the
// list loads chooses its first line, Space ticks the line, and Alt+J
// ("Mindet jelöl") ticks every line.
TEST_F(HetiUrlapok, TheListFormTicksFromTheKeyboard) {
    dolgozo(5, "Kiss", "Anna");
    dolgozo(6, "Nagy", "Béla");
    ev.iras();
    THBform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      f.JVbetoltGomb->click();
                      ASSERT_EQ(f.JVlista->count(), 2);
                      ASSERT_EQ(QApplication::focusWidget(), f.JVlista);
                      ablakBillentyu(f.JVlista, Qt::Key_Down);
                      EXPECT_EQ(f.JVlista->currentRow(), 0);
                      EXPECT_TRUE(f.JVlista->item(0)->isSelected());
                      ablakBillentyu(f.JVlista, Qt::Key_Space);
                      EXPECT_EQ(f.JVlista->item(0)->checkState(), Qt::Checked);
                      EXPECT_FALSE(f.KeresoLabel->isVisible()) << "no search started";
                      ablakBillentyu(f.JVlista, Qt::Key_J, Qt::AltModifier);
                      QTest::qWait(300);  // the button's pressed look passes
                      EXPECT_EQ(f.JVlista->item(1)->checkState(), Qt::Checked);
                      EXPECT_EQ(f.JVlista->item(0)->checkState(), Qt::Checked);
                      f.BezarasGomb->click();
                  });
}

}  // namespace
}  // namespace lbx::test
