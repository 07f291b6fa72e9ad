// Registers the employee's account and fund windows in the registry of form
// openers (names in masterdata/accounts/SzamlaUrlapMezok.h).
#pragma once

class QWidget;

namespace lbx {
void szamlaUrlapokRegisztralasa(QWidget* szulo);
}
