// Registers the spreadsheet exports with the registry of form openers; main
// calls it beside the other subsystems'.
#pragma once

class QWidget;

namespace lbx {

void exchangeUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
