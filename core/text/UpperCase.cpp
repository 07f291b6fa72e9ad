#include "core/text/UpperCase.h"

#include "platform/Codepage.h"

namespace lbx {

char32_t upperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : c - 32;  // Latin-1, except the division sign
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs of capital and small letter; the parity flips
    // around the ranges that start with a small letter.
    bool kisParatlan =
        (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    bool kisParos = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (kisParatlan && (c & 1)) return c - 1;
    if (kisParos && !(c & 1)) return c - 1;
    return c;
}

std::string upperCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : utf8Decode(utf8)) utf8Append(out, upperCase(c));
    return out;
}

}  // namespace lbx
