// The browsers of the stored results and of the maintenance-obligation
// records offscreen: what activation and the month set, the filters and F1,
// the double click's record, the data check's questions, the clean-up behind
// its code, the developer's delete and where it refuses, and how the menu
// reaches the three forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/records/Jogviszony.h"
#include "platform/InstallSettings.h"
#include "core/ui/ExtListBox.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "reports/labour/TaroltJavitas.h"
#include "reports/ui/labour/BJlistaForm.h"
#include "reports/ui/labour/TKforms.h"
#include "reports/ui/labour/TaroltBongeszok.h"
#include "shell/menu/Parancsok.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/JVvalForm.h"
#include "tests/reports/TaroltFajlok.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

std::vector<Integer> kodok(const char* tove, int honap) {
    std::vector<Integer> v;
    for (const BJtype& b : rekordok<BJtype>(tove, honap)) v.push_back(b.ssz);
    return v;
}

// A stand-in opener that counts its showings and calls `fn` at each.
int& nyitoCsonk(const std::string& nev, std::function<void()> fn = {}) {
    // The counter is shared with the registered opener, which lives on after this function
    // returns. That keeps the returned reference valid as long as the opener stays registered.
    auto db = std::make_shared<int>(0);
    urlapNyitoRegisztralas(nev, [db, fn](const UrlapKeres&) {
        ++*db;
        if (fn) fn();
        UrlapValasz v;
        // Both flags are set, so the caller goes on as after a dialog that was shown and accepted.
        v.megnyilt = v.ok = true;
        return v;
    });
    return *db;
}

// The relationship chooser, offered every relationship, choosing (ssz, jvssz).
void jvValaszto(Integer ssz, Integer jvssz) {
    urlapNyitoRegisztralas<szerzodes::JVvalForm>(
        [ssz, jvssz](const szerzodes::JVvalForm::Be& be, bool) {
            // Runs at each call of the chooser: a filter other than 0 would narrow the
            // relationships on offer.
            EXPECT_EQ(be.szures, 0);
            // The choice is passed in the global record; the answer itself just says that
            // something was chosen.
            JVrek.ssz = ssz;
            JVrek.jvssz = jvssz;
            SzerzodesValasz<szerzodes::JVvalForm> v;
            v.ok = true;
            return v;
        });
}

// Prepares results in two months, among them one that the data check and the clean-up have to
// find. The tests rely on the order in which the records are added, since they address list lines
// by position.
class BJlistaFormTeszt : public RiportTeszt {
  protected:
    // March: a normal result of employee 1, a simplified one of 2, a result
    // of employee 1 with an incomplete key (work data 0), and one of a
    // missing employee (9, no employee record) with its row; July: one of 3.
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.eredmeny(3, 1, 300000);
        ev.eredmeny(3, 2, 2000).efjell = 1;
        // The result and its row both get work data 0, which is why the repairs further down
        // report or move one of each.
        ev.eredmeny(3, 1, 1500, 2).JVMssz = 0;
        ev.sor(3, 1, "1101", 1500, 2).JVMssz = 0;
        ev.eredmeny(7, 3, 7000);
        // Dates every result to the first day of its own month, for example 2025.03.01 for March.
        // This must come before iras(), which writes the records out.
        for (auto& [honap, recs] : ev.berj)
            for (BJtype& b : recs) b.ervkezd.set("2025." + ketJegy(honap) + ".01");
        iras();
        // Makes sure that March has a file of removed results, where the data-check test later
        // finds the incomplete one.
        letrehozHaNincs(adat("TBRJ", 3));
    }
    // Plays the user's choice of a month: sets the box, then runs the change handler itself.
    void honap(TBJlistaForm& f, int i) {
        f.CBhonap->setCurrentIndex(i);
        f.CBhonapChange();
    }
};

