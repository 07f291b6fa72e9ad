#include "shell/ShellSzoveg.h"

#include "platform/Codepage.h"

namespace lbx::shell {

std::string trim(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

std::string trimLeft(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a));
}

std::string padRight(std::string_view s, std::size_t n) {
    std::string out(s);
    std::size_t len = utf8Length(s);
    if (len < n) out.append(n - len, ' ');
    return out;
}

std::string padLeft(std::string_view s, std::size_t n) {
    std::size_t len = utf8Length(s);
    return len < n ? std::string(n - len, ' ') + std::string(s) : std::string(s);
}

std::string firstChars(std::string_view s, std::size_t n) { return utf8Substr(s, 0, n); }

std::string cutPadRight(std::string_view s, std::size_t n) { return padRight(firstChars(s, n), n); }

std::string upper(std::string_view s) {
    std::u32string u = utf8Decode(s);
    for (char32_t& c : u) {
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
    return upper(trim(a)) == upper(trim(b));
}

}  // namespace lbx::shell
