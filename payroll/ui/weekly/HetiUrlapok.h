// Registers the weekly-pay forms: the list form and its register routine,
// the payment-date dialog, the register's period dialog, the browse form
// and the monthly settlement.
#pragma once

class QWidget;

namespace lbx {
void hetiBerUrlapokRegisztralasa(QWidget* szulo);
}
