// The statement and certificate of the insured employee's de-registration
// ("Nyilatkozat" / "és igazolás a biztosított kijelentéséről"), one page a
// copy, for the relationship in JVrek, its employee in DRrek and its work
// data in JVMrek, written into the print job the caller has begun.
#pragma once

#include "certificates/common/IgazolasKeret.h"

namespace lbx {

void KijelentesIgazolas(int peldany, const Kiallitas& k);

}  // namespace lbx
