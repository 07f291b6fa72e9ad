// Pieces of the rows of the monthly tax tables: a work record's keys and
// amounts into a row, and the quarters of the tables that keep them.
#pragma once

#include "platform/Workbook.h"

namespace lbx {

inline constexpr const char* NEGYEDEV_NEVEK[4] = {"I. negyedév", "II. negyedév", "III. negyedév",
                                                  "IV. negyedév"};

// A the employee number, B the name, C the relationship number.
template <class T>
void XLSkulcsok(Workbook& wb, int sor, const T& r) {
    wb.setNumber(sor, 0, r.ssz);
    wb.setText(sor, 1, r.nev.get());
    wb.setNumber(sor, 2, r.jvssz);
}

// Element `elem` of every row of amounts, from column `elso` on.
template <class T>
void XLSelemek(Workbook& wb, int sor, int elso, const T& r, int elem) {
    for (int k = 0; k < T::SOROK; ++k) wb.setNumber(sor, elso + k, r.osszeg[k][elem]);
}

// Elements 13-16 of every row: the sums of months 1-3, 4-6, 7-9, 10-12.
template <class T>
void negyedevOsszegek(T& r) {
    for (auto& o : r.osszeg)
        for (int q = 0; q < 4; ++q) o[13 + q] = o[3 * q] + o[3 * q + 1] + o[3 * q + 2];
}

// Whether a month of quarter q (1-4) was paid.
template <class T>
bool negyedevFizetett(const T& r, int q) {
    return r.honapJelzo[3 * q - 3] || r.honapJelzo[3 * q - 2] || r.honapJelzo[3 * q - 1];
}

}  // namespace lbx
