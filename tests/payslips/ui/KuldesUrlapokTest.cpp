// The mail settings, payslip mail and PDF export forms offscreen: the
// close question, the proposed ports, a refused port keeping the form open,
// the month chosen on activation and what a PDF run hands back to the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>
#include <filesystem>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/ui/NyomtForm.h"
#include "payslips/mail/BerlapMailFuttatas.h"
#include "payslips/mail/SMTPbeallitas.h"
#include "payslips/pdf/BerlapLista.h"
#include "payslips/pdf/BerlapPdf.h"
#include "payslips/ui/BerLapokEgyediPDFform.h"
#include "payslips/ui/BerlapMailForm.h"
#include "payslips/ui/SMTPbeallForm.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"
#include "tests/support/ui/Modal.h"

using namespace lbx;

namespace {

// Drives three Qt forms with no user present: each test sets widgets and presses buttons from
// code, while `ui` holds the questions and messages due, each queued before the step that brings
// it up. `ui->done()` then tells whether they came. The forms work on a company year the fixture
// prepares; the PDF tests fill it through `CegEv` and `iras()`, which must run before a form or
// `berlapListaBetoltes` reads the records. Two PDF tests put a plain file writer in place of the
// printer, and the last one runs the real print pipeline and counts the pages.
class KuldesUrlapok : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        test::szabvanyosFajlnevek();
        test::makeFolders(masolatEvKonyvtar(EvSzam));
        CONFIGnullazas();
        // The hook gets an empty function, so no test spends time in it.
        setBerlapAlvas([](int) {});
    }
};

TEST_F(KuldesUrlapok, SettingsFormAsksOnlyWhenClosedUnsaved) {
    TSMTPbeallForm f;
    f.show();
    EXPECT_EQ(f.ESMTPhostport->text(), "587");
    EXPECT_EQ(f.CBtitkosit->currentText(), QString::fromUtf8(TITKOSITAS_NELKUL));
    EXPECT_EQ(f.CBhitelesites->currentText(), "Normál jelszó");
    f.CBkapcsolat->setCurrentIndex(1);
    // `setCurrentIndex` alone does not send `activated`, which Qt keeps for a user's choice, so
    // the test sends it by hand to get the port proposed. The tooltip checked below needs no such
    // signal.
    emit f.CBkapcsolat->activated(1);
    EXPECT_EQ(f.ESMTPhostport->text(), "465");
    f.CBtitkosit->setCurrentIndex(1);
    EXPECT_EQ(f.CBtitkosit->toolTip(), QString::fromUtf8(TITKOSITAS_ZIP));

    // The answer is no, so the form must stay open with its edits; the steps after this go on with
    // the same form.
    ui->expectAsk("Egészen biztosan kilép a módosítások tárolása nélkül?", false);
    f.MegseGomb->click();
    EXPECT_TRUE(f.isVisible());
    // The stored record as it stands before the refused save. 70000 is above 65535, so the save
    // must leave these bytes unchanged as well as keep the form open.
    const std::string elotte = test::readFile(szintUtvonal(Szint::C, "EMC2.DTA"));

    f.ESMTPhostport->setText("70000");
    ui->expectMessage("nem 1 és 65535 közötti egész szám");
    f.RogzitesGomb->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(test::readFile(szintUtvonal(Szint::C, "EMC2.DTA")), elotte);

    f.ESMTPhostport->setText("465");
    f.EMailKuldoNev->setText("  Árvíztűrő Ügyintéző ");
    // No question is queued for this press: closing by a successful save must not ask about
    // unsaved changes.
    f.RogzitesGomb->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ui->done()) << ui->report();
    const SMTPbeallMezok m = SMTPbeallBetoltes();
    // The sender name comes back without its outer blanks and with plain letters for the accented
    // ones: "  Árvíztűrő Ügyintéző " gives "Arvizturo Ugyintezo".
    EXPECT_EQ(m.EMailKuldoNev, "Arvizturo Ugyintezo");
    EXPECT_EQ(m.ESMTPhostport, "465");
    EXPECT_EQ(m.CBtitkosit, 1);
    EXPECT_EQ(m.CBkapcsolat, 1);

    // A stored choice that names no entry shows an empty box.
    SMTPbeallMezok ures = m;
    ures.CBtitkosit = 5;
    ASSERT_TRUE(SMTPbeallMentes(ures));
    // The same form object is shown a second time, so this also checks that showing it loads the
    // stored settings anew instead of keeping the earlier choice.
    f.show();
    EXPECT_EQ(f.CBtitkosit->currentIndex(), -1);
    ui->expectAsk("Egészen biztosan kilép", true);
    f.MegseGomb->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(KuldesUrlapok, MailFormOpensOnThePreviousMonthAfterTheNotice) {
    struct Eset {
        const char* mai;
        int honap;
    };
    // The index expected is the month of the date less one: 04 gives 3, and 01 gives 0 rather than
    // wrapping round to December.
    for (const Eset& e : {Eset{"2025.01.20", 0}, Eset{"2025.04.03", 3}}) {
        // Has to be set before the form is shown, since the month is chosen from it.
        MaiDatum = e.mai;
        TBerlapMailForm f;
        ui->expectMessage("bizalmas információk");
        f.show();
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(f.CBhonap->currentIndex(), e.honap);
        EXPECT_EQ(f.CBnyelv->currentText(), "Magyar");
        EXPECT_EQ(f.ETervUtalasNap->displayText(), "    .  .  ");
        EXPECT_TRUE(f.Label1->text().endsWith("Bruttó E-mail cím"));
        EXPECT_EQ(f.Lista->count(), 0);
        f.close();
    }
}

