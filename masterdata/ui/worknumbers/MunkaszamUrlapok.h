// Registers the work-number list, the monthly split forms and the sole
// trader's opening data in the registry of form openers.
#pragma once

class QWidget;

namespace lbx {
void munkaszamUrlapokRegisztralasa(QWidget* szulo);
}
