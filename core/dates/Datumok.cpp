// Date checks and day arithmetic on "yyyy.mm.dd" texts; month lengths and names.
#include "core/dates/Datumok.h"

#include <cstdio>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"

namespace lbx {

namespace {

// Plain holder of the three numbers. It doesn't check itself: kiindulas can hand out all zeros, or
// a month of 0 or 13.
struct Nap {
    int ev, ho, nap;
};

bool szamjegy(char c) { return c >= '0' && c <= '9'; }

// Reads db digits from position tol; "2025.05.10" with 5 and 2 gives 5. Nothing is checked here,
// so callers run alakja first, which proves the length and the digits.
int ertek(std::string_view s, std::size_t tol, std::size_t db) {
    int v = 0;
    for (std::size_t i = tol; i < tol + db; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// Ten characters: digits at 1-4, 6-7 and 9-10, dots at 5 and 8.
bool alakja(std::string_view s) {
    // The length test has to come first, because the indexing after it relies on ten characters.
    if (s.size() != 10 || s[4] != '.' || s[7] != '.') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!szamjegy(s[i])) return false;
    return true;
}

// The date the steppers start from (see DatumNoveles).
Nap kiindulas(std::string_view s) {
    // Month 0 has length 0 in hosszEvben, so stepping forward from the blank date just counts
    // days: three steps give "0000.00.03".
    if (s == URES_DATUM) return {0, 0, 0};
    if (!alakja(s)) return {1980, 1, 1};
    Nap d{ertek(s, 0, 4), ertek(s, 5, 2), ertek(s, 8, 2)};
    // The day is not held against its month here, so a text such as "2025.02.31" goes through and
    // the steppers carry the surplus.
    if (d.ho >= 14 || d.nap >= 32 || d.ev < 1900 || d.ev > 2050) return {1980, 1, 1};
    return d;
}

std::string kiiras(const Nap& d) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", d.ev, d.ho, d.nap);
    return buf;
}

// Month lengths of the forward step: February by the given year; 0 for a
// month outside 1-12, which never rolls over.
int hosszEvben(int ev, int ho) {
    switch (ho) {
        case 2:
            return ev % 4 == 0 ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        default:
            return 0;
    }
}

int evSzamErteke() {
    long long ev = 0;
    return EgeszSzam(SzamBeolvas(EvSzam), ev) ? static_cast<int>(ev) : 0;
}

// StrToInt: optional leading blanks, an optional sign, at least one digit.
int egeszMezo(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negativ = false;
    // The sign is consumed here, so the next test catches an empty text, blanks alone and a lone
    // sign together.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativ = s[i++] == '-';
    if (i == s.size())
        throw lbx::ConversionError("'" + std::string(s) + "' is not a valid integer value");
    int v = 0;
    for (; i < s.size(); ++i) {
        if (!szamjegy(s[i]))
            throw lbx::ConversionError("'" + std::string(s) + "' is not a valid integer value");
        v = v * 10 + (s[i] - '0');
    }
    return negativ ? -v : v;
}

std::string_view reszNezet(std::string_view s, std::size_t tol, std::size_t db) {
    // substr throws when the start lies beyond the end; the guard turns that into an empty view. A
    // count that is too long is cut by substr itself.
    return tol < s.size() ? s.substr(tol, db) : std::string_view();
}

// Changes the year alone and copies the next six characters as they stand: "2025.05.10" plus 25
// gives "2050.05.10".
std::string datumPluszEv(std::string_view datum, int evek) {
    long long ev = 0;
    std::string szam = SzamBeolvas(reszNezet(datum, 0, 4));
    if (!EgeszSzam(szam, ev))
        throw lbx::ConversionError("'" + szam + "' is not a valid integer value");
    return std::to_string(ev + evek) + std::string(reszNezet(datum, 4, 6));
}

}  // namespace

bool letezoDatum(std::string_view datum) {
    if (!alakja(datum)) return false;
    const int ev = ertek(datum, 0, 4), ho = ertek(datum, 5, 2), nap = ertek(datum, 8, 2);
    if (ev < DATUM_ELSO_EV || ev > DATUM_UTOLSO_EV || ho < 1 || ho > 12 || nap < 1) return false;
    // The full century rule, by which 1900 is no leap year and 2000 is one. hosszEvben knows just
    // the four-year rule, so February is settled here.
    const bool szokoev = (ev % 4 == 0 && ev % 100 != 0) || ev % 400 == 0;
    return nap <= (ho == 2 ? (szokoev ? 29 : 28) : hosszEvben(ev, ho));
}

bool DatumEllenorzes(std::string_view datum) {
    if (datum == URES_DATUM) return true;
    return letezoDatum(datum) && ertek(datum, 0, 4) == 2025;
}

// Walks one day at a time. With n of zero or less no step is taken, and the starting date comes
// back as kiindulas read it.
std::string DatumNoveles(std::string_view datum, int n) {
    Nap d = kiindulas(datum);
    for (int i = 0; i < n; ++i) {
        ++d.nap;
        int hossz = hosszEvben(d.ev, d.ho);
        if (hossz > 0 && d.nap > hossz) {
            // Subtracting the length instead of setting 1 keeps a surplus: "2025.02.31" plus one
            // day is 32 - 28 = 4, so "2025.03.04".
            d.nap -= hossz;
            ++d.ho;
        }
        // Tested outside the month rollover so that a starting month of 13 is also turned:
        // "2025.13.05" plus one day gives "2026.01.06".
        if (d.ho > 12) {
            ++d.ev;
            d.ho = 1;
        }
    }
    return kiiras(d);
}

std::string DatumCsokkentes(std::string_view datum, int n) {
    if (datum == URES_DATUM) return URES_DATUM;  // no date stays no date
    Nap d = kiindulas(datum);
    for (int i = 0; i < n; ++i) {
        if (--d.nap >= 1) continue;
        if (--d.ho < 1) {
            --d.ev;
            d.ho = 12;
        }
        // The month is already lowered here, so this is the last day of the month stepped into:
        // one day before "2025.03.01" is "2025.02.28" when EvSzam is 2025.
        d.nap = HonapNapjai(d.ev, d.ho);
    }
    return kiiras(d);
}

// Reads the fields by position without looking at the separators or ranges, unlike
// DatumCsokkentes, which replaces a malformed date.
std::string ElozoNap(std::string_view datum) {
    int ev = egeszMezo(reszNezet(datum, 0, 4));
    int ho = egeszMezo(reszNezet(datum, 5, 2));
    int nap = egeszMezo(reszNezet(datum, 8, 2)) - 1;
    if (nap < 1) {
        if (--ho < 1) {
            --ev;
            ho = 12;
        }
        nap = HonapNapjai(ev, ho);
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d.%02d.%02d", ev, ho, nap);
    return buf;
}

int HonapNapjai(int /*ev*/, int honap) {
    int hossz = HonapHossza(honap);
    return hossz == 0 ? 31 : hossz;
}

int HonapHossza(int honap) {
    // The 2025 is a mere filler: February is answered before it, and no other month's length
    // depends on the year.
    return honap == 2 ? (evSzamErteke() % 4 == 0 ? 29 : 28) : hosszEvben(2025, honap);
}

int NapokSzama(std::string_view elso, std::string_view utolso) {
    if (!DatumEllenorzes(elso) || !DatumEllenorzes(utolso)) return 0;
    // DatumEllenorzes accepts the blank date, so it needs its own test before the loop.
    if (elso == URES_DATUM || utolso == URES_DATUM) return 0;
    std::string d(elso);
    int db = 0;
    // Counts before comparing, which makes equal dates give 1. From "2025.05.10" to "2025.05.12"
    // the date moves to the 11th, 12th and 13th, and the result is 3. Both dates lie in 2025, so
    // the loop ends by the comparison after at most 365 steps.
    do {
        d = DatumNoveles(d, 1);
        ++db;
    } while (!(std::string_view(d) > utolso) && db < 1000);
    return db;
}

std::string ReferenciaIdoszakKezdete(std::string_view datum) {
    long long y = 0;
    if (!EgeszSzam(SzamBeolvas(EvSzam), y)) return "";
    std::string ev = std::to_string(y), elozo = std::to_string(y - 1);
    std::string_view honap = reszNezet(datum, 0, 7);
    const char* kezdet[4] = {".01.01", ".04.01", ".07.01", ".10.01"};
    const char* hatar[5] = {".01", ".04", ".07", ".10", ""};
    for (int q = 0; q < 4; ++q) {
        std::string also = ev + hatar[q];
        std::string felso = q < 3 ? ev + hatar[q + 1] : std::to_string(y + 1) + ".01";
        // Compares "yyyy.mm" texts, lower bound included and upper excluded. With EvSzam 2025,
        // "2025.11" lies between "2025.10" and "2026.01", so the result is "2024.10.01".
        if (honap >= std::string_view(also) && honap < std::string_view(felso))
            return elozo + kezdet[q];
    }
    return "";
}

std::string DatumPlusz25Ev(std::string_view datum) { return datumPluszEv(datum, 25); }
std::string DatumPlusz30Ev(std::string_view datum) { return datumPluszEv(datum, 30); }

std::string HonapNev(int honap) {
    static const char* const nevek[12] = {"január",     "február", "március",  "április",
                                          "május",      "június",  "július",   "augusztus",
                                          "szeptember", "október", "november", "december"};
    return honap >= 1 && honap <= 12 ? nevek[honap - 1] : "";
}

}  // namespace lbx
