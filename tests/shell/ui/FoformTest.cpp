// The main window offscreen: what it shows, its layout rules, its menu, the
// close question, and a screenshot under the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QCheckBox>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "platform/Paths.h"
#include "shell/menu/Parancsok.h"
#include "core/files/RecordFile.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/kezelo/Menupontok.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/ui/Foform.h"
#include "shell/ui/HelpForm.h"
#include "shell/ui/Urlapok.h"
#include "shell/update/Uzenofal.h"
#include "tests/support/ui/Modal.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class FoformTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        KezeloKod = 1;  // the start-up has run
        MenuAlkalmazoTelepites();
        ablak = std::make_unique<TFoform>();
        ablak->felirat = "Lonbrix 25.04.0414 verzió";
        ablak->datum = "2025.03.14";
        ablak->programDatum = "2025.04.14";
        ablak->forraskod = "2025.4";
        ablak->felhasznaloNev = "Minta Könyvelő Iroda";
        ablak->felhasznaloCim = "1011 Budapest, Fő utca 1.";
        ablak->kezeloNev = "Kezelő 1.";
        ablak->bejelentkezve = true;
        ablak->cegNev = "Példa Termelő Kft.";
        ablak->evIndex = 0;
        ablak->show();
        ablak->frissites();
        QApplication::processEvents();
    }
    void TearDown() override {
        ablak.reset();
        AdatTeszt::TearDown();
    }
    std::unique_ptr<TFoform> ablak;
};

TEST_F(FoformTeszt, ShowsVersionDateOperatorAndCompany) {
    EXPECT_EQ(ablak->windowTitle(), QString::fromUtf8("Lonbrix 25.04.0414 verzió"));
    EXPECT_EQ(ablak->ProgramCimke->text(), ablak->windowTitle());
    EXPECT_EQ(ablak->Label11->text(), "2025.03.14");
    EXPECT_EQ(ablak->Label14->text(), "2025.4");
    EXPECT_EQ(ablak->Label17->text(), "2025.04.14");
    EXPECT_EQ(ablak->KonyveltCegNev->text(), QString::fromUtf8("Példa Termelő Kft."));
    EXPECT_TRUE(ablak->KonyveltCegNev->isReadOnly());
    EXPECT_EQ(ablak->Evvalaszto->currentText(), "2025");
    EXPECT_TRUE(ablak->UserNeve->isVisible());
    EXPECT_FALSE(ablak->LokalisCimke->isVisible());
    ablak->lokalis = true;
    ablak->frissites();
    EXPECT_TRUE(ablak->LokalisCimke->isVisible());
}

TEST_F(FoformTeszt, LayoutFollowsItsRules) {
    const QWidget* k = ablak->centralWidget();
    const int w = k->width(), h = k->height();
    EXPECT_EQ(ablak->UserNeve->x() + ablak->UserNeve->width(), w - 24);
    EXPECT_EQ(ablak->UserNeve->y(), 12);
    EXPECT_EQ(ablak->LabelBej->x() + ablak->LabelBej->width(),
              ablak->UserNeve->x() + ablak->UserNeve->width());
    EXPECT_EQ(ablak->Label11->y() + ablak->Label11->height(), h - 24);
    EXPECT_EQ(ablak->Label11->x(), 24);
    EXPECT_EQ(ablak->NyomtGomb->x(), 24 + ablak->Label11->width() + 32);
    EXPECT_EQ(ablak->GroupBox1->y() + ablak->GroupBox1->height(), ablak->Label11->y() - 12);
    EXPECT_NEAR(ablak->ProgramCimke->x() * 2 + ablak->ProgramCimke->width(), w, 1);
    EXPECT_NEAR(ablak->ProgramCimke->y(), h / 7.0, 1);
    EXPECT_NEAR(ablak->GroupBox2->x() * 2 + ablak->GroupBox2->width(), w, 1);
    EXPECT_GT(ablak->GroupBox2->y(), ablak->ProgramCimke->y() + ablak->ProgramCimke->height());
    EXPECT_LT(ablak->GroupBox2->y() + ablak->GroupBox2->height(), ablak->GroupBox1->y());
}

TEST_F(FoformTeszt, MenuHasItsSevenTopMenusAndFollowsTheRights) {
    QStringList fok;
    for (QAction* a : ablak->MainMenu1->actions()) fok << a->text();
    EXPECT_EQ(fok,
              (QStringList{QString::fromUtf8("&Törzsadatok"), QString::fromUtf8("&Havi teendők"),
                           QString::fromUtf8("&Lekérdezések"), QString::fromUtf8("&Kiegészítők"),
                           QString::fromUtf8("&Beállítások"), QString::fromUtf8("&Segítség"),
                           QString::fromUtf8("&Vége")}));
    KezeloJogBeallitas(1, 0, 19, false);
    MenuAllapotFrissites();
    EXPECT_FALSE(ablak->menuPont("Brszmfejts1")->isEnabled());
    EXPECT_TRUE(ablak->menuPont("Havibrszmfejts1")->isEnabled());
    EXPECT_FALSE(ablak->menuPont("resjelenltiv1")->isEnabled());
    EXPECT_FALSE(ablak->menuPont("Brjogcmekbelltsa1")->isEnabled());
}

