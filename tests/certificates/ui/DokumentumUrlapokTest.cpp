// The forms of the yearly and periodic documents offscreen: what each
// showing sets, the options following the clicks, Enter on the calendar's
// list printing the current line, printing of the periodic certificates
// enabled only by a load that finds lines, and the representative stored
// when its field is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "certificates/attendance/JelenletiIv.h"
#include "certificates/schoolstart/Munkig.h"
#include "certificates/ui/DokumentumUrlapok.h"
#include "certificates/ui/attendance/JelNyForm.h"
#include "certificates/ui/calendar/FoglNaptForm.h"
#include "certificates/ui/schoolstart/MunkigForm.h"
#include "certificates/ui/simplified/EFOidoszakiForm.h"
#include "core/ui/Vezerlok.h"
#include "platform/Codepage.h"
#include "platform/RecordingCanvas.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Registers the document forms once per test with szulo as parent, then opens them by name. Each
// callback runs while its form is modal and must close it at the end. Tests write their files
// before opening, since the forms read them when shown.
class DokumentumUrlapokTeszt : public KilepoTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        KilepoTeszt::SetUp();
        dokumentumUrlapokRegisztralasa(&szulo);
    }
    // The cast gives null for a form of another class, so a wrong name passed to megnyitas fails
    // at the assertion and not on a field access.
    template <class F>
    static F* dialogus() {
        return qobject_cast<F*>(QApplication::activeModalWidget());
    }
    static int megnyitas(const char* urlap) { return UrlapMegnyitas(urlap).megnyilt ? 1 : 0; }
};

