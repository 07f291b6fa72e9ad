// Registers the employee forms (list, sheet, qualifications, the
// relationship chooser and the occupation codes) with the form openers.
#pragma once

class QWidget;

namespace lbx {
void dolgozoUrlapokRegisztralasa(QWidget* szulo);
}
