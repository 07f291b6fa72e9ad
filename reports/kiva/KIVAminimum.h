// The floor of a full-time company member's monthly KIVA base: 112.5 % of the
// monthly wage minimum W (the minimum wage, or the guaranteed wage minimum
// where the work needs qualification), reduced for the days lost from the
// month. One routine for the KIVA collection and the payroll register.
#pragma once

namespace lbx {

// v = W - W / 30 * kiesoNapok; with lost days v becomes W / 30 * (napok -
// kiesoNapok) where that is larger; v is 0 when every day of the month is lost
// (so also for a month without a working-time record, napok 0). The floor is
// Kerekit(0, 1.125 * v): KIVAminimumAlap(290800, 31, 0) = 327150,
// KIVAminimumAlap(290800, 31, 10) = 229005.
double KIVAminimumAlap(double W, int napok, int kiesoNapok);

}  // namespace lbx
