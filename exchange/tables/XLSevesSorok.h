// The rows the year tables of work records share: the bold year row of a
// record and a row per month it was paid in.
#pragma once

#include <functional>

#include "core/dates/Datumok.h"
#include "exchange/frame/XLStoltes.h"
#include "platform/Workbook.h"

namespace lbx {

// Element 12 of every row set to the sum of elements 0 to 11.
template <std::size_t S, std::size_t E>
void XLSevOsszeg(Double (&osszeg)[S][E]) {
    for (auto& sor : osszeg) {
        double s = 0;
        for (int j = 0; j < 12; ++j) s += sor[j];
        sor[XLS_EV] = s;
    }
}

// Row `sor`: the identifying cells by `fej`, the year elements of the
// record's rows from column `elso` on, bold from A to `utolso`; then a row
// per month whose flag is set: its lower-case name in B and the month's
// elements. The row after the last one written.
template <class T>
int XLSevesSorok(Workbook& wb, int sor, const T& r, int elso, int utolso,
                 const std::function<void(int)>& fej) {
    auto osszegek = [&](int elem) {
        int o = elso;
        for (const auto& s : r.osszeg) wb.setNumber(sor, o++, s[elem]);
    };
    fej(sor);
    osszegek(XLS_EV);
    wb.setBold(sor, 0, sor, utolso);
    ++sor;
    for (int m = 1; m <= 12; ++m) {
        if (r.honapJelzo[m - 1] != 1) continue;
        wb.setText(sor, 1, HonapNev(m));
        osszegek(m - 1);
        ++sor;
    }
    return sor;
}

}  // namespace lbx
