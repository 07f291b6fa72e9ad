// Every masked field of every registered form takes typing after a mouse
// click and after a message: each form is opened through its opener over a
// small company year (an employee with a relationship, its work data and
// family record), and in each window it shows, and in each sheet that window
// opens (shown here as its list would show it), every masked field that
// takes input is emptied, clicked (inside its text and beyond its end) and
// typed into from the keyboard that holds the focus then; then emptied again
// with its cursor left mid-field and reached by Tab from the field before
// it, which shows as it is left each kind of prompt a field's leaving check
// can show through the program's port (a message, two messages one after
// the other, a question whose Enter answers "Nem", one whose Enter answers
// "Igen"), each answered by Enter; the keys go where the window system sends
// them (to the window that has the keyboard once the boxes have closed), and
// the field must show what was typed. A field that waits for its option (disabled until a box is
// ticked) is enabled for the probe. A field that its own rule fills as the focus comes in (a
// proposed code) has nothing blank to type into and is left out. The test lists the fields that
// drop typing.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <iostream>
#include <set>

#include "core/ui/Vezerlok.h"
#include "core/records/Dolgozo.h"
#include "masterdata/ui/employees/DRlapForm.h"
#include "platform/TovabbitoUi.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapBejaras.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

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

// What the probes found: the fields reached, those filled as the focus came
// in, those whose own rule refused the typed value with a message (a date
// outside the chosen month), and the fields that dropped typing.
struct Eredmenyek {
    const AllandoValaszUi& ui;
    std::set<std::string> mezok, kitoltott, elutasitott;
    std::set<std::string> uzenetUtan;  // typed into after a message of the field before
    std::vector<std::string> hibak;
};

enum class Kimenet { Gepelt, Kitoltotte, Elutasitotta, Hiba };

// The keys typed to `fokusz`, which holds the focus (or, with `fokusz` null,
// to the window that has the keyboard, as the window system sends them),
// and what field `e` then shows: the typed value, a refusal (the field's own
// rule said so with a message since `uzenetek` messages), or else a fault
// told in `hiba`.
Kimenet gepeles(QLineEdit* e, QWidget* fokusz, const Gepeles& g, const AllandoValaszUi& ui,
                std::size_t uzenetek, std::string& hiba) {
    if (fokusz) QTest::keyClicks(fokusz, g.billentyuk);
    for (QChar c : fokusz ? QString() : g.billentyuk) {
        QWindow* w = QGuiApplication::focusWindow();
        if (!w) {
            hiba = "no window of the program has the keyboard";
            return Kimenet::Hiba;
        }
        QTest::keyClick(w, c.toLatin1());
    }
    const QString lat = e->displayText();
    if (lat == g.latszo) return Kimenet::Gepelt;
    if (ui.uzenetek.size() != uzenetek) return Kimenet::Elutasitotta;
    hiba = "shows \"" + ss(lat) + "\" after typing \"" + ss(g.billentyuk) + "\"";
    return Kimenet::Hiba;
}

// A click at `hely` of the field, then the keys to whatever holds the focus.
// Kitoltotte: the field's own rule filled it as the focus came in (a
// proposed code), so there is nothing blank to type into, or the rules run
// by the field left disabled it. Elutasitotta: the field's own rule answered
// the clearing or the typing with a message.
Kimenet kattintasEsGepeles(QLineEdit* e, const QPoint& hely, const Gepeles& g,
                           const AllandoValaszUi& ui, std::string& hiba) {
    const std::size_t uzenetek = ui.uzenetek.size();
    e->clear();
    const QString ures = e->displayText();
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, hely);
    // the form's rules, run by the field left, may have closed this one
    if (e->displayText() != ures || !e->isEnabled()) return Kimenet::Kitoltotte;
    QWidget* fokusz = QApplication::focusWidget();
    if (!fokusz) {
        hiba = "no focus after the click";
        return Kimenet::Hiba;
    }
    if (fokusz != e) {
        std::string hova = ss(fokusz->metaObject()->className());
        if (auto* m = qobject_cast<QLineEdit*>(fokusz)) hova += " " + mezoNev(m);
        hiba = "the focus went to " + hova;
        return Kimenet::Hiba;
    }
    return gepeles(e, fokusz, g, ui, uzenetek, hiba);
}

