// The employer's charges of a computation: the TB supplement on a raised
// contribution base, the split of the social-contribution-tax base between
// social contribution tax and KIVA, the social contribution tax (2121), the
// health-service contribution (3121), the social-contribution-tax allowance
// (44xx), the KIVA base allowances (45xx) and the dividend KIVA base (1954).
#pragma once

#include <functional>
#include <string>

#include "core/records/Berrekordok.h"

namespace lbx {

struct SzamfejtesAllapot;

// The step of the run.
void UtanaFizetendok2023(SzamfejtesAllapot& a);

// What the stored computations of month `honap` already took of allowance
// `kod` (exactly that code, blank-padded to 8) for the employee `ssz` and
// relationship `jvssz`: the sum of the values of those rows. The default
// reads the month's BERD<mm>.DTA of the data folder whole; a caller
// computing many relationships in a row installs an index of its own (an
// empty function restores the default).
using HaviKedvezmenyForras =
    std::function<double(int honap, Integer ssz, Integer jvssz, const std::string& kod)>;
void haviKedvezmenyForrasBeallitas(HaviKedvezmenyForras forras);
double haviKedvezmenyOsszeg(int honap, Integer ssz, Integer jvssz, const std::string& kod);

// The monthly cap of a social-contribution-tax allowance's base by its code
// (first four characters), for `orak` daily hours (at most 8 count).
double SzochoKedvezmenyPlafon(const std::string& kod, double orak);

// Message texts.
inline constexpr const char* EKHO_KIKAPCSOLVA =
    "Mivel a kormányrendeletben szabályozott háborús veszélyhelyzet alatt nincs EKHO-s "
    "munkáltatói kötelezettség, kikapcsoltam.";
inline constexpr const char* EUSZOLG_HIBAS =
    "EÜ szolgáltatási járulék alap értéke hibás! Rosszul van beállítva a bértábla! Kérjen "
    "segítséget a program forgalmazójától!";
inline constexpr const char* KIVA_KEDVEZMENY_NULLAZVA =
    "Az adott havi KIVA kedvezmény túllépte vagy elérte a megengedett kedvezmény mértéket, "
    "ezért nulláztam az aktuális számfejtésre vonatkozót. Ellenőrizze!";
inline constexpr const char* KEDVEZMENY_MAR_IGENYBE =
    " kedvezményt már vettek igénybe ebben a hónapban";
inline constexpr const char* KEDVEZMENY_MOST = "Most érvényesítendő kedv. összege:";

}  // namespace lbx
