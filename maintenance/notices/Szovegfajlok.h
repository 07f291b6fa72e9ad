// The small text files of the maintenance forms: lines of code page 1250
// ended by CR LF, read and written whole. A write replaces the file in one
// step (a side file renamed over it), so a failing write leaves the old file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lbx {

// The lines of the file (UTF-8, line ends removed); nullopt when it is missing
// or cannot be read.
std::optional<std::vector<std::string>> szovegSorok(const std::string& utvonal);
// The first line ("" for an empty file); nullopt when the file is missing.
std::optional<std::string> szovegElsoSor(const std::string& utvonal);
// Writes every line in code page 1250, each ended by CR LF. False when the
// file could not be written (the old one stays).
bool szovegIras(const std::string& utvonal, const std::vector<std::string>& sorok);

}  // namespace lbx
