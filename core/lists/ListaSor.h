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

// Where the record a sheet opened (`megnyitott`, its bytes, loaded from
// record `pozicio`) stands among the file's whole records `bajtok`: record
// `pozicio` when it still holds those bytes, else the first one that does
// (earlier records were deleted or moved meanwhile); -1 when none does.
std::int64_t MegnyitottHelye(const std::vector<char>& bajtok, std::size_t meret,
                             const void* megnyitott, std::int64_t pozicio);
// A sheet's store under the file's exclusive lock: appended (pozicio -1),
// or written over the record it opened, found again by its bytes
// (MegnyitottHelye). The record number written; -1, nothing written, when
// the opened record is gone or changed meanwhile.
std::int64_t MegnyitottTarolas(RecordFile& f, std::int64_t pozicio, const void* megnyitott,
                               const void* rekord);

}  // namespace lbx
