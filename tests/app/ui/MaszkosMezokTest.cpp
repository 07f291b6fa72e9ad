// Every masked field of every registered form takes typing after a mouse
// click: each form is opened through its opener, and in each window it shows
// every masked field that takes input is emptied, clicked (inside its text
// and beyond its end) and typed into from the keyboard that holds the focus
// then; the field must show what was typed. A field that its own rule fills
// as the focus comes in (a proposed code) has nothing blank to type into and
// is left out. The test lists the fields that drop typing.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <set>

#include "app/ui/Regisztralas.h"
#include "core/ui/Vezerlok.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// What to type into a mask and what the field then shows: a digit or a
// letter for every input position (a date mask gets a real date, so that
// the field's own checks pass).
struct Gepeles {
    QString billentyuk, latszo;
};

Gepeles maszkGepeles(const QString& teljesMaszk) {
    const int vege = teljesMaszk.indexOf(QLatin1Char(';'));
    const QString maszk = vege >= 0 ? teljesMaszk.left(vege) : teljesMaszk;
    const QRegularExpression datum(QStringLiteral("^[09]{4}\\.[09]{2}\\.[09]{2}$"));
    const QString datumJegyek = QStringLiteral("20250315");
    Gepeles g;
    int kis = 0;  // 1: lower case, 2: upper case
    int jegy = 0;
    for (int i = 0; i < maszk.size(); ++i) {
        const QChar c = maszk[i];
        if (c == QLatin1Char('<')) {
            kis = 1;
            continue;
        }
        if (c == QLatin1Char('>')) {
            kis = 2;
            continue;
        }
        if (c == QLatin1Char('!')) {
            kis = 0;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < maszk.size()) {
            g.latszo += maszk[++i];
            continue;
        }
        QChar be;
        if (QStringLiteral("90#").contains(c))
            be = datum.match(maszk).hasMatch() ? datumJegyek[jegy++ % 8] : QLatin1Char('1');
        else if (QStringLiteral("DdHhBb").contains(c))
            be = QLatin1Char('1');
        else if (QStringLiteral("AaNnXx").contains(c))
            be = QLatin1Char('a');
        if (be.isNull()) {
            g.latszo += c;
            continue;
        }
        g.billentyuk += be;
        g.latszo += kis == 2 ? be.toUpper() : be;
    }
    return g;
}

std::string mezoNev(QLineEdit* e) {
    if (!e->objectName().isEmpty()) return ss(e->objectName());
    QWidget* p = e->parentWidget();
    if (p && !p->objectName().isEmpty()) return ss(p->objectName()) + "/lineEdit";
    return std::string("(") + ss(e->inputMask()) + ": \"" + ss(e->displayText()) + "\")";
}

// The middle of the text the field shows, found by the field's own mapping.
int szovegKozepe(QLineEdit* e) {
    const int cel = static_cast<int>(e->displayText().size()) / 2;
    for (int x = 0; x < e->width(); ++x)
        if (e->cursorPositionAt(QPoint(x, e->height() / 2)) >= cel) return x;
    return e->width() / 2;
}

// A click at `hely` of the field, then the keys to whatever holds the focus.
// `kitoltotte`: the field's own rule filled it as the focus came in (a
// proposed code), so there is nothing blank to type into, or the rules run
// by the field left disabled it.
std::string kattintasEsGepeles(QLineEdit* e, const QPoint& hely, const Gepeles& g,
                               bool& kitoltotte) {
    e->clear();
    const QString ures = e->displayText();
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, hely);
    // the form's rules, run by the field left, may have closed this one
    kitoltotte = e->displayText() != ures || !e->isEnabled();
    if (kitoltotte) return {};
    QWidget* fokusz = QApplication::focusWidget();
    if (!fokusz) return "no focus after the click";
    if (fokusz != e) {
        std::string hova = ss(fokusz->metaObject()->className());
        if (auto* m = qobject_cast<QLineEdit*>(fokusz)) hova += " " + mezoNev(m);
        return "the focus went to " + hova;
    }
    QTest::keyClicks(fokusz, g.billentyuk);
    const QString lat = e->displayText();
    if (lat != g.latszo)
        return "shows \"" + ss(lat) + "\" after typing \"" + ss(g.billentyuk) + "\"";
    return {};
}

