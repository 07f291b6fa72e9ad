#include "core/ui/GepelesMegorzo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "core/ui/Vezerlok.h"

namespace lbx {
namespace {

bool gepelt(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = k->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

bool uzenetDobozban(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    return w && qobject_cast<QMessageBox*>(w->window());
}

}  // namespace

GepelesMegorzo::GepelesMegorzo(QWidget* urlap, QWidget* belepett)
    : ablak_(urlap ? urlap->window() : nullptr), belepett_(belepett) {
    qApp->installEventFilter(this);
}

GepelesMegorzo::~GepelesMegorzo() {
    qApp->removeEventFilter(this);
    if (tartott_.empty() || !ablak_) return;
    // After the handler's own queued steps (a focus sent back to a refused
    // field), so the keys land where the operator goes on typing.
    QTimer::singleShot(0, ablak_.data(),
                       [ablak = ablak_, belepett = belepett_, tartott = std::move(tartott_)] {
                           if (!ablak) return;
                           QWidget* cel = ablak->focusWidget();
                           if (!cel) cel = ablak;
                           if (auto* e = qobject_cast<QLineEdit*>(cel); e && cel == belepett)
                               e->selectAll();
                           for (const Billentyu& b : tartott) {
                               QKeyEvent le(QEvent::KeyPress, b.key, b.mod, b.szoveg);
                               QApplication::sendEvent(cel, &le);
                               QKeyEvent fel(QEvent::KeyRelease, b.key, b.mod, b.szoveg);
                               QApplication::sendEvent(cel, &fel);
                           }
                       });
}

bool GepelesMegorzo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (!gepelt(k) || !uzenetDobozban(o) || static_cast<QWidget*>(o)->window() == ablak_)
        return false;
    if (e->type() == QEvent::KeyPress) tartott_.push_back({k->key(), k->modifiers(), k->text()});
    return true;
}

namespace {

// The reason of the control's last focus loss, read by the leaving handler.
class KilepesOk : public QObject {
  public:
    KilepesOk(QWidget* w, std::shared_ptr<Qt::FocusReason> ok) : QObject(w), ok_(std::move(ok)) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) *ok_ = static_cast<QFocusEvent*>(e)->reason();
        return false;
    }

  private:
    std::shared_ptr<Qt::FocusReason> ok_;
};

}  // namespace

void kilepeskorGepelesMegorzes(QWidget* w, std::function<void()> f) {
    auto ok = std::make_shared<Qt::FocusReason>(Qt::OtherFocusReason);
    kilepeskor(w, [w, ok, f = std::move(f)] {
        // The focus has already moved on when the control hears it is left.
        const bool billentyuzet = *ok == Qt::TabFocusReason || *ok == Qt::BacktabFocusReason;
        GepelesMegorzo megorzo(w, billentyuzet ? QApplication::focusWidget() : nullptr);
        f();
    });
    // Installed last, so it sees the focus loss before the leaving handler.
    w->installEventFilter(new KilepesOk(w, ok));
}

}  // namespace lbx
