// Registers the monthly working-time form with the registry of form openers.
#pragma once

class QWidget;

namespace lbx {

void munkaidoUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
