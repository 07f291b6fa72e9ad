// The work file xlsxmunka.dta of the customer income and working-time
// export, and the two services that prepare it for writing: the merge of the
// records of one relationship and job into one, and the sort by employee and
// relationship number. Both read the file whole, work in memory and write it
// in one step; neither creates a missing xlsxmunka.dta (its I/O error goes to
// the caller).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

#pragma pack(push, 1)

// One record of xlsxmunka.dta, 1088 bytes. Every 13-element table holds the
// months in elements 0-11 and the year in element 12.
struct XLSXMtype {
    Integer ssz;           // 0 employee number
    Integer jvssz;         // 4 relationship number
    Integer mdssz;         // 8 work-data number
    Byte pad12[4];         // 12
    Double hetiOra;        // 16 weekly hours
    Szoveg<8> feor;        // 24 FEOR code
    Szoveg<40> nev;        // 33 full name
    Szoveg<20> adoszam;    // 74 tax number
    Szoveg<10> belep;      // 95 entry date
    Szoveg<10> kilep;      // 106 exit date
    Szoveg<30> munkahely;  // 117 workplace name
    Integer szabNap[13];   // 148 leave days
    Integer betegNap[13];  // 200 sick-leave days
    Byte pad252[4];        // 252
    Double penz[8][13];    // 256 base wage, other earnings, tax, contribution,
                           // garnishment, other deductions, net, social tax
};
static_assert(sizeof(XLSXMtype) == 1088);
static_assert(offsetof(XLSXMtype, mdssz) == 8 && offsetof(XLSXMtype, hetiOra) == 16);
static_assert(offsetof(XLSXMtype, feor) == 24 && offsetof(XLSXMtype, nev) == 33);
static_assert(offsetof(XLSXMtype, adoszam) == 74 && offsetof(XLSXMtype, belep) == 95);
static_assert(offsetof(XLSXMtype, kilep) == 106 && offsetof(XLSXMtype, munkahely) == 117);
static_assert(offsetof(XLSXMtype, szabNap) == 148 && offsetof(XLSXMtype, betegNap) == 200);
static_assert(offsetof(XLSXMtype, penz) == 256);

#pragma pack(pop)

inline constexpr const char* XLSXMUNKA = "xlsxmunka.dta";
inline constexpr const char* XLSXMUNKA2 = "xlsxmunka2.dta";

// The records merged in one pass: one per key (employee, relationship,
// weekly hours, FEOR code, workplace name; the texts as stored, blanks and
// case counting), in the order of first occurrence, the figures of the
// others added element by element in their order; the first one's texts
// stay.
std::vector<XLSXMtype> XLSXmunkaOsszevont(const std::vector<XLSXMtype>& rekordok);
// NullaTolt(employee, 5) + NullaTolt(relationship, 5).
std::string XLSXmunkaKulcs(const XLSXMtype& r);

// xlsxmunka.dta of the program folder's company year merged in place;
// xlsxmunka2.dta left beside it with the same records.
void XLSXmunkaOsszevonas();
// xlsxmunka.dta sorted in place by XLSXmunkaKulcs through the quicksort.
void XLSXmunkaRendezes();

}  // namespace lbx
