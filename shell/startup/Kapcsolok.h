// The program's command-line switches that answer on the terminal and end
// the program before any window or file is made: --help and --version.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lbx {

inline constexpr const char* SUGO_KAPCSOLO = "--help";
inline constexpr const char* VERZIO_KAPCSOLO = "--version";

// "Lonbrix 25.04.mmdd verzió (2025.4)" for the program file's date.
std::string VerzioSor(const std::string& programFajl);

// Answers --help or --version (the first one given) on `ki` and returns the
// exit code; nullopt when neither comes before --mesterjelszo or none is
// given, and the program goes on.
std::optional<int> TerminalKapcsolo(const std::vector<std::string>& args,
                                    const std::string& programFajl, std::ostream& ki);

}  // namespace lbx
