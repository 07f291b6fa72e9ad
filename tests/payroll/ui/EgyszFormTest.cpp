// The simplified-employment form, the sole trader's revenue dialog and the
// marking dialog offscreen: what the controls show, what a day field's
// leaving does, the work-data sheet the form leads to, typing across its
// messages, and what each dialog hands back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Fajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaadat.h"
#include "masterdata/relations/JVlista.h"
#include "masterdata/ui/workdata/JVMlapForm.h"
#include "masterdata/ui/workdata/MunkaadatUrlapok.h"
#include "payroll/ui/printing/SzJelForm.h"
#include "payroll/ui/simplified/EgyszForm.h"
#include "payroll/ui/soletrader/AEVjovSzamForm.h"
#include "platform/ui/QtUi.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class EgyszFormTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        DRrek = dolgozoRekord(4);
        JVrek = jogviszonyRekord(4, 1, 47, "2025.01.01");
        JVMrek = munkaadatRekord(4, 1, 1, "2025.01.01");
        JVMrek.vegzIgeny = 1;
        BJnullazas();
        rekordokIrasa(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), std::vector<DRtype>{DRrek});
        rekordokIrasa(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), std::vector<JVtype>{JVrek});
    }
};

TEST_F(EgyszFormTeszt, ANewPaymentOpensClosedAndTheFirstDayOpensIt) {
    TEgyszForm f;
    f.f.pozicio = -1;
    f.f.honap = 3;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.EEFOment->text(), QStringLiteral("17394"));
                      EXPECT_FALSE(f.RogzitesGomb->isEnabled());
                      EXPECT_TRUE(f.CBefjell->hasFocus());
                      EXPECT_EQ(f.PotlekCimkek[4]->text(),
                                QStringLiteral("Fiz. ünnep pótlék 100%"));
                      f.CBefjell->setCurrentIndex(3);
                      f.Ekifizj->setText(QStringLiteral("20000"));
                      EXPECT_EQ(f.EEFOtulm->toolTip().trimmed(), QStringLiteral("10'000"));
                      EXPECT_EQ(f.EOssz->text(), QStringLiteral("20000"));
                      f.EefKezd->setFocus();
                      f.EefKezd->setText(QStringLiteral("3"));
                      f.EefVege->setFocus();
                      EXPECT_EQ(f.EefKezd->text(), QStringLiteral("03"));
                      EXPECT_EQ(f.EefVege->text(), QStringLiteral("03"));
                      EXPECT_TRUE(f.RogzitesGomb->isEnabled());
                      f.MegseGomb->click();
                  });
    EXPECT_FALSE(f.f.valtozott);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(EgyszFormTeszt, StoringHandsBackTheChange) {
    TEgyszForm f;
    f.f.pozicio = -1;
    f.f.honap = 3;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      f.CBefjell->setCurrentIndex(1);
                      f.EefKezd->setFocus();
                      f.EefKezd->setText(QStringLiteral("10"));
                      f.EefVege->setFocus();
                      f.EefVege->setText(QStringLiteral("11"));
                      f.Ekifizj->setFocus();
                      EXPECT_EQ(f.EEFOment->text(), QStringLiteral("34788"));
                      f.RogzitesGomb->click();
                  });
    EXPECT_TRUE(f.f.valtozott);
    const std::vector<BJtype> r =
        rekordokOlvasasa<BJtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 3));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].efjell, 1);
    EXPECT_EQ(r[0].efkezd.get(), "10");
    EXPECT_EQ(r[0].efvege.get(), "11");
    EXPECT_EQ(r[0].EFOment, 34788);
    EXPECT_EQ(r[0].hanyadik, 1);
}

TEST_F(EgyszFormTeszt, AFreshSimplifiedEmploymentIsPaidThroughTheWorkDataSheetItsQuestionOpens) {
    // The relationship list stores a new kind-48 relationship with its first
    // work data at once, without the sheet.
    JVrek = jogviszonyRekord(4, 1, 48, "2025.01.01");
    JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
    ASSERT_TRUE(JVelsoMunkaadat());
    ASSERT_EQ(JVMrek.vegzIgeny, 0);
    KezeloKod = RENDSZER_KEZELO;
    QWidget szulo;
    munkaadatUrlapokRegisztralasa(&szulo);
    ui->expectAsk(std::string(EGYSZ_VEGZETTSEG_UZENET_ELEJE) + "\r" + EGYSZ_VEGZETTSEG_KERDES,
                  true);
    TEgyszForm f;
    f.f.pozicio = -1;
    f.f.honap = 3;
    bool lapNyilt = false;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      auto* lap = qobject_cast<TJVMlapForm*>(QApplication::activeModalWidget());
                      ASSERT_TRUE(lap);
                      lapNyilt = true;
                      lap->CBvegzIgeny->setCurrentIndex(1);
                      kovetkezoModal([&] {
                          EXPECT_EQ(f.EEFOment->text(), QStringLiteral("17394"));
                          EXPECT_FALSE(f.RogzitesGomb->isEnabled());
                          f.CBefjell->setCurrentIndex(3);
                          f.EefKezd->setFocus();
                          f.EefKezd->setText(QStringLiteral("3"));
                          f.EefVege->setFocus();
                          EXPECT_TRUE(f.RogzitesGomb->isEnabled());
                          EXPECT_TRUE(f.RogzitesOkCimke->text().isEmpty());
                          f.RogzitesGomb->click();
                      });
                      lap->RogzitesGomb->click();
                  });
    EXPECT_TRUE(lapNyilt);
    EXPECT_TRUE(f.f.valtozott);
    const std::vector<JVMtype> jvm =
        rekordokOlvasasa<JVMtype>(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
    ASSERT_EQ(jvm.size(), 1u);
    EXPECT_EQ(jvm[0].vegzIgeny, 1);
    const std::vector<BJtype> r =
        rekordokOlvasasa<BJtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 3));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].efjell, 3);
    EXPECT_EQ(r[0].EFOment, 17394);
    EXPECT_TRUE(ui->done()) << ui->report();
    urlapNyitokTorlese();
}

