// In the registry: the month dialog "THonapValForm" and the three
// work-number lists behind it ("TNyomtatasok.BeradatokKoltsegviselonkent",
// "TNyomtatasok.MSZberek", "TNyomtatasok.MSZmegosztas", each taking the
// field "CBHonap", else the month the dialog was left with), and the
// transfer-list dialog "TMHVUform" (contract szerzodes::MHVUform; also the
// field "CBHonap").
#pragma once

class QWidget;
class TNyomtatasok;

namespace lbx {

void mszUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host);

}  // namespace lbx
