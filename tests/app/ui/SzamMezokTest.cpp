// Every number field of every registered form is checked when its window
// stores: each form is opened through its opener over a small company year,
// and in each window it shows (and each sheet that window holds, shown as its
// list would show it) every number field the operator can type into gets a
// text that is no number, a forint amount also "250.000", and a field with a
// narrower range a value beyond it; the window's store button must refuse
// each with the message naming the field, keep the window open and put the
// focus on the field. A rate, hours or days take "1.500" (the dot is their
// decimal mark). The number fields reached, with their kind and range, are
// compared with tests/app/expected/szammezok.txt, so a field that stops being
// a number field (and so drops out of the check) shows there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/records/Jogviszony.h"
#include "core/ui/SzamMezok.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapBejaras.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test::szammezok {
namespace {

struct Eredmenyek {
    AllandoValaszUi& ui;
    std::vector<std::string> leltar;  // "where: caption [kind, range]"
    std::vector<std::string> hibak;
    int probalt = 0, forint = 0;
};

const char* fajtaNev(SzamFajta f) {
    switch (f) {
        case SzamFajta::forint:
            return "forint";
        case SzamFajta::ezerForint:
            return "thousand forints";
        case SzamFajta::ora:
            return "hours";
        case SzamFajta::arany:
            return "rate";
        case SzamFajta::nap:
            return "days";
    }
    return "?";
}

std::string egesz(double x) { return std::to_string(std::llround(x)); }

std::string leiras(const SzamSzabaly& sz) {
    std::string s = sz.nev + " [" + fajtaNev(sz.fajta);
    if (sz.min != -OSSZEG_MAX || sz.max != OSSZEG_MAX)
        s += ", " + egesz(sz.min) + ".." + egesz(sz.max);
    return s + "]";
}

QAbstractButton* mentoGombja(QWidget* ablak) {
    for (QAbstractButton* g : ablak->findChildren<QAbstractButton*>())
        if (g->window() == ablak && mentoGombE(g)) return g;
    return nullptr;
}

// `szoveg` typed into `e` and the store button pressed (enabled as a complete
// sheet would enable it): it must show `vart` (its start) alone, keep the
// window open with the focus on the field.
void elutasitas(QWidget* ablak, QAbstractButton* gomb, QLineEdit* e, const std::string& szoveg,
                const std::string& vart, const std::string& hol, Eredmenyek& r) {
    e->setFocus(Qt::OtherFocusReason);  // the field before it has done its leaving
    QApplication::processEvents();
    e->setText(qs(szoveg));
    gomb->setEnabled(true);
    r.ui.uzenetek.clear();
    gomb->click();
    QApplication::processEvents();
    std::string baj;
    if (r.ui.uzenetek.size() != 1 || r.ui.uzenetek[0].rfind(vart, 0) != 0) {
        baj = "showed";
        for (const std::string& u : r.ui.uzenetek) baj += " \"" + u + "\"";
        if (r.ui.uzenetek.empty()) baj += " nothing";
    } else if (!ablak->isVisible()) {
        baj = "closed its window";
    } else if (ablak->focusWidget() != e) {
        baj = "left the focus elsewhere";
    }
    if (!baj.empty())
        r.hibak.push_back(hol + ": \"" + szoveg + "\" in \"" + szamSzabaly(e)->nev + "\" " + baj +
                          " (expected \"" + vart + "\")");
}

void probak(QWidget* ablak, const std::string& hol, Eredmenyek& r) {
    const std::vector<QLineEdit*> mezok = szamMezok(ablak);
    if (mezok.empty()) return;
    ablak->activateWindow();
    QApplication::setActiveWindow(ablak);
    QAbstractButton* gomb = mentoGombja(ablak);
    const bool gombEngedett = gomb && gomb->isEnabled();
    if (!gomb) r.hibak.push_back(hol + ": number fields but no store button that checks them");
    for (QLineEdit* e : mezok) {
        const SzamSzabaly sz = *szamSzabaly(e);
        const bool gepelheto = e->isVisibleTo(ablak) && !e->isReadOnly();
        r.leltar.push_back(hol + ": " + leiras(sz) + (gepelheto ? "" : " not typed into"));
        if (!gomb || !gepelheto || !ablak->isVisible()) continue;
        // a field waiting for its option: enabled as the option would enable it
        std::vector<QWidget*> engedett;
        for (QWidget* p = e; p && p != ablak; p = p->parentWidget())
            if (p->testAttribute(Qt::WA_ForceDisabled)) {
                engedett.push_back(p);
                p->setEnabled(true);
            }
        const QString eredeti = e->text();
        ++r.probalt;
        elutasitas(ablak, gomb, e, "x1", sz.nev + ": a beírt érték nem szám („x1”)!", hol, r);
        if (sz.fajta == SzamFajta::forint) {
            ++r.forint;
            elutasitas(ablak, gomb, e, "250.000",
                       sz.nev +
                           ": a „250.000” nem egyértelmű, a pont ezres tagolás és tizedesjel is "
                           "lehet! Írja tagolás nélkül (250000) vagy szóközzel tagolva (250 000), "
                           "a tizedeseket vesszővel.",
                       hol, r);
        } else if (sz.min <= 1.5 && 1.5 <= sz.max) {
            e->setText(QStringLiteral("1.500"));
            r.ui.uzenetek.clear();
            if (!szamMezokRendben(ablak))
                r.hibak.push_back(hol + ": \"1.500\" in \"" + sz.nev + "\" refused:" +
                                  (r.ui.uzenetek.empty() ? "" : " " + r.ui.uzenetek.back()));
        }
        if (sz.max < OSSZEG_MAX)
            elutasitas(ablak, gomb, e, egesz(sz.max + 1), sz.nev + ": az érték ", hol, r);
        if (sz.min > -OSSZEG_MAX)
            elutasitas(ablak, gomb, e, egesz(sz.min - 1), sz.nev + ": az érték ", hol, r);
        e->setText(eredeti);
        for (QWidget* p : engedett) p->setEnabled(false);
    }
    if (gomb) gomb->setEnabled(gombEngedett);
}

TEST_F(AdatTeszt, EveryNumberFieldOfEveryFormIsCheckedByItsOwnRuleWhenItsWindowStores) {
    cegEv();
    egyDolgozosUrlapEv();
    // the relationship a sheet opened from a relationship's list works on
    JVrek = jogviszonyRekord(1, 1, 0, "2025.01.01");
    JVrek.aktiv = 1;
    RegisztraltFoform f(ui.get());

    Eredmenyek r{f.valaszok, {}, {}};
    mindenUrlapLapjainakBejarasa(
        f.foform(), [&](QWidget* w, const std::string& hol) { probak(w, hol, r); },
        [](QDialog* lap) { return !szamMezok(lap).empty(); });

    std::string l;
    for (const std::string& h : r.hibak) l += "\n  " + h;
    EXPECT_TRUE(r.hibak.empty()) << l;
    EXPECT_GT(r.forint, 40) << "the forint fields were not reached";
    std::sort(r.leltar.begin(), r.leltar.end());
    std::string leltar;
    for (const std::string& s : r.leltar) leltar += s + "\r\n";
    EXPECT_TRUE(goldenEgyezik(fromUtf8(leltar, Codepage::Cp1250), "szammezok.txt"));
}

}  // namespace
}  // namespace lbx::test::szammezok
