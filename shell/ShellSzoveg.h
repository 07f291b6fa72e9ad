// Text plumbing of the shell on top of the shared text helpers: upper case
// with the Hungarian letters, comparison without regard to case and outer
// blanks, and cutting-and-padding to an exact width.
#pragma once

#include <string>
#include <string_view>

namespace lbx::shell {

std::string upper(std::string_view s);  // ASCII, Latin-1 and ő/ű
// The same text without regard to blanks at both ends and letter case.
bool equalsNoCase(std::string_view a, std::string_view b);
// Blanks removed at both ends, every other character kept as typed (for
// passwords: Levag reads its text in code page 1250).
std::string jelszoLevag(std::string_view s);
// The first n characters, padded on the right with blanks to n.
std::string cutPadRight(std::string_view s, std::size_t n);

}  // namespace lbx::shell
