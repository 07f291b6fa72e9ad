// The dialogs of the worked-hours table and the quarterly closing headcount
// offscreen (defaults, focus, Rendben only with a quarter, what they hand
// over), and the host running the five reports on the dialogs' values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/labour/LetszamForms.h"
#include "reports/ui/labour/LetszamUrlapok.h"
#include "reports/ui/labour/MunkaugyiForms.h"
#include "reports/ui/labour/MunkaugyiUrlapok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Ties the headcount and labour dialogs to one host through two registrations, as the last test
// needs dialogs from both. Tests open a dialog with nyitas and read its answer, or run a report in
// the host, which takes its values from the request or from what a dialog was left with. The host
// is owned by szulo.
class LetszamFormTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    TNyomtatasok* host = nullptr;
    void SetUp() override {
        RiportTeszt::SetUp();
        host = new TNyomtatasok(&szulo);
        munkaugyiUrlapokRegisztralasa(&szulo, host);
        letszamUrlapokRegisztralasa(&szulo, host);
    }
    template <class Form>
    static Form* dialogus() {
        return qobject_cast<Form*>(QApplication::activeModalWidget());
    }
    // Opens the named dialog, runs lepesek while it is modal and returns the answer once it has
    // closed. The steps must therefore end with a button that closes the dialog. The 0 is only the
    // return value modalFuttatas asks for; the real result travels in v.
    static UrlapValasz nyitas(const std::string& nev, const std::function<void()>& lepesek) {
        UrlapValasz v;
        modalFuttatas(
            [&] {
                v = UrlapMegnyitas(nev, {});
                return 0;
            },
            lepesek);
        return v;
    }
    static std::string nyomtatott() { return toUtf8(readFile(NyomtatFile.path())); }
};

TEST_F(LetszamFormTeszt, WorkedHoursDialogDefaultsAndWhatItHandsOver) {
    // The cancelled round comes first and leaves months and working time changed, so the defaults
    // checked in the second round show that they are set again.
    for (bool rendben : {false, true}) {
        const UrlapValasz v = nyitas("TLedolgOraForm", [&] {
            TLedolgOraForm* d = dialogus<TLedolgOraForm>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Ledolgozott óra tábla"));
            EXPECT_EQ(d->CBkezdoHo->currentIndex(), 1);
            EXPECT_EQ(d->CBzaroHo->currentIndex(), 12);
            EXPECT_EQ(d->CBmunkaido->currentIndex(), 0);
            EXPECT_EQ(d->CBmunkaido->count(), 4);
            EXPECT_TRUE(d->CBkezdoHo->hasFocus());
            EXPECT_FALSE(d->ok);
            d->CBkezdoHo->setCurrentIndex(3);
            d->CBmunkaido->setCurrentIndex(2);
            (rendben ? d->RendbenGomb : d->MegseGomb)->click();
        });
        // The fields arrive after Megse as well, with the same values; only ok tells the two cases
        // apart, so a caller has to look at it before using them.
        EXPECT_EQ(v.ok, rendben);
        EXPECT_EQ(v.mezok.at("CBkezdoHo"), "3");
        EXPECT_EQ(v.mezok.at("CBzaroHo"), "12");
        EXPECT_EQ(v.mezok.at("CBmunkaido"), "2");
    }
}

