// The yearly pay-item table (see EvesJogcim.h).
#include "exchange/tables/EvesJogcim.h"

#include <algorithm>

#include "exchange/frame/XLSkeret.h"
#include "platform/Workbook.h"
#include "reports/payitems/IdoszakiJogcimTabla.h"

namespace lbx {

// Writes the pay-item rows held in the global IJTtabla to a sheet, with twelve monthly amounts and
// their sum. EvesJogcimXLSX first has IJTfeldolg build that table and then passes this method on
// as the sheet step, so the sheet shows whatever the table holds at that moment.
void EvesJogcimLap(Workbook& wb) {
    XLSfejlec(wb, 0, 0,
              {"Jogcímkód", "Jogcím megnevezés", "Január", "Február", "Március", "Április", "Május",
               "Június", "Július", "Augusztus", "Szeptember", "Október", "November", "December",
               "Összesen"});
    wb.setBold(0, 0, 0, 14);
    // IJTdarab is capped by the real size of the table. With no filled row n is still 1, and the
    // loop then writes one row from the blank record ures.
    const int n = std::max(1, std::min<int>(IJTdarab, static_cast<int>(IJTtabla.size())));
    for (int k = 1; k <= n; ++k) {
        csik(k, n);
        const IJTtype ures{};
        const IJTtype& r = k <= static_cast<int>(IJTtabla.size()) && k <= IJTdarab
                               ? IJTtabla[static_cast<std::size_t>(k - 1)]
                               : ures;
        wb.setText(k, 0, r.kod);
        wb.setText(k, 1, r.nev);
        double ossz = 0;
        for (int m = 0; m < 12; ++m) {
            wb.setNumber(k, 2 + m, r.honap[m].osszeg);
            ossz += r.honap[m].osszeg;
        }
        // The total is summed here from the twelve amounts just written, not taken from the table.
        wb.setNumber(k, 14, ossz);
    }
    wb.setHorizontalAlignment(0, 0, n, 15, Workbook::HAlign::Left);
    wb.autofit();
}

bool EvesJogcimXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(
        p,
        [] {
            IJTfeldolg({.kor = IJTkor::Mindenki, .irszam = ""}, [](int a) { csik(a, 100); });
            return true;
        },
        EvesJogcimLap);
}

}  // namespace lbx
