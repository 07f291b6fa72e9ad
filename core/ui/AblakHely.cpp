#include "core/ui/AblakHely.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "core/ui/UrlapSzabalyok.h"

namespace lbx {
namespace {

QMargins keretMeret(const QWindow* w) {
    if (!w || !w->isVisible()) return {};
    return w->frameMargins();
}

QMargins nagyobb(const QMargins& a, const QMargins& b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

// The window the new one opens over: its parent's window, when that shows.
const QWidget* szuloAblak(const QWidget* ablak) {
    const QWidget* p = ablak->parentWidget();
    return p && p->window()->isVisible() ? p->window() : nullptr;
}

QScreen* kepernyo(const QWidget* ablak, const QWidget* szulo) {
    if (szulo && szulo->screen()) return szulo->screen();
    if (ablak->screen()) return ablak->screen();
    return QGuiApplication::primaryScreen();
}

}  // namespace

QMargins ablakKeret(const QWidget* ablak) {
    QMargins k(ABLAK_SZEGELY, DIALOGUS_CIMSOR, ABLAK_SZEGELY, ABLAK_SZEGELY);
    QMargins ismert = keretMeret(ablak->windowHandle());
    // A window not shown yet has no frame: the program's other windows have
    // the one the window manager gives.
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!ismert.isNull()) break;
        ismert = keretMeret(w);
    }
    return nagyobb(k, ismert);
}

bool ablakBelul(const QWidget* ablak) {
    const QWidget* szulo = szuloAblak(ablak);
    QScreen* k = kepernyo(ablak, szulo);
    return !k || k->availableGeometry().contains(ablak->geometry().marginsAdded(ablakKeret(ablak)));
}

namespace {

// Places `ablak` with its frame within the screen, shrunk where needed:
// centred over its opener (or the screen), or from where it stands.
void elhelyezes(QWidget* ablak, bool kozepre) {
    const QWidget* szulo = szuloAblak(ablak);
    QScreen* k = kepernyo(ablak, szulo);
    if (!k) return;
    const QRect hely = k->availableGeometry();
    const QMargins keret = ablakKeret(ablak);
    const QSize keretTobb(keret.left() + keret.right(), keret.top() + keret.bottom());

    // No larger than the screen with its frame (within its minimum size).
    QSize meret = ablak->size();
    const QSize fer = (hely.size() - keretTobb).expandedTo(ablak->minimumSize());
    if (meret.width() > fer.width() || meret.height() > fer.height()) meret = meret.boundedTo(fer);
    const QSize kulso = meret + keretTobb;

    // Pulled inside the screen, the top edge last so that the title bar
    // stays on it.
    QPoint bal = ablak->geometry().topLeft() - QPoint(keret.left(), keret.top());
    if (kozepre) {
        const QRect alap = szulo ? szulo->geometry().marginsAdded(keret) : hely;
        bal = QPoint(alap.center().x() - kulso.width() / 2, alap.center().y() - kulso.height() / 2);
    }
    bal.setX(std::max(std::min(bal.x(), hely.right() + 1 - kulso.width()), hely.left()));
    bal.setY(std::max(std::min(bal.y(), hely.bottom() + 1 - kulso.height()), hely.top()));
    const QRect uj(bal + QPoint(keret.left(), keret.top()), meret);
    if (uj != ablak->geometry()) ablak->setGeometry(uj);
}

}  // namespace

void ablakElhelyezes(QWidget* ablak) { elhelyezes(ablak, true); }

void ablakBehuzas(QWidget* ablak) {
    if (!ablakBelul(ablak)) elhelyezes(ablak, false);
}

}  // namespace lbx
