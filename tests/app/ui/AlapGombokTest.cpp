// Enter presses the default button of every registered form that names one:
// each form is opened through its opener over a small company year, and in
// each window it shows (and each sheet that window holds, shown here as its
// list would show it) that names a default button, Enter is typed through
// the window system's key events in the form's last field and, in a dialog
// that is no record sheet, in each of its single-line fields; each must
// press the default button once (its own action is held back for the probe).
// In a record sheet Enter in a field before the last moves the focus on and
// presses nothing. The forms whose design names a default button must all
// be reached with the button named.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "core/ui/EnterLepteto.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapBejaras.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test::alapgombok {
namespace {

// The forms that name a default button, with the button's caption.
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
        {"TVegyesForm", "&Indítás"},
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
    std::map<std::string, std::string> alapGombok;  // class: caption of its default
    std::vector<std::string> hibak;
};

// Enter in `w`: how many times the default button was pressed.
int enterNyomas(QWidget* w, int& nyomva) {
    const int elotte = nyomva;
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, Qt::Key_Return);
    return nyomva - elotte;
}

void proba(QWidget* ablak, Eredmenyek& r) {
    QPushButton* alap = alapGomb(ablak);
    if (!alap) return;
    const std::string osztaly = ablak->metaObject()->className();
    r.alapGombok[osztaly] = ss(alap->text());
    ablak->activateWindow();
    QApplication::setActiveWindow(ablak);
    // the button's own action is held back: only its pressing counts
    QObject::disconnect(alap, &QAbstractButton::clicked, nullptr, nullptr);
    int nyomva = 0;
    QObject::connect(alap, &QAbstractButton::clicked, [&nyomva] { ++nyomva; });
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
    const bool adatlap = ablak->inherits("TLapForm") || osztaly == "TKontRekForm";
    auto nev = [](QWidget* w) {
        return std::string(w->metaObject()->className()) + " " + ss(w->objectName());
    };
    for (QWidget* w : v) {
        const bool utolso = w == v.back();
        const bool egysoros = qobject_cast<QLineEdit*>(w) != nullptr;
        if (sajatEnter(w, ablak)) continue;  // the field's own Enter
        if (!utolso && !(egysoros && !adatlap) && !(adatlap && w == v.front())) continue;
        const int n = enterNyomas(w, nyomva);
        const int vart = utolso || (egysoros && !adatlap) ? 1 : 0;
        if (n != vart)
            r.hibak.push_back(osztaly + ": Enter in " + nev(w) + " pressed the default " +
                              std::to_string(n) + " times");
        if (vart == 0 && QApplication::focusWidget() == w)
            r.hibak.push_back(osztaly + ": Enter in " + nev(w) + " did not move the focus");
    }
}

TEST_F(AdatTeszt, EnterPressesTheDefaultButtonOfEveryFormThatNamesOne) {
    cegEv();
    egyDolgozosUrlapEv();
    RegisztraltFoform f(ui.get());

    Eredmenyek r;
    mindenUrlapLapjainakBejarasa(
        f.foform(), [&](QWidget* w, const std::string&) { proba(w, r); },
        [](QDialog* lap) { return alapGomb(lap) != nullptr; });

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