// While it lives, every message box that has the keyboard is answered by
// Enter, sent to it as the window system sends a key.
class UzenetValaszolo {
  public:
    UzenetValaszolo() {
        ora_.setInterval(10);
        QObject::connect(&ora_, &QTimer::timeout, [] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QWindow* w = QGuiApplication::focusWindow();
            if (b && w && w == b->windowHandle()) QTest::keyClick(w, Qt::Key_Return);
        });
        ora_.start();
    }

  private:
    QTimer ora_;
};

// What a field's leaving check shows, through the program's own port.
struct Kilepesuzenet {
    const char* nev;
    std::function<void(Ui&)> mutat;
};
const std::vector<Kilepesuzenet>& kilepesUzenetek() {
    static const std::vector<Kilepesuzenet> v{
        {"a message", [](Ui& u) { u.message("Hibás adat!"); }},
        {"two messages",
         [](Ui& u) {
             u.message("Hibás adóazonosító!");
             u.message("HIBA! Az adószám szerinti születési dátum: 1985.06.15");
         }},
        {"a question", [](Ui& u) { u.ask("Folytassam?"); }},
        {"a question Enter answers Igen", [](Ui& u) { u.askYes("Létrehozzam?"); }},
    };
    return v;
}

// Shows `uzenet` (each box answered by Enter) when the field it watches is
// left towards `cel`, as a field's own check on leaving does.
class UzenetKilepeskor : public QObject {
  public:
    UzenetKilepeskor(QWidget* mezo, QWidget* cel, const Kilepesuzenet& uzenet)
        : mezo_(mezo), cel_(cel), uzenet_(uzenet) {
        mezo->installEventFilter(this);
    }
    ~UzenetKilepeskor() override { mezo_->removeEventFilter(this); }
    int uzenetek = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::FocusOut || QApplication::focusWidget() != cel_) return false;
        ++uzenetek;
        UzenetValaszolo valaszolo;
        QtUi port(QStringLiteral("Lonbrix"));
        uzenet_.mutat(port);
        return false;
    }

  private:
    QWidget* mezo_;
    QWidget* cel_;
    const Kilepesuzenet& uzenet_;
};