TEST_F(BJlistaFormTeszt, ActivationTheMonthsAndTheFilters) {
    TBJlistaForm f;
    // Leftover filters are set before show() on purpose, to prove that activation clears them.
    f.ESSZ->setText(QStringLiteral("5"));
    f.RBnormal->setChecked(true);
    f.show();
    EXPECT_TRUE(f.RBmind->isChecked());
    EXPECT_TRUE(f.ESSZ->text().isEmpty());
    EXPECT_EQ(f.CBhonap->currentIndex(), 0);
    // Index 0 stands for no month, 1 to 12 for the months and 13 for the whole year, so 14
    // entries.
    EXPECT_EQ(f.CBhonap->count(), 14);
    EXPECT_EQ(f.CBhonap->itemText(13), QStringLiteral("Egész év"));
    EXPECT_FALSE(f.AdatEllGomb->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.CBhonap);
    EXPECT_FALSE(f.Label1->isVisible());

    honap(f, 3);
    EXPECT_TRUE(f.AdatEllGomb->isEnabled());
    // Three results in March: two of employee 1 and one of employee 2.
    ASSERT_EQ(f.Lista->count(), 3);
    EXPECT_EQ(f.Lista->Sor(0).substr(0, 44), "   1  1   1 03 Kiss Anna                    ");
    // Nothing is selected after loading, so the position reads 0; row 2 then counts as 3, since
    // the label counts from 1.
    EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("0/3"));
    f.Lista->setCurrentRow(2);
    EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("3/3"));

    f.RBegyszerusitett->click();
    // Just the record with efjell = 1 remains, marked EFO in its line.
    ASSERT_EQ(f.Lista->count(), 1);
    EXPECT_NE(f.Lista->Sor(0).find(" EFO "), std::string::npos);
    f.RBmind->click();
    f.ESSZ->setText(QStringLiteral("1"));
    billentyu(f.ESSZ, Qt::Key_Return);
    // Employee 1 has two results in March; the one with work data 0 is listed as well.
    EXPECT_EQ(f.Lista->count(), 2);

    // The year: every month, the data check off; nothing chosen empties all.
    f.ESSZ->clear();
    honap(f, 13);
    EXPECT_FALSE(f.AdatEllGomb->isEnabled());
    // Three lines from March and one from July. The months come in order, so July's is the last,
    // row 3.
    ASSERT_EQ(f.Lista->count(), 4);
    EXPECT_EQ(f.Lista->Sor(3).substr(0, 15), "   3  1   1 07 ");
    honap(f, 0);
    EXPECT_EQ(f.Lista->count(), 0);
    EXPECT_TRUE(f.TetelLabel->text().isEmpty());
    EXPECT_FALSE(f.AdatEllGomb->isEnabled());
}

TEST_F(BJlistaFormTeszt, F1FillsTheBoxesAndADoubleClickShowsTheListedRecord) {
    TBJlistaForm f;
    f.show();
    honap(f, 3);
    jvValaszto(2, 1);
    billentyu(f.EJV, Qt::Key_F1);
    EXPECT_EQ(f.ESSZ->text(), QStringLiteral("2"));
    EXPECT_EQ(f.EJV->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Lista->count(), 3);  // not reloaded

    // Copies the amount at the moment of showing, which proves that BJrek was already loaded when
    // the detail form opened.
    Double brutto = 0;
    const int& mutatva = nyitoCsonk("TBJreszlForm", [&] { brutto = BJrek.brutto; });
    f.Lista->setCurrentRow(1);
    f.ListaDblClick();
    EXPECT_EQ(mutatva, 1);
    EXPECT_EQ(brutto, 2000);
    // F1 has left employee 2 in the filter boxes. Without clearing them the year's list would lack
    // the July line of employee 3.
    f.ESSZ->clear();
    f.EJV->clear();
    honap(f, 13);
    // Row 3 of the year's list is July's first record, so the window has to find both the month
    // and the place within it: 7000.
    f.Lista->setCurrentRow(3);
    f.ListaDblClick();
    EXPECT_EQ(brutto, 7000);
    // Without a selected line the double click opens nothing, and the count stays at 2.
    f.Lista->clearSelection();
    f.ListaDblClick();
    EXPECT_EQ(mutatva, 2);
}

