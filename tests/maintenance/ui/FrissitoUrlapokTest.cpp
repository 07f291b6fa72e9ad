// The update and refresh forms offscreen: what lives in the forms.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/HaviFajlok.h"
#include "maintenance/ui/update/FrissitoUrlapok.h"
#include "shell/startup/Programadatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

TEST_F(AdatTeszt, RefreshFormAsksBeforeTickingAndLocksItsButtonAfterARun) {
    cegEv();
    makeFolders(masolatEvKonyvtar("2025"));
    ProgramDatum = "2025.04.14";
    TAutoFrisForm f;
    f.allapot.VerzioKiiras = "Kézi indítás";
    f.FormActivate();
    EXPECT_TRUE(f.RBfriss->isChecked());
    EXPECT_FALSE(f.CBujlista->isChecked());
    EXPECT_EQ(f.VerzioKiiras->text().toStdString(), "Kézi indítás");

    ui->expectAsk("Valóban szeretné a bértáblák frissítését?", false);
    f.CBjogcimFriss->setChecked(true);
    f.CBjogcimFrissClick();
    EXPECT_FALSE(f.CBjogcimFriss->isChecked());
    ui->expectAsk("újraépítheti a céges alap jogcímlistát", true);
    f.CBujlista->setChecked(true);
    f.CBujlistaClick();
    EXPECT_TRUE(f.CBujlista->isChecked());

    f.RendbenGombClick();
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
    EXPECT_EQ(f.MegseGomb->text().toStdString(), "Bezárás");
    EXPECT_EQ(f.EfileNev->text().toStdString(), "A frissítés befejeződött");
    f.FormClose();
    EXPECT_TRUE(f.RendbenGomb->isEnabled());
    EXPECT_EQ(f.MegseGomb->text().toStdString(), "Mégse");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(AdatTeszt, UpdateFormShowsTheVersionsAndRefusesAMissingList) {
    cegEv();
    ProgramDatum = "2025.04.14";
    TSajatFTPform f;
    f.allapot.LabelNet = "25.05.0101 verzió";
    f.FormActivate();
    EXPECT_EQ(f.LabelNet->text().toStdString(), "25.05.0101 verzió letölthető!");
    EXPECT_EQ(f.LabelLocal->text().toStdString(), "25.04.0414 verzió telepítve");
    EXPECT_EQ(f.Label2->text().toStdString(), "Internet - SERVER 1.");
    ui->expectMessage("Nincs letölthető fájl lista.");
    f.LetoltesGombClick();
    EXPECT_FALSE(f.LetoltesGomb->isEnabled());
    EXPECT_EQ(f.MegseGomb->text().toStdString(), "&Mégse");
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
