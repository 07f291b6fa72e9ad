// The personal income tax and allowance table: the collection of the open
// year into the work file szjakedvmunka.dta (also read by the spreadsheet
// export) and its print "Összevont adóalapba tartozó személyi jövedelemadó és
// adókedvezmények ellenőrző táblája".
//
// szjakedvmunka.dta lies in the company-year folder under the program folder
// (ProgramKonyvtar\CegKonyvtar\EvSzam); every collection rewrites it whole:
// one SZJAKEDVtype per legal relationship in the order of JOGVISZ.DTA, at
// most once each. Kinds 47 and 48, leavers of an earlier year and
// relationships without employee record are left out (the last silently).
// Nothing is rounded.
#pragma once

#include <string>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// One record of szjakedvmunka.dta, 1320 bytes. Bytes after a text's last
// character and the unused bytes 70-71 are 0.
//
// The amount grid: row r (1-12 the months, 13 the year) at 72 + 96 (r - 1),
// column c of the row at + 8 (c - 1), so cella[r - 1][c - 1]:
//   1 dependants (row 1 only: family rows for which EltartottSzamit holds)
//   2 their entitled monthly amounts (row 1 only)
//   3 family allowance csalkedv          4 its tax value csalkedv x 15 / 100
//   5 eredeti_adoalap + SZJA25 + SZJA30a  6 adoalap - csalkedv
//   7 personal allowance szemkedva       8 mothers of four anya4a
//   9 tax advance szjam - szjakem        10 under 25 SZJA25
//   11 first marriage EHkedv             12 mothers under 30 SZJA30a
// Row 13 holds the sums of rows 1-12 in columns 3-12, 0 in columns 1 and 2.
struct SZJAKEDVtype {
    Integer ssz;           // 0
    Integer jvssz;         // 4
    Szoveg<40> nev;        // 8: DolgozoNeve, leading blanks off, cut or padded to 40
    Szoveg<20> adoazon;    // 49: the employee's tax identifier, trimmed
    Byte ures70[2];        // 70
    Double cella[13][12];  // 72
};
static_assert(sizeof(SZJAKEDVtype) == 1320);
static_assert(offsetof(SZJAKEDVtype, jvssz) == 4 && offsetof(SZJAKEDVtype, nev) == 8);
static_assert(offsetof(SZJAKEDVtype, adoazon) == 49 && offsetof(SZJAKEDVtype, ures70) == 70);
static_assert(offsetof(SZJAKEDVtype, cella) == 72);

#pragma pack(pop)

// ProgramKonyvtar\CegKonyvtar\EvSzam\szjakedvmunka.dta.
std::string SZJAkedvUtvonal();

// Rebuilds szjakedvmunka.dta for EvSzam: BERD<mm> and BERJ<mm> (.DTA) made in
// the data folder where missing, the read copies refreshed, then one pass
// over the relationships and over each of the twelve month files. Moves the
// bar of the run under way.
void SZJAkedvTablaFeltoltes();

// Its pieces: the record of a relationship before the month sums (the
// employee's first family record `csalad`, or none), what a result of month
// m (1-12) adds, and the year row.
struct DRtype;
struct JVtype;
struct SZABtype;
struct BJtype;
SZJAKEDVtype SZJAkedvSor(const JVtype& jv, const DRtype& dr, const SZABtype* csalad);
void SZJAkedvHozzaad(SZJAKEDVtype& r, int m, const BJtype& bj);
void SZJAkedvEvesSor(SZJAKEDVtype& r);
// Whether the relationship is listed (its employee found): not of kind 47 or
// 48, and not left before the year EvSzam.
bool SZJAkedvListazza(const JVtype& jv);

// Collects, prints (reszletes: month by month) and shows the preview.
void AdokesKedvezmenyek(bool reszletes);

}  // namespace lbx