TEST_F(LetszamFormTeszt, HeadcountDialogConfirmsOnlyWithAQuarter) {
    const UrlapValasz v = nyitas("TNevesStatForm", [&] {
        TNevesStatForm* d = dialogus<TNevesStatForm>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->CBnev->currentIndex(), 0);
        EXPECT_TRUE(d->CBnev->hasFocus());
        // Index 0 means that no quarter is chosen. The button must follow each change of the box,
        // also back to 0, and not just the first choice.
        EXPECT_FALSE(d->RendbenGomb->isEnabled());
        d->CBnev->setCurrentIndex(3);
        EXPECT_TRUE(d->RendbenGomb->isEnabled());
        d->CBnev->setCurrentIndex(0);
        EXPECT_FALSE(d->RendbenGomb->isEnabled());
        d->CBnev->setCurrentIndex(2);
        d->EIRSZ->setText("11");
        d->RendbenGomb->click();
    });
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.mezok.at("CBnev"), "2");
    EXPECT_EQ(v.mezok.at("EIRSZ"), "11");
    // Activation empties the filter again.
    nyitas("TNevesStatForm", [&] {
        TNevesStatForm* d = dialogus<TNevesStatForm>();
        ASSERT_NE(d, nullptr);
        // "11" was confirmed in the showing before, and quarter 2 with it. The empty text and the
        // disabled button show that neither is kept.
        EXPECT_TRUE(d->EIRSZ->text().isEmpty());
        EXPECT_FALSE(d->RendbenGomb->isEnabled());
        d->MegseGomb->click();
    });
}

TEST_F(LetszamFormTeszt, TheHostRunsTheFiveReports) {
    ev.jogviszonyok.pop_back();  // no relationship without employee
    ev.munkaadatok[0].mido = 1;
    iras();
    ev.masolatIras();
    // Months 2 and 3 are printed in two places each, hence the double blanks in the expected text.
    // Working time "1" gives the full-time heading.
    ASSERT_TRUE(UrlapMegnyitas("TNyomtatasok.Oratabla",
                               {{"CBkezdoHo", "2"}, {"CBzaroHo", "3"}, {"CBmunkaido", "1"}})
                    .megnyilt);
    EXPECT_NE(nyomtatott().find("Időszak :  2 -  3 hónap Teljes munkaidős foglalkoztatás"),
              std::string::npos);
    // The quarter is passed as the index of the box: 3 is printed as III.
    ASSERT_TRUE(
        UrlapMegnyitas("TNyomtatasok.NevesZaroLetszam", {{"CBnev", "3"}, {"EIRSZ", ""}}).megnyilt);
    EXPECT_NE(nyomtatott().find("Időszak: III. negyedév"), std::string::npos);

    // The menu hands over the period; the filter is the yearly dialog's.
    nyitas("TEvesStatForm", [&] {
        // Confirmed only to leave its filter behind; the answer is dropped.
        TEvesStatForm* d = dialogus<TEvesStatForm>();
        ASSERT_NE(d, nullptr);
        d->EIrsz->setText("1111");
        d->CBezerFt->setChecked(true);
        d->RendbenGomb->click();
    });
    // CBidoszak is an index in the list of periods and not the number of a month: 9 is printed as
    // May, filled with blanks to a fixed width.
    ASSERT_TRUE(UrlapMegnyitas("TNyomtatasok.NegyedevesStat", {{"CBidoszak", "9"}}).megnyilt);
    EXPECT_NE(nyomtatott().find("(május       )"), std::string::npos);
    ASSERT_TRUE(UrlapMegnyitas("TNyomtatasok.EvesStat", {}).megnyilt);
    EXPECT_NE(nyomtatott().find("Éves létszám, kereset jelentés"), std::string::npos);

    // The postal code is entered here and the report is then called with no fields, so "2000" in
    // its text proves that the host reads it from this dialog.
    nyitas("THonapBeForm", [&] {
        THonapBeForm* d = dialogus<THonapBeForm>();
        ASSERT_NE(d, nullptr);
        d->EMHirsz->setText("2000");
        d->RendbenGomb->click();
    });
    ASSERT_TRUE(UrlapMegnyitas("TNyomtatasok.DolgSzabLista", {}).megnyilt);
    EXPECT_NE(nyomtatott().find("A kimutatás szűkítve \"2000\" irányítószámra"), std::string::npos);
    // One preview for each report; the two dialogs confirmed in between print nothing themselves.
    EXPECT_EQ(elonezetek(), 5);
    EXPECT_FALSE(host->isVisible());
}

}  // namespace
}  // namespace lbx::test
