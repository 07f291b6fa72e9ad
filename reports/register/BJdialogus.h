// The payroll-result option dialog's logic: the values it opens with and the
// confirmation that the signature sheet may carry amounts.
#pragma once

#include "shell/registry/szerzodes/BJform.h"

namespace lbx {

// The values every showing starts from: the month before the working date's
// (January stays January), no postal code, first items of the lists, the
// working date as print date, every tick on but "Kiírás összeggel".
szerzodes::BJertekek BJformAlapertekek();

// Asked when "Kiírás összeggel" has just been ticked; the tick stays only
// on Yes.
bool KiirasOsszeggelMegerosites();

}  // namespace lbx
