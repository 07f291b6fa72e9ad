// The labour report dialogs offscreen: the months they propose, the menu's
// settings of their boxes, cancelling, the period items, the tables run by
// the host with the dialog's filters, the monthly labour reports run on the
// monthly dialog's values, and the leave re-setting dialog's
// print-only and confirmation paths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/labour/MunkaugyiForms.h"
#include "reports/ui/labour/MunkaugyiUrlapok.h"
#include "reports/ui/labour/SZABmodForm.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/SzabadsagAllitasLista.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Plays the labour dialogs from opening to closing and then checks three results: the returned
// fields, the printed file and the leave file on disk. nyitas wraps one showing, running the given
// steps in the open dialog and returning its answer. The dialogs keep their values after closing,
// and the print host reads its filters from them, so tests that run a host report show the dialog
// first. Prompts are announced through ui before the action that raises them. The test data has to
// be set in ev before iras() writes it out.
class MunkaugyiFormTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    TNyomtatasok* host = nullptr;
    void SetUp() override {
        RiportTeszt::SetUp();
        host = new TNyomtatasok(&szulo);
        munkaugyiUrlapokRegisztralasa(&szulo, host);
    }
    template <class Form>
    static Form* dialogus() {
        return qobject_cast<Form*>(QApplication::activeModalWidget());
    }
    // Shows the dialog and plays `lepesek` in it.
    static UrlapValasz nyitas(const std::string& nev, std::map<std::string, std::string> mezok,
                              const std::function<void()>& lepesek) {
        // Filled by the opener when the dialog closes; while the steps run it is still empty, so
        // steps must read the dialog's own controls instead.
        UrlapValasz v;
        modalFuttatas(
            [&] {
                v = UrlapMegnyitas(nev, mezok);
                return 0;
            },
            lepesek);
        return v;
    }
    std::string csalszab() const {
        // Returns the raw bytes of the year's leave file, so two calls can be compared to show
        // that nothing at all was written between them.
        return readFile(findPath(pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"})));
    }
};

TEST_F(MunkaugyiFormTeszt, MonthsProposedAndTheMenusBoxes) {
    struct Eset {
        const char* nap;
        int hstat, vege;
    };
    // The two forms propose differently. THStatForm takes the previous month but not less than 1:
    // August gives 7, January stays at 1. The period forms run from 1 to the current month: 8 in
    // August, 1 in January.
    for (const Eset& e : {Eset{"2025.01.20", 1, 1}, Eset{"2025.08.14", 7, 8}}) {
        SCOPED_TRACE(e.nap);
        MaiDatum = e.nap;
        UrlapValasz v = nyitas(
            "THStatForm",
            {{"CBreszletes.Enabled", "1"}, {"CBkiesoTilt.Enabled", "1"}, {"CBkiesoTilt", "0"}},
            [&] {
                THStatForm* d = dialogus<THStatForm>();
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->CBhonap->currentIndex(), e.hstat);
                EXPECT_TRUE(d->CBhonap->hasFocus());
                EXPECT_TRUE(d->CBreszletes->isEnabled());
                EXPECT_FALSE(d->CBkiesoTilt->isChecked());
                // Reverses the value given by the caller, so the "1" in the answer proves that the
                // user's click is returned and not the starting value.
                d->CBkiesoTilt->click();
                d->RendbenGomb->click();
            });
        ASSERT_TRUE(v.ok);
        EXPECT_EQ(v.mezok.at("CBhonap"), std::to_string(e.hstat));
        EXPECT_EQ(v.mezok.at("EDatum"), e.nap);
        EXPECT_EQ(v.mezok.at("CBkiesoTilt"), "1");
        // any_cast throws if another type is stored, so this line checks the type of the typed
        // answer as well as its content.
        EXPECT_TRUE(std::any_cast<HStatErtekek>(v.ki).CBkiesoTilt);

        v = nyitas("TFTform", {}, [&] {
            TFTform* d = dialogus<TFTform>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->CBhonaptol->currentIndex(), 1);
            EXPECT_EQ(d->CBhonapig->currentIndex(), e.vege);
            EXPECT_TRUE(d->CBhonapig->hasFocus());
            // Nobody sets this box in the test, so the tick is the dialog's own starting value.
            EXPECT_TRUE(d->CBgongyolitve->isChecked());
            d->BitBtn1->click();
        });
        ASSERT_TRUE(v.ok);
        EXPECT_EQ(v.mezok.at("CBhonapig"), std::to_string(e.vege));

        v = nyitas("THonapBeForm", {{"CBreszletes.Visible", "0"}, {"CBreszletes", "0"}}, [&] {
            THonapBeForm* d = dialogus<THonapBeForm>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->CBhoKezd->currentIndex(), 1);
            EXPECT_EQ(d->CBhoVege->currentIndex(), e.vege);
            EXPECT_FALSE(d->CBreszletes->isVisible());
            EXPECT_TRUE(d->CBkilepettis->isChecked());
            d->MegseGomb->click();
        });
        EXPECT_FALSE(v.ok);
        // Changes the dialog while it is closed. isHidden is asked here because isVisible is false
        // for any control of a closed dialog, whereas isHidden tells whether the control itself
        // was hidden.
        UrlapBeallitas("THonapBeForm", {{"CBreszletes.Visible", "1"}});
        EXPECT_FALSE(munkaugyiDialogusok().honapBe->CBreszletes->isHidden());
    }
}

