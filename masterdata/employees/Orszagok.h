// The citizenship choices of the employee sheet.
#pragma once

namespace lbx {

inline constexpr int ORSZAGOK_SZAMA = 255;
extern const char* const ORSZAG_LISTA[ORSZAGOK_SZAMA];

}  // namespace lbx
