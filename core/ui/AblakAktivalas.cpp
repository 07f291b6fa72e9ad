#include "core/ui/AblakAktivalas.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace lbx {
namespace {

// The property holding the window that was active when a window opened.
constexpr const char* NYITO_ABLAK = "lbxNyitoAblak";

// A window of its own that takes the keyboard (no drop-down list, menu or hint).
bool sajatAblak(const QWidget* w) {
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
            return false;
        default:
            return true;
    }
}

QWidget* nyito(const QWidget* w) { return w->property(NYITO_ABLAK).value<QPointer<QWidget>>(); }

void nyitoFeljegyzese(QWidget* w) {
    QWidget* aktiv = QApplication::activeWindow();
    if (!aktiv || aktiv == w) aktiv = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    w->setProperty(NYITO_ABLAK, QVariant::fromValue(QPointer<QWidget>(aktiv)));
}

// Whether `w` takes input while the modal window `m` is open: it is `m`
// itself or a window that `m` holds.
bool modalMellett(const QWidget* w, const QWidget* m) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p == m) return true;
    return false;
}

// Where the keyboard goes once `w` has closed: to the window that opened it
// (or, when that one has closed meanwhile, to the one that opened that),
// unless a modal window still open holds it back: then to that modal window.
QWidget* visszaCel(QWidget* elozo) {
    for (int i = 0; elozo && !elozo->isVisible() && i < 100; ++i) elozo = nyito(elozo);
    if (elozo && !elozo->isVisible()) elozo = nullptr;
    QWidget* m = QApplication::activeModalWidget();
    if (m && m->isVisible() && (!elozo || !modalMellett(elozo, m))) return m;
    return elozo;
}

// Whether `w`, as it hides, has had the keyboard up to now (the window
// system takes note of its closing only after it).
bool billentyuzetVolt(QWidget* w) {
    QWindow* ablak = w->windowHandle();
    return QApplication::activeWindow() == w || (ablak && QGuiApplication::focusWindow() == ablak);
}

// Once the closing of `w`, which had the keyboard, is over (a window that
// opens right after takes the keyboard itself): when no window of the
// program is active, the window the keyboard goes back to is activated. A
// window closing while another program has the keyboard takes nothing.
void visszaadas(QWidget* w) {
    QTimer::singleShot(0, qApp, [elozo = QPointer<QWidget>(nyito(w))] {
        if (QWidget* aktiv = QApplication::activeWindow(); aktiv && aktiv->isVisible()) return;
        if (QWidget* cel = visszaCel(elozo)) cel->activateWindow();
    });
}

class Aktivalo : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || e->spontaneous() ||
            !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!sajatAblak(w)) return false;
        if (e->type() == QEvent::Show)
            nyitoFeljegyzese(w);
        else if (billentyuzetVolt(w))
            visszaadas(w);
        return false;
    }
};

}  // namespace

void ablakAktivalasTelepitese() { qApp->installEventFilter(new Aktivalo(qApp)); }

}  // namespace lbx
