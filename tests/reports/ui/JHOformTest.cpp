// The pay-item summary dialog offscreen: the month it proposes, the split
// box that empties and disables the work number, the menu's caption, and a
// report of the host that reads what the dialog was left with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/monthly/JHOform.h"
#include "reports/ui/monthly/JHOurlapok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Checks the dialog by its answer, and then the host by a report that takes its month from the
// dialog. The host is created before the registration, which needs its pointer, and is deleted by
// its parent szulo.
class JHOformTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    TNyomtatasok* host = nullptr;
    void SetUp() override {
        RiportTeszt::SetUp();
        host = new TNyomtatasok(&szulo);
        jhoUrlapokRegisztralasa(&szulo, host);
    }
    static TJHOform* dialogus() {
        return qobject_cast<TJHOform*>(QApplication::activeModalWidget());
    }
};

TEST_F(JHOformTeszt, ProposesThePreviousMonthAndTheSplitDisablesTheWorkNumber) {
    // January has no earlier month in the year, so 1 is proposed; 2 May gives 4. The first pair
    // names its type and the second takes it from there.
    for (auto [nap, ho] : {std::pair{"2025.01.20", 1}, {"2025.05.02", 4}}) {
        SCOPED_TRACE(nap);
        MaiDatum = nap;
        UrlapValasz v;
        modalFuttatas(
            [&] {
                v = UrlapMegnyitas("TJHOform", {{"Caption", "Bérszámfejtés összesítő"}});
                return 0;
            },
            [&] {
                TJHOform* d = dialogus();
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Bérszámfejtés összesítő"));
                EXPECT_EQ(d->CBHonap->currentIndex(), ho);
                EXPECT_TRUE(d->CBHonap->hasFocus());
                EXPECT_TRUE(d->EMSZ->isEnabled());
                // Filled in before the split box is ticked, so that the empty text afterwards
                // shows a real clearing.
                d->EMSZ->setText(QStringLiteral("A12"));
                d->EIRSZ->setText(QStringLiteral("11"));
                d->CBmszbontva->click();
                EXPECT_FALSE(d->EMSZ->isEnabled());
                EXPECT_FALSE(d->StaticText3->isEnabled());
                EXPECT_TRUE(d->EMSZ->text().isEmpty());
                // Taking the tick away enables the work number again but does not bring "A12"
                // back, so a new value is typed. The postal code is not touched by the split and
                // arrives as "11".
                d->CBmszbontva->click();
                EXPECT_TRUE(d->EMSZ->isEnabled());
                EXPECT_TRUE(d->StaticText3->isEnabled());
                d->EMSZ->setText(QStringLiteral("B"));
                d->RendbenGomb->click();
            });
        ASSERT_TRUE(v.ok);
        EXPECT_EQ(v.mezok.at("CBHonap"), std::to_string(ho));
        EXPECT_EQ(v.mezok.at("ENyomtDatum"), nap);
        EXPECT_EQ(v.mezok.at("EIRSZ"), "11");
        EXPECT_EQ(v.mezok.at("EMSZ"), "B");
        EXPECT_EQ(v.mezok.at("CBmszbontva"), "0");
        // Leaves another caption on the dialog between the rounds; the one passed at the next
        // opening must win over it.
        UrlapBeallitas("TJHOform", {{"Caption", "Jogcím havi összesítő"}});
    }
}

TEST_F(JHOformTeszt, HostRunsTheReportWithTheDialogsMonthAndHidesAgain) {
    // The result is put in month 4, the month the dialog proposes on 2 May.
    ev.eredmeny(4, 1, 300000);
    iras();
    MaiDatum = "2025.05.02";
    UrlapValasz v;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TJHOform");
            // Rendben is pressed with nothing changed, so the proposed month is what stays in the
            // dialog.
            return 0;
        },
        [&] { dialogus()->RendbenGomb->click(); });
    ASSERT_TRUE(v.ok);
    bool lathato = false;
    setNyomtMegmutato([&] { lathato = host->isVisible(); });
    // No fields are passed. The heading "2025. Április" found below can come only from the month
    // left in the dialog.
    const UrlapValasz r = UrlapMegnyitas("TNyomtatasok.BerszamfejtesekOsszListaja");
    EXPECT_TRUE(r.megnyilt);
    EXPECT_TRUE(lathato);
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Nyomtatások"));
    // The host is shown just for the run of a report and offers no close button.
    EXPECT_FALSE(host->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_NE(readFile(NyomtatFile.path()).find(fromUtf8("2025. Április")), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
