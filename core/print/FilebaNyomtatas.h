// "Fájlba nyomtat": the print file saved as plain text (code page 1250):
// markers, box-drawing characters and font-size escapes dropped, Hungarian
// letters kept, page breaks kept as form feeds at the start of the next
// page's first line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lbx {

// The bytes the target receives; with `egyOldal` only page `oldal`.
std::string FilebaSzoveg(std::string_view fajl, bool egyOldal, int oldal);

// The command: asks for the target (offering eredmeny.txt in the company's
// data folder), asks before overwriting an existing file, writes it and says
// so. Cancelling either question writes nothing. A target that cannot be
// written throws lbx::IOError. `szazalek` follows the reading (0-100).
void FilebaNyomtatas(bool egyOldal, int oldal, const std::function<void(int)>& szazalek = {});

}  // namespace lbx
