// The leave-and-family window offscreen: the opening without a stored record,
// the allowance computation a list change runs, the save refused without a
// sharing choice, and the close question after a member sheet was saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/Vezerlok.h"
#include "masterdata/ui/relations/JogviszonyUrlapok.h"
#include "masterdata/ui/relations/SZABform.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/ui/Modal.h"

#include <QTest>

using namespace lbx;
using test::kovetkezoModal;
using test::modalFuttatas;

namespace {

// Works the leave-and-family window and its member sheet for employee 3, whose family record the
// tests either store through ev.csaladok or leave out. The window and the sheet share SZABrek, and
// a save in the sheet reaches the file only when the window itself is saved, which is why closing
// may ask first. The flag voltvaltozas is static and outlives a form, so SetUp resets it;
// otherwise a sheet saved in one test could affect the closing of a window in the next.
class SZABformTeszt : public test::TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        test::szabvanyosFajlnevek();
        DRrek = test::nevesDolgozo(3, "Kiss", "Anna", "", "1990.01.01");
        ev.dolgozok = {DRrek};
        ev.jogviszonyok = {test::jogviszonyRekord(3, 1, 0, "2025.01.01")};
        ev.iras();
        TSZABlapform::voltvaltozas = false;
    }
};

TEST_F(SZABformTeszt, CaptionsOfTheFathersDaysElsewhereAndTheMembersNaturalData) {
    TSZABform f;
    const QLabel* apas = nullptr;
    // The label is found as the buddy of the field, so the text checked is surely the caption of
    // this field, wherever it stands in the window.
    for (const QLabel* l : f.findChildren<QLabel*>())
        if (l->buddy() == f.EKivettApas) apas = l;
    ASSERT_NE(apas, nullptr);
    EXPECT_EQ(apas->text(), QString::fromUtf8("Korábbi munkáltatónál kivett apás nap"));

    TSZABlapform lap;
    auto csoport = [&](QWidget* w) {
        // Only the direct parent counts. A field outside a group box gives an empty title, which
        // fails the comparison.
        const auto* g = qobject_cast<const QGroupBox*>(w->parentWidget());
        return g ? g->title() : QString();
    };
    EXPECT_EQ(csoport(lap.ETarsNeve), QString::fromUtf8("Megosztott igénybevétel esetén"));
    EXPECT_EQ(csoport(lap.ESzHely), QString::fromUtf8("A gyermek természetes adatai"));
    EXPECT_EQ(csoport(lap.EanyjaNeve), QString::fromUtf8("A gyermek természetes adatai"));
    EXPECT_EQ(csoport(lap.CBkulfoldi), QString::fromUtf8("Lakcíme"));
    EXPECT_EQ(csoport(lap.EHazszam[4]), QString::fromUtf8("Lakcíme"));
}