// The keyboard reaches the main menu: F10 opens its first menu, Alt and a
// top menu's underlined letter opens that menu.
TEST_F(FoformTeszt, F10AndAltLettersOpenTheMainMenu) {
    QApplication::setActiveWindow(ablak.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.get()));
    QAction* elso = ablak->MainMenu1->actions().front();
    QTest::keyClick(ablak.get(), Qt::Key_F10);
    EXPECT_EQ(ablak->MainMenu1->activeAction(), elso);
    ASSERT_TRUE(elso->menu());
    EXPECT_TRUE(elso->menu()->isVisible());
    elso->menu()->close();
    QApplication::processEvents();

    QApplication::setActiveWindow(ablak.get());
    QTest::keyClick(ablak.get(), Qt::Key_H, Qt::AltModifier);
    QAction* havi = ablak->MainMenu1->activeAction();
    ASSERT_TRUE(havi);
    EXPECT_EQ(havi->text(), QString::fromUtf8("&Havi teendők"));
    ASSERT_TRUE(havi->menu());
    EXPECT_TRUE(havi->menu()->isVisible());
    havi->menu()->close();
}

TEST_F(FoformTeszt, ClosingAsksAndNoKeepsTheProgramRunning) {
    ui->expectAsk("Biztosan ki akar lépni?", false);
    EXPECT_FALSE(ablak->close());
    EXPECT_TRUE(ablak->isVisible());
    FutasJelzoLetrehozas();
    std::vector<std::string> naplo;
    setNaploFigyelo([&](const std::string& s) { naplo.push_back(s); });
    ui->expectAsk("Biztosan ki akar lépni?", true);
    EXPECT_TRUE(ablak->close());
    EXPECT_FALSE(fileExists(FutasJelzoFajl()));
    EXPECT_EQ(naplo, std::vector<std::string>{"Kilépés a programból - Lonbrix 25.04.0414 verzió"});
}

TEST_F(FoformTeszt, ErrorOfACommandIsShownAndTheProgramGoesOn) {
    urlapNyitoRegisztralas("TDRform", [](const UrlapKeres&) -> UrlapValasz {
        throw IOError(lbx::IOEredmeny::Foglalt, "/halozat/DOLGADAT.DTA");
    });
    ui->expectMessage("Hálózati hozzáférési hiba (I/O error 32).");
    ablak->menuPont("Dolgozkadatai1")->trigger();
    urlapNyitoRegisztralas("TDRform", [](const UrlapKeres&) -> UrlapValasz {
        throw std::runtime_error("List index out of bounds (3)");
    });
    ui->expectMessage("Hiba történt. Kérem, írja fel pontosan");
    ablak->menuPont("Dolgozkadatai1")->trigger();
    urlapNyitokTorlese();
    EXPECT_TRUE(ablak->isVisible());
}

TEST_F(FoformTeszt, EndCommandRemovesTheLockWithoutALogEntry) {
    FutasJelzoLetrehozas();
    std::vector<std::string> naplo;
    setNaploFigyelo([&](const std::string& s) { naplo.push_back(s); });
    ui->expectAsk("Biztosan ki akar lépni?", false);
    ablak->menuPont("Vge1")->trigger();
    EXPECT_TRUE(ablak->isVisible());
    ui->expectAsk("Biztosan ki akar lépni?", true);
    ablak->menuPont("Vge1")->trigger();
    EXPECT_FALSE(ablak->isVisible());
    EXPECT_FALSE(fileExists(FutasJelzoFajl()));
    EXPECT_TRUE(naplo.empty());
    // The exit posted by "Vége" ends a main event loop run here (a second one
    // makes sure it ends), so that no exit is left pending for the event loop
    // of a later test's dialog.
    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    QApplication::exec();
}

TEST_F(FoformTeszt, MessageWallOnTheHelpWindowIsEmptiedWhenTicked) {
    shellUrlapokRegisztralasa(ablak.get());
    const std::string fal = ProgramKonyvtar + "/fennor_ufal25.txt";
    writeFile(fal, "Új verzió érkezett.\r\n");
    bool vegzett = false, volt = false;
    modalFuttatas(
        [&] {
            UzenoFal(vegzett, volt);
            return 0;
        },
        [] {
            auto* h = qobject_cast<THelpForm*>(QApplication::activeModalWidget());
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->windowTitle(), QString::fromUtf8("Üzenőfal"));
            EXPECT_TRUE(h->Lista->toPlainText().contains(QString::fromUtf8("Új verzió")));
            ASSERT_TRUE(h->CBtorolheto->isVisible());
            h->CBtorolheto->setChecked(true);
            h->BezarasGomb->click();
        });
    EXPECT_TRUE(vegzett);
    EXPECT_EQ(readFile(fal), "");
    urlapNyitokTorlese();
}

TEST_F(FoformTeszt, ScreenshotIsSaved) {
    ablak->resize(767, 454 + ablak->MainMenu1->height());
    QApplication::processEvents();
    QDir d(QCoreApplication::applicationDirPath() + "/..");
    d.mkpath("screenshots");
    const QString fajl = d.filePath("screenshots/foform.png");
    QImage kep = ablak->grab().toImage();
    ASSERT_TRUE(kep.save(fajl));
    QImage vissza(fajl);
    EXPECT_GE(vissza.width(), 767);
    // Something is drawn: the picture is not a single colour.
    QRgb elso = vissza.pixel(0, vissza.height() - 1);
    bool tobbSzin = false;
    for (int y = 0; y < vissza.height() && !tobbSzin; y += 7)
        for (int x = 0; x < vissza.width() && !tobbSzin; x += 7)
            tobbSzin = vissza.pixel(x, y) != elso;
    EXPECT_TRUE(tobbSzin);
}

}  // namespace
}  // namespace lbx::test
