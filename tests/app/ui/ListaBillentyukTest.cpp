// The keys of every list of every registered form, typed through the window
// system: each form is opened through its opener over a company year with
// its data, and in each window it shows (and each sheet with a list that the
// window holds, shown as its list would show it), Space ticks the current
// line of each check list and ticks it off again; in each list with lines, a
// letter of its first line that starts a search the window shows
// ("Keressük: …") is followed by Esc, after which no search text and no hint
// of Esc stays on screen; Tab from each list gives the focus to the control
// after it, never one further on. The test lists the lists that do
// otherwise.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/ui/QtUi.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapBejaras.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test::listabillentyuk {
namespace {

bool jeloloSor(const QModelIndex& i) {
    return i.isValid() && (i.flags() & Qt::ItemIsUserCheckable) &&
           (i.flags() & Qt::ItemIsEnabled) && i.data(Qt::CheckStateRole).isValid();
}

Qt::CheckState jel(const QModelIndex& i) {
    return static_cast<Qt::CheckState>(i.data(Qt::CheckStateRole).toInt());
}

// The search texts the window shows.
std::string keresoFeliratok(QWidget* ablak) {
    std::string s;
    for (QLabel* l : ablak->findChildren<QLabel*>())
        if (l->window() == ablak && l->isVisible() &&
            (l->text().contains(QString::fromUtf8("Keressük")) ||
             l->text().contains(QStringLiteral("ESC"))))
            s += " \"" + ss(l->text()) + "\"";
    return s;
}

// The first letter of the first line (as a key of the keyboard), or 0.
char elsoBetu(QListView* v) {
    for (QChar c : v->model()->index(0, v->modelColumn()).data().toString())
        if (c.unicode() < 128 && c.isLetter()) return static_cast<char>(c.toLower().unicode());
    return 0;
}

bool fokuszba(QAbstractItemView* v) {
    v->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget() == v;
}

// The control Tab takes the focus to from `v`: the next one in the focus
// chain of its window that takes the focus by Tab.
QWidget* tabUtan(QWidget* v) {
    for (QWidget* w = v->nextInFocusChain(); w && w != v; w = w->nextInFocusChain())
        if (w->window() == v->window() && !v->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

struct Probak {
    int jelolok = 0;    // check lists whose line Space was typed in
    int keresesek = 0;  // searches that Esc ended
    std::vector<std::string> hibak;
};

void proba(QWidget* ablak, const std::string& nev, Probak& p) {
    std::vector<std::string>& hibak = p.hibak;
    ablak->activateWindow();
    QApplication::setActiveWindow(ablak);
    for (QListView* v : ablak->findChildren<QListView*>()) {
        if (v->window() != ablak || !v->isVisible() || !v->isEnabled() || !v->model() ||
            v->model()->rowCount(v->rootIndex()) == 0)
            continue;
        const std::string hol =
            nev + " " +
            ss(v->objectName().isEmpty() ? QString(v->metaObject()->className()) : v->objectName());
        if (!v->currentIndex().isValid())
            v->setCurrentIndex(v->model()->index(0, v->modelColumn()));
        const QModelIndex sor = v->currentIndex();
        if (jeloloSor(sor) && fokuszba(v)) {
            ++p.jelolok;
            const Qt::CheckState elotte = jel(sor);
            ablakBillentyu(v, Qt::Key_Space);
            if (!ablak->isVisible()) return;
            if (jel(v->currentIndex()) == elotte)
                hibak.push_back(hol + ": Space did not tick the line");
            else
                ablakBillentyu(v, Qt::Key_Space);
        }
        if (QWidget* kovetkezo = tabUtan(v); kovetkezo && fokuszba(v)) {
            ablakBillentyu(v, Qt::Key_Tab);
            if (!ablak->isVisible()) return;
            if (QWidget* most = QApplication::focusWidget(); most != kovetkezo)
                hibak.push_back(hol + ": Tab gave the focus to " +
                                (most ? std::string(most->metaObject()->className()) + " " +
                                            ss(most->objectName())
                                      : std::string("nothing")));
        }
        const char b = elsoBetu(v);
        if (!b || !fokuszba(v)) continue;
        QTest::keyClick(ablak->windowHandle(), b);
        if (!ablak->isVisible()) return;
        if (keresoFeliratok(ablak).empty()) continue;  // no search on screen
        ++p.keresesek;
        ablakBillentyu(v, Qt::Key_Escape);
        if (!ablak->isVisible()) return;
        if (const std::string marad = keresoFeliratok(ablak); !marad.empty())
            hibak.push_back(hol + ": after Esc still shows" + marad);
    }
}

TEST_F(AdatTeszt, SpaceTicksAndEscEndsTheSearchInEveryListOfEveryForm) {
    cegEv();
    RegisztraltFoform f(ui.get());
    urlapEvAdatokkal();

    Probak p;
    int latott = 0;
    mindenUrlapLapjainakBejarasa(
        f.foform(),
        [&](QWidget* w, const std::string& nev) {
            ++latott;
            proba(w, nev, p);
        },
        [](QDialog* lap) { return !lap->findChildren<QListView*>().isEmpty(); });

    EXPECT_GT(latott, 40) << "the forms did not open";
    EXPECT_GT(p.jelolok, 3) << "check lists with lines";
    EXPECT_GT(p.keresesek, 3) << "searches shown";
    std::string l;
    for (const std::string& h : p.hibak) l += "\n  " + h;
    EXPECT_TRUE(p.hibak.empty()) << l;
}

}  // namespace
}  // namespace lbx::test::listabillentyuk
