// The maintenance-obligation browsers' lists: the monthly deduction records
// of TARTKOTMOZG.DTA and the splits of TKBA<year>.DTA (company folder),
// filtered by employee and month; and the deletion of one deduction record,
// kept in TOROLTTARTKOTMOZG.DTA.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/Kotelezettseg.h"

namespace lbx {

inline constexpr const char* TKM_FEJLEC =
    "Dolgozó kódja és neve      Év  Hó Határozat száma       Levont összeg JV Hsz";
inline constexpr const char* TKBA_FEJLEC =
    "SSz. Dolgozó               Év  Hó Megnevezés           Kedvezményezett      JV JVM Értéke%   "
    "Fix Ft  Számolt";

// The month items of both browsers: 0 every month, 1-12 the months.
inline constexpr const char* const TK_HONAPOK[13] = {
    "Minden hónap", "Január",    "Február",    "Március", "Április",  "Május",   "Június",
    "Jűlius",       "Augusztus", "Szeptember", "Október", "November", "December"};

// The filter: employee box (a non-number or "0": every employee), month item.
bool TKMmegfelelo(const TKMtype& r, const std::string& ESsz, int honap);
bool TKBAmegfelelo(const TKBtype& r, const std::string& ESsz, int honap);

std::string TKMsor(const TKMtype& r, const std::string& nev, std::int64_t rekord);
std::string TKBAsor(const TKBtype& r, const std::string& nev, std::int64_t rekord);

// The lines of the records that pass the filter, with the employees' names
// from the read copy (empty for a missing employee), and the file's records
// as they were read (what the record numbers of the lines point at).
struct TKMlista {
    std::vector<std::string> sorok;
    std::vector<TKMtype> rekordok;
};
TKMlista TKMlistaBetoltes(const std::string& ESsz, int honap);
std::vector<std::string> TKBAlistaBetoltes(const std::string& ESsz, int honap);

// The position label: (index + 1) "/" lines " tétel".
std::string TKtetelSzoveg(int kijelolt, int darab);

enum class TKMtorlesEredmeny { Torolve, Elavult };
// Removes record `rekord` of TARTKOTMOZG.DTA when it still is `vart` (the
// listed one), appending it to TOROLTTARTKOTMOZG.DTA first, in one replace
// under the file's lock; otherwise nothing changes.
TKMtorlesEredmeny TKMtorles(std::int64_t rekord, const TKMtype& vart);
// The delete button's flow: "Ügyfél nem teheti meg, csak nekem!", the
// confirmation, the delete and its closing message (or, when the list is out
// of date, "A lista elavult, töltse be újra!"); true when the record went.
bool TKMtorlesKerdessel(std::int64_t rekord, const TKMtype& vart);

}  // namespace lbx
