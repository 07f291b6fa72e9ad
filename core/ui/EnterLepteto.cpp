/*
 * Decides where Enter, Esc and the focus go within a form. While the form shows, EnterLepteto
 * filters the application's key presses, offers each one in the form to enterBillentyu, and then
 * gives Esc to the callback. The questions about default buttons and last fields are answered from
 * dynamic properties that the marking functions set, and from Qt's focus chain. The ordering
 * functions fit together: the list from FokuszalhatoElemek can pass through OlvasasiSorrend into
 * FokuszSorrend.
 */
#include "core/ui/EnterLepteto.h"

#include "core/ui/Gomb.h"
#include "core/ui/UrlapSzabalyok.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <set>

namespace lbx {

namespace {

constexpr const char* SAJAT_ENTER = "lbxSajatEnter";
constexpr const char* ALAP_GOMB = "lbxAlapGomb";
constexpr const char* ADATLAP = "lbxAdatlap";

// A control that Enter and Tab step to.
bool lephet(QWidget* w, QWidget* ablak) {
    // A control with a focus proxy is skipped: the focus would land on its proxy, which has its
    // own place in the chain.
    return w->window() == ablak && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
           (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

bool sajatEnter(QWidget* w, QWidget* ablak) {
    // The climb stops below `ablak`, so a mark on the window itself has no effect, while one on a
    // panel covers whatever the panel holds.
    for (QWidget* p = w; p && p != ablak; p = p->parentWidget()) {
        if (qobject_cast<QPlainTextEdit*>(p) || qobject_cast<QTextEdit*>(p)) return true;
        if (p->property(SAJAT_ENTER).toBool()) return true;
    }
    return false;
}

void SajatEnterJelzes(QWidget* w) { w->setProperty(SAJAT_ENTER, true); }

void AlapGombJelzes(QPushButton* g) { g->setProperty(ALAP_GOMB, true); }

QPushButton* AlapGomb(const char* felirat, QWidget* szulo) {
    QPushButton* g = Gomb(felirat, szulo);
    AlapGombJelzes(g);
    return g;
}

QPushButton* alapGomb(QWidget* ablak) {
    // isVisibleTo also accepts a button whose window is not shown yet. A disabled button is
    // returned too, and alapGombraVar depends on that.
    for (QPushButton* g : ablak->findChildren<QPushButton*>())
        if (g->property(ALAP_GOMB).toBool() && g->window() == ablak && g->isVisibleTo(ablak))
            return g;
    return nullptr;
}

void AdatlapJelzes(QWidget* ablak) { ablak->setProperty(ADATLAP, true); }

namespace {

// A cell editor of a table or list is no field of the dialog.
bool cellaSzerkeszto(const QWidget* mezo, const QWidget* ablak) {
    for (QWidget* p = mezo->parentWidget(); p && p != ablak; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p)) return true;
    return false;
}

// The last field: the last control the focus steps to that is no button (a
// check box or a radio button is a field).
bool utolsoMezo(QWidget* mezo, QWidget* ablak) {
    // The focus chain is a ring through the window, so one round from `ablak` sees each control
    // once and the last match wins. With fields A and B followed by two push buttons the result is
    // B; if B is disabled, it is A.
    QWidget* utolso = nullptr;
    for (QWidget* w = ablak->nextInFocusChain(); w && w != ablak; w = w->nextInFocusChain())
        if (lephet(w, ablak) && (!qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)))
            utolso = w;
    return utolso == mezo;
}

}  // namespace

bool alapGombraEnter(QWidget* mezo, QWidget* ablak) {
    if (cellaSzerkeszto(mezo, ablak)) return false;
    // The class is checked by name, which spares this code the form's header. In a record sheet a
    // line edit gets no shortcut and must be the last field like the others.
    const bool adatlap = ablak->inherits("TLapForm") || ablak->property(ADATLAP).toBool();
    if (!adatlap && qobject_cast<QLineEdit*>(mezo)) return true;
    return utolsoMezo(mezo, ablak);
}

bool alapGombraVar(QWidget* mezo, QWidget* ablak) {
    QPushButton* alap = alapGomb(ablak);
    return alap && !alap->isEnabled() && !cellaSzerkeszto(mezo, ablak) && utolsoMezo(mezo, ablak);
}

bool gyorsBillentyu(const QKeyEvent* k) {
    return k->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
}

void FokuszLepes(QWidget* honnan, bool elore) {
    QWidget* ablak = honnan->window();
    QWidget* w = honnan;
    // The walk ends on coming back to `honnan`; the step limit ends it if the chain never does.
    for (int lepes = 0; lepes < 10000; ++lepes) {
        w = elore ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == honnan) return;
        if (lephet(w, ablak)) {
            // The reason matters to the receiver: a QLineEdit selects its text on a Tab reason,
            // and TExtListBox::tabbalKijeloles picks a row only on these two.
            w->setFocus(elore ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

std::vector<QWidget*> FokuszalhatoElemek(QWidget* tarolo) {
    std::vector<QWidget*> v;
    QWidget* ablak = tarolo->window();
    // Unlike lephet, this takes hidden and disabled controls as well, so their place in the order
    // is settled before they appear.
    for (QWidget* w = ablak->nextInFocusChain(); w && w != ablak; w = w->nextInFocusChain())
        if (tarolo->isAncestorOf(w) && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus))
            v.push_back(w);
    return v;
}

namespace {

// Walks widgets and layouts depth first, adding the wanted controls to `sor` as it meets them.
// `elemek` is a reference, so the set must outlive the walk; `latott` keeps a widget from being
// entered twice.
struct OlvasasiJaras {
    const std::set<QWidget*>& elemek;
    std::vector<QWidget*> sor;
    std::set<QWidget*> latott;

    void widget(QWidget* w) {
        if (!latott.insert(w).second) return;
        if (elemek.count(w)) sor.push_back(w);
        // The content of a scroll area hangs on the area itself and not on a layout, so it has to
        // be followed separately.
        if (auto* terulet = qobject_cast<QScrollArea*>(w)) {
            if (terulet->widget()) widget(terulet->widget());
        } else if (w->layout()) {
            elrendezes(w->layout());
        }
    }

    void elrendezes(QLayout* l) {
        // Items are sorted by position, since a layout counts them in the order they were added.
        // Grid items added at (1,0), (0,1) and (0,0) are visited as indexes 2, 1, 0. In a box
        // layout the row stays 0 and the index serves as column; in a form layout the label role
        // sorts before the field role.
        std::vector<std::pair<std::pair<int, int>, int>> elemSor;  // (row, column), index
        for (int i = 0; i < l->count(); ++i) {
            std::pair<int, int> hely{0, i};
            if (auto* racs = qobject_cast<QGridLayout*>(l)) {
                int sor = 0, oszlop = 0, s = 0, o = 0;
                racs->getItemPosition(i, &sor, &oszlop, &s, &o);
                hely = {sor, oszlop};
            } else if (auto* urlap = qobject_cast<QFormLayout*>(l)) {
                int sor = 0;
                QFormLayout::ItemRole szerep{};
                urlap->getItemPosition(i, &sor, &szerep);
                hely = {sor, static_cast<int>(szerep)};
            }
            elemSor.push_back({hely, i});
        }
        std::stable_sort(elemSor.begin(), elemSor.end());
        for (const auto& [hely, i] : elemSor) {
            QLayoutItem* elem = l->itemAt(i);
            // A spacer is neither widget nor layout and drops out here.
            if (QWidget* w = elem->widget())
                widget(w);
            else if (QLayout* al = elem->layout())
                elrendezes(al);
        }
    }
};

}  // namespace

std::vector<QWidget*> OlvasasiSorrend(QWidget* tarolo, const std::vector<QWidget*>& elemek) {
    const std::set<QWidget*> halmaz(elemek.begin(), elemek.end());
    OlvasasiJaras j{halmaz, {}, {}};
    j.widget(tarolo);
    std::vector<QWidget*> sor = j.sor;
    const std::set<QWidget*> elhelyezett(sor.begin(), sor.end());
    // what no layout placed: after the control before it
    QWidget* elozo = nullptr;
    // `elozo` is already in `sor` by the time it is looked up, either placed by a layout or
    // inserted one round earlier. With `elemek` A, X, B and the layouts giving B, A, the control X
    // goes after A: B, A, X. An unplaced first control goes to the front.
    for (QWidget* w : elemek) {
        if (!elhelyezett.count(w)) {
            auto hol = elozo ? std::find(sor.begin(), sor.end(), elozo) + 1 : sor.begin();
            sor.insert(hol, w);
        }
        elozo = w;
    }
    return sor;
}

void FokuszSorrend(const std::vector<QWidget*>& elemek) {
    for (std::size_t i = 1; i < elemek.size(); ++i) QWidget::setTabOrder(elemek[i - 1], elemek[i]);
}

bool ElsoMezoFokusz(QWidget* tarolo) {
    for (QWidget* w : FokuszalhatoElemek(tarolo)) {
        if (!w->isVisible() || !w->isEnabled() || qobject_cast<QPushButton*>(w)) continue;
        w->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

EnterLepteto::EnterLepteto(QWidget* form, std::function<void()> esc)
    : QObject(form), form_(form), esc_(std::move(esc)) {
    // This filter on the form stays for good: it sees the Show and Hide that switch the
    // application-wide filter on and off.
    form->installEventFilter(this);
}

EnterLepteto::~EnterLepteto() {
    if (figyel_) qApp->removeEventFilter(this);
}

bool EnterLepteto::eventFilter(QObject* obj, QEvent* event) {
    // `figyel_` pairs each install with one removal, also when Show or Hide comes twice.
    if (obj == form_ && event->type() == QEvent::Show && !figyel_) {
        qApp->installEventFilter(this);
        figyel_ = true;
    } else if (obj == form_ && event->type() == QEvent::Hide && figyel_) {
        qApp->removeEventFilter(this);
        figyel_ = false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || w->window() != form_) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (enterBillentyu(w, k)) return true;
    // Enter has been offered by now. A control that keeps its own keys gets Esc untouched, and so
    // does the form when there is no callback.
    if (k->key() != Qt::Key_Escape || sajatEnter(w, form_)) return false;
    if (!esc_) return false;
    esc_();
    // Swallowing the key keeps a QDialog from rejecting itself on top of what the callback did.
    return true;
}

}  // namespace lbx
