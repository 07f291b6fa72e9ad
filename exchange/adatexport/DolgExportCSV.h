// The employees' master data as a semicolon-separated text file (kind 1 of
// the data export): code page 1250, CR LF, a header line of the column names
// and one line per employee record of DOLGADAT.DTA in file order. A field
// holding ";", '"', CR or LF is quoted with its quotes doubled; a text that
// begins "=", "+", "-" or "@" gets a leading "'" so that a spreadsheet does
// not take it for a formula. The file is written beside its name and placed
// under it whole, so a failed write leaves no half file.
#pragma once

#include <string>
#include <vector>

#include "core/records/Dolgozo.h"

namespace lbx::adatexport {

// The header line and one data line (UTF-8, without the line end).
std::string DolgExportFejlec();
std::string DolgExportSor(const DRtype& dr);
// The whole file's bytes (code page 1250, CR LF).
std::string DolgExportTartalom(const std::vector<DRtype>& dolgozok);

// Writes folder + name from DOLGADATfile (opened by its protocol: a missing
// file is created empty). Both flags are cleared first and set once the file
// stands complete under its name; an I/O error throws lbx::IOError and
// leaves no file of that name behind.
void DolgExportCSV(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                   bool& mentve);

// The bytes as the handed-over file `cel` (kimenoFajlIras: written beside the
// name, synced, placed by the record layer's one placement); an I/O error
// throws lbx::IOError and leaves the name as it was, a target holding a NUL
// byte too (NincsUtvonal, nothing written).
void csereIras(const std::string& cel, const std::string& bajtok);

}  // namespace lbx::adatexport