TEST_F(DokumentumUrlapokTeszt, AttendanceSheetShowsTheMonthAndKeepsTheOptions) {
    iras();
    // The option file is one byte long here, shorter than the three bytes the form writes itself.
    // The first option is read as on, and CBnapOssz, which has no byte, as off.
    writeFile(jelenleti::opcioFajl(), std::string("\x01", 1));
    ui->expectMessage("Súlyos hiba!");  // relationship 9 without employee
    modalFuttatas([] { return megnyitas("TJelNyForm"); },
                  [this] {
                      auto* f = dialogus<TJelNyForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(f->CBHonap->currentIndex(), 6);
                      EXPECT_TRUE(f->CBalairas->isChecked());
                      EXPECT_FALSE(f->CBnapOssz->isChecked());
                      EXPECT_EQ(f->JVlista->count(), 6);
                      f->CBnapOssz->click();
                      // The click alone rewrites the file, before any printing. The length 3 is
                      // needed because the last byte is zero: built from the literal alone, the
                      // string would end after two bytes.
                      EXPECT_EQ(readFile(jelenleti::opcioFajl()), std::string("\x01\x01\x00", 3));
                      f->JVlista->item(0)->setCheckState(Qt::Checked);
                      f->RendbenGomb->click();
                      EXPECT_EQ(elonezetek(), 1);
                      EXPECT_NE(toUtf8(nyomtatas()).find("Vezető aláírása"), std::string::npos);
                      f->MegseGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(DokumentumUrlapokTeszt, EnterOnTheCalendarListPrintsTheCurrentLine) {
    iras();
    ui->expectMessage("Súlyos hiba!");
    // This form asks for a printer and draws on a canvas, so the test counts canvases instead of
    // previews.
    ui->expectPrinter("", PrinterChoice{});
    int lapok = 0;
    modalFuttatas([] { return megnyitas("TFoglNaptForm"); },
                  [&] {
                      auto* f = dialogus<TFoglNaptForm>();
                      ASSERT_NE(f, nullptr);
                      // Has to be replaced before the key press, so that the drawing goes to a
                      // recording canvas. The counter rises once per canvas created, not per page.
                      f->vaszonGyar = [&](const PrinterChoice&) -> std::unique_ptr<PrinterCanvas> {
                          ++lapok;
                          return std::make_unique<RecordingCanvas>();
                      };
                      f->JVlista->setCurrentRow(1);
                      // Enter does two things: it ticks the current line, checked next, and starts
                      // the print without a click on any button.
                      billentyu(f->JVlista, Qt::Key_Return);
                      EXPECT_EQ(f->JVlista->item(1)->checkState(), Qt::Checked);
                      EXPECT_EQ(lapok, 1);
                      f->BezarasGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(DokumentumUrlapokTeszt, PeriodicCertificatesPrintOnlyAfterALoadWithLines) {
    // Gives the employee simplified work on 10 and 11 June, with the days stored as text. It must
    // be set before iras() to reach the files.
    BJtype& b = ev.eredmeny(6, KILEPO_SSZ, 0);
    b.efjell = 3;
    b.efkezd.set("10");
    b.efvege.set("11");
    iras();
    modalFuttatas([] { return megnyitas("TEFOidoszakiForm"); },
                  [this] {
                      auto* f = dialogus<TEFOidoszakiForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(mezoSzoveg(f->EKezd), "2025.01.01");
                      EXPECT_EQ(mezoSzoveg(f->EVege), "2025.12.31");
                      EXPECT_EQ(mezoSzoveg(f->EDatum), "2025.06.10");
                      EXPECT_FALSE(f->NyomtatGomb->isEnabled());
                      EXPECT_TRUE(f->EKezd->hasFocus());
                      // Enter leads from the start date to the end date and on to the load button;
                      // it does not load by itself.
                      billentyu(f->EKezd, Qt::Key_Return);
                      EXPECT_TRUE(f->EVege->hasFocus());
                      billentyu(f->EVege, Qt::Key_Return);
                      EXPECT_TRUE(f->BetoltesGomb->hasFocus());
                      // A period from July on misses the June days, so the load finds no line and
                      // printing stays disabled.
                      mezoBeallitas(f->EKezd, "2025.07.01");
                      f->BetoltesGomb->click();
                      EXPECT_FALSE(f->NyomtatGomb->isEnabled());
                      // Starting on 1 June brings the two days into the period, giving one line
                      // and an enabled print button.
                      mezoBeallitas(f->EKezd, "2025.06.01");
                      f->BetoltesGomb->click();
                      ASSERT_EQ(f->Lista->count(), 1);
                      EXPECT_TRUE(f->NyomtatGomb->isEnabled());
                      f->Lista->item(0)->setCheckState(Qt::Checked);
                      f->NyomtatGomb->click();
                      EXPECT_EQ(elonezetek(), 1);
                      // The month of the result and the stored day 11 together give the printed
                      // date 2025.06.11.
                      EXPECT_NE(toUtf8(nyomtatas()).find("  2025.06.11"), std::string::npos);
                      f->MegseGomb->click();
                  });
}

TEST_F(DokumentumUrlapokTeszt, SchoolStartStoresTheRepresentativeAndNoKeepsTheFormOpen) {
    JVrek.JVtipus = 2;
    iras();
    ui->expectAsk("Biztosan képviselő nyomtatása nélkül kíván nyomtatni?", false);
    modalFuttatas([] { return megnyitas("TMunkigForm"); },
                  [this] {
                      auto* f = dialogus<TMunkigForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(f->Edit3->text(), QStringLiteral("5"));
                      EXPECT_EQ(f->ENev->text(), QStringLiteral("Fekete Ede"));
                      EXPECT_EQ(f->CBfajta->currentText(),
                                QStringLiteral("munkáltatói igazolás iskolakezdéshez"));
                      EXPECT_TRUE(f->CBkiadasCelja->hasFocus());
                      // The name is stored when the field loses the focus, so the field must have
                      // it first; setting the text alone would store nothing.
                      f->EKepviselo->setFocus();
                      f->EKepviselo->setText(QStringLiteral("  Dr. Kovács Ágnes "));
                      f->EDatum->setFocus();
                      // Read back through the loading function: the spaces around the name are
                      // gone.
                      EXPECT_EQ(munkig::KapviseloBetoltes(), "Dr. Kovács Ágnes");
                      // With the field empty, RendbenGomb asks whether to print without a
                      // representative. The scripted no must leave the form open and the preview
                      // count at 0.
                      f->EKepviselo->clear();
                      f->RendbenGomb->click();
                      EXPECT_TRUE(f->isVisible());
                      EXPECT_EQ(elonezetek(), 0);
                      f->MegseGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
