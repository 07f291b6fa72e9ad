// The list progress window offscreen: the copies a list makes of its data
// files name the copied file in the window's task field.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "reports/ui/labour/DLnyomtForm.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class ListaKeszFormTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        munkaugyiListakRegisztralasa(&szulo);
    }
};

TEST_F(ListaKeszFormTeszt, TheCopiesOfTheMaintenanceListNameTheirFileInTheTaskField) {
    iras();
    auto* ablak = szulo.findChild<TListaKeszForm*>();
    ASSERT_NE(ablak, nullptr);
    std::vector<std::string> feladatok;
    QObject::connect(ablak->Feladat, &QLineEdit::textChanged,
                     [&](const QString& s) { feladatok.push_back(s.toStdString()); });
    ASSERT_TRUE(UrlapMegnyitas("TListaKeszForm.TartKotLista", {{"reszletes", "0"}}).megnyilt);
    const std::vector<std::string> vart = {
        "Adatok másolása helyi munkafájlba", szintUtvonal(Szint::C, "TARTASIKOT.DTA"),
        szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), szintUtvonal(Szint::Y, "DOLGADAT.DTA"),
        "Adatok feldolgozása"};
    EXPECT_EQ(feladatok, vart);
    EXPECT_FALSE(ablak->isVisible());
}

}  // namespace
}  // namespace lbx::test
