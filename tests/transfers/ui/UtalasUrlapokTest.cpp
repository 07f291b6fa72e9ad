// The transfer forms offscreen: the table form opens without a month with
// its buttons off, a month of an empty table is built and listed; the row
// sheet proposes due + revision and stores its three slots, a text that is
// no number goes to the application's handler with the sheet left open; the
// rebuild asks for "Igen"; the builder routine of the registry answers
// whether the month was built; the cafeteria form does nothing without a
// month; the monthly transfer list runs in the report host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/files/Fajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/MHVU.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"
#include "tests/support/ui/SzovegIlleszkedes.h"
#include "transfers/table/UtalasLap.h"
#include "transfers/table/UtalasTabla.h"
#include "transfers/ui/Urlapok.h"
#include "transfers/ui/cafeteria/CafListaForm.h"
#include "transfers/ui/table/HTUlapForm.h"
#include "transfers/ui/table/HaviTenyUtalasForm.h"

namespace lbx::test {
namespace {

const char* const MEGEROSITES =
    "Törlöm a tárolt utalásokat és alapról \népítem újra. Ha biztosan mehet, írja be: Igen";

class UtalasUrlapTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        transfersUrlapokRegisztralasa(&szulo);
    }
    template <class T>
    static T* dialogus() {
        return qobject_cast<T*>(QApplication::activeModalWidget());
    }
    static std::vector<HTUtype> tabla() { return rekordokOlvasasa<HTUtype>(UTALfile.path()); }
    // The table form shown, `lepesek` played on it, then closed.
    static void tablaForm(const std::function<void(THaviTenyUtalasForm*)>& lepesek) {
        modalFuttatas([] { return UrlapMegnyitas("THaviTenyUtalasForm").megnyilt ? 1 : 0; },
                      [lepesek] {
                          auto* f = dialogus<THaviTenyUtalasForm>();
                          ASSERT_NE(f, nullptr);
                          lepesek(f);
                          f->BezarasGomb->click();
                      });
    }
};

TEST_F(UtalasUrlapTeszt, AMonthOfAnEmptyTableIsBuiltAndListed) {
    ev.eredmeny(3, 1, 0).BerenKivSZJA = 120000;
    iras();
    tablaForm([](THaviTenyUtalasForm* f) {
        EXPECT_EQ(f->HonapCombo->currentIndex(), 0);
        EXPECT_EQ(f->Lista->count(), 0);
        for (QPushButton* g :
             {f->FeltoltesGomb, f->ModositasGomb, f->NyomtatGomb, f->Button1, f->AlapraGomb})
            EXPECT_FALSE(g->isEnabled());
        EXPECT_TRUE(f->BezarasGomb->isEnabled());
        f->HonapCombo->setCurrentIndex(3);
        ASSERT_EQ(f->Lista->count(), 19);
        EXPECT_EQ(f->Lista->currentRow(), 0);
        EXPECT_TRUE(f->ModositasGomb->isEnabled());
        HTUtype r{};
        ASSERT_TRUE(UtalasSorOlvasas(2, r));
        EXPECT_EQ(f->Lista->item(2)->text().toStdString(), UtalasListaSor(r, 3));
        EXPECT_EQ(f->Lista->item(2)->text().toStdString().substr(0, 9), "3.       ");
        f->HonapCombo->setCurrentIndex(0);
        EXPECT_EQ(f->Lista->count(), 0);
        EXPECT_FALSE(f->FeltoltesGomb->isEnabled());
    });
    EXPECT_EQ(tabla().size(), 19u);
    // the next showing starts without a month again
    tablaForm([](THaviTenyUtalasForm* f) { EXPECT_EQ(f->HonapCombo->currentIndex(), 0); });
}

