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

// The three lines read as one sentence: with a package its time, without
// one "soha" in a sentence of its own.
TEST_F(AdatTeszt, ReminderSaysNeverWithoutAPackage) {
    cegEv();
    ZorqYrek.adosz.set("12345678-2-41");
    TMentFigyForm f;
    const auto mondat = [&] {
        return (f.Label3->text() + " " + f.MikoriLabel->text() + " " + f.Label2->text())
            .toStdString();
    };
    f.FormActivate();
    EXPECT_EQ(mondat(), "Ön még soha nem készített biztonsági mentést!");

    makeFolders(szintKonyvtar(Szint::C));
    writeFile(szintUtvonal(Szint::C, "csomag.dcf"), "x");
    f.FormActivate();
    EXPECT_EQ(mondat().substr(0, 16), "Ön legutóbb 20");
    EXPECT_TRUE(mondat().ends_with(" időpontban készített biztonsági mentést!")) << mondat();
}

}  // namespace
}  // namespace lbx::test
