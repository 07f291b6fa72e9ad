// The work-number and split forms offscreen: the chooser hands back the line's
// own record, the detail form stays open while its split is not 100 %, the
// split sheet refuses a ratio that is no number, and
// the registry opens both lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/text/Szovegek.h"
#include "masterdata/ui/worknumbers/HaviMSZform.h"
#include "masterdata/ui/worknumbers/MunkaSZform.h"
#include "masterdata/ui/worknumbers/MunkaszamUrlapok.h"
#include "masterdata/worknumbers/HaviMegosztas.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/ui/Modal.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/MunkaSZform.h"

namespace lbx::test {
namespace {

// Tests the work-number chooser, the monthly split with its ratio sheet, and the opening of the
// lists through the registry. The two builders make records that are cleared first and then given
// just the fields the tests need. The chooser answers in two places, its ok field and the shared
// MSZrek. The split forms take the relationship from the shared JVrek and the month from their
// honap field, so both are set before exec, and honap has to agree with the month given to
// HMSZfajl.
MSZtype munkaszam(const std::string& kod, const std::string& nev) {
    MSZtype r{};
    MSZnullazas(r);
    r.kod.set(kod);
    r.Nev.set(JobbraTolt(nev, 40));
    return r;
}

// Makes one part of a split. The relationship number is fixed at 1, so JVrek has to hold
// relationship 1 of the same employee for the form to find the record.
MHSZtype megosztas(Integer ssz, const std::string& kod, Double arany) {
    MHSZtype r{};
    MHSZnullazas(r);
    r.ssz = ssz;
    r.jvssz = 1;
    r.kod.set(kod);
    r.Arany = arany;
    return r;
}

class MunkaszamUrlapok : public TorzsadatTeszt {};

TEST_F(MunkaszamUrlapok, TheChooserReturnsTheChosenLinesOwnRecord) {
    // Written in the order Z9, A1, but listed sorted: row 0 shows A1, which is the second record
    // of the file. A chooser that took the row as the record position would return Z9.
    rekordokIrasa(y("MSZAMOK.DTA"),
                  std::vector<MSZtype>{munkaszam("Z9", "Utolsó"), munkaszam("A1", "Első")});
    TMunkaSZform f;
    f.ok = false;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_TRUE(f.KivalasztGomb->isEnabled());
                      EXPECT_TRUE(f.CBrendezett->isChecked());
                      ASSERT_EQ(f.Lista->count(), 2);
                      EXPECT_TRUE(f.Lista->item(0)->text().startsWith("A1"));
                      f.Lista->setCurrentRow(0);
                      EXPECT_EQ(f.Label2->text(), QStringLiteral("1/2 tétel"));
                      f.KivalasztGomb->click();
                  });
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(MSZrek.kod.get(), "A1");

    // Cleared so that the A1 of the first round can't remain, and closing without a choice is seen
    // to leave the record empty.
    MSZnullazas();
    f.ok = false;
    modalFuttatas([&] { return f.exec(); }, [&] { f.BezarasGomb->click(); });
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(MSZrek.kod.get(), "");
}

TEST_F(MunkaszamUrlapok, TheDetailFormClosesOnlyAtHundredPercent) {
    JVrek = jogviszonyRekord(2, 1, 1, "2024.01.01");
    const std::string fajl = HMSZfajl(5);
    // 33.3 + 33.3 gives 66.6, so closing is refused with a message and the window stays open.
    rekordokIrasa(fajl, std::vector<MHSZtype>{megosztas(2, "A", 33.3), megosztas(2, "B", 33.3)});
    TMHSZreszlForm f;
    f.honap = 5;
    int eredmeny = modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Megosztás összesen : 66,6 %"));
            ui->expectMessage(HMSZ_KILEPES_TILTVA);
            f.BezarasGomb->click();
            EXPECT_TRUE(f.isVisible());
            // 4.6 + 70.46 + 24.94 is 100, but none of these has an exact binary form, so the check
            // must not fail on a tiny rounding difference.
            rekordokIrasa(fajl,
                          std::vector<MHSZtype>{megosztas(2, "A", 4.6), megosztas(2, "B", 70.46),
                                                megosztas(2, "C", 24.94)});
            // The file was changed behind the open window, so the list and its sum have to be
            // loaded again before closing.
            f.ListaFeltoltes();
            f.BezarasGomb->click();
        });
    // The close button ends with Rejected even when the split is complete; the result doesn't
    // signal an error.
    EXPECT_EQ(eredmeny, QDialog::Rejected);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(MunkaszamUrlapok, ARatioThatIsNoNumberIsRefusedByName) {
    JVrek = jogviszonyRekord(2, 1, 1, "2024.01.01");
    // The sheet for a new part starts from the cleared shared record, with position -1.
    MHSZnullazas(MHSZrek);
    TMHSZrekLapForm lap;
    lap.honap = 3;
    lap.pozicio = -1;
    modalFuttatas([&] { return lap.exec(); },
                  [&] {
                      lap.EArany->setText(QStringLiteral("5O"));  // letter O
                      ui->expectMessage("Arány %: a beírt érték nem szám („5O”)!");
                      lap.RogzitesGomb->click();
                      EXPECT_TRUE(ui->done()) << ui->report();
                      EXPECT_TRUE(lap.isVisible());
                      EXPECT_EQ(QApplication::focusWidget(), lap.EArany);
                      lap.MegseGomb->click();
                  });
    // A refused store followed by cancel must not be reported as a change.
    EXPECT_FALSE(lap.valtozott);
}

TEST_F(MunkaszamUrlapok, TheRegistryOpensBothLists) {
    QWidget szulo;
    munkaszamUrlapokRegisztralasa(&szulo);
    EXPECT_TRUE(vanUrlapNyito("TMunkaSZform"));
    EXPECT_TRUE(vanUrlapNyito("THaviMSZform"));
    // Set up before the opening call, which doesn't return until the window is closed.
    kovetkezoModal([] {
        auto* f = qobject_cast<TMunkaSZform*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        // Opened with ok = true the list is for maintenance, so there is nothing to choose; the
        // first test opens it with false and gets the button enabled.
        EXPECT_FALSE(f->KivalasztGomb->isEnabled());
        f->reject();
    });
    UrlapMegnyitas<szerzodes::MunkaSZform>({.ok = true});
}

}  // namespace
}  // namespace lbx::test
