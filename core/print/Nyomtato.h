// The printer the print pipeline uses for this run: the one chosen on the
// main window (or in a printer dialog since), while the system still has it.
#pragma once

#include <string>
#include <vector>

namespace lbx {

// The printer chosen for the run (empty: the system's default).
const std::string& programNyomtato();
void setProgramNyomtato(std::string nev);

// The printer a printout starts on, among the system's `nyomtatok` with its
// default `alap`: the program's printer while it is there; when it is gone,
// the system's default (its first printer when the default is unknown), after
// a message naming both, and the run goes on with that one. Empty when the
// system has no printer.
std::string nyomtatoKivalasztas(const std::vector<std::string>& nyomtatok, const std::string& alap);

}  // namespace lbx
