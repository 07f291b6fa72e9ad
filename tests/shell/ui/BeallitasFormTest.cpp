// The basic-settings form and the copying form offscreen: what lives in the
// forms (enabled controls, colours, the modal flow, keys) and what they hand
// to the logic.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/settings/AlapBeallitas.h"
#include "shell/ui/AlapBeallForm.h"
#include "shell/ui/MasolasForm.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

class BeallitasForm : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv("SAJAT");
        ZorqYrek = ZorqYtype{};
        ZorqYrek.adosz.set("87654321-1-41");
    }
    CONFIGtype tarolt() {
        std::string b = test::readFile(szintUtvonal(Szint::Y, "CONFIG.DTA"));
        CONFIGtype r{};
        if (b.size() >= sizeof r) std::memcpy(&r, b.data(), sizeof r);
        return r;
    }
};

bool piros(QLabel* l) { return l->palette().color(QPalette::WindowText) == QColor(Qt::red); }

}  // namespace

TEST_F(BeallitasForm, DependentControlsFollowTheirSwitches) {
    TAlapBeallForm f;
    f.show();
    EXPECT_TRUE(fileExists(CrekMunkaUtvonal()));
    EXPECT_FALSE(f.EKIVAkezd->isEnabled());
    EXPECT_FALSE(f.LKIVAidoszak->isEnabled());
    f.CBadomod->setCurrentIndex(1);
    EXPECT_TRUE(f.EKIVAkezd->isEnabled());
    EXPECT_TRUE(f.EKIVAvege->isEnabled());

    EXPECT_FALSE(f.CBkifmod->isEnabled());
    f.CBkifizetohely->setChecked(true);
    EXPECT_TRUE(f.CBlap0901->isEnabled());
    f.CBlap0901->setChecked(true);
    f.CBkifmod->setCurrentIndex(2);
    f.CBkifizetohely->setChecked(false);
    EXPECT_FALSE(f.CBlap0901->isChecked());
    EXPECT_EQ(f.CBkifmod->currentIndex(), 0);

    EXPECT_FALSE(f.ECegnev->isEnabled());
    EXPECT_TRUE(piros(f.Lbsz44));
    EXPECT_TRUE(piros(f.LMKkieso));
    f.CBbsz44->setCurrentIndex(1);
    EXPECT_FALSE(piros(f.Lbsz44));
    f.CBnettohoz8505->setCurrentIndex(1);
    EXPECT_EQ(f.CBnettohoz8505->toolTip(), QStringLiteral("Nettóhoz adva"));
    f.CBnettohoz8505->setCurrentIndex(0);
    EXPECT_EQ(f.CBnettohoz8505->toolTip(), QStringLiteral("Cafeteria listán külön"));

    f.reject();
    EXPECT_FALSE(fileExists(CrekMunkaUtvonal()));
}

TEST_F(BeallitasForm, LeavingAFieldChecksItAndRogzitesStoresAndCloses) {
    TAlapBeallForm f;
    f.show();
    f.EBSZemeltNap->setText(QStringLiteral("20"));
    ui->expectMessage("Az értéknek 0 és 15 közöttinek kell lennie!");
    emit f.EBSZemeltNap->editingFinished();
    EXPECT_EQ(f.EBSZemeltNap->text(), QStringLiteral("0"));

    f.CBadomod->setCurrentIndex(1);
    f.EKIVAkezd->setText(QStringLiteral("2024.03.01"));
    ui->expectMessage("Nem volt helyes az időszak kijelölés, módosítottam. Ellenőrizze!");
    emit f.EKIVAkezd->editingFinished();
    EXPECT_EQ(f.EKIVAkezd->displayText(), QStringLiteral("2025.01.01"));

    f.ETEAOR->setText(QStringLiteral("6920"));
    f.CBserver->setCurrentIndex(1);
    ui->expectAskYes("AUTOMENT könyvtár nem létezik! Létrehozzam?", true);
    ui->expectMessage("AUTOMENT könyvtár létrehozva");
    f.RogzitesGomb->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    CONFIGtype r = tarolt();
    EXPECT_EQ(r.adomod, 1);
    EXPECT_EQ(r.kivakezd.get(), "2025.01.01");
    EXPECT_EQ(r.kivavege.get(), "    .  .  ");
    EXPECT_EQ(r.teaor.get(), "6920");
    EXPECT_FALSE(fileExists(CrekMunkaUtvonal()));
    EXPECT_TRUE(fileExists(szintUtvonal(Szint::Y, "AUTOMENT/CONFIG_87654321_20250314_090507.DTA")));
}

TEST_F(BeallitasForm, EnterMovesOnAndEscapeStoresNothing) {
    TAlapBeallForm f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.ETEAOR->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.ETEAOR, &enter);
    EXPECT_EQ(QApplication::focusWidget(), f.CBkif_nev);
    QKeyEvent vissza(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier);
    QApplication::sendEvent(f.CBkif_nev, &vissza);
    EXPECT_EQ(QApplication::focusWidget(), f.ETEAOR);

    const std::string elotte = test::readFile(szintUtvonal(Szint::Y, "CONFIG.DTA"));
    f.CBkombi->setChecked(true);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.ETEAOR, &esc);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(test::readFile(szintUtvonal(Szint::Y, "CONFIG.DTA")), elotte);
    EXPECT_FALSE(fileExists(CrekMunkaUtvonal()));
}

TEST_F(BeallitasForm, CopyFormListsTheRegisterAndCopiesTheCheckedLines) {
    ZorqYtype a{}, b{};
    a.konyvt.set("SAJAT");
    a.nev.set("Saját Kft.");
    b.konyvt.set("BETA");
    b.nev.set("Béta Bt.");
    cegekIrasa({a, b});
    test::makeFolders(*dir / "prog/BETA");
    KezeloKod = 1;  // logged in, with no rights withdrawn

    TMasolasForm f;
    f.mit = 2;
    f.Eutvonal = "C:\\ANYK";
    f.show();
    ASSERT_EQ(f.Lista->count(), 2);
    EXPECT_EQ(f.Lista->item(1)->text(), QStringLiteral("BETA     Béta Bt."));
    EXPECT_EQ(f.Lista->item(0)->checkState(), Qt::Unchecked);
    f.MindetGomb->click();
    EXPECT_EQ(f.Lista->item(0)->checkState(), Qt::Checked);
    ui->expectAsk("Egészen biztosan másolhatom?", true);
    ui->expectMessage("A másolás 1 cégbe megtörtént.");
    f.RendbenGomb->click();
    EXPECT_EQ(test::readFile(*dir / "prog/BETA/ABEVUTV.TXT"), "C:\\ANYK\\\r\n");
    f.EgysemGomb->click();
    EXPECT_EQ(f.Lista->item(1)->checkState(), Qt::Unchecked);
    f.BezarasGomb->click();
    EXPECT_FALSE(f.isVisible());
}
