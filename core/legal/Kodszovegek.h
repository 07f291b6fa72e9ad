// The texts printed for stored codes: weekday names, the working-time day
// codes with the code each maps to in the returns, insurance-relationship
// codes, social-contribution-tax allowance kinds, pension and health funds,
// and the public-place kinds of addresses. The tables are data that lists,
// sheets and reports read directly; the functions give "" for unlisted codes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lbx {

struct KodNev {
    int kod;
    const char* nev;
};

// Return code of day kind 0-32 (index = kind); "" where none.
extern const std::array<const char*, 33> NAPKOD_ABEV;
// Insurance-relationship codes with their short names.
extern const std::array<KodNev, 48> BIZTOSITASI_KODOK;
// Social-contribution-tax allowance kinds 1-16 (index 0 unused, "").
extern const std::array<const char*, 17> SZOCHO_KEDVEZMENY_NEVEK;
// Pension funds by number.
extern const std::array<KodNev, 24> NYUGDIJPENZTARAK;
// Health funds 1-29 (index 0 unused, "").
extern const std::array<const char*, 30> EGESZSEGPENZTAR_NEVEK;
// Public-place kinds of the address fields (all_jell, lev_jell, th_jell and
// TFtype.jell); item 0 "Válasszon!" means none.
extern const std::array<const char*, 177> KOZTERULET_JELLEGEK;

// Weekday name for 0-7 (0 and 7 Sunday); "" otherwise.
std::string NapNev(int nap);
// Day-code name + " (" + NapKodAbev(kod) + ")"; a code without a name leaves
// the name part empty.
std::string NapKodNev(int kod);
std::string NapKodAbev(int kod);
// Name of a two-digit insurance code; the text is read as a number first.
std::string BiztositasiKodNev(std::string_view kod);
std::string SzochoKedvezmenyNev(int fajta);
std::string NyugdijpenztarNev(int szam);
std::string EgeszsegpenztarNev(int szam);

}  // namespace lbx
