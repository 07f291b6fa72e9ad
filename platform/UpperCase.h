// Upper case as the Hungarian Windows system writes it: a-z and the lower-case
// Latin letters of the Latin-1 and Latin Extended-A ranges (every letter of
// code page 1250 among them) get their capital; everything else stays. So
// "özv. kovács" becomes "ÖZV. KOVÁCS", and a text of code page 1250 letters
// stays within code page 1250.
#pragma once

#include <string>
#include <string_view>

namespace lbx {

char32_t upperCase(char32_t c);
std::string upperCase(std::string_view utf8);
// Equal without regard to letter case (both sides upper-cased as above).
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace lbx
