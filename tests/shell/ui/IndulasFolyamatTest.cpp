// The whole start-up on the real forms, as a new user meets it: a fresh
// program folder, no operator, an empty company register in which a company
// is added and entered, and its year opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "core/files/Globalis.h"
#include "platform/Paths.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Menupontok.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/ui/Foform.h"
#include "shell/ui/Urlapok.h"
#include "shell/ui/ZorqYForm.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class IndulasFolyamat : public AdatTeszt {
  protected:
    void TearDown() override {
        FutasJelzoTorles();
        AdatTeszt::TearDown();
    }
};

TEST_F(IndulasFolyamat, FreshFolderCompanyAddedAndEntered) {
    const std::string P = ProgramKonyvtar;
    std::vector<std::string> naplo;
    setNaploFigyelo([&](const std::string& s) { naplo.push_back(s); });

    TFoform foform;
    shellUrlapokRegisztralasa(&foform);
    ASSERT_TRUE(foform.FormCreate({P, P, P + "/nincs"}));
    EXPECT_FALSE(fileExists(P + "/MUNKADIR.TXT"));  // not before operator 1 has a password

    // A fresh installation: operator 1 sets a password first.
    ui->expectSecret(ELSO_JELSZO_KERES, std::string("Titok#25"))
        .expectSecret(ELSO_JELSZO_ISMET, std::string("Titok#25"));
    // The register: add a company into the empty list, then enter it.
    ui->expectMessage("Vigyen be céget!");
    bool regiszter = false;
    QTimer figyelo;
    figyelo.setInterval(20);
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        auto* z = qobject_cast<TZorqY*>(QApplication::activeModalWidget());
        if (!z || regiszter) return;
        regiszter = true;
        EXPECT_TRUE(fileExists(P + "/prfutlbx25.dta"));
        z->ECegnev->setText(QString::fromUtf8("Minta Kft"));
        z->EADOSZ->setText("12345678-2-41");
        z->Ealkonyvtar->setText("MINTA");
        z->HozzaadasGomb->click();
        ASSERT_EQ(z->Lista->count(), 1);
        EXPECT_EQ(z->Lista->currentRow(), 0);  // the company just added is chosen
        z->BelepoGomb->click();
    });
    figyelo.start();
    foform.show();
    QElapsedTimer ora;
    ora.start();
    while (foform.cegNev.empty() && ora.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    figyelo.stop();

    ASSERT_TRUE(regiszter);
    EXPECT_EQ(KezeloKod, 1);
    EXPECT_EQ(foform.UserNeve->text(), QString::fromUtf8("Kezelő 1."));
    EXPECT_EQ(foform.KonyveltCegNev->text(), QString::fromUtf8("Minta Kft"));
    EXPECT_EQ(naplo, (std::vector<std::string>{"Belépés a rendszerbe - Lonbrix 25.04.0000 verzió",
                                               "Új cég felvitele: Minta Kft",
                                               "Cég kiválasztva: Minta Kft"}));
    EXPECT_TRUE(fileExists(P + "/MINTA/2025/DOLGADAT.DTA"));
    EXPECT_TRUE(fileExists(P + "/MINTA/2025/CONFIG.DTA"));
    EXPECT_TRUE(fileExists(P + "/MINTA/2025/JOGC2025.DTA"));
    EXPECT_TRUE(fileExists(P + "/MINTA/KMCfile25.dta"));
    EXPECT_EQ(readFile(P + "/MUNKADIR.TXT"), P + "\n");
    EXPECT_TRUE(foform.isVisible());
}

}  // namespace
}  // namespace lbx::test
