// The check of the workbook benchmarks: the fast and the record-at-a-time way
// made the same workbook (sheets, names, active sheet, column widths, and
// every cell's kind, text, number and format up to a row and a column); the
// run stops loudly at the first difference.
#pragma once

#include <string>

#include "bench/Meres.h"
#include "platform/Workbook.h"

namespace lbx::bench {

inline std::string cellaSzoveg(const Workbook::Cell* c) {
    if (!c) return "(empty)";
    return "kind " + std::to_string(static_cast<int>(c->kind)) + " \"" + c->text + "\" " +
           std::to_string(c->number);
}

// Rows 0..sorok and columns 0..oszlopok-1 of every sheet.
inline void egyezoFuzetek(Workbook& a, Workbook& b, int sorok, int oszlopok = 45) {
    if (a.sheetCount() != b.sheetCount() || a.activeSheet() != b.activeSheet())
        elteres("the workbooks have other sheets");
    for (int l = 0; l < a.sheetCount(); ++l) {
        if (a.sheetName(l) != b.sheetName(l)) elteres("sheet names differ");
        a.selectSheet(l);
        b.selectSheet(l);
        for (int o = 0; o < oszlopok; ++o) {
            if (a.columnWidth(o) != b.columnWidth(o)) elteres("column widths differ");
            for (int s = 0; s <= sorok; ++s) {
                const Workbook::Cell* x = a.cell(s, o);
                const Workbook::Cell* y = b.cell(s, o);
                const bool egyezik = (!x && !y) || (x && y && x->kind == y->kind &&
                                                    x->text == y->text && x->number == y->number &&
                                                    static_cast<const Workbook::Format&>(*x) ==
                                                        static_cast<const Workbook::Format&>(*y));
                if (!egyezik)
                    elteres("sheet " + a.sheetName(l) + " row " + std::to_string(s + 1) +
                            " column " + oszlopNev(o) + ": " + cellaSzoveg(x) + " / " +
                            cellaSzoveg(y));
            }
        }
    }
}

}  // namespace lbx::bench