TEST_F(SZABformTeszt, ListChangeComputesTheAllowanceAndTheSaveNeedsASharingChoice) {
    TSZABform f;
    // SetUp wrote no family record, so the notice comes while the window opens and has to be
    // expected before exec.
    ui->expectMessage("Figyelem! A dolgozóhoz még nincs tárolt szabadság adat!");
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" * NINCS TÁROLVA! *")));
                      f.Enev[0]->setText(QStringLiteral("Kiss Bence"));
                      mezoBeallitas(f.Egyns[0], "2025.04.02");
                      // Row 1 gets an amount but no entry in its list, so the computation has to
                      // put it back to 0.
                      f.Emert[1]->setText(QStringLiteral("500"));  // typed by hand
                      f.CBeltart[0]->setCurrentIndex(1);
                      // Emitted by hand, because setCurrentIndex doesn't send activated; Qt keeps
                      // that signal for a choice made by the user.
                      emit f.CBeltart[0]->activated(1);
                      EXPECT_EQ(f.Emert[0]->text(), QStringLiteral("66670"));
                      // The entitlement starts on the child's birth date and runs to the end of
                      // the year.
                      EXPECT_EQ(mezoSzoveg(f.Ekezd[0]), "2025.04.02");
                      EXPECT_EQ(mezoSzoveg(f.Evege[0]), "2025.12.31");
                      EXPECT_EQ(f.Emert[1]->text(), QStringLiteral("0"));
                      // The total is 66670 alone, as the 500 typed into row 1 is gone; the label
                      // groups the thousands with an apostrophe.
                      EXPECT_EQ(f.EosszKedv->text(), QStringLiteral("66'670"));
                      ui->expectMessage(
                          "Megadott családi kedvezményt, de nem állította be, hogy egyedül vagy "
                          "megosztva került-e beállításra az összeg! Kérem javítsa (bal alsó "
                          "sarokban)!");
                      f.RogzitesGomb->click();
                      EXPECT_TRUE(f.isVisible());
                      // The refused save left no record behind, and the window stays open for the
                      // correction.
                      EXPECT_TRUE(olvas<SZABtype>(y("CSALSZAB.DTA")).empty());
                      // The missing choice was the only obstacle: the same button now stores the
                      // record and closes the window.
                      f.CBmegoszt->setCurrentIndex(1);
                      f.RogzitesGomb->click();
                  });
    const auto sz = olvas<SZABtype>(y("CSALSZAB.DTA"));
    ASSERT_EQ(sz.size(), 1u);
    EXPECT_EQ(sz[0].ssz, 3);
    EXPECT_DOUBLE_EQ(sz[0].mert[0], 66670);
    EXPECT_EQ(sz[0].GYnv[0].get(), "Kiss Bence");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(SZABformTeszt, ClosingAsksOnlyAfterAMemberSheetWasSaved) {
    ev.csaladok = {test::csaladRekord(3)};
    // A base leave is given, so the window opens without asking whether to set it.
    ev.csaladok[0].alapszab = 21;
    ev.iras();
    TSZABform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      // A change typed into the window itself brings no question on closing; no ui
                      // answer is prepared here, and the window closes.
                      f.Enyito->setText(QStringLiteral("4"));
                      f.BezarasGomb->click();
                  });
    EXPECT_FALSE(f.isVisible());
    // The same form object is opened a second time, now with a member sheet saved in between.
    modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            // Members are counted from one: sheet 2 writes index 1 of the arrays in SZABrek, as
            // the check after it shows.
            f.lap->melyik = 2;
            // The sheet runs as a second modal window inside the first; its save is finished
            // before the close button is tried.
            modalFuttatas([&] { return f.lap->exec(); },
                          [&] {
                              f.lap->EVaros->setText(QStringLiteral("Győr"));
                              f.lap->Rogzitesgomb->click();
                          });
            EXPECT_EQ(SZABrek.Varos[1].get(), "Győr");
            // The answer no keeps the window open with its data; only the second try, answered
            // with yes, closes it.
            ui->expectAsk("Változtatott az adatokon. Biztosan nem kívánja menteni?", false);
            f.BezarasGomb->click();
            EXPECT_TRUE(f.isVisible());
            ui->expectAsk("Változtatott az adatokon. Biztosan nem kívánja menteni?", true);
            f.BezarasGomb->click();
        });
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(SZABformTeszt, DayFieldsGiveTheirHoursByTheDailyHoursOfTheWorkData) {
    ev.csaladok = {test::csaladRekord(3)};
    ev.csaladok[0].alapszab = 20;
    // This record supplies the daily hours used for the conversion, 8 here.
    ev.munkaadatok = {test::munkaadatRekord(3, 1, 1, "2025.01.01")};
    ev.iras();
    TSZABform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      f.Ealapszab->setText(QStringLiteral("21"));
                      // 21 days at 8 hours are 168; setting the text is enough to have the hours
                      // follow.
                      EXPECT_EQ(f.EalapOra->text(), QStringLiteral("168"));
                      f.EGYkieg->setText(QStringLiteral("4"));
                      f.Ekieg->setText(QStringLiteral("2"));
                      // Both supplementary day fields feed this one: (4 + 2) days at 8 hours are
                      // 48.
                      EXPECT_EQ(f.EKiegOra->text(), QStringLiteral("48"));
                      f.BezarasGomb->click();
                  });
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The mothers-of-three declaration sits beside the mothers-of-four one and is
// kept in its own byte of the record.
TEST_F(SZABformTeszt, MothersOfThreeDeclarationIsShownAndStored) {
    ev.csaladok = {test::csaladRekord(3)};
    // Only one of the two declarations is set at first, so a mix-up in loading them shows at once.
    ev.csaladok[0].anya3kedv = 1;
    ev.csaladok[0].megoszt = 1;
    ev.csaladok[0].alapszab = 20;
    ev.iras();
    TSZABform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      EXPECT_EQ(f.CBanya3kedv->currentIndex(), 1);
                      EXPECT_EQ(f.CBanya4kedv->currentIndex(), 0);
                      EXPECT_EQ(f.CBanya3kedv->itemText(1), QStringLiteral("Igénybe veszi"));
                      // Both are then turned to the opposite value, so the record read back shows
                      // that each was stored in its own field.
                      f.CBanya3kedv->setCurrentIndex(0);
                      f.CBanya4kedv->setCurrentIndex(1);
                      f.RogzitesGomb->click();
                  });
    const auto sz = olvas<SZABtype>(y("CSALSZAB.DTA"));
    ASSERT_EQ(sz.size(), 1u);
    EXPECT_EQ(sz[0].anya4kedv, 1);
    EXPECT_EQ(sz[0].anya3kedv, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(SZABformTeszt, AnAmountOrADayCountThatIsNoNumberIsRefusedWithTheFocusOnIt) {
    ev.csaladok = {test::csaladRekord(3)};
    ev.csaladok[0].megoszt = 1;
    ev.csaladok[0].alapszab = 20;
    ev.iras();
    // The whole file is kept as it was, so that any byte written by a refused save is noticed.
    const std::string elotte = test::readFile(y("CSALSZAB.DTA"));
    TSZABform f;
    modalFuttatas([&] { return f.exec(); },
                  [&] {
                      // A letter O among the digits. Index 2 is the row the message calls the
                      // third.
                      f.Emert[2]->setText(QStringLiteral("5O000"));
                      ui->expectMessage("3. sor, Mértéke Ft: a beírt érték nem szám („5O000”)!");
                      f.RogzitesGomb->click();
                      EXPECT_TRUE(ui->done()) << ui->report();
                      EXPECT_TRUE(f.isVisible());
                      EXPECT_EQ(QApplication::focusWidget(), f.Emert[2]);
                      f.Emert[2]->clear();  // blank: no allowance in the row
                      // A small letter l in place of the digit 1; the amount is in order by now,
                      // so the save gets as far as this field.
                      f.Ekivettszab->setText(QStringLiteral("l2"));
                      ui->expectMessage("már kivett szab.: a beírt érték nem szám („l2”)!");
                      f.RogzitesGomb->click();
                      EXPECT_TRUE(ui->done()) << ui->report();
                      EXPECT_EQ(QApplication::focusWidget(), f.Ekivettszab);
                      // Two refused saves and still the same bytes: the fields are checked before
                      // anything is written.
                      EXPECT_EQ(test::readFile(y("CSALSZAB.DTA")), elotte);
                      f.Ekivettszab->setText(QStringLiteral("12"));
                      f.RogzitesGomb->click();
                  });
    const auto sz = olvas<SZABtype>(y("CSALSZAB.DTA"));
    ASSERT_EQ(sz.size(), 1u);
    EXPECT_EQ(sz[0].kivettszab, 12);
    // The amount that was cleared is stored as 0.
    EXPECT_DOUBLE_EQ(sz[0].mert[2], 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace

// Opened from the employee list, the window starts in the first child's name
// after its question, so what is typed goes into the name, blanks included.
TEST_F(SZABformTeszt, OpensInTheFirstChildsNameAfterAskingForTheBaseLeave) {
    // The base leave is left unset in this record, which is what brings up the question on
    // opening.
    ev.csaladok = {test::csaladRekord(3)};
    ev.iras();
    QWidget szulo;
    jogviszonyUrlapokRegisztralasa(&szulo);
    // Expected before the opening call, since the question comes on the way into the window.
    ui->expectAsk("Nincs megadva az alap szabadság értéke. Beállíthatom?", true);
    // The registry creates and runs the form, so the test gets hold of it as the active modal
    // window, and only once it is open.
    kovetkezoModal([&] {
        auto* f = qobject_cast<TSZABform*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), f->Enev[0]);
        // The keys go to the window, not to the field, so they land wherever the focus really is;
        // a blank reaching a button would press it.
        for (char c : std::string("Kiss Bence")) QTest::keyClick(f->windowHandle(), c);
        EXPECT_EQ(f->Enev[0]->text(), QStringLiteral("Kiss Bence"));
        EXPECT_TRUE(f->isVisible());
        f->BezarasGomb->click();
    });
    // The request carries its values as text, here "0" for no earlier change.
    UrlapMegnyitas("TSZABform", {{"voltvaltozas", "0"}});
    EXPECT_TRUE(ui->done()) << ui->report();
    // The openers were registered with szulo as parent, so they are removed before it is destroyed
    // at the end of the test.
    urlapNyitokTorlese();
}
