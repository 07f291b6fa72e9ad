// The posting forms offscreen: the settings list shows the bound list with
// its position label, refuses a change without a selection, finds a line by
// type-ahead and keeps "Betöltés" and the previous year's copy off for the
// system operator; the sheet fills from the record and saves through the
// duplicate check; the posting form takes the menu's presets and enables
// its boxes by the month and the split.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"
#include "transfers/posting/KontBeallitas.h"
#include "transfers/ui/Urlapok.h"
#include "transfers/ui/posting/KontRekForm.h"
#include "transfers/ui/posting/TKbeallForm.h"
#include "transfers/ui/posting/WyqkonForm.h"

namespace lbx::test {
namespace {

class KontirUrlapTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        transfersUrlapokRegisztralasa(&szulo);
        KONTfile.assign(KONTcegUtvonal());
    }
    template <class T>
    static T* dialogus() {
        return qobject_cast<T*>(QApplication::activeModalWidget());
    }
    static void lista(const std::function<void(TTKbeallForm*)>& lepesek) {
        modalFuttatas([] { return UrlapMegnyitas("TTKbeallForm").megnyilt ? 1 : 0; },
                      [lepesek] {
                          auto* f = dialogus<TTKbeallForm>();
                          ASSERT_NE(f, nullptr);
                          lepesek(f);
                          f->BezarasGomb->click();
                      });
    }
};

TEST_F(KontirUrlapTeszt, SettingsListSelectsSearchesAndRefusesWithoutASelection) {
    iras();
    KezeloKod = 1;
    lista([this](TTKbeallForm* f) {
        ASSERT_EQ(f->Lista->count(), 4);
        EXPECT_TRUE(f->BetoltesGomb->isEnabled());
        EXPECT_FALSE(f->ElozoEvMasolasGomb->isEnabled());
        f->Lista->setCurrentRow(-1);
        EXPECT_EQ(f->PozLabel->text().toStdString(), "0/4 tétel");
        ui->expectMessage("Először jelöld ki, melyiket!");
        f->ModositGombClick();
        ui->expectMessage("Először jelöld ki, melyiket!");
        f->TorlesGombClick();
        gepeles(f->Lista, "letil");
        EXPECT_EQ(f->Lista->currentRow(), 3);
        EXPECT_EQ(f->KeresoLabel->text().toStdString(), "Keressük: letil");
        EXPECT_EQ(f->PozLabel->text().toStdString(), "4/4 tétel");
        billentyu(f->Lista, Qt::Key_Escape);
        EXPECT_FALSE(f->KeresoLabel->isVisible());
    });
    EXPECT_TRUE(ui->done());
    KezeloKod = 101;
    lista([](TTKbeallForm* f) {
        EXPECT_FALSE(f->BetoltesGomb->isEnabled());
        EXPECT_FALSE(f->ElozoEvMasolasGomb->isEnabled());
    });
}

TEST_F(KontirUrlapTeszt, SheetFillsFromTheRecordAndKeepsADuplicateOpen) {
    iras();
    lista([this](TTKbeallForm* f) {
        f->Lista->setCurrentRow(1);
        kovetkezoModal([this] {
            auto* s = dialogus<TKontRekForm>();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->EJogcim->text().toStdString(), "1101");
            EXPECT_EQ(s->Etar->text().toStdString(), "5410");
            s->EFigyMSZ->setText("B");
            ui->expectMessage("Már van ilyen beállítás, ezért nem rögzíthető!");
            s->RogzitesGomb->click();
            EXPECT_TRUE(s->isVisible());
            s->EFigyMSZ->setText("C");
            s->RogzitesGomb->click();
        });
        f->ModositGombClick();
        EXPECT_EQ(f->Lista->currentRow(), 1);
        EXPECT_NE(f->Lista->item(1)->text().toStdString().find("C       "), std::string::npos);
    });
    EXPECT_TRUE(ui->done());
}

// Going back over the pay code with Shift+Tab and on with Tab keeps the
// accounts typed; a changed pay code brings its name and empties them.
TEST_F(KontirUrlapTeszt, LeavingThePayCodeUnchangedKeepsTheAccounts) {
    iras();
    lista([this](TTKbeallForm* f) {
        f->Lista->setCurrentRow(1);
        kovetkezoModal([this] {
            auto* s = dialogus<TKontRekForm>();
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(QApplication::focusWidget(), s->Etar);
            s->Etar->setText("5420");
            ablakBillentyu(s->Etar, Qt::Key_Tab, Qt::ShiftModifier);
            ablakBillentyu(s->ENev, Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), s->EJogcim);
            ablakBillentyu(s->EJogcim, Qt::Key_Tab);
            EXPECT_EQ(s->Etar->text().toStdString(), "5420");
            EXPECT_FALSE(s->EKov->text().isEmpty());
            s->EJogcim->setFocus(Qt::OtherFocusReason);
            s->EJogcim->setText("4101");
            ablakBillentyu(s->EJogcim, Qt::Key_Tab);
            EXPECT_EQ(s->ENev->text().toStdString(), "Letiltás");
            EXPECT_TRUE(s->Etar->text().isEmpty());
            EXPECT_TRUE(s->EKov->text().isEmpty());
            s->MegseGomb->click();
        });
        f->ModositGombClick();
    });
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(KontirUrlapTeszt, PostingFormTakesThePresetsAndEnablesItsBoxes) {
    UrlapBeallitas("TWyqkonForm", {{"CBHonap", "5"},
                                   {"CBosszesito_konyv", "1"},
                                   {"Munkaszamra_bontva", "0"},
                                   {"CBbankszamlais", "0"},
                                   {"EUtvonal", "/kontir/ki/"},
                                   {"EIrszam", ""},
                                   {"EMSZ", ""}});
    modalFuttatas([] { return UrlapMegnyitas("TWyqkonForm").megnyilt ? 1 : 0; },
                  [] {
                      auto* f = dialogus<TWyqkonForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(f->CBHonap->currentIndex(), 5);
                      EXPECT_TRUE(f->CBosszesito_konyv->isChecked());
                      EXPECT_EQ(f->EUtvonal->text().toStdString(), "/kontir/ki/");
                      EXPECT_FALSE(f->CBhaviBontasban->isEnabled());
                      f->CBHonap->setCurrentIndex(13);
                      EXPECT_TRUE(f->CBhaviBontasban->isEnabled());
                      f->CBhaviBontasban->setChecked(true);
                      f->CBHonap->setCurrentIndex(12);
                      EXPECT_FALSE(f->CBhaviBontasban->isChecked());
                      f->EMSZ->setText("A");
                      f->Munkaszamra_bontva->click();
                      EXPECT_TRUE(f->EMSZ->text().isEmpty());
                      EXPECT_FALSE(f->EMSZ->isEnabled());
                      const KontirParameterek p = f->ertekek();
                      EXPECT_EQ(p.honap, 12);
                      EXPECT_TRUE(p.mszBontva && p.osszesito && !p.bankIs);
                      f->MegseGomb->click();
                  });
}

}  // namespace
}  // namespace lbx::test
