// The checks a record sheet runs on the values typed into it before it
// stores them, so that nothing is cut, replaced or read as 0 without a word:
// a text must fit its record field, hold no control character (TAB, line
// end, ...) and only characters of code page 1250; a number must read as one
// and lie in its field's range; a date must be blank or a day of the calendar.
// Each check gives the message that names the field, or an empty text when
// the value may be stored. Nothing here shows a message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

// The largest amount in forints a sheet takes (no wage or allowance is more).
inline constexpr double OSSZEG_MAX = 1e10;

// The value of a number typed into an edit, as the sheets read it (blanks,
// "'" and "%" ignored, "," or "." as the decimal mark, a sign only in front);
// an empty text reads as 0. False when the text is no number ("4OO000",
// "1-2", "1.234,5").
bool szamOlvasas(std::string_view szoveg, double& ertek);
// A date text with no digit: the blank mask as a masked edit shows it, or "".
bool uresDatumSzoveg(std::string_view szoveg);

// The first character of a text (UTF-8) that no text field of a record may
// hold: a control character (below 0x20, DEL and 0x80-0x9F) or one code
// page 1250 lacks; none when every character may be stored.
std::optional<char32_t> nemTarolhatoKarakter(std::string_view szoveg);
bool vezerloKarakter(char32_t c);

std::string szovegHiba(std::string_view nev, std::string_view szoveg, std::size_t kapacitas);
std::string szamHiba(std::string_view nev, std::string_view szoveg, double min, double max);

// What a number field holds. In a forint amount a dot is as often typed to
// group the thousands as for the decimal mark, so there a dot followed by
// exactly three digits, or more than one dot, is refused ("250.000" would
// read as 250); every other kind keeps the dot as the decimal mark.
enum class SzamFajta {
    forint,
    ezerForint,  // thousands of forints: a dot is its decimal mark
    ora,
    arany,  // a rate, percentage, share or multiplier
    nap,    // days or another count
};
// A dot in a forint amount that may be a thousands mark.
bool ezresPont(std::string_view szoveg);
// szamHiba, and for a forint amount with ezresPont the message that says how
// to write it.
std::string szamHiba(SzamFajta fajta, std::string_view nev, std::string_view szoveg, double min,
                     double max);
std::string datumHiba(std::string_view nev, std::string_view szoveg);

// The characters a text field of a record holds: 40 for &DRtype::vez_nev1.
template <class R, std::size_t N>
constexpr std::size_t mezoKapacitas(Szoveg<N> R::*) {
    return N;
}

// One rule of a sheet's check table: the field's caption, the member of the
// sheet's value struct T that holds its text, and what the text must be.
// (Number fields carry their own rule on the form, core/ui/SzamMezok.h.)
template <class T>
struct BevitelSzabaly {
    enum Fajta { szoveg, datum };
    const char* nev;
    std::string T::*mezo;
    Fajta fajta;
    std::size_t kapacitas = 0;  // szoveg: the characters the record field holds
};
template <class T>
constexpr BevitelSzabaly<T> bevittSzoveg(const char* nev, std::string T::*mezo, std::size_t n) {
    return {nev, mezo, BevitelSzabaly<T>::szoveg, n};
}
template <class T>
constexpr BevitelSzabaly<T> bevittDatum(const char* nev, std::string T::*mezo) {
    return {nev, mezo, BevitelSzabaly<T>::datum};
}

// The first field of a table whose value breaks its rule, with the message;
// `mezo` is null when every value may be stored. The fields in `kihagyva`
// (controls the operator cannot edit, holding the record's own values) are
// not checked.
template <class T>
struct BevitelHiba {
    std::string T::*mezo = nullptr;
    std::string uzenet;
};
template <class T, std::size_t N>
BevitelHiba<T> bevitelHiba(const T& ertekek, const BevitelSzabaly<T> (&szabalyok)[N],
                           const std::vector<std::string T::*>& kihagyva = {}) {
    for (const BevitelSzabaly<T>& s : szabalyok) {
        bool kihagy = false;
        for (std::string T::*k : kihagyva) kihagy = kihagy || k == s.mezo;
        if (kihagy) continue;
        const std::string& szoveg = ertekek.*s.mezo;
        std::string uzenet;
        switch (s.fajta) {
            case BevitelSzabaly<T>::szoveg:
                uzenet = szovegHiba(s.nev, szoveg, s.kapacitas);
                break;
            case BevitelSzabaly<T>::datum:
                uzenet = datumHiba(s.nev, szoveg);
                break;
        }
        if (!uzenet.empty()) return {s.mezo, uzenet};
    }
    return {};
}

}  // namespace lbx
