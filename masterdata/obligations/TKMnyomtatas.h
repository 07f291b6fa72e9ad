// The printed history of one obligation ("Letiltás részletes tárolt
// adatai"): the movements with running totals, the not-reducing parts taken
// from the open year's applied splits, pages as long as the print settings.
#pragma once

#include <string>

#include "core/records/Kotelezettseg.h"

namespace lbx {

inline constexpr const char* TKM_NYOMTATAS_CIM = "Letiltás részletes tárolt adatai";

// Writes the pages into the open print file. `lapHossz`: lines per page.
// The 2011-2013 movements and the positive current ones are printed; a
// negative movement (a correction) is left out of the print and its totals.
void TKMnyomtatasIras(const TKtype& tk, const std::string& alsoDatum, int lapHossz);

// The print button's work: the print file, then the preview.
void TKMnyomtatas(const TKtype& tk, const std::string& alsoDatum);

}  // namespace lbx
