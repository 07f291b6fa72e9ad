// How a net amount is shared among an employee's bank accounts: the
// transfer (BANK) of the pay-item collection, the payroll register, the
// transfer list and the weekly bank batch all take their shares from here.
#pragma once

#include <vector>

#include "core/records/Kotelezettseg.h"

namespace lbx {

// The share of each account, in the order given (the caller passes the
// accounts valid on its date, in file order): a percentage account (szaz not
// 0) its percentage of `netto`, a fixed account its fixed amount, each
// rounded to whole forints (Kerekit) and cut to what remains of `netto`
// after the earlier shares (never below 0). So the shares never add up to
// more than the net: 60 % and 60 % give 60 % and 40 %.
std::vector<double> SzamlakraBontas(double netto, const std::vector<DBtype>& szamlak);

}  // namespace lbx