// The control before `e` in its window's Tab order.
QWidget* elozoMezo(QLineEdit* e) {
    QWidget* ablak = e->window();
    for (QWidget* w = e->previousInFocusChain(); w && w != e; w = w->previousInFocusChain())
        if (w->window() == ablak && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

// The field reached by Tab from the one before it, which shows `uzenet` as
// it is left; then the keys to the window that has the keyboard.
Kimenet uzenetUtanGepeles(QLineEdit* e, const Gepeles& g, const Kilepesuzenet& uzenet,
                          const AllandoValaszUi& ui, std::string& hiba) {
    QWidget* elozo = elozoMezo(e);
    if (!elozo) return Kimenet::Kitoltotte;
    const std::size_t uzenetek = ui.uzenetek.size();
    e->clear();
    const QString ures = e->displayText();
    e->setCursorPosition(static_cast<int>(ures.size()) / 2);  // left mid-field
    elozo->setFocus(Qt::OtherFocusReason);
    UzenetKilepeskor figyelo(elozo, e, uzenet);
    QTest::keyClick(e->window()->windowHandle(), Qt::Key_Tab);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (e->displayText() != ures || !e->isEnabled()) return Kimenet::Kitoltotte;
    QWidget* fokusz = QApplication::focusWidget();
    if (figyelo.uzenetek != 1) return Kimenet::Kitoltotte;  // Tab went elsewhere
    if (!fokusz || QApplication::activeWindow() != e->window()) {
        hiba = "its window does not have the keyboard after the boxes closed";
        return Kimenet::Hiba;
    }
    if (fokusz != e) return Kimenet::Kitoltotte;  // the form's own rule moved it on
    return gepeles(e, nullptr, g, ui, uzenetek, hiba);
}

void probak(QWidget* ablak, const std::string& urlap, Eredmenyek& r) {
    ablak->activateWindow();
    QApplication::setActiveWindow(ablak);
    for (QLineEdit* e : ablak->findChildren<QLineEdit*>()) {
        if (e->inputMask().isEmpty() || e->window() != ablak || !e->isVisibleTo(ablak) ||
            e->isReadOnly() || !e->isVisible())
            continue;
        bool leptetos = false;
        for (QWidget* p = e->parentWidget(); p && p != ablak; p = p->parentWidget())
            if (qobject_cast<QAbstractSpinBox*>(p)) leptetos = true;
        if (leptetos) continue;
        std::string hol = urlap + " " + mezoNev(e);
        for (int n = 2; r.mezok.count(hol); ++n)
            hol = urlap + " " + mezoNev(e) + " #" + std::to_string(n);
        r.mezok.insert(hol);
        // a field waiting for its option: enabled as the option would enable it
        std::vector<QWidget*> engedett;
        for (QWidget* p = e; p && p != ablak; p = p->parentWidget())
            if (p->testAttribute(Qt::WA_ForceDisabled)) {
                engedett.push_back(p);
                p->setEnabled(true);
            }
        const Gepeles g = maszkGepeles(e->inputMask());
        // inside the text (its middle, over the blanks of the empty mask),
        // then beyond its end
        e->clear();
        const int y = e->height() / 2;
        for (const QPoint& p : {QPoint(szovegKozepe(e), y), QPoint(e->width() - 4, y)}) {
            std::string hiba;
            const Kimenet k = kattintasEsGepeles(e, p, g, r.ui, hiba);
            if (k == Kimenet::Kitoltotte || k == Kimenet::Elutasitotta) {
                (k == Kimenet::Kitoltotte ? r.kitoltott : r.elutasitott).insert(hol);
                break;
            }
            if (k == Kimenet::Hiba)
                r.hibak.push_back(hol + ": a click at x=" + std::to_string(p.x()) + " of " +
                                  std::to_string(e->width()) + ", " + hiba);
        }
        for (const Kilepesuzenet& u : kilepesUzenetek()) {
            if (r.kitoltott.count(hol) || r.elutasitott.count(hol)) break;
            std::string hiba;
            const Kimenet k = uzenetUtanGepeles(e, g, u, r.ui, hiba);
            if (k == Kimenet::Gepelt) r.uzenetUtan.insert(hol + " / " + u.nev);
            if (k == Kimenet::Hiba)
                r.hibak.push_back(hol + ": reached by Tab after " + u.nev + ", " + hiba);
        }
        for (QWidget* p : engedett) p->setEnabled(false);
    }
}

bool vanMaszkosMezoje(QWidget* ablak) {
    for (QLineEdit* e : ablak->findChildren<QLineEdit*>())
        if (!e->inputMask().isEmpty() && e->window() == ablak) return true;
    return false;
}

TEST_F(AdatTeszt, EveryMaskedFieldTakesTypingAfterAClickAndAfterAMessage) {
    cegEv();
    egyDolgozosUrlapEv();
    RegisztraltFoform f(ui.get());

    Eredmenyek r{f.valaszok, {}, {}, {}, {}, {}};
    mindenUrlapLapjainakBejarasa(
        f.foform(), [&](QWidget* w, const std::string& hol) { probak(w, hol, r); },
        vanMaszkosMezoje);

    auto lista = [](const auto& v) {
        std::string l;
        for (const std::string& h : v) l += "\n  " + h;
        return l;
    };
    if (std::getenv("LBX_URLAP_NYOMKOVETES"))
        std::cerr << "reached:" << lista(r.mezok) << std::endl;
    EXPECT_GT(r.mezok.size(), 40u) << "the masked fields were not reached";
    EXPECT_LT(r.kitoltott.size(), 5u)
        << "fields filled or disabled as the focus comes in:" << lista(r.kitoltott);
    EXPECT_LT(r.elutasitott.size(), 5u)
        << "fields whose own rule refused the typed value:" << lista(r.elutasitott);
    EXPECT_TRUE(r.mezok.count("TABEVtForm Eadoszam")) << "the taxpayer sheet's tax number";
    EXPECT_GT(r.uzenetUtan.size(), 4 * 40u) << "the masked fields were not reached after a message";
    for (const Kilepesuzenet& u : kilepesUzenetek())
        EXPECT_TRUE(
            r.uzenetUtan.count(std::string("TDRlapForm (000000000: \"         \") / ") + u.nev))
            << "the employee sheet's TAJ number after " << u.nev;
    EXPECT_TRUE(r.hibak.empty()) << "masked fields that drop typing:" << lista(r.hibak);
}

// The employee sheet's tax-id check, with each of the messages it can show
// as the field is left by Tab (real message boxes, answered by Enter): the
// TAJ number, which the Tab went to, takes the nine digits typed next.
TEST_F(AdatTeszt, TheTajNumberTakesTypingAfterEveryMessageOfTheTaxIdCheck) {
    cegEv();
    egyDolgozosUrlapEv();
    RegisztraltFoform f(ui.get());
    QtUi port(QStringLiteral("Lonbrix"));
    struct Eset {
        const char* szulido;
        const char* adoazon;
        std::vector<std::string> uzenetek;
    };
    const std::vector<Eset> esetek{
        {"19850612", "8432641235", {"HIBA! Az adószám szerinti születési dátum: 1985.06.15"}},
        {"19850615", "8432641234", {"Hibás adóazonosító!"}},
        {"19850612",
         "8432641234",
         {"Hibás adóazonosító!", "HIBA! Az adószám szerinti születési dátum: 1985.06.15"}},
        {"19850612", "84326412", {"Hibás az adóazonosító hossza!"}},
        {"", "8432641235", {"Először töltse ki a születési dátumot"}},
    };
    class Felirat : public TovabbitoUi {
      public:
        std::vector<std::string> uzenetek;
        void message(const std::string& t) override {
            uzenetek.push_back(t);
            TovabbitoUi::message(t);
        }
    };
    setUi(&port);
    DRnullazas();
    modalFuttatas(
        [&] {
            return UrlapMegnyitas(UrlapKeres{"TDRlapForm", {{"pozicio", "-1"}}, true}).ok;
        },
        [&] {
            auto* d = qobject_cast<TDRlapForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            QLineEdit* szulido = d->Eszulido;
            QLineEdit* adoazon = d->Eadoazon;
            QLineEdit* taj = d->Etajszam;
            for (const Eset& eset : esetek) {
                SCOPED_TRACE(std::string(eset.szulido) + " " + eset.adoazon);
                adoazon->setFocus(Qt::OtherFocusReason);  // the TAJ typed before is left
                szulido->clear();
                if (*eset.szulido) szulido->setText(QString::fromUtf8(eset.szulido));
                taj->clear();
                adoazon->clear();
                adoazon->setText(QString::fromUtf8(eset.adoazon));
                Felirat felirat;
                {
                    UzenetValaszolo valaszolo;
                    QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
                    for (int i = 0; i < 5; ++i) QApplication::processEvents();
                }
                ASSERT_EQ(felirat.uzenetek.size(), eset.uzenetek.size());
                for (std::size_t i = 0; i < eset.uzenetek.size(); ++i)
                    EXPECT_NE(felirat.uzenetek[i].find(eset.uzenetek[i]), std::string::npos);
                ASSERT_EQ(QApplication::activeWindow(), d) << "the sheet has the keyboard";
                ASSERT_EQ(QApplication::focusWidget(), taj);
                for (char c : std::string("123456788")) {
                    QWindow* w = QGuiApplication::focusWindow();
                    ASSERT_TRUE(w);
                    QTest::keyClick(w, c);
                }
                EXPECT_EQ(taj->displayText(), "123456788");
            }
            ablakZarasKerdesNelkul(d);
        });
    setUi(&f.valaszok);
}

}  // namespace
}  // namespace lbx::test
