// Small text plumbing of the shell: trimming and padding counted in
// characters, and upper case with the Hungarian letters. The shell's lists
// and records are built with these.
#pragma once

#include <string>
#include <string_view>

namespace lbx::shell {

std::string trim(std::string_view s);                        // blanks removed at both ends
std::string trimLeft(std::string_view s);                    // leading blanks removed
std::string padRight(std::string_view s, std::size_t n);     // longer texts unchanged
std::string padLeft(std::string_view s, std::size_t n);      // longer texts unchanged
std::string cutPadRight(std::string_view s, std::size_t n);  // exactly n characters
std::string firstChars(std::string_view s, std::size_t n);
std::string upper(std::string_view s);  // ASCII, Latin-1 and ő/ű
// The same text without regard to blanks at both ends and letter case.
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace lbx::shell
