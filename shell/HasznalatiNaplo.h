// The shell's entries of the usage log go through this one routine.
#pragma once

#include <functional>
#include <string>

namespace lbx {

// Appends one usage-log entry with the action text.
void naploBejegyzes(const std::string& szoveg);

// Sees every entry as it is written (tests watch the entries through it).
void setNaploFigyelo(std::function<void(const std::string&)> figyelo);

}  // namespace lbx
