// The family allowance a family record entitles to in a month: the one
// figure the computation takes and every return and list states beside it.
//
// The family sheet proposes each beneficiary's monthly amount by the law of
// the year's first month (Kedvszamol); the law raises the amounts from July.
// A stored amount equal to the sheet's proposal for its row (by the family's
// count of named dependants, with the addition of a dependant of kind 4) is
// taken as proposed and becomes the amount of the same row by the law of the
// month; any other amount was typed by hand and stands as typed. The record
// keeps no mark of its own for a typed amount.
#pragma once

namespace lbx {

struct SZABtype;

// Row i (1-10) of r in month `honap` (1-12) of EvSzam, whatever its dates.
double CsaladiKedvezmenyHaviOsszeg(const SZABtype& r, int i, int honap);
// The month's family allowance: the rows that count (EltartottSzamit) and
// whose validity holds the month (the year and month of a start date not
// after it, of an end date not before it; a blank date does not limit).
double CsaladiKedvezmenyHonapban(const SZABtype& r, int honap);

}  // namespace lbx
