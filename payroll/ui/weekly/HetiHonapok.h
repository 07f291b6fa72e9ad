// The month list of the weekly-pay forms: item 0 asks for a month.
#pragma once

namespace lbx {
inline constexpr const char* const HETI_HONAPOK[13] = {"Válasszon hónapot!",
                                                       "Január",
                                                       "Február",
                                                       "Március",
                                                       "Április",
                                                       "Május",
                                                       "Június",
                                                       "Július",
                                                       "Augusztus",
                                                       "Szeptember",
                                                       "Október",
                                                       "November",
                                                       "December"};
}
