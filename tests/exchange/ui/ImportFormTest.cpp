// The two employee import forms offscreen: what activation puts into the
// controls, the source path rule on leaving the edit, the list with its
// ticks and count, the warning of the relationship box, the ticked lines
// handed to the import, the own folder refused; the sheet form's proposed
// file once per showing and the open dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "core/files/Globalis.h"
#include "core/ui/Vezerlok.h"
#include "exchange/ui/DListaImportForm.h"
#include "exchange/ui/ImportUrlapok.h"
#include "exchange/ui/XLSimportForm.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/menu/Parancsok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

class ImportFormTeszt : public AdatTeszt {
  protected:
    // The tests build their expected paths and dates from globals such as MunkaKonyvtar,
    // CegKonyvtar and MaiDatum, so both setup steps have to be done before a form is activated.
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }
};

TEST_F(ImportFormTeszt, OtherCompanyListTicksAndHandsTheTickedLines) {
    const std::string forras = pathJoin({MunkaKonyvtar, "CEG00002", "2025"});
    makeFolders(forras);
    // The two employees get different relationship numbers, 2 for employee 4 and 1 for employee 5,
    // so a list line that mixes up the two numbers or the two rows shows.
    rekordokIrasa(pathJoin({forras, "DOLGADAT.DTA"}),
                  std::vector<DRtype>{dolgozoRekord(4), dolgozoRekord(5)});
    rekordokIrasa(pathJoin({forras, "JOGVISZ.DTA"}),
                  std::vector<JVtype>{jogviszonyRekord(4, 2, 1, "2025.01.01"),
                                      jogviszonyRekord(5, 1, 1, "2025.01.01")});

    TDListaImportForm f;
    f.FormActivate();
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Nyomja meg a lista betöltése gombot"));
    EXPECT_EQ(f.Eutv->text().toStdString(), szintKonyvtar(Szint::Y));
    EXPECT_EQ(mezoSzoveg(f.EDatum), MaiDatum);
    EXPECT_TRUE(f.RBosszefuz->isChecked());
    EXPECT_FALSE(f.RBXLSbol->isEnabled());
    EXPECT_TRUE(f.CBjogvisz->isChecked());
    EXPECT_TRUE(f.CBbertabla->isChecked());

    // The company folder is typed without a year. Leaving the edit completes it, so a path ending
    // in CEG00002 becomes one ending in CEG00002/2025.
    f.Eutv->setText(QString::fromStdString(pathJoin({MunkaKonyvtar, "CEG00002"})));
    f.EutvExit();
    EXPECT_EQ(f.Eutv->text().toStdString(), forras);
    f.ListaOlvGombClick();
    ASSERT_EQ(f.DLista->count(), 2);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("2 dolgozó"));
    // A line starts with the employee number and the relationship number, each padded to four
    // places: 4 and 2 give "   4   2 ".
    EXPECT_TRUE(f.DLista->item(0)->text().startsWith(QStringLiteral("   4   2 ")));

    // ertekek() is read after each change of the ticks: two lines with everyone ticked, none after
    // the ticks are cleared, then just the second row.
    f.MindenkitGombClick();
    EXPECT_EQ(f.ertekek().sorok.size(), 2u);
    f.SenkitGombClick();
    EXPECT_TRUE(f.ertekek().sorok.empty());
    f.DLista->item(1)->setCheckState(Qt::Checked);
    f.CBbertabla->setChecked(false);
    const auto p = f.ertekek();
    // Row 1 of the list has to hand over employee 5 with relationship 1, which ties the tick to
    // the record behind that row.
    ASSERT_EQ(p.sorok.size(), 1u);
    EXPECT_EQ(p.sorok[0].ssz, 5);
    EXPECT_EQ(p.sorok[0].jvssz, 1);
    EXPECT_EQ(p.Eutv, forras);
    EXPECT_EQ(p.EDatum, MaiDatum);
    EXPECT_FALSE(p.CBbertabla);

    f.CBjogvisz->setChecked(false);
    f.CBjogviszClick();  // unticking says nothing
    f.CBjogvisz->setChecked(true);
    // The message is expected only after the box is ticked, because it has to come from the
    // handler called next; setChecked does not emit clicked.
    ui->expectMessage("minednkinél egyenként kell módosítania!\nA program nem képes arra");
    f.CBjogviszClick();

    // This is the folder the form proposed on activation. No question is queued, so the refusal
    // has to come before the confirmation.
    f.Eutv->setText(QString::fromStdString(szintKonyvtar(Szint::Y)));
    ui->expectMessage("Önmagával nem fűzhet össze egy anyagot!");
    f.RogzitesGombClick();
    EXPECT_TRUE(ui->done()) << ui->report();

    // The list still holds two rows here, so a failed reading must also clear the earlier lines.
    f.Eutv->setText(QStringLiteral("/nincs/ilyen/2025"));
    f.ListaOlvGombClick();
    EXPECT_EQ(f.DLista->count(), 0);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Nem találok forrás adatokat"));
}

