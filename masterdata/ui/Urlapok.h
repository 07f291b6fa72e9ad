// Registers the master-data forms in the registry of form openers, so the
// menu and the other subsystems reach them by their class names.
#pragma once

class QWidget;

namespace lbx {
void masterdataUrlapokRegisztralasa(QWidget* szulo);
}
