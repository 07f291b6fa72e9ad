// The program's command-line switches that answer on the terminal and end
// the program before any window or file is made: --help, --version and a
// switch the program does not know.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lbx {

inline constexpr const char* SUGO_KAPCSOLO = "--help";
inline constexpr const char* VERZIO_KAPCSOLO = "--version";
// The exit code of a command line the program refuses.
inline constexpr int HIBAS_KAPCSOLO_KOD = 2;

// "Lonbrix 25.04.mmdd verzió (2025.4)" for the program file's date.
std::string VerzioSor(const std::string& programFajl);

// Checks the command line and answers what needs no window. An argument that
// is neither the program's switch nor one of the toolkit's own (-platform,
// -style, ...) is named on `hiba` with the usage and ends the program with
// HIBAS_KAPCSOLO_KOD; otherwise --help or --version (the first one given
// before --mesterjelszo) answers on `ki` with 0. nullopt: the program goes on.
std::optional<int> TerminalKapcsolo(const std::vector<std::string>& args,
                                    const std::string& programFajl, std::ostream& ki,
                                    std::ostream& hiba);

}  // namespace lbx
