// Enter presses the default button of every registered form that names one:
// each form is opened through its opener over a small company year, and in
// each window it shows (and each sheet that window holds, shown here as its
// list would show it) that names a default button, Enter is typed through
// the window system's key events in the form's last field and, in a dialog
// that is no record sheet, in each of its single-line fields; each must
// press the default button once (the actions of the window's buttons are
// held back for the probe, their pressing counted). In a record sheet Enter
// in a field before the last moves the focus on and presses nothing. From
// the last field two Enters, as a clerk types them, press the default button
// (or the field's own check says why not) and no other button of the window.
// A record sheet's default button is its "Rögzítés"; the forms whose design
// names a default button must all be reached with the button named.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <map>
#include <set>

#include "core/ui/EnterLepteto.h"
#include "core/ui/LapForm.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapBejaras.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test::alapgombok {
namespace {

// The forms that name a default button, with the button's caption: the
// record sheets (their "Rögzítés"), the sheets that are no TLapForm and the
// dialogs whose design names one.
const std::map<std::string, std::string>& alapGombosUrlapok() {
    static const std::map<std::string, std::string> m{
        {"TKezeloValForm", "&Rendben"},    {"TTablaValForm", "Megnyitás"},
        {"TTablaDefLapForm", "&Rögzítés"}, {"TBertablaForm", "Megnyitás"},
        {"TMunkaSZform", "&Kiválaszt"},    {"THaviMSZform", "Megnyitás"},
        {"TMHSZrekLapForm", "Rögzítés"},   {"TAdatbeLapForm", "&Rendben"},
        {"TSzorzoForm", "&Rendben"},       {"THMIbekerForm", "&Rendben"},
        {"THMIform", "&Rögzítés"},         {"TAJTform", "Rendben"},
        {"TSzochoForm", "Rendben"},        {"TAesJform", "Rendben"},
        {"TIJTform", "Rendben"},           {"TJovJarForm", "Rendben"},
        {"TSZABmodForm", "Rendben"},       {"TDLnyomtForm", "&Nyomtat"},
        {"THTUlapForm", "&Rögzítés"},      {"TKontRekForm", "Rögzítés"},
        {"TXLSexportForm", "Rendben"},     {"TMentFigyForm", "Mentés"},
        {"THibaEllForm", "&Ellenőrzés"},   {"TAutoFrisForm", "Rendben"},
        {"TVegyesForm", "&Indítás"},       {"TKilepoForm", "&Rendben"},
        {"TIRSZbekForm", "Rendben"},       {"TDRlapForm", "&Rögzítés"},
        {"TDKlapForm", "&Rögzítés"},       {"TJVlapForm", "&Rögzítés"},
        {"TTFlapForm", "&Rögzítés"},       {"TJVMlapForm", "&Rögzítés"},
        {"TMUSZlapForm", "&Rögzítés"},     {"TJRlapForm", "&Rögzítés"},
        {"TDBlapForm", "&Rögzítés"},       {"TNYPlapForm", "&Rendben"},
        {"TEGPlapForm", "&Rendben"},       {"TCAFBlapForm", "&Rendben"},
        {"TTKBlapForm", "&Rögzítés"},      {"TTKlapForm", "&Rögzítés"},
        {"THBlapForm", "&Rögzítés"},       {"THBTform", "&Rögzítés"},
        {"TAtlagKerForm", "&Rendben"},
    };
    return m;
}

bool mezo(QWidget* w, QWidget* ablak) {
    if (w->window() != ablak || !w->isVisible() || !w->isEnabled() || w->focusProxy() ||
        !(w->focusPolicy() & Qt::TabFocus))
        return false;
    return !qobject_cast<QAbstractButton*>(w) || qobject_cast<QCheckBox*>(w) ||
           qobject_cast<QRadioButton*>(w);
}

std::vector<QWidget*> mezok(QWidget* ablak) {
    std::vector<QWidget*> v;
    for (QWidget* w = ablak->nextInFocusChain(); w && w != ablak; w = w->nextInFocusChain())
        if (mezo(w, ablak)) v.push_back(w);
    return v;
}

struct Eredmenyek {
    const AllandoValaszUi& valaszok;
    std::map<std::string, std::string> alapGombok;  // class: caption of its default
    std::vector<std::string> hibak;
    std::set<QWidget*> lathatok;  // the windows probed
};

// Enter in `w` through the window system: how many times the default button
// was pressed.
int enterNyomas(QWidget* w, int& nyomva) {
    const int elotte = nyomva;
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->window()->windowHandle(), Qt::Key_Return);
    return nyomva - elotte;
}

// Two Enters from the last field `utolso`, each to the window that has the
// keyboard: the default button must be pressed, or the field's own check
// must have said why not, and no other button of the window.
void ketEnter(QWidget* ablak, QPushButton* alap, QWidget* utolso, const int& nyomva,
              const std::map<QPushButton*, int>& masok, Eredmenyek& r, const std::string& hol) {
    const int elotte = nyomva;
    const std::size_t uzenetek = r.valaszok.uzenetek.size();
    std::map<QPushButton*, int> masokElotte = masok;
    utolso->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 2; ++i) {
        QWindow* hova = QGuiApplication::focusWindow();
        QTest::keyClick(hova && hova->isVisible() ? hova : ablak->windowHandle(), Qt::Key_Return);
    }
    // a form that holds its default button back (what storing needs is
    // missing) keeps the focus in the field
    const bool tartja = !alap->isEnabled() && QApplication::focusWidget() == utolso;
    if (nyomva == elotte && r.valaszok.uzenetek.size() == uzenetek && !tartja)
        r.hibak.push_back(hol + ": two Enters stored nothing and said nothing");
    for (const auto& [g, n] : masok)
        if (n != masokElotte[g])
            r.hibak.push_back(hol + ": two Enters pressed \"" + ss(g->text()) + "\"");
}

