// The employee's contribution base and contributions of a stored payroll
// result under either law: the single TB contribution and its base
// (`TBalapUj`, `TBjarUj`) where the computation puts them, the separate
// health-insurance and pension contributions and their bases where a month of
// the earlier law put them. A month holds the one or the other, except the
// separate pension contribution of a childcare fee, which a TB month carries
// beside its TB base; so each sum is the figure under either law.
#pragma once

#include "core/records/Berrekordok.h"

namespace lbx {

// The base of the cash health-insurance benefits: the health-insurance base,
// its relief base and the TB base.
inline double jarulekAlap(const BJtype& b) { return b.aegbiztd + b.COVDegbAlapKedv + b.TBalapUj; }

// The pension-insurance base: the base of the separate pension contribution
// (in 2025 the childcare fees'), its relief base and the TB base.
inline double nyugdijAlap(const BJtype& b) { return b.anyugdd + b.COVDnyAlapKedv + b.TBalapUj; }

// The employee's contributions before the family contribution allowance:
// the health-insurance and pension contributions and the TB contribution.
inline double egyeniJarulek(const BJtype& b) { return b.egbiztd + b.nyugdd + b.TBjarUj; }

}  // namespace lbx
