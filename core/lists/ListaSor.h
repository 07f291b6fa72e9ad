// Rules of the list forms and their sheets that need no window: the position
// label, the line to select again after a reload, storing a sheet's record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"

namespace lbx {

// "<position>/<count> tétel", position counted from 1 (0 with no selection).
std::string PozicioSzoveg(int kijelolt, int darab);
// The remembered line when it still exists after a reload, else -1 (none).
int KijelolendoSor(int listaPoz, int darab);
// Writes a sheet's record into the open file: in place at `pozicio`, or
// appended when it is -1. Gives the record number it went to.
std::int64_t RekordTarolas(RecordFile& f, std::int64_t pozicio, const void* rekord);

}  // namespace lbx
