// The month list of the weekly-pay forms: item 0 asks for a month.
#pragma once

#include "core/dates/Datumok.h"

namespace lbx {
inline constexpr const auto& HETI_HONAPOK = HONAP_VALASZTO;
}
