// The yearly paid-leave entitlement: the base leave by age (or the fixed
// leave under the public-education act), the extra leave for children and
// the year's leave of the current relationship, pro rata for a relationship
// that starts or ends inside the year. Reads DRrek, JVrek and SZABrek; no
// message is shown.
#pragma once

#include <array>

#include "core/records/Mezok.h"

namespace lbx {
struct SZABtype;
}

namespace lbx {

struct KorSzabadsag {
    int kor;
    int napok;
};
// Base leave by age, ascending: the last row whose age is not above the
// employee's age applies.
extern const std::array<KorSzabadsag, 12> ALAPSZABADSAG_KOR_SZERINT;
inline constexpr int KOZNEVELESI_SZABADSAG = 50;

// Scope (JVtype.TVhataly) 1 or 2: staff under the public-education act.
bool TVhatalyAlatt(int hataly);
// Base leave of DRrek by its age in EvSzam (a blank birth date reads as year
// 0; a birth year after EvSzam counts as the youngest age).
int AlapSzabadsag(int hataly);
// Extra leave for the children under 17 in EvSzam listed in SZABrek (rows
// with a name and a birth date): 0, 2, 4, or 7 for three and more.
int GyermekPotszabadsag();
// The year's leave of JVrek in days, two decimals: base + child extra leave
// (alapszab + GYkieg) of the employee's record in CSALSZAB.DTA (CSALSZABfile,
// name assigned), which stays in SZABrek; without a record, SZABrek is the
// default record of the employee with the base leave from the age table. The
// carried-over days and the other extra leave (nyito, kieg) are not in it:
// callers add them unprorated, after the call has loaded SZABrek.
Double EvesSzabadsag(int hataly);
// The same with the employee's first record of CSALSZAB.DTA handed over
// (nullptr: he has none) instead of looked up in the file: for a run over
// many employees that read the file once.
Double EvesSzabadsag(int hataly, const SZABtype* szab);

}  // namespace lbx
