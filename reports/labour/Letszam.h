// What the labour statistics share: the long-absence test of a month's
// working-time record (TavolletiNapkod, LetszambaSzamit), the kinds of
// relationship they leave out, and the seven categories of employment a
// taken relationship falls in by its work data and kind.
#pragma once

#include <string>

#include "core/records/Mezok.h"
#include "core/records/Munkaido.h"

namespace lbx {

// A day code of long absence: 5, 7, 10, and every code of 12 and above
// (an unnamed one too); 0-4, 6, 8, 9, 11 and negative codes are not.
bool TavolletiNapkod(Integer kod);

// True when the relationship of the record counts in the month's headcount:
// fewer than 30 of its 42 day cells carry an absence code (whatever the
// length of the month). Reads the day cells only.
bool LetszambaSzamit(const HMItype& h);

// The categories of employment, in the order of the report rows.
enum class MunkaugyiKategoria {
    TeljesFizikai,   // full-time, manual
    TeljesSzellemi,  // full-time, intellectual
    ReszFizikai,     // part-time above 15 weekly hours, manual
    ReszSzellemi,    // part-time above 15 weekly hours, intellectual
    Rovid,           // 15 weekly hours or less (60 hours a month)
    NemAllomany,     // 15 weekly hours or less, kinds 47 and 48: not on staff
    Egyeb,           // 15 weekly hours or less, kind 28 (home worker): other employed
    Nincs            // full-time or above 15 hours with a manual/intellectual value not 0 or 1
};
inline constexpr int MUNKAUGYI_KATEGORIAK = 7;

// The category of working-time kind `mido`, manual/intellectual `fmod`,
// weekly hours `hora` and relationship kind `jelleg`.
MunkaugyiKategoria munkaugyiKategoria(Integer mido, Integer fmod, Double hora, Integer jelleg);

// The group of the hours-worked rows: 0 full-time manual, 1 full-time
// intellectual, 2 part-time above 15 weekly hours (whatever the
// manual/intellectual value), 3 15 weekly hours or less; -1 for a full-time
// relationship in no category (no hours counted).
int munkaugyiOraCsoport(Integer mido, Double hora, MunkaugyiKategoria k);

// The kinds the labour statistics leave out: 16, 19, 49, 50, 51, and 4 with
// working-time kind 3 (`is32`: also 32 with working-time kind 3).
bool munkaugyiKihagyott(Integer jelleg, Integer mido, bool is32);

// The 18-character category text of the labour work file (the public-
// employment text for kind 54); empty for Nincs.
std::string munkaugyiKategoriaSzoveg(MunkaugyiKategoria k, Integer jelleg);

}  // namespace lbx
