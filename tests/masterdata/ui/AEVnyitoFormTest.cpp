// The sole trader's supplementary opening sheet offscreen: the columns it
// enables for the entry date, the figures it hands over for storing, and
// "Mégse" answered No keeping the sheet open, and a figure that is no number
// refused by name.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "core/files/Fajlok.h"
#include "masterdata/opening/AevNyitoIdoszak.h"
#include "masterdata/ui/opening/AEVnyitoForm.h"
#include "platform/ui/QtUi.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class AEVnyitoForm : public TorzsadatTeszt {};

TEST_F(AEVnyitoForm, TheSheetEnablesThePeriodsColumnsAndStoresItsFigures) {
    JVrek = jogviszonyRekord(4, 2, 1, "2025.05.15");
    TAEVkiegNyitoForm f;
    for (int kor = 0; kor < 2; ++kor) {
        int eredmeny = modalFuttatas(
            [&] { return f.exec(); },
            [&] {
                EXPECT_EQ(f.Enegyedev->text(), QString::fromUtf8("I. negyedév"));
                EXPECT_EQ(f.EHonap1->text(), QString::fromUtf8("Nem értelmezett"));
                EXPECT_EQ(f.EHonap2->text(), QString::fromUtf8("2025. április"));
                EXPECT_FALSE(f.ETabla[1][2]->isEnabled());
                EXPECT_TRUE(f.ETabla[0][3]->isEnabled());
                EXPECT_TRUE(f.ETabla[0][3]->hasFocus());
                f.ETabla[0][3]->setText(kor == 0 ? "1000" : "2000");
                f.ETabla[3][35]->setText("abc");
                ui->expectAsk(AEV_KILEPES_KERDES, false);
                f.MegseGomb->click();
                EXPECT_TRUE(f.isVisible());
                ui->expectMessage("Göngyölített szocadó alap (" + ss(f.EHonap3->text()) +
                                  "): a beírt érték nem szám („abc”)!");
                f.RogzitesGomb->click();
                EXPECT_TRUE(ui->done()) << ui->report();
                EXPECT_TRUE(f.isVisible());
                EXPECT_TRUE(f.ETabla[3][35]->hasFocus());
                f.ETabla[3][35]->clear();  // blank: 0
                f.RogzitesGomb->click();
            });
        EXPECT_EQ(eredmeny, QDialog::Accepted);
    }
    const auto recs = olvas<AEVtype>(y("AEVNYITO.DTA"));
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].ssz, 4);
    EXPECT_EQ(recs[0].jvssz, 2);
    EXPECT_EQ(AEVcella(recs[0], 0, 3), 2000);
    EXPECT_EQ(AEVcella(recs[0], 3, 35), 0);
    const auto torolt = olvas<AEVtype>(y("AEVTOROLTNYITO.DTA"));
    ASSERT_EQ(torolt.size(), 1u);
    EXPECT_EQ(AEVcella(torolt[0], 0, 3), 1000);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
