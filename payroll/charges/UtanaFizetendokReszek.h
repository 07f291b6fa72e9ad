// The row rules of the employer's-charges step that have rules of their
// own: the health-service contribution and the two kinds of allowance.
#pragma once

#include <cstddef>

#include "core/records/Berrekordok.h"

namespace lbx {

struct SzamfejtesAllapot;

// Row 3121 by the month's days and the relationship kind.
void euSzolgaltatasiJarulek(SzamfejtesAllapot& a, JRtype& jr);
// Row 44… (`sor` is its index in `a.sorok`, `kizart` the base the
// allowances may not use); false when the row is refused as a second one.
bool szochoKedvezmenySor(SzamfejtesAllapot& a, std::size_t sor, JRtype& jr, double kizart);
// Row 45….
void kivaKedvezmenySor(SzamfejtesAllapot& a, JRtype& jr);

}  // namespace lbx
