// The termination documents form offscreen: the defaults of every showing,
// the copy rule moving and locking the counts, "Rendben" printing what the
// counts ask and leaving the form open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/ui/termination/KilepoForm.h"
#include "certificates/ui/termination/KilepoUrlapok.h"
#include "core/records/Jogviszony.h"
#include "platform/Codepage.h"
#include "platform/ScriptedUi.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/KilepoForm.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Exercises the termination form in two ways: through its window, opened by the registry as a
// modal dialog, and through the registered contract that prints a certificate with no window. The
// fixture registers both after the base set-up has built the leaving employee. The window tests
// act on the widgets from inside the modal run, and the printed text is read back from the
// captured preview.
class KilepoFormTeszt : public KilepoTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        KilepoTeszt::SetUp();
        kilepoUrlapokRegisztralasa(&szulo);
    }
    static TKilepoForm* dialogus() {
        return qobject_cast<TKilepoForm*>(QApplication::activeModalWidget());
    }
    static std::vector<QLineEdit*> szamlalok(TKilepoForm* f) {
        // The counts that follow the copy number in this test. Edit7 is left out because it is
        // checked apart, for an EKHO relationship.
        return {f->Edit2, f->Edit3, f->Edit5, f->Edit6, f->Edit8, f->Edit9, f->Edit10};
    }
};

TEST_F(KilepoFormTeszt, ShowingSetsTheDefaultsAndTheCopyRuleMovesTheCounts) {
    // Set before the opening, so that the form meets an EKHO relationship when it applies the copy
    // rule.
    JVrek.EKHOs = 1;
    modalFuttatas([] { return UrlapMegnyitas("TKilepoForm").megnyilt ? 1 : 0; },
                  [] {
                      auto* f = dialogus();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(f->windowTitle(), QStringLiteral("Kilépő igazolások"));
                      EXPECT_TRUE(f->Edit1->hasFocus());
                      EXPECT_EQ(f->ENev->text(), QStringLiteral("Fekete Ede"));
                      EXPECT_TRUE(f->ENev->isReadOnly());
                      EXPECT_EQ(f->EHelyseg->text(), QStringLiteral("Budapest"));
                      EXPECT_EQ(f->Ekelt->text(), QStringLiteral("2025.06.10"));
                      EXPECT_TRUE(f->CBmunkaltatoi->isChecked());
                      EXPECT_FALSE(f->CBosszesJVM->isChecked());
                      // A copy number other than zero is written into the counts and locks them,
                      // so none can differ from it.
                      f->Edit1->setText(QStringLiteral("2"));
                      for (QLineEdit* e : szamlalok(f)) {
                          EXPECT_EQ(e->text(), QStringLiteral("2"));
                          EXPECT_FALSE(e->isEnabled());
                      }
                      EXPECT_EQ(f->Edit7->text(), QStringLiteral("2"));  // an EKHO relationship
                      // Zero is carried into the counts as well, but it unlocks them, so that they
                      // can be set one by one.
                      f->Edit1->setText(QStringLiteral("0"));
                      for (QLineEdit* e : szamlalok(f)) {
                          EXPECT_EQ(e->text(), QStringLiteral("0"));
                          EXPECT_TRUE(e->isEnabled());
                      }
                      f->MegseGomb->click();
                  });
}

TEST_F(KilepoFormTeszt, RendbenPrintsTheRequestedDocumentAndStaysOpen) {
    iras();
    ui->expectMessage("A kiállított nyomtatványokat ellenőrizze");
    modalFuttatas([] { return UrlapMegnyitas("TKilepoForm").megnyilt ? 1 : 0; },
                  [this] {
                      auto* f = dialogus();
                      ASSERT_NE(f, nullptr);
                      // Only this count is raised and Edit1 is left alone, so "Rendben" has a
                      // single document to print and one preview is expected.
                      f->Edit8->setText(QStringLiteral("1"));
                      f->EHelyseg->setText(QStringLiteral("Győr"));
                      f->RendbenGomb->click();
                      EXPECT_TRUE(f->isVisible());
                      EXPECT_EQ(elonezetek(), 1);
                      // The place comes from the field as retyped, the date from the default of
                      // the showing. The print text is converted first, because the literal here
                      // is UTF-8.
                      EXPECT_NE(toUtf8(nyomtatas()).find("    Kelt: Győr, 2025.06.10"),
                                std::string::npos);
                      // "Rendben" left the form open, so this click is needed to end the modal
                      // run.
                      f->MegseGomb->click();
                  });
}

TEST_F(KilepoFormTeszt, SelectorRunsTheContributionsCertificateWithItsPlaceAndDate) {
    gyujtesElott();
    // The contract is run between the start and the end of a print job opened here; the text is
    // read only after the job has ended.
    NyomtatasKezdes();
    EXPECT_TRUE(RutinFuttatas<szerzodes::KilepoJarulekIgNyomt>(
        {.peldany = 1, .kelte = "2025.12.31", .helyseg = "Pécs", .munkaltatoit = false}));
    NyomtatasVege();
    const std::string u = toUtf8(nyomtatas());
    EXPECT_NE(u.find("    Kelt: Pécs, 2025.12.31"), std::string::npos);
    // With munkaltatoit false the employer's supplementary fee line must be missing. The place and
    // date check above shows that the certificate itself was printed, so this absence means
    // something.
    EXPECT_EQ(u.find("Kiegészítő tagdíj (munkáltatói)"), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