TEST_F(MunkaugyiFormTeszt, TheYearlyDialogShowsItsSeventeenPeriods) {
    // The first round cancels and the second accepts. The second also shows that opening resets
    // the period: it starts from 0 again although the first round left it at 6.
    for (int kor = 0; kor < 2; ++kor) {
        const UrlapValasz v = nyitas("TEvesStatForm", {}, [&] {
            TEvesStatForm* d = dialogus<TEvesStatForm>();
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->CBidoszak->count(), 17);
            EXPECT_EQ(d->CBidoszak->itemText(0), QStringLiteral("Éves"));
            EXPECT_EQ(d->CBidoszak->itemText(16), QStringLiteral("December"));
            EXPECT_EQ(d->CBidoszak->currentIndex(), 0);
            EXPECT_FALSE(d->EMSZ->isEnabled());
            EXPECT_TRUE(d->EIrsz->hasFocus());
            d->CBidoszak->setCurrentIndex(6);
            if (kor == 0)
                d->MegseGomb->click();
            else
                d->RendbenGomb->click();
        });
        EXPECT_EQ(v.ok, kor == 1);
        // The fields are filled on cancelling too, so a caller must look at ok and not at the
        // presence of values.
        EXPECT_EQ(v.mezok.at("CBidoszak"), "6");
    }
}

TEST_F(MunkaugyiFormTeszt, TheHostRunsTheTablesWithTheDialogsFilters) {
    iras();
    UrlapValasz v = nyitas("TFTform", {}, [&] {
        TFTform* d = dialogus<TFTform>();
        // This choice is not passed on in the calls below. The host picks it up from the closed
        // dialog, which is why the dialog has to be shown first.
        d->CBjelleg->setCurrentIndex(2);
        d->BitBtn1->click();
    });
    ASSERT_TRUE(v.ok);
    for (const char* jelentes : {"KiesoIdoTabla", "FoglalkoztatoTabla"}) {
        SCOPED_TRACE(jelentes);
        // The call gives just the two months, and they appear in the heading as 2025.02 - 2025.03;
        // the filter line in the same print comes from the dialog.
        const UrlapValasz r = UrlapMegnyitas(std::string("TNyomtatasok.") + jelentes,
                                             {{"CBhonaptol", "2"}, {"CBhonapig", "3"}});
        EXPECT_TRUE(r.megnyilt);
        // Read inside the loop because both reports print to the same path and the next round
        // replaces this text.
        const std::string k = toUtf8(readFile(NyomtatFile.path()));
        EXPECT_NE(k.find("Csak egyéni vállalkozó"), std::string::npos);
        EXPECT_NE(k.find("Időszak: 2025.02 - 2025.03 hónap"), std::string::npos);
    }
    EXPECT_FALSE(host->isVisible());
}

