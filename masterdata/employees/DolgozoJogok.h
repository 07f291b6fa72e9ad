// Rights of the employee forms: 15 changes employees and their satellites,
// 16 legal relationships; the system operator holds both.
#pragma once

namespace lbx {

inline constexpr int DOLGOZO_JOG = 15;     // "Dolgozók adatainak módosítása"
inline constexpr int JOGVISZONY_JOG = 16;  // "Jogviszonyok módosítása"

bool dolgozoJog(int jog);

}  // namespace lbx