TEST_F(KuldesUrlapok, PdfFormRunsTheTickedLinesAndReloadsTheList) {
    test::CegEv ev;
    // Two employees with two payslip records each in month 3: four lines when listed singly, two
    // when grouped by employee.
    for (Integer ssz : {12, 13}) {
        ev.dolgozok.push_back(test::nevesDolgozo(ssz, ssz == 12 ? "Kovács" : "Nagy", "János"));
        ev.jogviszonyok.push_back(test::jogviszonyRekord(ssz, 1, 0, "2024.03.01"));
        ev.munkaadatok.push_back(test::munkaadatRekord(ssz, 1, 1, "2024.03.01"));
        for (Integer h : {1, 2}) {
            ev.berj[3].push_back(test::berjRekord(ssz, 1, 1, h));
            ev.hmid[3].push_back(test::hmiHonap(ssz, 1, 1, h, 3));
        }
    }
    ev.iras();
    const std::string mappa = dir->path() + "/ki";
    test::makeFolders(mappa);
    // Copies the print file's text to the PDF's path and reports success, so this test checks the
    // choice of lines, the file names and the messages without drawing anything.
    setPdfKeszito([](const std::string& ut) {
        test::writeFile(ut, test::readFile(NyomtatFile.path()));
        return true;
    });
    MaiDatum = "2025.04.03";
    TBerLapokEgyediPDFform f;
    f.show();
    ASSERT_EQ(f.Lista->count(), 4);
    f.EUtvonal->setText(QString::fromStdString(mappa + "/"));
    // Called directly, because setting the text from code moves no focus out of the field. It
    // drops the closing slash, so the file names are built on the bare folder.
    f.EUtvonalExit();
    EXPECT_EQ(f.EUtvonal->text().toStdString(), mappa);
    f.CBegyben->click();
    ASSERT_EQ(f.Lista->count(), 2);
    EXPECT_TRUE(f.Label1->text().startsWith(" SSz. JV. JVM  DB"));
    // Clears every tick first, so that the count of 1 in the message can come only from the line
    // ticked next.
    f.SenkitGombClick();
    f.Lista->item(0)->setCheckState(Qt::Checked);
    ui->expectMessage("1 db PDF készítése megtörtént.");
    f.KuldesGomb->click();
    EXPECT_TRUE(ui->done()) << ui->report();
    // The accented letters are left out of the file name, not replaced: Kovács János gives
    // KovcsJnos. Employee 12 and relationship 1 are padded to four digits, and the month is March
    // for a date in April.
    EXPECT_TRUE(std::filesystem::exists(mappa + "/KovcsJnos(0012-0001)2025_Marcius.pdf"));
    // Still two lines, so the list is grouped as before the run, and the line that was made keeps
    // its tick.
    EXPECT_EQ(f.Lista->count(), 2);
    EXPECT_EQ(f.Lista->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(f.Lista->item(0)->text().contains("***"));

    // A folder that does not exist and is not created: nothing is made.
    f.EUtvonal->setText(QString::fromStdString(mappa + "/nincs"));
    // Refusing the folder must end the press: the second message names the path, and no message
    // about finished PDFs is queued.
    ui->expectAskYes("nem létezik! Létrehozzam?", false);
    ui->expectMessage("\"" + mappa + "/nincs\" nem létezik");
    f.KuldesGomb->click();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_FALSE(std::filesystem::exists(mappa + "/nincs"));
}

// A second press of the start button while the PDFs are made is no second
// run: the form's buttons are off for the run's length and on again after.
TEST_F(KuldesUrlapok, ThePdfRunHoldsItsButtonsSoASecondPressMakesNoSecondRun) {
    test::CegEv ev;
    for (Integer ssz : {12, 13}) {
        ev.dolgozok.push_back(test::nevesDolgozo(ssz, ssz == 12 ? "Kovács" : "Nagy", "János"));
        ev.jogviszonyok.push_back(test::jogviszonyRekord(ssz, 1, 0, "2024.03.01"));
        ev.munkaadatok.push_back(test::munkaadatRekord(ssz, 1, 1, "2024.03.01"));
        ev.berj[3].push_back(test::berjRekord(ssz, 1, 1, 1));
        ev.hmid[3].push_back(test::hmiHonap(ssz, 1, 1, 1, 3));
    }
    ev.iras();
    const std::string mappa = dir->path() + "/ki";
    test::makeFolders(mappa);
    setPdfKeszito([](const std::string& ut) {
        test::writeFile(ut, test::readFile(NyomtatFile.path()));
        return true;
    });
    MaiDatum = "2025.04.03";
    TBerLapokEgyediPDFform f;
    f.show();
    ASSERT_EQ(f.Lista->count(), 2);
    f.EUtvonal->setText(QString::fromStdString(mappa));
    f.EUtvonalExit();
    // Without an active window `focusWidget()` would not report the button. The focus matters
    // because Qt moves it off a button that gets disabled, and the last check wants it back there
    // after the run.
    QApplication::setActiveWindow(&f);
    f.KuldesGomb->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), f.KuldesGomb);
    bool kattintva = false;
    std::vector<std::string> kozben;  // buttons on while the run went
    // The run moves the list's current row as it works, which gives the test a way into the middle
    // of it. If that stopped, `kattintva` would stay false and the test would fail rather than
    // pass unnoticed.
    QObject::connect(f.Lista, &QListWidget::currentRowChanged, &f, [&] {
        // The row changes more than once in a run; only the first change looks at the buttons and
        // presses again.
        if (kattintva) return;
        kattintva = true;
        for (QPushButton* g : {f.KuldesGomb, f.SenkitGomb, f.BezarasGomb})
            if (g->isEnabled()) kozben.push_back(g->text().toStdString());
        test::ablakKattintas(f.KuldesGomb);
    });
    ui->expectMessage("2 db PDF készítése megtörtént.");  // once
    // The test ticks nothing itself: the list comes up with its lines ticked, so both are made.
    f.KuldesGomb->click();
    EXPECT_TRUE(kattintva);
    // `front()` is reached only when the check fails, that is when the list has an entry; gtest
    // does not evaluate the streamed text of a check that holds.
    EXPECT_TRUE(kozben.empty()) << kozben.front();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(f.KuldesGomb->isEnabled());
    EXPECT_TRUE(f.BezarasGomb->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.KuldesGomb);
}

