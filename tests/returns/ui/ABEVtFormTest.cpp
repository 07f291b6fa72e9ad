// The taxpayer form offscreen: what it hands the logic from its masked and
// plain controls, the postal code filling the town when the field is left,
// the residence and mailing kinds following the seat, and the cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Munkaadat.h"
#include "returns/ui/taxpayer/ABEVtForm.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class ABEVtFormTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        MaiDatum = "2025.06.10";
        szabvanyosFajlnevek();
        IRSZtype r{};
        r.irsz.set("7621");
        r.varos.set("Pécs");
        rekordokIrasa(IRSZAMfile.path(), std::vector<IRSZtype>{r});
    }
    static std::string abevFajl() { return szintUtvonal(Szint::Y, "ABEVCONF.DTA"); }
};

TEST_F(ABEVtFormTeszt, TheControlsReachTheRecordAndTheSeatKindLeadsTheOthers) {
    TABEVtForm f;
    f.FormActivate();
    const std::string ures = readFile(abevFajl());
    f.E["Eadoszam"]->setText("12345678241");
    EXPECT_EQ(f.E["Eadoszam"]->displayText().toStdString(), "12345678-2-41");
    f.E["Ecegnev"]->setText("  Minta Bt. ");
    f.E["Eall_irsz"]->setText("7621");
    emit f.E["Eall_irsz"]->editingFinished();
    EXPECT_EQ(f.E["Eall_varos"]->text().toStdString(), "Pécs");
    f.Eallamp->setCurrentIndex(f.Eallamp->findText(QStringLiteral("AT Ausztria")));
    f.CBall_jell->setCurrentIndex(4);  // all three were stored as 0
    EXPECT_EQ(f.CBlev_jell->currentIndex(), 4);
    EXPECT_EQ(f.CBth_jell->currentIndex(), 4);
    f.MegseGomb->click();
    EXPECT_EQ(readFile(abevFajl()), ures);
    f.RogzitesGomb->click();
    const ABEVCONFtype a = rekordokOlvasasa<ABEVCONFtype>(abevFajl()).at(0);
    EXPECT_EQ(a.adoszam.get(), "12345678-2-41");
    EXPECT_EQ(a.cegnev.get(), "Minta Bt.");
    EXPECT_EQ(a.all_varos.get(), "Pécs");
    EXPECT_EQ(a.allamp.get(), "AT");
    EXPECT_EQ(a.all_jell, 4);
    EXPECT_EQ(a.th_jell, 4);
    EXPECT_EQ(a.adoazon.get(), "          ");  // an empty masked field as the mask shows it
}

}  // namespace
}  // namespace lbx::test
