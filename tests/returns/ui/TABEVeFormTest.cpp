// The return export form offscreen: opened from the registry with the form
// the menu hands over, it shows the activation's month, period, list and
// enabled states; the check buttons and the exclusive options act on the
// controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "core/files/Globalis.h"
#include "core/ui/Vezerlok.h"
#include "platform/Paths.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/ui/Urlapok.h"
#include "returns/ui/abeve/ABEVeForm.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class TABEVeFormTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        std::erase_if(ev.jogviszonyok, [](const JVtype& jv) { return jv.ssz == 9; });
        ev.mindenHonap();
        ev.eredmeny(5, 1, 300000);
        iras();
        makeFolders(*dir / "EXPORT");
        writeFile(pathJoin({ProgramKonyvtar, CegKonyvtar, "ABEVUTV.TXT"}),
                  *dir / "EXPORT/" + "\r\n");
        ui->expectMessage("FIGYELEM! Nincsenek megadva az ÁNYK-hoz szükséges beállítások!");
    }
};

TEST_F(TABEVeFormTeszt, RegistryOpensTheFormForTheMenusKind) {
    QWidget szulo;
    returnsUrlapokRegisztralasa(&szulo);
    QTimer orszem;
    orszem.setSingleShot(true);
    QObject::connect(&orszem, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    orszem.start(10000);
    bool latta = false;
    QTimer::singleShot(0, [&latta] {
        auto* f = qobject_cast<TABEVeForm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        latta = true;
        EXPECT_EQ(f->windowTitle(),
                  QString::fromUtf8("ÁNYK export átadás - 2508 járulék bevallás"));
        EXPECT_EQ(f->CBhonap->currentIndex(), 5);  // the month before the working date's
        EXPECT_EQ(mezoSzoveg(f->Ekezd), "2025.05.01");
        EXPECT_EQ(mezoSzoveg(f->Evege), "2025.05.31");
        EXPECT_TRUE(f->Ekezd->isEnabled());
        EXPECT_TRUE(f->CB0EKHO->isEnabled());
        EXPECT_FALSE(f->CBegyszTilt->isEnabled());
        EXPECT_EQ(f->ExportGomb->text(), QStringLiteral("&Export"));
        ASSERT_EQ(f->JVlista->count(), 4);  // the sole trader is not on the 08
        int jelolt = 0;
        for (int i = 0; i < f->JVlista->count(); ++i)
            jelolt += f->JVlista->item(i)->checkState() == Qt::Checked;
        EXPECT_EQ(jelolt, 1);  // paid in May
        f->MindetGomb->click();
        for (int i = 0; i < f->JVlista->count(); ++i)
            EXPECT_EQ(f->JVlista->item(i)->checkState(), Qt::Checked);
        f->SenkitGomb->click();
        EXPECT_EQ(f->JVlista->item(0)->checkState(), Qt::Unchecked);
        f->MegseGomb->click();
    });
    EXPECT_TRUE(UrlapMegnyitas("TABEVeForm", {{"nyomtatvany", "2508 járulék bevallás"}}).megnyilt);
    EXPECT_TRUE(latta);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// "Export" with no line ticked says so before it offers the check of the
// month or looks at the folder: no question comes first.
TEST_F(TABEVeFormTeszt, ExportWithNothingTickedIsRefusedBeforeTheCheckIsOffered) {
    QWidget szulo;
    returnsUrlapokRegisztralasa(&szulo);
    bool latta = false;
    QTimer::singleShot(0, [this, &latta] {
        auto* f = qobject_cast<TABEVeForm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        latta = true;
        f->SenkitGomb->click();
        ui->expectMessage(NINCS_KIJELOLT_EXPORT);
        f->ExportGomb->click();
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_TRUE(f->isVisible());
        f->MegseGomb->click();
    });
    EXPECT_TRUE(UrlapMegnyitas("TABEVeForm", {{"nyomtatvany", "2508 járulék bevallás"}}).megnyilt);
    EXPECT_TRUE(latta);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(TABEVeFormTeszt, M30OptionsExcludeEachOtherOnTheForm) {
    TABEVeForm f;
    f.nyomtatvany = "25M30 igazolás";
    f.FormActivate();
    EXPECT_FALSE(f.CBhonap->isEnabled());
    EXPECT_TRUE(f.CBegyszTilt->isEnabled());
    f.CBegyszTilt->click();
    EXPECT_TRUE(f.CBegyszTilt->isChecked());
    f.CBegyszLevonassal->click();
    EXPECT_TRUE(f.CBegyszLevonassal->isChecked());
    EXPECT_FALSE(f.CBegyszTilt->isChecked());
    EXPECT_EQ(readFile(pathJoin({MunkaKonyvtar, "ABEVEFOtiltCheck.dta"})),
              std::string("\x00\x00\x01\x00", 4));
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
