// The month dialog of the work-number lists and the transfer-list dialog
// offscreen: the month they propose, the EFO dates that stay in the month,
// the boxes that exclude each other, and what they hand back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "core/ui/Vezerlok.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/splits/HonapValForm.h"
#include "reports/ui/splits/MSZurlapok.h"
#include "reports/ui/transferlist/MHVUform.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/MHVUform.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Drives two modal dialogs through the form registry and checks both how they behave while open
// and the answer they hand back. The fixture registers the openers on a parent widget together
// with a print host. modalFuttatas gets an opener and a set of steps: the opener blocks in the
// dialog while the steps fetch it as the active modal widget, work its controls and close it. The
// answer is therefore assigned after the steps have ended, and is read once modalFuttatas has
// returned.
class MSZurlapTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        mszUrlapokRegisztralasa(&szulo, new TNyomtatasok(&szulo));
    }
    template <class F>
    static F* dialogus() {
        return qobject_cast<F*>(QApplication::activeModalWidget());
    }
};

TEST_F(MSZurlapTeszt, MonthDialogProposesThePreviousMonth) {
    // The proposed index is today's month minus one: 2025.05.02 gives 5 - 1 = 4, while in January
    // 1 - 1 gives 0, not December.
    for (auto [nap, ho] : {std::pair{"2025.01.20", 0}, {"2025.05.02", 4}}) {
        SCOPED_TRACE(nap);
        MaiDatum = nap;
        UrlapValasz v;
        modalFuttatas(
            [&] {
                v = UrlapMegnyitas("THonapValForm");
                return 0;
            },
            [&] {
                THonapValForm* d = dialogus<THonapValForm>();
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->CBHonap->currentIndex(), ho);
                EXPECT_TRUE(d->CBHonap->hasFocus());
                d->BitBtn2->click();
            });
        EXPECT_TRUE(v.ok);
        EXPECT_EQ(v.mezok.at("CBHonap"), std::to_string(ho));
    }
}

TEST_F(MSZurlapTeszt, TransferListDialogKeepsItsRules) {
    MaiDatum = "2025.05.02";
    UrlapValasz v;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TMHVUform");
            return 0;
        },
        [&] {
            TMHVUform* d = dialogus<TMHVUform>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->CBHonap->currentIndex(), 4);
            EXPECT_EQ(mezoSzoveg(d->EEFOszKezdo), "2025.04.01");
            EXPECT_EQ(mezoSzoveg(d->EEFOszZaro), "2025.04.30");
            EXPECT_FALSE(d->EEFOszZaro->isEnabled());
            d->CBefois->click();
            EXPECT_TRUE(d->EEFOszZaro->isEnabled());
            EXPECT_TRUE(d->EEFOszKezdo->isEnabled());
            // The expectation has to stand before setText, because the message comes up during
            // that call. The refused 2025.05.03 lies outside April, so the end date goes back to
            // 2025.04.30.
            ui->expectMessage("A dátum csak hónapon belül módosítható!");
            d->EEFOszZaro->setText(QStringLiteral("2025.05.03"));
            EXPECT_EQ(mezoSzoveg(d->EEFOszZaro), "2025.04.30");
            EXPECT_EQ(mezoSzoveg(d->EEFOszKezdo), "2025.04.01");
            // A new month rewrites both dates: index 2 gives 2025.02.01 to 2025.02.28.
            d->CBHonap->setCurrentIndex(2);
            EXPECT_EQ(mezoSzoveg(d->EEFOszZaro), "2025.02.28");
            d->CBcsakLakossag->click();
            EXPECT_FALSE(d->CBcsakallami->isEnabled());
            EXPECT_FALSE(d->CBcsakallami->isChecked());
            EXPECT_FALSE(d->CBezerft->isEnabled());
            d->CBcsakLakossag->click();
            EXPECT_TRUE(d->CBcsakallami->isEnabled());
            EXPECT_TRUE(d->CBezerft->isEnabled());
            // The lines above left CBezerft enabled, so its disabling here comes from the typed
            // work number alone.
            d->Emunkaszam->setText(QStringLiteral("A1"));
            EXPECT_FALSE(d->CBezerft->isEnabled());
            EXPECT_FALSE(d->CBezerft->isChecked());
            d->RendbenGomb->click();
        });
    EXPECT_TRUE(ui->done());
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.mezok.at("CBHonap"), "2");
    // The same answer is read a second way, as the typed contract, which turns the text "2" into
    // the number 2.
    const szerzodes::MHVUertekek e = szerzodesKi<szerzodes::MHVUform>(v);
    EXPECT_EQ(e.CBHonap, 2);
    EXPECT_EQ(e.Emunkaszam, "A1");
    EXPECT_TRUE(e.CBefois);
    EXPECT_EQ(e.EEFOszKezdo, "2025.02.01");
}

}  // namespace
}  // namespace lbx::test
