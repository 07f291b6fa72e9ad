// The multi-relationship printing form offscreen: what its showing enables
// and fills, the type-ahead over the list (anywhere in the line, the last
// line included, Esc clearing and then closing), and "Rendben" printing the
// selected line when nothing is checked, with the checks kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "certificates/multi/TobbJV.h"
#include "certificates/ui/multi/TobbJVurlapok.h"
#include "certificates/ui/multi/TobbJVvalForm.h"
#include "core/files/Globalis.h"
#include "shell/ceg/ZorqY.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/EFnyomtForm.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Runs the multi-relationship form for several documents, chosen by the "mit" parameter of the
// opening. A test stores its steps in lepesek and then calls nyitas, which opens the form and runs
// them on the active dialog; the steps must end by closing it. The fixture alters the report data
// in memory before writing it, so the list has known lines. Printing is watched through the
// preview count and, in the last test, through a replaced print contract.
class TobbJVvalFormTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.jogviszonyok.pop_back();
        // Two people with the same surname give the type-ahead two neighbouring hits, at rows 3
        // and 4.
        ev.dolgozok[3].vez_nev1.set("Kovács");
        ev.dolgozok[4].vez_nev1.set("Kovács");
        ev.munkaadatok[1].MKor.set("Lakatos");
        // The blanks around the town are there to show that the form trims them: the place field
        // reads "Szeged".
        ZorqYrek.varos.set(" Szeged ");
        iras();
        tobbJVurlapokRegisztralasa(&szulo);
    }
    static TTobbJVvalForm* dialogus() {
        return qobject_cast<TTobbJVvalForm*>(QApplication::activeModalWidget());
    }
    int nyitas(int mit) {
        return modalFuttatas(
            [mit] {
                // The parameters travel as text, so the document number is turned into a string.
                return UrlapMegnyitas("TTobbJVvalForm", {{"mit", std::to_string(mit)}}).ok;
            },
            [this] { lepesek(dialogus()); });
    }
    // Has to be set before nyitas: calling an empty std::function throws. It is read when the
    // dialog is up, so each opening runs the steps assigned last.
    std::function<void(TTobbJVvalForm*)> lepesek;
};

TEST_F(TobbJVvalFormTeszt, ShowingEnablesTheOptionsOfTheDocumentAndFillsDateAndPlace) {
    lepesek = [](TTobbJVvalForm* f) {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Nyomtatás egy vagy több jogviszonyra"));
        EXPECT_TRUE(f->CBosszevont->isEnabled());
        EXPECT_TRUE(f->CBmunkaltatoit->isEnabled() && f->CBmunkaltatoit->isChecked());
        EXPECT_FALSE(f->CBoraban->isEnabled());
        EXPECT_EQ(f->Ekelt->text(), QStringLiteral("2025.06.10"));
        EXPECT_EQ(f->EHelyseg->text(), QStringLiteral("Szeged"));
        EXPECT_EQ(f->JVlista->count(), 5);
        EXPECT_EQ(f->JVlabel->text(), QStringLiteral("0/5 tétel"));
        // Turning this option on rewrites the list, whose first line then begins with the number
        // and name of a person.
        f->CBosszevont->click();
        EXPECT_TRUE(f->JVlista->item(0)->text().startsWith(QStringLiteral("   1    Kiss Anna")));
        f->MegseGomb->click();
    };
    EXPECT_EQ(nyitas(MIT_JARULEKIG), 0);
    // A second showing for another document: the option clicked before must come up both disabled
    // and unchecked, while CBoraban becomes available.
    lepesek = [](TTobbJVvalForm* f) {
        EXPECT_FALSE(f->CBosszevont->isEnabled());
        EXPECT_FALSE(f->CBosszevont->isChecked());
        EXPECT_TRUE(f->CBoraban->isEnabled());
        f->MegseGomb->click();
    };
    nyitas(MIT_BERKARTON);
}

