// The lost-time table ("Kieső idő tábla") and the employment summary table
// ("Foglalkoztatási tábla") of a range of months of the open year, one line
// (and its supplement and amount lines) per legal relationship of
// JOGVISZ.DTA, with running hour totals at every page end. Both read the read
// copies in the program folder, refreshed first (a month file missing from
// the data folder is created empty); each month file is read once per run.
// honaptol > honapig is a range of no months. An empty JOGVISZ.DTA writes
// nothing. Both end with the preview (RiportFutas) and leave JOGVMUNKfile
// assigned to the data folder's file.
#pragma once

#include "reports/labour/MunkaugyiDialogusok.h"

namespace lbx {

// Filters on the work data valid at the range's end: the postal code whole
// after trimming EIRSZ, sole trader, manual / intellectual, pay mode; a
// relationship that fails gets no line. Days from the stored counters (and
// the day cells of codes 12 and 14), hours = days x daily hours rounded half
// to even, an hourly-paid relationship's worked hours from its "1101"
// quantities; the pay items of a month are taken with its first working-time
// record only.
void KiesoIdoTabla(int honaptol, int honapig, const FTertekek& szuro);

// The same filters applied to each working-time record with its own work
// data; every relationship gets its lines, the amounts line always; the paid
// leave, paid holiday, sick leave and sick pay amounts from the month's
// payroll result of the record.
void FoglalkoztatoTabla(int honaptol, int honapig, const FTertekek& szuro);

}  // namespace lbx
