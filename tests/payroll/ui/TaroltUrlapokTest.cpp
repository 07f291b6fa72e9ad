// The browsers of the stored months offscreen: what activation sets, the
// buttons the month enables, the deletion option's code, and the row a
// double click hands to the pay-item sheet.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/ui/ExtListBox.h"
#include "payroll/check/BerAdatEllenorzes.h"
#include "payroll/ui/browse/HJRform.h"
#include "payroll/ui/browse/HMItarForm.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/JRlapForm.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class TaroltUrlapok : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        KezeloKod = 5;
        ev.mindenHonap();
        ev.hmid[1] = {hmiHonap(7, 1, 1, 1, 1), hmiHonap(8, 1, 1, 0, 1)};
        ev.berd[3] = {berdSor(7, 1, 1, 1, "110", 250000), berdSor(8, 1, 1, 1, "1101", 1000)};
        ev.berj[3] = {berjRekord(7, 1, 1, 1), berjRekord(8, 1, 1, 1)};
        ev.iras();
    }
    CegEv ev;
};

TEST_F(TaroltUrlapok, TheWorkingTimeBrowserOpensOnJanuaryForEveryEmployee) {
    THMItarForm f;
    f.show();
    EXPECT_EQ(f.CBHonap->currentIndex(), 1);
    EXPECT_EQ(f.ESSZ->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Lista->count(), 2);
    EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("2 tétel"));
    EXPECT_TRUE(f.HibasTorlesGomb->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.CBHonap);
    f.Lista->setCurrentRow(1);
    EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("2/2 tétel"));

    f.ESSZ->setText(QStringLiteral("8"));
    billentyu(f.ESSZ, Qt::Key_Return);
    EXPECT_EQ(f.Lista->count(), 1);
    f.CBHonap->setCurrentIndex(0);
    f.CBHonapChange();
    EXPECT_FALSE(f.HibasTorlesGomb->isEnabled());
    EXPECT_FALSE(f.TobbszorosTorles->isEnabled());
}

TEST_F(TaroltUrlapok, ThePayItemBrowserOpensEmptyAndTickingAsksTheCode) {
    THJRform f;
    f.ESSZ->setText(QStringLiteral("7"));
    f.show();
    EXPECT_EQ(f.CBhonap->currentIndex(), 3);
    EXPECT_EQ(f.Lista->count(), 0);
    EXPECT_TRUE(f.ESSZ->text().isEmpty());
    EXPECT_FALSE(f.CBhibasTorlese->isChecked());

    ui->expectSecret("Kérem adja meg az engedélykódot:", std::string("1"))
        .expectMessage("Hibás kód");
    f.CBhibasTorlese->click();
    EXPECT_FALSE(f.CBhibasTorlese->isChecked());
    ui->expectSecret("Kérem adja meg az engedélykódot:",
                     std::to_string(napiEngedelykod(2025, 3, 14)));
    f.CBhibasTorlese->click();
    EXPECT_TRUE(f.CBhibasTorlese->isChecked());

    // The tick stays over a new showing for the same operator, not for another.
    f.hide();
    f.show();
    EXPECT_TRUE(f.CBhibasTorlese->isChecked());
    f.hide();
    KezeloKod = 6;
    f.show();
    EXPECT_FALSE(f.CBhibasTorlese->isChecked());
}

TEST_F(TaroltUrlapok, ADoubleClickShowsTheMonthsRowWithSavingOff) {
    THJRform f;
    f.show();
    std::vector<szerzodes::JRlapForm::Be> megnyitasok;
    urlapNyitoRegisztralas<szerzodes::JRlapForm>([&](const szerzodes::JRlapForm::Be& be, bool) {
        megnyitasok.push_back(be);
        EXPECT_EQ(JRrek.ssz, 8);
        return SzerzodesValasz<szerzodes::JRlapForm>{};
    });
    billentyu(f.Ejogcim, Qt::Key_Return);
    ASSERT_EQ(f.Lista->count(), 2);
    EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("0/2"));
    f.Lista->setCurrentRow(1);
    f.ListaDblClick();
    ASSERT_EQ(megnyitasok.size(), 1u);
    EXPECT_FALSE(megnyitasok[0].rogzitheto);
    EXPECT_EQ(megnyitasok[0].pozicio, 1);

    f.CBhonap->setCurrentIndex(0);
    f.CBhonapChange();
    ASSERT_EQ(f.Lista->count(), 2);
    f.Lista->setCurrentRow(1);
    f.ListaDblClick();
    EXPECT_EQ(megnyitasok.size(), 1u);
}

}  // namespace
}  // namespace lbx::test
