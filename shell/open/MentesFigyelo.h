// The backup reminder's test of the open company year: is its backup overdue?
// Also the short tax code that names the company's backup packages.
#pragma once

#include <string>

namespace lbx {

inline constexpr int MENTES_NAPOK = 30;  // days a backup stays fresh

// The first eight characters of the tax number as they go into package
// names: anything but a letter or a digit becomes "_", so a name built from
// it stays in the company folder.
std::string mentesAdoszam(const std::string& adoszam);

// C\CSOMAG<yyyy>_<short tax code>.DZP of the open year.
std::string zipMentesNev(const std::string& adoszam);
// C\CSOMAG<yyyy>_<short tax code>_<yyyymmdd>_<hhmmss>.DZP of the open company
// (its register record), the working date and the given time (hh:mm:ss).
std::string datumosCsomagNev(const std::string& ido);

// True when the latest backup package of the company (C\csomag.dcf, or
// the ZIP backup of the open year when that exists) is more than
// MENTES_NAPOK days older than the working date, or there is none. False
// for a year whose DOLGADAT.DTA holds no record (a file that cannot be
// opened does not prevent the reminder; nothing is created) and when the
// data folder holds kulsomentes.txt (backups are made outside the program).
bool MentesNemOK(const std::string& adoszam);

}  // namespace lbx
