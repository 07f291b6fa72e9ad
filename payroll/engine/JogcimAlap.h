// The base of a pay item. Every step that values items asks this routine
// for the base of the row it is valuing, then forms the value from it; the
// base reads the result record as the earlier steps of the run left it.
#pragma once

#include "core/records/Berrekordok.h"
#include "core/records/Config.h"

namespace lbx {

struct SzamfejtesAllapot;

// The base `sz_alap` of row `jr` (a row of `a.sorok` or a copy of one) for
// month `honap`, rounded to 2 decimals. The other rows are read from
// `a.sorok`, whose order is never changed. May change `jr.erteke` (constant
// value asked), `a.BJ.tavoldij` (absence fee asked) and `a.BJ.atlagker`
// (average earnings asked); the caller keeps `jr`. A base that would divide
// by a zero count of days or hours is 0.
double JogcimAlapSzamitas(SzamfejtesAllapot& a, JRtype& jr, int honap);

// The month's average earnings (BJ.atlagker), while they are 0: calendar
// days times the daily average of the average-earnings dialog, which reads
// the computation's relationship, work data and working time.
void AtlagkeresetMegallapitas(SzamfejtesAllapot& a, int honap);

// The month's sick-leave days split into the days paid at the increased
// rate and the days at the normal rate, the yearly increased-rate quota
// (CONFIG.bszemeltnap) less the days already used limiting the first.
struct BetegszabBontas {
    int emelt = 0;
    int normal = 0;
};
BetegszabBontas EmeltBetegszabBontas(const CONFIGtype& config, int felhasznalt, int napok);

// The net pay computed so far from the result record.
double MaradekNetto(const BJtype& bj);

}  // namespace lbx
