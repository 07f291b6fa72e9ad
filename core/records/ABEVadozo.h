// Whether the taxpayer settings of the returns (ABEVCONFtype) name the
// employer: the returns and the sheets that carry the employer's name and tax
// number read them from there.
#pragma once

#include "core/records/Beallitasrekordok.h"

namespace lbx {

// No tax number: blank, or the empty mask "        - -  ".
bool ABEVadoszamHianyzik(const ABEVCONFtype& a);
// The tax number is missing, or both the company name and the person's
// surname with given name are blank.
bool ABEVfoglalkoztatoHianyzik(const ABEVCONFtype& a);

}  // namespace lbx
