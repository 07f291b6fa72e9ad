// Registers the work-number list and the monthly split forms in the registry
// of form openers.
#pragma once

class QWidget;

namespace lbx {
void munkaszamUrlapokRegisztralasa(QWidget* szulo);
}
