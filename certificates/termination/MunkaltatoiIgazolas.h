// The employer's certificate at the end of employment ("Munkáltatói igazolás
// a munkaviszony megszűnésekor"): the employer's and the employee's data,
// the job and the period, the obligations burdening the wage (seven rows a
// page), the year's sick-leave days and the private pension fund, for the
// relationship selection of JVrek, written into the print job the caller has
// begun.
#pragma once

#include "certificates/common/IgazolasKeret.h"

namespace lbx {

// Days coded 6 (sick leave) of the selection's working-time records of all
// twelve months (the HMID read copies refreshed first).
int BetegszabadsagNapok();

// `peldany` copies (none below 1; the days are counted all the same).
void MunkaltatoiNyomt(int peldany, const Kiallitas& k);

}  // namespace lbx
