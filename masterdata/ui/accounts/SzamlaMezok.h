// Masks of the account and fund forms: the blank is a space, so the text read
// back is the mask as the records keep it.
#pragma once

#include "core/ui/Vezerlok.h"

namespace lbx {

inline constexpr const char* SZAMLA_MASZK = "99999999-99999999-99999999; ";
inline constexpr const char* IBAN_MASZK = "AA99-9999-9999-9999-9999-9999-9999; ";
inline constexpr const char* DATUM_MASZK = "9999.99.99; ";

}  // namespace lbx