TEST_F(TobbJVvalFormTeszt, TypeAheadFindsTextAnywhereUpToTheLastLineAndEscClearsThenCloses) {
    lepesek = [](TTobbJVvalForm* f) {
        f->JVlista->setFocus();
        // Lower case finds "Kovács", so the search does not mind the case; the first hit is row 3.
        gepeles(f->JVlista, "kov");
        EXPECT_EQ(f->JVlista->currentRow(), 3);
        EXPECT_EQ(f->kereso.szoveg, "kov");
        EXPECT_EQ(f->jvpozi, 3);
        EXPECT_EQ(f->KeresoLabel->text(), QStringLiteral("Keressük: kov"));
        EXPECT_FALSE(f->TajekLabel->isHidden());
        // Return goes on to the next hit and keeps the text.
        billentyu(f->JVlista, Qt::Key_Return);
        EXPECT_EQ(f->JVlista->currentRow(), 4);  // the last line
        // No line has "kovx", so the search stays at "kov" and can be continued.
        gepeles(f->JVlista, "x");
        EXPECT_EQ(f->kereso.szoveg, "kov");  // no hit: the character is dropped
        billentyu(f->JVlista, Qt::Key_Escape);
        EXPECT_FALSE(f->kereso.aktiv());
        EXPECT_TRUE(f->KeresoLabel->isHidden());
        EXPECT_TRUE(f->isVisible());
        gepeles(f->JVlista, "lakatos");
        EXPECT_EQ(f->JVlista->currentRow(), 1);  // the job title counts too
        billentyu(f->JVlista, Qt::Key_Escape);
        gepeles(f->JVlista, "ede");
        EXPECT_EQ(f->JVlista->currentRow(), 4);
        // The first Esc only clears "ede"; the second, with no search left, closes the form.
        billentyu(f->JVlista, Qt::Key_Escape);
        billentyu(f->JVlista, Qt::Key_Escape);
    };
    EXPECT_EQ(nyitas(MIT_BERKARTON), 0);
    lepesek = [](TTobbJVvalForm* f) {
        EXPECT_FALSE(f->kereso.aktiv());  // closing forgot the search and the position
        EXPECT_EQ(f->jvpozi, -1);
        f->MegseGomb->click();
    };
    nyitas(MIT_BERKARTON);
}

TEST_F(TobbJVvalFormTeszt, RendbenPrintsTheSelectedLineWhenNothingIsCheckedAndKeepsTheChecks) {
    std::vector<Integer> nyomtatott;
    // Takes the place of the real print routine and notes whose record is current at each call. It
    // holds a reference to the local vector, so it is of use only while this test runs.
    urlapNyitoRegisztralas<szerzodes::EFnyomtEFOnyomtatas>(
        [&](const szerzodes::EFnyomtEFOnyomtatas::Be&, bool) {
            nyomtatott.push_back(JVrek.ssz);
            return SzerzodesValasz<szerzodes::EFnyomtEFOnyomtatas>{true, true, {}};
        });
    // Adds a second relationship that the EFO document lists, so that selecting one line differs
    // from printing all.
    ev.jogviszonyok.push_back(jogviszonyRekord(2, 2, 48, "2025.01.01"));
    iras();
    lepesek = [&](TTobbJVvalForm* f) {
        ASSERT_EQ(f->JVlista->count(), 2);
        f->JVlista->setCurrentRow(1);
        f->RendbenGomb->click();
        // Printing by selection has checked the line, and the check outlives the print.
        EXPECT_EQ(f->JVlista->item(1)->checkState(), Qt::Checked);
        f->MindenGomb->click();
        f->RendbenGomb->click();
        f->SenkitGomb->click();
        EXPECT_EQ(f->JVlista->item(0)->checkState(), Qt::Unchecked);
        f->MegseGomb->click();
    };
    nyitas(MIT_EFO);
    // The first "Rendben" prints the selected second line, number 2; after checking all, the
    // second prints both in list order, 4 and then 2.
    EXPECT_EQ(nyomtatott, (std::vector<Integer>{2, 4, 2}));
    // One preview for each "Rendben", not for each line printed.
    EXPECT_EQ(elonezetek(), 2);
}

}  // namespace
}  // namespace lbx::test
