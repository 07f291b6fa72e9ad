// The form of the cafeteria transfer list.
#pragma once

class QWidget;

namespace lbx {

void cafListaUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
