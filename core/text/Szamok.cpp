// Reading number texts and the rounding rule of every money computation.
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/text/Szovegek.h"

namespace lbx {

std::string SzamBeolvas(std::string_view szoveg) {
    std::string s = lbx::ansiSzoveg(szoveg);
    int pont = 0, vesszo = 0, minusz = 0;
    for (char c : s) {
        bool ok = (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ',' || c == ' ' ||
                  c == '\'' || c == '%';
        if (!ok) return "0";
        pont += c == '.';
        vesszo += c == ',';
        minusz += c == '-';
    }
    if (pont > 1 || vesszo > 1 || minusz > 1) return "0";
    std::string out;
    // Blanks, "'" and "%" were accepted above but are left out here: "1 234.5%" gives "1234,5".
    for (char c : s) {
        if ((c >= '0' && c <= '9') || c == '-' || c == ',')
            out += c;
        else if (c == '.')
            out += ',';
    }
    if (out.empty() || out == "-" || out == ",") return "0";
    return out;
}

bool EgeszSzam(std::string_view normalizalt, long long& ertek) {
    std::string_view s = normalizalt;
    if (!s.empty() && s[0] == '+') return false;
    long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars must reach the end of the text, so "2,5" fails at the comma. ertek is assigned
    // only after this and the range check, so a failed call leaves it as it was.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    ertek = v;
    return true;
}

double SzamErtek(std::string_view szoveg) {
    std::string s(szoveg);
    for (char& c : s)
        if (c == '.') c = ',';
    s = SzamBeolvas(s);
    // What is left: digits, at most one "," and at most one "-". A number has
    // the "-" only in front and at least one digit.
    std::size_t i = s[0] == '-' ? 1 : 0;
    bool szamjegy = false;
    for (std::size_t k = i; k < s.size(); ++k) {
        if (s[k] == '-')
            throw lbx::ConversionError("'" + s + "' is not a valid floating point value");
        if (s[k] == ',')
            s[k] = '.';
        else
            szamjegy = true;
    }
    // Reached by "-,", which SzamBeolvas lets through.
    if (!szamjegy) throw lbx::ConversionError("'" + s + "' is not a valid floating point value");
    double v = 0;
    // The sign is applied apart, and the comma has become "." because from_chars takes no other
    // decimal mark.
    std::from_chars(s.data() + i, s.data() + s.size(), v);
    return i ? -v : v;
}

double Kerekit(int n, double x) {
    double elojel = x < 0 ? -1.0 : 1.0;
    // The small addition lifts halves that binary stores just below: 2.675 is held as about
    // 2.6749999999999998, becomes 2.675001, times 100 is 267.5001 and rounds to 268, giving 2.68.
    // Working on the absolute value mirrors this for negatives.
    double a = std::fabs(x) + 0.000001;
    double szorzo = std::pow(10.0, n);
    return elojel * (std::round(a * szorzo) / szorzo);
}

// nearbyint follows the current floating-point rounding mode; half to even is the default one.
double parosKerekites(double x) { return std::nearbyint(x); }

std::string FixpontosSzoveg(double x, int w, int d) {
    d = d < 0 ? 0 : (d > 30 ? 30 : d);
    w = w < 0 ? 0 : w;
    double r = Kerekit(d, x);
    if (r == 0) r = 0.0;  // no "-0"
    // The first call only measures; the buffer needs one more byte for the closing zero, which the
    // resize drops again.
    const int n = std::snprintf(nullptr, 0, "%*.*f", w, d, r);
    if (n <= 0) return std::string();
    std::string t(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(t.data(), t.size(), "%*.*f", w, d, r);
    t.resize(static_cast<std::size_t>(n));
    return t;
}

}  // namespace lbx
