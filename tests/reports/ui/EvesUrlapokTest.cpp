// The yearly tables' forms offscreen: TSzochoForm's controls, its run that
// closes the dialog after printing and leaves it open after the
// missing-employee message, and the host's reports reached by their names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/yearly/EvesUrlapok.h"
#include "reports/ui/yearly/SzochoForm.h"
#include "shell/menu/Parancsok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Covers the two ways to the yearly tables: the social tax dialog, which runs its own table, and
// the reports of the host, called by name or through a menu command. Each test shapes the year in
// ev and writes it with iras() before printing; a later change in ev needs another iras(). Results
// are read from the print file and from the preview count.
class EvesUrlapokTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    TNyomtatasok* host = nullptr;
    void SetUp() override {
        RiportTeszt::SetUp();
        host = new TNyomtatasok(&szulo);
        evesUrlapokRegisztralasa(&szulo, host);
    }
    static TSzochoForm* dialogus() {
        return qobject_cast<TSzochoForm*>(QApplication::activeModalWidget());
    }
    // Reads the file afresh at each call, so it gives the text of the latest print, in UTF-8 to
    // match the accented literals.
    static std::string nyomtatott() { return toUtf8(readFile(NyomtatFile.path())); }
};

TEST_F(EvesUrlapokTeszt, SocialTaxDialogRunsTheTableAndClosesAfterPrinting) {
    ev.jogviszonyok.pop_back();  // relationship 9 has no employee
    // Two relationships get the same tax in the same month, so the amounts cannot explain why only
    // one of them is printed; the postal code "11" typed below has to separate them.
    ev.eredmeny(1, 1, 1000).SzocAdo = 130;
    ev.eredmeny(1, 2, 1000).SzocAdo = 130;
    iras();
    UrlapValasz v;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TSzochoForm");
            return 0;
        },
        [&] {
            TSzochoForm* d = dialogus();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Éves szoc.adó"));
            EXPECT_TRUE(d->EIrsz->hasFocus());
            EXPECT_EQ(d->EIrsz->maxLength(), 4);
            EXPECT_EQ(d->EMSZ->maxLength(), 4);
            EXPECT_FALSE(d->EMSZ->isEnabled());
            EXPECT_FALSE(d->StaticText2->isEnabled());
            EXPECT_EQ(d->StaticText1->text(), QStringLiteral("A legyűjtendő irányítószám"));
            d->EIrsz->setText(QStringLiteral("11"));
            d->RendbenGomb->click();
        });
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(elonezetek(), 1);
    EXPECT_NE(nyomtatott().find("Kiss Anna"), std::string::npos);
    EXPECT_EQ(nyomtatott().find("Nagy Béla"), std::string::npos);

    // Shown again, the fields are empty.
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TSzochoForm");
            return 0;
        },
        [&] {
            EXPECT_TRUE(dialogus()->EIrsz->text().isEmpty());
            dialogus()->MegseGomb->click();
        });
    EXPECT_FALSE(v.ok);
    // Still the one preview of the first showing: cancelling prints nothing.
    EXPECT_EQ(elonezetek(), 1);
}

// Relationship 9, which has no employee, is left in the data here, and this is what brings up the
// message.
TEST_F(EvesUrlapokTeszt, SocialTaxDialogStaysOpenAfterAMissingEmployee) {
    iras();
    ui->expectMessage(
        "Nem találom a jogviszonyhoz tartozó dolgozót (9/1! Kérjen segítséget a forgalmazótól!");
    UrlapValasz v;
    bool nyitva = false;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TSzochoForm");
            return 0;
        },
        [&] {
            dialogus()->RendbenGomb->click();
            // Noted while the dialog is up, since after Megse it could no longer be seen. The null
            // check comes first so that a closed dialog gives false and not a crash.
            nyitva = dialogus() != nullptr && dialogus()->isVisible();
            dialogus()->MegseGomb->click();
        });
    EXPECT_TRUE(nyitva);
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(elonezetek(), 0);
}

TEST_F(EvesUrlapokTeszt, HostReportsRunByTheirNames) {
    ev.jogviszonyok.pop_back();
    ev.eredmeny(2, 1, 1000).nyugdd = 100;
    iras();
    UrlapMegnyitas("TNyomtatasok.LevontNYJtable");
    EXPECT_NE(nyomtatott().find("Éves nyugdíjjárulék tábla"), std::string::npos);
    EXPECT_FALSE(host->isVisible());

    // Both runs print the same column heading, but only the detailed one puts NyKiemelBe in front
    // of it. The plain run is therefore checked twice: the highlighted form is absent, the heading
    // itself is present. This works because a new print replaces the old text.
    UrlapMegnyitas("TNyomtatasok.AdokesKedvezmenyek", {{"reszletes", "1"}});
    EXPECT_NE(nyomtatott().find(NyKiemelBe + "  SSz. JV Név"), std::string::npos);
    UrlapMegnyitas("TNyomtatasok.AdokesKedvezmenyek", {{"reszletes", "0"}});
    EXPECT_EQ(nyomtatott().find(NyKiemelBe + "  SSz. JV Név"), std::string::npos);
    EXPECT_NE(nyomtatott().find("  SSz. JV Név"), std::string::npos);

    // Marks relationship 3 as flat-rate and makes it the current record; DRrek gets the employee
    // to go with it. The changed year is then written again before the table runs.
    for (JVtype& jv : ev.jogviszonyok)
        if (jv.ssz == 3) {
            jv.atalanyadozo = 1;
            JVrek = jv;
        }
    DRrek = ev.dolgozok[2];
    iras();
    UrlapMegnyitas("TNyomtatasok.AEVtablaNyomt");
    EXPECT_NE(nyomtatott().find("Tóth Csaba"), std::string::npos);
    // One pension table, two allowance lists and one sole trader table.
    EXPECT_EQ(elonezetek(), 4);
}

// No relationship is marked here, so the menu command must end in the message, with neither a
// print file nor a preview.
TEST_F(EvesUrlapokTeszt, SoleTraderTableWithoutAFlatRateRelationshipPrintsNothing) {
    iras();
    ui->expectMessage("Nem találtam érvényes átalányadózó EV jogviszonyt!");
    MenuParancs("talnyadzEVvestbla1Click");
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_FALSE(fileExists(NyomtatFile.path()));
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
