// Stand-ins for the padding and trimming helpers of the text library, used
// until that library is in place; widths count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/Codepage.h"

namespace lbx::ideiglenes {

inline std::string JobbraTolt(std::string_view s, int n) {
    std::string r(s);
    for (auto len = static_cast<int>(utf8Length(r)); len < n; ++len) r += ' ';
    return r;
}

inline std::string BalraTolt(std::string_view s, int n) {
    auto len = static_cast<int>(utf8Length(s));
    return std::string(len < n ? n - len : 0, ' ') + std::string(s);
}

inline std::string NullaTolt(std::string_view s, int n) {
    auto len = static_cast<int>(utf8Length(s));
    return std::string(len < n ? n - len : 0, '0') + std::string(s);
}

inline std::string Kozepre(std::string_view s, int n) {
    std::string r(s);
    while (static_cast<int>(utf8Length(r)) < n) r = " " + r + " ";
    return r;
}

inline std::string Levag(std::string_view s) {
    auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

inline std::string JobbLevag(std::string_view s) {
    auto b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(0, b + 1));
}

// The record number between the first "[" and the first "]" of a list line; -1 without one.
inline int ListaAzonosito(std::string_view sor) {
    auto zar = sor.find(']');
    if (zar == std::string_view::npos) zar = sor.size();
    auto nyit = sor.find('[');
    std::size_t tol = nyit == std::string_view::npos || nyit > zar ? 0 : nyit + 1;
    std::string_view t = sor.substr(tol, zar - tol);
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    return std::stoi(std::string(t));
}

inline std::string KarakterIsmetles(char c, int n) { return n > 0 ? std::string(n, c) : ""; }

}  // namespace lbx::ideiglenes
