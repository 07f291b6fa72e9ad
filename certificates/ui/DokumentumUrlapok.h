// Registers the forms of the yearly and periodic documents: the attendance
// sheet, the employment calendar, the periodic simplified-employment
// certificates and the employer's certificate for school start.
#pragma once

class QWidget;

namespace lbx {

void dokumentumUrlapokRegisztralasa(QWidget* szulo);

}  // namespace lbx
