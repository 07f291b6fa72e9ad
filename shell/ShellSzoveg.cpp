/*
 * Gives the shell its trimming, padding and case folding, working on decoded characters where
 * bytes would split a Hungarian letter.
 */
#include "shell/ShellSzoveg.h"

#include "core/text/Szovegek.h"
#include "platform/Codepage.h"

namespace lbx::shell {

std::string cutPadRight(std::string_view s, std::size_t n) {
    return JobbraTolt(utf8Substr(s, 0, n), static_cast<int>(n));
}

std::string jelszoLevag(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

std::string upper(std::string_view s) {
    std::u32string u = utf8Decode(s);
    for (char32_t& c : u) {
        // Lower case lies 32 above upper case in ASCII and Latin-1; 0xF7 is the division sign, not
        // a letter. ő and ű lie one above their capitals: 0x151 becomes 0x150.
        if (c >= U'a' && c <= U'z')
            c -= 32;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            c -= 32;
        else if (c == 0x151 || c == 0x171)
            c -= 1;
    }
    return utf8Encode(u);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return upper(Levag(a)) == upper(Levag(b));
}

}  // namespace lbx::shell
