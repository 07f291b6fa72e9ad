// The backup reminder's test of the open company year: is its backup overdue?
#pragma once

#include <string>

namespace lbx {

inline constexpr int MENTES_NAPOK = 30;  // days a backup stays fresh

// True when the latest backup package of the company (C\csomag.dcf, or
// C\CSOMAG<yyyy>_<first 8 characters of the tax number>.DZP when that exists)
// is more than MENTES_NAPOK days older than the working date, or there is
// none. False for a year without employees and when the data folder holds
// kulsomentes.txt (backups are made outside the program).
bool MentesNemOK(const std::string& adoszam);

}  // namespace lbx
