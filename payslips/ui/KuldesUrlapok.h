// The forms of the payslip mail, its settings and the PDF export, and the
// default mail text, registered with the registry of form openers.
#pragma once

class QWidget;

namespace lbx {

void berlapKuldesUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
