// Numbers of new employees: the proposal shown when a sheet opens for a new
// employee, the candidate that the save computes from the files, and the one
// routine that hands out numbers from SSZCONF.DTA (read, step, write back).
#pragma once

#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

struct DRtype;

// Employee numbers from 99999 on are outside the normal range.
inline constexpr Integer NORMAL_SORSZAM_HATAR = 99999;

// DOLGADAT.DTA of the previous year of the open company (D\C\year-1).
std::string elozoEviDolgadat();

// The number proposed on opening: SSZCONF.DTA's kovetkezoSsz, raised past
// the previous year's numbers below 99999 (a warning when the result is
// then above 99999), then past every number of this year.
Integer ujSorszamJavaslat();

// The save's candidate: one more than the largest number of the previous
// year's employees, of the obligations of the company and of this year's
// employees (1 when all are empty).
struct SorszamJelolt {
    Integer jelolt = 1;
    std::int64_t azonosAdoazon = -1;  // record of this year with the same tax id, -1 none
};
SorszamJelolt ujSorszamJelolt(const std::string& adoazon);
// The same over this year's employees as the caller read them (under the
// lock of DOLGADAT.DTA it holds from the check to the append).
SorszamJelolt ujSorszamJelolt(const std::string& adoazon, const std::vector<DRtype>& dolgozok);

// Hands out the number for a new employee: max(kovetkezoSsz, legalabb);
// kovetkezoSsz becomes that number + 1 and is written back at once.
Integer sorszamKiosztas(Integer legalabb);
// Hands out `darab` numbers in a row under one lock, the same that `darab`
// calls of sorszamKiosztas(legalabb), each new employee stored before the
// next candidate is sought, hand out: the first is max(kovetkezoSsz,
// legalabb) and kovetkezoSsz becomes the first + darab. The first number.
Integer sorszamokKiosztasa(Integer legalabb, Integer darab);

}  // namespace lbx