TEST_F(KuldesUrlapok, TheGroupedLineGivesOneRealPdfWithAPagePerPayslip) {
    test::CegEv ev;
    ev.dolgozok.push_back(test::nevesDolgozo(12, "Kovács", "János"));
    ev.jogviszonyok.push_back(test::jogviszonyRekord(12, 1, 0, "2024.03.01"));
    ev.munkaadatok.push_back(test::munkaadatRekord(12, 1, 1, "2024.03.01"));
    for (Integer h : {1, 2}) {
        ev.berj[3].push_back(test::berjRekord(12, 1, 1, h));
        ev.hmid[3].push_back(test::hmiHonap(12, 1, 1, h, 3));
    }
    ev.iras();
    TNyomt nyomt;  // installs the PDF printer of the print pipeline
    const std::string mappa = dir->path() + "/valodi";
    test::makeFolders(mappa);
    // Grouped loading for month 3: the employee's two records become one line, hence one PDF of
    // two pages.
    auto sorok = berlapListaBetoltes(3, true, false);
    ASSERT_EQ(sorok.size(), 1u);
    ui->expectMessage("1 db PDF készítése megtörtént.");
    BerlapPdfParameterek p;
    p.honap = 3;
    ASSERT_EQ(PDFfeldolgozas(mappa, sorok, p), 1);
    EXPECT_TRUE(ui->done()) << ui->report();
    const std::string pdf = mappa + "/KovcsJnos(0012-0001)2025_Marcius.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string parancs = "/usr/bin/pdfinfo '" + pdf + "' | grep '^Pages:'";
    std::FILE* f = ::popen(parancs.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char sor[128] = {0};
    // The result is kept and checked only after `pclose`, so the pipe is closed even when grep
    // found no line and nothing was read.
    const bool olvasott = std::fgets(sor, sizeof sor, f) != nullptr;
    ::pclose(f);
    ASSERT_TRUE(olvasott);
    EXPECT_EQ(std::string(sor), "Pages:           2\n");
}

}  // namespace
