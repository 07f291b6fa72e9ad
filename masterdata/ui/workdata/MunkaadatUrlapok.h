// Registers the work-data forms and the group raise with the registry of
// form openers.
#pragma once

class QWidget;

namespace lbx {

void munkaadatUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
