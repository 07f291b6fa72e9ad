// The pay-item summary dialog and its two reports in the registry:
// "TJHOform" (field "Caption"), "TNyomtatasok.BerszamfejtesekOsszListaja"
// and "TNyomtatasok.JogcimHaviOsszesito" (they read what TJHOform was left
// with).
#pragma once

class QWidget;
class TNyomtatasok;

namespace lbx {

void jhoUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host);

}  // namespace lbx
