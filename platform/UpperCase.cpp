#include "platform/UpperCase.h"

#include "platform/Codepage.h"

namespace lbx {

char32_t upperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs of capital and small letter, the capital on the
    // even code point in the first and third runs, on the odd one in the others.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        if (c == 0x131) return c;  // dotless i has no own capital here
        return c & 1 ? c - 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c & 1 ? c : c - 1;
    return c;
}

std::string upperCase(std::string_view utf8) {
    std::u32string s = utf8Decode(utf8);
    for (char32_t& c : s) c = upperCase(c);
    return utf8Encode(s);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || upperCase(a) == upperCase(b);
}

}  // namespace lbx
