/*
 * Tests the taxpayer settings for a missing employer.
 */
#include "core/records/ABEVadozo.h"

#include "core/text/Szovegek.h"

namespace lbx {

bool ABEVadoszamHianyzik(const ABEVCONFtype& a) {
    // The mask needs its own test, since its dashes keep it from being blank.
    return Levag(a.adoszam.get()).empty() || a.adoszam.get() == "        - -  ";
}

bool ABEVfoglalkoztatoHianyzik(const ABEVCONFtype& a) {
    // Either personal name alone is enough.
    return ABEVadoszamHianyzik(a) ||
           (Levag(a.cegnev.get()).empty() && Levag(a.vez_nev1.get() + a.ker_nev1.get()).empty());
}

}  // namespace lbx