TEST_F(ImportFormTeszt, SheetFormProposesTheFileOncePerShowing) {
    TXLSimportForm f;
    f.FormActivate();
    const QString alap =
        QString::fromStdString(pathJoin({MunkaKonyvtar, CegKonyvtar, "dolgozok.xlsx"}));
    EXPECT_EQ(f.EForras->text(), alap);
    ui->expectFile(std::string("/valahol/lista.xlsx"));
    f.TallozasGombClick();
    EXPECT_EQ(f.EForras->text(), QStringLiteral("/valahol/lista.xlsx"));
    f.FormActivate();  // activated again while open: the chosen file stays
    EXPECT_EQ(f.EForras->text(), QStringLiteral("/valahol/lista.xlsx"));
    // An empty answer stands for a dialog closed without a choice; the path chosen before must
    // survive it.
    ui->expectFile(std::nullopt);
    f.TallozasGombClick();
    EXPECT_EQ(f.EForras->text(), QStringLiteral("/valahol/lista.xlsx"));
    ui->expectMessage("Nem találom a forrásfájlt!");
    f.ImportGombClick();
    // Closing ends the showing, so the next activation proposes the default again, unlike the
    // repeated activation above.
    f.FormClose();
    f.FormActivate();
    EXPECT_EQ(f.EForras->text(), alap);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The menu command in the developer environment: no permission code, the
// backup question, the form; the run ends by saying how many came over and
// the form closes.
TEST_F(ImportFormTeszt, DevelopersTakeOverOpensWithoutTheCodeAndEndsWithTheCount) {
    const std::string forras = pathJoin({MunkaKonyvtar, "CEG00002", "2025"});
    makeFolders(forras);
    DRtype dr = dolgozoRekord(4);
    dr.adoazon.set("8412345678");
    rekordokIrasa(pathJoin({forras, "DOLGADAT.DTA"}), std::vector<DRtype>{dr});
    rekordokIrasa(pathJoin({forras, "JOGVISZ.DTA"}),
                  std::vector<JVtype>{jogviszonyRekord(4, 1, 1, "2025.01.01")});
    QWidget szulo;
    importUrlapokRegisztralasa(&szulo);
    installSettings().set(setting::FejlesztoiKornyezet, "1");

    // The backup is declined, so the command goes straight on to the form.
    ui->expectAsk("Előtte készítsünk biztonsági mentést?", false);
    bool zarva = false;
    // The first function opens the form and stays in it while it is shown; the second works on the
    // open form from inside that modal run.
    modalFuttatas(
        [] {
            MenuParancs("Dolgozktemelsemsikcgbl1Click");
            return 1;
        },
        [&] {
            // A failed ASSERT leaves only this lambda; zarva then stays false and the check after
            // the run fails too.
            auto* f = qobject_cast<TDListaImportForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->Eutv->setText(QString::fromStdString(forras));
            f->ListaOlvGomb->click();
            ASSERT_EQ(f->DLista->count(), 1);
            f->DLista->item(0)->setCheckState(Qt::Checked);
            ui->expectAsk("Egészen biztosan hozzáfűzhetem", true)
                .expectMessage("Az átemelés befejeződött. Átemelt dolgozók száma: 1.");
            // The real button is clicked here, so its connection to the handler is tested as well.
            // The import runs within the click, which lets the next line read the form's
            // visibility at once.
            f->RogzitesGomb->click();
            zarva = !f->isVisible();
        });
    EXPECT_TRUE(zarva);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(rekordokOlvasasa<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA")).size(), 1u);
    EXPECT_EQ(rekordokOlvasasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA")).size(), 1u);
}

TEST_F(ImportFormTeszt, BothFormsRegistered) {
    QWidget szulo;
    importUrlapokRegisztralasa(&szulo);
    // The names are the keys the registry is asked for, so they must match the registration
    // exactly.
    EXPECT_TRUE(vanUrlapNyito("TDListaImportForm"));
    EXPECT_TRUE(vanUrlapNyito("TXLSimportForm"));
}

}  // namespace
}  // namespace lbx::test
