// The data-table forms offscreen: the entry sheet enables only the columns in
// use and hands its texts to the rows, leaving without storing asks first, and
// the definition sheet stays open on a code already used.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "core/files/Fajlok.h"
#include "core/text/Szovegek.h"
#include "core/ui/ExtListBox.h"
#include "masterdata/datatables/Adatbe.h"
#include "masterdata/datatables/TablaDef.h"
#include "masterdata/ui/datatables/TablaForm.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class TablaForm : public TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        TABLADEFnullazas();
        TABLADEFtype d = TABLADEFrek;
        d.kod.set(JobbraTolt("101", 8));
        d.nev.set("Bér");
        d.engedelyezve[1] = 1;
        rekordokIrasa(szintUtvonal(Szint::D, "ADATLAP2025.DEF"), std::vector<TABLADEFtype>{d});
        JVrek = jogviszonyRekord(3, 1, 1, "2025.01.01");
    }
};

TEST_F(TablaForm, TheEntrySheetEditsOnlyTheColumnsInUse) {
    TAdatbeForm f;
    f.fnev = "ADATLAP2025";
    int eredmeny = modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            ASSERT_EQ(f.Lista->count(), 1);
            f.Lista->setCurrentRow(0);
            kovetkezoModal([&] {
                EXPECT_FALSE(f.Lap->Edit[0]->isEnabled());
                EXPECT_TRUE(f.Lap->Edit[1]->hasFocus());
                f.Lap->Edit[1]->setText("25OO");  // letter O
                ui->expectMessage("\"B\" oszlop: a beírt érték nem szám („25OO”)!");
                f.Lap->RogzitesGomb->click();
                EXPECT_TRUE(ui->done()) << ui->report();
                EXPECT_TRUE(f.Lap->isVisible());
                EXPECT_TRUE(f.Lap->Edit[1]->hasFocus());
                f.Lap->Edit[1]->setText("2500");
                f.Lap->RogzitesGomb->click();
            });
            f.ListaDblClick();
            EXPECT_NE(f.Lista->Sor(0).find(OsszegFormaz(10, 0, 2500)), std::string::npos);
            ui->expectAsk(AB_KILEPES_KERDES, false);
            f.BezarasGomb->click();
            EXPECT_TRUE(f.isVisible());
            f.RogzitesGomb->click();
        });
    EXPECT_EQ(eredmeny, QDialog::Accepted);
    const auto recs = olvas<ADATBEtype>(y("ADATLAP2025.DTA"));
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].ssz, 3);
    EXPECT_EQ(recs[0].ertek[1], 2500);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(TablaForm, TheDefinitionSheetStaysOpenOnAUsedCode) {
    TDfajlBeallitas("ADATLAP2025");
    TTablaDefLapForm lap;
    TABLADEFnullazas();
    lap.pozicio = -1;
    int eredmeny = modalFuttatas([&] { return lap.exec(); },
                                 [&] {
                                     EXPECT_EQ(lap.EXLSlap[0]->text(), QStringLiteral("1"));
                                     lap.Ekod->setText("101");
                                     ui->expectMessage(TD_VAN_KOD);
                                     lap.RogzitesGomb->click();
                                     EXPECT_TRUE(lap.isVisible());
                                     lap.Ekod->setText("102");
                                     lap.RogzitesGomb->click();
                                 });
    EXPECT_EQ(eredmeny, QDialog::Accepted);
    EXPECT_TRUE(lap.valtozott);
    EXPECT_EQ(olvas<TABLADEFtype>(szintUtvonal(Szint::D, "ADATLAP2025.DEF")).size(), 2u);
}

}  // namespace
}  // namespace lbx::test
