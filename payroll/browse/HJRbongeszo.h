// The stored pay-item browser ("Havi tárolt részletező adatok"): the list
// lines of the pay-item rows of one month (BERD<mm>.DTA) or of the whole
// year gathered into jrossz.dta of the program folder, the three filters,
// and the row a double click shows on the pay-item sheet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Berrekordok.h"

namespace lbx::hjr {

// The month box: "Egész év" (0), "Január" ... "December".
std::string HonapFelirat(int honap);
// The month of the working date, the month box's item on activation.
int AktivalasHonap();

// The 122 characters of a row's line, four blanks and "[record]".
std::string ListaSor(const JRtype& r, std::int64_t rekord);

// The filter boxes; an empty box lets every row pass.
struct Szurok {
    std::string dolgozo;
    std::string jogviszony;
    std::string jogcim;
};
bool SorAtmegy(const JRtype& r, const Szurok& sz);

// The lines of month 1-12 (its read copy refreshed first) or, for 0, of the
// whole year; the file that was read must exist (an I/O error otherwise).
std::vector<std::string> ListaBetoltes(int honap, const Szurok& sz);
// The position label: "<position>/<count>", 0 with no line selected.
std::string TetelSzoveg(int kijelolt, int darab);

// A double click: for a single month, the row the line names is read into
// JRrek from the read copy; false (nothing to show) for the whole year or a
// line without a record number.
bool SorBetoltes(int honap, std::string_view sor);

}  // namespace lbx::hjr
