#include "core/ui/GyorsGomb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QShortcutEvent>

namespace lbx {
namespace {

// Before the button's own Alt key presses it: true when the key is used up
// (the field left kept the focus, so nothing is pressed).
bool fokuszGombra(QAbstractButton* g, const QShortcutEvent* e) {
    // an ambiguous key only moves the focus, which runs the check by itself
    if (e->isAmbiguous() || !g->isEnabled() || !(g->focusPolicy() & Qt::ClickFocus)) return false;
    QWidget* fokusz = QApplication::focusWidget();
    if (!fokusz || fokusz == g || fokusz->window() != g->window()) return false;
    QPointer<QAbstractButton> gomb(g);
    g->setFocus(Qt::ShortcutFocusReason);
    return !gomb || QApplication::focusWidget() != gomb || !gomb->isEnabled();
}

class GyorsGombSzabaly : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Shortcut) return false;
        auto* g = qobject_cast<QAbstractButton*>(o);
        return g && fokuszGombra(g, static_cast<QShortcutEvent*>(e));
    }
};

}  // namespace

void gyorsGombSzabalyTelepitese() { qApp->installEventFilter(new GyorsGombSzabaly(qApp)); }

}  // namespace lbx