TEST_F(BJlistaFormTeszt, TheDataCheckAsksTwiceAndReloads) {
    TBJlistaForm f;
    f.show();
    // A single month has to be chosen first, as the check's button is disabled without one.
    honap(f, 3);
    const int& mentes = nyitoCsonk("TMForm");

    // An image of the folder's state, to show that a check answered with No counts the faults but
    // writes nothing.
    const auto elotte = mappaKep();
    ui->expectAsk("Javíthatom automatikusan az adatbázist?", false)
        .expectMessage("Találtam 1 hibás tételt.");
    f.AdatEllGomb->click();
    EXPECT_TRUE(mappaKep() == elotte);

    ui->expectAsk("Javíthatom automatikusan az adatbázist?", true)
        .expectAsk("Készítsünk előtte egy biztonsági mentést?", true)
        .expectMessage(AdatEllenorzesUzenet(1, true));
    f.AdatEllGomb->click();
    EXPECT_EQ(mentes, 1);
    EXPECT_EQ(f.Lista->count(), 2);  // reloaded
    // The incomplete result has left the March results and now stands in the March file of removed
    // ones, with its detail row in TBRD. Nothing is lost, it is moved.
    EXPECT_EQ(kodok("BERJ", 3), (std::vector<Integer>{1, 2}));
    EXPECT_EQ(kodok("TBRJ", 3), (std::vector<Integer>{1}));
    EXPECT_EQ(rekordok<JRtype>("TBRD", 3).size(), 1u);

    // Run again on the repaired files: no fault is found, and the declined backup leaves the count
    // at 1.
    ui->expectAsk("Javíthatom automatikusan az adatbázist?", true)
        .expectAsk("Készítsünk előtte egy biztonsági mentést?", false)
        .expectMessage("Nem találtam hibát.");
    f.AdatEllGomb->click();
    EXPECT_EQ(mentes, 1);
}

TEST_F(BJlistaFormTeszt, TheArchiveThroughTheMenuAndTheCleanUpBehindItsCode) {
    QWidget szulo;
    taroltBongeszokRegisztralasa(&szulo);
    // The one record in the archive, employee 4 in May; the window must show this and none of the
    // live results.
    hozzafuz(adat("TBRJ", 5), std::vector<BJtype>{berjRekord(4, 1, 1, 1)});
    const DateTime ma = now();
    // The accepted code depends on the day, so it is computed from the current date and not
    // written as a constant.
    const std::string kod = std::to_string(napiEngedelykod(ma.year, ma.month, ma.day));
    modalFuttatas(
        [] {
            // The field toroltlista switches the same window from the live results to the removed
            // ones.
            return UrlapMegnyitas("TBJlistaForm", {{"toroltlista", "1"}}).ok;
        },
        [&] {
            auto* f = qobject_cast<TBJlistaForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->toroltlista);
            honap(*f, 13);
            // The whole year is read, yet one line comes up, with month 05, because the other
            // months have nothing in the archive.
            ASSERT_EQ(f->Lista->count(), 1);
            EXPECT_EQ(f->Lista->Sor(0).substr(0, 15), "   4  1   1 05 ");

            // Refused: nothing changes; accepted: the year's clean-up
            // (the result of the work data 0 and its row) without a
            // reload.
            const auto elotte = mappaKep();
            // A wrong code brings two messages one after the other, and the folder must be the
            // same as before.
            ui->expectSecret("Kérem adja meg az engedélykódot:", std::string("1"))
                .expectMessage("Hibás kód")
                .expectMessage(
                    "Ehhez a programfunkcióhoz csak biztonsági jelszóval "
                    "férhet hozzá. Hívja az Ügyfélszolgálatot!");
            f->HianyzoJVtorlesgomb->click();
            EXPECT_TRUE(mappaKep() == elotte);
            // The totals follow from the fixture: one result and one row with work data 0, and no
            // work-time record to remove.
            ui->expectSecret("Kérem adja meg az engedélykódot:", kod)
                .expectMessage(
                    "Végeztünk. Törölve 0 munkaidő rekord, 1 összesítő "
                    "rekord és 1 részletező rekord");
            f->HianyzoJVtorlesgomb->click();
            EXPECT_FALSE(f->Label1->isVisible());
            EXPECT_FALSE(f->Csik->isVisible());
            EXPECT_EQ(f->Lista->count(), 1);
            f->BezarasGomb->click();
        });
    // The clean-up works on the live results although the window was listing the archive: March is
    // left with employees 1 and 2.
    EXPECT_EQ(kodok("BERJ", 3), (std::vector<Integer>{1, 2}));
}

