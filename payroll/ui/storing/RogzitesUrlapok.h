// Registers the deletion's confirmation form and installs storing as the
// computation form's "Rögzítés".
#pragma once

class QWidget;

namespace lbx {
void rogzitesUrlapokRegisztralasa(QWidget* szulo);
}
