// Rules of the list forms that need no window: the position label and the
// line to select again after a reload.
#pragma once

#include <string>

namespace lbx {

// "<position>/<count> tétel", position counted from 1 (0 with no selection).
std::string PozicioSzoveg(int kijelolt, int darab);
// The remembered line when it still exists after a reload, else -1 (none).
int KijelolendoSor(int listaPoz, int darab);

}  // namespace lbx