// Shortens the calls below by fixing the relationship at 1 and the year at 2025.
TKMtype levonas(Integer ssz, Integer honap, double osszeg) {
    return levonasRekord(ssz, 1, 2025, honap, osszeg);
}

class TKformTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.levonasok = {levonas(1, 3, 15000), levonas(42, 3, 2000), levonas(1, 4, 15000.5)};
        iras();
    }
    static std::string fajl() { return szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"); }
    static std::string naplo() { return szintUtvonal(Szint::C, "TOROLTTARTKOTMOZG.DTA"); }
};

TEST_F(TKformTeszt, TheDeductionBrowsersFiltersAndPosition) {
    TTKDBform f;
    // Set before show() to prove that opening puts the month back to its first entry.
    f.CBhonap->setCurrentIndex(4);
    f.show();
    EXPECT_EQ(f.ESsz->text(), QStringLiteral("0"));
    EXPECT_EQ(f.CBhonap->currentIndex(), 0);
    EXPECT_EQ(f.CBhonap->itemText(0), QStringLiteral("Minden hónap"));
    ASSERT_EQ(f.Lista->count(), 3);
    EXPECT_EQ(f.focusWidget(), f.Lista);
    EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("0/3 tétel"));
    EXPECT_TRUE(f.TorlesGomb->isHidden());  // not the developer environment

    f.Lista->setCurrentRow(1);
    // pozicio follows the selected row and counts from 0, while the label counts from 1.
    EXPECT_EQ(f.pozicio, 1);
    EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("2/3 tétel"));
    f.ESsz->setText(QStringLiteral("1"));
    f.CBhonap->setCurrentIndex(4);
    EXPECT_EQ(f.Lista->count(), 3);  // a filter alone does not reload
    // Enter in the number box applies both filters and moves on to the month. Employee 1 in April
    // matches one record.
    billentyu(f.ESsz, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.CBhonap);
    ASSERT_EQ(f.Lista->count(), 1);
    EXPECT_EQ(f.Lista->Sor(0).substr(0, 10), "   1 Kiss ");
    // Text that is no number filters nothing: once the month is back to 0 as well, all three lines
    // return.
    f.ESsz->setText(QStringLiteral("x"));
    billentyu(f.CBhonap, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.Lista);
    f.CBhonap->setCurrentIndex(0);
    billentyu(f.CBhonap, Qt::Key_Return);
    // The kept position is selected again.
    ASSERT_EQ(f.Lista->count(), 3);
    // Row 1 is remembered although the filtered list in between had a single line, where that row
    // did not exist.
    EXPECT_EQ(f.Lista->Kijelolt(), 1);
    EXPECT_EQ(f.TetelLabel->text(), QStringLiteral("2/3 tétel"));

    // The chooser's answer goes into the number box, replacing the "x" left there.
    jvValaszto(42, 1);
    billentyu(f.ESsz, Qt::Key_F1);
    EXPECT_EQ(f.ESsz->text(), QStringLiteral("42"));
}

