// Registers the posting forms: the settings list "TTKbeallForm" (on whichever
// list KONTfile is bound to) and the posting run "TWyqkonForm" with the
// fields the menu presets.
#pragma once

class QWidget;

namespace lbx {

void kontirUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
