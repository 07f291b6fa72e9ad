// Every registered form on the smallest screen a clerk may have: each form is
// opened through its opener, and the windows it shows are measured: they
// open with the window manager's frame on the screen, their minimum size
// fits a 1366×768 screen with that frame, at the size they take there each
// button lies inside its window, and every text shows whole by the font
// the program uses (labels, buttons, check boxes, group box titles, list and
// drop-down entries, column headers and columns, masked fields). The test
// lists the forms that do not. The record sheets the lists hold open at the
// same place each time, wherever the window manager left them the last time.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>

#include "core/ui/AblakHely.h"
#include "core/ui/UrlapSzabalyok.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapBejaras.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/SzovegIlleszkedes.h"

namespace lbx::test {
namespace {

// The screen, less the window's frame.
constexpr int SZELES = 1366 - 2 * ABLAK_SZEGELY;
constexpr int MAGAS = 768 - DIALOGUS_CIMSOR - ABLAK_SZEGELY;

std::string teglalap(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
           std::to_string(r.x()) + "+" + std::to_string(r.y());
}

// The window as it opened: its frame (as the window manager draws one, and
// as the platform reports it) lies within the screen's available area.
void keretMeres(QWidget* ablak, const std::string& nev, std::vector<std::string>& hibak) {
    const QRect hely = ablak->screen()->availableGeometry();
    const QRect keret = ablak->geometry().marginsAdded(ablakKeret(ablak));
    if (!hely.contains(keret) || !hely.contains(ablak->frameGeometry()))
        hibak.push_back(nev + ": frame " + teglalap(keret) + " off the screen " + teglalap(hely));
}

std::string nevSzoveg(const QString& s) { return ss(s.left(40)); }

// The text as it shows: no mnemonic marks.
QString latszo(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// `w` lies inside each of its holders up to its window; what a scroll area
// holds may lie outside the area's view, the area itself may not.
bool belul(QWidget* w, QWidget* ablak) {
    for (QWidget* p = w; p && p != ablak; p = p->parentWidget()) {
        QWidget* szulo = p->parentWidget();
        if (!szulo) return false;
        auto* terulet = qobject_cast<QAbstractScrollArea*>(szulo->parentWidget());
        if (terulet && szulo == terulet->viewport()) continue;
        if (!szulo->rect().contains(p->geometry())) return false;
    }
    return true;
}

void meres(QWidget* ablak, const std::string& urlap, std::vector<std::string>& hibak) {
    const std::string nev = urlap + " \"" + ss(ablak->windowTitle()) + "\"";
    keretMeres(ablak, nev, hibak);
    if (ablak->layout()) ablak->layout()->activate();
    const QSize min = ablak->minimumSizeHint().expandedTo(ablak->minimumSize());
    if (min.width() > SZELES || min.height() > MAGAS)
        hibak.push_back(nev + ": minimum " + std::to_string(min.width()) + "x" +
                        std::to_string(min.height()));
    // The size it takes on the small screen: as large as it asks (the test
    // screen may be smaller still), within the screen, never below its minimum.
    const QSize kep = ablak->size()
                          .expandedTo(ablak->sizeHint())
                          .boundedTo(ablak->maximumSize())
                          .boundedTo(QSize(SZELES, MAGAS))
                          .expandedTo(min);
    ablak->resize(kep);
    if (ablak->layout()) ablak->layout()->activate();
    QApplication::processEvents();

    QFont cimBetu = QApplication::font("QMdiSubWindowTitleBar");
    cimBetu.setBold(true);
    const int cim =
        QFontMetrics(cimBetu).horizontalAdvance(ablak->windowTitle()) + lbx::DIALOGUS_CIM_KERET;
    if (cim > ablak->width())
        hibak.push_back(nev + ": title cut (" + std::to_string(ablak->width()) + " of " +
                        std::to_string(cim) + ")");

    for (QPushButton* b : ablak->findChildren<QPushButton*>())
        if (b->isVisibleTo(ablak) && b->window() == ablak && !belul(b, ablak))
            hibak.push_back(nev + ": button \"" + nevSzoveg(latszo(b->text())) +
                            "\" outside the window");
    for (const std::string& h : levagottSzovegek(ablak)) hibak.push_back(nev + ": " + h);
}

// Opens every registered form and measures the windows each one shows once
// they run their own loop (what a window shows while it is being opened is
// not yet what it opens with); gives the forms seen.
std::set<std::string> mindenUrlapMerese(TFoform& foform, std::vector<std::string>& hibak) {
    std::set<std::string> latott;
    for (const std::string& urlap : urlapNyitoNevek()) {
        if (urlap.find('.') != std::string::npos) continue;  // a step without a window
        urlapAblakainakBejarasa(
            foform, urlap,
            [&](QWidget* w, std::set<QWidget*>&) {
                latott.insert(urlap);
                meres(w, urlap, hibak);
            },
            ablakZarasKerdesNelkul);
    }
    return latott;
}

void ellenorzes(Ui* utana, bool adatokkal) {
    RegisztraltFoform f(utana);
    if (adatokkal) urlapEvAdatokkal();

    std::vector<std::string> hibak;
    const std::set<std::string> latott = mindenUrlapMerese(f.foform(), hibak);

    EXPECT_GT(latott.size(), 40u) << "the forms did not open";
    std::string lista;
    for (const std::string& h : hibak) lista += "\n  " + h;
    EXPECT_TRUE(hibak.empty()) << "forms that do not fit 1366x768:" << lista;
}

TEST_F(AdatTeszt, EveryRegisteredFormFitsASmallScreen) {
    cegEv();
    ellenorzes(ui.get(), false);
}

// The same with a year of employees and a stored month: the lists show
// their lines, the sheets their records.
TEST_F(AdatTeszt, EveryRegisteredFormFitsASmallScreenWithItsData) {
    cegEv();
    ellenorzes(ui.get(), true);
}

// Each record sheet a list holds, shown twice, with the window manager's
// move in between (it moved the sheet while it was hidden, as it does when it
// takes the frame into account differently), opens at the same place again.
TEST_F(AdatTeszt, EverySheetOpensAtTheSamePlaceEachTime) {
    cegEv();
    RegisztraltFoform f(ui.get());
    urlapEvAdatokkal();
    std::vector<std::string> hibak;
    int lapok = 0;
    mindenUrlapLapjainakBejarasa(
        f.foform(),
        [&](QWidget* w, const std::string& nev) {
            if (nev.find('>') == std::string::npos) return;  // shown modally by its form
            ++lapok;
            const QRect elso = w->geometry();
            w->hide();
            w->move(w->pos() + QPoint(0, 20));
            w->show();
            QApplication::processEvents();
            if (w->geometry() != elso)
                hibak.push_back(nev + ": " + teglalap(elso) + ", then " + teglalap(w->geometry()));
        },
        [](QDialog*) { return true; });
    EXPECT_GT(lapok, 10) << "the sheets did not open";
    std::string lista;
    for (const std::string& h : hibak) lista += "\n  " + h;
    EXPECT_TRUE(hibak.empty()) << "sheets that open elsewhere the second time:" << lista;
}

}  // namespace
}  // namespace lbx::test
