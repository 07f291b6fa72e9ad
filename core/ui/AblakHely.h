// Where a window of the program opens. Each time it shows, its frame (the
// window manager's title bar and border around it) lies within the screen's
// available area: a window taller or wider than that is made smaller, within
// its minimum size, and it is centred over the window that opened it (the
// screen for the first one), so it opens at the same place each time,
// whatever the window manager did with it the last time. A window that grows
// past the screen's edge while it shows is pulled back inside. Where the
// frame still cannot fit, the title bar stays on the screen.
#pragma once

#include <QMargins>

class QWidget;

namespace lbx {

// The frame reckoned with before the window manager has drawn one: a title
// bar of DIALOGUS_CIMSOR and a thin border.
inline constexpr int ABLAK_SZEGELY = 4;
// The frame of `ablak`: what the platform reports for it (or, before it has
// one, for another window of the program), but no less than the frame
// reckoned with.
QMargins ablakKeret(const QWidget* ablak);
// Places (and where needed shrinks) the window `ablak` that is about to show.
void ablakElhelyezes(QWidget* ablak);
// Whether the window with the frame of ablakKeret lies within its screen's
// available area.
bool ablakBelul(const QWidget* ablak);
// A window that grew past the screen's edge is pulled back inside it (and
// shrunk where it must be), from where it stands.
void ablakBehuzas(QWidget* ablak);

}  // namespace lbx
