// The sample export (see AlapExportMinta.h).
#include "exchange/form/AlapExportMinta.h"

#include <cstdint>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/Workbook.h"

namespace lbx {

namespace {

// Columns count from 0, so A is 0 and Z is 25.
constexpr int UTOLSO_OSZLOP = 25;  // Z

}  // namespace

void AlapExportMintaLap(Workbook& wb, const std::vector<DRtype>& dolgozok) {
    wb.setText(0, 0, "Nyilv. sz.");
    wb.setText(0, 1, "Dolgozó neve");
    // An empty text typed into a cell leaves it empty: no width of its own.
    for (int o = 2; o <= UTOLSO_OSZLOP; ++o) wb.setTyped(0, o, "");
    wb.setBold(0, 0, 0, UTOLSO_OSZLOP);
    // Row 0 holds the headers; from here on `sor` is the next free row.
    int sor = 1;
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(dolgozok.size()));
        wb.setNumber(sor, 0, dolgozok[i].ssz);
        wb.setText(sor, 1, DolgozoNeve(dolgozok[i]));
        ++sor;
    }
    // `sor - 1` is the last filled row. Without employees it is 0, and only the header row is
    // aligned.
    wb.setHorizontalAlignment(0, 0, sor - 1, UTOLSO_OSZLOP, Workbook::HAlign::Left);
    wb.autofit();
}

bool AlapExportMintaXLSX(const XLSexportErtekek& p) {
    // The first callback sets no condition of its own; the employee file is read only when the
    // second one fills the sheet.
    return XLSexportFuttatas(
        p, [] { return true; },
        [](Workbook& wb) {
            AlapExportMintaLap(wb, protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba));
        });
}

}  // namespace lbx
