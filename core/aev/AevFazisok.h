// The phases of the yearly-table fill, one routine per group of phases, on a
// table passed in (the fill passes AEVevesTabla). Each phase takes what the
// earlier ones left: the opening month k (0 when there is none), the start
// month of the relationship in the year, and the opening record.
#pragma once

#include "core/aev/AevTabla.h"
#include "core/records/Aev.h"
#include "core/records/Munkaadat.h"

namespace lbx::aev {

// Quarter cells 13-16: the sums of the quarters' months / the values of
// months 3, 6, 9, 12.
void negyedevOsszeg(AEVsor& s);
void negyedevVeg(AEVsor& s);

// Phases 1-2: clears the table, reads the family flag (CSALSZAB.DTA for
// DRrek.ssz: the mothers' exemption declared, 4, 3 or 0) and loads the
// opening record into AEVrek, placing its values. Returns the opening month k.
int elokeszitesEsNyitas(AEVevesTablaTipus& t, int& csaladi);
// Phases 3-4: stored incomes and reliefs of months 1 to honapig, then the
// month being computed.
void jovedelmek(AEVevesTablaTipus& t, Integer ssz, Integer jvssz, int honapig, int aktho,
                Double osszeg);
// Phases 5-9: cumulative income, tax-free part, income-tax base and reliefs,
// their caps, the actual income-tax base; the mothers' exemption in the months
// its declaration `csaladi` covers.
void SZJAalapok(AEVevesTablaTipus& t, int k, int csaladi, const AEVtype& nyito);

// The minimum bases of one month (month m, work data W, the counters C, L, N
// of its working-time record). `napok` is the number of days of a share, 0
// for a full month or none; `kilepesArany` tells that the exit-month rule
// gave a share.
struct HaviMinimum {
    Double T = 0, S = 0;
    int napok = 0;
    Double napiAlap = 0;  // the base divided by 30
    bool kilepesArany = false;
};
HaviMinimum haviMinimum(int m, const JVMtype& W, Integer C, Integer L, Integer N, int aktho);
// Phases 10-11: minimum bases of the stored months and of the month being
// computed, then their cumulative rows. Returns kezdohonap.
int minimumAlapok(AEVevesTablaTipus& t, Integer ssz, Integer jvssz, int honapig, int aktho, int k,
                  const AEVtype& nyito);
// Phase 11 alone (cumulative minimum bases).
void gongyMinimumok(AEVevesTablaTipus& t, int kezdohonap, int k, const AEVtype& nyito);

// Phases 12-14: social-contribution-tax bases, TB bases (both with their
// distribution over the quarter's months) and the amounts payable. `jelleg`
// is the relationship's kind.
void szocAlapok(AEVevesTablaTipus& t, int k, int jelleg, const AEVtype& nyito);
void TBalapok(AEVevesTablaTipus& t, int k, int jelleg, const AEVtype& nyito);
void fizetendok(AEVevesTablaTipus& t);

}  // namespace lbx::aev