// The button Enter stores with: the one the form names its default, or a
// record sheet's "Rögzítés".
QPushButton* taroloGomb(QWidget* ablak) {
    if (QPushButton* g = alapGomb(ablak)) return g;
    if (auto* lap = qobject_cast<TLapForm*>(ablak); lap && lap->RogzitesGomb->isVisibleTo(lap))
        return lap->RogzitesGomb;
    return nullptr;
}

void proba(QWidget* ablak, Eredmenyek& r) {
    QPushButton* alap = taroloGomb(ablak);
    if (!alap) return;
    r.lathatok.insert(ablak);
    const std::string osztaly = ablak->metaObject()->className();
    if (alap == alapGomb(ablak)) r.alapGombok[osztaly] = ss(alap->text());
    ablak->activateWindow();
    QApplication::setActiveWindow(ablak);
    // the actions of the window's buttons are held back: only their pressing
    // counts (the probe's connections end with it)
    QObject probaKozben;
    int nyomva = 0;
    std::map<QPushButton*, int> masok;
    for (QPushButton* g : ablak->findChildren<QPushButton*>()) {
        if (g->window() != ablak) continue;
        QObject::disconnect(g, &QAbstractButton::clicked, nullptr, nullptr);
        if (g == alap)
            QObject::connect(g, &QAbstractButton::clicked, &probaKozben, [&nyomva] { ++nyomva; });
        else
            QObject::connect(g, &QAbstractButton::clicked, &probaKozben,
                             [&masok, g] { ++masok[g]; });
    }
    alap->setEnabled(true);
    std::vector<QWidget*> v = mezok(ablak);
    if (v.empty()) {
        // fields that wait for their data (a table's columns not in use):
        // enabled as the data would enable them
        for (QLineEdit* e : ablak->findChildren<QLineEdit*>())
            if (e->window() == ablak && e->testAttribute(Qt::WA_ForceDisabled)) e->setEnabled(true);
        v = mezok(ablak);
    }
    if (v.empty()) return;  // buttons only: Enter presses the one with the focus
    const bool adatlap =
        ablak->inherits("TLapForm") || osztaly == "TKontRekForm" || osztaly == "TKilepoForm";
    auto nev = [](QWidget* w) {
        return std::string(w->metaObject()->className()) + " " + ss(w->objectName());
    };
    for (QWidget* w : v) {
        const bool utolso = w == v.back();
        const bool egysoros = qobject_cast<QLineEdit*>(w) != nullptr;
        if (sajatEnter(w, ablak)) continue;  // the field's own Enter
        if (!utolso && !(egysoros && !adatlap) && !(adatlap && w == v.front())) continue;
        const int n = enterNyomas(w, nyomva);
        // a form that holds its default button back presses nothing
        const int vart = (utolso || (egysoros && !adatlap)) && alap->isEnabled() ? 1 : 0;
        if (n != vart)
            r.hibak.push_back(osztaly + ": Enter in " + nev(w) + " pressed the default " +
                              std::to_string(n) + " times");
        if (vart == 0 && !utolso && QApplication::focusWidget() == w)
            r.hibak.push_back(osztaly + ": Enter in " + nev(w) + " did not move the focus");
    }
    if (!sajatEnter(v.back(), ablak))
        ketEnter(ablak, alap, v.back(), nyomva, masok, r, osztaly + " " + nev(v.back()));
}

TEST_F(AdatTeszt, EnterStoresFromTheLastFieldOfEveryFormAndPressesNoOtherButton) {
    cegEv();
    egyDolgozosUrlapEv();
    RegisztraltFoform f(ui.get());

    Eredmenyek r{f.valaszok, {}, {}, {}};
    mindenUrlapLapjainakBejarasa(
        f.foform(), [&](QWidget* w, const std::string&) { proba(w, r); },
        [](QDialog* lap) { return taroloGomb(lap) != nullptr; });
    // the record sheets that a list opens through the main window's own
    // sheet, shown here as the list would show them
    for (TLapForm* lap : f.foform().findChildren<TLapForm*>()) {
        if (r.lathatok.count(lap) || lap->isVisible()) continue;
        try {
            lap->show();
            QApplication::processEvents();
            proba(lap, r);
        } catch (const std::exception&) {  // it needs what the company year lacks
        }
        ablakZarasKerdesNelkul(lap);
    }

    std::string hianyzik;
    for (const auto& [osztaly, felirat] : alapGombosUrlapok()) {
        auto it = r.alapGombok.find(osztaly);
        if (it == r.alapGombok.end())
            hianyzik += "\n  " + osztaly + " (not reached, or without a default button)";
        else if (it->second != felirat)
            hianyzik += "\n  " + osztaly + " names \"" + it->second + "\"";
    }
    for (const auto& [osztaly, felirat] : r.alapGombok)
        if (!alapGombosUrlapok().count(osztaly))
            hianyzik += "\n  " + osztaly + " names \"" + felirat + "\", which it should not";
    EXPECT_TRUE(hianyzik.empty()) << "default buttons:" << hianyzik;
    std::string l;
    for (const std::string& h : r.hibak) l += "\n  " + h;
    EXPECT_TRUE(r.hibak.empty()) << l;
}

}  // namespace
}  // namespace lbx::test::alapgombok
