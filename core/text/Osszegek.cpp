// Amount texts: the grouped amount formatter and the amount in Hungarian words.
#include <cmath>
#include <cstdio>

#include "core/text/Szovegek.h"
#include "platform/Codepage.h"

namespace lbx {

namespace {

// |x| in fixed point with `tizedes` decimals and a minimum width of
// tizedes + 2 (blanks on the left). The value's 18-significant-digit decimal
// form is rounded at the last decimal, an exact half upwards.
std::string fixPontos(double a, int tizedes) {
    if (tizedes < 0) tizedes = 0;
    std::string jegyek;  // the significant digits d1 d2 ...
    int egeszJegy = 1;   // how many of them stand before the decimal point
    if (std::isfinite(a) && a > 0) {
        char buf[40];
        // Gives 18 significant digits as d.ddd...e+xx. The digits are taken without the point, and
        // the exponent plus one tells how many stand before it: 4 for 1234.5, -1 for 0.05.
        std::snprintf(buf, sizeof buf, "%.17e", a);
        std::string s(buf);
        std::size_t e = s.find('e');
        jegyek = s.substr(0, 1) + s.substr(2, e - 2);
        egeszJegy = std::atoi(s.c_str() + e + 1) + 1;
    }
    // The digits of a * 10^tizedes, rounded at the units.
    int tart = egeszJegy + tizedes;
    std::string egesz;
    if (tart > 0) {
        for (int i = 0; i < tart; ++i)
            egesz += i < static_cast<int>(jegyek.size()) ? jegyek[i] : '0';
        // Only the first dropped digit decides, and a carry runs left through the nines: 9.99 with
        // one decimal keeps "99", turns it to "00" and gets a "1" in front, giving 10.0.
        if (tart < static_cast<int>(jegyek.size()) && jegyek[tart] >= '5') {
            int i = tart - 1;
            while (i >= 0 && egesz[i] == '9') egesz[i--] = '0';
            if (i >= 0)
                ++egesz[i];
            else
                egesz.insert(egesz.begin(), '1');
        }
    } else if (tart == 0 && !jegyek.empty() && jegyek[0] >= '5') {
        // No digit is kept here, but the first dropped one rounds up into the last decimal: 0.006
        // with two decimals gives 0.01.
        egesz = "1";
    }
    std::size_t elso = egesz.find_first_not_of('0');
    egesz = elso == std::string::npos ? std::string() : egesz.substr(elso);
    // Zeros are put back so that a digit stands before the point: 0.125 with two decimals is "13"
    // here, becomes "013" and then 0.13. Zero and non-finite values arrive with no digits and
    // become 0.00.
    if (egesz.size() < static_cast<std::size_t>(tizedes) + 1)
        egesz.insert(0, tizedes + 1 - egesz.size(), '0');
    std::string s = egesz;
    if (tizedes > 0) s.insert(s.size() - tizedes, ".");
    if (static_cast<int>(s.size()) < tizedes + 2) s.insert(0, tizedes + 2 - s.size(), ' ');
    return s;
}

// Steps 1-4 and 6 of the formatter: the grouped and the plain text.
void formazas(int tizedes, std::string_view elvalaszto, double x, std::string& csoportos,
              std::string& sima) {
    sima = fixPontos(std::fabs(x), tizedes);
    std::size_t pont = sima.find('.');
    std::size_t vege = pont == std::string::npos ? sima.size() : pont;
    std::size_t kezd = sima.find_first_not_of(' ');
    csoportos = sima;
    // Works from the right, so an insertion never shifts a position still to be used; the bound
    // keeps at least one digit before the leftmost separator. In 1234567 the separators go in at 4
    // and then at 1.
    for (std::size_t i = vege; i >= kezd + 4; i -= 3) csoportos.insert(i - 3, elvalaszto);
    if (x < 0) {
        sima.insert(0, "-");
        csoportos.insert(0, "-");
    }
    for (std::string* s : {&sima, &csoportos})
        for (char& c : *s)
            if (c == '.') c = ',';
}

const char* const kEgyes[10] = {"",   "egy", "kettő", "három", "négy",
                                "öt", "hat", "hét",   "nyolc", "kilenc"};
const char* const kTizes[10] = {"",      "tiz",    "husz",   "harminc",  "negyven",
                                "ötven", "hatvan", "hetven", "nyolcvan", "kilencven"};
const char* const kSzazas[10] = {"",       "egyszáz", "kettőszáz", "háromszáz", "négyszáz",
                                 "ötszáz", "hatszáz", "hétszáz",   "nyolcszáz", "kilencszáz"};

std::string nev(const char* const* tabla, int jegy) {
    return jegy >= 1 && jegy <= 9 ? tabla[jegy] : "";
}

// A group of three digits in words; a group above 999 has no hundreds word.
std::string csoportBetuvel(long long g) {
    int szazas = g / 100 > 9 ? 0 : static_cast<int>(g / 100);
    int tizes = static_cast<int>(g / 10 % 10);
    int egyes = static_cast<int>(g % 10);
    std::string tiz = TizesNev(tizes);
    // Ten and twenty change their form before a unit: 11 is "tizenegy" and 25 is "huszonöt", while
    // 10 and 20 keep the word of the table.
    if (egyes != 0 && tizes == 1) tiz = "tizen";
    if (egyes != 0 && tizes == 2) tiz = "huszon";
    return SzazasNev(szazas) + tiz + SzamjegyNev(egyes);
}

// Whole forints, an exact half to the even neighbour.
long long kerekEgesz(double a) {
    // Converting a value beyond the long long range is undefined, so such values and non-finite
    // ones give 0.
    if (!std::isfinite(a) || a >= 9.0e18) return 0;
    double alap = std::floor(a);
    double maradek = a - alap;
    long long n = static_cast<long long>(alap);
    if (maradek > 0.5 || (maradek == 0.5 && n % 2 != 0)) ++n;
    return n;
}

}  // namespace

std::string TizedesSzoveg(double x) {
    char buf[40];
    // %.15g drops trailing zeros, and from 1e15 up it writes the exponent form, such as "1e+15".
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string OsszegFormaz(int szelesseg, int tizedes, double x) {
    std::string csoportos, sima;
    formazas(tizedes, "'", x, csoportos, sima);
    // With two decimals the grouped form of 1234567.89 has 12 characters and the plain one 10, so
    // a width of 11 gives " 1234567,89".
    if (static_cast<int>(csoportos.size()) > szelesseg) return BalraTolt(sima, szelesseg);
    return BalraTolt(csoportos, szelesseg);
}

std::string OsszegFormazNullaUres(int szelesseg, int tizedes, double x) {
    // Only an exact 0 is blanked; 0.001 with two decimals still shows "0,00".
    if (x == 0) return JobbraTolt(" ", szelesseg);
    return OsszegFormaz(szelesseg, tizedes, x);
}

std::string OsszegFormazElvalaszto(int tizedes, char32_t elvalaszto, double x) {
    std::string sep;
    lbx::utf8Append(sep, elvalaszto);
    std::string csoportos, sima;
    formazas(tizedes, sep, x, csoportos, sima);
    return csoportos;
}

std::string SzamjegyNev(int szamjegy) { return nev(kEgyes, szamjegy); }
std::string TizesNev(int szamjegy) { return nev(kTizes, szamjegy); }
std::string SzazasNev(int szamjegy) { return nev(kSzazas, szamjegy); }

std::string OsszegBetuvel(double x) {
    long long maradek = kerekEgesz(std::fabs(x));
    std::string s;
    struct Csoport {
        long long egyseg;
        const char* szo;
    };
    for (Csoport c : {Csoport{1000000000LL, "milliárd"}, Csoport{1000000LL, "millió"},
                      Csoport{1000LL, "ezer"}}) {
        // A group that is zero adds neither word nor hyphen: 1234000 becomes "egymillió", then
        // "-kettőszázharmincnégyezer", and with nothing left over no further hyphen follows.
        if (maradek <= c.egyseg - 1) continue;
        long long g = maradek / c.egyseg;
        if (c.egyseg != 1000000000LL && !s.empty()) s += "-";
        s += csoportBetuvel(g) + c.szo;
        maradek -= g * c.egyseg;
    }
    if (!s.empty() && maradek >= 1) s += "-";
    s += csoportBetuvel(maradek);
    s += " Forint";
    // The capital is set before the sign goes in front, so -1 reads "mínusz Egy Forint"; s holds
    // at least " Forint", so s[0] exists.
    if (s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    if (x < 0) s.insert(0, "mínusz ");
    return s;
}

}  // namespace lbx
