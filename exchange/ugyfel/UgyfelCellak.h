// Pieces shared by the customer workbooks: the heading row with its column
// widths, and a text cell left empty for an empty text.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/Workbook.h"

namespace lbx {

struct UgyfelOszlop {
    const char* fejlec;
    double szelesseg;
};

// The headings in row 1, bold, and the widths of their columns.
template <std::size_t N>
void ugyfelFejlec(Workbook& wb, const std::array<UgyfelOszlop, N>& oszlopok) {
    for (std::size_t o = 0; o < N; ++o) {
        wb.setText(0, static_cast<int>(o), oszlopok[o].fejlec);
        wb.setColumnWidth(static_cast<int>(o), static_cast<int>(o), oszlopok[o].szelesseg);
    }
    wb.setBold(0, 0, 0, static_cast<int>(N) - 1);
}

inline void ugyfelSzoveg(Workbook& wb, int sor, int oszlop, const std::string& s) {
    if (!s.empty()) wb.setText(sor, oszlop, s);
}

}  // namespace lbx
