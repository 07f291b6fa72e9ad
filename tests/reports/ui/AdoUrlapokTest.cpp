// The dialogs of the tax and contribution tables offscreen: the KIVA period
// that enables Rendben and the detailed list, the defaults of every showing,
// and each dialog running its report from Rendben on its own bar and staying
// open after the preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "reports/ui/tax/AJTform.h"
#include "reports/ui/tax/AdoUrlapok.h"
#include "reports/ui/tax/AesJform.h"
#include "reports/ui/tax/KIVAform.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Runs the tax dialogs against data whose KIVA base sits in month 3 of relationship 1. SetUp fills
// the configuration after CONFIGnullazas and finishes with iras(), so the changes to the year are
// in place before a report reads them. The tests open each dialog by name and press its buttons
// while it is modal. They then compare the number of previews, the dialog still on screen and the
// text left in the print file.
class AdoUrlapokTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        CONFIGnullazas();
        CONFIGrek.adomod = 1;
        CONFIGrek.kivakezd.setRaw(URES_DATUM);
        CONFIGrek.kivavege.setRaw(URES_DATUM);
        adoUrlapokRegisztralasa(&szulo);
        ev.jogviszonyok.pop_back();  // the relationship without employee
        ev.munkaadatok.pop_back();
        // eredmeny hands back the record it adds, so the base is set on that same record. The
        // amount comes back in the KIVA test as 300'000.
        ev.eredmeny(3, 1, 300000).KIVAa = 300000;
        iras();
    }
    // Gives null both when no modal dialog is open and when the open one is of another type.
    // Comparing it with an earlier pointer therefore shows that the same dialog is still up.
    template <class T>
    static T* dialogus() {
        return qobject_cast<T*>(QApplication::activeModalWidget());
    }
};

TEST_F(AdoUrlapokTeszt, KivaDialogRunsAndStaysOpen) {
    int sorszam = 0;
    bool nyitva = false;
    // Called at the moment of the preview, so nyitva tells whether the dialog was still the active
    // one while the report was being shown.
    setNyomtMegmutato([&] {
        ++sorszam;
        nyitva = dialogus<TKIVAform>() != nullptr;
    });
    modalFuttatas([&] { return UrlapMegnyitas("TKIVAform").megnyilt ? 1 : 0; },
                  [&] {
                      TKIVAform* d = dialogus<TKIVAform>();
                      // A failed ASSERT leaves only this lambda; the rest of the test still runs.
                      ASSERT_NE(d, nullptr);
                      EXPECT_EQ(d->CBhonap->currentIndex(), 0);
                      EXPECT_FALSE(d->RendbenGomb->isEnabled());
                      EXPECT_FALSE(d->CBreszletes->isEnabled());
                      // Index 13 allows the detailed list, and the box is ticked here so that its
                      // clearing after the change to index 3 can be seen.
                      d->CBhonap->setCurrentIndex(13);
                      EXPECT_TRUE(d->RendbenGomb->isEnabled());
                      ASSERT_TRUE(d->CBreszletes->isEnabled());
                      d->CBreszletes->setChecked(true);
                      d->CBhonap->setCurrentIndex(3);
                      EXPECT_FALSE(d->CBreszletes->isChecked());
                      d->RendbenGomb->click();
                      EXPECT_EQ(sorszam, 1);
                      EXPECT_TRUE(nyitva);
                      EXPECT_EQ(d->Csik->value(), 0);
                      EXPECT_EQ(dialogus<TKIVAform>(), d);
                      d->BezarasGomb->click();
                  });
    EXPECT_NE(readFile(NyomtatFile.path()).find("300'000"), std::string::npos);
}

TEST_F(AdoUrlapokTeszt, TablesRunFromTheirDialogsAndStayOpen) {
    // Set before the dialog opens, because the defaults follow it: 10 April gives month 3 in both
    // boxes.
    MaiDatum = "2025.04.10";
    int elonezet = 0;
    setNyomtMegmutato([&] { ++elonezet; });
    modalFuttatas([&] { return UrlapMegnyitas("TAJTform").megnyilt ? 1 : 0; },
                  [&] {
                      TAJTform* d = dialogus<TAJTform>();
                      ASSERT_NE(d, nullptr);
                      EXPECT_EQ(d->CBkezd->currentIndex(), 3);
                      EXPECT_EQ(d->CBvege->currentIndex(), 3);
                      EXPECT_TRUE(d->CBegyediis->isChecked());
                      d->RendbenGomb->click();
                      EXPECT_EQ(elonezet, 1);
                      EXPECT_EQ(dialogus<TAJTform>(), d);
                      d->MegseGomb->click();
                  });
    // The same date is in force, yet this dialog offers the whole year, 1 to 12. The preview
    // counter runs on from the first dialog, hence 2.
    modalFuttatas([&] { return UrlapMegnyitas("TAesJform").megnyilt ? 1 : 0; },
                  [&] {
                      TAesJform* d = dialogus<TAesJform>();
                      ASSERT_NE(d, nullptr);
                      EXPECT_EQ(d->CBkezd->currentIndex(), 1);
                      EXPECT_EQ(d->CBvege->currentIndex(), 12);
                      d->RendbenGomb->click();
                      EXPECT_EQ(elonezet, 2);
                      EXPECT_EQ(dialogus<TAesJform>(), d);
                      d->MegseGomb->click();
                  });
    EXPECT_NE(readFile(NyomtatFile.path()).find("Kiss Anna"), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
