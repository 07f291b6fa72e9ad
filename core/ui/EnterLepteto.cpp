#include "core/ui/EnterLepteto.h"

#include "core/ui/UrlapSzabalyok.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace lbx {

namespace {

constexpr const char* SAJAT_ENTER = "lbxSajatEnter";

}  // namespace

bool sajatEnter(QWidget* w, QWidget* ablak) {
    for (QWidget* p = w; p && p != ablak; p = p->parentWidget()) {
        if (qobject_cast<QPlainTextEdit*>(p) || qobject_cast<QTextEdit*>(p)) return true;
        if (p->property(SAJAT_ENTER).toBool()) return true;
    }
    return false;
}

void SajatEnterJelzes(QWidget* w) { w->setProperty(SAJAT_ENTER, true); }

void FokuszLepes(QWidget* honnan, bool elore) {
    QWidget* ablak = honnan->window();
    QWidget* w = honnan;
    for (int lepes = 0; lepes < 10000; ++lepes) {
        w = elore ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == honnan) return;
        if (w->window() == ablak && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(elore ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

std::vector<QWidget*> FokuszalhatoElemek(QWidget* tarolo) {
    std::vector<QWidget*> v;
    QWidget* ablak = tarolo->window();
    for (QWidget* w = ablak->nextInFocusChain(); w && w != ablak; w = w->nextInFocusChain())
        if (tarolo->isAncestorOf(w) && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus))
            v.push_back(w);
    return v;
}

void FokuszSorrend(const std::vector<QWidget*>& elemek) {
    for (std::size_t i = 1; i < elemek.size(); ++i) QWidget::setTabOrder(elemek[i - 1], elemek[i]);
}

EnterLepteto::EnterLepteto(QWidget* form, std::function<void()> esc)
    : QObject(form), form_(form), esc_(std::move(esc)) {
    form->installEventFilter(this);
}

EnterLepteto::~EnterLepteto() {
    if (figyel_) qApp->removeEventFilter(this);
}

bool EnterLepteto::eventFilter(QObject* obj, QEvent* event) {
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
    if (k->key() != Qt::Key_Escape || sajatEnter(w, form_)) return false;
    if (!esc_) return false;
    esc_();
    return true;
}

}  // namespace lbx
