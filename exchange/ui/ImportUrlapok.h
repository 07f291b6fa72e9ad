// Registers the two employee imports (from another company, from a sheet).
#pragma once

class QWidget;

namespace lbx {

void importUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
