// The backup form and the reminder offscreen: what lives in the forms.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "maintenance/backup/Mentes.h"
#include "maintenance/ui/MForm.h"
#include "maintenance/ui/MentFigyForm.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

TEST_F(AdatTeszt, BackupFormShowsTheRememberedFolderAndOffersTheMailButtons) {
    cegEv();
    makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
    writeFile(mentesUtvonalFajl(), "/media/pendrive\r\n");
    TMForm f;
    f.FormActivate();
    EXPECT_EQ(f.EUtvonal->text().toStdString(), "/media/pendrive");
    for (QPushButton* g : {f.MailUgyfelszolgalatnak, f.EmailbolGomb, f.MailbeGomb})
        EXPECT_TRUE(g->isEnabled());

    f.EUtvonal->setText(" /media/masik/ ");
    f.EUtvonalExit();
    EXPECT_EQ(f.EUtvonal->text().toStdString(), "/media/masik");
    EXPECT_EQ(readFile(mentesUtvonalFajl()), "/media/masik\r\n");

    ui->expectAsk("Ragaszkodik a beállításhoz?", false);
    f.CBdcf->setChecked(true);
    f.CBdcfClick();
    EXPECT_FALSE(f.CBdcf->isChecked());
}

TEST_F(AdatTeszt, ReminderSaysNeverWithoutAPackage) {
    cegEv();
    ZorqYrek.adosz.set("12345678-2-41");
    TMentFigyForm f;
    f.FormActivate();
    EXPECT_EQ(f.MikoriLabel->text().toStdString(), "soha");
}

}  // namespace
}  // namespace lbx::test
