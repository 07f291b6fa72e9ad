// The takeover form offscreen: its state at activation, the boxes that depend
// on each other, and what it hands to the takeover.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "masterdata/ui/takeover/AdatImportForm.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class AdatImportUrlap : public TorzsadatTeszt {};

TEST_F(AdatImportUrlap, ActivationStateDependentBoxesAndTheSettingsHandedOver) {
    TAdatImportForm f;
    f.CBmegertettem->setChecked(true);
    f.CBegyebNullazas->setChecked(true);
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.windowTitle(),
                                QString::fromUtf8("Adatok importálása Lonbrix 2024. évből"));
                      EXPECT_FALSE(f.CBmegertettem->isChecked());
                      EXPECT_FALSE(f.RendbenGomb->isEnabled());
                      EXPECT_FALSE(f.CBegyebNullazas->isChecked());
                      EXPECT_TRUE(f.CBdrlista->hasFocus());
                      EXPECT_TRUE(f.CBkedvFtmodositas->text().contains(
                          QString::fromUtf8("576.601 Ft értéket 656.785 Ft-ra")));
                      f.CBmegertettem->setChecked(true);
                      EXPECT_TRUE(f.RendbenGomb->isEnabled());
                      f.CBegyebNullazas->setChecked(true);
                      f.CBszabAllitas->setChecked(false);
                      EXPECT_FALSE(f.CBegyebNullazas->isEnabled());
                      EXPECT_FALSE(f.CBegyebNullazas->isChecked());
                      f.CBkilepettetis->setChecked(false);
                      f.CBcsaknemlejart->setChecked(false);
                      const AtvetelBeallitas b = f.beallitas();
                      EXPECT_FALSE(b.kilepettekIs);
                      EXPECT_FALSE(b.csakNemLejart);
                      EXPECT_FALSE(b.szabadsagAllitas);
                      EXPECT_TRUE(b.egyszerusitettek);
                      EXPECT_TRUE(b.kedvModositas);
                      f.BezarasGomb->click();
                  });
}

}  // namespace
}  // namespace lbx::test
