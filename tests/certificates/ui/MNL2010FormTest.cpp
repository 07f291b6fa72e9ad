// The job-seeker dialog offscreen: the filling of every showing, leaving the
// start date recomputing the figures only for a relationship begun before
// the year, "Rendben" with a zero base pay, "Mégse"; and the routines the
// menu's income certificate runs without a window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "certificates/termination/Allaskeresesi.h"
#include "certificates/ui/termination/AllaskeresesiUrlapok.h"
#include "certificates/ui/termination/MNL2010Form.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/ui/Vezerlok.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Checks how the job-seeker dialog trades values with the global MNL2010mezok: accepting copies
// the fields into it, cancelling leaves it as the opening did. The figures come from files of two
// years, so a test first adjusts the records in memory, then calls kiiras to write and load them,
// and only then opens the dialog. Steps run inside the modal loop; the handed back values are
// checked after it. Messages and questions are scripted ahead on the test user interface.
constexpr const char* JAVITSUK = "Nem adott meg szerződés szerinti alapbért! Javítsuk?";

class MNL2010FormTeszt : public KilepoTeszt {
  protected:
    QWidget szulo;
    // The previous year's records, kept apart from ev because they are written to a folder of
    // their own.
    CegEv tavaly;

    void SetUp() override {
        KilepoTeszt::SetUp();
        allaskeresesiUrlapokRegisztralasa(&szulo);
        // The previous year whole: 100 000 of base in each month.
        for (int ho = 1; ho <= 12; ++ho) {
            BJtype b = berjRekord(KILEPO_SSZ, 1, 1, 1);
            b.TBalapUj = 100000;
            b.TBjarUj = 18500;
            // The month itself is the index, from 1 to 12.
            tavaly.berj[ho].push_back(b);
            tavaly.hmid[ho].push_back(hmiHonap(KILEPO_SSZ, 1, 1, 1, ho));
        }
        tavaly.dolgozok.push_back(dolgozo());
    }
    // Writes both years and loads them. The base pay goes into the pay table of the current year,
    // the previous year's months go into the 2024 folder, and betoltes comes last, when both are
    // on disk. Changes made to the records after this call do not reach the files.
    void kiiras(double alapber) {
        JRtype ber = berdSor(KILEPO_SSZ, 1, 1, 1, "1101", 0);
        ber.erteke = alapber;
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), std::vector<JRtype>{ber});
        gyujtesElott();
        tavaly.mindenHonap();
        tavaly.iras(adatEvKonyvtar("2024"));
        betoltes();
    }
    static TMNL2010Form* dialogus() {
        return qobject_cast<TMNL2010Form*>(QApplication::activeModalWidget());
    }
    static int megnyitas() { return UrlapMegnyitas("TMNL2010Form").ok ? 1 : 0; }
    static QString qs(const char* s) { return QString::fromUtf8(s); }
    void kesz() { EXPECT_TRUE(ui->done()) << ui->report(); }
};

TEST_F(MNL2010FormTeszt, ShowingFillsTheFiguresAndLeavingTheStartDateRecomputesThem) {
    kiiras(350000);
    // Left in the global on purpose: the showing has to empty it, as the loop over MaskEdit
    // checks.
    MNL2010mezok.MaskEdit[0] = "2024.06.01";  // a former showing's leave
    const int ok = modalFuttatas(megnyitas, [] {
        TMNL2010Form* f = dialogus();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->E6honap->hasFocus());
        EXPECT_EQ(f->E6honap->text(), qs("Bérszámfejtő"));
        EXPECT_EQ(f->E6FEOR->text(), qs("4121"));
        EXPECT_EQ(mezoSzoveg(f->EKezdonap), "2024.01.01");
        // Twelve months of 100000 each, from the records built in SetUp.
        EXPECT_EQ(f->EJarAlap->text(), qs("1200000"));
        EXPECT_EQ(f->Ehonapszam->text(), qs("12,00"));
        EXPECT_EQ(f->Ealapber->text(), qs("350000"));
        for (QLineEdit* m : f->MaskEdit) EXPECT_EQ(mezoSzoveg(m), URES_DATUM);
        mezoBeallitas(f->EKezdonap, "2024.07.01");
        // Setting a field from code does not make Qt emit editingFinished, so the leaving of the
        // field is signalled by hand.
        emit f->EKezdonap->editingFinished();
        // From July to December six months are left: 6 * 100000.
        EXPECT_EQ(f->EJarAlap->text(), qs("600000"));
        EXPECT_EQ(f->Ehonapszam->text(), qs("6,00"));
        mezoBeallitas(f->MaskEdit[0], "2024.08.01");
        f->RendbenGomb->click();
    });
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(MNL2010mezok.EKezdonap, "2024.07.01");
    EXPECT_EQ(MNL2010mezok.EJarAlap, "600000");
    EXPECT_EQ(MNL2010mezok.Ealapber, "350000");
    EXPECT_EQ(MNL2010mezok.MaskEdit[0], "2024.08.01");
    EXPECT_EQ(MNL2010mezok.MaskEdit[1], URES_DATUM);
    kesz();
}