TEST_F(EgyszFormTeszt, TheQualificationWarningComesOnceAShowingAndTheClosedStoringSaysWhy) {
    JVMrek.vegzIgeny = 0;
    TEgyszForm f;
    f.f.pozicio = -1;
    f.f.honap = 3;
    for (int megjelenes = 0; megjelenes < 2; ++megjelenes) {
        SCOPED_TRACE(megjelenes);
        BJnullazas();
        ui->expectMessage(EGYSZ_VEGZETTSEG_UT).expectMessage(EGYSZ_VEGZETTSEG_MENTES_UZENET);
        modalFuttatas([&] { return f.exec(); },
                      [&] {
                          f.CBefjell->setCurrentIndex(1);
                          for (const char* nap : {"3", "4", "5"}) {
                              f.EefKezd->setFocus();
                              f.EefKezd->setText(QString::fromUtf8(nap));
                              f.EefVege->setFocus();
                              f.Ekifizj->setFocus();
                          }
                          EXPECT_EQ(f.EefVege->text(), QStringLiteral("05"));
                          EXPECT_FALSE(f.RogzitesGomb->isEnabled());
                          EXPECT_EQ(f.RogzitesOkCimke->text(),
                                    QString::fromUtf8(EGYSZ_ROGZITES_ZARVA) +
                                        QString::fromUtf8(EGYSZ_OK_VEGZETTSEG) + ".");
                          f.MegseGomb->click();
                      });
        EXPECT_TRUE(ui->done()) << ui->report();
    }
}

TEST_F(EgyszFormTeszt, WhatIsTypedWhileAMessageOfADayFieldIsOpenGoesOnIntoTheForm) {
    TEgyszForm f;
    f.f.pozicio = -1;
    f.f.honap = 3;
    QtUi port;  // real message boxes; gone before the form
    setUi(&port);
    QString uzenet;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      f.CBefjell->setCurrentIndex(1);
                      f.EefKezd->setFocus();
                      f.EefKezd->setText(QStringLiteral("03"));
                      f.EefVege->setFocus();
                      f.EefVege->setText(QStringLiteral("09"));
                      // Leaving the last day warns of 7 days in a row; the base
                      // wage is typed on before the box is answered.
                      kovetkezoModal([&] {
                          auto* doboz =
                              qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                          ASSERT_TRUE(doboz);
                          uzenet = doboz->text();
                          QWidget* cel = doboz->focusWidget() ? doboz->focusWidget() : doboz;
                          gepeles(cel, "20000");
                          billentyu(cel, Qt::Key_Return);
                      });
                      billentyu(f.EefVege, Qt::Key_Tab);
                      QTest::qWait(50);
                      EXPECT_EQ(f.focusWidget(), f.Ekifizj);
                      EXPECT_EQ(f.Ekifizj->text(), QStringLiteral("20000"));
                      EXPECT_EQ(f.EOssz->text(), QStringLiteral("20000"));
                      f.MegseGomb->click();
                  });
    EXPECT_EQ(uzenet, QString::fromUtf8(EGYSZ_EGYHUZAMBAN_UZENET));
    setUi(ui.get());
}

TEST_F(EgyszFormTeszt, TheRevenueDialogGivesTheIncomeAndNothingAfterCancel) {
    TAEVjovSzamForm f;
    f.szazalek = 20;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.EBevetel->text(), QStringLiteral("0"));
                      EXPECT_EQ(f.EJovSzaz->text(), QStringLiteral("20"));
                      f.EBevetel->setText(QStringLiteral("1000000"));
                      EXPECT_EQ(f.EJovFt->text(), QStringLiteral("200'000"));
                      EXPECT_EQ(f.EKtsgFt->text(), QStringLiteral("800'000"));
                      EXPECT_EQ(f.EKtsgSzaz->text(), QStringLiteral("80"));
                      f.EBevetel->setText(QStringLiteral("1OOOOOO"));
                      ui->expectMessage("Bevétel: a beírt érték nem szám („1OOOOOO”)!");
                      f.RendbenGomb->click();
                      EXPECT_TRUE(ui->done()) << ui->report();
                      EXPECT_TRUE(f.isVisible());
                      f.EBevetel->setText(QStringLiteral("1000000"));
                      f.RendbenGomb->click();
                  });
    EXPECT_EQ(f.jovedelem, 200000);
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      f.EBevetel->setText(QStringLiteral("500000"));
                      billentyu(f.EBevetel, Qt::Key_Escape);
                  });
    EXPECT_EQ(f.jovedelem, 0);
}

TEST_F(EgyszFormTeszt, TheMarkingDialogOpensWithEveryOptionTicked) {
    TSzJelForm f;
    f.CBEFO->setChecked(false);
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      for (QCheckBox* c : {f.CBnormal, f.CBegyedi, f.CBkilepett, f.CBEFO})
                          EXPECT_TRUE(c->isChecked());
                      f.CBkilepett->setChecked(false);
                      f.RendbenGomb->click();
                  });
    EXPECT_TRUE(f.ok);
    EXPECT_FALSE(f.CBkilepett->isChecked());
    modalFuttatas([&] { return f.exec(); }, [&] { f.MegseGomb->click(); });
    EXPECT_FALSE(f.ok);
}

}  // namespace
}  // namespace lbx::test
