// The tax allowances table (see SZJAkedvTabla.h).
#include "exchange/tables/SZJAkedvTabla.h"

#include <iterator>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/Workbook.h"
#include "reports/yearly/SZJAkedv.h"

namespace lbx {

namespace {

// Writes one sheet row per legal relationship from the year's allowance records, followed by a row
// for the months that hold an amount. The export runs in two steps handed to XLSexportFuttatas:
// the first has the work file filled, the second reads it back and passes the records to
// SZJAkedvTablaLap. The sheet's columns follow a different order from the record's cells, so a
// pair of index arrays links the two.
constexpr int SZJAKEDV_UTOLSO = 15;  // P

// The amounts of columns E-I and L-P, in column order.
constexpr int OSZLOPOK[] = {4, 5, 6, 7, 8, 11, 12, 13, 14, 15};
// The cell index in a record for the column at the same position of OSZLOPOK: position 3 puts cell
// 10 into column 7 (H). Both arrays must keep the same length and order.
constexpr int OSSZEGEK[] = {7, 9, 11, 10, 6, 2, 3, 4, 5, 8};

}  // namespace

void SZJAkedvTablaLap(Workbook& wb, const std::vector<SZJAKEDVtype>& munka) {
    XLSfejlec(
        wb, 0, 0,
        {"Nyilv. sz.", "Dolgozó neve", "Adóazonosító", "Jogv. ssz.", "4 gyermekes anya",
         "25 év alatti", "30 év alatti anya", "Első házas", "Személyi kedvezmény",
         "Gyermekek száma", "Beáll. jogosult összeg", "Családi kedv. alapja",
         "Családi kedv. összege", "Eredeti adóalap", "Összevont adóalap", "Levont SZJA előleg"});
    wb.setBold(0, 0, 0, SZJAKEDV_UTOLSO);
    int sor = 1;
    // Captures sor by reference, so it writes to whatever row the counter stands at. Element 12 is
    // the year, elements 0 to 11 are the months.
    auto osszegek = [&](const SZJAKEDVtype& r, int elem) {
        for (std::size_t i = 0; i < std::size(OSZLOPOK); ++i)
            wb.setNumber(sor, OSZLOPOK[i], r.cella[elem][OSSZEGEK[i]]);
    };
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        const SZJAKEDVtype& r = munka[i];
        wb.setNumber(sor, 0, r.ssz);
        wb.setText(sor, 1, r.nev.get());
        // A text cell: an identifier of digits keeps its leading digits.
        wb.setText(sor, 2, r.adoazon.get());
        wb.setNumber(sor, 3, r.jvssz);
        osszegek(r, 12);
        // J and K are not in OSZLOPOK. They are filled only on the bold row, from the first
        // month's element instead of the year's.
        wb.setNumber(sor, 9, r.cella[0][0]);
        wb.setNumber(sor, 10, r.cella[0][1]);
        wb.setBold(sor, 0, sor, SZJAKEDV_UTOLSO);
        ++sor;
        for (int m = 1; m <= 12; ++m) {
            bool van = false;
            // Looks at all cells of the month, including 0 and 1, which a month row does not
            // print.
            for (double a : r.cella[m - 1]) van = van || a != 0;
            if (!van) continue;
            wb.setText(sor, 2, HonapNev(m));
            osszegek(r, m - 1);
            ++sor;
        }
    }
    // sor is one past the last written row; without records the range is just the heading row.
    wb.setHorizontalAlignment(0, 0, sor - 1, SZJAKEDV_UTOLSO, Workbook::HAlign::Left);
    wb.autofit();
}

bool SZJAkedvTablaXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(
        p,
        [] {
            SZJAkedvTablaFeltoltes();
            return true;
        },
        [](Workbook& wb) {
            SZJAkedvTablaLap(wb, protokollRekordok<SZJAKEDVtype>(SZJAkedvUtvonal(), IOHiba));
        });
}

}  // namespace lbx
