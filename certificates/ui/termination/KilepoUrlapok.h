// The forms and routines of the termination documents, registered for the
// menu and for the multi-relationship selector.
#pragma once

class QWidget;

namespace lbx {

void kilepoUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
