// Text, number and amount helpers shared by every report, list, export and form.
//
// All are stateless free functions that show no message. Texts are UTF-8 and
// widths count characters, not bytes. The padding and trimming routines,
// SzamBeolvas and EkezetTelenites see their argument as the single-byte text of
// the Hungarian ANSI page: cut to its first 255 characters, a character that
// code page 1250 lacks read as '?' (lbx::ansiSzoveg).
//
// Number texts use "," as the decimal mark; "." typed by a user is accepted.
// Amount texts group the whole part by three with "'" (1'234'567,89).
// Rounding: Kerekit is the one rule of every money computation (an exact half
// goes away from zero); nothing else here rounds money. parosKerekites is the
// plain rounding to a whole number (an exact half to the even neighbour) of
// progress positions, counts and the rules that name it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lbx {

// A number text that is no number after all ("1-2"), or a list-line
// identifier that is no whole number ("[1,5]"): a fault of the caller's data
// that should never reach a running report.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The text as the single-byte routines see it (see the file comment).
std::string ansiSzoveg(std::string_view szoveg);

// --- Padding and trimming -------------------------------------------------

// Padded on the right with blanks to n characters; a longer text unchanged.
std::string JobbraTolt(std::string_view szoveg, int n);
// Leading blanks removed, cut to n characters, padded on the right to n.
std::string BalLevagJobbraTolt(std::string_view szoveg, int n);
// Padded on the left with blanks to n; a longer text unchanged.
std::string BalraTolt(std::string_view szoveg, int n);
// Padded on the left with "0" to n; a longer text unchanged.
std::string NullaTolt(std::string_view szoveg, int n);
// One blank added on both sides at once until at least n long (n or n+1).
std::string Kozepre(std::string_view szoveg, int n);
// Blanks (only ' ', not TABs) removed at both ends / at the end.
std::string Levag(std::string_view szoveg);
std::string JobbLevag(std::string_view szoveg);
// c repeated n times; empty for n <= 0.
std::string KarakterIsmetles(char32_t c, int n);

// --- Character filters ------------------------------------------------------

// Only A-Z and a-z kept (accented letters, digits and blanks dropped).
std::string CsakBetuk(std::string_view szoveg);
// Only 0-9 kept.
std::string CsakSzamjegyek(std::string_view szoveg);
// True when not empty and every character is a digit, ",", "." or "-".
bool SzamSzoveg(std::string_view szoveg);

// --- Numbers ----------------------------------------------------------------

// The normalised number text: "," as the decimal mark, never empty (an
// unreadable text gives "0").
std::string SzamBeolvas(std::string_view szoveg);
// A whole number from SzamBeolvas's result; false (and `ertek` untouched)
// when it is no whole number ("2,5", "1-2") or lies outside the range of an
// Integer (-2147483648 .. 2147483647): an overflow is a conversion error.
bool EgeszSzam(std::string_view normalizalt, long long& ertek);
// The value of a number text: every "." first becomes ",", then SzamBeolvas
// (so "1.234,5" reads as 0). Throws lbx::ConversionError for a text that
// passes SzamBeolvas but is still no number ("1-2").
double SzamErtek(std::string_view szoveg);
// x rounded to n decimals, an exact (decimal) half away from zero:
// Kerekit(2, 2.675) = 2.68, Kerekit(0, -2.5) = -3.
double Kerekit(int n, double x);
// x rounded to a whole number, an exact half to the even neighbour:
// parosKerekites(2.5) = 2, parosKerekites(3.5) = 4.
double parosKerekites(double x);
// x with d decimals and "." as the decimal mark, right-aligned in a field of
// w (blanks on the left); a longer text is widened, never cut. The last
// decimal is rounded as Kerekit rounds: FixpontosSzoveg(1234.5, 8, 0) =
// "    1235", FixpontosSzoveg(-0.25, 0, 1) = "-0.3"; never "-0".
std::string FixpontosSzoveg(double x, int w, int d);

// --- Amounts ----------------------------------------------------------------

// Amount text right-aligned in a field of `szelesseg` blanks, with `tizedes`
// decimals: OsszegFormaz(12, 2, 1234567.891) = "1'234'567,89". When the
// grouped form does not fit, the ungrouped form padded to the width (which may
// then be longer than the width).
std::string OsszegFormaz(int szelesseg, int tizedes, double x);
// A number as a program text shows it: up to 15 significant digits, decimal
// comma, no grouping ("16571,43", "0").
std::string TizedesSzoveg(double x);
// As OsszegFormaz, but 0 gives `szelesseg` blanks (one blank for a width <= 0).
std::string OsszegFormazNullaUres(int szelesseg, int tizedes, double x);
// Grouped with the given separator, no padding.
std::string OsszegFormazElvalaszto(int tizedes, char32_t elvalaszto, double x);
// The amount in Hungarian words, rounded to whole forints (a half to even):
// 1234 -> "Egyezer-kettőszázharmincnégy Forint", 0 -> " Forint".
std::string OsszegBetuvel(double x);
// The word of a unit, a ten or a hundred (digit 1-9); empty otherwise.
std::string SzamjegyNev(int szamjegy);
std::string TizesNev(int szamjegy);
std::string SzazasNev(int szamjegy);

// --- Hungarian letters and code pages ---------------------------------------

// Á É Í Ó Ö Ő Ú Ü Ű (and the lower-case forms) replaced by their plain letters.
std::string EkezetTelenites(std::string_view szoveg);
// Bytes of code page 852 (at most 255 are read) with the Hungarian letters
// re-coded to code page 1250, returned as text.
std::string DOSbolWindows(std::string_view cp852Bajtok);
// The bytes to write for a character printer: the text in code page 852,
// every character of code page 1250 with its own code there ("?" for a
// character the page lacks, such as the typographic quotes).
std::string WindowsbolDOS(std::string_view szoveg);
// For code page 437: the text in code page 1250 with its eighteen Hungarian
// letters re-coded, Á Í Ó Ú í as plain letters, Ő ő Ű ű as their umlaut forms;
// every other byte is the code page 1250 byte of its character.
std::string WindowsbolDOS437(std::string_view szoveg);

// --- Import lines and list lines --------------------------------------------

// One field of a TAB-separated line (field 1 is the text before the first
// TAB). Mode 1 text cut and padded to the width (when above 0); mode 2 date
// (yyyymmdd becomes "yyyy.mm.dd", anything else cut and padded to the width);
// mode 3 number (SzamBeolvas, then padded with "0" to a non-zero width);
// other modes the field unchanged.
std::string TabMezo(int mod, int mezoSzam, int szelesseg, std::string_view sor);
// The Integer between the first "[" and the first "]" of a list line; -1 when
// that text is not a number text. Throws lbx::ConversionError for a number
// text that is no whole number ("[1,5]").
int ListaAzonosito(std::string_view sor);
// The same between "{" and "}".
int ListaAzonositoKapcsos(std::string_view sor);

}  // namespace lbx
