// The T1011 options dialog offscreen: "Rendben" follows the kind and the
// dates, reopening resets the kind and the date of signing and keeps the
// dates, and the registry opener hands back what was confirmed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/files/Globalis.h"
#include "core/ui/Vezerlok.h"
#include "returns/ui/Urlapok.h"
#include "returns/ui/bejelentes/T1011form.h"
#include "shell/ceg/ZorqY.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/T1011form.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class T1011formTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        MaiDatum = "2025.06.10";
        ZorqYrek.varos.set("Pécs ");
    }
};

TEST_F(T1011formTeszt, RendbenFollowsTheKindAndReopeningKeepsTheDates) {
    TT1011form f;
    f.FormActivate();
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
    EXPECT_EQ(f.CBjellege->count(), 4);
    EXPECT_EQ(mezoSzoveg(f.EKelt), "2025.06.10");
    EXPECT_EQ(mezoSzoveg(f.EHelyseg), "Pécs");
    mezoBeallitas(f.EVege, "2025.03.31");
    f.CBjellege->setCurrentIndex(1);
    EXPECT_FALSE(f.RendbenGomb->isEnabled());  // kind 1 with only an end date
    f.CBjellege->setCurrentIndex(3);
    EXPECT_TRUE(f.RendbenGomb->isEnabled());
    mezoBeallitas(f.EKelt, "2025.01.02");
    f.RendbenGomb->click();
    EXPECT_TRUE(f.ok);

    f.FormActivate();
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.CBjellege->currentIndex(), 0);
    EXPECT_EQ(mezoSzoveg(f.EKelt), "2025.06.10");
    EXPECT_EQ(mezoSzoveg(f.EVege), "2025.03.31");
    EXPECT_EQ(mezoSzoveg(f.Ekezd), "    .  .  ");
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
}

TEST_F(T1011formTeszt, TheRegistryOpenerLeavesWhatWasConfirmed) {
    QWidget szulo;
    returnsUrlapokRegisztralasa(&szulo);
    QTimer orszem;  // a dialog left open is closed after a while
    orszem.setSingleShot(true);
    QObject::connect(&orszem, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    auto kitolt = [&orszem](bool rendben) {
        orszem.start(5000);
        QTimer::singleShot(0, [rendben] {
            auto* f = qobject_cast<TT1011form*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            mezoBeallitas(f->Ekezd, "2025.02.01");
            f->CBjellege->setCurrentIndex(1);
            (rendben ? f->RendbenGomb : f->MegseGomb)->click();
        });
    };
    kitolt(true);
    auto v = UrlapMegnyitas<szerzodes::T1011form>();
    EXPECT_TRUE(v.megnyilt);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.ki.CBjellege, 1);
    EXPECT_EQ(v.ki.Ekezd, "2025.02.01");
    EXPECT_EQ(v.ki.EVege, "    .  .  ");
    EXPECT_EQ(v.ki.EKelt, "2025.06.10");
    EXPECT_EQ(v.ki.EHelyseg, "Pécs");
    kitolt(false);
    EXPECT_FALSE(UrlapMegnyitas<szerzodes::T1011form>().ok);
}

}  // namespace
}  // namespace lbx::test