void probak(QWidget* ablak, const std::string& urlap, std::set<std::string>& mezok,
            std::set<std::string>& kitoltott, std::vector<std::string>& hibak) {
    ablak->activateWindow();
    QApplication::setActiveWindow(ablak);
    for (QLineEdit* e : ablak->findChildren<QLineEdit*>()) {
        if (e->inputMask().isEmpty() || e->window() != ablak || !e->isVisibleTo(ablak) ||
            !e->isEnabled() || e->isReadOnly() || !e->isVisible())
            continue;
        bool leptetos = false;
        for (QWidget* p = e->parentWidget(); p && p != ablak; p = p->parentWidget())
            if (qobject_cast<QAbstractSpinBox*>(p)) leptetos = true;
        if (leptetos) continue;
        const std::string hol = urlap + " " + mezoNev(e);
        mezok.insert(hol);
        const Gepeles g = maszkGepeles(e->inputMask());
        // inside the text (its middle, over the blanks of the empty mask),
        // then beyond its end
        e->clear();
        const int y = e->height() / 2;
        for (const QPoint& p : {QPoint(szovegKozepe(e), y), QPoint(e->width() - 4, y)}) {
            bool kitoltotte = false;
            const std::string hiba = kattintasEsGepeles(e, p, g, kitoltotte);
            if (kitoltotte) {
                kitoltott.insert(hol);
                break;
            }
            if (!hiba.empty())
                hibak.push_back(hol + ": a click at x=" + std::to_string(p.x()) + " of " +
                                std::to_string(e->width()) + ", " + hiba);
        }
    }
}

// Closes a window whatever its own closing would ask.
void ablakZaras(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
        d->QDialog::done(QDialog::Rejected);
    else
        w->close();
}

TEST_F(AdatTeszt, EveryMaskedFieldTakesTypingAfterAClick) {
    cegEv();
    AllandoValaszUi engedekeny(false);
    setUi(&engedekeny);
    TFoform foform;
    UrlapokRegisztralasa(foform);

    std::vector<std::string> hibak;
    std::set<std::string> mezok, kitoltott;
    for (const std::string& urlap : urlapNyitoNevek()) {
        if (urlap.find('.') != std::string::npos) continue;  // a step without a window
        std::set<QWidget*> latott;
        bool fut = false;
        auto vizsgalat = [&] {
            if (fut) {
                // what a field's own handler opened while it was typed into
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w != &foform && w->isVisible() && !latott.count(w) &&
                        (qobject_cast<QDialog*>(w) || w->inherits("QMainWindow")))
                        ablakZaras(w);
                return;
            }
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w == &foform || !w->isVisible() || latott.count(w)) continue;
                if (!qobject_cast<QDialog*>(w) && !w->inherits("QMainWindow")) continue;
                latott.insert(w);
                fut = true;
                probak(w, urlap, mezok, kitoltott, hibak);
                fut = false;
                ablakZaras(w);
            }
        };
        QTimer figyelo;
        figyelo.setInterval(10);
        QObject::connect(&figyelo, &QTimer::timeout, vizsgalat);
        int korok = 0;
        QTimer orszem;
        orszem.setInterval(100);
        QObject::connect(&orszem, &QTimer::timeout, [&] {
            if (++korok < 100) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &foform && w->isVisible()) ablakZaras(w);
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
        vizsgalat();
        figyelo.stop();
        orszem.stop();
    }
    setUi(ui.get());
    urlapNyitokTorlese();

    EXPECT_GT(mezok.size(), 40u) << "the masked fields were not reached";
    EXPECT_LT(kitoltott.size(), 5u) << "fields filled or disabled as the focus comes in";
    EXPECT_TRUE(mezok.count("TABEVtForm Eadoszam")) << "the taxpayer sheet's tax number";
    std::string lista;
    for (const std::string& h : hibak) lista += "\n  " + h;
    EXPECT_TRUE(hibak.empty()) << "masked fields that drop typing after a click:" << lista;
}

}  // namespace
}  // namespace lbx::test
