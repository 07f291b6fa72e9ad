// Pay-item records passing into the open year: the record converter every
// yearly carry-over uses, and the conversion of last year's default tables
// of the data folder into this year's.
#pragma once

#include "core/records/Berrekordok.h"

namespace lbx {

// Fills `cel` completely from last year's `forras` for the open year y
// (EvSzam): the settings, values and foreign names are carried; the validity
// starts on y.01.01 unless it starts later, and ends on y.12.31 when it was
// open or ended on the last day of one of the two previous years (any other
// end stays); the version stamp, change stamps, the two allowance amounts and
// the spare fields are cleared. With `kod8503`, every code beginning "8503"
// becomes the plain "8503". `forras` and `cel` may be the same record.
void JogcimRekKonvertalas(const JRtype& forras, JRtype& cel, bool kod8503);

// The default tables D\BT01 .. BT44 of last year converted into this year's,
// record by record: items beginning "4103" or "43" are dropped; an item found
// in this year's central list takes its values and base shares from there and
// is valid for the whole year. Each new table is written from its first
// record on; records beyond the last one written stay. Missing files are
// created empty. Asks "Egészen biztosan?" first; false when not confirmed.
bool BertablaKonverzio();

}  // namespace lbx