TEST_F(TKformTeszt, TheDevelopersDeleteLogsAndRefusesAnOutdatedList) {
    // Has to be set before the form is shown, as the delete button's visibility depends on it.
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    TTKDBform f;
    f.show();
    EXPECT_FALSE(f.TorlesGomb->isHidden());
    const std::string eredeti = readFile(fajl());

    f.Lista->clearSelection();
    f.TorlesGomb->click();  // no line: no question, nothing changes
    EXPECT_EQ(readFile(fajl()), eredeti);

    // Row 2 is the last record. Refusing the question must leave the file as it was.
    f.Lista->setCurrentRow(2);
    ui->expectMessage("Ügyfél nem teheti meg, csak nekem!")
        .expectAsk("Biztosan ezt szeretné?", false);
    f.TorlesGomb->click();
    EXPECT_EQ(readFile(fajl()), eredeti);

    ui->expectMessage("Ügyfél nem teheti meg, csak nekem!")
        .expectAsk("Biztosan ezt szeretné?", true)
        .expectMessage("törlés után korrigálni kell a hátralévő összeget");
    f.TorlesGomb->click();
    // Records have a fixed size, so the bytes can be cut at a record boundary: the first two stay
    // in the file and the third goes unchanged into the log.
    EXPECT_EQ(readFile(fajl()), eredeti.substr(0, 2 * sizeof(TKMtype)));
    EXPECT_EQ(readFile(naplo()), eredeti.substr(2 * sizeof(TKMtype)));
    EXPECT_EQ(f.Lista->count(), 3);  // not reloaded

    // The list no longer matches the file: the line stays unanswered.
    f.Lista->setCurrentRow(0);
    ui->expectMessage("Ügyfél nem teheti meg, csak nekem!")
        .expectAsk("Biztosan ezt szeretné?", true)
        .expectMessage("törlés után korrigálni kell a hátralévő összeget");
    // Works in spite of the old list, because deleting the last record did not shift the ones
    // before it. After this the file holds one record, that of employee 42.
    f.TorlesGomb->click();
    // The list still shows employee 42 in row 1, but in the file that record is now at position 0.
    // The mismatch is noticed after the question, so both prompts come before the refusal.
    f.Lista->setCurrentRow(1);
    ui->expectMessage("Ügyfél nem teheti meg, csak nekem!")
        .expectAsk("Biztosan ezt szeretné?", true)
        .expectMessage("A lista elavult, töltse be újra!");
    // Must be read here, between the accepted delete and the refused one, to show that the latter
    // writes nothing.
    const std::string utana = readFile(fajl());
    f.TorlesGomb->click();
    EXPECT_EQ(readFile(fajl()), utana);
    // Two deletes were carried out, so the log has two records; the refused one left none.
    EXPECT_EQ(protokollRekordok<TKMtype>(naplo(), IOHiba).size(), 2u);
}

TEST_F(TKformTeszt, TheSplitBrowserOnlyInTheDevelopersEnvironment) {
    // Starts from zeros, so the fields not set below have a defined value in the written record.
    TKBtype b{};
    b.ssz = 2;
    b.jvssz = 1;
    b.hanyadik = 1;
    b.megnev.set("Gyermektartás");
    b.kedvn.set("Nagy Béláné");
    b.ev = 2025;
    b.honap = 3;
    b.szaz = 20;
    b.levont = 40000;
    // The same record is written twice, and both copies must be listed: the window does not merge
    // equal ones.
    hozzafuz(szintUtvonal(Szint::C, "TKBA2025.DTA"), std::vector<TKBtype>{b, b});

    QWidget szulo;
    taroltBongeszokRegisztralasa(&szulo);
    const auto& parancs = Parancsok().at("artsiktelezettsgbontottadatbzis1Click");
    // Without the developer setting the command shows this message in place of the window, so it
    // needs no modalFuttatas.
    ui->expectMessage(
        "A feladat nem hajtható végre. Kérem, vegye fel a kapcsolatot a forgalmazóval.");
    parancs();

    installSettings().set(setting::FejlesztoiKornyezet, "1");
    modalFuttatas(
        [&] {
            // The same command object now opens the window, so the setting is looked up at each
            // call and not when the command was registered.
            parancs();
            return 1;
        },
        [] {
            auto* f = qobject_cast<TTKBAform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f->Lista->count(), 2);
            // rfind with position 0 tests how the line begins. The name there is the employee's,
            // not the beneficiary's set in kedvn.
            EXPECT_EQ(f->Lista->Sor(1).rfind("   2 Nagy Béla ", 0), 0u);
            EXPECT_NE(f->Lista->Sor(1).find(" 2025  3 Gyermektartás "), std::string::npos);
            EXPECT_EQ(f->TetelLabel->text(), QStringLiteral("0/2 tétel"));
            f->BezarasGomb->click();
        });

    modalFuttatas(
        [] {
            // Opens the deduction browser by its own menu command; its three lines are the records
            // written in SetUp.
            Parancsok().at("artsiktelezettsgekadatbzis1Click")();
            return 1;
        },
        [] {
            auto* f = qobject_cast<TTKDBform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Lista->count(), 3);
            f->BezarasGomb->click();
        });
}

}  // namespace
}  // namespace lbx::test
