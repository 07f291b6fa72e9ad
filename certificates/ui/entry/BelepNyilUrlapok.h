// The entry papers' form registered for the menu.
#pragma once

class QWidget;

namespace lbx {

void belepNyilUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
