// Serial of a new split of an obligation among beneficiaries.
#pragma once

#include <string>

#include "core/records/Mezok.h"

namespace lbx {

inline constexpr const char* TKB_FAJL = "TARTKOTBONTAS2.DTA";
inline constexpr const char* TKB_TOROLT_FAJL = "TOROLTTARTKOTBONTAS.DTA";

// One more than the highest serial the splits of this employee and decision
// number carry, in the live splits and in the deleted ones of the company, so
// that no serial is handed out twice; 1 for the first split. Missing files
// count as empty and are not created. Decision numbers are compared without
// trailing blanks.
Integer ujBontasSorszam(Integer ssz, const std::string& hatsz);

}  // namespace lbx
