// Padding, trimming and character filters; TAB fields of import lines and the
// record number at the end of list lines.
#include <climits>

#include "core/text/Szovegek.h"
#include "platform/Codepage.h"

namespace lbx {

namespace {

// In pure ASCII a byte is a character, so ansiSzoveg can cut by bytes and skip the round trip
// through the single-byte page.
bool csakAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// A count of zero or below gives empty text, so callers can pass width minus length unchecked; a
// text already too long simply gets no padding.
std::string blankok(int n, char c = ' ') { return n > 0 ? std::string(n, c) : std::string(); }

int hossz(std::string_view s) { return static_cast<int>(lbx::utf8Length(s)); }

// The first n characters of s (all of it for n beyond its length, none for n <= 0).
std::string elso(std::string_view s, int n) {
    return n > 0 ? lbx::utf8Substr(s, 0, static_cast<std::size_t>(n)) : std::string();
}

// The length is taken after ansiSzoveg, so the padding fits the text that is really returned: "42"
// with n = 5 and '0' gives "00042".
std::string balraToltKarakterrel(std::string_view szoveg, int n, char c) {
    std::string s = lbx::ansiSzoveg(szoveg);
    return blankok(n - hossz(s), c) + s;
}

std::string balLevagas(std::string s) {
    std::size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

// Cut to the width and padded on the right to it; a width <= 0 gives "".
std::string mezoSzelessegre(std::string_view s, int szelesseg) {
    std::string t = elso(s, szelesseg);
    return t + blankok(szelesseg - hossz(t));
}

// StrToInt of a text SzamSzoveg accepted: "-" and digits that fit an Integer.
int egeszErtek(const std::string& s) {
    std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    // Rejects "" and a lone "-", which the digit loop would otherwise let through as 0.
    if (i == s.size()) throw lbx::ConversionError("'" + s + "' is not a valid integer value");
    long long v = 0;
    for (std::size_t k = i; k < s.size(); ++k) {
        // Testing v before it is multiplied keeps it far inside long long however many digits
        // follow; the exact Integer range is checked after the loop.
        if (s[k] < '0' || s[k] > '9' || v > INT_MAX)
            throw lbx::ConversionError("'" + s + "' is not a valid integer value");
        v = v * 10 + (s[k] - '0');
    }
    // The sign comes before the range check so that -2147483648 is accepted while 2147483648
    // throws.
    if (i) v = -v;
    if (v > INT_MAX || v < INT_MIN)
        throw lbx::ConversionError("'" + s + "' is not a valid integer value");
    return static_cast<int>(v);
}

// Without an opening bracket the number is read from the start of the line, so "12]" gives 12. A
// missing closing bracket, "[]" or "[a]" gives -1, while "[1,5]" passes SzamSzoveg and throws in
// egeszErtek.
int zarojelesAzonosito(std::string_view sor, char nyito, char zaro) {
    std::size_t ny = sor.find(nyito);
    std::size_t z = sor.find(zaro);
    if (z == std::string_view::npos) return -1;
    std::size_t kezd = ny == std::string_view::npos ? 0 : ny + 1;
    // In "a]b[3]" the closing bracket comes first; the unsigned difference below would wrap round
    // and take the rest of the line.
    if (z < kezd) return -1;
    std::string belul(sor.substr(kezd, z - kezd));
    if (!SzamSzoveg(belul)) return -1;
    return egeszErtek(belul);
}

}  // namespace

std::string ansiSzoveg(std::string_view szoveg) {
    if (csakAscii(szoveg)) return std::string(szoveg.substr(0, 255));
    return toUtf8(fromUtf8(utf8Substr(szoveg, 0, 255)));
}

std::string JobbraTolt(std::string_view szoveg, int n) {
    std::string s = lbx::ansiSzoveg(szoveg);
    return s + blankok(n - hossz(s));
}

std::string BalLevagJobbraTolt(std::string_view szoveg, int n) {
    return mezoSzelessegre(balLevagas(lbx::ansiSzoveg(szoveg)), n);
}

std::string BalraTolt(std::string_view szoveg, int n) {
    return balraToltKarakterrel(szoveg, n, ' ');
}

std::string NullaTolt(std::string_view szoveg, int n) {
    return balraToltKarakterrel(szoveg, n, '0');
}

std::string Kozepre(std::string_view szoveg, int n) {
    std::string s = lbx::ansiSzoveg(szoveg);
    int h = hossz(s);
    if (h >= n) return s;
    // Rounded up so that both sides get the same count: 3 characters with n = 6 get 2 blanks on
    // each side, 7 in all.
    int oldal = (n - h + 1) / 2;
    return blankok(oldal) + s + blankok(oldal);
}

std::string Levag(std::string_view szoveg) {
    std::string s = balLevagas(lbx::ansiSzoveg(szoveg));
    // For blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::string JobbLevag(std::string_view szoveg) {
    std::string s = lbx::ansiSzoveg(szoveg);
    std::size_t i = s.find_last_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(0, i + 1);
}

std::string KarakterIsmetles(char32_t c, int n) {
    std::string egy;
    lbx::utf8Append(egy, c);
    std::string out;
    for (int i = 0; i < n; ++i) out += egy;
    return out;
}

std::string CsakBetuk(std::string_view szoveg) {
    std::string out;
    for (char c : szoveg)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    return out;
}

std::string CsakSzamjegyek(std::string_view szoveg) {
    std::string out;
    for (char c : szoveg)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

bool SzamSzoveg(std::string_view szoveg) {
    if (szoveg.empty()) return false;
    for (char c : szoveg)
        if (!((c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-')) return false;
    return true;
}

std::string TabMezo(int mod, int mezoSzam, int szelesseg, std::string_view sor) {
    for (int i = 1; i < mezoSzam; ++i) {
        std::size_t tab = sor.find('\t');
        // With too few fields the empty field still goes through the mode: for a width of 5, mode
        // 1 gives five blanks and mode 3 gives "00000".
        if (tab == std::string_view::npos) {
            sor = {};
            break;
        }
        sor.remove_prefix(tab + 1);
    }
    std::string mezo(sor.substr(0, sor.find('\t')));
    switch (mod) {
        case 1:
            return szelesseg > 0 ? mezoSzelessegre(mezo, szelesseg) : mezo;
        case 2:
            // Only the length is tested, not that the characters are digits; "20240131" becomes
            // "2024.01.31", and the width is not applied to it.
            if (hossz(mezo) == 8)
                return lbx::utf8Substr(mezo, 0, 4) + "." + lbx::utf8Substr(mezo, 4, 2) + "." +
                       lbx::utf8Substr(mezo, 6, 2);
            return mezoSzelessegre(mezo, szelesseg);
        case 3: {
            std::string szam = SzamBeolvas(mezo);
            return szelesseg != 0 ? NullaTolt(szam, szelesseg) : szam;
        }
        default:
            return mezo;
    }
}

int ListaAzonosito(std::string_view sor) { return zarojelesAzonosito(sor, '[', ']'); }

int ListaAzonositoKapcsos(std::string_view sor) { return zarojelesAzonosito(sor, '{', '}'); }

}  // namespace lbx
