// The data export form offscreen: the kind sets the format and the proposed
// name, the CSV format turns the Excel check off, the list follows the
// customer code, the folder is trimmed and remembered, "Rendben" follows the
// fields.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

#include "core/files/Globalis.h"
#include "core/files/IOEredmeny.h"
#include "exchange/ui/adatexport/AdatExportForm.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class AdatExportFormTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
        installSettings().set(setting::SzemelyesAdatUgyfelKodok, "12");
        UgyfelKod = 12;
    }
};

TEST_F(AdatExportFormTeszt, KindSetsFormatAndName) {
    TAdatExportForm f;
    f.FormActivate();
    EXPECT_EQ(f.CBfajta->count(), 7);
    EXPECT_TRUE(f.RBXLSX->isChecked());
    EXPECT_TRUE(f.EFileNev->text().isEmpty());
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
    EXPECT_EQ(f.EUtvonal->text().toStdString(), pathJoin({MunkaKonyvtar, CegKonyvtar}));

    f.CBfajta->setCurrentIndex(1);
    EXPECT_TRUE(f.RBCSV->isChecked());
    EXPECT_EQ(f.EFileNev->text(), QStringLiteral("torzsadatok.CSV"));
    EXPECT_FALSE(f.CBexcelLatszik->isEnabled());
    EXPECT_FALSE(f.CBexcelLatszik->isChecked());
    EXPECT_TRUE(f.RendbenGomb->isEnabled());

    f.CBfajta->setCurrentIndex(4);
    EXPECT_TRUE(f.RBXLSX->isChecked());
    EXPECT_EQ(f.EFileNev->text(), QStringLiteral("szabadsag_betegszabadsag.XLSX"));
    EXPECT_TRUE(f.CBexcelLatszik->isEnabled());

    f.RBCSV->setChecked(true);  // the format alone keeps the name
    EXPECT_EQ(f.EFileNev->text(), QStringLiteral("szabadsag_betegszabadsag.XLSX"));
    f.EFileNev->setText(QStringLiteral(" adat "));
    f.EFileNevExit();
    EXPECT_EQ(f.EFileNev->text(), QStringLiteral("adat.CSV"));
    f.EFileNev->clear();
    EXPECT_FALSE(f.RendbenGomb->isEnabled());
}

TEST_F(AdatExportFormTeszt, FolderTrimmedAndRemembered) {
    {
        TAdatExportForm f;
        f.FormActivate();
        f.EUtvonal->setText(QStringLiteral(" /a/b/ "));
        f.EUtvonalExit();
        EXPECT_EQ(f.EUtvonal->text(), QStringLiteral("/a/b"));
    }
    TAdatExportForm g;
    g.FormActivate();
    EXPECT_EQ(g.EUtvonal->text(), QStringLiteral("/a/b"));
}

// The typed name goes to the export whole, a NUL byte included, and is
// refused there: nothing under the name cut at the NUL.
TEST_F(AdatExportFormTeszt, ATypedNameWithANulByteIsRefused) {
    makeFolders(*dir / "ki");
    TAdatExportForm f;
    f.FormActivate();
    f.CBfajta->setCurrentIndex(1);
    f.EUtvonal->setText(QString::fromStdString(*dir / "ki"));
    f.EFileNev->setText(QStringLiteral("adat") + QChar(0) + QStringLiteral("x.CSV"));
    f.EFileNevExit();
    EXPECT_EQ(f.EFileNev->text().size(), 10);
    ASSERT_TRUE(f.RendbenGomb->isEnabled());
    EXPECT_THROW(f.RendbenGombClick(), IOError);
    EXPECT_TRUE(std::filesystem::is_empty(*dir / "ki"));
}

TEST_F(AdatExportFormTeszt, Registered) {
    QWidget szulo;
    adatExportUrlapokRegisztralasa(&szulo);
    EXPECT_TRUE(vanUrlapNyito("TAdatExportForm"));
}

}  // namespace
}  // namespace lbx::test
