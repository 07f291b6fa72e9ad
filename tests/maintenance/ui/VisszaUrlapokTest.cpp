// The restore forms offscreen: what lives in the forms.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "core/ui/ExtListBox.h"
#include "maintenance/ui/repair/VisszaForms.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {
namespace {

// The list shown goes stale when another workstation restores a line: the
// button hands the relationship of the line the operator chose.
TEST_F(AdatTeszt, RelationshipFormRestoresTheRelationshipOfTheChosenLine) {
    cegEv();
    const std::string torolt = szintUtvonal(Szint::Y, "TORLJOGV.DTA");
    rekordokIrasa(szintUtvonal(Szint::Y, "DOLGADAT.DTA"),
                  std::vector<DRtype>{nevesDolgozo(4, "Négy", "Nóra")});
    rekordokIrasa(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), std::vector<JVtype>{});
    rekordokIrasa(torolt, std::vector<JVtype>{jogviszonyRekord(4, 2, 1, "2025.01.01"),
                                              jogviszonyRekord(4, 3, 1, "2025.02.01")});
    TJogvVisszaForm f;
    f.FormActivate();
    ASSERT_EQ(f.JVlista->count(), 2);
    ui->expectMessage("A helyreállítás megtörtént!");
    jogvvissza::HelyreAllitas(jogvvissza::JVlistaBetoltes()[0]);  // elsewhere

    f.JVlista->setCurrentRow(1);
    ui->expectMessage("A helyreállítás megtörtént!");
    f.HelyreGomb->click();
    const auto jv = rekordokOlvasasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 2u);
    EXPECT_EQ(jv[1].jvssz, 3);
    EXPECT_TRUE(rekordokOlvasasa<JVtype>(torolt).empty());
    EXPECT_EQ(f.JVlista->count(), 0);
    ui->expectMessage("Először álljon rá arra a sorra");
    f.HelyreGomb->click();
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