// Every line's name shows whole in the list, under its column header, and
// every line and the header fit the list on the small screen.
TEST_F(UtalasUrlapTeszt, TheListShowsEveryNameWhole) {
    iras();
    tablaForm([](THaviTenyUtalasForm* f) {
        f->HonapCombo->setCurrentIndex(3);
        ASSERT_EQ(f->Lista->count(), 19);
        const QString fej = f->StaticText1->text();
        const int oszlop = fej.indexOf(QStringLiteral("Havi eFt"));
        for (int n = 0; n < f->Lista->count(); ++n) {
            HTUtype r{};
            ASSERT_TRUE(UtalasSorOlvasas(n, r));
            const QString sor = f->Lista->item(n)->text();
            const QString nev = QString::fromStdString(Levag(r.nev.get()));
            EXPECT_TRUE(sor.contains(nev)) << sor.toStdString() << " / " << nev.toStdString();
            EXPECT_GE(oszlop, 9 + nev.size() + 1) << nev.toStdString();
            EXPECT_EQ(sor.indexOf(QLatin1Char(' '), 9 + static_cast<int>(nev.size())),
                      9 + static_cast<int>(nev.size()));
        }
        f->Lista->setFocus();
        QApplication::processEvents();
        const std::vector<std::string> levagott = levagottSzovegek(f);
        std::string lista;
        for (const std::string& h : levagott) lista += "\n  " + h;
        EXPECT_TRUE(levagott.empty()) << lista;
    });
}

TEST_F(UtalasUrlapTeszt, TheRowSheetProposesDuePlusRevisionAndStoresItsSlots) {
    iras();
    std::vector<HTUtype> t;
    for (int n = 1; n <= UTAL_SOROK; ++n) t.push_back(alapSor(n));
    ertek(t[0], 3, HTU_UTALANDO) = 120;
    ertek(t[11], 3, HTU_HAVI) = 53210;
    rekordokIrasa(UTALfile.path(), t);
    tablaForm([this](THaviTenyUtalasForm* f) {
        f->HonapCombo->setCurrentIndex(3);
        ASSERT_EQ(f->Lista->count(), 19);
        f->Lista->clearSelection();
        ui->expectMessage("Válassza ki a sort!");
        f->ModositasGomb->click();
        f->Lista->setCurrentRow(0);
        kovetkezoModal([this] {
            auto* s = dialogus<THTUlapForm>();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->Label1->text(), QStringLiteral("eFt"));
            EXPECT_EQ(s->Label2->text(), QStringLiteral("eFt"));
            EXPECT_TRUE(s->Eutalt->hasFocus());
            s->Eonrev->setText(QStringLiteral("5"));
            EXPECT_EQ(s->Eutalt->text(), QStringLiteral("125"));
            s->Eonrev->setText(QStringLiteral("-3"));
            EXPECT_EQ(s->Eutalt->text(), QStringLiteral("117"));
            s->Eonrev->setText(QStringLiteral("5-"));
            ui->expectMessage("Revízó/Önrevízió: a beírt érték nem szám („5-”)!");
            s->RogzitesGomb->click();
            EXPECT_TRUE(ui->done()) << ui->report();
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), s->Eonrev);
            s->Eonrev->setText(QStringLiteral("5"));
            s->RogzitesGomb->click();
        });
        f->ModositasGomb->click();
        HTUtype r{};
        ASSERT_TRUE(UtalasSorOlvasas(0, r));
        EXPECT_EQ(f->Lista->item(0)->text().toStdString(), UtalasListaSor(r, 3));

        f->Lista->setCurrentRow(11);
        kovetkezoModal([] {
            auto* s = dialogus<THTUlapForm>();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->Label1->text(), QStringLiteral("Ft"));
            s->Eonrev->setText(QStringLiteral("-210"));
            EXPECT_EQ(s->Eutalt->text(), QStringLiteral("53000"));
            s->BezarasGomb->click();  // nothing stored
        });
        f->ModositasGomb->click();
    });
    t = tabla();
    EXPECT_EQ(ertek(t[0], 3, HTU_REVIZIO), 5);
    EXPECT_EQ(ertek(t[0], 3, HTU_UTALT), 125);
    EXPECT_EQ(ertek(t[0], 3, HTU_ARANY), 1);
    EXPECT_EQ(ertek(t[11], 3, HTU_REVIZIO), 0);
}

