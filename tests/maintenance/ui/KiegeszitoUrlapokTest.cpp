// The code replacement, frame hours, notice and text forms offscreen: what
// lives in the forms.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/files/Globalis.h"
#include "maintenance/ui/codes/JCSform.h"
#include "maintenance/ui/notices/ErtesitoFormok.h"
#include "masterdata/payitems/JRfajlok.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class KiegeszitoUrlapok : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        MaiDatum = "2025.04.10";
        setFixedNow(DateTime{2025, 4, 10, 9, 30, 5});
    }
};

TEST_F(KiegeszitoUrlapok, CodeFormRefusesAnUnknownCodeAndTiesTicksToTheirRelationships) {
    CegEv ev;
    ev.dolgozok = {dolgozoRekord(7), dolgozoRekord(12345)};
    ev.jogviszonyok = {jogviszonyRekord(7, 1, 1, "2025.01.01"),
                       jogviszonyRekord(12345, 10, 1, "2025.01.01")};
    ev.iras();
    rekordokIrasa(cegesJogcimFajl(), std::vector<JRtype>{berdSor(0, 0, 0, 0, "1101", 0)});
    TJCSform f;
    f.FormActivate();
    ASSERT_EQ(f.Lista->count(), 2);
    EXPECT_FALSE(f.RendbenGomb->isEnabled());

    QTest::keyClicks(f.Edit1, "ab");
    EXPECT_EQ(f.Edit1->text().toStdString(), "AB");
    f.Edit2->setText("9999");
    ui->expectMessage("Nem létező kód van megadva célként!");
    f.KodEllenorzes();
    EXPECT_EQ(f.Edit2->text().toStdString(), "");
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
    f.Edit2->setText("1101");
    f.KodEllenorzes();
    EXPECT_TRUE(f.RendbenGomb->isEnabled());

    f.Lista->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.adatok().jeloltek, (std::set<std::pair<Integer, Integer>>{{12345, 10}}));
    f.Button1Click();
    EXPECT_EQ(f.adatok().jeloltek.size(), 2u);
    f.Button2Click();
    EXPECT_TRUE(f.adatok().jeloltek.empty());
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Codes fill the whole code field: an 8-character code typed or chosen with
// F1 (which sets the text) is replaced whole.
TEST_F(KiegeszitoUrlapok, CodeFormReplacesAnEightCharacterCode) {
    CegEv ev;
    ev.dolgozok = {dolgozoRekord(7)};
    ev.jogviszonyok = {jogviszonyRekord(7, 1, 1, "2025.01.01")};
    ev.berd[3] = {berdSor(7, 1, 1, 1, "11021234", 100), berdSor(7, 1, 1, 1, "1102123", 200)};
    ev.iras();
    rekordokIrasa(cegesJogcimFajl(), std::vector<JRtype>{berdSor(0, 0, 0, 0, "1101123", 0),
                                                         berdSor(0, 0, 0, 0, "11011234", 0)});
    TJCSform f;
    f.FormActivate();
    ASSERT_EQ(f.Lista->count(), 1);
    QTest::keyClicks(f.Edit1, "11021234");
    EXPECT_EQ(f.Edit1->text().toStdString(), "11021234");
    f.Edit2->setText("11011234");
    EXPECT_EQ(f.Edit2->text().toStdString(), "11011234");
    f.CBkezd->setCurrentIndex(3);
    f.CBvege->setCurrentIndex(3);
    f.KodEllenorzes();
    ASSERT_TRUE(f.RendbenGomb->isEnabled());
    f.Lista->item(0)->setCheckState(Qt::Checked);
    ui->expectAsk("Biztosan indíthatom?", true)
        .expectMessage("Parancs végrehajtva a tárolt adatokon. 1 csere történt.");
    f.RendbengombClick();
    const std::vector<JRtype> sorok =
        rekordokOlvasasa<JRtype>(szintUtvonal(Szint::Y, "BERD03.DTA"));
    ASSERT_EQ(sorok.size(), 2u);
    EXPECT_EQ(sorok[0].kod.get(), "11011234");
    EXPECT_EQ(sorok[1].kod.get(), "1102123 ");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(KiegeszitoUrlapok, FrameFormStartsFromTheWorkingMonthBehindItsLatch) {
    TJVMoraBeallForm f;
    f.FormActivate();
    EXPECT_EQ(f.CBkezdoHo->currentIndex(), 4);
    EXPECT_EQ(f.CBzaroHo->currentIndex(), 4);
    EXPECT_EQ(f.Eoraszam->text().toStdString(), "160");
    EXPECT_TRUE(f.CBujkent->isChecked());
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
    f.CBbiztos->setChecked(true);
    EXPECT_TRUE(f.RendbenGomb->isEnabled());
    f.EMKido->setText("3");
    EXPECT_FALSE(f.CBbiztos->isChecked());
    EXPECT_FALSE(f.RendbenGomb->isEnabled());

    ui->expectAsk("Egészen biztosan a régit szeretné átírni", false);
    f.CBujkent->click();
    EXPECT_TRUE(f.CBujkent->isChecked());
    ui->expectAsk("Egészen biztosan a régit szeretné átírni", true);
    f.CBujkent->click();
    EXPECT_FALSE(f.CBujkent->isChecked());
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(KiegeszitoUrlapok, EkhoWarningTakesOnlyIgenOnEnter) {
    TEKHOfigyForm f;
    f.FormActivate();
    EXPECT_EQ(f.Edit1->text().toStdString(), "Nem");
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    EXPECT_FALSE(f.ok);
    EXPECT_FALSE(fileExists(szintUtvonal(Szint::Y, "ekhofigyelm.dta")));

    f.FormActivate();
    f.Edit1->setText("igen");
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(readFile(szintUtvonal(Szint::Y, "ekhofigyelm.dta")), "2025.04.10 09:30:05\r\n");
}

TEST_F(KiegeszitoUrlapok, AnnouncementButtonWritesItsMarker) {
    TAkciosForm f;
    f.FormActivate();
    f.BitBtn1->click();
    EXPECT_EQ(readFile(ProgramKonyvtar + "/akc2501.dta"), std::string("\xC5\x09\0\0", 4));
}

TEST_F(KiegeszitoUrlapok, TextFormShowsTheFileAndAnEmptiedEditorDeletesIt) {
    writeFile(szintUtvonal(Szint::C, "zaradek.txt"), "\xC1rv\xEDzt\xFBr\xF5\r\nm\xE1sodik\r\n");
    TEgyebForm f;
    f.filenev = "zaradek.txt";
    f.FormActivate();
    EXPECT_EQ(f.ListBox1->toPlainText().toStdString(), "Árvíztűrő\nmásodik");
    f.ListBox1->setPlainText("Új sor");
    f.RogzitesGombClick();
    EXPECT_EQ(readFile(szintUtvonal(Szint::C, "zaradek.txt")), "\xDAj sor\r\n");
    f.ListBox1->clear();
    f.RogzitesGombClick();
    EXPECT_FALSE(fileExists(szintUtvonal(Szint::C, "zaradek.txt")));
}

TEST_F(KiegeszitoUrlapok, MessageFormRemembersNamesAndWritesTheMessage) {
    TFTPkomm f;
    f.FormActivate();
    f.EKinek->setText(" Kiss Péter ");
    f.EKinekExit();
    f.Uzenet->setPlainText("Első\nMásodik");
    f.KuldesGombClick();
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(readFile(szintUtvonal(Szint::C, "UZENET.TXT")),
              "KINEK: Kiss P\xE9ter\r\nKITOL: \r\nEls\xF5\r\nM\xE1sodik\r\n");
    f.FormActivate();
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.EKinek->text().toStdString(), "Kiss Péter");
}

}  // namespace
}  // namespace lbx::test