TEST_F(MNL2010FormTeszt, StartDateOfARelationshipBegunThisYearRecomputesNothing) {
    // Must precede kiiras, which writes the relationship out. With an entry in 2025 the
    // relationship has no part in the previous year.
    jogviszony().belep.set("2025.01.01");
    kiiras(350000);
    const int ok = modalFuttatas(megnyitas, [] {
        TMNL2010Form* f = dialogus();
        ASSERT_NE(f, nullptr);
        // A figure no calculation on this data would give, so a recomputation could not go
        // unnoticed.
        f->EJarAlap->setText(qs("123"));
        mezoBeallitas(f->EKezdonap, "2024.07.01");
        emit f->EKezdonap->editingFinished();
        EXPECT_EQ(f->EJarAlap->text(), qs("123"));
        f->MegseGomb->click();
    });
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(MNL2010mezok.EJarAlap, "");  // cancelled: nothing handed back
    kesz();
}

TEST_F(MNL2010FormTeszt, ZeroBasePayAsksAndYesKeepsTheDialogOpenAtTheBasePay) {
    kiiras(0);
    // The answers are used in order: Yes to the first click keeps the dialog open, No to the
    // second accepts the zero.
    ui->expectAsk(JAVITSUK, true).expectAsk(JAVITSUK, false);
    const int ok = modalFuttatas(megnyitas, [] {
        TMNL2010Form* f = dialogus();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Ealapber->text(), qs("0"));
        f->RendbenGomb->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->Ealapber->hasFocus());
        f->RendbenGomb->click();  // No: taken as it is
    });
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(MNL2010mezok.Ealapber, "0");
    kesz();
}

// The amounts printed on the certificate are forint amounts: "250.000" typed
// into either is refused by "Rendben" with the field's name, the dialog stays
// open with the focus on the field; the months take a decimal comma or dot.
TEST_F(MNL2010FormTeszt, AnAmountWithADotGroupingTheThousandsIsRefused) {
    kiiras(350000);
    const int ok = modalFuttatas(megnyitas, [this] {
        TMNL2010Form* f = dialogus();
        ASSERT_NE(f, nullptr);
        for (QLineEdit* e : {f->EJarAlap, f->Ealapber}) {
            // Saved and put back at the end of the pass; otherwise the first field's bad amount
            // would still be there when the second field is tried, and would be refused in its
            // place.
            const QString elotte = e->text();
            e->setFocus(Qt::OtherFocusReason);
            // Selecting the old text lets the typed keys replace it instead of being added to it.
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("250.000"));
            ui->expectMessage(e == f->EJarAlap ? "Járulékalap összege: a „250.000” nem egyértelmű"
                                               : "díjazás összege: a „250.000” nem egyértelmű");
            f->RendbenGomb->click();
            // Checked within the pass, so a message that did not come is tied to the field that
            // should have caused it.
            kesz();
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), e);
            e->setText(elotte);
        }
        // The same dot is accepted here, and the text is handed back as typed, not rewritten with
        // a comma.
        f->Ehonapszam->setText(qs("11.5"));
        f->RendbenGomb->click();
    });
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(MNL2010mezok.EJarAlap, "1200000");
    EXPECT_EQ(MNL2010mezok.Ealapber, "350000");
    EXPECT_EQ(MNL2010mezok.Ehonapszam, "11.5");
    kesz();
}

TEST_F(MNL2010FormTeszt, MenuRoutinesFillTheBasePayAndPrintTheIncomeCertificateCopies) {
    kiiras(410000);
    // The copy folder of 2024 is made beforehand for the print that follows.
    makeFolders(masolatEvKonyvtar("2024"));
    // Fills only the global; no dialog is opened, so there is no modal run around it.
    EXPECT_TRUE(RutinFuttatas("TMNL2010Form.AlapbertKeres"));
    EXPECT_EQ(MNL2010mezok.Ealapber, "410000");
    NyomtatasKezdes();
    EXPECT_TRUE(RutinFuttatas("TKilepoForm.UjEgbiztIgazolas", {{"mit", "2"}}));
    NyomtatasVege();
    const std::string s = toUtf8(nyomtatas());
    // The parameter "2" asks for two copies, so the title and the dated line are each found twice
    // in one print text.
    EXPECT_EQ(elofordulas(s, "Jövedelemigazolás egészségbiztosítási ellátás"), 2u);
    EXPECT_EQ(elofordulas(s, "     Budapest, 2025.06.10 "), 2u);  // the company's town, today
    // The base pay of 410000 is printed with an apostrophe between the thousands.
    EXPECT_NE(s.find("havi jövedelem:        410'000 Ft"), std::string::npos);
    kesz();
}

}  // namespace
}  // namespace lbx::test
