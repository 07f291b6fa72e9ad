// The browsers of the stored payroll results and of the maintenance-obligation
// records: TBJlistaForm, TTKDBform and TTKBAform.
#pragma once

class QWidget;

namespace lbx {

void taroltBongeszokRegisztralasa(QWidget* szulo);

}  // namespace lbx
