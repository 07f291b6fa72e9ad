// The Excel export form offscreen: the list, period and file name that an
// activation and a choice set, "Rendben" enabled on every change and handing
// the form's values to the chosen export, the customer entries appended once,
// the sample export reached as a step of the registry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <map>
#include <string>

#include "core/files/Globalis.h"
#include "exchange/ui/Urlapok.h"
#include "exchange/ui/XLSexportForm.h"
#include "platform/CsikFutas.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class XLSexportFormTeszt : public AdatTeszt {
  protected:
    QWidget szulo;
    std::map<std::string, std::string> mezok;
    int futott = 0;
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        MaiDatum = "2025.05.10";
        exchangeUrlapokRegisztralasa(&szulo);
        urlapNyitoRegisztralas("TXLSexportForm.TeljesTorzsadatXLSX", [this](const UrlapKeres& k) {
            ++futott;
            mezok = k.mezok;
            UrlapValasz v;
            v.megnyilt = true;
            return v;
        });
    }
    static TXLSexportForm* urlap() {
        return qobject_cast<TXLSexportForm*>(QApplication::activeModalWidget());
    }
    static int megnyitas() { return UrlapMegnyitas("TXLSexportForm").megnyilt ? 1 : 0; }
};

TEST_F(XLSexportFormTeszt, AChoiceSetsThePeriodAndTheNameAndRendbenFollowsEveryChange) {
    const std::string ceg = *dir / "adat/CEG00001";
    EXPECT_EQ(modalFuttatas(megnyitas,
                            [&] {
                                TXLSexportForm* f = urlap();
                                ASSERT_NE(f, nullptr);
                                EXPECT_EQ(f->CBfajta->count(), 13);
                                EXPECT_EQ(f->CBfajta->currentIndex(), 0);
                                EXPECT_TRUE(f->CBfajta->hasFocus());
                                EXPECT_EQ(f->EUtvonal->text().toStdString(), ceg);
                                EXPECT_EQ(f->Efilenev->text(), QStringLiteral("Torzsadatok.xlsx"));
                                EXPECT_FALSE(f->CBidoszak->isEnabled());
                                EXPECT_FALSE(f->StaticText2->isEnabled());
                                EXPECT_TRUE(f->RendbenGomb->isEnabled());

                                f->CBfajta->setCurrentIndex(9);
                                EXPECT_TRUE(f->CBidoszak->isEnabled());
                                EXPECT_EQ(f->CBidoszak->count(), 14);
                                EXPECT_EQ(f->CBidoszak->currentText(),
                                          QStringLiteral("Egész éves legyűjtés"));
                                f->CBidoszak->setCurrentIndex(3);
                                EXPECT_EQ(f->Efilenev->text(),
                                          QStringLiteral("Jovedelem_tabla_marcius.xlsx"));
                                f->Efilenev->setText(QStringLiteral(" "));
                                EXPECT_FALSE(f->RendbenGomb->isEnabled());
                                f->RendbenGombClick();  // runs nothing
                                f->CBfajta->setCurrentIndex(0);
                                EXPECT_EQ(f->CBidoszak->count(), 0);
                                EXPECT_TRUE(f->RendbenGomb->isEnabled());
                                f->CBexcelLatszik->setChecked(true);
                                f->RendbenGombClick();
                                f->BezarasGombClick();
                            }),
              1);
    EXPECT_EQ(futott, 1);
    EXPECT_EQ(mezok["EUtvonal"], ceg);
    EXPECT_EQ(mezok["Efilenev"], "Torzsadatok.xlsx");
    EXPECT_EQ(mezok["CBexcelLatszik"], "1");
    EXPECT_TRUE(ui->done());
}

// A typed name with a NUL byte reaches the export whole (the export's save
// refuses it), completed with the extension after the NUL.
TEST_F(XLSexportFormTeszt, ATypedNameWithANulByteReachesTheExportWhole) {
    modalFuttatas(megnyitas, [] {
        TXLSexportForm* f = urlap();
        ASSERT_NE(f, nullptr);
        f->Efilenev->setText(QStringLiteral("proba") + QChar(0) + QStringLiteral("x"));
        f->EfilenevExit();
        f->RendbenGombClick();
        f->BezarasGombClick();
    });
    EXPECT_EQ(futott, 1);
    EXPECT_EQ(mezok["Efilenev"], "proba" + std::string(1, '\0') + "x.xlsx");
    EXPECT_TRUE(ui->done());
}

TEST_F(XLSexportFormTeszt, TheCustomerEntriesAreAppendedOnceAndTheOpeningEmptiesTheFolder) {
    UgyfelKod = 5;
    installSettings().set(setting::XLSegyediListaUgyfelKodok, "5");
    for (int i = 0; i < 2; ++i)
        modalFuttatas(megnyitas, [] {
            TXLSexportForm* f = urlap();
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->CBfajta->count(), 17);
            f->EUtvonal->setText(QStringLiteral("/sajat"));
            f->CBfajta->setCurrentIndex(13);
            EXPECT_EQ(f->Efilenev->text(), QString());
            EXPECT_FALSE(f->RendbenGomb->isEnabled());
            f->BezarasGombClick();
        });
    // The folder typed in stays; the company-year opening empties it.
    UrlapBeallitas("TXLSexportForm", {{"EUtvonal", ""}, {"Efilenev", ""}});
    modalFuttatas(megnyitas, [&] {
        TXLSexportForm* f = urlap();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->EUtvonal->text().toStdString(), *dir / "adat/CEG00001");
        f->BezarasGombClick();
    });
    EXPECT_TRUE(ui->done());
}

// The export moves the form's bar, which shows the end of the run until the
// next one starts or the form opens again.
TEST_F(XLSexportFormTeszt, TheBarShowsTheEndOfTheRun) {
    urlapNyitoRegisztralas("TXLSexportForm.TeljesTorzsadatXLSX", [](const UrlapKeres&) {
        CsikFutas futas("", 100);
        for (int i : {10, 40, 70}) lbx::ui().progressStep(i);
        UrlapValasz v;
        v.megnyilt = true;
        return v;
    });
    for (int i = 0; i < 2; ++i)
        modalFuttatas(megnyitas, [i] {
            TXLSexportForm* f = urlap();
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->csik->value(), 0);
            if (i == 0) {
                f->RendbenGombClick();
                EXPECT_EQ(f->csik->value(), f->csik->maximum());
                EXPECT_EQ(f->csik->maximum(), 100);
            }
            f->BezarasGombClick();
        });
    EXPECT_TRUE(ui->done());
}

// The sample export has no entry: it is reached as the registry's step of
// its routine name, with the form's fields.
TEST_F(XLSexportFormTeszt, TheSampleExportIsAStepOfTheRegistry) {
    szabvanyosFajlnevek();
    makeFolders(*dir / "ki");
    ASSERT_TRUE(vanUrlapNyito("TXLSexportForm.AlapExportMintaXLSX"));
    ui->expectMessage("A kimeneti fájl mentése megtörtént.");
    EXPECT_TRUE(RutinFuttatas("TXLSexportForm.AlapExportMintaXLSX",
                              {{"EUtvonal", *dir / "ki"}, {"Efilenev", "Minta.xlsx"}}));
    EXPECT_TRUE(fileExists(*dir / "ki/Minta.xlsx"));
    EXPECT_TRUE(ui->done());
}

}  // namespace
}  // namespace lbx::test
