// The checks of typed values before a record sheet stores them.
#include "core/text/Bevitel.h"

#include <cmath>

#include "core/dates/Datumok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"

namespace lbx {

namespace {

bool bevitelCp1250(char32_t c) {
    if (c < 0x80) return true;
    std::string egy;
    utf8Append(egy, c);
    return fromUtf8(egy, Codepage::Cp1250) != "?";
}

// A bound of a range as a whole number grouped by three: "-1", "10'000'000'000".
std::string bevitelHatar(double x) {
    std::string jegyek = std::to_string(std::llround(std::fabs(x)));
    for (std::size_t i = jegyek.size(); i > 3; i -= 3) jegyek.insert(i - 3, "'");
    return (x < 0 ? "-" : "") + jegyek;
}

}  // namespace

bool vezerloKarakter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::optional<char32_t> nemTarolhatoKarakter(std::string_view szoveg) {
    for (char32_t c : utf8Decode(szoveg))
        if (vezerloKarakter(c) || !bevitelCp1250(c)) return c;
    return std::nullopt;
}

bool szamOlvasas(std::string_view szoveg, double& ertek) {
    const std::string s = Levag(szoveg);
    if (s.empty()) {
        ertek = 0;
        return true;
    }
    int jel = 0, minusz = 0, szamjegy = 0;
    for (char c : szoveg) {
        if (c >= '0' && c <= '9')
            ++szamjegy;
        else if (c == ',' || c == '.')
            ++jel;
        else if (c == '-')
            ++minusz;
        else if (c != ' ' && c != '\'' && c != '%')
            return false;
    }
    if (jel > 1 || minusz > 1 || szamjegy == 0) return false;
    try {
        ertek = SzamErtek(s);
    } catch (const ConversionError&) {
        return false;
    }
    return std::isfinite(ertek);
}

bool uresDatumSzoveg(std::string_view szoveg) {
    return szoveg.find_first_not_of(" .") == std::string_view::npos;
}

std::string szovegHiba(std::string_view nev, std::string_view szoveg, std::size_t kapacitas) {
    if (const std::optional<char32_t> c = nemTarolhatoKarakter(szoveg)) {
        if (vezerloKarakter(*c))
            return std::string(nev) +
                   ": a mezőben vezérlőkarakter (tabulátor, sorvége vagy más) áll, így nem "
                   "tárolható!";
        std::string egy;
        utf8Append(egy, *c);
        return std::string(nev) + ": a mezőben nem tárolható karakter áll („" + egy + "”)!";
    }
    const std::u32string s = utf8Decode(szoveg);
    std::size_t hossz = s.size();
    while (hossz > 0 && s[hossz - 1] == U' ') --hossz;
    if (hossz > kapacitas)
        return std::string(nev) + ": legfeljebb " + std::to_string(kapacitas) +
               " karakter tárolható!";
    return "";
}

std::string szamHiba(std::string_view nev, std::string_view szoveg, double min, double max) {
    double x = 0;
    if (!szamOlvasas(szoveg, x))
        return std::string(nev) + ": a beírt érték nem szám („" + std::string(szoveg) + "”)!";
    if (x < min || x > max)
        return std::string(nev) + ": az érték " + bevitelHatar(min) + " és " + bevitelHatar(max) +
               " között lehet!";
    return "";
}

std::string datumHiba(std::string_view nev, std::string_view szoveg) {
    if (uresDatumSzoveg(szoveg) || letezoDatum(szoveg)) return "";
    return std::string(nev) + ": nem létező dátum („" + std::string(szoveg) + "”)!";
}

}  // namespace lbx
