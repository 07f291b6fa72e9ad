// Stand-in for the yearly constants that the reset employee record reads:
// they start at 0 like every yearly constant and are set when a year is
// opened. This file goes when the yearly constants land with the date
// routines, which define these two globals themselves.
#include "core/records/Dolgozo.h"

Double BetegszabSzazalek = 0;
Double TappenzSzazalek = 0;
