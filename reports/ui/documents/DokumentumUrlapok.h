// The dialogs of the yearly documents in the registry: "TEgyJogcDolgForm"
// (fields "Ejkod", "Eirsz" read back) with its report
// "TNyomtatasok.JogcimDolgozokra" (the same two fields), and "TSzakkForm",
// which no command shows.
#pragma once

class QWidget;
class TNyomtatasok;

namespace lbx {

void dokumentumUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host);

}  // namespace lbx
