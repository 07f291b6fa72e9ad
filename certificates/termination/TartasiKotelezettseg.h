// The data sheet on the maintenance obligations fixed by court order
// ("ADATLAP" / "A BÍRÓSÁGI VÉGZÉSSEL MEGHATÁROZOTT TARTÁSI
// KÖTELEZETTSÉGEKRŐL") of the employee in DRrek, printed also without any,
// into the print job the caller has begun.
#pragma once

#include "certificates/common/IgazolasKeret.h"

namespace lbx {

// The page heading with the number of counted obligations; sets the line
// counter to 22.
void TartasiKotFejlec(int& sorok, int darab);

// `peldany` copies (none below 1), each counting the obligations again.
void TartasiKotNyomt(int peldany, const Kiallitas& k);

}  // namespace lbx