TEST_F(UtalasUrlapTeszt, TheRebuildAsksForIgen) {
    ev.eredmeny(1, 1, 0).BerenKivSZJA = 2000;
    iras();
    ASSERT_TRUE(RutinFuttatas("THaviTenyUtalasForm.TablaFeltoltes", {{"honap", "1"}}));
    std::vector<HTUtype> t = tabla();
    ertek(t[2], 1, HTU_REVIZIO) = 7;
    rekordokIrasa(UTALfile.path(), t);
    tablaForm([this](THaviTenyUtalasForm* f) {
        f->HonapCombo->setCurrentIndex(2);
        ui->expectInput(MEGEROSITES, "Igen ");
        f->AlapraGomb->click();
        EXPECT_EQ(ertek(tabla()[2], 1, HTU_REVIZIO), 7);
        ui->expectInput(MEGEROSITES, "igen");
        ui->expectMessage("A feltöltés megtörtént");
        f->AlapraGomb->click();
        EXPECT_EQ(f->Lista->count(), 19);
    });
    t = tabla();
    EXPECT_EQ(ertek(t[2], 1, HTU_REVIZIO), 0);
    EXPECT_EQ(ertek(t[2], 1, HTU_HAVI), 2000);
    EXPECT_EQ(ertek(t[2], 2, HTU_GONGYOLITETT), 2000);
}

TEST_F(UtalasUrlapTeszt, TheBuilderRoutineAnswersWhetherTheMonthWasBuilt) {
    ev.berj[4].push_back(berjRekord(8, 1, 1, 1));
    iras();
    ui->expectMessage(
        "Súlyos hiba! Havi utalás lista feltöltésekor nem találom a rögzített havi összesítő "
        "adathoz tartozó jogviszonyt (8/1)!");
    EXPECT_FALSE(
        UrlapMegnyitas("THaviTenyUtalasForm.TablaFeltoltes",
                       {{"honap", "4"}, {"alapra", "0"}, {"munkaszam", ""}, {"iranyitoszam", ""}})
            .ok);
    EXPECT_TRUE(UrlapMegnyitas("THaviTenyUtalasForm.TablaFeltoltes", {{"honap", "3"}}).ok);
}

TEST_F(UtalasUrlapTeszt, TheCafeteriaFormProposesTheWorkingMonthAndNeedsOne) {
    iras();
    modalFuttatas([] { return UrlapMegnyitas("TCafListaForm").megnyilt ? 1 : 0; },
                  [this] {
                      auto* f = dialogus<TCafListaForm>();
                      ASSERT_NE(f, nullptr);
                      EXPECT_EQ(f->CBhonap->currentIndex(), 6);
                      EXPECT_TRUE(f->CBhonap->hasFocus());
                      f->CBhonap->setCurrentIndex(0);
                      f->RendbenGomb->click();
                      EXPECT_EQ(elonezetek(), 0);
                      f->CBhonap->setCurrentIndex(6);
                      f->RendbenGomb->click();
                      EXPECT_EQ(elonezetek(), 1);
                      EXPECT_TRUE(f->isVisible());
                      f->MegseGomb->click();
                  });
}

// The monthly transfer list runs in the report host, whose Label1 shows the
// label of the host's run and says "Feldolgozás" again when the run ends; a
// run outside the host shows its label nowhere.
TEST_F(UtalasUrlapTeszt, TheTransferListRunsInTheReportHostWithItsLabel) {
    TNyomtatasok* host = nyomtatasokPeldany(&szulo);
    ASSERT_NE(host, nullptr);
    host->futtatas([host] {
        RiportFutas futas;
        futas.cimke("MSZ: A12 (1/3)");
        EXPECT_EQ(host->Label1->text(), QStringLiteral("MSZ: A12 (1/3)"));
    });
    EXPECT_EQ(host->Label1->text(), QStringLiteral("Feldolgozás"));
    {
        RiportFutas futas;
        futas.cimke("MSZ: B (1/1)");
    }
    EXPECT_EQ(host->Label1->text(), QStringLiteral("Feldolgozás"));

    iras();
    bool lathato = false;
    setNyomtMegmutato([&lathato, host] { lathato = host->isVisible(); });
    szerzodes::MHVUertekek e;
    e.CBHonap = 1;
    EXPECT_TRUE(RutinFuttatas<szerzodes::MHVU>(e));
    EXPECT_TRUE(lathato);
    EXPECT_FALSE(host->isVisible());
    EXPECT_TRUE(ui->done());
}

}  // namespace
}  // namespace lbx::test
