// Field-by-field arithmetic on payroll results, for the summaries. The
// amounts are every Double of BJtype except the exchange rate devarf; keys,
// texts, dates, Integers and the other bytes are never touched.
#pragma once

#include "core/records/Berrekordok.h"

namespace lbx {

// a += b for every amount, and for the day-count bytes BSZemeltNap and
// ures17-ures20 (a byte sum stops at 255).
void BJosszeadas(BJtype& a, const BJtype& b);
// a += Kerekit(2, szorzo * b) for every amount (not the bytes).
void BJaranyosHozzaadas(BJtype& a, const BJtype& b, Double szorzo);
// a *= szorzo for every amount, unrounded (not the bytes).
void BJszorzas(BJtype& a, Double szorzo);

}  // namespace lbx
