// Every registered form on the smallest screen a clerk may have: each form is
// opened through its opener, and the windows it shows are measured: their
// minimum size fits a 1366×768 screen, at the size they take there each
// button lies inside its window, and each label's and button's text fits
// its width. The test lists the forms that do not.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>

#include "app/ui/Regisztralas.h"
#include "core/ui/UrlapSzabalyok.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// The screen, less the window's title bar.
constexpr int SZELES = 1366;
constexpr int MAGAS = 768 - 30;

std::string nevSzoveg(const QString& s) { return ss(s.left(40)); }

// The text as it shows: no mnemonic marks.
QString latszo(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

int szovegSzelesseg(const QFontMetrics& fm, const QString& t) {
    int w = 0;
    for (const QString& sor : latszo(t).split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(sor));
    return w;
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
    if (ablak->layout()) ablak->layout()->activate();
    const QSize min = ablak->minimumSizeHint().expandedTo(ablak->minimumSize());
    if (min.width() > SZELES || min.height() > MAGAS)
        hibak.push_back(nev + ": minimum " + std::to_string(min.width()) + "x" +
                        std::to_string(min.height()));
    // The size it takes on the small screen.
    const QSize kep = ablak->size().boundedTo(QSize(SZELES, MAGAS)).expandedTo(min);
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

    for (QAbstractButton* b : ablak->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(ablak) || b->window() != ablak) continue;
        if (qobject_cast<QPushButton*>(b) && !belul(b, ablak))
            hibak.push_back(nev + ": button \"" + nevSzoveg(latszo(b->text())) +
                            "\" outside the window");
        int kell = 0;
        if (qobject_cast<QPushButton*>(b))
            kell = szovegSzelesseg(b->fontMetrics(), b->text()) + 8 +
                   (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            kell = b->sizeHint().width();
        if (!b->text().isEmpty() && kell > b->width())
            hibak.push_back(nev + ": button \"" + nevSzoveg(latszo(b->text())) + "\" cut (" +
                            std::to_string(b->width()) + " of " + std::to_string(kell) + ")");
    }
    for (QLabel* l : ablak->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(ablak) || l->window() != ablak || l->wordWrap() || l->text().isEmpty())
            continue;
        if (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const int hely =
            l->contentsRect().width() - 2 * std::max(l->margin(), 0) - std::max(l->indent(), 0);
        const int kell = szovegSzelesseg(l->fontMetrics(), l->text());
        if (kell > hely + 1)
            hibak.push_back(nev + ": label \"" + nevSzoveg(l->text()) + "\" cut (" +
                            std::to_string(hely) + " of " + std::to_string(kell) + ")");
    }
}

// Closes a window whatever its own closing would ask.
void bezaras(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
        d->QDialog::done(QDialog::Rejected);
    else
        w->close();
}

TEST_F(AdatTeszt, EveryRegisteredFormFitsASmallScreen) {
    cegEv();
    AllandoValaszUi engedekeny(false);
    setUi(&engedekeny);
    TFoform foform;
    UrlapokRegisztralasa(foform);

    std::vector<std::string> hibak;
    std::set<std::string> latott;
    for (const std::string& urlap : urlapNyitoNevek()) {
        if (urlap.find('.') != std::string::npos) continue;  // a step without a window
        std::set<QWidget*> mert;
        auto meresMind = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w == &foform || !w->isVisible() || mert.count(w)) continue;
                if (!qobject_cast<QDialog*>(w) && !w->inherits("QMainWindow")) continue;
                mert.insert(w);
                latott.insert(urlap);
                meres(w, urlap, hibak);
                bezaras(w);
            }
        };
        QTimer figyelo;
        figyelo.setInterval(10);
        QObject::connect(&figyelo, &QTimer::timeout, meresMind);
        int korok = 0;
        QTimer orszem;
        orszem.setInterval(100);
        QObject::connect(&orszem, &QTimer::timeout, [&] {
            if (++korok < 50) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &foform && w->isVisible()) bezaras(w);
        });
        figyelo.start();
        orszem.start();
        if (std::getenv("LBX_URLAP_NYOMKOVETES")) std::cerr << urlap << std::endl;
        try {
            UrlapMegnyitas(UrlapKeres{urlap, {}, true});
        } catch (const std::exception&) {
            // a form that needs data the small company year lacks
        }
        QApplication::processEvents();
        meresMind();
        figyelo.stop();
        orszem.stop();
    }
    setUi(ui.get());
    urlapNyitokTorlese();

    EXPECT_GT(latott.size(), 40u) << "the forms did not open";
    std::string lista;
    for (const std::string& h : hibak) lista += "\n  " + h;
    EXPECT_TRUE(hibak.empty()) << "forms that do not fit 1366x768:" << lista;
}

}  // namespace
}  // namespace lbx::test
