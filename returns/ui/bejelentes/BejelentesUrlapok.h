// The dialogs of the registration sheets.
#pragma once

class QWidget;

namespace lbx {

void bejelentesUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
