// The worked days of an individual computation that has no working-time
// record: the dialog shows the month's workdays and takes the worked days.
#pragma once

#include <string>

namespace lbx {

// On showing: HMIrek keeps nothing but the workdays of month `honap` (the
// company's base calendar when HMIrek has none); returns them.
int HMIbekerAktivalas(int honap);
// "Rendben" is enabled exactly when the text holds a non-zero whole number.
bool HMIbekerRendbenEngedve(const std::string& szoveg);
// "Rendben": the worked days of HMIrek become that number; false (nothing
// set) when the text holds none.
bool HMIbekerRendben(const std::string& szoveg);

}  // namespace lbx
