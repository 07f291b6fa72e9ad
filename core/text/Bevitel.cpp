// The checks of typed values before a record sheet stores them.
#include "core/text/Bevitel.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "core/dates/Datumok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"

namespace lbx {

namespace {

bool bevitelCp1250(char32_t c) {
    // ASCII is settled here because "?" itself would look like the substitute tested for below.
    if (c < 0x80) return true;
    std::string egy;
    utf8Append(egy, c);
    return fromUtf8(egy, Codepage::Cp1250) != "?";
}

// A bound of a range as a whole number grouped by three: "-1", "10'000'000'000".
std::string bevitelHatar(double x) {
    std::string jegyek = std::to_string(std::llround(std::fabs(x)));
    // Marks go in from the right, so the positions further left stay valid: 10000000000 gets them
    // at 8, 5 and 2 and becomes "10'000'000'000".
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

// The characters are counted first, then SzamErtek converts the trimmed text. "1.234,5" fails on
// its two decimal marks and "4OO000" on the letter; "1-2" passes the counts and is left to the
// conversion to refuse. Use ertek only after true, since a refusal may leave it unset or not
// finite.
bool szamOlvasas(std::string_view szoveg, double& ertek) {
    const std::string s = Levag(szoveg);
    // An empty field counts as 0, so szamHiba still refuses it when the range does not include 0.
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
    // Digits enough to overflow a double must not get through as infinity.
    return std::isfinite(ertek);
}

bool uresDatumSzoveg(std::string_view szoveg) {
    return szoveg.find_first_not_of(" .") == std::string_view::npos;
}

std::string szovegHiba(std::string_view nev, std::string_view szoveg, std::size_t kapacitas) {
    // Characters are checked before the length, so a text with both faults gets the message about
    // the character.
    if (const std::optional<char32_t> c = nemTarolhatoKarakter(szoveg)) {
        if (vezerloKarakter(*c))
            return std::string(nev) +
                   ": a mezőben vezérlőkarakter (tabulátor, sorvége vagy más) áll, így nem "
                   "tárolható!";
        std::string egy;
        utf8Append(egy, *c);
        return std::string(nev) + ": a mezőben nem tárolható karakter áll („" + egy + "”)!";
    }
    // The length is counted in characters, not UTF-8 bytes, and without trailing blanks: "Kő "
    // takes three characters and four bytes, yet fits a capacity of 2.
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
    // Both bounds are allowed values. A NaN would slip through these comparisons, but szamOlvasas
    // accepts finite values only.
    if (x < min || x > max)
        return std::string(nev) + ": az érték " + bevitelHatar(min) + " és " + bevitelHatar(max) +
               " között lehet!";
    return "";
}

bool ezresPont(std::string_view szoveg) {
    const std::size_t pont = szoveg.find('.');
    if (pont == std::string_view::npos) return false;
    if (szoveg.find('.', pont + 1) != std::string_view::npos) return true;
    // Only the digits directly behind the single dot count: "250.000" and "1.234,5" have three and
    // are ambiguous, "12.5" has one and "1.2345" four, so they are not.
    std::size_t jegyek = 0;
    while (pont + 1 + jegyek < szoveg.size() &&
           std::isdigit(static_cast<unsigned char>(szoveg[pont + 1 + jegyek])))
        ++jegyek;
    return jegyek == 3;
}

namespace {

// The amount as it was meant with its dots taken as thousands marks: without
// grouping and grouped by blanks; empty when it is no number even so.
std::pair<std::string, std::string> ezresPontNelkul(std::string_view szoveg) {
    // "1.234.567,5" is split at the comma into "1234567" and ",5", and comes back as "1234567,5"
    // and "1 234 567,5".
    const std::string s = Levag(szoveg);
    const std::size_t vesszo = s.find(',');
    std::string elojel, egesz;
    for (char c : s.substr(0, vesszo))
        if (c == '-')
            elojel = "-";
        else if (c != '.' && c != ' ' && c != '\'')
            egesz += c;
    // Leading zeros go, but one digit must remain: "0.500" becomes "500" and "0.000" becomes "0".
    const std::size_t elso = egesz.find_first_not_of('0');
    egesz = elso == std::string::npos ? "0" : egesz.substr(elso);
    const std::string tort = vesszo == std::string::npos ? "" : s.substr(vesszo);
    std::string tagolt = egesz;
    for (std::size_t i = tagolt.size(); i > 3; i -= 3) tagolt.insert(i - 3, " ");
    double x = 0;
    // Dots behind the comma are kept, so "1,234.567" has two decimal marks, fails here and gives
    // an empty pair.
    if (!szamOlvasas(elojel + egesz + tort, x)) return {};
    return {elojel + egesz + tort, elojel + tagolt + tort};
}

}  // namespace

std::string szamHiba(SzamFajta fajta, std::string_view nev, std::string_view szoveg, double min,
                     double max) {
    // This has to come before the plain check, which would take "250.000" as 250 and find it in
    // range.
    if (fajta == SzamFajta::forint && ezresPont(szoveg)) {
        const auto [egyben, tagolt] = ezresPontNelkul(szoveg);
        // With an empty pair the plain check below gives the message. The grouped form is offered
        // only where it differs, so "0.500" suggests just "500".
        if (!egyben.empty())
            return std::string(nev) + ": a „" + std::string(szoveg) +
                   "” nem egyértelmű, a pont ezres tagolás és tizedesjel is lehet! Írja tagolás "
                   "nélkül (" +
                   egyben + (tagolt != egyben ? ") vagy szóközzel tagolva (" + tagolt : "") +
                   "), a tizedeseket vesszővel.";
    }
    return szamHiba(nev, szoveg, min, max);
}

std::string datumHiba(std::string_view nev, std::string_view szoveg) {
    // An empty mask means no date was given and is accepted before the calendar is asked.
    if (uresDatumSzoveg(szoveg) || letezoDatum(szoveg)) return "";
    return std::string(nev) + ": nem létező dátum („" + std::string(szoveg) + "”)!";
}

}  // namespace lbx