TEST_F(MunkaugyiFormTeszt, TheHostRunsTheMonthlyReportsOnTheDialogsValues) {
    // Gives April a work-time entry; the dialog is set to the same month, index 4, below.
    ev.hmid[4].push_back(hmiHonap(1, 1, 1, 1, 4));
    iras();
    UrlapValasz v = nyitas("THStatForm", {{"CBreszletes.Enabled", "1"}}, [&] {
        THStatForm* d = dialogus<THStatForm>();
        ASSERT_NE(d, nullptr);
        d->CBhonap->setCurrentIndex(4);
        // Replaces the proposed date, so the heading line shows that the typed date is printed and
        // not today's.
        d->EDatum->setText("2025.05.06");
        d->CBreszletes->setChecked(true);
        d->RendbenGomb->click();
    });
    ASSERT_TRUE(v.ok);
    // The field map is empty: month, date and detail box come from the dialog accepted above.
    // Index 4 becomes the period 2025.04.01 - 2025.04.30.
    EXPECT_TRUE(UrlapMegnyitas("TNyomtatasok.HaviStat", {}).megnyilt);
    std::string k = toUtf8(readFile(NyomtatFile.path()));
    EXPECT_NE(k.find("Időszak: 2025.04.01 - 2025.04.30"), std::string::npos);
    EXPECT_NE(k.find("Dátum: 2025.05.06"), std::string::npos);
    EXPECT_NE(k.find("Összesítő tábla részletes adatai"), std::string::npos);
    EXPECT_TRUE(UrlapMegnyitas("TNyomtatasok.UjHaviStat", {}).megnyilt);
    // The second report has printed over the first, so the text must be read again before
    // searching it.
    k = toUtf8(readFile(NyomtatFile.path()));
    EXPECT_NE(k.find("Egyenértékes (redukált) havi munkaügyi jelentés"), std::string::npos);
    EXPECT_EQ(elonezetek(), 2);
    EXPECT_FALSE(host->isVisible());
}

TEST_F(MunkaugyiFormTeszt, LeaveDialogPrintsOnlyOrAsksBeforeWriting) {
    SZABtype sz = csaladRekord(1);
    sz.alapszab = 7;
    sz.nyito = 3;
    ev.csaladok = {sz};
    iras();
    // Taken after iras(), so that the comparison at the end covers the dialog's work and not the
    // writing of the test data.
    const std::string elotte = csalszab();
    // The relationship without an employee is reported by the one run.
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alapadatait (9)");
    // Answered with No. The question belongs to the modifying run, so the print-only run before it
    // must not use it up.
    ui->expectAsk("A művelet nem visszavonható. Először ellenőrizze", false);
    nyitas("TSZABmodForm", {}, [&] {
        TSZABmodForm* d = dialogus<TSZABmodForm>();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->RBcsakNyomt->isChecked());
        EXPECT_FALSE(d->CBathozat_torles->isEnabled());
        EXPECT_FALSE(d->CBegyebNullazas->isEnabled());
        d->RendbenGomb->click();  // print only: runs at once
        EXPECT_EQ(elonezetek(), 1);
        // The same object is still the active modal widget: printing did not close the dialog.
        EXPECT_EQ(dialogus<TSZABmodForm>(), d);
        d->RBmodosit->click();
        EXPECT_TRUE(d->CBathozat_torles->isEnabled());
        d->CBathozat_torles->click();
        d->CBegyebNullazas->click();
        d->RendbenGomb->click();  // answered No: nothing runs
        EXPECT_EQ(elonezetek(), 1);
        // Going back to printing only clears and disables the two boxes, so a later run cannot
        // carry an erasing choice over from the modifying mode.
        d->RBcsakNyomt->click();
        EXPECT_FALSE(d->CBathozat_torles->isChecked());
        EXPECT_FALSE(d->CBegyebNullazas->isEnabled());
        d->MegseGomb->click();
    });
    // Neither the print-only run nor the refused one may touch the file; a byte comparison would
    // show even a rewritten field.
    EXPECT_EQ(csalszab(), elotte);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(MunkaugyiFormTeszt, TheTakeoversContractWritesTheLeave) {
    SZABtype sz = csaladRekord(1);
    sz.alapszab = 7;
    sz.nyito = 3;
    ev.csaladok = {sz};
    iras();
    ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alapadatait (9)");
    // Opens no dialog, so no modalFuttatas is needed: the choices come in as the contract's values
    // and the call returns once the run is over.
    const auto v = UrlapMegnyitas<szerzodes::SzabadsagAllitasLista>(
        {.tarol = true, .hozottNullazas = true, .egyebNullazas = false});
    EXPECT_TRUE(v.megnyilt);
    EXPECT_TRUE(ui->done()) << ui->report();
    // Read back from disk and not from ev, since ev still holds the values from before the run (7
    // and 3).
    const std::vector<SZABtype> r =
        rekordokOlvasasa<SZABtype>(pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"}));
    // Has to stop the test when the count differs, as the next lines index r[0].
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].alapszab, 30);  // a blank birth date counts as the oldest age
    // The opening balance goes from 3 to 0 in the run started with hozottNullazas set.
    EXPECT_EQ(r[0].nyito, 0);
}

}  // namespace
}  // namespace lbx::test
