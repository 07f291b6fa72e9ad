// The monthly transfer list command of the report host.
#pragma once

class QWidget;

namespace lbx {

void utalasListaUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
